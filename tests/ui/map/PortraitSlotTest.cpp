/*
 * Checks how a portrait slot shows, locks, colours and positions the entity it is given, and how a
 * start button that must be held fills up and fires. The slot tests go through Init, which refills
 * a slot and clears its lock, so a test that needs a locked slot locks it after Init. The button
 * tests build a small scene of their own and advance it in fixed steps, which makes the fill after
 * a given hold predictable.
 */
#include <gtest/gtest.h>

#include "SetupFixture.h"
#include "core/settings/Settings.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/map/UIStartFightButton.h"

namespace zv::test {
namespace {

using PortraitSlot = SetupScreens;

TEST_F(PortraitSlot, EmptyAtAPositionShowsThePlusUntilLockedAndAListEntryNever) {
  // The two icons differ in their position only, and that decides the plus: a place in the
  // formation invites a hero, NONE marks a list entry.
  UIEntityIcon atPosition(QStringLiteral("Slot"), false, CombatPosition::BotBack);
  UIEntityIcon listEntry(QStringLiteral("Entry"), false, CombatPosition::NONE);
  atPosition.Init(nullptr, false, false, true, false);
  listEntry.Init(nullptr, false, false, true, false);
  EXPECT_TRUE(atPosition.plusImage()->shown());
  EXPECT_FALSE(atPosition.entityIcon()->shown());
  EXPECT_FALSE(listEntry.plusImage()->shown());
  atPosition.Lock();
  EXPECT_FALSE(atPosition.plusImage()->shown());
  EXPECT_TRUE(atPosition.locked());
  atPosition.Init(nullptr, false, false, true, false);
  EXPECT_FALSE(atPosition.IsLocked()) << "showing something always unlocks";
}

TEST_F(PortraitSlot, ALockedSlotIgnoresTapsAndAnOpenOneTellsEveryListener) {
  UIEntityIcon slot(QStringLiteral("Slot"), true, CombatPosition::TopFront);
  int heard = 0;
  UIEntityIcon* tapped = nullptr;
  Connection a = slot.OnClickedEvent.Subscribe([&](UIEntityIcon& icon) {
    ++heard;
    tapped = &icon;
  });
  // Both connections are declared after the slot and the variables their callbacks write, so they
  // are destroyed first.
  Connection b = slot.OnClickedEvent.Subscribe([&](UIEntityIcon&) { ++heard; });
  EXPECT_EQ(slot.ListenersCount(), 2u);
  // Init comes before Lock because Init unlocks; the other way round the tap would be heard.
  slot.Init(nullptr, false, false, true, false);
  slot.Lock();
  slot.button()->click();
  EXPECT_EQ(heard, 0);
  slot.Init(nullptr, false, false, true, false);
  slot.button()->click();
  // Two is one call for each listener, so the tap on the locked slot was dropped and not kept for
  // later.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(tapped, &slot);
}

TEST_F(PortraitSlot, RedOverAHighlightGivesTheHighlightBack) {
  UIEntityIcon slot(QStringLiteral("Slot"), false, CombatPosition::TopFront);
  slot.SetHighlight(true);
  slot.SetRed(true);
  EXPECT_TRUE(slot.red());
  // Taking the red away must not clear the highlight set before it; the two are kept apart.
  slot.SetRed(false);
  EXPECT_FALSE(slot.red());
  EXPECT_TRUE(slot.highlighted());
  EXPECT_TRUE(slot.IsHighlighted());
}

// The health bars the portraits, stats cards and the share card draw take the settings' green, and
// their purple for an eternal combatant; with no colour authored the views keep the theme's.
TEST_F(PortraitSlot, HealthBarsTakeTheAuthoredGreenOrThePurpleOfAnEternalCombatant) {
  Arena& arena = MakeArena(Record());
  Enemy& wolf = *arena.Enemies()[0];
  // A copy of the current settings, so everything but the two colours stays as the fixture set it.
  SettingsSet set = Settings::Current();
  set.ui.healthBarGreen.primary = "#123456";
  set.ui.healthBarPurple.primary = "#654321";
  {
    ScopedSettings scoped(set);
    for (bool eternal : {false, true}) {
      SCOPED_TRACE(eternal ? "eternal" : "mortal");
      const QColor expected(eternal ? "#654321" : "#123456");
      UIEntityIcon slot(QStringLiteral("Slot"), true, CombatPosition::TopFront);
      // The last argument marks the combatant as eternal and picks the colour; the wolf itself is
      // the same in both passes.
      slot.Init(&wolf, false, false, true, eternal);
      EXPECT_EQ(slot.healthBar()->color(), expected);
      // Reads the colour by its property name, as a QML binding does, and not through the C++
      // getter.
      EXPECT_EQ(slot.healthBar()->property("color").value<QColor>(), expected) << "what the view reads";
      UIEntityStatsPanel card(QStringLiteral("Card"));
      card.Init(&wolf, false, eternal);
      EXPECT_EQ(card.healthBar()->color(), expected);
    }
    // A slot shown again for a mortal foe after an eternal one turns green again.
    UIEntityIcon slot(QStringLiteral("Slot"), true, CombatPosition::TopFront);
    slot.Init(&wolf, false, false, true, true);
    slot.Init(&wolf, false, false, true, false);
    EXPECT_EQ(slot.healthBar()->color(), QColor("#123456"));
  }
  set.ui.healthBarGreen.primary.clear();
  set.ui.healthBarPurple.primary.clear();
  // The first override ended with its block, so this one stands alone. Without an authored colour
  // the function returns an invalid QColor, which tells the view to keep its own.
  ScopedSettings unauthored(set);
  EXPECT_FALSE(HealthBarColor(false).isValid());
  EXPECT_FALSE(HealthBarColor(true).isValid());
}

TEST_F(PortraitSlot, APositionIsWrittenIntoTheEntityAndAFallenEnemyKeepsItsPlace) {
  Arena& arena = MakeArena(Record());
  Enemy& wolf = *arena.Enemies()[0];
  UIEntityIcon list(QStringLiteral("Entry"), true, CombatPosition::NONE);
  list.Init(&wolf, false, false, true, false);
  EXPECT_EQ(wolf.CurrentCombatPosition, CombatPosition::TopFront) << "a list entry leaves the position alone";

  UIEntityIcon slot(QStringLiteral("Slot"), true, CombatPosition::BotFront);
  // Set beforehand so that the check below can see Init clear it when the wolf takes a place.
  wolf.SetLoneWolf(true);
  wolf.ForceSetCurrentHealthRatio(0.5f);
  slot.Init(&wolf, false, false, true, false);
  EXPECT_EQ(wolf.CurrentCombatPosition, CombatPosition::BotFront);
  EXPECT_FALSE(wolf.LoneWolf());
  EXPECT_NEAR(slot.healthBar()->SliderValue(), 0.5f, 1e-4);
  EXPECT_EQ(slot.healthBar()->CurrentEntity(), &wolf);
  EXPECT_FLOAT_EQ(slot.healthBar()->trailing(), 0.0f) << "the bar jumps: nothing trails behind it";
  EXPECT_TRUE(slot.entityIcon()->shown());

  // Half the health is left, so damage of the full maximum is sure to bring the wolf down.
  wolf.ApplyPureDamage(wolf.MaxHealth(), nullptr, false);
  slot.Init(&wolf, false, true, true, false);
  EXPECT_FALSE(slot.entityIcon()->shown());
  EXPECT_EQ(slot.GetEntity(), &wolf) << "the slot still holds the fallen enemy";
  EXPECT_TRUE(slot.plusImage()->shown());
}

class HoldButton : public ::testing::Test {
 protected:
  HoldButton() {
    // The scene is declared before the button, so the button is destroyed while the scene still
    // exists.
    scene.Root().Adopt(button);
    scene.Start();
    button.SetAction([this] { ++runs; });
    // The flag is read through the callback, so a test can change it in the middle of a hold.
    button.SetBusy([this] { return busy; });
  }
  void Hold(float seconds) {
    // The small margin keeps a rounding error from adding a tick: 2.5 s gives 160 ticks.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.Tick(kFrame);
  }
  // A power of two is exact in a float, so the summed steps do not drift.
  static constexpr float kFrame = 1.0f / 64;
  Scene scene;
  UIStartFightButton button{QStringLiteral("Start"), true};
  bool busy = false;
  int runs = 0;
};

TEST_F(HoldButton, LettingGoOrSlidingOffBeforeTheHoldEndsEmptiesItAndStartsNothing) {
  for (bool exit : {false, true}) {
    button.pointer()->down();
    Hold(2.0f);
    // A full hold takes 2.5 s, so 2.0 s fills 2.0 / 2.5 = 0.8.
    EXPECT_NEAR(button.fillAmount(), 0.8f, 0.01f);
    if (exit)
      button.pointer()->exit();
    else
      button.pointer()->up();
    Hold(3 * kFrame);
    EXPECT_EQ(button.fillAmount(), 0);
    EXPECT_EQ(runs, 0);
  }
}

TEST_F(HoldButton, AFullHoldRunsOnceAndWaitsWhileTheGameIsBusy) {
  button.pointer()->down();
  Hold(2.5f);
  EXPECT_EQ(runs, 1);
  // The pointer is still down; going on holding must not begin a second fill.
  Hold(2.0f);
  EXPECT_EQ(runs, 1) << "one hold, one start";
  EXPECT_EQ(button.fillAmount(), 0);

  busy = true;
  button.pointer()->down();
  Hold(3.0f);
  EXPECT_EQ(runs, 1);
  // 3.0 s of a 2.5 s hold is a fill of 1.2, past full but not yet fired.
  EXPECT_GT(button.fillAmount(), 1.1f) << "the fill goes on while the game is busy";
  busy = false;
  // One tick after the game is free the waiting start runs, without a new press.
  Hold(kFrame);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace zv::test
