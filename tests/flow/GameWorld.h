#pragma once
// A game built in code for the tests and benchmarks of the game flow: authored records of our own, the
// platform's fakes, stand-ins for the screens that own running state (roster tiles, arena buttons, the
// workshop), and the starts of the app and of its main scene over them. No test framework here: the
// benchmarks use it too.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FakePlatform.h"
#include "LockedFiles.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "flow/GameScreens.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Enemy.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv::test {

// The scenes as the holder drives them, and the store of authored records.
class FakeScenes final : public HolderScenes, public AuthoredContent {
 public:
  AuthoredRecords records;
  std::string active = "LoadingScene";
  std::vector<std::string> loaded;  // every scene load, in order

  std::string ActiveSceneName() const override { return active; }
  void KeepAcrossSceneLoads(DontDestroyHolder&) override {}
  void Destroy(DontDestroyHolder&) override {}
  void LoadScene(const std::string& name) override {
    loaded.push_back(name);
    active = name;
  }
  void LoadSceneAsync(const std::string& name) override { LoadScene(name); }
  AuthoredRecords LoadAll() override { return records; }
};

// A roster tile: the hero it shows and its rest timer.
class FakeRosterTile final : public RosterTile {
 public:
  Adventurer* hero = nullptr;
  float remaining = 0;
  std::vector<int> restsStarted;

  Adventurer* CurrentAdventurer() const override { return hero; }
  float RemainingTime() const override { return remaining; }
  void StartRest(int seconds) override {
    restsStarted.push_back(seconds);
    remaining = static_cast<float>(seconds);
    if (hero) hero->SetIsResting(true);
  }
  void HealHero() override {
    remaining = 0;
    if (hero) hero->SetIsResting(false);
  }
};

// An arena button of one stage. It keeps the running fight it restored from the slot and stores it
// back, as the map's buttons do.
class FakeArenaButton final : public ArenaButton {
 public:
  explicit FakeArenaButton(std::string arenaID) : arenaID_(std::move(arenaID)) {}

  std::optional<SerializedResults> results;
  int stage = 0;
  int timeRemaining = 0;
  int loads = 0;
  std::function<void()> onLoad;  // runs as the load restores the button, as a running fight is computed again

  const std::string& ArenaID() const override { return arenaID_; }
  Arena* StageArena() override {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return nullptr;
    std::unique_ptr<Arena>* arena = game->Arenas().Find(arenaID_);
    return arena ? arena->get() : nullptr;
  }
  FightArena* ArenaOfFirstStage() override { return StageArena(); }
  FightArena* CurrentArena() override { return StageArena(); }
  int TimeRemainingInt() const override { return timeRemaining; }
  void AbandonFight() override {
    results.reset();
    stage = 0;
    timeRemaining = 0;
  }
  void ReduceTimer(int seconds) override { timeRemaining -= seconds; }
  void RefreshLevelText() override {}
  void LoadArenaIconFromData() override {
    ++loads;
    if (onLoad) onLoad();
    if (SerializedArena* record = Record()) {
      results = record->FightResults;
      stage = record->CurrentFight;
      timeRemaining = record->TimeRemaining;
    }
  }
  void SaveOngoingArena() override {
    if (SerializedArena* record = Record()) {
      record->CurrentFight = stage;
      record->FightResults = results;
      record->TimeRemaining = timeRemaining;
    }
  }

 private:
  SerializedArena* Record() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return nullptr;
    for (SerializedArena& record : game->SavedState().Arenas()) {
      if (record.ID == arenaID_) return &record;
    }
    return nullptr;
  }

  std::string arenaID_;
};

// The roster, the quest papers, the daily reflection holders and the workshop, as the load and the save
// reach them.
class FakeStateScreens final : public StateScreens {
 public:
  static constexpr int kRosterTiles = 22;

  std::vector<std::unique_ptr<FakeRosterTile>> tiles;  // made on the roster page's first use
  std::vector<SerializedWorkshopIcon> goldJobs;        // the workshop's slots
  std::vector<SerializedWorkshopIcon> gemJobs;
  int expBarsCleared = 0;
  int questPaperRefreshes = 0;
  int rosterInits = 0;
  int randomArenaInits = 0;
  int workshopLoads = 0;
  bool workshopTabDisabled = true;

  void ClearExpBars() override { ++expBarsCleared; }
  void RefreshQuestPapers() override { ++questPaperRefreshes; }
  void InitRosterPage() override {
    ++rosterInits;
    if (tiles.empty()) {
      for (int i = 0; i < kRosterTiles; ++i) tiles.push_back(std::make_unique<FakeRosterTile>());
    }
    GameManager* game = GameManager::Instance();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const auto& heroes = game->RecruitedAdventurers();
      tiles[i]->hero = i < heroes.size() ? heroes[i].get() : nullptr;
    }
  }
  std::vector<RosterTile*> RosterTiles() override {
    std::vector<RosterTile*> list;
    for (const auto& tile : tiles) list.push_back(tile.get());
    return list;
  }
  void InitializeRandomArenas() override { ++randomArenaInits; }
  void SaveWorkshopIcons() override {
    SaveData_New& data = GameManager::Instance()->SavedState();
    data.WorkshopIcons() = goldJobs;
    data.WorkshopIconsGems() = gemJobs;
  }
  void LoadWorkshopIcons() override {
    ++workshopLoads;
    const SaveData_New& data = GameManager::Instance()->SavedState();
    goldJobs = data.WorkshopIcons();
    gemJobs = data.WorkshopIconsGems();
  }
  bool WorkshopTabDisabled() const override { return workshopTabDisabled; }
  void EnableWorkshopTab() override { workshopTabDisabled = false; }
};

class FakeWalletScreens final : public WalletScreens {
 public:
  std::vector<std::pair<std::int64_t, std::int64_t>> goldShown;  // from, to
  std::vector<int> guildExpShown;
  std::vector<int> workshopExpShown;
  int rateUsOpened = 0;
  struct Burst {
    RewardOrigin origin;
    float delay;
  };
  std::vector<Burst> goldBursts;  // coins flying to the gold counter

  void AnimateGold(std::int64_t from, std::int64_t to, float) override { goldShown.emplace_back(from, to); }
  void AnimateGems(std::int32_t, std::int32_t, float) override {}
  void PlayGoldParticles(RewardOrigin origin, float delay, std::optional<int>) override {
    goldBursts.push_back({origin, delay});
  }
  void PlayGemParticles(RewardOrigin, float) override {}
  void ShowGuildExp(int finalExp, int) override { guildExpShown.push_back(finalExp); }
  void ShowWorkshopExp(int finalExp, int) override { workshopExpShown.push_back(finalExp); }
  void RefreshRecruitButtons() override {}
  void RefreshGetGemsButton() override {}
  void RefreshLevelUpImage() override {}
  void OpenRateUs() override { ++rateUsOpened; }
  void ShowTutorial(AutoTutorials) override {}
};

class FakeShellScreens final : public ShellScreens {
 public:
  std::vector<ArenaButton*> buttons;  // what the scene holds
  std::vector<std::string> errors;    // error panels opened
  int guildPageRefreshes = 0;
  int patchNotes = 0;
  bool quit = false;
  std::optional<bool> gamesServiceToggle;  // as start-up set it

  bool GuildExpBarExists() const override { return true; }
  bool ShowErrorPanel(const std::string& errorText, const std::string&) override {
    errors.push_back(errorText);
    return true;
  }
  std::vector<ArenaButton*> DisableTaggedObjects() override { return buttons; }
  void InitTabButtons() override {}
  void RefreshGuildPage() override { ++guildPageRefreshes; }
  void OpenPatchNotes() override { ++patchNotes; }
  void ShowParticles() override {}
  RewardOrigin PostAdRewardOrigin() const override { return {}; }
  void SetGamesServiceToggle(bool on) override { gamesServiceToggle = on; }
  void RefreshHeroPages() override {}
  void ShowAutoSaveImage(bool) override {}
  void QuitApp() override { quit = true; }
};

// One main scene: the game manager and the screens it talks to. A new scene, after a reload, is a new
// one of these.
struct MainScene {
  FakeShellScreens shell;
  FakeWalletScreens wallet;
  FakeStateScreens state;
  std::vector<std::unique_ptr<FakeArenaButton>> buttons;
  std::unique_ptr<GameManager> game;

  ~MainScene() { game.reset(); }  // before the screens it holds
};

// The app over the fakes: the holder for the whole run, the save service, and main scenes started on
// demand.
struct GameWorld {
  FakePlatform platform;
  LockedFiles files{platform.files};
  FakeScenes scenes;
  std::unique_ptr<DontDestroyHolder> holder;
  std::unique_ptr<SaveLoad> save;
  std::unique_ptr<MainScene> scene;

  GameWorld() {
    platform.device.version = "1.4";
    Platform current = Platform::Current();
    current.files = &files;
    Platform::Install(current);
  }
  ~GameWorld() { StopApp(); }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // The app starts: the holder loads the authored records; the save service reads nothing yet.
  void StartApp() {
    holder = std::make_unique<DontDestroyHolder>(scenes, scenes);
    holder->OnCreate();
    holder->Update(DontDestroyHolder::kStartDelay);
    save = std::make_unique<SaveLoad>();
    save->SetRecovery(holder.get());
  }
  // A main scene starts (the first one, or one after a reload): a new game manager runs its start-up.
  // Without a running app, the app starts first.
  GameManager& StartScene() {
    if (!holder) StartApp();
    scene.reset();
    scene = std::make_unique<MainScene>();
    for (const auto& arena : holder->ArenaList()) {
      scene->buttons.push_back(std::make_unique<FakeArenaButton>(arena->ID()));
      scene->shell.buttons.push_back(scene->buttons.back().get());
    }
    scene->game = std::make_unique<GameManager>(*save, *holder);
    GameScreens screens;
    screens.shell = &scene->shell;
    screens.wallet = &scene->wallet;
    screens.state = &scene->state;
    scene->game->ConnectScreens(screens);
    scene->game->InitGame();
    return *scene->game;
  }
  // The app ends: what was handed to the writer is on disk, and everything goes.
  void StopApp() {
    if (save) save->WaitForWriter();
    scene.reset();
    save.reset();
    holder.reset();
  }
  // The main file's bytes, none when there is none.
  std::optional<Bytes> File(std::string_view name) const { return files.Read(Folder::Data, name); }
  std::optional<Bytes> MainFile() const { return File(SaveLoad::kSaveFileName); }
  void PutMainFile(const Bytes& bytes) { files.Put(SaveLoad::kSaveFileName, bytes); }
};

}  // namespace zv::test
