/*
 * Start builds a GameManager over the save and the loaded content and connects the recorders to
 * it; a test then acts on the game and compares what was recorded. Records go into content before
 * Start, because the holder loads them there. The save, the holder and the game are null until
 * Start has run. Settings are scoped objects owned by the fixture, so their lifetime relative to
 * the game matters at teardown.
 */
#pragma once
// A game manager over the platform's fakes, with the top bar, the recipe popup and the achievements
// recording what they are told, for the tests of the wallet, the levels, recruiting and the run-time
// tables. Tests fill the tables themselves with small records of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "GameWorld.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Enemy.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv::tables_test {

// The top bar and the buttons that follow gold and gems, as one log of calls.
class RecordingWallet final : public WalletScreens {
 public:
  std::vector<std::string> calls;

  // Each call becomes one line that tests compare as text: from 0 to 50 with a delay of 0.5 gives
  // "gold 0>50 after 5ds".
  void AnimateGold(std::int64_t from, std::int64_t to, float delay) override {
    calls.push_back("gold " + std::to_string(from) + ">" + std::to_string(to) + " after " + Seconds(delay));
  }
  void AnimateGems(std::int32_t from, std::int32_t to, float delay) override {
    calls.push_back("gems " + std::to_string(from) + ">" + std::to_string(to) + " after " + Seconds(delay));
  }
  // An empty burstCount is logged as "authored", which keeps it distinct from an explicit count, 0
  // included.
  void PlayGoldParticles(RewardOrigin origin, float delay, std::optional<int> burstCount) override {
    calls.push_back("coins " + (burstCount ? std::to_string(*burstCount) : std::string("authored")) + " at " +
                    Place(origin) + " after " + Seconds(delay));
  }
  void PlayGemParticles(RewardOrigin origin, float delay) override {
    calls.push_back("gem particles at " + Place(origin) + " after " + Seconds(delay));
  }
  void ShowGuildExp(int finalExp, int levelUps) override {
    calls.push_back("guild exp " + std::to_string(finalExp) + " +" + std::to_string(levelUps));
  }
  void ShowWorkshopExp(int finalExp, int levelUps) override {
    calls.push_back("workshop exp " + std::to_string(finalExp) + " +" + std::to_string(levelUps));
  }
  void RefreshRecruitButtons() override { calls.emplace_back("recruit buttons"); }
  void RefreshGetGemsButton() override { calls.emplace_back("gem slot button"); }
  void RefreshLevelUpImage() override { calls.emplace_back("upgrade tree button"); }
  void OpenRateUs() override { calls.emplace_back("rate us"); }
  void ShowTutorial(AutoTutorials tutorial) override { calls.push_back("tutorial " + std::to_string(ToInt(tutorial))); }

  // The whole line must match; neither its position nor how often it was logged is checked.
  bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

 private:
  // Delays are logged as whole tenths of a second so that no float text enters the log. The cast
  // truncates: 0.25 becomes "2ds", the same as 0.2.
  static std::string Seconds(float s) { return std::to_string(static_cast<int>(s * 10)) + "ds"; }
  static std::string Place(RewardOrigin o) {
    return std::to_string(static_cast<int>(o.x)) + "," + std::to_string(static_cast<int>(o.y));
  }
};

class RecipePopup final : public NewRecipeScreens {
 public:
  // Result IDs in the order they were queued; a recipe announced twice appears twice.
  std::vector<int> queued;
  void AddNewRecipe(const Recipe& recipe) override { queued.push_back(recipe.ResultID()); }
};

class RecordingAchievements final : public GameAchievements {
 public:
  std::vector<std::string> calls;
  void OnGoldCollected() override { calls.emplace_back("gold"); }
  void OnGuildLevelUp() override { calls.emplace_back("guild level"); }
  void OnWorkshopLevelUp() override { calls.emplace_back("workshop level"); }
  void OnAdventurerRecruited() override { calls.emplace_back("recruited"); }
  void OnStatsChanged(const Adventurer& hero) override { calls.push_back("stats " + hero.GetName()); }
  void OnEnemyDefeated(const Arena&) override { calls.emplace_back("enemy defeated"); }
  void OnHarvestCompleted() override { calls.emplace_back("harvest"); }
  void OnEquipmentUpgraded(const EquippableItem&) override { calls.emplace_back("upgraded"); }
  void OnEquipmentCrafted(const EquippableItem&) override { calls.emplace_back("crafted"); }
  // The fight's reports are counted apart: fights run in many of these tests.
  void OnDamageDealt(std::int64_t) override { ++damageReports; }
  void OnRoundDamageDealt(std::int64_t) override { ++damageReports; }
  // One total for both kinds of damage report; the amounts are dropped.
  int damageReports = 0;
};

// Experience to leave guild level i: 100 × (i + 1); recruits cost 10, 20, ... gold.
inline SettingsSet TableSettings() {
  SettingsSet set;
  // Entries are overwritten in place, so the list keeps the length that SettingsSet gives it.
  for (std::size_t i = 0; i < set.global.ExpCosts.size(); ++i) set.global.ExpCosts[i] = 100 * static_cast<int>(i + 1);
  for (std::size_t i = 0; i < set.global.AdventurerCosts.size(); ++i) {
    set.global.AdventurerCosts[i] = 10 * static_cast<int>(i + 1);
  }
  set.iap.StaminaBonus = 20;
  return set;
}

// The record is filled before Init runs, so Init works from the given values. The gem cost is set
// for premium and ordinary heroes alike.
inline std::shared_ptr<Adventurer> HeroTemplate(int id, const std::string& name,
                                                AdventurerType type = AdventurerType::Misnea, bool premium = false) {
  auto hero = std::make_shared<Adventurer>();
  hero->Record().entityName = name;
  hero->Record().baseMaxEndurance = 1000;
  hero->HeroRecord().adventurerID = id;
  hero->HeroRecord().adventurerType = type;
  hero->HeroRecord().premiumHero = premium;
  hero->HeroRecord().gemCost = 300;
  hero->Init();
  return hero;
}

inline std::shared_ptr<Enemy> EnemyTemplate(const std::string& name, int power) {
  auto enemy = std::make_shared<Enemy>();
  enemy->Record().entityName = name;
  enemy->Record().basePower = power;
  // The qualified call runs Entity's Init itself, bypassing any override in Enemy.
  enemy->Entity::Init();
  return enemy;
}

class TablesTest : public ::testing::Test {
 protected:
  TablesTest() : settings_(TableSettings()) {}
  ~TablesTest() override {
    // The manager was built over save and holder, so it goes first. Left to the implicit member
    // destruction, all three would outlive settings_ and expCosts_, which are declared later and
    // so destroyed earlier; resetting them here tears them down while the test's settings are
    // still in place.
    game.reset();
    save.reset();
    holder.reset();
  }

  // The holder loads the records given so far; a game manager starts over them.
  GameManager& Start() {
    holder = std::make_unique<DontDestroyHolder>(content, content);
    holder->OnCreate();
    // Passes the whole start delay in a single step, before the manager is built over the holder.
    holder->Update(DontDestroyHolder::kStartDelay);
    save = std::make_unique<SaveLoad>();
    game = std::make_unique<GameManager>(*save, *holder);
    // The recorders are connected once the manager exists, so nothing its constructor does can
    // reach them through these structs.
    GameScreens screens;
    screens.wallet = &wallet;
    screens.state = &workshop;
    screens.newRecipes = &popup;
    game->ConnectScreens(screens);
    GameHooks hooks;
    hooks.achievements = &achievements;
    game->ConnectHooks(hooks);
    return *game;
  }
  // Needs Start to have run, as save is null before that.
  SaveData_New& Data() { return save->Data(); }
  // Other experience costs from now on.
  void UseExpCosts(std::vector<int> costs) {
    // Starts again from TableSettings, so only the experience costs differ from the fixture's
    // usual values.
    SettingsSet set = TableSettings();
    set.global.ExpCosts = std::move(costs);
    // An earlier override ends before the next is installed, so at most one lies over settings_.
    expCosts_.reset();
    expCosts_.emplace(std::move(set));
  }

  // Analytics events by name, as "name key=value ..." lines.
  std::vector<std::string> Events() const {
    std::vector<std::string> lines;
    for (const auto& e : platform.analytics.events) {
      std::string line = e.name;
      // Values come from a map, so keys appear in sorted order whatever order they were added in.
      for (const auto& [key, value] : e.values) line.append(" ").append(key).append("=").append(value);
      lines.push_back(line);
    }
    return lines;
  }

  // Declared first, so it is built before the other members and outlives them.
  test::FakePlatform platform;
  test::FakeScenes content;
  RecordingWallet wallet;
  test::FakeStateScreens workshop;
  RecipePopup popup;
  RecordingAchievements achievements;
  std::unique_ptr<DontDestroyHolder> holder;
  std::unique_ptr<SaveLoad> save;
  std::unique_ptr<GameManager> game;

 private:
  ScopedSettings settings_;
  // Declared after settings_, so the override is removed first and the scopes unwind in reverse
  // order.
  std::optional<ScopedSettings> expCosts_;
};

}  // namespace zv::tables_test
