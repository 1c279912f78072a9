/*
 * Lists the equipment that the selection screen can offer a hero. Refresh stores the hero and the
 * choices that Offers reads, then RefreshIcons takes the game's sorted items, orders them and
 * keeps those that pass Offers. The owner supplies the slot being filled, and is told of a tapped
 * card or a cleared selection before the base class updates its own record.
 */
#include "ui/items/UIInventoryPanel.h"

#include <algorithm>

#include "core/ExtensionMethods.h"
#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/roster/UIItemIcon.h"

namespace zv {

UIInventoryPanel::UIInventoryPanel(InventoryPanelOwner& owner, double visibleHeight)
    : UIInventoryIconsPanel(QStringLiteral("InventoryPanel"), visibleHeight), owner_(owner) {}

void UIInventoryPanel::Refresh(Adventurer* currentAdventurer, bool equippedByOthers, int remainingAttunement,
                               bool reverseSort, bool resetPosition) {
  CurrentAdventurer = currentAdventurer;
  showEquippedByOthers_ = equippedByOthers;
  // Without a slot widget the filter goes back to Equip on every refresh; with one, the filter
  // already set is kept.
  if (!owner_.EquipmentIcon()) CurrentFilter = InventoryFilter::Equip;
  showOnlyAvailable_ = false;
  showBuyable_ = true;
  Init();
  RefreshIcons(remainingAttunement, reverseSort, resetPosition, true);
  UnselectIcon();
}

bool UIInventoryPanel::Offers(const InventoryItem& item) const {
  const auto* piece = dynamic_cast<const EquippableItem*>(&item);
  if (!piece) return false;
  const Ability* ability = piece->AbilityValue();
  // Tested before the wearer, so it also drops strikes the hero already wears.
  if (ignoreStrikes_ && ability && HasFlag(ability->EffectType(), AbilityEffectType::Strike)) return false;
  Entity* wearer = piece->Wearer();
  if (CurrentAdventurer && wearer == CurrentAdventurer) {
    const UIItemIcon* slot = owner_.EquipmentIcon();
    // The hero's own pieces are settled here and never reach the tests below. With no slot widget,
    // any active rune passes this test.
    return ExtensionMethods::IsActiveRune(piece->Slot()) && !(slot && slot->Item().get() == piece);
  }
  if (dynamic_cast<const Amplifier*>(piece) || piece->IsDismantling) return false;
  // Nobody wears it, so the toggle for other heroes' pieces does not matter.
  if (!wearer) return true;
  return showEquippedByOthers_ && !wearer->IsInCombat();
}

void UIInventoryPanel::RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition, bool) {
  GameManager* game = GameManager::Instance();
  // Both weapon kinds, every infusion; the stat filter plays no part here.
  ItemList items = game ? game->GetPlayerInventorySortedItems(currentSort_, CurrentFilter, CurrentTierFilter, true,
                                                              remainingAttunement, CurrentAdventurer,
                                                              AttributeType::NONE, true, nullptr)
                        : ItemList{};
  if (!reverseSort) std::ranges::reverse(items);
  std::erase_if(items, [this](const ItemPtr& item) { return !Offers(*item); });
  RefreshInfiniteScroll(std::move(items), resetPosition);
}

void UIInventoryPanel::OnIconClicked(EquipmentCardBase& icon) {
  owner_.SetCurrentlySelectedPanel(icon);
  UIInventoryIconsPanel::OnIconClicked(icon);
}

void UIInventoryPanel::UnselectIcon() {
  // Refresh ends with this call, so the owner receives null after each one.
  owner_.SetCurrentlySelectedItem(nullptr);
  UIInventoryIconsPanel::UnselectIcon();
}

}  // namespace zv
