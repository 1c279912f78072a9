#pragma once
// A game manager over the platform's fakes with a few recruited heroes, and the roster page on a
// scene, its links recorded: the fixture of the roster's tests. A full rest at guild level 1 takes
// 3600 seconds and the instant rest of an exhausted hero costs 1000 gold.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../flow/TablesFixture.h"
#include "clock/TimerManager.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"
#include "ui/roster/RosterLinks.h"
#include "ui/roster/UIAdventurerRosterPage.h"

namespace zv::test {

class FakeRosterLinks final : public RosterLinks {
 public:
  Tabs CurrentTab() const override { return tab; }
  void RaiseRosterBadge() override { ++badge; }
  void OpenRecruitment() override { ++recruitmentOpened; }
  void OpenHeroPage(Adventurer& hero, std::function<void()> closed) override {
    heroPages.push_back(hero.GetName());
    pageClosed = std::move(closed);
  }
  bool FightTimerEnded(FightArenaIcon&) const override { return fightEnded; }
  std::string FightTimerText(FightArenaIcon&) const override { return fightEnded ? "Done" : "Busy"; }
  void GoToFight(FightArenaIcon&) override { ++fightsShown; }
  void ShowRestAdvert() override { ++restAdverts; }
  void ShowItemCard(const InventoryItem& item) override { cards.push_back(item.ItemID()); }

  Tabs tab = Tabs::Roster;
  int badge = 0;
  int recruitmentOpened = 0;
  std::vector<std::string> heroPages;
  std::function<void()> pageClosed;
  bool fightEnded = false;
  int fightsShown = 0;
  int restAdverts = 0;
  std::vector<int> cards;
};

inline SettingsSet RosterSettings() {
  SettingsSet set = tables_test::TableSettings();
  set.global.RestTimers = std::vector<int>(50, 3600);
  set.global.MinPlantGold = 200;
  set.iap.CostInstantRestAdRatioGold = 5;
  set.iap.RestingTimeReduction = 10;
  return set;
}

class RosterTest : public tables_test::TablesTest {
 protected:
  explicit RosterTest(int heroes = 3) : rosterSettings_(RosterSettings()) {
    for (int i = 0; i < 4; ++i) content.records.adventurers.push_back(tables_test::HeroTemplate(i + 1, Name(i)));
    Start();
    for (const auto& hero : holder->Adventurers()) game->AvailableAdventurers().push_back(hero);
    for (int i = 0; i < heroes; ++i) Recruit(i);
    Data().PlayerGoldLong() = 1000;
    RosterLinks::Install(&links);
    scene.Root().Adopt(page);
    scene.Start();
    page.SetActive(true);
    page.Init();
  }
  ~RosterTest() override { RosterLinks::Install(nullptr); }

  static std::string Name(int i) { return std::vector<std::string>{"Misnea", "Mirley", "Fios", "Gliocan"}[i]; }
  // As recruiting does: a copy joins the roster and the hero leaves the list of those to recruit.
  Adventurer& Recruit(int i) {
    const std::shared_ptr<Adventurer>& hero = holder->Adventurers()[static_cast<std::size_t>(i)];
    std::erase(game->AvailableAdventurers(), hero);
    game->RecruitedAdventurers().push_back(hero->CloneAdventurer());
    return *game->RecruitedAdventurers().back();
  }
  Adventurer& Hero(int i) { return *game->RecruitedAdventurers()[static_cast<std::size_t>(i)]; }
  UIAdventurerRosterIcon& Tile(int i) { return *page.Icons()[static_cast<std::size_t>(i)]; }
  // Whole seconds of the game clock, as its ticks run the rests.
  void Seconds(int count) {
    for (int i = 0; i < count; ++i) game->TimerManagerValue().TickTimers();
  }
  void Frame() { scene.Tick(1.0f / 60.0f); }
  std::int64_t Gold() { return game->PlayerGold(); }

  FakeRosterLinks links;
  Scene scene;
  UIAdventurerRosterPage page;

 private:
  ScopedSettings rosterSettings_;
};

}  // namespace zv::test
