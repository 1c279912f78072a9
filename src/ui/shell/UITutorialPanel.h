#pragma once
// The one panel that shows a help tip, a title and a text: the tip of the screen on top (help button),
// a tip another screen asks for, or an automatic tutorial the first time the game meets its situation.
// What was seen is kept as two sets of bits in the saved state, shared by every save slot; bits are only
// ever added. A few automatic tutorials open a guided overlay (held by the interface root) instead of a
// tip, with the overlays' input blocker, which keeps the back key dead until the screens that run the
// later steps close it.
#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIManager;

class UITutorialPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TutorialPanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, titleText)
  ZV_WIDGET(zv::Label, tutorialText)
  ZV_WIDGET(zv::Button, close)

 public:
  explicit UITutorialPanel(UIManager& root);

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }

  // A screen's tip; a value of no single tip leaves the texts as they were.
  void Activate(TipCategory tip);
  // The tip of the screen on top.
  void Activate();
  // An automatic tutorial, once in the whole save.
  void Activate(AutoTutorials tutorial);
  void Close();
  // The help button.
  void OnButtonClicked();

 private:
  void OpenOverlay(UIBackableObject* overlay);

  UIManager& root_;
  UIBackableObject backable_;
  Connection closeClicked_;
};

}  // namespace zv
