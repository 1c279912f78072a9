/*
 * Puts the setup, information and calculating panels over doubles whose public fields serve both
 * as the answers a test sets and as the record it reads afterwards. The panels ask
 * FakePreFightGame for the save, the roster, money and fights, and FakeSetupIcon for the arena.
 * SetupScreens installs pointers to its own members as the shared guild, notices, achievements and
 * catalog, and clears them again when it ends. Arenas are cloned from a record with the enemies of
 * the template table, so those are added first.
 */
#pragma once
// The screens before a fight over a game of our own: arenas with enemies and heroes built in code, an
// arena button that records what the setup asks of it, and the game's answers kept in plain fields.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../rules/combatants/AdventurerFixture.h"
#include "../../rules/world/WorldFixtures.h"
#include "../shell/ShellFixture.h"
#include "core/GameContext.h"
#include "rules/fight/Fight.h"
#include "rules/items/Inventory.h"
#include "save/SaveData_New.h"
#include "ui/map/CalculatingFightPanel.h"
#include "ui/map/PreFightGame.h"
#include "ui/map/SetupArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPreFightPanel.h"

namespace zv::test {

// Applies no rules of its own: gold and gems can fall below zero and a save request is just
// counted. Limits a test sees respected are therefore kept by the screens.
class FakePreFightGame final : public PreFightGame {
 public:
  // Starts the save with one slot. A test that switches to another slot has to resize Slots first.
  FakePreFightGame() { data.Slots.emplace_back(); }

  SaveData_New& SavedState() override { return data; }
  // Returns plain pointers in the order of recruiting; the heroes stay owned by the heroes list
  // and live as long as it does.
  std::vector<Entity*> RecruitedHeroes() override {
    std::vector<Entity*> out;
    for (auto& hero : heroes) out.push_back(hero.get());
    return out;
  }
  bool Locked() const override { return locked; }
  void SetLocked(bool value) override {
    locked = value;
    // Notes every call, even one that sets the value it already has, so the order of locking and
    // unlocking can be followed.
    lockChanges.push_back(value);
  }
  void SelectArea(int zoneID, bool) override { areasSelected.push_back(zoneID); }
  FightResults StartFight(Fight& fight, bool invincible) override {
    // Throws before anything is recorded, so a failed fight leaves the count and the last values
    // as they were.
    if (failFight) throw std::runtime_error("the fight could not be computed");
    ++fightsComputed;
    lastInvincible = invincible;
    lastPractice = fight.IsPracticeFight();
    lastEmpower = fight.Empower();
    return {};
  }
  void RequestSave() override { ++saves; }
  void ShowTutorial(AutoTutorials tutorial) override { tutorials.push_back(tutorial); }
  void ReportLevelStart(const std::string& arenaID) override { levelStarts.push_back(arenaID); }
  std::int64_t Gold() const override { return gold; }
  void SetGold(std::int64_t value) override { gold = value; }
  int Gems() const override { return gems; }
  void SpendGems(int value, const std::string& reason) override {
    gems -= value;
    gemReasons.push_back(reason);
  }
  const InventoryItem* ItemTemplate(int id) override {
    // The first item with the identifier wins, and an unknown identifier gives null.
    for (auto& item : items)
      if (item->ItemID() == id) return item.get();
    return nullptr;
  }

  // The inventory's own search over the player's copies.
  std::shared_ptr<EquippableItem> HighestUpgradeEquipment(int id, int upgradeLevel, const Adventurer& hero) override {
    return inventory.GetHighestUpgradeEquipmentByID(id, upgradeLevel, 0, &hero, false);
  }

  SaveData_New data;
  Inventory inventory;
  // Held by pointer, so a reference from Recruit stays valid when later heroes make the list grow.
  std::vector<std::unique_ptr<Adventurer>> heroes;
  // Templates for ItemTemplate, apart from the player's own copies in the inventory. A rune lookup
  // does not search here.
  std::vector<std::shared_ptr<InventoryItem>> items;
  bool locked = false;
  std::vector<bool> lockChanges;
  std::vector<int> areasSelected;
  bool failFight = false;
  int fightsComputed = 0;
  bool lastInvincible = false;
  bool lastPractice = false;
  // Minus one means that no fight has been computed, since zero is a real empower level.
  int lastEmpower = -1;
  int saves = 0;
  std::vector<AutoTutorials> tutorials;
  std::vector<std::string> levelStarts;
  std::int64_t gold = 0;
  int gems = 0;
  std::vector<std::string> gemReasons;
};

// Keeps a reference to the arena and no copy, so the arena must outlive it, and what Lock does to
// the arena is seen by the test as well.
class FakeSetupIcon final : public SetupArenaIcon {
 public:
  explicit FakeSetupIcon(Arena& stage) : arena(stage) {}
  const std::string& ArenaID() const override { return arena.ID(); }
  Arena* StageArena() override { return &arena; }
  // The same arena stands for the first and the current stage, even when secondStage is set. Tests
  // tell the stages apart by that flag and by team.
  FightArena* ArenaOfFirstStage() override { return &arena; }
  FightArena* CurrentArena() override { return &arena; }
  int TimeRemainingInt() const override { return 0; }
  void AbandonFight() override { ++abandons; }
  void ReduceTimer(int) override {}
  void RefreshLevelText() override { ++levelRefreshes; }
  void LoadArenaIconFromData() override {}
  void SaveOngoingArena() override {}
  bool IsSecondStage() const override { return secondStage; }
  std::vector<Entity*> CurrentFightingEntities() const override { return team; }
  void Lock() override {
    ++locks;
    // Besides being counted, a lock really moves the arena to the fighting state, which stays so
    // until something else changes it.
    arena.SetState(ArenaState::Fighting);
  }
  void OnFightEnded(FightResults) override { ++results; }
  void Refresh() override { ++refreshes; }

  Arena& arena;
  bool secondStage = false;
  std::vector<Entity*> team;
  int abandons = 0;
  int levelRefreshes = 0;
  int locks = 0;
  int results = 0;
  int refreshes = 0;
};

// The setup, the arena information and the calculating panel in one scene over the screen stacks.
class SetupScreens : public Shell {
 protected:
  SetupScreens() : progress_(workshop) {
    // These calls keep bare pointers to members of this fixture, which is why the destructor has
    // to clear them.
    AdventurerGuild::Install(&guild);
    AdventurerNotices::Install(&notices);
    AdventurerAchievements::Install(&achievements);
    ItemCatalog::Install(&catalog);
    // The names must equal those in Record, because the arena's clone looks up its enemies in this
    // table by name.
    for (auto [name, picture] : {std::pair{"Wolf", "wolf-head"}, std::pair{"Bandit", "hood"}}) {
      auto enemy = world::MakeEnemy(name, 1);
      enemy->Record().spritePortrait = picture;
      enemy->Record().description = std::string("A ") + name + " of the ford.";
      table.Add(std::move(enemy));
    }
    scene.Root().Adopt(calculating);
    scene.Root().Adopt(setup);
    scene.Root().Adopt(information);
  }
  // The body runs before the members are destroyed, so the shared pointers are cleared while their
  // targets still exist and nothing dangling reaches the next test.
  ~SetupScreens() override {
    AdventurerGuild::Install(nullptr);
    AdventurerNotices::Install(nullptr);
    AdventurerAchievements::Install(nullptr);
    ItemCatalog::Install(nullptr);
  }

  // An arena of zone 1 with a wolf at the top front and a bandit at the bottom back, all positions open.
  static ArenaRecord Record(const std::string& id = "area_01_fight_01") {
    ArenaRecord r;
    r.arenaID = id;
    r.zoneID = 1;
    r.arenaName = "Raiders' Ford";
    r.arenaDescription = "Bandits hold the ford.";
    r.tip = "Guard the back row.";
    r.harvestFrequency = 5;
    r.rarity = ItemRarity::Common;
    r.topFrontEntity = "Wolf";
    r.botBackEntity = "Bandit";
    r.topFrontEnabled = r.botFrontEnabled = r.topBackEnabled = r.botBackEnabled = true;
    return r;
  }
  // The authored arena ends with this call; what the test gets is the clone kept in arenas_. It is
  // held by pointer, so earlier references survive when a test makes several arenas.
  Arena& MakeArena(ArenaRecord record, int kills = 0) {
    Arena authored(std::move(record));
    authored.SetKillCount(kills);
    arenas_.push_back(authored.Clone(table));
    return *arenas_.back();
  }
  Adventurer& Recruit(const std::string& name) {
    game.heroes.push_back(heroes::MakeHero(name));
    game.heroes.back()->Record().spritePortrait = "woman-elf-face|#EBD3B0|#6FD3F0";
    return *game.heroes.back();
  }

  // Declaration order matters from here on: each scope takes an object declared above it, and
  // since members are destroyed in reverse, the scope ends before that object does.
  FixedGameContext context;
  ScopedGameContext contextScope{context};
  world::FixedEnemyContext enemyContext;
  ScopedEnemyContext enemyScope{enemyContext};
  FixedWorldContext worldContext;
  RecordingWorldEvents events;
  ScopedWorld worldScope{worldContext, events};
  heroes::FakeGuild guild;
  heroes::FakeNotices notices;
  heroes::FakeAchievements achievements;
  heroes::FakeCatalog catalog;
  heroes::FakeWorkshop workshop;
  world::TemplateTable table;

  FakePreFightGame game;
  CalculatingFightPanel calculating;
  // Takes the game and the calculating panel, and the information panel takes the setup, so these
  // four must stay in this order.
  UIFightSetupPanel setup{game, &calculating};
  UIPreFightPanel information{game, setup};

 private:
  // Built from the workshop, which therefore has to be declared earlier.
  ScopedPlayerProgress progress_;
  std::vector<std::unique_ptr<Arena>> arenas_;
};

}  // namespace zv::test
