#include "ui/map/CalculatingFightPanel.h"

#include <cmath>

namespace zv {

namespace {

// On the popups' stack, topmost while it shows: the back key does nothing.
ScreenSettings CalculatingSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  settings.blockBackButton = true;
  settings.useRaycastBlocker = false;
  return settings;
}

}  // namespace

CalculatingFightPanel::CalculatingFightPanel(QString name)
    : Node(std::move(name), false), backable_(*this, CalculatingSettings()) {
  message_.SetText("Calculating the fight...");
}

void CalculatingFightPanel::Update(float dt) { SetSpin(std::fmod(spin() + dt * 360.0f, 360.0f)); }

}  // namespace zv
