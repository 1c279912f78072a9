#pragma once
// A game manager over the platform's fakes with recruited heroes and a few pieces of equipment in the
// inventory, and a scene to put the hero screens on: the fixture of the hero screens' tests. The hero
// links are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../flow/TablesFixture.h"
#include "../../rules/combatants/AdventurerFixture.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/Recipe.h"
#include "ui/hero/HeroLinks.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/kit/Node.h"

namespace zv::test {

// What the equipment slots asked of the other screens.
struct RecordedHeroLinks {
  RecordedHeroLinks() {
    links.showItemCard = [this](const std::shared_ptr<InventoryItem>& item) {
      calls.push_back("card " + item->ItemName());
    };
    links.openEquipmentSelection = [this](UIAdventurerEquipmentIcon& icon, Adventurer& hero, UIEntityStatsPanel*,
                                          bool attunement) {
      calls.push_back("select " + std::to_string(ToInt(icon.Slot())) + " of " + hero.GetName() +
                      (attunement ? " with focus" : ""));
    };
    links.fightSetupShown = [this] { return setupShown; };
    links.abilityUnselected = [this] { calls.emplace_back("unselected"); };
    HeroLinks::Install(&links);
  }
  ~RecordedHeroLinks() { HeroLinks::Install(nullptr); }
  HeroLinks links;
  std::vector<std::string> calls;
  bool setupShown = false;
};

class HeroTest : public tables_test::TablesTest {
 protected:
  explicit HeroTest(int heroes = 3) {
    for (int i = 0; i < 4; ++i) content.records.adventurers.push_back(tables_test::HeroTemplate(i + 1, Name(i)));
    Start();
    for (int i = 0; i < heroes; ++i)
      game->RecruitedAdventurers().push_back(holder->Adventurers()[static_cast<std::size_t>(i)]->CloneAdventurer());
    Data().PlayerGoldLong() = 1000;
  }

  static std::string Name(int i) { return std::vector<std::string>{"Misnea", "Mirley", "Fios", "Gliocan"}[i]; }
  Adventurer& Hero(int i) { return *game->RecruitedAdventurers()[static_cast<std::size_t>(i)]; }
  // A piece of the player's own, in the inventory.
  template <typename Kind>
  std::shared_ptr<Kind> Owned(int id, EquipmentSlot slot, int infusionSlots = 0) {
    auto item = heroes::MakeItem<Kind>(id, slot);
    item->SetAuthoredInfusionSlots(infusionSlots);
    game->AddItemToPlayerInventory(item, false, false);
    return item;
  }
  // An item template whose recipe the player has discovered, in the tables as start-up puts it there.
  template <typename Kind>
  std::shared_ptr<Kind> DiscoveredTemplate(std::shared_ptr<Kind> authored) {
    auto line = std::make_shared<RecipeItem>();
    line->itemID = 1;
    line->quantity = 1;
    line->discovery = true;
    authored->RecipeValue().RecipeItems().push_back(line);
    auto item = std::static_pointer_cast<Kind>(std::shared_ptr<InventoryItem>(authored->Clone()));
    item->RecipeValue().SetRecipeDiscovered(true, false);
    game->Items().Add(item->ItemID(), item);
    game->Recipes().Add(item->ItemID(), &item->RecipeValue());
    return item;
  }
  void Frame() { scene.Tick(1.0f / 60.0f); }

  Scene scene;
};

}  // namespace zv::test
