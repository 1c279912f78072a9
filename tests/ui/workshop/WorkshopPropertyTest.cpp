// Long random runs of the workshop's operations, with saves and restarts between them: no piece is
// lost or doubled, none is worn by two heroes, the catalogue's records never change, and gold, gems
// and materials never go below 0.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "WorkshopFixture.h"
#include "rules/combatants/Adventurer.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"

namespace zv::test {
namespace {

// What a catalogue record shows of itself; a run must leave it as it was.
struct TemplateLook {
  int level = 0;
  int rarityUpgrades = 0;
  int infusions = 0;
  int gold = 0;
  std::vector<int> amounts;
  bool operator==(const TemplateLook&) const = default;
};

class WorkshopProperty : public WorkshopTest {
 protected:
  void SetUp() override {
    WorkshopTest::SetUp();
    Prepare(3, 1);
    for (int i = 0; i < 2; ++i) {
      const int id = Game().AvailableAdventurers().at(0)->AdventurerID();
      Game().RecruitAdventurer(id, false);
    }
    SetGold(3000);
    Game().AddGems(60 - Game().PlayerGems(), std::nullopt, 0);
    Give(kSkin, 40);
    Give(kTier1, 20);
    for (int i = 0; i < 3; ++i) OwnedAxe(i);
    look_ = Look();
    axes_ = Axes();
  }

  TemplateLook Look() {
    auto& axe = dynamic_cast<EquippableItem&>(*Game().GetItemByID(kAxe, false));
    TemplateLook look{
        axe.UpgradeLevel(), axe.RarityUpgradesCount(), axe.InfusionCount(), axe.RecipeValue().GoldCost(), {}};
    for (const auto& line : axe.RecipeValue().RecipeItems()) look.amounts.push_back(line->quantity);
    return look;
  }
  int Axes() {
    int count = 0;
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) count += item->ItemID() == kAxe ? 1 : 0;
    return count;
  }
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
    if (list.empty()) return nullptr;
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random_)];
  }
  template <typename T>
  std::shared_ptr<T> Pick(const std::vector<std::shared_ptr<T>>& list) {
    if (list.empty()) return nullptr;
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random_)];
  }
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
    const WorkMode mode = icon.CurrentMode;
    icon.button()->click();
    if (icon.TimerEnded()) return;
    if (mode == WorkMode::Crafting) ++axes_;
    if (mode == WorkMode::Dismantling) --axes_;
  }

  void Equip() {
    auto axe = Pick(FreeAxes(false));
    Adventurer* hero =
        Pick(std::vector<Adventurer*>{Game().RecruitedAdventurers()[0].get(), Game().RecruitedAdventurers()[1].get()});
    if (!axe || !hero) return;
    // As the selection screen does: the piece leaves its wearer first.
    if (auto* wearer = dynamic_cast<Adventurer*>(axe->WearingHero())) {
      wearer->UnEquipItem(EquipmentSlot::Weapon, false, true, false, true);
    }
    if (hero->GetEquippedItem(EquipmentSlot::Weapon))
      hero->UnEquipItem(EquipmentSlot::Weapon, false, true, false, true);
    if (hero->CanEquipItem(*axe, EquipmentSlot::Weapon)) hero->EquipItem(axe, EquipmentSlot::Weapon, false, false);
  }

  ::testing::AssertionResult Holds() {
    if (Gold() < 0) return ::testing::AssertionFailure() << "gold " << Gold();
    if (Game().PlayerGems() < 0) return ::testing::AssertionFailure() << "gems " << Game().PlayerGems();
    for (const auto& stack : Game().PlayerInventory().StackableItems()) {
      if (stack.amount < 0) return ::testing::AssertionFailure() << "material " << stack.itemID << ": " << stack.amount;
    }
    if (!(Look() == look_)) return ::testing::AssertionFailure() << "the catalogue's axe changed";
    if (Axes() != axes_) return ::testing::AssertionFailure() << Axes() << " axes held, " << axes_ << " expected";

    std::set<const InventoryItem*> held;
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) {
      if (!held.insert(item.get()).second) return ::testing::AssertionFailure() << "a piece is held twice";
    }
    std::map<const EquippableItem*, const Adventurer*> worn;
    for (const auto& hero : Game().RecruitedAdventurers()) {
      for (const auto& [slot, item] : hero->EquippedItems()) {
        if (!item || item->ItemID() != kAxe || slot == EquipmentSlot::Offhand) continue;
        if (!held.count(item.get())) return ::testing::AssertionFailure() << "a worn piece is not held";
        if (auto [at, fresh] = worn.emplace(item.get(), hero.get()); !fresh && at->second != hero.get())
          return ::testing::AssertionFailure() << "a piece is worn by two heroes";
        if (item->WearingHero() != hero.get()) return ::testing::AssertionFailure() << "a piece names another wearer";
      }
    }
    std::set<const InventoryItem*> inJobs;
    for (UIWorkshopItemIcon* icon : Page().AllIcons()) {
      EquippableItem* item = icon->Equipment();
      if (!item || icon->CurrentMode == WorkMode::Crafting) continue;
      if (!held.count(item)) return ::testing::AssertionFailure() << "a job holds a piece the player lost";
      if (!inJobs.insert(item).second) return ::testing::AssertionFailure() << "two jobs hold one piece";
      const bool marked = icon->CurrentMode == WorkMode::Upgrading ? item->IsUpgrading : item->IsDismantling;
      if (!marked) return ::testing::AssertionFailure() << "a job's piece is not marked";
      if (icon->CurrentMode == WorkMode::Dismantling && item->WearingHero())
        return ::testing::AssertionFailure() << "a piece being taken apart is worn";
    }
    for (const ItemPtr& item : Game().PlayerInventory().EquippableItems()) {
      const auto* equip = dynamic_cast<const EquippableItem*>(item.get());
      if (equip && (equip->IsUpgrading || equip->IsDismantling) && !inJobs.count(equip))
        return ::testing::AssertionFailure() << "a piece is marked for a job that does not exist";
    }
    return ::testing::AssertionSuccess();
  }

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
         if (auto axe = Pick(FreeAxes(true))) Dismantle(axe);
       }},
      {"win", 8, [&] { Win(Roll(0, 2)); }},
      {"collect", 5,
       [&] {
         if (UIWorkshopItemIcon* icon = Pick(Slots([](const auto& s) { return s.TimerEnded(); }))) Collect(*icon);
       }},
      {"cancel", 2,
       [&] {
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
         UIWorkshopItemIcon* icon = Pick(Slots([](const auto& s) { return s.IsOnHold(); }));
         if (!icon) return;
         icon->button()->click();
         for (const auto& line : Busy().Lines()) {
           if (line->active() && line->plusIcon()->shown()) {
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
         Game().OnItemAddedEvent();
       }},
      {"unlock", 1,
       [&] {
         if (UIWorkshopItemIcon* icon = Pick(Slots([](const auto& s) { return s.Locked(); }))) {
           icon->button()->click();
           Page().UnlockGoldIcon();
           Page().UnlockGemsIcon();
           Page().unlockPanel()->Close();
         }
       }},
      {"upgrade all", 1,
       [&] {
         Page().RefreshRepeatAllButton();
         if (!Page().upgradeAllButton()->shown()) return;
         for (UIWorkshopItemIcon* icon : Slots([](const auto& s) { return s.TimerEnded(); }))
           if (icon->CurrentMode == WorkMode::Crafting) ++axes_;
         Page().OpenRepeatAll();
         Page().repeatAllPanel()->confirmButton()->click();
       }},
      {"equip", 3, [&] { Equip(); }},
      {"restart", 1, [&] { Restart(); }},
  };
  std::vector<int> weights;
  for (const Operation& op : operations) weights.push_back(op.weight);

  for (const unsigned seed : {11u, 2024u, 77777u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    random_.seed(seed);
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    std::string trail;
    for (int step = 0; step < 160; ++step) {
      const Operation& op = operations[choose(random_)];
      trail += std::string(op.name) + ", ";
      op.run();
      ASSERT_TRUE(Holds()) << "after step " << step << ": " << trail;
    }
    Restart();
    ASSERT_TRUE(Holds()) << "after the last restart";
  }
}

}  // namespace
}  // namespace zv::test
