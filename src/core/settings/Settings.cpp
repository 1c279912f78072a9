/*
 * Holds the installed settings sets and hands out the current one. Install() stores a set and then
 * publishes a raw pointer to it, which Current() loads without a lock. The Instance() methods each
 * return one member of that current set, so a later install changes what they return but not
 * references already held.
 */
#include "core/settings/Settings.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace zv {

namespace {

struct Registry {
  // Guards kept only; current is atomic and read without it.
  std::mutex mutex;
  std::vector<std::unique_ptr<const SettingsSet>> kept;  // every set ever installed
  // Does not own the set. Null until the first install, which sends Current() to FreshSet().
  std::atomic<const SettingsSet*> current{nullptr};
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const SettingsSet& FreshSet() {
  static const SettingsSet fresh;
  return fresh;
}

void MakeCurrent(const SettingsSet* set) { TheRegistry().current.store(set, std::memory_order_release); }

}  // namespace

void Settings::Install(SettingsSet set) {
  Registry& r = TheRegistry();
  // Must run before the move below, as the stored set is const.
  set.texts.OnLoaded();
  auto kept = std::make_unique<const SettingsSet>(std::move(set));
  const SettingsSet* raw = kept.get();
  {
    // The set is owned by the registry before it is published. The release store in MakeCurrent()
    // pairs with the acquire load in Current(), so a reader that sees the pointer sees a complete
    // set.
    std::lock_guard lock(r.mutex);
    r.kept.push_back(std::move(kept));
  }
  MakeCurrent(raw);
}

const SettingsSet& Settings::Current() {
  const SettingsSet* set = TheRegistry().current.load(std::memory_order_acquire);
  return set ? *set : FreshSet();
}

// The old pointer is read before the body installs the new set; it may be null.
ScopedSettings::ScopedSettings(SettingsSet set) : previous_(TheRegistry().current.load(std::memory_order_acquire)) {
  Settings::Install(std::move(set));
}

// Only the pointer goes back; the scoped set stays in kept. Nested scopes must end in reverse
// order, or an outer set's pointer is restored too late.
ScopedSettings::~ScopedSettings() { MakeCurrent(previous_); }

const GlobalSettings& GlobalSettings::Instance() { return Settings::Current().global; }
const IAPSettings& IAPSettings::Instance() { return Settings::Current().iap; }
const GameModeSettings& GameModeSettings::Instance() { return Settings::Current().gameModes; }
const QuestsSettings& QuestsSettings::Instance() { return Settings::Current().quests; }
const UpgradeSettings& UpgradeSettings::Instance() { return Settings::Current().upgrades; }
const FontSettings& FontSettings::Instance() { return Settings::Current().fonts; }
const UISettings& UISettings::Instance() { return Settings::Current().ui; }
const TutorialSettings& TutorialSettings::Instance() { return Settings::Current().tutorials; }
const WorkshopTreeSettings& WorkshopTreeSettings::Instance() { return Settings::Current().workshopTree; }
const LinkSettings& LinkSettings::Instance() { return Settings::Current().links; }
const GamesServiceIds& GamesServiceIds::Instance() { return Settings::Current().gamesServiceIds; }
const AchievementSettings& AchievementSettings::Instance() { return Settings::Current().achievements; }

// Gives an empty string when no field has that name.
std::string GamesServiceIds::IdOf(const std::string& field) const {
  std::string id;
  VisitAchievements(*this, [&](const char* name, const std::string& value) {
    if (field == name) id = value;
  });
  return id;
}

// The first match wins and no match gives null. The pointer leads into this record's own list.
const AchievementEntry* AchievementSettings::Find(const std::string& field) const {
  for (const AchievementEntry& entry : achievements)
    if (entry.achievement == field) return &entry;
  return nullptr;
}
const RedemptionSettings& RedemptionSettings::Instance() { return Settings::Current().redemption; }

// When pairs share an Index, the last Name stays.
void TextSettings::OnLoaded() {
  for (const NameIndexPair& pair : EntityNames) EntityNamesDict[pair.Index] = pair.Name;
}

}  // namespace zv
