#pragma once
// A game manager over the platform's fakes with three recruited heroes of 20 Focus and an empty
// inventory, and the equipment screens on a scene: the fixture of the selection, comparison and
// infusion tests. Pieces are made in code and handed to the player with Give.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../flow/TablesFixture.h"
#include "../../rules/combatants/AdventurerFixture.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/kit/Node.h"
#include "ui/roster/UIItemIcon.h"

namespace zv::test {

class SelectionTest : public tables_test::TablesTest {
 protected:
  SelectionTest() {
    const char* names[] = {"Misnea", "Mirley", "Fios"};
    for (int i = 0; i < 3; ++i) {
      auto hero = tables_test::HeroTemplate(i + 1, names[i]);
      hero->Record().baseRunePoints = 20;
      hero->Init();
      content.records.adventurers.push_back(hero);
    }
    Start();
    // Heroes without a weapon attack with the default skill.
    defaultSkill_.SetAbilityName("Punch");
    defaultSkill_.SetEffectType(AbilityEffectType::Weapon);
    GameHooks hooks;
    hooks.achievements = &achievements;
    hooks.fight.defaultAbility = &defaultSkill_;
    game->ConnectHooks(hooks);
    for (const auto& hero : holder->Adventurers()) game->RecruitedAdventurers().push_back(hero->CloneAdventurer());
  }

  Adventurer& Hero(int i) { return *game->RecruitedAdventurers()[static_cast<std::size_t>(i)]; }
  template <typename Piece>
  std::shared_ptr<Piece> Give(std::shared_ptr<Piece> piece) {
    game->PlayerInventory().AddItem(piece);
    return piece;
  }
  std::shared_ptr<EquippableRune> Rune(int id, int cost, AbilityEffectType type = AbilityEffectType::Offense) {
    return Give(heroes::MakeRune(id, cost, type));
  }
  std::shared_ptr<Armor> Chest(int id, int infusionSlots = 0) {
    auto piece = heroes::MakeItem<Armor>(id, EquipmentSlot::Chest, {heroes::Flat(AttributeType::Defense, 10)});
    piece->SetAuthoredInfusionSlots(infusionSlots);
    return Give(piece);
  }
  static void Wear(Adventurer& hero, const std::shared_ptr<EquippableItem>& piece, EquipmentSlot slot) {
    heroes::EquipLikeScreen(hero, piece, slot);
  }

  Scene scene;
  UIItemIcon slotIcon{QStringLiteral("Slot")};

 private:
  Ability defaultSkill_;
};

}  // namespace zv::test
