#pragma once
// "Calculating..." over everything while a fight with three or more heroes is computed. It takes every
// tap and the back key, so nothing can be paid, started or collected a second time meanwhile.
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class CalculatingFightPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CalculatingFightState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, message)
  ZV_STATE(float, spin, SetSpin, 0.0f)

 public:
  explicit CalculatingFightPanel(QString name = QStringLiteral("CalculatingFightPanel"));
  UIBackableObject* screen() { return &backable_; }

 protected:
  void Update(float dt) override;

 private:
  UIBackableObject backable_;
};

}  // namespace zv
