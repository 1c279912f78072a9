/*
 * Catches what a card asks of other screens: a recorder is installed as the current item links
 * while a test lives, and each request becomes an entry in one of its vectors. The constructor
 * registers two hero templates, starts the manager and clones the holder's heroes into the
 * recruited list. Piece, InfusionOf and Skill build loose objects that the player does not own;
 * passing an item through Held adds that same object to the inventory.
 */
#pragma once
// A game manager over the platform's fakes with two recruited heroes, a scene for the item screens
// and the links the cards reach recorded: the fixture of the item screens' tests. Pieces are made
// here and, when the test says so, put into the player's inventory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../flow/TablesFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/items/ItemLinks.h"
#include "ui/kit/Node.h"
#include "ui/shell/BackButtonManager.h"

namespace zv::test {

// The help vectors keep raw pointers, good for comparing identity while the test holds the object;
// infused and upgraded share ownership and keep their pieces alive.
class RecordingItemLinks final : public ItemLinks {
 public:
  void ShowAbility(Ability& ability) override { abilities.push_back(ability.AbilityName()); }
  void ShowStatsHelp(EquippableItem& piece) override { helpPieces.push_back(&piece); }
  void ShowStatsHelp(Ability& ability) override { helpAbilities.push_back(&ability); }
  void OpenInfusions(const std::shared_ptr<EquippableItem>& piece) override { infused.push_back(piece); }
  void UpgradeInWorkshop(const std::shared_ptr<EquippableItem>& piece, bool upgradeableNow) override {
    // Both vectors grow together, so upgradeableFlags[i] belongs to upgraded[i].
    upgraded.push_back(piece);
    upgradeableFlags.push_back(upgradeableNow);
  }

  std::vector<std::string> abilities;
  std::vector<EquippableItem*> helpPieces;
  std::vector<Ability*> helpAbilities;
  std::vector<std::shared_ptr<EquippableItem>> infused;
  std::vector<std::shared_ptr<EquippableItem>> upgraded;
  std::vector<bool> upgradeableFlags;
};

class ItemScreensTest : public tables_test::TablesTest {
 protected:
  ItemScreensTest() {
    content.records.adventurers.push_back(tables_test::HeroTemplate(1, "Misnea"));
    content.records.adventurers.push_back(tables_test::HeroTemplate(2, "Mirley", AdventurerType::Mirley));
    Start();
    // Cloned so that a test can equip or change a recruited hero without touching the holder's
    // own.
    for (const auto& hero : holder->Adventurers()) game->RecruitedAdventurers().push_back(hero->CloneAdventurer());
    ItemLinks::Install(&links);
  }
  // The links object is a member and dies right after this body, so the installed pointer has to
  // be cleared here.
  ~ItemScreensTest() override { ItemLinks::Install(nullptr); }

  Adventurer& Hero(int i) { return *game->RecruitedAdventurers()[static_cast<std::size_t>(i)]; }

  template <typename T>
  static std::shared_ptr<T> Piece(int id, EquipmentSlot slot, const std::vector<BonusAttribute>& bonuses = {},
                                  std::string name = "Piece") {
    auto piece = std::make_shared<T>();
    piece->SetItemID(id);
    piece->SetSlot(slot);
    piece->SetName(std::move(name));
    piece->SetItemLevel(1);
    piece->BonusAttributes() = bonuses;
    return piece;
  }
  static BonusAttribute Bonus(AttributeType type, int value, bool percent = false) {
    // The constructor takes percent, value, type, the reverse of this helper's order.
    return BonusAttribute(percent, value, type);
  }
  static std::shared_ptr<Infusion> InfusionOf(AttributeType type, int value, bool percent = false) {
    // The id follows the value: a bonus of 5 gives id 905, and two infusions of equal value share
    // an id.
    return Piece<Infusion>(900 + value, EquipmentSlot::Infusion, {Bonus(type, value, percent)}, "Infusion");
  }
  static std::unique_ptr<Ability> Skill(std::string name, AbilityEffectType type, int cost) {
    auto ability = std::make_unique<Ability>();
    ability->SetAbilityName(std::move(name));
    ability->SetEffectType(type);
    ability->SetRuneCost(cost);
    return ability;
  }
  // Into the player's inventory, as a reward goes.
  template <typename T>
  std::shared_ptr<T> Held(std::shared_ptr<T> item) {
    game->PlayerInventory().AddItem(item);
    return item;
  }

  RecordingItemLinks links;
  BackButtonManager back;
  Scene scene;
};

}  // namespace zv::test
