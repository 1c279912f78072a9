#pragma once
// One line of a stats card: a stat's icon, its display name, its description and a number, each part
// optional. Tapping the line opens the stat's description popup. A line that shows a number introduces
// its stat the first time the player meets it (the new-stat popup), except when the line is made.
//
// UIStatSelectionField is the line of a stat picker: a tap hands the stat to its picker instead.
#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class UIStatSelectionPanel;

// The parts a line is drawn with.
struct StatFieldParts {
  bool number = true;
  bool description = false;
  bool icon = true;
  bool name = true;
};

class UIStatField : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatFieldState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Label, number)
  ZV_WIDGET(zv::Label, text)  // the stat's description
  ZV_WIDGET(zv::Picture, image)
  ZV_WIDGET(zv::Label, statName)
  ZV_WIDGET(zv::Button, button)

 public:
  explicit UIStatField(AttributeType type = AttributeType::NONE, StatFieldParts parts = {},
                       QString name = QStringLiteral("StatField"));

  // The number text, or none when the line has no number.
  Label* NumberField() { return hasNumber_ ? &number_ : nullptr; }
  zv::AttributeType GetAttributeType() const { return attType_; }
  void SetAttributeType(zv::AttributeType value) { Refresh(value, true); }

  // Shows the stat's icon, name and description; with `checkNewStat`, a line with a number
  // introduces the stat when the player meets it for the first time.
  void Refresh(zv::AttributeType type, bool checkNewStat);
  void Refresh() { Refresh(attType_, true); }
  // The icon off and the texts empty; the line itself stays.
  void Hide();
  // The icon on again; the texts are the caller's.
  void Show();
  virtual void OnClicked();

 protected:
  void OnCreate() override;

 private:
  zv::AttributeType attType_;
  bool hasNumber_;
  bool hasDescription_;
  bool hasIcon_;
  bool hasName_;
  Connection clicked_;
};

// A line of a stat picker.
class UIStatSelectionField : public UIStatField {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatSelectionFieldState)
  QML_UNCREATABLE("built by the game")

 public:
  UIStatSelectionField(UIStatSelectionPanel& panel, zv::AttributeType type);
  void OnClicked() override;

 private:
  UIStatSelectionPanel& panel_;
};

}  // namespace zv
