// The hero screens in the real main scene: the roster tiles, the team setup and the interface root
// open the hero page, each opener hears it close once, the path button opens the paths, and the
// setup's hero card shows the hero's runes; a skill described on the setup previews its targets.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "../scene/GameSceneFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/roster/RosterLinks.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/SimplePanel.h"

namespace zv::test {
namespace {

// Brings up the real main scene with two recruited heroes and the roster page built. The tests
// then reach panels through the helpers below and step time themselves with Frames, so a click and
// the expectation on its result are usually a couple of frames apart.
class HeroScene : public GameScene {
 protected:
  void SetUp() override {
    // ASSERT_TRUE here leaves only SetUp; Ui() and Game() are used below on the condition that the
    // game has started.
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(30);
    for (int i = 0; i < 2; ++i) {
      // The front of the list is read again on each round, so the two entries are different heroes
      // only as long as recruiting takes a hero off the available list.
      const int id = Game().AvailableAdventurers().front()->AdventurerID();
      heroes.push_back(Game().RecruitAdventurer(id, false).get());
    }
    // Built after both recruits, because the tests address tiles 0 and 1.
    Ui().InitRosterPage();
  }
  // The cast to a reference throws std::bad_cast if the panel has another type, so a mix-up fails
  // the test at once instead of handing on a null pointer. The same holds for the other reference
  // casts in these tests.
  UIAdventurerPage& Page() { return dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel()); }
  UIAdventurerRosterIcon& Tile(int i) {
    return dynamic_cast<UIAdventurerRosterIcon&>(*Ui().hooks.rosterTiles()[static_cast<std::size_t>(i)]);
  }
  // Goes through the shared back handler rather than closing a panel directly, so it also tests
  // which screen currently takes the key. The two frames let the close take effect before the
  // caller checks it.
  void Back() {
    BackButtonManager::Instance()->PressBack();
    Frames(2);
  }

  // Plain pointers taken out of the smart pointers that RecruitAdventurer returns. The fixture
  // owns none of them, so they hold only while something in the game keeps the heroes.
  std::vector<Adventurer*> heroes;
};

// Each opening passes its own callback with its own counter. After the second close the first
// counter must still be 1, which shows that an opener's callback is dropped once it has been
// called.
TEST_F(HeroScene, EachOpenerHearsThePageCloseOnce) {
  Ui().ChangeTab(Tabs::Roster);
  Frames(2);
  int first = 0;
  int second = 0;
  RosterLinks::Current()->OpenHeroPage(*heroes[0], [&first] { ++first; });
  Frames(2);
  EXPECT_TRUE(Page().activeInHierarchy());
  EXPECT_EQ(Page().CurrentAdventurer(), heroes[0]);
  Back();
  EXPECT_FALSE(Page().active());
  EXPECT_EQ(first, 1);

  // The tile's click and the explicit opening follow each other with no frame between, for the
  // same hero. One press of back afterwards must reach the second callback exactly once.
  Tile(1).portraitButton()->click();
  RosterLinks::Current()->OpenHeroPage(*heroes[1], [&second] { ++second; });
  Frames(2);
  Back();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(HeroScene, ThePathButtonOpensThePathsOverThePageAndBackReturnsToIt) {
  Data().GuildLevel() = 5;
  Data().AutoTutorialsSeen |= ToInt(AutoTutorials::PathPoints);  // no guided overlay over the page
  Ui().OpenFirstAdventurer();
  Frames(2);
  ASSERT_TRUE(Page().activeInHierarchy());
  // Compared with the first tile rather than with heroes[0], so the test does not rest on the
  // order in which the roster lists the heroes.
  EXPECT_EQ(Page().CurrentAdventurer(), Tile(0).CurrentAdventurer());
  Page().pathButton()->click();
  Frames(2);
  // The paths panel is looked up by name beside the page, under their common parent. The pointer
  // cast gives null both for a missing panel and for one of another type, so the assertion covers
  // both.
  auto* paths = dynamic_cast<UILevelUpPanel*>(Page().Parent()->Find(QStringLiteral("LevelUpPanel")));
  ASSERT_NE(paths, nullptr);
  EXPECT_TRUE(paths->activeInHierarchy());
  EXPECT_EQ(paths->CurrentAdventurer(), Page().CurrentAdventurer());
  EXPECT_TRUE(Page().activeInHierarchy()) << "the page stays open under its paths";
  int uncovered = 0;
  // Subscribed after the paths have opened, so only the uncovering caused by the back key is
  // counted. The handler captures the counter by reference; being declared later, the connection
  // is destroyed before the counter.
  Connection heard = Page().screen()->Uncovered.Subscribe([&uncovered] { ++uncovered; });
  Back();
  EXPECT_FALSE(paths->active());
  EXPECT_TRUE(Page().activeInHierarchy());
  EXPECT_EQ(uncovered, 1) << "the page is the current screen again and hears it";
}

TEST_F(HeroScene, TheGuidedPathOverlayEndsOnceANodeIsTappedAndTheBackKeyWorksAgain) {
  // Same guild level as the test before, but the PathPoints flag is not set here, so the guided
  // overlay comes up over the page.
  Data().GuildLevel() = 5;
  Ui().OpenFirstAdventurer();
  Frames(2);
  ASSERT_TRUE(Ui().PathTutorial->Panel().activeInHierarchy());
  Page().pathButton()->click();
  Frames(2);
  auto* paths = dynamic_cast<UILevelUpPanel*>(Page().Parent()->Find(QStringLiteral("LevelUpPanel")));
  ASSERT_NE(paths, nullptr);
  Back();
  EXPECT_TRUE(paths->active()) << "the overlay keeps the back key still while it runs";
  // A press and a release without a frame between make a tap, not a hold.
  paths->Node(0, 0).pointer()->down();
  paths->Node(0, 0).pointer()->up();
  Frames(2);
  EXPECT_FALSE(Ui().PathTutorial->Panel().activeInHierarchy());
  // The tap may leave a description open that takes a press of its own, so up to three are
  // allowed. The bound makes a back key that stays blocked end in a failed expectation, not an
  // endless loop.
  for (int press = 0; press < 3 && paths->active(); ++press) Back();
  EXPECT_FALSE(paths->active());
  for (int press = 0; press < 3 && Page().active(); ++press) Back();
  EXPECT_FALSE(Page().active());
}

TEST_F(HeroScene, ThePageOpensOverTheTeamSetupOnTheMap) {
  Ui().ChangeTab(Tabs::Map);
  Frames(2);
  int closed = 0;
  // Uses the hook of the main interface instead of the roster links, with the map tab in front.
  // The tab is checked both while the page is open and after it closes, since opening a hero must
  // not switch to the roster.
  Ui().hooks.openHeroPage(*heroes[0], [&closed] { ++closed; });
  Frames(2);
  EXPECT_TRUE(Page().activeInHierarchy());
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Map);
  Back();
  EXPECT_FALSE(Page().active());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Map);
}

TEST_F(HeroScene, ASlotOfThePageOpensTheEquipmentSelectionForItsSlot) {
  Ui().OpenFirstAdventurer();
  Frames(2);
  Page().equipmentSlots()->SlotIcon(EquipmentSlot::Head)->button()->click();
  Frames(2);
  EXPECT_TRUE(Ui().EquipmentSelectionPanel->Panel().activeInHierarchy());
  EXPECT_TRUE(Page().activeInHierarchy()) << "the page waits under the selection";
}

TEST_F(HeroScene, TheSetupsHeroCardShowsTheHerosRunes) {
  auto& setup = dynamic_cast<UIFightSetupPanel&>(Ui().FightSetupPanel->Panel());
  auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
  ASSERT_NE(slots, nullptr);
  // The card is filled directly, without opening the setup for a fight, so this checks only what
  // Init hands on to the slots.
  setup.heroCard()->Init(heroes[0], false, false);
  UIAdventurerEquipmentIcon& rune = *slots->SlotIcon(EquipmentSlot::ActiveRune1);
  EXPECT_EQ(rune.CurrentAdventurer(), heroes[0]);
  // Compares addresses: the icon must show the very item the hero wears, not an equal copy. The
  // icon also points back to its card through StatsPanel.
  EXPECT_EQ(rune.Item().get(), heroes[0]->GetEquippedItem(EquipmentSlot::ActiveRune1));
  EXPECT_EQ(rune.StatsPanel, setup.heroCard());
}

TEST_F(HeroScene, ASkillDescribedOnTheSetupBlinksItsTargetsUntilThePopupCloses) {
  Ui().ChangeTab(Tabs::Map);
  Frames(2);
  auto& map = dynamic_cast<MapScreens&>(*Ui().mapScreens);
  UIArenaIcon& first = *map.Area(0).ArenaButtons().front();
  // Set before the setup opens, so the hero already has a place when the teams are laid out and
  // appears as the first icon on the left.
  heroes[0]->CurrentCombatPosition = CombatPosition::TopFront;
  map.hooks.openFightSetup(*first.GetArena(), first, 0, {heroes[0]}, false, false, false);
  // Gives the setup time to finish opening before its icons are pressed.
  Frames(90);
  auto& setup = dynamic_cast<UIFightSetupPanel&>(Ui().FightSetupPanel->Panel());
  auto& popup = dynamic_cast<UIAbilityDescriptionPanel&>(Ui().AbilityPanel->Panel());
  ASSERT_TRUE(setup.activeInHierarchy());

  // The enemy's first skill: the popup describes it and the setup marks the places it aims at.
  setup.RightIcon(0).button()->click();
  UIFightSkillIcon& skill = *setup.EnemySkills()[0];
  ASSERT_NE(skill.AbilityValue(), nullptr);
  skill.button()->click();
  EXPECT_TRUE(popup.activeInHierarchy());
  EXPECT_EQ(popup.CurrentIcon(), &skill);
  ASSERT_TRUE(setup.Preview().Running());
  // The preview keeps one animation per side, and an authored skill may aim at either. The left is
  // taken if it has steps; if neither side has any, the right is picked and the assertion on Count
  // stops the test.
  const LeftRight aimed = setup.Preview().Animation(LeftRight::Left).Count > 0 ? LeftRight::Left : LeftRight::Right;
  const AbilityAnimation& steps = setup.Preview().Animation(aimed);
  ASSERT_GT(steps.Count, 0) << "the authored first skill aims at somebody";
  Frames(32);  // a little over half a second
  // For each place in the first step, exactly one of the four icons must stand there and be red. A
  // count of 0 means the place was not marked, and 2 would mean two marked icons share it.
  for (CombatPosition place : steps.Targets[0]) {
    int marked = 0;
    for (int i = 0; i < 4; ++i) {
      UIEntityIcon& at = aimed == LeftRight::Left ? setup.LeftIcon(i) : setup.RightIcon(i);
      if (at.Position() == place && at.red()) ++marked;
    }
    EXPECT_EQ(marked, 1) << "place " << static_cast<int>(place);
  }

  // Closing the popup ends the preview and lets go of the skill.
  popup.close()->click();
  Frames(2);
  EXPECT_FALSE(setup.Preview().Running());
  EXPECT_FALSE(skill.Selected());
  // Both sides are checked, because the preview could have marked either one.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(setup.LeftIcon(i).red() || setup.RightIcon(i).red());

  // A rune of the hero's card: its first tap describes it, and the hero's side previews it.
  setup.LeftIcon(0).button()->click();
  auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
  ASSERT_NE(slots, nullptr);
  UIAdventurerEquipmentIcon& rune = *slots->SlotIcon(EquipmentSlot::ActiveRune1);
  ASSERT_NE(rune.Item(), nullptr) << "a new hero wears a rune";
  rune.button()->click();
  EXPECT_EQ(popup.CurrentItemIcon(), &rune);
  ASSERT_TRUE(setup.Preview().Running());
  EXPECT_EQ(setup.Preview().CurrentAbilitySide(), LeftRight::Left);
  // Counted from zero: ActiveRune1 is position 0, and the next test gets 2 for ActiveRune3.
  EXPECT_EQ(setup.Preview().CurrentAbilityPosition(), 0);
  rune.button()->click();  // the second tap opens the selection, which closes the description
  Frames(2);
  EXPECT_FALSE(setup.Preview().Running());
  EXPECT_TRUE(Ui().EquipmentSelectionPanel->Panel().activeInHierarchy());
}

TEST_F(HeroScene, TheRuneSlotsOfTheSetupsHeroCardPulseWithinALastingEffect) {
  Ui().ChangeTab(Tabs::Map);
  Frames(2);
  auto& map = dynamic_cast<MapScreens&>(*Ui().mapScreens);
  UIArenaIcon& first = *map.Area(0).ArenaButtons().front();
  // A copy of the hero's first rune in the third slot, with a three-turn debuff on the enemies.
  Adventurer& hero = *heroes[0];
  auto* worn = dynamic_cast<EquippableItem*>(hero.GetEquippedItem(EquipmentSlot::ActiveRune1));
  ASSERT_NE(worn, nullptr) << "a new hero wears a rune";
  // Clone returns a pointer to a more general type. The pointer cast shares ownership with it and
  // gives null if the copy is not equippable, which the next line rules out.
  auto debuff = std::dynamic_pointer_cast<EquippableItem>(worn->Clone());
  ASSERT_NE(debuff, nullptr);
  AbilityEffectRecord effect;
  effect.effectMode = EffectMode::Debuff;
  effect.targetingMode = Targeting::Melee;
  effect.faction = Faction::Enemies;
  effect.affectedAttribute = AttributeType::Defense;
  effect.effectValue = 10;
  effect.duration = 3;
  debuff->AbilityValue()->AddEffect(effect);
  // The third slot is emptied before the new rune goes in. The assertion after EquipItem makes
  // sure that the rune really landed there, since the rest of the test depends on it.
  hero.UnEquipItem(EquipmentSlot::ActiveRune3, true, false, false, true);
  hero.EquipItem(debuff, EquipmentSlot::ActiveRune3, false, true);
  ASSERT_EQ(hero.GetEquippedItem(EquipmentSlot::ActiveRune3), debuff.get());
  hero.CurrentCombatPosition = CombatPosition::TopFront;
  map.hooks.openFightSetup(*first.GetArena(), first, 0, {&hero}, false, false, false);
  Frames(90);
  auto& setup = dynamic_cast<UIFightSetupPanel&>(Ui().FightSetupPanel->Panel());
  ASSERT_TRUE(setup.activeInHierarchy());
  setup.LeftIcon(0).button()->click();
  auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
  ASSERT_NE(slots, nullptr);
  UIAdventurerEquipmentIcon& third = *slots->SlotIcon(EquipmentSlot::ActiveRune3);
  ASSERT_EQ(third.Item(), debuff);

  // Described from its slot, the debuff lasts the heroes' turns after its own: slots 4 and 1 pulse
  // green on the card itself, slots 2 and 3 keep their frame.
  third.button()->click();
  ASSERT_TRUE(setup.Preview().Running());
  EXPECT_EQ(setup.Preview().CurrentAbilityPosition(), 2);
  constexpr std::array kRunes{EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                              EquipmentSlot::ActiveRune4};
  for (std::size_t i = 0; i < kRunes.size(); ++i) {
    SCOPED_TRACE(i);
    // Counted from zero, the debuff sits at 2 and lasts 3 turns: its own at 2, then 3, then (2 +
    // 2) % 4 = 0. That leaves 3 and 0 as the pulsing slots, with the round wrapping from the
    // fourth rune to the first.
    const bool pulses = i == 0 || i == 3;
    EXPECT_EQ(slots->SlotIcon(kRunes[i])->CurrentMode() != UIItemIcon::Mode::Disabled, pulses);
  }
  // 1/64 has an exact binary form, so 64 steps add up to one second without rounding error and the
  // pulse is read at a known point of its cycle.
  Frames(64, 1.0f / 64);  // a second on, at its full colour
  const QColor own = slots->SlotIcon(EquipmentSlot::ActiveRune1)->borderColor();
  // Green must be full, while red and blue may be a little off zero, which leaves room for
  // rounding in the colour blend.
  EXPECT_TRUE(own.green() == 255 && own.red() < 8 && own.blue() < 8) << own.name().toStdString();

  // The description closes: the card's slots stop pulsing.
  dynamic_cast<UIAbilityDescriptionPanel&>(Ui().AbilityPanel->Panel()).close()->click();
  Frames(2);
  // All four slots are checked, so a pulse that moved on to slot 2 or 3 would be noticed too.
  for (EquipmentSlot slot : kRunes) EXPECT_EQ(slots->SlotIcon(slot)->CurrentMode(), UIItemIcon::Mode::Disabled);
}

}  // namespace
}  // namespace zv::test
