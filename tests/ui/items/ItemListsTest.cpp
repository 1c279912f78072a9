/*
 * Checks which items the inventory lists offer, in what order, and how selection, scrolling and
 * filters behave, without drawing a window. Tests put pieces into the inventory, call Refresh, and
 * compare the IDs or the row views. The list shows many items through a small pool of views, so a
 * row exists as a widget only while it is in sight. The selection list also asks its owner for the
 * slot being filled and reports picks back to it, a part played here by a small fake. Filters set
 * on a list take effect at the next Refresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "save/SaveData_New.h"
#include "ui/items/ItemScreens.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInventoryFilterButton.h"
#include "ui/items/UIInventoryIconsPanel.h"
#include "ui/items/UIInventoryPanel.h"
#include "ui/roster/UIItemIcon.h"

namespace zv::test {
namespace {

using A = AttributeType;
using S = EquipmentSlot;

// The selection screen as the list sees it.
class FakeSelectionScreen final : public InventoryPanelOwner {
 public:
  // Returning null stands for a screen without a slot widget, which hasSlot switches on for a
  // single test.
  UIItemIcon* EquipmentIcon() const override { return hasSlot ? &slot : nullptr; }
  void SetCurrentlySelectedPanel(EquipmentCardBase& panel) override { selectedPanel = &panel; }
  void SetCurrentlySelectedItem(std::shared_ptr<InventoryItem> item) override {
    selectedItem = std::move(item);
    // Counts every call, whether an item or null is passed in, so a test can see that a refresh
    // reached the owner.
    ++cleared;
  }

  bool hasSlot = true;
  mutable UIItemIcon slot;  // handed out by the const EquipmentIcon, as the real screen's own
  EquipmentCardBase* selectedPanel = nullptr;
  std::shared_ptr<InventoryItem> selectedItem;
  int cleared = 0;
};

class ItemLists : public ItemScreensTest {
 protected:
  ItemLists() {
    scene.Root().Adopt(list);
    scene.Root().Adopt(selection);
    scene.Start();
  }
  // Equipment takes its rarity from its recipe; rarity upgrades raise it.
  std::shared_ptr<Armor> Helm(int id, int rarityUpgrades = 0) {
    // The ID also sets the Defense bonus and the name, so a failing row can be recognised from its
    // text.
    auto helm = Piece<Armor>(id, S::Head, {Bonus(A::Defense, id)}, "Helm " + std::to_string(id));
    helm->SetRarityUpgradesCount(rarityUpgrades);
    return Held(helm);
  }
  // Reads the items behind the list and not the views, so it covers rows that are out of sight
  // too.
  std::vector<int> Ids(const UIInventoryIconsPanel& l) const {
    std::vector<int> ids;
    for (const ItemPtr& item : l.CurrentItems()) ids.push_back(item->ItemID());
    return ids;
  }

  UIInventoryIconsPanel list{QStringLiteral("List"), 300};
  FakeSelectionScreen owner;
  UIInventoryPanel selection{owner, 300};
};

TEST_F(ItemLists, TheRarestComeFirstUnlessThePlayerReversedTheOrder) {
  Helm(1, 0);
  Helm(2, 3);
  Helm(3, 1);
  list.Refresh(false, 0, false, true, true);
  // The rarity upgrades are 0, 3 and 1 for IDs 1, 2 and 3, so the rarest first gives 2, 3, 1. The
  // third argument of Refresh turns this round to 1, 3, 2.
  EXPECT_EQ(Ids(list), (std::vector<int>{2, 3, 1}));
  ASSERT_NE(list.RowShowing(0), nullptr);
  EXPECT_EQ(list.RowShowing(0)->itemName()->text(), "Helm 2");
  EXPECT_FALSE(list.empty());

  list.Refresh(false, 0, true, true, true);
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 2}));

  // The order is reversed at this point, so the first row is Helm 1, without rarity upgrades.
  EXPECT_EQ(list.RowShowing(0)->kindLine()->text(), "Tier 1 \u00B7 Head");

  list.SetCurrentFilter(InventoryFilter::Weapons);
  // No weapon was made, so the filter leaves nothing and the list reports itself empty.
  list.Refresh(false, 0, false, true, true);
  EXPECT_TRUE(list.CurrentItems().empty());
  EXPECT_TRUE(list.empty());
}

TEST_F(ItemLists, ATapSelectsASecondTapClearsAndTheHighlightFollowsItsItem) {
  for (int id = 1; id <= 30; ++id) Helm(id);
  list.Refresh(false, 0, true, true, true);
  ASSERT_TRUE(list.TapRow(1));
  // Keeps the item and not its index or view, because a view is given other items as the list
  // scrolls.
  const ItemPtr picked = list.CurrentItems()[1];
  EXPECT_EQ(list.CurrentlySelectedItem(), picked);
  EXPECT_TRUE(list.RowShowing(1)->Selected());

  ASSERT_TRUE(list.TapRow(2));
  EXPECT_FALSE(list.RowShowing(1)->Selected());
  EXPECT_TRUE(list.RowShowing(2)->Selected());
  // Tapping the selected row again clears the item, the selected view and the highlight together.
  ASSERT_TRUE(list.TapRow(2));
  EXPECT_EQ(list.CurrentlySelectedItem(), nullptr);
  EXPECT_EQ(list.CurrentlySelectedIcon(), nullptr);
  EXPECT_FALSE(list.RowShowing(2)->Selected());

  // Scrolled far down, the selected row's view shows other items, none of them drawn selected; back at
  // the top the item is drawn selected again.
  ASSERT_TRUE(list.TapRow(1));
  // One row takes its height plus a gap of 6, so this scrolls exactly 20 rows down and row 1
  // leaves the view.
  list.Scroll().Content().SetContentY(20 * (UIInventoryIconsPanel::kRowHeight + 6));
  scene.Tick(0.02f);
  EXPECT_EQ(list.RowShowing(1), nullptr);
  for (int i = 0; i < list.Scroll().PoolSize(); ++i) {
    // The pool holds views of a general type. Casting to a reference throws if one is not a card,
    // which fails the test instead of skipping the view.
    EXPECT_FALSE(dynamic_cast<EquipmentCardBase&>(list.Scroll().View(i)).Selected());
  }
  list.Scroll().Content().SetContentY(0);
  scene.Tick(0.02f);
  ASSERT_NE(list.RowShowing(1), nullptr);
  EXPECT_TRUE(list.RowShowing(1)->Selected());
  EXPECT_EQ(list.CurrentlySelectedItem(), picked);
}

TEST_F(ItemLists, ATallerWindowsNewRowsShowTheirItems) {
  for (int id = 1; id <= 30; ++id) Helm(id);
  list.Refresh(false, 0, true, true, true);
  const int pool = list.Scroll().PoolSize();
  // There is no tick between this and the checks, so the new views must get their items as part of
  // the resize.
  list.Scroll().Content().SetViewportHeight(900);
  ASSERT_GT(list.Scroll().PoolSize(), pool);
  // No view that shows no row stays drawn (at the top, over the first row).
  for (int v = 0; v < list.Scroll().PoolSize(); ++v) {
    // A view is either hidden or tied to a row; an index below zero means that it shows none.
    EXPECT_TRUE(!list.Scroll().View(v).active() || list.Scroll().ShownIndex(v) >= 0) << "view " << v;
  }
  // The rows in sight of 900 points.
  for (int i = 0; i < 900 / (UIInventoryIconsPanel::kRowHeight + 6); ++i) {
    EquipmentCardBase* row = list.RowShowing(i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->Item(), list.CurrentItems()[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(row->itemName()->text().toStdString(), list.CurrentItems()[static_cast<std::size_t>(i)]->ItemName()) << i;
  }
}

TEST_F(ItemLists, SelectIconFindsOnlyARowInView) {
  for (int id = 1; id <= 30; ++id) Helm(id);
  list.Refresh(false, 0, true, true, true);
  // Row 25 lies far below a viewport of 300 points, so asking for it selects nothing, though the
  // item is in the list. Row 1 is in sight and is found once the level matches too.
  const int below = list.CurrentItems()[25]->ItemID();
  const int second = list.CurrentItems()[1]->ItemID();
  list.SelectIcon(below, 0);
  EXPECT_EQ(list.CurrentlySelectedItem(), nullptr);
  list.SelectIcon(second, 1);
  EXPECT_EQ(list.CurrentlySelectedItem(), nullptr) << "no piece of that level";
  list.SelectIcon(second, 0);
  EXPECT_EQ(list.CurrentlySelectedItem(), list.CurrentItems()[1]);
}

TEST_F(ItemLists, ScrollingAThousandItemsReusesThePool) {
  for (int id = 1; id <= 1000; ++id) Helm(id);
  list.Refresh(false, 0, true, true, true);
  const int pool = list.Scroll().PoolSize();
  // Fewer than ten views serve the thousand items. The count is taken again after the scrolling to
  // show that none were added on the way.
  EXPECT_LT(pool, 10);
  // The step is larger than the 300 points in view, so the views are given entirely new rows again
  // and again.
  for (double y = 0; y < 1000.0 * (UIInventoryIconsPanel::kRowHeight + 6); y += 997) {
    list.Scroll().Content().SetContentY(y);
    scene.Tick(0.02f);
  }
  EXPECT_EQ(list.Scroll().PoolSize(), pool);
  ASSERT_NE(list.RowShowing(999), nullptr);
  EXPECT_EQ(list.RowShowing(999)->Item(), list.CurrentItems()[999]);
}

TEST_F(ItemLists, TheSelectionListOffersOnlyWhatTheHeroInHandMayTake) {
  Adventurer& hand = Hero(0);
  Adventurer& other = Hero(1);
  // What each ID stands for: 1 is free, 2 is worn by the hero in hand, 3 is his own rune, 4 is a
  // strike rune, 5 is worn by another hero, 6 is an amplifier and 7 is being dismantled. The ones
  // numbered 2, 6 and 7 must not turn up in any of the lists below.
  auto free = Helm(1);
  auto worn = Held(Piece<Armor>(2, S::Chest, {Bonus(A::Power, 1)}));
  hand.EquipItem(worn, S::Chest, false, false);
  auto ownRune = Held(Piece<EquippableRune>(3, S::ActiveRune1));
  ownRune->SetAbilityValue(Skill("Spark", AbilityEffectType::Offense, 0));
  // Empties the rune slot before the new rune goes in, so that nothing the hero already had there
  // stands in the way.
  hand.UnEquipItem(S::ActiveRune1, true, false, false, false);
  hand.EquipItem(ownRune, S::ActiveRune1, false, false);
  auto strike = Held(Piece<EquippableRune>(4, S::ActiveRune1));
  strike->SetAbilityValue(Skill("Jab", AbilityEffectType::Strike, 0));
  auto othersHelm = Held(Piece<Armor>(5, S::Head, {Bonus(A::Power, 1)}));
  other.EquipItem(othersHelm, S::Head, false, false);
  auto amplifier = Held(Piece<Amplifier>(6, S::Head));
  auto dismantling = Helm(7);
  dismantling->IsDismantling = true;

  // Sets the strike rule before Refresh, which is when the list is built. The IDs are sorted
  // because this test is about what is offered and not about the order.
  auto offered = [&](bool byOthers, bool ignoreStrikes) {
    selection.SetIgnoreStrikes(ignoreStrikes);
    selection.Refresh(&hand, byOthers, 100, true, true);
    std::vector<int> ids = Ids(selection);
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  EXPECT_EQ(offered(false, false), (std::vector<int>{1, 3, 4}));
  // Allowing other heroes' pieces adds 5, and ignoring strikes takes out 4.
  EXPECT_EQ(offered(true, true), (std::vector<int>{1, 3, 5}));
  other.SetIsInCombat(true);
  // Strikes are back, so 4 returns, and 5 drops out although other heroes' pieces are still
  // allowed.
  EXPECT_EQ(offered(true, false), (std::vector<int>{1, 3, 4})) << "a hero in a fight keeps his pieces";
  // The rune in the slot being filled is not offered for it.
  owner.slot.SetItem(ownRune);
  EXPECT_EQ(offered(false, false), (std::vector<int>{1, 4}));
  EXPECT_GE(owner.cleared, 1) << "a refresh clears the screen's selection";

  ASSERT_TRUE(selection.TapRow(0));
  // The owner is told which row view was tapped, not only which item.
  EXPECT_EQ(owner.selectedPanel, selection.RowShowing(0));
}

TEST_F(ItemLists, WithoutASlotWidgetTheSelectionListShowsAllEquipment) {
  owner.hasSlot = false;
  // Starts on a filter that would hide the chest. Without a slot to follow, the refresh has to go
  // back to Equip, or the list would stay empty.
  selection.SetCurrentFilter(InventoryFilter::Head);
  Held(Piece<Armor>(1, S::Chest, {Bonus(A::Power, 1)}));
  selection.Refresh(&Hero(0), false, 100, true, true);
  EXPECT_EQ(selection.CurrentFilter, InventoryFilter::Equip);
  EXPECT_EQ(Ids(selection), std::vector<int>{1});
}

TEST_F(ItemLists, TheFirstInitStartsWithEveryTierAndLaterOnesKeepTheFilter) {
  UIInventoryIconsPanel fresh{QStringLiteral("Fresh")};
  // A tier set before the first Init is dropped in favour of -1, which stands for every tier. The
  // 5 set after it survives the second Init.
  fresh.SetCurrentTierFilter(3);
  fresh.Init();
  EXPECT_EQ(fresh.CurrentTierFilter, -1);
  fresh.SetCurrentTierFilter(5);
  fresh.Init();
  EXPECT_EQ(fresh.CurrentTierFilter, 5);
}

TEST_F(ItemLists, TierButtonsFollowThePlayersProgress) {
  SaveData_New& state = Data();
  struct Case {
    int tier;
    int paidAreas;
    bool shown;
  };
  // The pairs sit on both sides of a limit: tier 3 is refused at 3 paid areas and offered at 4,
  // tier 0 is refused at 1 and offered at 2. Tier 8 stays hidden even at 12, so paid areas alone
  // do not open it.
  for (const Case& c : {Case{3, 1, false}, Case{3, 3, false}, Case{3, 4, true}, Case{0, 1, false}, Case{0, 2, true},
                        Case{7, 8, true}, Case{8, 12, false}}) {
    state.PaidAreas() = c.paidAreas;
    EXPECT_EQ(UIInventoryTierFilterButton::Offered(c.tier, state), c.shown) << c.tier << " at " << c.paidAreas;
  }
  // Paid areas go back to 0, so the defeated enemy is the only thing that can open tier 9. Tier 10
  // stays closed.
  state.PaidAreas() = 0;
  state.VoidEnemyDefeated() = true;
  EXPECT_TRUE(UIInventoryTierFilterButton::Offered(9, state));
  EXPECT_FALSE(UIInventoryTierFilterButton::Offered(10, state));

  UIInventoryTierFilterButton button(3, false);
  scene.Root().Adopt(button);
  EXPECT_FALSE(button.active());
  state.PaidAreas() = 4;
  // The count is changed before the event is raised, because the button looks at the progress when
  // the event reaches it.
  game->ZoneManagerValue().OnAreaUnlocked();
  EXPECT_TRUE(button.active());
}

TEST_F(ItemLists, TheInterfaceRootsSetUpInitialisesTheListsAndConnectsTierButtonsMadeBeforeTheGame) {
  UIInventoryIconsPanel early{QStringLiteral("Early")};
  early.SetCurrentTierFilter(4);
  UIInventoryTierFilterButton button(3, false);  // never created in a scene: not yet following the game
  ItemScreens screens;
  ItemLinks::Install(&links);
  screens.Inventories.push_back(&early);
  screens.TierButtons.push_back(&button);
  Data().PaidAreas() = 1;
  // One paid area is too few for tier 3, but the button has not been connected yet, so the event
  // passes it by and it stays active.
  game->ZoneManagerValue().OnAreaUnlocked();
  EXPECT_TRUE(button.active());

  // Sets the list back to every tier and connects the button, which also takes on the present
  // progress at once and hides. From then on it follows the event, as the last check shows.
  screens.InitInventories();
  EXPECT_EQ(early.CurrentTierFilter, -1);
  EXPECT_FALSE(button.active());
  Data().PaidAreas() = 4;
  game->ZoneManagerValue().OnAreaUnlocked();
  EXPECT_TRUE(button.active());
}

TEST_F(ItemLists, FilterButtonsNameTheirFilterAndTellTheirScreen) {
  UIInventoryFilterButton weapon2h(InventoryFilter::Weapon2h, false, false);
  UIInventoryFilterButton head(InventoryFilter::Head, false);
  EXPECT_EQ(weapon2h.text()->text(), "2H Weapon");
  EXPECT_EQ(head.text()->text(), "Head");
  EXPECT_FALSE(weapon2h.highlight()->shown());
  int taps = 0;
  Connection tap = weapon2h.Tapped.Subscribe([&] { ++taps; });
  weapon2h.button()->click();
  EXPECT_EQ(taps, 1);

  // A rune in an active slot goes by its ability, strikes before the rest.
  auto rune = Piece<EquippableRune>(1, S::ActiveRune2);
  rune->SetAbilityValue(Skill("Smite", AbilityEffectType::Strike | AbilityEffectType::Offense, 0));
  // The ability is both a strike and an offense, and the strike decides. The next one is both
  // healing and support, and healing decides.
  EXPECT_EQ(UIInventoryFilterButton::EquipmentToFilter(*rune), InventoryFilter::Strikes);
  rune->SetAbilityValue(Skill("Mend", AbilityEffectType::Healing | AbilityEffectType::Support, 0));
  EXPECT_EQ(UIInventoryFilterButton::EquipmentToFilter(*rune), InventoryFilter::Healing);
  // Outside an active slot the ability no longer matters, and the rune falls under Runes as a
  // whole.
  rune->SetSlot(S::DefaultRune);
  EXPECT_EQ(UIInventoryFilterButton::EquipmentToFilter(*rune), InventoryFilter::Runes);
  EXPECT_EQ(UIInventoryFilterButton::SlotToFilter(S::PassiveRune2), InventoryFilter::Equip);
  // A slot number without a filter of its own falls back to Equip, just as the second passive rune
  // slot does.
  EXPECT_EQ(UIInventoryFilterButton::SlotToFilter(static_cast<S>(23)), InventoryFilter::Equip);
  EXPECT_EQ(UIInventoryFilterButton::GetFilterAllForFilter(InventoryFilter::Support), InventoryFilter::Runes);
  EXPECT_EQ(UIInventoryFilterButton::FilterToSlot(InventoryFilter::Weapon1h), S::Weapon);
}

}  // namespace
}  // namespace zv::test
