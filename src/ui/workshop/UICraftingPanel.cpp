/*
 * Runs the crafting page in its three modes over one list, one set of filters and one crafted-item
 * part. An Activate method calls Open to set the mode and the page, then Refresh to rebuild the
 * list. A tap in the list goes to OnSelectionChanged, which sets the current item and recipe;
 * RefreshItemInfo then computes the gold and ingredients for the mode, and StartCrafting passes
 * exactly those stored values to the workshop. The mode is held by both the page and the list and
 * must be the same in both. Filters live in the list, while the page remembers which buttons are
 * highlighted.
 */
#include "ui/workshop/UICraftingPanel.h"

#include <algorithm>

#include "core/AbbrevationUtility.h"
#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Inventory.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/Recipe.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv {

namespace {

// Same order as the names given to the drop-down in the constructor, because its index is used
// directly here: choice 3 is Name.
constexpr SortType kSorts[] = {SortType::Rarity, SortType::Tier, SortType::Upgrade, SortType::Name, SortType::Focus};
// The position matters: Open shows or hides the infusions button as generic_[3].
constexpr InventoryFilter kGeneric[] = {InventoryFilter::Weapons, InventoryFilter::Armors, InventoryFilter::Runes,
                                        InventoryFilter::Infusions};

GameManager* Game() { return GameManager::Instance(); }

bool Endless() {
  GameManager* game = Game();
  return game && game->SavedState().CurrentGameMode() == GameMode::Endless;
}

// Zero without a game, which keeps the features tied to paid areas hidden.
int PaidAreas() { return Game() ? static_cast<int>(Game()->SavedState().PaidAreas()) : 0; }

// The start button's label in each mode before anything is chosen.
const char* StartLabel(WorkMode mode) {
  // Indexed by the mode's number, so the order must follow the enum, as must the titles in Open.
  constexpr const char* kLabels[] = {"Craft", "Upgrade", "Dismantle"};
  return kLabels[static_cast<int>(mode)];
}

// With a current maximum of 5, a piece at level 3 passes. At level 5 it passes only if its rarity
// can rise or, in endless mode, if 5 also reaches MaxPossibleLevel; were that 10, it would be
// refused.
bool CanGoFurther(const EquippableItem& equip) {
  return equip.UpgradeLevel() < equip.MaxUpgradeLevel() || equip.CanUpgradeRarity() ||
         (Endless() && equip.UpgradeLevel() >= equip.MaxPossibleLevel());
}

}  // namespace

// ---- The list --------------------------------------------------------------------------------------

UICraftingRecipesPanel::UICraftingRecipesPanel(UICraftingPanel& owner, double visibleHeight)
    : UIInventoryIconsPanel(QStringLiteral("CraftingRecipes"), visibleHeight), owner_(owner) {}

// Decides which owned pieces the upgrade and dismantle lists keep. The crafting list is built from
// recipes in RefreshIcons and does not ask here.
bool UICraftingRecipesPanel::Offers(const InventoryItem& item) const {
  const auto* equip = dynamic_cast<const EquippableItem*>(&item);
  // A piece already in an upgrade or dismantle job is left out, so it cannot be given to a second
  // one.
  if (!equip || dynamic_cast<const Amplifier*>(equip) || equip->IsDismantling || equip->IsUpgrading) return false;
  switch (Mode) {
    case WorkMode::Dismantling:
      // A worn piece is not offered, nor one whose recipe costs no gold.
      return !equip->PreventDismantling() && !equip->Wearer() && equip->RecipeValue().GoldCost() > 0;
    case WorkMode::Upgrading:
      if (equip->RecipeValue().Ingredients().empty()) return false;
      // With the buyable toggle on, the check is made with its first argument false. The list can
      // then hold pieces whose button reads Queue Upgrade, because RefreshUpgradeRecipe asks with
      // true.
      if (ShowOnlyAvailable() && !equip->GetUpgradeable(!ShowBuyable(), false)) return false;
      return CanGoFurther(*equip);
    case WorkMode::Crafting:
      return true;
  }
  return false;
}

// Crafting lists one result item for each discovered recipe that passes; the other modes list what
// the player owns. Both ways end in the base class, which shows the rows. Without a game the list
// is empty.
void UICraftingRecipesPanel::RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition,
                                          bool showInfusions) {
  GameManager* game = Game();
  ItemList items;
  if (game && Mode == WorkMode::Crafting) {
    for (Recipe* recipe : game->DiscoveredRecipes()) {
      if (!recipe || (ShowOnlyAvailable() && !recipe->Craftable())) continue;
      ItemPtr item = game->GetItemByID(recipe->ResultID(), false);
      if (!item) continue;
      // Applied here by hand, because FilterItems below is given no hero. A result that is not
      // equippable cannot be recommended and is dropped.
      if (CurrentFilteringAdventurer) {
        const auto* equip = dynamic_cast<const EquippableItem*>(item.get());
        if (!equip || !CurrentFilteringAdventurer->IsItemRecommended(*equip)) continue;
      }
      items.push_back(std::move(item));
    }
    items = Inventory::FilterItems(items, CurrentFilter, CurrentTierFilter, false, remainingAttunement, nullptr,
                                   CurrentStatFilter(), showInfusions, nullptr);
    Inventory::SortItems(CurrentSort(), items, nullptr, CurrentStatFilter());
  } else if (game) {
    // Heroes narrow the list only while upgrading; dismantling passes null for both, so a hero
    // filter left from another mode has no effect there.
    const bool upgrading = Mode == WorkMode::Upgrading;
    items =
        game->GetPlayerInventorySortedItems(CurrentSort(), CurrentFilter, CurrentTierFilter, false, remainingAttunement,
                                            upgrading ? CurrentAdventurer : nullptr, CurrentStatFilter(), showInfusions,
                                            upgrading ? CurrentFilteringAdventurer : nullptr);
    // The inventory knows the filters but not the rules of the mode, so those are applied to its
    // result. Erasing keeps the sorted order.
    std::erase_if(items, [this](const ItemPtr& item) { return !item || !Offers(*item); });
  }
  UIInventoryIconsPanel::RefreshIcons(std::move(items), reverseSort, resetPosition);
}

// Draws one row into a card view that may have shown another row before, so everything is set
// again. An index outside the list is ignored.
void UICraftingRecipesPanel::FillItem(int index, EquipmentCardBase& view) {
  if (index < 0 || index >= RowCount()) return;
  const ItemPtr& item = CurrentItems()[static_cast<std::size_t>(index)];
  const bool selected = item == selectedItem_;
  // This view drew the selected item earlier and now draws a different one. Keeping the pointer
  // would leave selectedIcon_ on the wrong card.
  if (&view == selectedIcon_ && !selected) selectedIcon_ = nullptr;
  if (selected) selectedIcon_ = &view;
  view.SetActive(true);
  // Upgrade rows are drawn in the dismantling style; only crafting rows have their own, and only
  // they carry the new mark.
  view.Refresh(item, Mode == WorkMode::Crafting ? WorkMode::Crafting : WorkMode::Dismantling, selected, true, false);
  if (Mode == WorkMode::Crafting) view.RefreshNewIcon();
}

// The base class changes the selection first, since the page reads it back from the list in
// OnSelectionChanged. UnselectIcon keeps the same order.
void UICraftingRecipesPanel::OnIconClicked(EquipmentCardBase& icon) {
  UIInventoryIconsPanel::OnIconClicked(icon);
  owner_.OnSelectionChanged();
}

void UICraftingRecipesPanel::UnselectIcon() {
  UIInventoryIconsPanel::UnselectIcon();
  owner_.OnSelectionChanged();
}

// ---- The screen ------------------------------------------------------------------------------------

UICraftingPanel::UICraftingPanel()
    : Node(QStringLiteral("CraftingPanel"), false),
      backable_(*this, {.tab = Tabs::Workshop, .fullScreen = true}),
      filterNode_(QStringLiteral("CraftingFilters"), false),
      filterPanel_(filterNode_, {.tab = Tabs::Workshop}),
      craftedNode_(QStringLiteral("CraftedItem"), false),
      craftedItem_(craftedNode_, {.tab = Tabs::Workshop, .enableBackButton = false}),
      recipesPanel_(*this, 330),
      upgradedEquipmentDescription_(QStringLiteral("UpgradedEquipment"), false) {
  Adopt(filterNode_);
  Adopt(craftedNode_);
  Adopt(recipesPanel_);
  // Placed under the crafted-item node and not the page, so it belongs to the part that opens and
  // closes with the selection.
  craftedNode_.Adopt(upgradedEquipmentDescription_);
  for (std::size_t i = 0; i < generic_.size(); ++i) {
    generic_[i] = &filterNode_.Make<UIInventoryFilterButton>(kGeneric[i], true);
    // The button pointer is captured by value: the loop is over by the time it is tapped.
    bindings_.push_back(generic_[i]->Tapped.Subscribe([this, b = generic_[i]] { ChangeFilter(*b, true); }));
  }
  for (auto& button : specific_) {
    // All is only a starting value; SetupSpecificFilters gives these buttons their kinds whenever
    // the category changes.
    button = &filterNode_.Make<UIInventoryFilterButton>(InventoryFilter::All, false);
    bindings_.push_back(button->Tapped.Subscribe([this, b = button] { ChangeFilter(*b, true); }));
  }
  for (int tier = 0; tier < kTiers; ++tier) {
    auto* button = &filterNode_.Make<UIInventoryTierFilterButton>(tier);
    tiers_[static_cast<std::size_t>(tier)] = button;
    bindings_.push_back(button->Tapped.Subscribe([this, button] { ChangeTierFilter(*button, true); }));
  }
  for (int i = 0; i < kIngredientLines; ++i)
    ingredients_[static_cast<std::size_t>(i)] =
        &craftedNode_.Make<UIIngredientDescription>(QStringLiteral("Ingredient_%1").arg(i));
  sortingDropdown_.SetOptions({"Rarity", "Tier", "Upgrade", "Name", "Focus"});
  showAbilityDetails_.SetIsOnWithoutNotify(true);

  bindings_.push_back(craftingButton_.Clicked.Subscribe([this] { StartCrafting(); }));
  bindings_.push_back(backButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
  bindings_.push_back(resetFiltersButton_.Clicked.Subscribe([this] { ResetFilters(true); }));
  bindings_.push_back(filtersButton_.Clicked.Subscribe([this] { filterPanel_.Enable(false, true, false); }));
  bindings_.push_back(
      closeFiltersButton_.Clicked.Subscribe([this] { filterPanel_.Disable(false, true, true, false); }));
  bindings_.push_back(heroFilterButton_.Clicked.Subscribe([this] { OpenHeroFilter(); }));
  bindings_.push_back(statFilterButton_.Clicked.Subscribe([this] {
    if (openStatPicker) openStatPicker();
  }));
  bindings_.push_back(compareButton_.Clicked.Subscribe([this] { OnCompareItemTapped(); }));
  bindings_.push_back(sortingDropdown_.ValueChanged.Subscribe([this](int) { OnSortingDropdownChanged(); }));
  // One handler serves all four, because Refresh reads the state of every toggle itself.
  for (Toggle* toggle : {&showCraftable_, &reverseSort_, &showBuyables_, &showInfusions_})
    bindings_.push_back(toggle->ValueChanged.Subscribe([this](bool value) { OnToggleChanged(value); }));
  bindings_.push_back(
      showAbilityDetails_.ValueChanged.Subscribe([this](bool value) { OnAbilityToggleChanged(value); }));
}

UICraftingPanel::~UICraftingPanel() = default;

QVariantList UICraftingPanel::genericButtons() const {
  QVariantList list;
  for (auto* b : generic_) list.push_back(QVariant::fromValue(b));
  return list;
}
QVariantList UICraftingPanel::specificButtons() const {
  QVariantList list;
  for (auto* b : specific_) list.push_back(QVariant::fromValue(b));
  return list;
}
QVariantList UICraftingPanel::tierButtons() const {
  QVariantList list;
  for (auto* b : tiers_) list.push_back(QVariant::fromValue(b));
  return list;
}
QVariantList UICraftingPanel::ingredients() const {
  QVariantList list;
  for (auto* line : ingredients_) list.push_back(QVariant::fromValue(line));
  return list;
}

// Sets the unfiltered start state without building a list, as no mode has been opened yet; the
// Activate methods build it.
void UICraftingPanel::OnCreate() { ResetFilters(false); }

void UICraftingPanel::OnEnable() {
  if (GameManager* game = Game()) {
    SaveData_New& data = game->SavedState();
    // A saved sort this screen does not offer (another screen's) leaves the list on the first choice,
    // so the drop-down always names the order shown; the saved value stays for its own screen.
    const auto* sort = std::find(std::begin(kSorts), std::end(kSorts), data.CurrentSort());
    // A saved Name gives choice 3; a sort missing from kSorts gives 0, Rarity.
    const int choice = sort != std::end(kSorts) ? static_cast<int>(sort - std::begin(kSorts)) : 0;
    sortingDropdown_.SetValueWithoutNotify(choice);
    recipesPanel_.SetCurrentSort(kSorts[choice]);
    RefreshBuyablesToggle();
    // The infusions toggle appears from four paid areas on and the ability toggle goes away at
    // five, so with exactly four both are shown.
    showInfusions_.SetShown(data.PaidAreas() > 3);
    showAbilityDetails_.SetShown(data.PaidAreas() < 5);
    // SetIsOn notifies, unlike the calls above. The flag makes OnAbilityToggleChanged ignore that,
    // so loading the setting neither writes it back nor refreshes the list.
    ignoreAbilityToggle_ = true;
    showAbilityDetails_.SetIsOn(!data.SimpleAbilities);
    ignoreAbilityToggle_ = false;
  }
}

// The filter and crafted-item parts are screens of their own, so they are closed along with the
// page if still open.
void UICraftingPanel::OnDisable() {
  if (filterNode_.active()) filterPanel_.Disable(false, true, true, false);
  if (craftedNode_.active()) craftedItem_.Disable(false, true, true, false);
}

// False too when there is no workshop page, which then reads as No Free Slot.
bool UICraftingPanel::FreeSlot() const {
  const UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  return workshop && workshop->FirstAvailableIcon() != nullptr;
}

// The toggle loosens the availability check in Offers. That check is made only while upgrading
// with showCraftable on, so in other states it would change nothing and is hidden.
void UICraftingPanel::RefreshBuyablesToggle() {
  showBuyables_.SetShown(currentWorkMode_ == WorkMode::Upgrading && PaidAreas() > 1 && showCraftable_.isOn());
}

// The shared start of all modes. The mode is stored first, because the item info, the list and the
// buyable toggle all depend on it. The list is not rebuilt here: the caller must call Refresh
// afterwards, or the rows of the previous mode remain.
void UICraftingPanel::Open(WorkMode mode) {
  currentWorkMode_ = mode;
  recipesPanel_.Mode = mode;
  const char* titles[] = {"Craft Item", "Upgrade Item", "Dismantle Item"};
  pageTitle_.SetText(titles[static_cast<int>(mode)]);
  craftingButtonText_.SetText(StartLabel(mode));
  generic_[3]->SetActive(PaidAreas() > 3);
  if (PaidAreas() > 3 && offerTutorial) offerTutorial(AutoTutorials::Infusions);
  // The tiers offered follow the player's progress.
  for (auto* tier : tiers_) tier->Refresh();
  // The ingredient lines can still be looked at with every slot taken; only starting is blocked.
  // FillIngredients and OnSelectionChanged make the same test when they set the button or label
  // again.
  if (!FreeSlot()) {
    craftingButtonText_.SetText("No Free Slot");
    craftingButton_.SetInteractable(false);
  }
  statFilterButton_.SetShown(Game() && Game()->SavedState().UnlockedAreas() > 1);
  RefreshItemInfo();
  const UISettings& ui = UISettings::Instance();
  ShowPicture(modeImage_, mode == WorkMode::Crafting    ? ui.craftingImage
                          : mode == WorkMode::Upgrading ? ui.upgradingImage
                                                        : ui.dismantlingImage);
  modeImage_.SetShown(true);
  backable_.Enable(false, true, false);
  RefreshBuyablesToggle();
}

void UICraftingPanel::ActivateCrafting() {
  Open(WorkMode::Crafting);
  showCraftable_.SetShown(true);
  recipesPanel_.CurrentAdventurer = nullptr;
  // The Hero filter is dropped along with the hero just cleared; the plain Equip filter takes its
  // place before the list is built.
  if (recipesPanel_.CurrentFilter == InventoryFilter::Hero) recipesPanel_.CurrentFilter = InventoryFilter::Equip;
  Refresh(true);
  // Without a picker callback the button would do nothing, so it is hidden.
  heroFilterButton_.SetShown(static_cast<bool>(openHeroPicker));
  filtersButton_.SetShown(true);
}

// Call it before ActivateCrafting, which builds the list: the toggle is set without notice and
// nothing is refreshed here. It is turned on only if at least one discovered recipe can be made,
// so that it does not empty the list by itself.
void UICraftingPanel::ShowWhatCanBeMadeNow() {
  GameManager* game = Game();
  if (!game) return;
  const auto& recipes = game->DiscoveredRecipes();
  if (std::any_of(recipes.begin(), recipes.end(), [](const Recipe* recipe) { return recipe && recipe->Craftable(); }))
    showCraftable_.SetIsOnWithoutNotify(true);
}

// With a piece, the kind and tier filters are changed without refreshing, the list is built once,
// and only then is the piece selected, since SelectIcon searches the rows by identifier and
// upgrade level. OnSelectionChanged then fills the crafted-item part.
void UICraftingPanel::ActivateUpgrading(const std::shared_ptr<EquippableItem>& equip) {
  Open(WorkMode::Upgrading);
  showCraftable_.SetShown(true);
  heroFilterButton_.SetShown(static_cast<bool>(openHeroPicker));
  if (equip) {
    ChangeFilter(*equip, false);
    // Keeps the index inside the button array: a level of kTiers or more takes the last button, a
    // negative one the first.
    const int tier = std::clamp(equip->ItemLevel(), 0, kTiers - 1);
    ChangeTierFilter(*tiers_[static_cast<std::size_t>(tier)], false);
    Refresh(true);
    recipesPanel_.SelectIcon(equip->ItemID(), equip->UpgradeLevel());
    OnSelectionChanged();
  } else {
    // Nothing is chosen yet: a recipe selected while crafting is a template and must not be offered.
    Refresh(true);
  }
  filtersButton_.SetShown(true);
}

void UICraftingPanel::ActivateDismantling() {
  Open(WorkMode::Dismantling);
  showCraftable_.SetShown(false);
  heroFilterButton_.SetShown(false);
  recipesPanel_.CurrentAdventurer = nullptr;
  if (recipesPanel_.CurrentFilter == InventoryFilter::Hero) recipesPanel_.CurrentFilter = InventoryFilter::Equip;
  Refresh(true);
}

void UICraftingPanel::Refresh(bool unselectIcon) {
  // The toggle is hidden while dismantling but may still be on from another mode, so its state is
  // ignored there.
  const bool onlyAvailable = currentWorkMode_ != WorkMode::Dismantling && showCraftable_.isOn();
  recipesPanel_.Refresh(onlyAvailable, unselectIcon, -1, reverseSort_.isOn(), true, showBuyables_.isOn(),
                        showInfusions_.isOn());
}

// ---- Filters ---------------------------------------------------------------------------------------

void UICraftingPanel::RefreshResetButton() {
  // These four values together mean unfiltered, and ResetFilters restores the same ones. A new
  // kind of filter has to be added in both places.
  resetFiltersButton_.SetShown(recipesPanel_.CurrentFilter != InventoryFilter::Equip ||
                               recipesPanel_.CurrentTierFilter != -1 || recipesPanel_.CurrentFilteringAdventurer ||
                               recipesPanel_.CurrentStatFilter() != AttributeType::NONE);
}

// Turns the second row of buttons into the kinds of a category: three for weapons, five each for
// runes and armors. Any other filter, infusions included, hides the whole row.
void UICraftingPanel::SetupSpecificFilters(InventoryFilter filter) {
  std::vector<InventoryFilter> kinds;
  switch (filter) {
    case InventoryFilter::Weapons:
      kinds = {InventoryFilter::Weapon1h, InventoryFilter::Weapon2h, InventoryFilter::Offhand};
      break;
    case InventoryFilter::Runes:
      kinds = {InventoryFilter::Offense, InventoryFilter::Healing, InventoryFilter::Disruption,
               InventoryFilter::Support, InventoryFilter::Strikes};
      break;
    case InventoryFilter::Armors:
      kinds = {InventoryFilter::Head, InventoryFilter::Chest, InventoryFilter::Hands, InventoryFilter::Feet,
               InventoryFilter::Aura};
      break;
    default:
      break;
  }
  for (std::size_t i = 0; i < specific_.size(); ++i) {
    const bool shown = i < kinds.size();
    // A hidden button keeps its old kind: going from armors to weapons sets the first three, while
    // a fourth still holds Feet. Code that searches by filter must check active() as well.
    if (shown) specific_[i]->SetFilter(kinds[i]);
    specific_[i]->SetActive(shown);
  }
}

// Handles a tap, where a second tap on the highlighted button undoes it. Weapons tapped twice ends
// at Equip with no kinds shown; Weapon1h tapped twice goes back to the filter of its whole
// category.
void UICraftingPanel::ChangeFilter(UIInventoryFilterButton& button, bool doRefresh) {
  InventoryFilter filter = button.Filter();
  if (button.Generic()) {
    // A kind belongs to the category it was chosen in, and the buttons are about to get new kinds,
    // so its highlight goes first.
    if (previousSpecific_) previousSpecific_->SetHighlight(false);
    previousSpecific_ = nullptr;
    if (previousGeneric_ == &button) {
      button.SetHighlight(false);
      previousGeneric_ = nullptr;
      filter = InventoryFilter::Equip;
    } else {
      if (previousGeneric_) previousGeneric_->SetHighlight(false);
      button.SetHighlight(true);
      previousGeneric_ = &button;
    }
    SetupSpecificFilters(filter);
  } else {
    if (previousSpecific_) previousSpecific_->SetHighlight(false);
    if (previousSpecific_ == &button) {
      previousSpecific_ = nullptr;
      filter = UIInventoryFilterButton::GetFilterAllForFilter(filter);
    } else {
      button.SetHighlight(true);
      previousSpecific_ = &button;
    }
  }
  recipesPanel_.CurrentFilter = filter;
  // The infusions filter needs the toggle on, since the list is also told whether to show
  // infusions. Set without notice to avoid an extra refresh, which doRefresh may not want.
  if (filter == InventoryFilter::Infusions) showInfusions_.SetIsOnWithoutNotify(true);
  if (doRefresh) Refresh(true);
  RefreshResetButton();
}

// Sets the filter to the kind of a given piece. Unlike a tap it clears all highlights first, so
// asking for the kind already chosen keeps it on.
void UICraftingPanel::ChangeFilter(const EquippableItem& equip, bool doRefresh) {
  for (auto* b : generic_) b->SetHighlight(false);
  for (auto* b : specific_) b->SetHighlight(false);
  previousGeneric_ = nullptr;
  previousSpecific_ = nullptr;
  const InventoryFilter filter = UIInventoryFilterButton::EquipmentToFilter(equip);
  const InventoryFilter category = UIInventoryFilterButton::GetFilterAllForFilter(filter);
  for (auto* b : generic_) {
    if (b->Filter() == category) {
      b->SetHighlight(true);
      previousGeneric_ = b;
    }
  }
  SetupSpecificFilters(category);
  for (auto* b : specific_) {
    // Only active buttons count, as hidden ones hold kinds of an earlier category.
    if (b->active() && b->Filter() == filter) {
      b->SetHighlight(true);
      previousSpecific_ = b;
    }
  }
  recipesPanel_.CurrentFilter = filter;
  if (filter == InventoryFilter::Infusions) showInfusions_.SetIsOnWithoutNotify(true);
  if (doRefresh) Refresh(true);
  RefreshResetButton();
}

// A tier tapped again switches back to -1, the value for no tier filter; another tier replaces the
// one before, so at most one is highlighted.
void UICraftingPanel::ChangeTierFilter(UIInventoryTierFilterButton& filter, bool doRefresh) {
  if (previousTier_ == &filter) {
    filter.SetHighlight(false);
    previousTier_ = nullptr;
    recipesPanel_.CurrentTierFilter = -1;
    if (doRefresh) Refresh(true);
    return;
  }
  if (previousTier_) previousTier_->SetHighlight(false);
  filter.SetHighlight(true);
  previousTier_ = &filter;
  recipesPanel_.CurrentTierFilter = filter.Tier();
  if (doRefresh) Refresh(true);
  RefreshResetButton();
}

void UICraftingPanel::OpenHeroFilter() {
  if (openHeroPicker) openHeroPicker();
}

// Null removes the hero filter. The pointer is kept by the list and used at each later refresh, so
// the hero must stay alive while it is set.
void UICraftingPanel::ChangeHeroFilter(Adventurer* adventurer) {
  recipesPanel_.CurrentFilteringAdventurer = adventurer;
  Refresh(true);
  RefreshResetButton();
}

void UICraftingPanel::ChangeStatFilter(AttributeType type) {
  recipesPanel_.SetCurrentStatFilter(type);
  Refresh(true);
  RefreshResetButton();
}

// Returns filters, highlights and remembered buttons together: a remembered button left behind
// would make the next tap on it count as a second one. The sort order and the toggles are not
// filters and stay as they are.
void UICraftingPanel::ResetFilters(bool doRefresh) {
  for (auto* b : generic_) b->SetHighlight(false);
  for (auto* b : specific_) b->SetHighlight(false);
  for (auto* b : tiers_) b->SetHighlight(false);
  previousGeneric_ = previousSpecific_ = nullptr;
  previousTier_ = nullptr;
  recipesPanel_.CurrentAdventurer = nullptr;
  recipesPanel_.CurrentFilteringAdventurer = nullptr;
  recipesPanel_.CurrentFilter = InventoryFilter::Equip;
  recipesPanel_.CurrentTierFilter = -1;
  recipesPanel_.SetCurrentStatFilter(AttributeType::NONE);
  SetupSpecificFilters(InventoryFilter::Equip);
  resetFiltersButton_.SetShown(false);
  if (doRefresh) Refresh(true);
}

// ---- Controls --------------------------------------------------------------------------------------

void UICraftingPanel::OnSortingDropdownChanged() {
  // Keeps the index within the five entries of kSorts; a value of -1, for instance, gives Rarity.
  const int choice = std::clamp(sortingDropdown_.value(), 0, 4);
  recipesPanel_.SetCurrentSort(kSorts[choice]);
  Refresh(true);
  // Saved only on a change made in the drop-down. OnEnable sets it without notice, so falling back
  // to Rarity does not overwrite a sort saved by another screen.
  if (GameManager* game = Game()) game->SavedState().CurrentSort() = kSorts[choice];
}

void UICraftingPanel::OnToggleChanged(bool /*value*/) {
  // showCraftable decides whether the buyable toggle is shown, so that is brought up to date with
  // each change.
  RefreshBuyablesToggle();
  Refresh(true);
}

void UICraftingPanel::OnAbilityToggleChanged(bool value) {
  if (ignoreAbilityToggle_) return;
  // The toggle says details are shown and the saved setting says they are simple, hence the
  // negation here and in OnEnable.
  if (GameManager* game = Game()) game->SavedState().SimpleAbilities = !value;
  // Keeps the selection, unlike a change of filter.
  Refresh(false);
}

void UICraftingPanel::OnCompareItemTapped() {
  auto equip = std::dynamic_pointer_cast<EquippableItem>(currentItem_);
  if (equip && openComparison) openComparison(equip);
}

// ---- Selection and the recipe ----------------------------------------------------------------------

void UICraftingPanel::OnSelectionChanged() {
  // The one place where the list's selection becomes the page's current item. It can run again
  // with the same selection, as it does after a purchase of materials, and then just recomputes
  // the costs and labels.
  const ItemPtr& selected = recipesPanel_.CurrentlySelectedItem();
  if (selected) {
    currentItem_ = selected;
    // Cleared before the mode is looked at, so an upgrade job is handed no recipe and one from an
    // earlier choice cannot linger.
    currentRecipe_ = nullptr;
    if (currentWorkMode_ == WorkMode::Upgrading) {
      upgradedEquipmentBackground_.SetShown(true);
      upgradedEquipmentDescription_.Refresh(currentItem_, WorkMode::Upgrading, false, true, false);
    } else {
      upgradedEquipmentBackground_.SetShown(false);
      if (currentItem_->ItemID() != 0 && Game()) currentRecipe_ = Game()->GetRecipeByResultID(currentItem_->ItemID());
    }
    modeImage_.SetShown(false);
  } else {
    craftingButton_.SetInteractable(false);
    // The disabled button says what it would start, not what the choice just cleared would have.
    craftingButtonText_.SetText(FreeSlot() ? StartLabel(currentWorkMode_) : "No Free Slot");
    // Without a current item StartCrafting refuses, and RefreshItemInfo below closes the
    // crafted-item part.
    currentItem_.reset();
    currentRecipe_ = nullptr;
    modeImage_.SetShown(true);
  }
  RefreshItemInfo();
}

// Also called by Open before the page is shown, so every branch must cope with no item: each then
// closes the crafted-item part.
void UICraftingPanel::RefreshItemInfo() {
  auto* equip = dynamic_cast<EquippableItem*>(currentItem_.get());
  switch (currentWorkMode_) {
    case WorkMode::Crafting:
      RefreshCraftingRecipe();
      break;
    case WorkMode::Upgrading:
      if (equip) {
        RefreshUpgradeRecipe(*equip);
      } else {
        craftedItem_.Disable(false, true, true, false);
      }
      break;
    case WorkMode::Dismantling:
      RefreshDismantleRecipe();
      break;
  }
}

void UICraftingPanel::FillIngredients(bool showInventoryQuantity) {
  craftedItem_.Enable(false, true, false);
  for (int i = 0; i < kIngredientLines; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool shown = at < currentIngredientsList_.size() && currentIngredientsList_[at] &&
                       currentIngredientsList_[at]->StackedQuantity() > 0;
    ingredients_[at]->Activate(shown ? currentIngredientsList_[at] : nullptr, showInventoryQuantity);
  }
  // Whether the cost can be paid plays no part: a job that cannot be paid is queued, and the
  // callers say so in the label.
  craftingButton_.SetInteractable(FreeSlot());
}

void UICraftingPanel::RefreshCraftingRecipe() {
  if (!currentRecipe_) {
    craftedItem_.Disable(false, true, true, false);
    compareButton_.SetShown(false);
    return;
  }
  // Kept in a member and not just displayed, because StartCrafting passes it on.
  currentGoldCost_ = currentRecipe_->GoldCost();
  goldCost_.SetText(GuildUtils::GoldCost(currentGoldCost_, true));
  currentIngredientsList_ = currentRecipe_->Ingredients();
  FillIngredients(true);
  // The full workshop is tested first, so it hides whether the recipe could be paid.
  craftingButtonText_.SetText(!FreeSlot() ? "No Free Slot" : currentRecipe_->Craftable() ? "Craft" : "Queue Craft");
  const auto* equip = dynamic_cast<const EquippableItem*>(currentItem_.get());
  // Infusions and pieces for the ActiveRune1 slot get no comparison.
  compareButton_.SetShown(equip && equip->Slot() != EquipmentSlot::Infusion &&
                          equip->Slot() != EquipmentSlot::ActiveRune1);
}

// Gold and ingredients come from the piece itself, since they depend on its present state and
// currentRecipe_ is null in this mode.
void UICraftingPanel::RefreshUpgradeRecipe(EquippableItem& item) {
  currentGoldCost_ = item.UpgradeGoldCost();
  goldCost_.SetText(GuildUtils::GoldCost(currentGoldCost_, true));
  currentIngredientsList_ = item.UpgradeIngredients();
  FillIngredients(true);
  craftingButtonText_.SetText(!FreeSlot()                        ? "No Free Slot"
                              : item.GetUpgradeable(true, false) ? "Upgrade"
                                                                 : "Queue Upgrade");
  compareButton_.SetShown(false);
}

void UICraftingPanel::RefreshDismantleRecipe() {
  auto* equip = dynamic_cast<EquippableItem*>(currentItem_.get());
  if (!equip) {
    craftedItem_.Disable(false, true, true, false);
    compareButton_.SetShown(false);
    return;
  }
  // In this mode the gold and the ingredients are what the player gets back, not a price. They use
  // the same members, so StartCrafting needs no special case.
  currentGoldCost_ = GuildUtils::GetDismantlingGold(*equip);
  goldCost_.SetText("<color=#7BC56CFF>" + AbbrevationUtility::AbbreviateNumber(static_cast<float>(currentGoldCost_)) +
                    "</color>");
  currentIngredientsList_ = GuildUtils::GetDismantlingIngredients(*equip);
  // The amounts in stock are left out, as nothing has to be paid.
  FillIngredients(false);
  if (!FreeSlot()) craftingButtonText_.SetText("No Free Slot");
  compareButton_.SetShown(false);
}

void UICraftingPanel::StartCrafting() {
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  // The slot is looked up again at the moment of the tap, since it may have been taken after the
  // button was enabled.
  if (!workshop || !currentItem_ || !workshop->FirstAvailableIcon()) return;
  // The selected object itself is passed, not a clone, so an upgrade or dismantle job works on the
  // piece the player owns. It is handed over before anything closes, while the item, costs and
  // recipe still belong together.
  workshop->StartJob(currentItem_, currentWorkMode_, currentIngredientsList_, currentGoldCost_, currentRecipe_);
  // The parts close before the page; OnDisable then only has to close what is still active.
  if (filterNode_.active()) filterPanel_.Disable(false, true, true, false);
  craftedItem_.Disable(false, true, true, false);
  backable_.Disable(false, true, true, false);
}

}  // namespace zv
