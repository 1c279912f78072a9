/*
 * Drives the arena information panel, and the setup and practice panels reached from it, against a
 * fixture game whose gold, gems, items and save data the tests set directly. A test makes an arena
 * from a record, sometimes with a kill count, gives it to a fake icon and calls Activate, then
 * reads the widgets, clicks them or calls their handlers. Where gold, gems or progress change in
 * between, the panel is activated again before its buttons are checked.
 */
#include <gtest/gtest.h>

#include "SetupFixture.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"

namespace zv::test {
namespace {

using ArenaInformation = SetupScreens;

// The number shown is the frequency less the remainder of kills by frequency. With frequency 5, 7
// kills leave 5 - 2 = 3, and 10 kills leave a full 5 rather than 0, since a new round has just
// begun.
TEST_F(ArenaInformation, CountsTheKillsToTheNextHarvestAndNoneWhereNothingIsHarvested) {
  struct Case {
    GameMode mode;
    int frequency, kills;
    bool shown;
    const char* text;
  };
  // In a speed run the frequency is divided by the run's reward multiplier (2): 1 / 2 is none.
  for (const Case& c : {Case{GameMode::Classic, 5, 7, true, "3"}, Case{GameMode::Classic, 5, 10, true, "5"},
                        Case{GameMode::Speedrun, 1, 7, false, ""}}) {
    context.gameMode = c.mode;
    ArenaRecord record = Record();
    record.harvestFrequency = c.frequency;
    Arena& arena = MakeArena(record, c.kills);
    FakeSetupIcon icon(arena);
    information.Activate(&arena, &icon);
    EXPECT_EQ(information.harvestCountText()->shown(), c.shown) << c.frequency;
    EXPECT_EQ(information.harvestCountImage()->shown(), c.shown) << c.frequency;
    // A hidden count may hold whatever text it likes, so the text is compared only where it is
    // shown.
    if (c.shown) {
      EXPECT_EQ(information.harvestCountText()->text(), QString::fromLatin1(c.text));
    }
  }
}

TEST_F(ArenaInformation, ShowsTheArenaItsEnemiesByPlaceAndItsRewards) {
  auto fang = std::make_shared<InventoryItem>();
  fang->SetItemID(41);
  fang->SetIcon("fangs");
  game.items.push_back(fang);
  ArenaRecord record = Record();
  // Item 41 was added to the game above, 999 is unknown to it, and the third square gets no reward
  // at all: the three cases checked below.
  record.rewardItems = {RewardItem{.Item = 41}, RewardItem{.Item = 999}};
  Arena& arena = MakeArena(record);
  FakeSetupIcon icon(arena);
  information.Activate(&arena, &icon);
  EXPECT_TRUE(information.active());
  EXPECT_EQ(information.nameText()->text().toStdString(), arena.Name());
  EXPECT_EQ(information.descriptionText()->text(), QStringLiteral("Bandits hold the ford."));
  EXPECT_TRUE(information.tipTitle()->shown());
  EXPECT_TRUE(information.TipClips().IsPlaying(UIPreFightPanel::kTipClip)) << "a tip plays the first time";
  // Icons are numbered by place, not by position in the enemy list: the second enemy appears at
  // icon 3, and icon 1 stays inactive because nobody stands there.
  EXPECT_EQ(information.EnemyIcon(0).GetEntity(), arena.Enemies()[0].get());
  EXPECT_FALSE(information.EnemyIcon(1).active());
  EXPECT_EQ(information.EnemyIcon(3).GetEntity(), arena.Enemies()[1].get());
  EXPECT_TRUE(information.Reward(0).itemIcon()->shown());
  EXPECT_EQ(information.Reward(0).itemIcon()->icon(), QStringLiteral("fangs"));
  EXPECT_FALSE(information.Reward(1).active()) << "an unknown item shows nothing";
  EXPECT_FALSE(information.Reward(2).itemIcon()->shown());
  std::vector<int> cards;
  // Stands in for opening an item card and records the id, so a tap that opens nothing leaves no
  // entry.
  information.showItem = [&](const InventoryItem& item) { cards.push_back(item.ItemID()); };
  information.Reward(0).button()->click();
  information.Reward(1).button()->click();
  ASSERT_EQ(cards.size(), 1u) << "a tap on a square with no item opens nothing";
  EXPECT_EQ(cards[0], information.Reward(0).Item()->ItemID());

  information.EnemyIcon(3).button()->click();
  EXPECT_TRUE(information.enemyDescription()->active());
  EXPECT_EQ(information.enemyDescription()->name()->text(), QStringLiteral("Bandit"));
  EXPECT_EQ(information.enemyDescription()->Enemy(), arena.Enemies()[1].get());

  // Closes the panel first, so that the next Activate is a second showing, for which the tip has
  // already been seen.
  information.screen()->Disable(false, true, true, false);
  information.Activate(&arena, &icon);
  EXPECT_FALSE(information.TipClips().IsPlaying(UIPreFightPanel::kTipClip)) << "and never again in this slot";
}

TEST_F(ArenaInformation, TheEmpowerWindowCyclesThroughTheBoughtLevelsAndShowsItsBonuses) {
  // Three bought levels allow 0 to 3. Stepping up from 3 wraps to 0 and stepping down from 0 wraps
  // to 3, so four steps either way end where they began.
  game.data.BonusMultiQuestCount = 3;
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  information.Activate(&arena, &icon);
  EXPECT_TRUE(information.empowerButton()->shown());
  std::vector<int> up;
  std::vector<int> down;
  for (int i = 0; i < 4; ++i) {
    information.IncrementEmpower();
    up.push_back(information.CurrentEmpower());
  }
  for (int i = 0; i < 4; ++i) {
    information.DecrementEmpower();
    down.push_back(information.CurrentEmpower());
  }
  EXPECT_EQ(up, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(down, (std::vector<int>{3, 2, 1, 0}));
  // The level is back at 0 here, and without a bonus the values are not coloured.
  EXPECT_FALSE(information.empowerValuesText()->text().contains(QStringLiteral("color")));
  information.RefreshEmpowerWindow(2);
  // Read from the settings so the expected text follows them: a bonus of 10 per level would make
  // the first value 100 + 2 * 10 = 120%.
  const int health = GlobalSettings::Instance().EmpowerHealthBonus;
  EXPECT_TRUE(information.empowerValuesText()->text().startsWith(
      QStringLiteral("<color=#7BC56CFF>%1%\n").arg(100 + 2 * health)));
  EXPECT_EQ(information.empowerNumberText()->text(), QStringLiteral("empower +2"));
  // The level already reaches the setup when it is chosen, before the setup is opened.
  EXPECT_EQ(setup.EmpowerLevel(), 2);

  information.OnSetupClicked();
  EXPECT_FALSE(information.active());
  EXPECT_TRUE(setup.active());
  EXPECT_EQ(setup.EmpowerLevel(), 2) << "the setup takes the chosen level";
}

TEST_F(ArenaInformation, VevizAndEternalArenasOfferNeitherPurifyNorEmpower) {
  // Bought levels and the 10 kills below are what bring up the two buttons in the neighbouring
  // tests, so here it is the kind of arena that keeps them hidden.
  game.data.BonusMultiQuestCount = 2;
  for (int kind = 0; kind < 2; ++kind) {
    // A fresh record each time round, so that only one of the two flags is set.
    ArenaRecord record = Record();
    (kind == 0 ? record.veviz : record.eternal) = true;
    Arena& arena = MakeArena(record, 10);
    FakeSetupIcon icon(arena);
    information.Activate(&arena, &icon);
    EXPECT_FALSE(information.purifyButton()->shown()) << kind;
    EXPECT_FALSE(information.empowerButton()->shown()) << kind;
  }
}

TEST_F(ArenaInformation, PurifyingPaysOnceLowersTheLevelAndRefusesWithoutTheGold) {
  ArenaRecord record = Record();
  record.minGoldDrop = 40;
  record.maxGoldDrop = 60;
  Arena& arena = MakeArena(record, 10);  // level 2
  FakeSetupIcon icon(arena);
  game.gold = 0;
  information.Activate(&arena, &icon);
  ASSERT_TRUE(information.purifyButton()->shown());
  EXPECT_EQ(information.purifyLevelText()->text(), QStringLiteral("<color=#7BC56CFF>Enemy level  2 → 1</color>"));
  const int price = information.PurifyGoldPrice();
  EXPECT_FALSE(information.confirmPurifyGoldButton()->interactable());
  // Calls the handler directly, past the disabled button: it must check the gold itself and leave
  // the kills as they are.
  information.OnPurifyGoldClicked();
  EXPECT_EQ(arena.KillCount(), 10) << "no gold, no purify";

  // The 7 left over at the end shows that exactly the price was taken, and only once.
  game.gold = price + 7;
  information.Activate(&arena, &icon);
  information.purifyButton()->click();
  information.confirmPurifyGoldButton()->click();
  EXPECT_EQ(game.gold, 7);
  // Purifying takes off one level's worth of kills: from 10 at level 2 to 5 at level 1.
  EXPECT_EQ(arena.KillCount(), 5);
  EXPECT_EQ(arena.ArenaLevel(), 1);
  EXPECT_EQ(icon.levelRefreshes, 1);
  EXPECT_EQ(game.saves, 1);
  // Name() is asked again after the level has dropped, so the title has to agree with the arena as
  // it is now.
  EXPECT_EQ(information.nameText()->text().toStdString(), arena.Name());
}

TEST_F(ArenaInformation, PracticeIsOfferedFromTheThirdAreaOrAnotherSlotAndUnlocksOnceForGems) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  game.data.UnlockedAreas() = 2;
  information.Activate(&arena, &icon);
  EXPECT_FALSE(information.practiceButton()->shown());
  game.data.Slots.emplace_back();
  game.data.CurrentSaveSlot = 1;
  // Fewer areas than the two that were refused above, so it is the other save slot alone that
  // brings the button up.
  game.data.UnlockedAreas() = 1;
  information.Activate(&arena, &icon);
  EXPECT_TRUE(information.practiceButton()->shown());

  const int cost = IAPSettings::Instance().CostPracticeFight;
  // One gem short, the closest sum that must still be refused, both by the button and by the
  // handler called directly.
  game.gems = cost - 1;
  information.practiceButton()->click();
  UIPracticeFightPanel& practice = *information.practicePanel();
  ASSERT_TRUE(practice.active());
  EXPECT_FALSE(practice.unlockButton()->interactable());
  EXPECT_FALSE(practice.setupButton()->shown());
  practice.OnUnlockTapped();
  EXPECT_FALSE(game.data.PracticeModeUnlocked);

  game.gems = cost;
  // Activated again so that the unlock button is set by the new number of gems.
  practice.Activate(&icon);
  practice.unlockButton()->click();
  practice.OnUnlockTapped();  // a second quick tap
  EXPECT_TRUE(game.data.PracticeModeUnlocked);
  EXPECT_EQ(game.gems, 0);
  // One entry for two taps: the second neither charges nor records a purchase again.
  EXPECT_EQ(game.gemReasons, std::vector<std::string>{"Practice_Fight"});
  EXPECT_TRUE(practice.invincibleToggle()->shown());
  EXPECT_TRUE(practice.setupButton()->shown());

  Adventurer& hero = Recruit("Misnea");
  // Set before the setup is opened, which takes the choice over from this panel.
  practice.invincibleToggle()->SetIsOn(true);
  practice.setupButton()->click();
  ASSERT_TRUE(setup.active());
  EXPECT_TRUE(setup.IsPracticeFight());
  EXPECT_TRUE(setup.InvincibleFight());
  EXPECT_TRUE(practice.active()) << "the practice panel stays open under the setup";
  setup.SelectHero(CombatPosition::TopFront, &hero);
  setup.StartFight();
  // The practice and invincible choices must travel from the panel through the setup to the fight
  // the game is asked to start.
  EXPECT_TRUE(game.lastPractice);
  EXPECT_TRUE(game.lastInvincible);
}

}  // namespace
}  // namespace zv::test
