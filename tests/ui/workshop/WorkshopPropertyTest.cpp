// Long random runs of the workshop's operations and of the screens that move pieces between heroes
// (the hero page's sets, the equipment selection, the comparison, the infusion screen), with saves and
// restarts between them: no piece is lost or doubled, none is worn by two heroes or sits in two
// pieces, the catalogue's records never change, and gold, gems and materials never go below 0.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "WorkshopFixture.h"
#include "core/Enums.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/items/UIEquipmentComparisonPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/items/UIInventoryIconsPanel.h"
#include "ui/items/UIInventoryInfusionPanel.h"
#include "ui/items/UIInventoryPanel.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"

namespace zv::test {
namespace {

// What a catalogue record shows of itself; a run must leave it as it was.
struct TemplateLook {
  // The order of the fields matters: Look() fills them by position. The gold is the recipe's cost
  // and the amounts are its quantities, line by line.
  int level = 0;
  int rarityUpgrades = 0;
  int infusions = 0;
  int gold = 0;
  std::vector<int> amounts;
  // The defaulted comparison covers each field, so a new one is checked by Holds() as soon as
  // Look() fills it.
  bool operator==(const TemplateLook&) const = default;
};

// Each operation acts on the real screens, and Holds() then compares the game with what the
// fixture remembers: the catalogue's look and the expected number of axes. An operation that gains
// or loses an axe has to adjust axes_ itself.
class WorkshopProperty : public WorkshopTest {
 protected:
  void SetUp() override {
    WorkshopTest::SetUp();
    Prepare(3, 1);
    // Two heroes are the fewest that can compete for one piece. AnyHero() counts on exactly these
    // two.
    for (int i = 0; i < 2; ++i) {
      const int id = Game().AvailableAdventurers().at(0)->AdventurerID();
      Game().RecruitAdventurer(id, false);
    }
    SetGold(3000);
    // Adds the difference to the present balance, so the run starts at 60 gems whatever the game
    // began with.
    Game().AddGems(60 - Game().PlayerGems(), std::nullopt, 0);
    Give(kSkin, 40);
    Give(kTier1, 20);
    // The loop counter is the level, which gives axes of level 0, 1 and 2.
    for (int i = 0; i < 3; ++i) OwnedAxe(i);
    // A slot of the tree gives every piece an infusion slot, saved with the game.
    Data().WorkshopUpgrades()[static_cast<std::size_t>(WorkshopUpgrade::Infusion_MaxSlots)] = 5;
    // Holds() expects exactly these three infusions to the end. The operations dismantle axes
    // only, so the number must never change.
    for (int i = 0; i < 3; ++i) Game().AddItemToPlayerInventory(Game().GetItemByID(kInfusion, true), true, false);
    // The baselines are taken last, when the setup has stopped changing the inventory.
    look_ = Look();
    axes_ = Axes();
  }

  static constexpr int kInfusion = 4001;

  TemplateLook Look() {
    auto& axe = dynamic_cast<EquippableItem&>(*Game().GetItemByID(kAxe, false));
    TemplateLook look{
        axe.UpgradeLevel(), axe.RarityUpgradesCount(), axe.InfusionCount(), axe.RecipeValue().GoldCost(), {}};
    for (const auto& line : axe.RecipeValue().RecipeItems()) look.amounts.push_back(line->quantity);
    return look;
  }
  int Axes() {
    int count = 0;
    // An axe being upgraded or taken apart still counts, because it stays in the inventory until
    // its job is collected. A craft counts only from its collection on.
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) count += item->ItemID() == kAxe ? 1 : 0;
    return count;
  }
  // Pieces already in a job are left out. With unworn set, pieces on a hero are left out too, as
  // dismantling requires.
  std::vector<std::shared_ptr<EquippableItem>> FreeAxes(bool unworn) {
    std::vector<std::shared_ptr<EquippableItem>> list;
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) {
      auto axe = std::dynamic_pointer_cast<EquippableItem>(item);
      if (!axe || axe->ItemID() != kAxe || axe->IsUpgrading || axe->IsDismantling) continue;
      if (unworn && axe->WearingHero()) continue;
      list.push_back(axe);
    }
    return list;
  }
  template <typename T>
  T* Pick(const std::vector<T*>& list) {
    // On an empty list size() - 1 would wrap round to a huge index, so the null result comes first
    // and callers have to expect it.
    if (list.empty()) return nullptr;
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random_)];
  }
  template <typename T>
  std::shared_ptr<T> Pick(const std::vector<std::shared_ptr<T>>& list) {
    if (list.empty()) return nullptr;
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random_)];
  }
  // Both ends are included, so Roll(0, 3) gives one of four values.
  int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::vector<UIWorkshopItemIcon*> Slots(const std::function<bool(const UIWorkshopItemIcon&)>& test) {
    std::vector<UIWorkshopItemIcon*> list;
    for (UIWorkshopItemIcon* icon : Page().AllIcons()) {
      if (test(*icon)) list.push_back(icon);
    }
    return list;
  }

  // Collects one finished job as a tap does, keeping count of the pieces that come and go.
  void Collect(UIWorkshopItemIcon& icon) {
    // Read before the click, because a successful collection empties the slot.
    const WorkMode mode = icon.CurrentMode;
    icon.button()->click();
    // A slot that still shows a finished job was not collected, so the expected count stays. An
    // upgrade changes no count either way.
    if (icon.TimerEnded()) return;
    if (mode == WorkMode::Crafting) ++axes_;
    if (mode == WorkMode::Dismantling) --axes_;
  }

  Adventurer& AnyHero() { return *Game().RecruitedAdventurers()[static_cast<std::size_t>(Roll(0, 1))]; }
  // A row of the list tapped, as the player taps it; false with an empty list.
  bool TapAnyRow(UIInventoryIconsPanel& list) {
    // The row count is tested first, since an empty list would ask for a roll between 0 and -1,
    // which is not a valid range.
    return list.RowCount() > 0 && list.TapRow(Roll(0, list.RowCount() - 1));
  }
  static void Shut(UIBackableObject* screen) {
    // A screen may have failed to open or have closed itself after a tap, so only an active one is
    // disabled.
    if (screen && screen->Panel().active()) screen->Disable(false, true, true, false);
  }
  UIAdventurerPage& HeroPage() { return dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel()); }

  // The hero page's set buttons: the gear worn goes into the set left and the other set comes on.
  void SwitchSet() {
    HeroPage().Activate(AnyHero());
    // The roll may hit the set already in use, which must be harmless to the gear as well.
    HeroPage().SetButton(Roll(0, 4)).button()->click();
    Shut(Ui().AdventurerPage);
  }
  // A slot of the hero page tapped, and a piece of the selection tapped.
  void Select() {
    HeroPage().Activate(AnyHero());
    const EquipmentSlot slots[] = {EquipmentSlot::Weapon, EquipmentSlot::Offhand, EquipmentSlot::Head,
                                   EquipmentSlot::Chest};
    // The slot's icon may be missing, and the tap may open no selection. Both are ordinary
    // outcomes of a random step, not failures.
    if (UIAdventurerEquipmentIcon* slot = HeroPage().equipmentSlots()->SlotIcon(slots[Roll(0, 3)])) slot->OnClick();
    auto& selection = dynamic_cast<UIEquipmentSelectionPanel&>(Ui().EquipmentSelectionPanel->Panel());
    if (selection.active()) TapAnyRow(*selection.inventory());
    // The screens are shut in the reverse order of their opening, the selection before the hero
    // page under it.
    Shut(Ui().EquipmentSelectionPanel);
    Shut(Ui().AdventurerPage);
  }
  // The comparison of a held piece, with a hero's row tapped.
  void Compare() {
    // Worn pieces are included, so the tapped row may belong to a hero other than the present
    // wearer.
    auto axe = Pick(FreeAxes(false));
    if (!axe) return;
    auto& comparison = dynamic_cast<UIEquipmentComparisonPanel&>(Ui().EquipmentComparisonPanel->Panel());
    comparison.Activate(axe, true);
    if (comparison.active()) TapAnyRow(*comparison.inventory());
    Shut(Ui().EquipmentComparisonPanel);
  }
  // The infusion screen of a held piece: an infusion picked and set in, or the slot emptied, or all.
  void Infuse() {
    std::vector<std::shared_ptr<EquippableItem>> pieces;
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) {
      auto piece = std::dynamic_pointer_cast<EquippableItem>(item);
      // Unlike FreeAxes(), this keeps pieces that are being upgraded, so infusions also move in
      // and out while a job runs. Only pieces being taken apart are left out.
      if (piece && piece->ItemID() == kAxe && !piece->IsDismantling) pieces.push_back(piece);
    }
    auto piece = Pick(pieces);
    if (!piece) return;
    auto& infusions = dynamic_cast<UIInfusionPanel&>(Ui().InfusionPanel->Panel());
    infusions.Refresh(piece, true);
    if (!infusions.active()) return;
    // One roll in four empties the whole piece. The other three tap a row, if there is one, and
    // then press the button.
    if (Roll(0, 3) == 0) {
      infusions.removeAllButton()->click();
    } else {
      TapAnyRow(*infusions.inventory());
      infusions.button()->click();
    }
    Shut(Ui().InfusionPanel);
  }

  ::testing::AssertionResult Holds() {
    if (Gold() < 0) return ::testing::AssertionFailure() << "gold " << Gold();
    if (Game().PlayerGems() < 0) return ::testing::AssertionFailure() << "gems " << Game().PlayerGems();
    for (const auto& stack : Game().PlayerInventory().StackableItems()) {
      if (stack.amount < 0) return ::testing::AssertionFailure() << "material " << stack.itemID << ": " << stack.amount;
    }
    // The recipe and level of the shared record are compared with the look from the setup, which
    // catches an operation that worked on the record instead of on a copy.
    if (!(Look() == look_)) return ::testing::AssertionFailure() << "the catalogue's axe changed";
    if (Axes() != axes_) return ::testing::AssertionFailure() << Axes() << " axes held, " << axes_ << " expected";

    // Filled first, because the later checks ask this set whether a host, an infusion, a worn
    // piece or a job's piece is still the player's. A failed insert means the same object is
    // listed twice.
    std::set<const InventoryItem*> held;
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) {
      if (!held.insert(item.get()).second) return ::testing::AssertionFailure() << "a piece is held twice";
    }
    int infusions = 0;
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) {
      const auto* infusion = dynamic_cast<const Infusion*>(item.get());
      if (!infusion || item->ItemID() != kInfusion) continue;
      ++infusions;
      // An infusion without a host is simply loose. One with a host must be found in the very slot
      // it names.
      if (EquippableItem* host = infusion->InfusedItem) {
        if (!held.contains(host)) return ::testing::AssertionFailure() << "an infusion sits in a piece nobody holds";
        if (host->GetInfusion(infusion->InfusedSlot) != infusion)
          return ::testing::AssertionFailure() << "an infusion names a slot that holds another";
      }
    }
    if (infusions != 3) return ::testing::AssertionFailure() << infusions << " infusions held, 3 expected";
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) {
      const auto* host = dynamic_cast<const EquippableItem*>(item.get());
      // This is the same link followed from the other end. The check above cannot see a slot that
      // still points at an infusion which has since moved to another piece. Items that are not
      // equippable leave the loop at once.
      for (int i = 0; host && i < EquippableItem::kInfusionSlots; ++i) {
        const Infusion* infusion = host->GetInfusion(i);
        if (infusion && (infusion->InfusedItem != host || infusion->InfusedSlot != i))
          return ::testing::AssertionFailure() << "a piece holds an infusion that sits elsewhere";
        if (infusion && !held.contains(infusion))
          return ::testing::AssertionFailure() << "a piece holds a lost infusion";
      }
    }

    std::map<const EquippableItem*, const Adventurer*> worn;
    for (const auto& hero : Game().RecruitedAdventurers()) {
      for (const auto& [slot, item] : hero->EquippedItems()) {
        // A hero's own ability sits in its first rune slot without being an item the player holds.
        if (!item || item->ItemID() == 0) continue;
        if (!held.contains(item.get()))
          return ::testing::AssertionFailure() << "a worn piece is not held: " << item->ItemName() << " in slot "
                                               << static_cast<int>(slot) << " of " << hero->GetName();
        // One hero may list the same piece in more than one slot. It is an error only when the
        // earlier entry belongs to someone else.
        if (auto [at, fresh] = worn.emplace(item.get(), hero.get()); !fresh && at->second != hero.get())
          return ::testing::AssertionFailure() << "a piece is worn by two heroes";
        // The hero's slot and the piece's own wearer have to agree, since screens may read either
        // one.
        if (item->WearingHero() != hero.get()) return ::testing::AssertionFailure() << "a piece names another wearer";
      }
    }
    std::set<const InventoryItem*> inJobs;
    for (UIWorkshopItemIcon* icon : Page().AllIcons()) {
      EquippableItem* item = icon->Equipment();
      // A craft's item is not in the inventory before it is collected, so it would fail the
      // ownership check below.
      if (!item || icon->CurrentMode == WorkMode::Crafting) continue;
      if (!held.contains(item)) return ::testing::AssertionFailure() << "a job holds a piece the player lost";
      if (!inJobs.insert(item).second) return ::testing::AssertionFailure() << "two jobs hold one piece";
      // Crafting has been skipped above, so a job that is not upgrading is taken as dismantling.
      const bool marked = icon->CurrentMode == WorkMode::Upgrading ? item->IsUpgrading : item->IsDismantling;
      if (!marked) return ::testing::AssertionFailure() << "a job's piece is not marked";
      if (icon->CurrentMode == WorkMode::Dismantling && item->WearingHero())
        return ::testing::AssertionFailure() << "a piece being taken apart is worn";
    }
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) {
      const auto* equip = dynamic_cast<const EquippableItem*>(item.get());
      // The reverse of the check above: a mark left behind after a cancel, a collection or a
      // restart would bar the piece from further jobs for good.
      if (equip && (equip->IsUpgrading || equip->IsDismantling) && !inJobs.contains(equip))
        return ::testing::AssertionFailure() << "a piece is marked for a job that does not exist";
    }
    return ::testing::AssertionSuccess();
  }

  // Drives both the choice of operation and the rolls inside it, so one seed fixes the whole run.
  // The library's distributions differ between implementations, so a trail repeats only with the
  // same standard library.
  std::mt19937 random_;
  TemplateLook look_;
  int axes_ = 0;
};

TEST_F(WorkshopProperty, RandomRunsKeepEveryPieceAndNeverOverspend) {
  struct Operation {
    const char* name;
    int weight;
    std::function<void()> run;
  };
  const std::vector<Operation> operations{
      {"craft", 4, [&] { CraftAxe(); }},
      {"upgrade", 4, [&] { Upgrade(Pick(FreeAxes(false))); }},
      {"dismantle", 3,
       [&] {
         // Only unworn axes are offered, because a worn one is refused, and the step does nothing
         // when there is none.
         if (auto axe = Pick(FreeAxes(true))) Dismantle(axe);
       }},
      {"win", 8, [&] { Win(Roll(0, 2)); }},
      {"collect", 5,
       [&] {
         if (UIWorkshopItemIcon* icon = Pick(Slots([](const auto& s) { return s.TimerEnded(); }))) Collect(*icon);
       }},
      {"cancel", 2,
       [&] {
         // Finished jobs are left out, because tapping one collects it instead of opening the
         // panel with the cancel button, and axes_ would then miss the change.
         if (UIWorkshopItemIcon* icon = Pick(Slots([](const auto& s) { return s.Item() && !s.TimerEnded(); }))) {
           icon->button()->click();
           Busy().cancelButton()->click();
         }
       }},
      {"boost", 2,
       [&] {
         if (UIWorkshopItemIcon* icon = Pick(Slots([](const auto& s) { return s.Item() && !s.TimerEnded(); }))) {
           icon->button()->click();
           Busy().BoostIcon(true);
           Busy().BoostIcon(false);
           Busy().Close();
         }
       }},
      {"buy materials", 2,
       [&] {
         // Only a queued job is looked for here, as one that still lacks gold or materials.
         UIWorkshopItemIcon* icon = Pick(Slots([](const auto& s) { return s.IsOnHold(); }));
         if (!icon) return;
         icon->button()->click();
         for (const auto& line : Busy().Lines()) {
           if (line->active() && line->plusIcon()->shown()) {
             // One purchase per step. The loop stops right after it, so it does not go on over
             // lines that the purchase may have changed.
             line->button()->click();
             UIBuyEnhancementPanel::Instance()->BuyEnhancement();
             break;
           }
         }
         Busy().Close();
       }},
      {"gold", 3, [&] { Game().AddGold(Roll(0, 400), std::nullopt, 0, ItemRarity::Common); }},
      {"skins", 2,
       [&] {
         Give(kSkin, Roll(1, 6));
         // The arrival is announced by hand after the skins are given, which lets queued jobs look
         // again at whether they can be paid.
         Game().OnItemAddedEvent();
       }},
      {"unlock", 1,
       [&] {
         if (UIWorkshopItemIcon* icon = Pick(Slots([](const auto& s) { return s.Locked(); }))) {
           icon->button()->click();
           // Both ways of paying are tried on whichever locked slot was tapped. Holds() then makes
           // sure that neither took gold or gems below 0.
           Page().UnlockGoldIcon();
           Page().UnlockGemsIcon();
           Page().unlockPanel()->Close();
         }
       }},
      {"upgrade all", 1,
       [&] {
         Page().RefreshRepeatAllButton();
         if (!Page().upgradeAllButton()->shown()) return;
         // Counted before confirming, because afterwards the slots hold new jobs and no longer
         // show which were crafts. Finished dismantlings are not subtracted, so upgrade-all must
         // leave them uncollected.
         for (UIWorkshopItemIcon* icon : Slots([](const auto& s) { return s.TimerEnded(); }))
           if (icon->CurrentMode == WorkMode::Crafting) ++axes_;
         Page().OpenRepeatAll();
         Page().repeatAllPanel()->confirmButton()->click();
       }},
      {"switch set", 2, [&] { SwitchSet(); }},
      {"select", 3, [&] { Select(); }},
      {"compare", 2, [&] { Compare(); }},
      {"infuse", 3, [&] { Infuse(); }},
      {"restart", 1, [&] { Restart(); }},
  };
  // The weights add up to 48, so a win comes about once in 6 steps and a restart about once in 48,
  // or some three times in a run of 160.
  std::vector<int> weights;
  weights.reserve(operations.size());
  // Kept in the order of the operations, since the number drawn is used directly as an index into
  // them.
  for (const Operation& op : operations) weights.push_back(op.weight);

  // The setup runs once for the whole test, so the second and third seeds go on with the game the
  // one before left behind. A failure there may depend on the earlier runs.
  for (const unsigned seed : {11u, 2024u, 77777u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    random_.seed(seed);
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    // Collects the names of the steps so far, so that a failure shows the path that led to it.
    std::string trail;
    for (int step = 0; step < 160; ++step) {
      const Operation& op = operations[choose(random_)];
      trail += std::string(op.name) + ", ";
      op.run();
      // Checked after each single step, so the last name in the trail is the operation that broke
      // the rule.
      ASSERT_TRUE(Holds()) << "after step " << step << ": " << trail;
    }
    // A restart is only a rare draw, so one is forced here to make sure that the final state of
    // each run survives saving and loading.
    Restart();
    ASSERT_TRUE(Holds()) << "after the last restart";
  }
}

}  // namespace
}  // namespace zv::test
