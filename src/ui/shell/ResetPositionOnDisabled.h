#pragma once
// Puts a panel's scrolled content back when the panel closes, vertically, horizontally or both, so the
// panel opens again at its start. It is a node under the panel it serves, so it follows the panel's
// activation.
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class ResetPositionOnDisabled : public zv::Node {
  Q_OBJECT
 public:
  ResetPositionOnDisabled(QString name, ScrollView& target, bool resetVertical = true, bool resetHorizontal = false);

 protected:
  void OnDisable() override;

 private:
  ScrollView& target_;
  bool resetVertical_;
  bool resetHorizontal_;
};

}  // namespace zv
