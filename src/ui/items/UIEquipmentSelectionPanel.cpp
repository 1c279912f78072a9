/*
 * Runs the screen that fills, changes or empties one equipment slot of one hero, with a sub-panel
 * of effect and tier filters for rune slots. Activate stores the hero, slot, icon and stat panel,
 * and the other methods work on that state until OnHide drops the hero and icon. A tap on a list
 * row goes through SetCurrentlySelectedPanel and ConfirmEquip to EquipItem, after which the stats
 * are redrawn and the screen closes. The recommendation card takes a shorter path, from
 * EquipSuggestedItem straight to EquipItem. Crafting and upgrading are handed to callbacks in
 * links, which are tested before each call because they may be unset.
 */
#include "ui/items/UIEquipmentSelectionPanel.h"

#include <QStringList>

#include "core/ExtensionMethods.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInventoryFilterButton.h"
#include "ui/items/UIInventoryPanel.h"
#include "ui/items/WornItems.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/roster/UIStatField.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

GameManager& Game() { return *GameManager::Instance(); }

ScreenSettings SelectionSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

ScreenSettings FilterSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

// The sort choices in the drop-down's order.
constexpr SortType kSorts[] = {SortType::Rarity, SortType::Tier, SortType::Upgrade, SortType::Name, SortType::Focus};

// The effect buttons of the filter sub-panel, the strike button last.
constexpr InventoryFilter kEffectFilters[] = {InventoryFilter::Offense, InventoryFilter::Healing,
                                              InventoryFilter::Disruption, InventoryFilter::Support,
                                              InventoryFilter::Strikes};

// Names the slot for the screen's heading. Every kind without a case of its own falls to the
// default and reads "Rune", so a new slot that is not a rune needs its own case here.
const char* SlotName(EquipmentSlot slot) {
  switch (slot) {
    case EquipmentSlot::Head:
      return "Head";
    case EquipmentSlot::Chest:
      return "Chest";
    case EquipmentSlot::Hands:
      return "Hands";
    case EquipmentSlot::Feet:
      return "Feet";
    case EquipmentSlot::Aura:
      return "Aura";
    case EquipmentSlot::Weapon:
      return "Weapon";
    case EquipmentSlot::Weapon2h:
      return "Weapon2h";
    case EquipmentSlot::Offhand:
      return "Offhand";
    case EquipmentSlot::Infusion:
      return "Infusion";
    default:
      return "Rune";
  }
}

// Tells by the slot's kind, whatever lies in it. RefreshUpgradeButton uses it to keep the upgrade
// button off rune slots, whereas IsRuneSlot answers from how the screen was opened.
bool IsRuneSlotKind(EquipmentSlot slot) {
  return ExtensionMethods::IsActiveRune(slot) || ExtensionMethods::IsPassiveRune(slot) ||
         slot == EquipmentSlot::DefaultRune || slot == EquipmentSlot::CharacterRune;
}

// Null and a piece without an ability both cost 0, so callers can add the result without checking
// first.
int AbilityCost(const EquippableItem* item) { return item && item->AbilityValue() ? item->AbilityValue()->Cost() : 0; }

}  // namespace

// ===== Filter sub-panel =========================================================================

UIEquipmentFilterPanel::UIEquipmentFilterPanel()
    : Node(QStringLiteral("EquipmentFilterPanel"), false), backable_(*this, FilterSettings()) {
  for (InventoryFilter filter : kEffectFilters) {
    auto& button = Make<UIInventoryFilterButton>(filter, false, false);
    effects_.push_back(&button);
  }
  // Tiers count from 0, which leaves -1 free to mean that no tier filter is set.
  for (int tier = 0; tier < kTiers; ++tier) tiers_.push_back(&Make<UIInventoryTierFilterButton>(tier, false));
  closed_ = closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

UIEquipmentFilterPanel::~UIEquipmentFilterPanel() = default;

QVariantList UIEquipmentFilterPanel::effectButtons() const {
  QVariantList list;
  for (UIInventoryFilterButton* button : effects_) list.append(QVariant::fromValue(button));
  return list;
}

QVariantList UIEquipmentFilterPanel::tierButtons() const {
  QVariantList list;
  for (UIInventoryTierFilterButton* button : tiers_) list.append(QVariant::fromValue(button));
  return list;
}

// ===== Selection screen =========================================================================

UIEquipmentSelectionPanel::UIEquipmentSelectionPanel()
    : UIItemSelectionPanel(QStringLiteral("EquipmentSelectionPanel"), SelectionSettings()) {
  equippedCard_ = &Make<UIEquipmentDescriptionPanel>(QStringLiteral("CurrentlyEquippedCard"), false);
  recommendedCard_ = &Make<UIEquipmentDescriptionPanel>(QStringLiteral("RecommendedCard"), false);
  inventory_ = &Make<UIInventoryPanel>(*this);
  attunementField_ = &Make<UIStatField>(AttributeType::Focus, StatFieldParts{}, QStringLiteral("AttunementField"));
  filterPanel_ = &Make<UIEquipmentFilterPanel>();
  // The labels must stay in the order of kSorts: the handler uses the drop-down's index to pick
  // from that array, so index 2 shows "Upgrade" and sorts by SortType::Upgrade.
  sortingDropdown_.SetOptions({QStringLiteral("Rarity"), QStringLiteral("Tier"), QStringLiteral("Upgrade"),
                               QStringLiteral("Name"), QStringLiteral("Focus")});

  connections_.push_back(confirmButton_.Clicked.Subscribe([this] { ConfirmEquip(); }));
  connections_.push_back(upgradeButton_.Clicked.Subscribe([this] { UpgradeItem(); }));
  connections_.push_back(craftRecommendedItemButton_.Clicked.Subscribe([this] { OpenCraftingPanel(); }));
  // The recommendation card's tap equips the recommended piece.
  connections_.push_back(recommendedCard_->tapped()->Clicked.Subscribe([this] { EquipSuggestedItem(); }));
  connections_.push_back(filterButton_.Clicked.Subscribe([this] { OpenFilterPanel(); }));
  connections_.push_back(filterResetButton_.Clicked.Subscribe([this] { ResetFilters(); }));
  connections_.push_back(closeButton_.Clicked.Subscribe([this] { ClosePanel(); }));
  connections_.push_back(sortingDropdown_.ValueChanged.Subscribe([this](int) { OnSortingDropdownChanged(); }));
  // The filter buttons belong to the sub-panel but are handled here, so filterPanel_ has to be
  // built before these loops run.
  for (UIInventoryFilterButton* button : filterPanel_->EffectButtons())
    connections_.push_back(button->Tapped.Subscribe([this, button] { ChangeFilter(*button); }));
  for (UIInventoryTierFilterButton* button : filterPanel_->TierButtons())
    connections_.push_back(button->Tapped.Subscribe([this, button] { ChangeTierFilter(*button); }));
}

UIEquipmentSelectionPanel::~UIEquipmentSelectionPanel() = default;

// The filter button's visibility doubles as the record of a rune slot: Activate shows it exactly
// when showAttunement is set. Hiding or showing that button for another reason would also change
// which pieces RefreshConfirmButtonText lets the hero take off.
bool UIEquipmentSelectionPanel::IsRuneSlot() const { return filterButton_.shown(); }

// Sets the whole screen up for one hero and slot, and is also run again by Refresh while the
// screen is open. The hero, remaining attunement and filters must be in place before RefreshList,
// which passes them on or relies on them, and the slot and worn piece before RefreshUpgradeButton.
void UIEquipmentSelectionPanel::Activate(UIItemIcon& icon, EquipmentSlot slot, Adventurer& adventurer,
                                         UIEntityStatsPanel* statPanel, bool showAttunement) {
  RefreshRecommendation(adventurer, slot);
  UIManager* ui = UIManager::Instance();
  if (ui && ui->AbilityPanel && ui->AbilityPanel->Panel().active()) ui->AbilityPanel->Disable(false, true, true, false);

  // ActiveRune5 takes no strikes: their filter button is hidden and the list is told to leave them
  // out. Both are set on every call, so the next slot gets them back.
  filterPanel_->StrikeButton().SetActive(slot != EquipmentSlot::ActiveRune5);
  inventory_->SetIgnoreStrikes(slot == EquipmentSlot::ActiveRune5);

  currentAdventurer_ = &adventurer;
  attunementField_->SetActive(showAttunement);
  remainingAttunement_ = static_cast<int>(adventurer.RemainingAttunement());
  // The rune in this slot would be replaced, so its cost counts as free again. With 3 attunement
  // left and a rune of cost 2 in the slot, the list is offered runes against 5.
  if (auto* rune = dynamic_cast<EquippableRune*>(adventurer.GetEquippedItem(slot)))
    remainingAttunement_ += AbilityCost(rune);
  filterButton_.SetShown(showAttunement);

  if (showAttunement) {
    // A strike filter kept from another slot would clash with ActiveRune5, so the list shows all
    // runes instead. previousFilter_ itself stays at Strikes and applies again on the next rune
    // slot.
    if (slot == EquipmentSlot::ActiveRune5 && previousFilter_ == InventoryFilter::Strikes) {
      inventory_->SetCurrentFilter(InventoryFilter::Runes);
    } else {
      // Runes and Equip both count as no effect filter, and -1 as no tier filter. Healing with
      // tier -1 shows the reset button, as does Runes with tier 2, while Runes with -1 hides it.
      filterResetButton_.SetShown(
          (previousFilter_ != InventoryFilter::Runes && previousFilter_ != InventoryFilter::Equip) ||
          previousTierFilter_ != -1);
      inventory_->SetCurrentFilter(previousFilter_ == InventoryFilter::Equip ? InventoryFilter::Runes
                                                                             : previousFilter_);
    }
    inventory_->SetCurrentTierFilter(previousTierFilter_);
  } else {
    // Other slots get the filter that belongs to the slot and no tier limit. previousFilter_ and
    // previousTierFilter_ are left alone, so the rune filters survive a visit to, say, the Head
    // slot.
    inventory_->SetCurrentFilter(UIInventoryFilterButton::SlotToFilter(slot));
    inventory_->SetCurrentTierFilter(-1);
    filterResetButton_.SetShown(false);
  }

  // The old icon is cleared before the new one is marked, so a refresh with the same icon ends
  // with it selected.
  if (icon_) icon_->SetSelected(false);
  icon_ = &icon;
  slot_ = slot;
  icon.SetSelected(true);

  currentlyEquippedItem_ = adventurer.SharedEquippedItem(slot);
  if (currentlyEquippedItem_) {
    equippedCard_->SetActive(true);
    equippedCard_->Refresh(currentlyEquippedItem_, &adventurer);
  } else {
    equippedCard_->SetActive(false);
  }

  statPanel_ = statPanel;
  RefreshList(true);
  RefreshUpgradeButton();

  if (auto picture = UISettings::Instance().GetSlotSprite(slot)) ShowPicture(equipmentSlotIcon_, *picture);
  equipmentSlotText_.SetText(dynamic_cast<EquippableRune*>(currentlyEquippedItem_.get()) ? "Rune" : SlotName(slot));

  UIItemSelectionPanel::Activate();
  // After the opening: the field draws its stat afresh when it first shows.
  if (Label* number = attunementField_->NumberField()) {
    // English grouping puts commas in large numbers whatever the system's language. With 5 free of
    // a Focus of 1200 the field reads "5/1,200".
    const QLocale grouping(QLocale::English);
    number->SetText(
        grouping.toString(remainingAttunement_) + QStringLiteral("/") +
        grouping.toString(static_cast<qlonglong>(adventurer.GetAttributeValue(AttributeType::Focus, false))));
  }
  RefreshConfirmButtonText();
}

// Decides whether the recommendation card shows and which object stands behind it. It works from
// its arguments alone, since Activate calls it before currentAdventurer_ and slot_ are updated.
void UIEquipmentSelectionPanel::RefreshRecommendation(Adventurer& adventurer, EquipmentSlot slot) {
  recommendedItemAvailable_ = false;
  recommendedItem_ = adventurer.GetRecommendedItem(slot);
  const EquippableItem* inSlot = adventurer.GetEquippedItem(slot);
  // The saved value is a bit mask with a bit per hero. A hero whose bit is 4 follows
  // recommendations when the mask is 6 (6 & 4 is 4) but not when it is 3 (3 & 4 is 0).
  const bool follows = (Game().SavedState().AdventurersUsingRecommendations() & adventurer.AdventurerBit()) != 0;
  // The comparison is by item ID, so wearing any copy of the recommended piece hides the card,
  // whatever its upgrade level.
  if (!follows || !recommendedItem_ || (inSlot && inSlot->ItemID() == recommendedItem_->ItemID())) {
    recommendedCard_->SetActive(false);
    SetFrameHeight(900);
    return;
  }
  recommendedCard_->SetActive(true);
  SetFrameHeight(600);
  // An owned copy replaces the recommended piece, so a tap on the card equips that real copy. If a
  // hero is wearing it, crafting another is offered as well.
  if (auto copy = Game().GetHighestUpgradeEquipmentByID(recommendedItem_->ItemID(), -1, -1, &adventurer, true)) {
    recommendedItemAvailable_ = true;
    recommendedItem_ = copy;
    craftRecommendedItemButton_.SetShown(copy->WearingHero() != nullptr);
    currentlyCraftingText_.SetShown(false);
  } else {
    // With no copy to equip, the card shows a clone. recommendedItemAvailable_ stays false, which
    // makes EquipSuggestedItem ignore taps, while the craft button can still use the piece.
    recommendedItem_ = std::dynamic_pointer_cast<EquippableItem>(recommendedItem_->Clone());
    craftRecommendedItemButton_.SetShown(true);
    currentlyCraftingText_.SetShown(links.isItemCurrentlyCrafting &&
                                    links.isItemCurrentlyCrafting(recommendedItem_->ItemID()));
  }
  recommendedCard_->Refresh(recommendedItem_, WorkMode::Crafting, false, true, false);
}

void UIEquipmentSelectionPanel::RefreshList(bool resetPosition) {
  // There is no hero while the screen is hidden, and a toggle or filter change then has nothing to
  // list.
  if (!currentAdventurer_) return;
  inventory_->Refresh(currentAdventurer_, showEquippedItemsToggle_.isOn(), remainingAttunement_,
                      reverseOrderToggle_.isOn(), resetPosition);
}

// Shows the button for a worn piece outside the rune slots, then enables it only if the workshop
// has a free slot, the piece can still improve and it is not already being upgraded or dismantled.
void UIEquipmentSelectionPanel::RefreshUpgradeButton() {
  const EquippableItem* piece = currentlyEquippedItem_.get();
  upgradeButton_.SetShown(piece && !IsRuneSlotKind(slot_));
  // This return also guards the code below, which reads piece without a null check: the button is
  // shown only when there is a piece.
  if (!upgradeButton_.shown()) return;
  const bool freeSlot = links.workshopHasFreeSlot && links.workshopHasFreeSlot();
  // A piece at level 5 of 5 still has room if its rarity can rise, and in Endless mode the level
  // sets no limit at all.
  const bool room = piece->UpgradeLevel() < piece->MaxUpgradeLevel() || piece->CanUpgradeRarity() ||
                    Game().SavedState().CurrentGameMode() == GameMode::Endless;
  upgradeButton_.SetInteractable(!piece->IsUpgrading && freeSlot && room && !piece->IsDismantling);
}

// Repeats Activate with the stored state. The attunement field's active flag stands in for the
// original showAttunement argument.
void UIEquipmentSelectionPanel::Refresh() {
  if (!icon_ || !currentAdventurer_) return;
  Activate(*icon_, slot_, *currentAdventurer_, statPanel_, attunementField_->active());
}

void UIEquipmentSelectionPanel::SetCurrentlySelectedItem(std::shared_ptr<InventoryItem> item) {
  currentlySelectedItem_ = std::move(item);
  RefreshConfirmButtonText();
}

// Sets the button's text and whether it can be pressed. No selected piece means "Unequip", a piece
// held in another's fight means "Finish Combat", and otherwise CanEquipItem decides.
// SetCurrentlySelectedPanel reads the result as its permission to equip, so these conditions
// govern taps on rows too.
void UIEquipmentSelectionPanel::RefreshConfirmButtonText() {
  const EquippableItem* inSlot = currentAdventurer_ ? currentAdventurer_->GetEquippedItem(slot_) : nullptr;
  const auto* piece = dynamic_cast<const EquippableItem*>(currentlySelectedItem_.get());
  if (!piece) {
    confirmButtonText_.SetText("Unequip");
    bool usable = inSlot != nullptr;
    // The hero's default attack cannot be taken off.
    if (usable && IsRuneSlot() && inSlot->AbilityValue() &&
        inSlot->AbilityValue()->EffectType() == AbilityEffectType::Weapon)
      usable = false;
    confirmButton_.SetInteractable(usable);
    return;
  }
  const Entity* locking = piece->LockingInCombatEntity ? &piece->LockingInCombatEntity->WearerEntity() : nullptr;
  // A piece locked by someone else's fight may still change hands when both that wearer and this
  // hero are stuck in combat. A lock held by this hero itself does not block.
  if (locking && locking != currentAdventurer_ &&
      !(locking->StuckInCombat() && currentAdventurer_ && currentAdventurer_->StuckInCombat())) {
    confirmButtonText_.SetText("Finish Combat");
    confirmButton_.SetInteractable(false);
    return;
  }
  const bool allowed = currentAdventurer_ && currentAdventurer_->CanEquipItem(*piece, slot_);
  confirmButtonText_.SetText(allowed ? "Equip" : "Attunement too low");
  confirmButton_.SetInteractable(allowed);
}

// A tap on a row equips at once where allowed. The selection has to be set first, because that
// updates the confirm button whose state is tested here. A card without a piece leads to
// unequipping by the same route.
void UIEquipmentSelectionPanel::SetCurrentlySelectedPanel(EquipmentCardBase& panel) {
  if (currentlySelectedCard_) currentlySelectedCard_->SetSelected(false);
  panel.SetSelected(true);
  currentlySelectedCard_ = &panel;
  SetCurrentlySelectedItem(panel.Item());
  if (confirmButton_.interactable()) ConfirmEquip();
}

// Serves both the confirm button and a row's tap, with no selected piece meaning that the slot is
// emptied. Closing comes last, since OnHide clears the hero, icon and selection used here.
void UIEquipmentSelectionPanel::ConfirmEquip() {
  if (!currentAdventurer_ || !icon_) return;
  icon_->SetItem(currentlySelectedItem_);
  if (auto piece = std::dynamic_pointer_cast<EquippableItem>(currentlySelectedItem_)) {
    EquipItem(piece);
  } else {
    currentAdventurer_->UnEquipItem(slot_, false, true, false, true);
  }
  RefreshStats();
  ClosePanel();
}

void UIEquipmentSelectionPanel::RefreshStats() {
  if (statPanel_) statPanel_->Refresh();
}

// Moves a piece into the current slot, taking it off whoever wears it first. Does nothing without
// a hero or a piece, or when CanEquipItem refuses.
void UIEquipmentSelectionPanel::EquipItem(const std::shared_ptr<EquippableItem>& equipment) {
  Adventurer* hero = currentAdventurer_;
  if (!hero || !equipment || !hero->CanEquipItem(*equipment, slot_)) return;
  const EquipmentSlot slot = slot_;

  // A hero moving one of its own runes to another rune slot swaps the two.
  std::shared_ptr<EquippableItem> old = hero->SharedEquippedItem(slot);
  // Only a rune can be swapped. Holding it in old also keeps it alive while it is out of every
  // slot.
  if (!dynamic_cast<EquippableRune*>(old.get())) old = nullptr;
  // Must be worked out before the removals, while both runes still report their wearer. A rune of
  // cost 0 is not carried over to the other slot.
  const bool swap = old && AbilityCost(old.get()) > 0 && old->WearingHero() == equipment->WearingHero();

  // Twice: the first removal may leave the hero's default rune in an active rune slot.
  hero->UnEquipItem(slot, true, false, false, true);
  hero->UnEquipItem(slot, true, false, false, true);

  // If the hero has rune A in this slot and picks its own rune B from another, A is already off
  // here. B is then taken from its slot, A goes in there, and B is equipped here below. A piece
  // from another hero is just removed from that hero.
  if (Adventurer* wearer = WearerOf(*equipment)) {
    const EquipmentSlot from = SlotWorn(*wearer, *equipment);
    wearer->UnEquipItem(from, false, true, false, true);
    if (swap) {
      wearer->UnEquipItem(from, true, true, false, true);
      // ActiveRune5 does not receive the old rune, so a swap out of that slot only moves the new
      // rune here.
      if (from != EquipmentSlot::ActiveRune5) wearer->EquipItem(old, from, false, true);
    }
  }

  hero->EquipItem(equipment, slot, false, true);
  // Checked only now, when the removals, the swap and the new piece all count.
  hero->VerifyAttunement();

  // The fight tutorial goes on once its rune is equipped.
  UIManager* ui = UIManager::Instance();
  if (ui && ui->CombatTutorialStep6 && ui->CombatTutorialStep6->Panel().active()) {
    ui->CombatTutorialStep6->Disable(false, true, true, false);
    if (ui->CombatTutorialStep7) ui->CombatTutorialStep7->Enable(false, true, false);
  }
}

void UIEquipmentSelectionPanel::EquipSuggestedItem() {
  // Without an owned copy the card shows a clone, which must not be equipped.
  if (!recommendedItemAvailable_) return;
  EquipItem(recommendedItem_);
  RefreshStats();
  ClosePanel();
}

void UIEquipmentSelectionPanel::OpenCraftingPanel() {
  if (!recommendedItem_) return;
  // The recipe is marked as discovered before the crafting screen is asked to open on it.
  recommendedItem_->RecipeValue().SetRecipeDiscovered(true, false);
  if (links.openCraftFromRoster) links.openCraftFromRoster(recommendedItem_);
}

void UIEquipmentSelectionPanel::UpgradeItem() {
  if (!currentlyEquippedItem_) return;
  if (links.openUpgradeFromRoster) links.openUpgradeFromRoster(currentlyEquippedItem_);
  // Dropping the selection puts the confirm button back to "Unequip" for the piece in the slot.
  SetCurrentlySelectedItem(nullptr);
}

void UIEquipmentSelectionPanel::OnSortingDropdownChanged() {
  const int choice = sortingDropdown_.value();
  // An index outside kSorts, such as a negative one for no choice, is ignored and the sort stays
  // as it was.
  if (choice < 0 || choice >= static_cast<int>(std::size(kSorts))) return;
  inventory_->SetCurrentSort(kSorts[choice]);
  Refresh();
  Game().SavedState().CurrentSort() = inventory_->CurrentSort();
}

// Brings the drop-down in line with the saved sort each time the screen is enabled. A saved sort
// missing from kSorts leaves the drop-down unchanged.
void UIEquipmentSelectionPanel::OnEnable() {
  UIItemSelectionPanel::OnEnable();
  const SortType saved = Game().SavedState().CurrentSort();
  for (std::size_t i = 0; i < std::size(kSorts); ++i) {
    // Only a change of the value reaches the handler.
    if (kSorts[i] == saved) sortingDropdown_.SetValue(static_cast<int>(i));
  }
  // The screen can be enabled many times. Without this flag each opening would add another pair of
  // handlers, and one toggle would rebuild the list several times.
  if (!handlersRegistered_) {
    handlersRegistered_ = true;
    connections_.push_back(showEquippedItemsToggle_.ValueChanged.Subscribe([this](bool) { RefreshList(true); }));
    connections_.push_back(reverseOrderToggle_.ValueChanged.Subscribe([this](bool) { RefreshList(true); }));
  }
}

// Clears both the filters in the list and the remembered ones, so that the next rune slot does not
// bring them back. The reset holds even without a hero; only the list refresh needs one.
void UIEquipmentSelectionPanel::ResetFilters() {
  inventory_->SetCurrentFilter(InventoryFilter::Runes);
  inventory_->SetCurrentTierFilter(-1);
  if (previousFilterButton_) previousFilterButton_->SetHighlight(false);
  if (previousTierFilterButton_) previousTierFilterButton_->SetHighlight(false);
  previousFilterButton_ = nullptr;
  previousTierFilterButton_ = nullptr;
  filterResetButton_.SetShown(false);
  previousFilter_ = InventoryFilter::Runes;
  previousTierFilter_ = -1;
  if (!currentAdventurer_) return;
  // Worked out afresh with the same rule as in Activate: the rune in the slot gives its cost back.
  int remaining = static_cast<int>(currentAdventurer_->RemainingAttunement());
  if (auto* rune = dynamic_cast<EquippableRune*>(currentAdventurer_->GetEquippedItem(slot_)))
    remaining += AbilityCost(rune);
  inventory_->Refresh(currentAdventurer_, showEquippedItemsToggle_.isOn(), remaining, reverseOrderToggle_.isOn(), true);
}

// Works as a toggle with one button lit at a time. A first tap on Healing lights it and filters by
// Healing; a second puts it out and falls back to the wider filter that GetFilterAllForFilter
// gives. A generic button selects Equip and leaves the lit button alone.
void UIEquipmentSelectionPanel::ChangeFilter(UIInventoryFilterButton& button) {
  InventoryFilter choice = InventoryFilter::Equip;
  if (!button.Generic()) {
    if (previousFilterButton_) previousFilterButton_->SetHighlight(false);
    if (previousFilterButton_ == &button) {
      choice = UIInventoryFilterButton::GetFilterAllForFilter(button.Filter());
      previousFilterButton_ = nullptr;
    } else {
      previousFilterButton_ = &button;
      button.SetHighlight(true);
      choice = button.Filter();
    }
  }
  previousFilter_ = choice;
  inventory_->SetCurrentFilter(choice);
  RefreshList(true);
  filterResetButton_.SetShown(choice != InventoryFilter::Runes);
}

// The same toggle for tiers, independent of the effect filter. Tapping tier 2 limits the list to
// it, tapping tier 3 moves the light and the limit, and tapping tier 3 again sets -1, which lifts
// the limit.
void UIEquipmentSelectionPanel::ChangeTierFilter(UIInventoryTierFilterButton& button) {
  if (previousTierFilterButton_) previousTierFilterButton_->SetHighlight(false);
  if (previousTierFilterButton_ == &button) {
    previousTierFilterButton_ = nullptr;
    previousTierFilter_ = -1;
    inventory_->SetCurrentTierFilter(-1);
    RefreshList(true);
    return;
  }
  previousTierFilterButton_ = &button;
  button.SetHighlight(true);
  previousTierFilter_ = button.Tier();
  inventory_->SetCurrentTierFilter(previousTierFilter_);
  RefreshList(true);
  filterResetButton_.SetShown(true);
}

void UIEquipmentSelectionPanel::OpenFilterPanel() { filterPanel_->Screen().Enable(false, true, false); }

// Lets go of the hero, icon and selection, so that calls arriving while the screen is hidden find
// nothing to act on. The remembered filters and their lit buttons are kept for the next rune slot.
void UIEquipmentSelectionPanel::OnHide() {
  currentlySelectedItem_ = nullptr;
  if (currentlySelectedCard_) currentlySelectedCard_->SetSelected(false);
  currentlySelectedCard_ = nullptr;
  if (icon_) icon_->SetSelected(false);
  icon_ = nullptr;
  currentAdventurer_ = nullptr;
  currentlyEquippedItem_ = nullptr;
  // Runs after the pointers are cleared, so the button ends up as a disabled "Unequip" until the
  // next opening.
  RefreshConfirmButtonText();
  if (links.abilityUnselected) links.abilityUnselected();
  if (filterPanel_->active()) filterPanel_->Screen().Disable(false, true, true, false);
}

}  // namespace zv
