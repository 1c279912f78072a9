/*
 * Checks that a team saved from the setup screen comes back with its heroes, places, runes and
 * empower level, and that whatever cannot come back is left out and named in a notice. A test
 * creates heroes with fixed identifiers, fills arena.SavedAdventurers() by saving or through
 * Entry, opens the setup and loads. It then reads the result from the left icons, the hero's
 * equipment and the notice text. Identifiers are the link between a stored entry and a hero or
 * rune, so they must be set before anything is saved or loaded. Where a saved hero is resting,
 * loading goes through the rest offer, whose payment runs through the healing link installed here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "core/settings/IAPSettings.h"
#include "rules/items/EquipmentKinds.h"

namespace zv::test {
namespace {

// Compared with the notice's whole text, line break and spelling included, so a change of wording
// on the panel has to be made here too.
constexpr const char* kHeroesFailed = "Failed to load all heroes\nMake sure they are available!";
constexpr const char* kSkillsFailed = "Failed to load all skills\nMake sure they are unequiped!";

// The setup with heroes of their own identifiers, runes in the player's inventory and a roster that
// heals as the real one does: the rest ends and gold or one ticket goes.
class SavedSetup : public SetupScreens {
 protected:
  SavedSetup() {
    FightSetupLinks links;
    // Healing is recorded in call order, so a test can tell who was rested and who was passed
    // over.
    links.useHealingPotion = [this](Entity& hero, int cost) {
      healed.push_back(&hero);
      hero.SetIsResting(false);
      hero.ResetHealthAndWounds();
      // The sign of the cost picks the payment: zero or more is taken from the gold, a negative
      // cost uses up one ticket. Neither is checked for going below zero, so the setup has to
      // refuse a rest the player cannot pay for before it calls this.
      if (cost >= 0) {
        game.gold -= cost;
      } else {
        --game.data.InstantRestTickets;
      }
    };
    setup.SetLinks(std::move(links));
  }

  // The identifier has to differ from that of the heroes recruited earlier in the same test,
  // because they stay in the roster and a saved entry finds its hero by this number.
  Adventurer& Hero(const std::string& name, int id) {
    Adventurer& hero = Recruit(name);
    hero.HeroRecord().adventurerID = id;
    return hero;
  }
  // The rune is put in the inventory because loading searches there. The returned pointer is the
  // very object a load equips, which lets tests compare it with the worn item.
  std::shared_ptr<EquippableRune> Rune(int id, int cost, int level = 0) {
    auto rune = heroes::MakeRune(id, cost);
    rune->SetUpgradeLevel(level);
    rune->AbilityValue()->SetSourceItem(rune.get());  // as the authored items link their skills
    game.inventory.AddItem(rune);
    return rune;
  }
  void Open(Arena& arena, FakeSetupIcon& icon, std::vector<Entity*> preset = {}) {
    setup.Activate(&arena, &icon, 0, std::move(preset), false, false, false);
  }
  // The text says nothing about whether the notice is open, so tests that expect no notice ask
  // MessageShown instead.
  std::string Message() { return setup.loadFailPanel()->message()->text().toStdString(); }
  bool MessageShown() { return setup.loadFailPanel()->active(); }
  // Rune identifiers fill the list from the front, and index i stands for active rune slot i + 1:
  // in {51, 52, 50} the 50 belongs to ActiveRune3. Places not given keep the entry's default, and
  // the list has room for five.
  static SavedSetupAdventurer Entry(int id, CombatPosition position, std::vector<std::int32_t> runes = {},
                                    int empower = 0) {
    SavedSetupAdventurer entry;
    entry.AdventurerID = id;
    entry.Position = position;
    entry.EmpowerLevel = empower;
    for (std::size_t i = 0; i < runes.size(); ++i) entry.NewRunesID[i] = runes[i];
    return entry;
  }

  std::vector<Entity*> healed;
};

// Saves through the button, rearranges the same two heroes so that nothing matches the stored
// setup, then loads and expects the stored state rather than a mix of both.
TEST_F(SavedSetup, SavingStoresTheTeamAndLoadingPutsHeroesRunesAndEmpowerBack) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& a = Hero("Misnea", 4);
  Adventurer& b = Hero("Mirley", 7);
  auto fire = Rune(30, 2, 3);
  auto frost = Rune(31, 2);
  heroes::EquipLikeScreen(a, fire, EquipmentSlot::ActiveRune1);
  heroes::EquipLikeScreen(b, frost, EquipmentSlot::ActiveRune3);
  a.CurrentCombatPosition = CombatPosition::BotFront;
  b.CurrentCombatPosition = CombatPosition::TopBack;
  Open(arena, icon, {&a, &b});
  setup.SetEmpower(2);
  Frames(1);

  setup.saveButton()->click();
  // An assertion that stops the test, since the lines below index both entries. They are stored in
  // the order of the places: BotFront comes before TopBack.
  ASSERT_EQ(arena.SavedAdventurers().size(), 2u);
  const SavedSetupAdventurer& first = arena.SavedAdventurers()[0];
  EXPECT_EQ(first.AdventurerID, 4);
  EXPECT_EQ(first.Position, CombatPosition::BotFront);
  EXPECT_EQ(first.EmpowerLevel, 2);
  // Empty rune slots hold the default rune with the weapon's skill: stored as no rune.
  EXPECT_EQ(first.NewRunesID, (Array<std::int32_t>{30, 0, 0, 0, 0}));
  EXPECT_EQ(first.RunesUpgrade, (Array<std::int32_t>{3, 0, 0, 0, 0}));
  // The index is kept, not packed: rune 31 sits in ActiveRune3, so it is stored at index 2 with
  // zeros before it.
  EXPECT_EQ(arena.SavedAdventurers()[1].NewRunesID, (Array<std::int32_t>{0, 0, 31, 0, 0}));
  EXPECT_EQ(Message(), "Setup Saved!");
  EXPECT_EQ(game.saves, 1);

  // The team is changed: places swapped, runes moved, the empower gone.
  a.UnEquipItem(EquipmentSlot::ActiveRune1, false, false, false, true);
  b.UnEquipItem(EquipmentSlot::ActiveRune3, false, false, false, true);
  // Both runes were taken off first, so they can now change owners. The load then has to take each
  // from the wrong hero before giving it back.
  heroes::EquipLikeScreen(a, frost, EquipmentSlot::ActiveRune2);
  heroes::EquipLikeScreen(b, fire, EquipmentSlot::ActiveRune4);
  // The top front place is empty in the stored setup, so finding it empty again shows that a load
  // also clears places the setup does not use.
  setup.SelectHero(CombatPosition::TopFront, &b);
  setup.SetEmpower(0);
  // Closes the "Setup Saved!" notice, so that a notice seen after the load could only come from
  // the load.
  setup.loadFailPanel()->SetActive(false);
  Frames(1);

  setup.loadButton()->click();
  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), nullptr);
  EXPECT_EQ(setup.LeftIcon(1).GetEntity(), &a);
  EXPECT_EQ(setup.LeftIcon(2).GetEntity(), &b);
  EXPECT_EQ(setup.AdventurerCount(), 2);
  EXPECT_EQ(setup.EmpowerLevel(), 2);
  EXPECT_EQ(a.GetEquippedItem(EquipmentSlot::ActiveRune1), fire.get());
  EXPECT_EQ(a.GetEquippedItem(EquipmentSlot::ActiveRune2), a.DefaultRune());
  EXPECT_EQ(b.GetEquippedItem(EquipmentSlot::ActiveRune3), frost.get());
  EXPECT_EQ(b.GetEquippedItem(EquipmentSlot::ActiveRune4), b.DefaultRune());
  EXPECT_EQ(fire->Wearer(), &a);
  EXPECT_FALSE(fire->WasJustLoaded) << "the mark lasts only while the load runs";
  EXPECT_FALSE(a.LoneWolf());
  EXPECT_FALSE(MessageShown()) << "everything loaded";
  EXPECT_EQ(setup.SelectedAdventurer(), nullptr);
}

// Two saved heroes ask for the same rune identifier. With two copies each must get an object of
// its own; with one copy the earlier entry wins and the later hero keeps the default rune.
TEST_F(SavedSetup, TwoHeroesWithOneRuneGetTwoCopiesOrTheSecondIsToldItFailed) {
  for (int copies : {2, 1}) {
    SCOPED_TRACE(copies);
    // Drops the runes of the previous pass; otherwise the pass with one copy could still find a
    // second rune 40.
    game.inventory = Inventory();
    Arena& arena = MakeArena(Record());
    FakeSetupIcon icon(arena);
    // Heroes of the first pass stay recruited, so the numbers depend on the pass: 21 and 22 with
    // two copies, 11 and 12 with one.
    Adventurer& a = Hero("Misnea", 10 * copies + 1);
    Adventurer& b = Hero("Mirley", 10 * copies + 2);
    for (int i = 0; i < copies; ++i) Rune(40, 3);
    arena.SavedAdventurers() = {Entry(a.AdventurerID(), CombatPosition::TopFront, {40}),
                                Entry(b.AdventurerID(), CombatPosition::BotFront, {40})};
    Open(arena, icon);
    setup.LoadSetup();

    EXPECT_EQ(setup.AdventurerCount(), 2);
    EXPECT_FALSE(a.LoneWolf());
    auto* first = a.GetEquippedItem(EquipmentSlot::ActiveRune1);
    auto* second = b.GetEquippedItem(EquipmentSlot::ActiveRune1);
    EXPECT_EQ(first->ItemID(), 40);
    if (copies == 2) {
      EXPECT_EQ(second->ItemID(), 40);
      EXPECT_NE(first, second);
      EXPECT_FALSE(MessageShown());
    } else {
      EXPECT_EQ(second, b.DefaultRune()) << "the one copy stays with the first hero";
      EXPECT_TRUE(MessageShown());
      EXPECT_EQ(Message(), kSkillsFailed);
    }
    setup.loadFailPanel()->SetActive(false);
  }
}

// Gives one hero five stored runes of which just the third can be worn, and expects the others to
// be skipped without stopping the load.
TEST_F(SavedSetup, RunesThatCannotBeWornAreLeftOffAndTheRestStillLoads) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& hero = Hero("Misnea", 1);
  Adventurer& fighter = Hero("Fios", 2);
  auto cheap = Rune(50, 2);
  auto costly = Rune(51, 99);  // beyond the hero's focus
  auto busy = Rune(52, 1);
  heroes::EquipLikeScreen(fighter, busy, EquipmentSlot::ActiveRune1);
  fighter.SetIsInCombat(true);  // worn by a hero in a fight
  auto sword = heroes::MakeWeapon(53, false);
  game.inventory.AddItem(sword);  // not a rune at all
  // By index: 51 costs too much focus, 52 is on a fighting hero, 50 fits, 53 is a weapon and 77
  // matches no item. Rune 50 therefore lands in ActiveRune3, its own place, and does not move up
  // into the gaps.
  arena.SavedAdventurers() = {Entry(1, CombatPosition::TopFront, {51, 52, 50, 53, 77})};
  Open(arena, icon);
  setup.LoadSetup();

  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), &hero);
  EXPECT_EQ(hero.GetEquippedItem(EquipmentSlot::ActiveRune3), cheap.get());
  for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune4})
    EXPECT_EQ(hero.GetEquippedItem(slot), hero.DefaultRune());
  EXPECT_EQ(busy->Wearer(), &fighter);
  EXPECT_EQ(sword->Wearer(), nullptr);
  EXPECT_EQ(Message(), kSkillsFailed);
}

TEST_F(SavedSetup, HeroesThatCannotBePlacedLeaveTheirSlotEmptyAndTheOthersStillLoad) {
  struct Case {
    const char* name;
    // Applied after the entries are written, so it changes a hero that is already saved. The
    // dismissed case relies on this: the entry keeps the old number while the hero becomes 99, and
    // the lookup finds nobody.
    std::function<void(Adventurer&)> make;
    bool placed;
  };
  const std::vector<Case> cases{
      {"available", [](Adventurer&) {}, true},
      {"in a fight", [](Adventurer& h) { h.SetIsInCombat(true); }, false},
      {"exhausted", [](Adventurer& h) { h.SetWounds(0.999f); }, false},
      {"dismissed", [](Adventurer& h) { h.HeroRecord().adventurerID = 99; }, false},
  };
  // Counts on across the cases, giving 1 and 2, then 3 and 4, up to 7 and 8, so an entry never
  // matches a hero left from an earlier case and 99 stays free.
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arena& arena = MakeArena(Record());
    FakeSetupIcon icon(arena);
    Adventurer& steady = Hero("Misnea", ++id);
    Adventurer& other = Hero("Mirley", ++id);
    arena.SavedAdventurers() = {Entry(steady.AdventurerID(), CombatPosition::TopFront),
                                Entry(other.AdventurerID(), CombatPosition::BotBack)};
    c.make(other);
    Open(arena, icon);
    setup.LoadSetup();
    EXPECT_EQ(setup.LeftIcon(0).GetEntity(), &steady);
    EXPECT_EQ(setup.LeftIcon(3).GetEntity(), c.placed ? &other : nullptr);
    EXPECT_EQ(setup.AdventurerCount(), c.placed ? 2 : 1);
    EXPECT_EQ(steady.LoneWolf(), !c.placed) << "alone, the hero fights as a lone wolf";
    EXPECT_EQ(MessageShown(), !c.placed);
    if (!c.placed) {
      EXPECT_EQ(Message(), kHeroesFailed);
    }
    // None of these states can be cured by a rest, so the load must report the failure and not
    // offer one.
    EXPECT_FALSE(setup.restAndLoadPanel()->active());
    setup.loadFailPanel()->SetActive(false);
  }
}

// The second hero is free and healthy, so the locked place alone keeps it out.
TEST_F(SavedSetup, LockedBackSlotsTakeNothingAndTheStoredEmpowerAppliesWhereItsButtonIsHidden) {
  ArenaRecord record = Record();
  record.topBackEnabled = record.botBackEnabled = false;
  Arena& arena = MakeArena(record);
  FakeSetupIcon icon(arena);
  Adventurer& front = Hero("Misnea", 1);
  Hero("Mirley", 2);
  // Both entries carry empower level 3, which must reach the setup although the player has no
  // button to choose it.
  arena.SavedAdventurers() = {Entry(2, CombatPosition::BotBack, {}, 3), Entry(1, CombatPosition::BotFront, {}, 3)};
  Open(arena, icon);
  ASSERT_FALSE(setup.empowerButton()->shown()) << "no empower level owned";
  setup.LoadSetup();
  EXPECT_EQ(setup.LeftIcon(1).GetEntity(), &front);
  EXPECT_EQ(setup.LeftIcon(3).GetEntity(), nullptr);
  EXPECT_EQ(setup.AdventurerCount(), 1);
  EXPECT_EQ(setup.EmpowerLevel(), 3);
  EXPECT_EQ(setup.empowerCount()->text().toStdString(), "+3");
}

// The hero that is wounded and in a fight would be refused in an ordinary arena, and the free one
// accepted. Here the icon's current team decides, so the outcome is reversed.
TEST_F(SavedSetup, AVevizBossPlacesOnlyTheFirstStagesHeroesWhateverTheyAre) {
  ArenaRecord record = Record("area_09_fight_04");
  record.veviz = true;
  record.areaBoss = true;
  Arena& arena = MakeArena(record);
  FakeSetupIcon icon(arena);
  Adventurer& held = Hero("Misnea", 1);
  Hero("Mirley", 2);
  held.SetIsInCombat(true);
  held.SetWounds(0.5f);
  icon.secondStage = true;
  // The team of the first stage, as the icon reports it. Hero 2 is not in it and so must be
  // refused.
  icon.team = {&held};
  arena.SavedAdventurers() = {Entry(1, CombatPosition::TopFront), Entry(2, CombatPosition::BotFront)};
  Open(arena, icon);
  setup.LoadSetup();
  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), &held);
  EXPECT_EQ(setup.LeftIcon(1).GetEntity(), nullptr) << "not of the first stage";
  EXPECT_EQ(Message(), kHeroesFailed);
}

TEST_F(SavedSetup, ARestingHeroOpensTheOfferAndTicketsRestEachRestingHeroThenLoadTheTeam) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& a = Hero("Misnea", 1);
  Adventurer& b = Hero("Mirley", 2);
  Adventurer& c = Hero("Fios", 3);
  for (Adventurer* hero : {&a, &b}) {
    hero->SetIsResting(true);
    hero->SetWounds(0.8f);
  }
  arena.SavedAdventurers() = {Entry(1, CombatPosition::TopFront), Entry(2, CombatPosition::BotFront),
                              Entry(3, CombatPosition::TopBack)};
  // Exactly enough for the two resting heroes, and no gold, so the ticket button is the one way to
  // pay.
  game.data.InstantRestTickets = 2;
  game.gold = 0;
  Open(arena, icon);
  Frames(1);
  setup.loadButton()->click();

  UIRestAndLoadPanel& offer = *setup.restAndLoadPanel();
  ASSERT_TRUE(offer.active());
  EXPECT_EQ(setup.LeftIcon(2).GetEntity(), &c) << "the free hero is placed meanwhile";
  // The list names the whole saved team, while the costs count just the two who rest: two tickets,
  // or twice the gold price.
  EXPECT_EQ(offer.currentLoadRestAdventurers, (std::vector<Adventurer*>{&a, &b, &c}));
  EXPECT_EQ(offer.currentRestTicketCost, 2);
  EXPECT_EQ(offer.currentRestGoldCost, 2 * IAPSettings::Instance().GoldMaxRestCost());
  EXPECT_FALSE(offer.restGoldButton()->interactable()) << "no gold";
  EXPECT_TRUE(offer.restTicketButton()->interactable());
  EXPECT_NE(offer.description()->text().toStdString().find('2'), std::string::npos);

  offer.restTicketButton()->click();
  // One healing call per resting hero takes one ticket each, 2 - 1 - 1 = 0. The third hero was not
  // resting and is missing from the healed list.
  EXPECT_EQ(game.data.InstantRestTickets, 0);
  EXPECT_EQ(healed, (std::vector<Entity*>{&a, &b}));
  EXPECT_FALSE(offer.active()) << "its buttons close it";
  EXPECT_EQ(setup.AdventurerCount(), 3);
  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), &a);
  EXPECT_EQ(setup.LeftIcon(1).GetEntity(), &b);

  // One ticket short: nothing is rested for free, the offer shows the new state.
  a.SetIsResting(true);
  b.SetIsResting(true);
  game.data.InstantRestTickets = 1;
  healed.clear();
  setup.LoadSetup();
  ASSERT_TRUE(offer.active());
  EXPECT_FALSE(offer.restTicketButton()->interactable());
  // Called directly because the button is disabled. The method has to check the tickets itself:
  // with one ticket for two heroes it must heal nobody, not just the first.
  setup.RestTicketsAndLoadFight();
  EXPECT_TRUE(healed.empty());
  EXPECT_EQ(game.data.InstantRestTickets, 1);
}

// Covers payment by gold, including gold that drops between opening the offer and pressing its
// button.
TEST_F(SavedSetup, GoldRestsTheSavedHeroesButNotOnesInAFightAndNeverTakesMoreThanThePlayerHas) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& resting = Hero("Misnea", 1);
  Adventurer& fighting = Hero("Mirley", 2);
  resting.SetIsResting(true);
  resting.SetWounds(0.8f);
  fighting.SetIsInCombat(true);
  fighting.SetWounds(0.9f);
  arena.SavedAdventurers() = {Entry(1, CombatPosition::TopFront), Entry(2, CombatPosition::BotFront)};
  const int price = IAPSettings::Instance().GoldMaxRestCost();
  game.gold = price + 5;
  Open(arena, icon);
  setup.LoadSetup();

  UIRestAndLoadPanel& offer = *setup.restAndLoadPanel();
  ASSERT_TRUE(offer.active());
  EXPECT_EQ(offer.currentRestGoldCost, price) << "a hero in a fight costs nothing";
  ASSERT_TRUE(offer.restGoldButton()->interactable());

  // The gold went elsewhere while the offer stood: nothing is taken and the offer follows.
  game.gold = price - 1;
  // The button was enabled when the price could be paid and no frame has passed since, so the
  // price must be checked again at the click. One coin short has to leave gold and heroes
  // untouched.
  offer.restGoldButton()->click();
  EXPECT_EQ(game.gold, price - 1);
  EXPECT_TRUE(healed.empty());
  EXPECT_FALSE(offer.restGoldButton()->interactable());

  game.gold = price + 5;
  // Opening the offer again makes it read the new gold. The price is then paid once, and price + 5
  // leaves 5.
  setup.OpenRestAndLoadPanel();
  offer.restGoldButton()->click();
  EXPECT_EQ(game.gold, 5);
  EXPECT_EQ(healed, (std::vector<Entity*>{&resting})) << "the fighting hero is not healed for free";
  EXPECT_FLOAT_EQ(fighting.CurrentWounds(), 0.9f);
  EXPECT_TRUE(fighting.IsInCombat());
  EXPECT_FALSE(offer.active());
  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), &resting);
  EXPECT_EQ(setup.LeftIcon(1).GetEntity(), nullptr);
  EXPECT_EQ(Message(), kHeroesFailed) << "the fighting hero still cannot be placed";
}

// In the first save slot the buttons appear at three areas and not at two; in the second slot one
// area is enough.
TEST_F(SavedSetup, TheButtonsShowFromTheThirdAreaOrInALaterSlotAndTakeTapsWhenTheyCanAct) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& hero = Hero("Misnea", 1);
  struct Case {
    int slot;
    int areas;
    bool shown;
  };
  for (const Case c : {Case{0, 2, false}, Case{0, 3, true}, Case{1, 1, true}}) {
    SCOPED_TRACE(c.slot * 10 + c.areas);
    game.data.Slots.resize(2);
    game.data.CurrentSaveSlot = c.slot;
    game.data.UnlockedAreas() = c.areas;
    // Emptied before each opening, so the count below is of this opening's tutorials alone.
    game.tutorials.clear();
    setup.screen()->Disable(false, true, true, false);
    Open(arena, icon);
    EXPECT_EQ(setup.saveLoadButtons()->shown(), c.shown);
    EXPECT_EQ(std::count(game.tutorials.begin(), game.tutorials.end(), AutoTutorials::SaveLoadSetup), c.shown ? 1 : 0);
  }
  Frames(1);
  EXPECT_FALSE(setup.saveButton()->interactable()) << "nobody placed";
  EXPECT_FALSE(setup.loadButton()->interactable()) << "nothing saved";
  // Called past the disabled button: saving with nobody placed must store nothing.
  setup.SaveSetup();
  EXPECT_TRUE(arena.SavedAdventurers().empty());
  setup.SelectHero(CombatPosition::TopFront, &hero);
  Frames(1);
  EXPECT_TRUE(setup.saveButton()->interactable());
  setup.saveButton()->click();
  // Runs a frame after the save, before the load button is asked whether it now takes taps.
  Frames(1);
  EXPECT_TRUE(setup.loadButton()->interactable());
}

TEST_F(SavedSetup, AnEntryFromAnOlderSaveWithoutRuneListsLoadsItsHeroWithoutRunes) {
  Arena& arena = MakeArena(Record());
  FakeSetupIcon icon(arena);
  Adventurer& hero = Hero("Misnea", 1);
  SavedSetupAdventurer old = Entry(1, CombatPosition::BotFront);
  // Leaves both lists with no elements, unlike an entry whose runes are all zero. Loading must not
  // index them by slot, and missing lists do not count as a failed rune.
  old.NewRunesID.clear();
  old.RunesUpgrade.clear();
  arena.SavedAdventurers() = {old};
  Open(arena, icon);
  setup.LoadSetup();
  EXPECT_EQ(setup.LeftIcon(1).GetEntity(), &hero);
  EXPECT_EQ(hero.GetEquippedItem(EquipmentSlot::ActiveRune1), hero.DefaultRune());
  EXPECT_FALSE(MessageShown());
}

}  // namespace
}  // namespace zv::test
