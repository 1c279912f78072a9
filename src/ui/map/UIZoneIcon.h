#pragma once
// The button of one area on the world map, with the area's title. It appears once enough areas were
// opened and stays; a tap sells an unpaid area (the unlock dialog) or shows the area's page.
#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class UIUnlockAreaPanel;

class UIZoneIcon : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZoneIconState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Button, button)
  ZV_WIDGET(zv::Label, title)
  Q_PROPERTY(int zoneID READ zoneID CONSTANT)
  ZV_STATE(bool, locked, SetLocked, true)  // not paid for yet

 public:
  // `zoneID`: the area number, from 1.
  UIZoneIcon(int zoneID, UIUnlockAreaPanel& unlockPanel);

  int zoneID() const { return zoneID_; }
  void RefreshIcon();
  void OnClicked();

 protected:
  void OnCreate() override;

 private:
  int zoneID_;
  UIUnlockAreaPanel& unlockPanel_;
  Connection tapped_;
  Connection combatFinished_;
  Connection areaUnlocked_;
};

}  // namespace zv
