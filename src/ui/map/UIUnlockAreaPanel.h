#pragma once
// The dialog that sells an area for gold: its name, what it holds (area 9 waits for the four aspects),
// the price, its picture and the gems it gives in the first save slot.
#include "core/Event.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIUnlockAreaPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(UnlockAreaPanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, description)
  ZV_WIDGET(zv::Label, goldCost)
  ZV_WIDGET(zv::Label, gemsReward)
  ZV_WIDGET(zv::Picture, background)
  ZV_WIDGET(zv::Button, unlockButton)
  ZV_WIDGET(zv::Button, closeButton)
  ZV_WIDGET(zv::Pose, pose)

 public:
  static constexpr const char* kAspectsMissing = "Defeat all 4 Aspects to unlock this area.";

  UIUnlockAreaPanel();

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Backable() { return backable_; }
  // Opens the dialog for area number `zoneID` (from 1).
  void Activate(int zoneID);
  // Buys the area on offer: nothing without enough gold.
  void OnClicked();

 private:
  int GemReward() const;

  ClipPlayer clips_;
  UIBackableObject backable_;
  int zoneID_ = -1;
  Connection unlockTapped_;
  Connection closeTapped_;
};

}  // namespace zv
