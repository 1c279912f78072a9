#pragma once
// The popup that explains one stat: its icon, name and description. Any stat line opens it on a tap.
#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIStatField.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIStatDescriptionPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatDescriptionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIStatField* field READ field CONSTANT)
  ZV_WIDGET(zv::Button, close)

 public:
  // Starts closed.
  UIStatDescriptionPanel();
  ~UIStatDescriptionPanel() override;

  void Activate(AttributeType type);

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  UIStatField* field() { return &field_; }

  // The popup that stat lines open, or none; the scene installs the one it built.
  static UIStatDescriptionPanel* Current();
  static void Install(UIStatDescriptionPanel* panel);

 private:
  UIBackableObject backable_;
  UIStatField field_;
  Connection closed_;
};

}  // namespace zv
