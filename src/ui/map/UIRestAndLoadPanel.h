#pragma once
// The offer the team setup makes when a hero of its saved team is resting: rest the team's heroes at
// once, for gold or for rest tickets, and load the team again. It keeps the heroes and the prices of
// its last opening; the setup fills it and pays.
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Adventurer;

class UIRestAndLoadPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RestAndLoadState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, description)
  ZV_WIDGET(zv::Label, restGoldText)
  ZV_WIDGET(zv::Label, restTicketText)
  ZV_WIDGET(zv::Button, restGoldButton)
  ZV_WIDGET(zv::Button, restTicketButton)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  explicit UIRestAndLoadPanel(ScreenSettings settings);

  UIBackableObject* screen() { return &backable_; }
  void Open() { backable_.Enable(false, true, false); }
  void Close() {
    if (active()) backable_.Disable(false, true, true, false);
  }

  // The heroes of the saved team, in the team's order, and the prices last offered.
  std::vector<Adventurer*> currentLoadRestAdventurers;
  int currentRestGoldCost = 0;
  int currentRestTicketCost = 0;

 private:
  UIBackableObject backable_;
  Connection closeTapped_;
};

}  // namespace zv
