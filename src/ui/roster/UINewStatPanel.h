#pragma once
// The popup that introduces a stat the first time the player meets it in this saved game. Stats met
// while it is open queue behind the one shown; Continue steps through them in the order met. A stat
// counts as met once it is queued, so closing the popup early drops the rest of the queue for good.
#include <vector>

#include "core/Enums.h"
#include "rules/combatants/NewStatPopup.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIStatField.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UINewStatPanel : public zv::Node, public NewStatPopup {
  Q_OBJECT
  QML_NAMED_ELEMENT(NewStatState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIStatField* stat READ stat CONSTANT)
  ZV_WIDGET(zv::Button, next)    // Continue
  ZV_WIDGET(zv::Label, counter)  // "1 / 2" while more wait, else empty

 public:
  // Starts closed.
  UINewStatPanel();
  ~UINewStatPanel() override;

  void AddStat(AttributeType stat) override;
  // Shows the first queued stat and opens the popup.
  void Refresh();
  void Continue();

  const std::vector<AttributeType>& Queue() const { return newStats_; }
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  UIStatField* stat() { return &stat_; }

 protected:
  void OnDisable() override;

 private:
  UIBackableObject backable_;
  UIStatField stat_;
  std::vector<AttributeType> newStats_;
  int shown_ = 0;  // stats of this showing already stepped past, for the counter
  Connection continued_;
};

}  // namespace zv
