#pragma once
// A panel with no behaviour of its own: a title, a picture, one or two texts, a confirming button and a close
// control. The scene binds what the confirming button does (quit, watch an advert, open the store).
// The popups of the game flow are made of it: the exit question, the introduction, the patch notes,
// the daily rewards, the rating request, the two equipment notices, the advert offers and the panel
// shown while a fight is computed (which has no controls and swallows input).
#include <QString>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class SimplePanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(SimplePanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Label, text2)
  ZV_WIDGET(zv::Label, confirmText)
  ZV_WIDGET(zv::Picture, picture)
  ZV_WIDGET(zv::Button, confirm)
  ZV_WIDGET(zv::Button, close)
  ZV_WIDGET(zv::Toggle, doNotShowAgain)

 public:
  // Starts hidden. The close control closes the panel; the confirming button runs `Confirmed`.
  SimplePanel(QString name, ScreenSettings settings);

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }
  void Open() { backable_.Enable(false, true, false); }
  void Close() { backable_.Disable(false, true, true, false); }

  Event<> Confirmed;

 private:
  UIBackableObject backable_;
  Connection confirmClicked_;
  Connection closeClicked_;
};

}  // namespace zv
