// Start-up: the run-time tables and services, the load of the saved game, what follows a successful
// load, and the recovery of a failed one.
#include <charconv>
#include <exception>
#include <memory>
#include <string>
#include <system_error>

#include "core/Constants.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/fight/Fight.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/Recipe.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

constexpr const char* kLoadTrace = "while loading the saved game";

// Runs one step of the start-up on its own: a failure is logged and the caller goes on. True when the
// step completed.
template <typename Step>
bool Guarded(const char* what, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + ": unknown failure");
  }
  return false;
}

// The heroes whose recruitment earns the gift of the version that brought paid heroes.
constexpr AdventurerType kGiftHeroes[] = {AdventurerType::Solas, AdventurerType::Khagali, AdventurerType::Traedwin,
                                          AdventurerType::Hestan, AdventurerType::Laress};
constexpr int kGemsPerGiftHero = 250;
constexpr float kGiftDelay = 2.0f;
constexpr AutoTutorials kGiftTutorials[] = {AutoTutorials::Resting,
                                            AutoTutorials::CraftingTutorial,
                                            AutoTutorials::EnemySkillsReminder,
                                            AutoTutorials::EnemySkillsReminder2,
                                            AutoTutorials::RecruitAdventurer,
                                            AutoTutorials::PathPoints};

}  // namespace

bool GameManager::InEditor() const { return platform_.device != nullptr && platform_.device->IsEditor(); }

double GameManager::ApplicationVersion() const {
  if (platform_.device == nullptr) return kDefaultVersion;
  const std::string text = platform_.device->ApplicationVersion();
  double version = 0;
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, version, std::chars_format::fixed);
  if (error != std::errc() || last != end) return kDefaultVersion;
  return version;
}

bool GameManager::MaySave() const { return initialized_ && !reloadRequested_; }

void GameManager::OnEnable() {
  if (logListener_ >= 0) return;
  // The save writer logs plain lines from its own thread, possibly while this manager goes: those are
  // ignored before this manager is touched.
  logListener_ = Log::AddListener([this](const LogEntry& entry) {
    if (entry.level != LogLevel::Plain) LogCallback(entry);
  });
}

void GameManager::OnDisable() {
  if (logListener_ < 0) return;
  Log::RemoveListener(logListener_);
  logListener_ = -1;
}

void GameManager::LogCallback(const LogEntry& entry) {
  if (entry.level == LogLevel::Plain) return;
  if (screens_.shell) screens_.shell->ShowErrorPanel(entry.message + "\n\n" + entry.trace, entry.message);
  if (entry.level == LogLevel::Exception) save_.SetIsReset();
}

void GameManager::Start() {
  if (!InEditor()) {
    developer.instantFights = false;
    developer.instantCrafting = false;
    developer.instantQuests = false;
    developer.freeCrafting = false;
    developer.instantRest = false;
    developer.cheat1Spawn = false;
    developer.learnAllRecipes = false;
  }
  if (screens_.shell && screens_.shell->GuildExpBarExists()) InitGame();
}

void GameManager::InitGame() {
  if (initialized_ || reloadRequested_ || setupFailed_) return;

  // The saved game is read first: whatever else start-up sets up may read it (the special combatant
  // reads the slot's mode), and a file that cannot be read must go to the recovery, not to one of the
  // guarded steps.
  double latest = 0;
  try {
    latest = SavedState().LatestGameVersion;
  } catch (const std::exception& e) {
    // Neither the save file nor its backup can be read.
    RecoverFailedLoad(e.what(), kLoadTrace);
    return;
  }

  // The fight engine's own copies of the fight-wide special ability and special combatant.
  Guarded("Setting up the special attack", [&] {
    Fight::SetCybermancy(hooks_.fight.cybermancy ? hooks_.fight.cybermancy->Clone() : nullptr);
    std::unique_ptr<CyberEntity> cyber;
    if (hooks_.fight.cyberEntity) {
      std::unique_ptr<Entity> clone = hooks_.fight.cyberEntity->Clone();
      if (auto* entity = dynamic_cast<CyberEntity*>(clone.get())) {
        static_cast<void>(clone.release());  // the same object, owned by cyber from here on
        cyber.reset(entity);
      }
    }
    Fight::SetCyberEntity(std::move(cyber));
  });

  const double version = ApplicationVersion();
  const bool versionRose = version > latest;
  if (versionRose) {
    // A copy of the state as the older version left it. Without it the game still starts.
    try {
      save_.Backup(true);
    } catch (const std::exception& e) {
      Log::Error(std::string("The copy of the save for the new version was not written: ") + e.what());
    }
  }

  discoveredRecipes_.clear();

  if (!InitializeGame()) return;

  locked_->Clear();
  timerManager_.RefreshNetworkTime();
  if (screens_.shell) screens_.shell->RefreshGuildPage();

  SaveData_New& data = SavedState();
  if (versionRose) {
    if (screens_.shell) screens_.shell->OpenPatchNotes();
    if (version >= kGiftVersion && latest < kGiftVersion) GrantVersionGift();
  } else if (screens_.shell) {
    screens_.shell->ShowParticles();
  }
  data.LatestGameVersion = version;

  FixHarvestLevels();

  // The start that failed before this one told its own error panel, which went with its scene.
  if (!holder_.RecoveryCondition.empty()) {
    if (screens_.shell) screens_.shell->ShowErrorPanel(holder_.RecoveryErrorText, holder_.RecoveryCondition);
    holder_.RecoveryErrorText.clear();
    holder_.RecoveryCondition.clear();
  }

  Save_Implementation();
}

void GameManager::GrantVersionGift() {
  SaveData_New& data = SavedState();
  int count = 0;
  for (AdventurerType hero : kGiftHeroes) {
    if ((data.RecruitedAdventurers & static_cast<std::int32_t>(hero)) != 0) ++count;
  }
  std::optional<RewardOrigin> origin;
  if (screens_.shell) origin = screens_.shell->PostAdRewardOrigin();
  AddGems(count * kGemsPerGiftHero, origin, kGiftDelay);
  for (AutoTutorials tutorial : kGiftTutorials) data.AutoTutorialsSeen |= static_cast<std::int32_t>(tutorial);
}

void GameManager::FixHarvestLevels() {
  SaveData_New& data = SavedState();
  auto refreshBadges = [&] {
    for (ArenaButton* button : arenaIcons_) {
      if (button) button->RefreshLevelText();
    }
  };
  if (!data.ResethHarvestLevel()) {
    for (auto& [id, arena] : arenas_) {
      if (arena && (arena->Veviz() || arena->Eternal())) {
        arena->SetKillCount(0);
        arena->RefreshEnemies(0);
      }
    }
    refreshBadges();
    data.ResethHarvestLevel() = true;
  }
  if (!data.ResetVevizTo5()) {
    for (auto& [id, arena] : arenas_) {
      if (!arena || !arena->Veviz()) continue;
      const int cap = 5 * arena->HarvestFrequency();
      if (arena->KillCount() > cap) {
        arena->SetKillCount(cap);
        arena->RefreshEnemies(0);
      }
    }
    refreshBadges();
    data.ResetVevizTo5() = true;
  }
}

bool GameManager::InitializeGame() {
  if (!SetUpServices()) {
    // Without the tables, the slot or the arena buttons a load would build a game that lacks items or
    // running fights, and its first save would erase them from the file.
    setupFailed_ = true;
    Log::Error("The game could not be set up; the saved game was neither loaded nor saved.");
    return false;
  }

  try {
    SaveData_New& data = SavedState();
    // The load reads the chosen speed-up as an index: a choice never made takes the bought level first.
    if (data.SelectedSpeedCount == -1) data.SelectedSpeedCount = data.BonusSpeedCount;
    LoadGameFromData();
  } catch (const std::exception& e) {
    RecoverFailedLoad(e.what(), kLoadTrace);
    return false;
  }

  SaveData_New& data = SavedState();
  Guarded("Setting up the tabs", [&] {
    if (screens_.shell) screens_.shell->InitTabButtons();
  });
  Guarded("Setting up the roster", [&] {
    if (screens_.state) screens_.state->InitRosterPage();
  });
  if (!data.ResetPath) {
    Guarded("Resetting the heroes' paths", [&] { ResetAllAdventurers(); });
    data.ResetPath = true;
  }
  while (data.PurchasedSkins.size() < static_cast<std::size_t>(Constants::MAXCHARACTERS)) {
    data.PurchasedSkins.push_back({0});
  }
  if (data.PlayerGold() > 0) {
    const std::int64_t legacyGold = data.PlayerGold();
    data.PlayerGold() = 0;
    AddGold(legacyGold, std::nullopt, 0, ItemRarity::Common);
  }
  initialized_ = true;
  return true;
}

bool GameManager::SetUpServices() {
  bool essentials = true;
  Guarded("Starting the analytics", [&] {
    if (platform_.analytics) platform_.analytics->GameStart();
  });
  essentials &= Guarded("Building the item tables", [&] { BuildItemTables(); });
  essentials &= Guarded("Choosing the save slot", [&] { ApplyPendingSlotChoice(); });
  if (!InEditor()) {
    Guarded("Setting up the advert networks", [&] {
      if (hooks_.adverts) hooks_.adverts->InitializeNetworks();
    });
  }
  Guarded("Setting up the games service", [&] { SetUpGamesService(); });
  Guarded("Setting the frame rate", [&] {
    if (platform_.device) {
      platform_.device->SetRunInBackground(true);
      platform_.device->SetTargetFrameRate(SavedState().LightMode ? 30 : 60);
    }
  });
  essentials &= Guarded("Listing the arena buttons", [&] { DisableTaggedObjects(); });
  return essentials;
}

void GameManager::BuildItemTables() {
  items_.Clear();
  recipes_.Clear();
  amplifiers_.clear();
  const bool learnAll = InEditor() && developer.learnAllRecipes;
  for (const std::shared_ptr<InventoryItem>& authored : holder_.Items()) {
    if (!authored) continue;
    std::shared_ptr<InventoryItem> item = authored->Clone();
    const int id = item->ItemID();
    if (!items_.Add(id, item)) {
      Log::Error(std::to_string(id) + " duplicate");
      continue;
    }
    if (auto* equipment = dynamic_cast<EquippableItem*>(item.get())) {
      Recipe& recipe = equipment->RecipeValue();
      if (learnAll && recipe.GoldCost() > 0) recipe.SetRecipeDiscovered(true);
      recipes_.Add(id, &recipe);
    }
    if (auto amplifier = std::dynamic_pointer_cast<Amplifier>(item)) amplifiers_.push_back(std::move(amplifier));
  }
}

void GameManager::ApplyPendingSlotChoice() {
  if (holder_.CurrentSaveSlot < 0) return;
  const std::int32_t slot = holder_.CurrentSaveSlot;
  holder_.CurrentSaveSlot = -1;
  SaveData_New& data = SavedState();
  if (static_cast<std::size_t>(slot) >= data.Slots.size()) {
    Log::Error("Save slot " + std::to_string(slot) + " does not exist; slot " + std::to_string(data.CurrentSaveSlot) +
               " stays chosen.");
    return;
  }
  data.CurrentSaveSlot = slot;
}

void GameManager::DisableTaggedObjects() {
  if (!screens_.shell) return;
  std::vector<ArenaButton*> buttons = screens_.shell->DisableTaggedObjects();
  arenaIcons_.insert(arenaIcons_.end(), buttons.begin(), buttons.end());
}

void GameManager::ResetAllAdventurers() {
  for (const auto& hero : recruitedAdventurers_) {
    if (hero) hero->ResetLevels();
  }
  if (screens_.shell) screens_.shell->RefreshHeroPages();
}

void GameManager::RecoverFailedLoad(const std::string& message, const std::string& trace) {
  // From here on this manager neither starts up again nor saves: the scene is about to be replaced.
  reloadRequested_ = true;
  std::string caseMessage;
  bool reloadNow = true;
  if (holder_.BackupFailed) {
    save_.Reset();
    caseMessage = "Cloud Failed - Data has been reset";
  } else if (!holder_.GameWasReset && save_.RestoreBackup()) {
    holder_.GameWasReset = true;
    caseMessage = "Data Corruption - Backup Restored";
  } else {
    // The state was replaced once already in this run, or there is no readable backup to put in place.
    holder_.GameWasReset = true;
    holder_.BackupFailed = true;
    caseMessage = "Backup Corruption - Loading from the cloud";
    reloadNow = false;
  }
  Log::Error(message + "\n" + trace);
  Log::Error(caseMessage);
  holder_.RecoveryErrorText = caseMessage + "\n\n" + message + "\n" + trace;
  holder_.RecoveryCondition = caseMessage;
  if (reloadNow) {
    holder_.ReloadGame();
    return;
  }
  // Reload only once the exchange has ended, whatever it brought. The cloud copy can be read only once
  // the games service has signed in, and the start-up has not got that far: the saved choice of signing
  // in is in the state that could not be read, so a silent sign-in (which asks nothing of the player and
  // succeeds only for one who signed in before) comes first.
  DontDestroyHolder* holder = &holder_;
  SaveLoad* save = &save_;
  auto askCloud = [holder, save] { save->LoadFromCloud(false, [holder](bool) { holder->ReloadGame(); }); };
  IGamesService* service = platform_.gamesService;
  if (service == nullptr || service->IsSignedIn() || InEditor()) {
    askCloud();
    return;
  }
  std::weak_ptr<char> alive = alive_;
  service->SignIn(true, [alive, holder, askCloud](bool signedIn) {
    if (alive.expired()) return;
    if (signedIn) {
      askCloud();
      return;
    }
    Log::Plain("Games service: not signed in, so the cloud copy cannot be read");
    holder->ReloadGame();
  });
}

void GameManager::ResetData() {
  // A fresh state, written at once; the reloaded game loads it. Nothing of this game may be saved
  // over it meanwhile.
  reloadRequested_ = true;
  save_.Reset();
  holder_.ReloadGame();
}

}  // namespace zv
