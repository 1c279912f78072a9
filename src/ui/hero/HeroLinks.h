#pragma once
// What the hero screens ask of screens that other modules own: the item card, the equipment selection,
// the stats description card and whether the team setup shows. The hero module's
// build function installs one over the interface root; until then (and in tests that install none)
// every call is skipped and every question has the quiet answer.
#include <functional>
#include <memory>

namespace zv {

class Ability;
class Adventurer;
class Entity;
class InventoryItem;
class UIAdventurerEquipmentIcon;
class UIEntityStatsPanel;

struct HeroLinks {
  // The plain item card of an item, in its crafting look.
  std::function<void(std::shared_ptr<InventoryItem>)> showItemCard;
  // The equipment selection for a slot of a hero's card; `showAttunement` for the active rune slots.
  std::function<void(UIAdventurerEquipmentIcon&, Adventurer&, UIEntityStatsPanel*, bool showAttunement)>
      openEquipmentSelection;
  // The stats description card of a combatant or of an ability.
  std::function<void(Entity&)> describeEntity;
  std::function<void(Ability&)> describeAbility;
  // The team setup is shown (a rune's first tap there describes its ability).
  std::function<bool()> fightSetupShown;
  // The team setup hears that an icon of its own asked for an ability's description (and previews
  // the ability's targets), and that no ability is selected any more.
  std::function<void(Ability&)> abilitySelected;
  std::function<void()> abilityUnselected;

  // The links in use; an empty set while none are installed.
  static const HeroLinks& Current();
  // The caller keeps the links alive while they are installed; null removes them.
  static void Install(const HeroLinks* links);
};

}  // namespace zv
