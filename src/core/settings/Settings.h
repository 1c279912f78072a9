#pragma once
// The installed tuning and presentation records. The game manager installs the authored records at
// start-up; every reader reaches them through GlobalSettings::Instance() and its siblings. Until a set
// is installed the fresh-record values are in force.
//
// A reference from Instance() stays valid for the rest of the run: an installed set is never freed
// while the program runs, so a scene reload that installs a new set leaves no reader dangling.
#include <memory>

#include "core/settings/AchievementSettings.h"
#include "core/settings/FontSettings.h"
#include "core/settings/GameModeSettings.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/LinkSettings.h"
#include "core/settings/QuestsSettings.h"
#include "core/settings/RedemptionSettings.h"
#include "core/settings/StartingInventory.h"
#include "core/settings/TextSettings.h"
#include "core/settings/TutorialSettings.h"
#include "core/settings/UISettings.h"
#include "core/settings/UpgradeSettings.h"
#include "core/settings/WorkshopTreeSettings.h"

namespace zv {

struct SettingsSet {
  GlobalSettings global;
  IAPSettings iap;
  GameModeSettings gameModes;
  QuestsSettings quests;
  UpgradeSettings upgrades;
  FontSettings fonts;
  UISettings ui;
  TutorialSettings tutorials;
  TextSettings texts;
  StartingInventory startingInventory;
  WorkshopTreeSettings workshopTree;
  LinkSettings links;
  GamesServiceIds gamesServiceIds;
  AchievementSettings achievements;
  RedemptionSettings redemption;
};

class Settings {
 public:
  static void Install(SettingsSet set);
  static const SettingsSet& Current();
};

// Installs a set for its lifetime and puts the previous one back (for tests).
class ScopedSettings {
 public:
  explicit ScopedSettings(SettingsSet set = {});
  ~ScopedSettings();
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  const SettingsSet* previous_;
};

}  // namespace zv
