#pragma once
// The hidden reflection tools: one row per daily reflection kind that shows the kind's difficulty count
// in the save slot and moves it, after which today's reflection arena takes the new count. Nothing in
// the game opens the panel but a hidden input of the options' code panel.
#include <QString>
#include <QVariantList>
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIRandomArenaIconHolder;

// One kind's row. The buttons marked 10 move the count by 25.
class UITestReflectionLevels : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReflectionLevelsState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QString kind READ kind CONSTANT)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, plus1)
  ZV_WIDGET(zv::Button, plus5)
  ZV_WIDGET(zv::Button, plus10)
  ZV_WIDGET(zv::Button, minus1)
  ZV_WIDGET(zv::Button, minus5)
  ZV_WIDGET(zv::Button, minus10)

 public:
  UITestReflectionLevels(UIRandomArenaIconHolder& holder, QString kind);

  QString kind() const { return kind_; }

 protected:
  void Update(float dt) override;

 private:
  void Move(int by);

  UIRandomArenaIconHolder& holder_;
  QString kind_;
  std::vector<Connection> clicks_;
};

class UIReflectionsPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReflectionsPanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList levels READ levels CONSTANT)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  // One row per holder of the map's daily reflection slots.
  explicit UIReflectionsPanel(const std::vector<UIRandomArenaIconHolder*>& holders);

  UIBackableObject* screen() { return &backable_; }
  QVariantList levels() const;
  const std::vector<UITestReflectionLevels*>& Levels() const { return levels_; }
  void Open() { backable_.Enable(false, true, false); }
  void Close() { backable_.Disable(false, true, true, false); }

 private:
  UIBackableObject backable_;
  std::vector<UITestReflectionLevels*> levels_;
  Connection closeClicked_;
};

}  // namespace zv
