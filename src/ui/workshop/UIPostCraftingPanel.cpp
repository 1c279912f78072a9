/*
 * Fills the results popup through one of three entries: a collected workshop slot, an upgrade
 * offer for a single piece, or the refund of a canceled job. Each entry sets currentMode_ and
 * currentItem_ before it calls the helpers that read them to fill the ingredient lines and decide
 * on the buttons. Collecting a job also grants experience and reports to quests and achievements,
 * so that path should run once per finished job, while the offer can be drawn again freely. Close
 * drops the item, after which the upgrade and equip taps return early.
 */
#include "ui/workshop/UIPostCraftingPanel.h"

#include <algorithm>

#include "core/Numbers.h"
#include "flow/GameManager.h"
#include "flow/QuestManager.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "save/SaveData_New.h"
#include "ui/shell/UIManager.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv {

namespace {

bool Endless() {
  GameManager* game = GameManager::Instance();
  return game && game->SavedState().CurrentGameMode() == GameMode::Endless;
}

// A piece the player still holds and that no dismantling holds: the only pieces an offer may upgrade.
bool Offerable(const EquippableItem& equip) {
  if (equip.IsDismantling) return false;
  GameManager* game = GameManager::Instance();
  if (!game) return false;
  const ItemList& held = game->PlayerInventory().EquippableItems();
  // Pieces are compared by address, so another piece with the same stats does not make this one
  // offerable.
  return std::any_of(held.begin(), held.end(), [&](const ItemPtr& item) { return item.get() == &equip; });
}

// The completed-quest card offers a quest the result completed.
void InitQuestCard() {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->hooks.initQuestCard) ui->hooks.initQuestCard();
}

}  // namespace

UIPostCraftingPanel::UIPostCraftingPanel(QString name)
    : Node(std::move(name), false),
      backable_(*this, {.tab = Tabs::Global}),
      itemDescription_(QStringLiteral("ItemDescription"), false),
      itemPlusDescription_(QStringLiteral("ItemPlusDescription"), false),
      autoFade_(QStringLiteral("DoubleUpgrade")) {
  Adopt(itemDescription_);
  Adopt(itemPlusDescription_);
  Adopt(autoFade_);
  for (int i = 0; i < kMaterialPictures; ++i) {
    // The array owns these pictures, whereas ingredients_ below only keeps plain pointers to what
    // Make returned and deletes nothing.
    auto& picture = dismantlingItems_[static_cast<std::size_t>(i)];
    picture = std::make_unique<UIItemIcon>(QStringLiteral("Material_%1").arg(i), false);
    Adopt(*picture);
  }
  for (int i = 0; i < kIngredientLines; ++i)
    ingredients_[static_cast<std::size_t>(i)] = &Make<UIIngredientDescription>(QStringLiteral("Ingredient_%1").arg(i));
  taps_.push_back(upgradeAgainButton_.Clicked.Subscribe([this] { UpgradeAgain(); }));
  taps_.push_back(equipToButton_.Clicked.Subscribe([this] { OnEquipToTapped(); }));
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { Close(); }));
}

QVariantList UIPostCraftingPanel::dismantlingItems() const {
  QVariantList list;
  for (const auto& picture : dismantlingItems_) list.push_back(QVariant::fromValue(picture.get()));
  return list;
}

QVariantList UIPostCraftingPanel::ingredients() const {
  QVariantList list;
  for (UIIngredientDescription* line : ingredients_) list.push_back(QVariant::fromValue(line));
  return list;
}

// True while a level or a rarity step remains; in endless mode any equippable piece qualifies. A
// piece at level 10 of 10 still counts if its rarity can rise. With no item, or one that is not
// equippable, the cast gives null and the answer is false.
bool UIPostCraftingPanel::CanGoFurther() const {
  const auto* equip = dynamic_cast<const EquippableItem*>(currentItem_.get());
  return equip && (equip->UpgradeLevel() < equip->MaxUpgradeLevel() || equip->CanUpgradeRarity() || Endless());
}

// Experience, the quest notice and the achievements are all triggered from here, so a second call
// for the same job would grant them again.
void UIPostCraftingPanel::Refresh(UIWorkshopItemIcon& icon) {
  currentMode_ = icon.CurrentMode;
  currentItem_ = icon.Item();
  backable_.Enable(false, true, false);
  // The piece as it stands is drawn in Crafting mode and the preview below in Upgrading mode,
  // whichever job was collected.
  itemDescription_.Refresh(currentItem_, WorkMode::Crafting, false, true, false);
  const bool dismantling = currentMode_ == WorkMode::Dismantling;
  dismantlingObject_.SetShown(dismantling);
  nonDismantlingObject_.SetShown(!dismantling);
  const bool further = CanGoFurther();
  // Without a further step the preview is not refilled, and notMaxedItemObject_ is switched off
  // instead.
  if (further) itemPlusDescription_.Refresh(currentItem_, WorkMode::Upgrading, false, true, false);
  notMaxedItemObject_.SetShown(further);

  GameManager& game = *GameManager::Instance();
  auto* equip = dynamic_cast<EquippableItem*>(currentItem_.get());
  float exp = 0;
  switch (currentMode_) {
    case WorkMode::Dismantling:
      dismantleTitle_.SetText("Dismantling Completed!");
      // The share is taken from the gold given back: 250 gold yields 25 experience.
      exp = static_cast<float>(icon.DismantlingGold) * kDismantlingExpRatio;
      goldGained_.SetText(std::to_string(icon.DismantlingGold));
      ShowMaterials(icon.DismantlingItems);
      break;
    case WorkMode::Upgrading:
      title_.SetText("Upgrade Completed!");
      if (equip) {
        // This check picks only the caption. Whether the button reacts is decided in
        // RefreshIngredients, from IsUpgrading and CanGoFurther.
        upgradeAgainText_.SetText(equip->GetUpgradeable(true, false) ? "Upgrade Again" : "Queue Upgrade");
        exp = static_cast<float>(equip->GetUpgradeGoldCost(equip->UpgradeLevel(), false)) * kUpgradingExpRatio;
      }
      upgradeAgainButton_.SetShown(true);
      RefreshIngredients();
      if (equip) {
        game.QuestManagerValue().OnUpgradeCompleted(equip->UpgradeLevel());
        if (GameAchievements* achievements = game.Hooks().achievements) achievements->OnEquipmentUpgraded(*equip);
      }
      break;
    case WorkMode::Crafting:
      title_.SetText("Crafting Completed!");
      if (equip) {
        upgradeAgainText_.SetText(equip->GetUpgradeable(true, false) ? "Upgrade Item" : "Queue Upgrade");
        exp = static_cast<float>(equip->RecipeValue().GoldCost()) * kCraftingExpRatio;
      }
      upgradeAgainButton_.SetShown(true);
      RefreshIngredients();
      if (GameAchievements* achievements = game.Hooks().achievements; achievements && equip)
        achievements->OnEquipmentCrafted(*equip);
      break;
  }
  // Small jobs can round down to nothing: a craft costing 1 gold gives 0.4, which becomes 0 and is
  // not reported. An item that is not equippable leaves exp at 0 for crafting and upgrading.
  if (const int gained = RoundToInt(exp); gained > 0) game.AddWorkshopExp(gained);
  RefreshEquipButton();
  // Kept after the switch, because OnUpgradeCompleted may just have completed the quest that the
  // card is to offer.
  InitQuestCard();
}

// Grants no experience and reports nothing to quests or achievements, so it can be repeated for
// the same piece. When the piece is refused, the popup keeps what it showed before.
void UIPostCraftingPanel::Refresh(const std::shared_ptr<EquippableItem>& equip) {
  // A piece that is gone or being broken down is offered nothing: its upgrade would be paid for nothing.
  if (!equip || !Offerable(*equip)) return;
  currentMode_ = WorkMode::Upgrading;
  currentItem_ = equip;
  backable_.Enable(false, true, false);
  dismantlingObject_.SetShown(false);
  nonDismantlingObject_.SetShown(true);
  title_.SetText("Upgrade");
  itemDescription_.Refresh(currentItem_, WorkMode::Crafting, false, true, false);
  itemPlusDescription_.Refresh(currentItem_, WorkMode::Upgrading, false, true, false);
  notMaxedItemObject_.SetShown(true);
  upgradeAgainButton_.SetShown(true);
  // Has to come before the test of interactable() below, since it sets that state from the piece;
  // the slot check can then only take it away.
  RefreshIngredients();

  const UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  const bool freeSlot = workshop && workshop->FirstAvailableIcon() != nullptr;
  if (upgradeAgainButton_.interactable() && freeSlot) {
    upgradeAgainText_.SetText(equip->GetUpgradeable(true, false) ? "Upgrade" : "Queue Upgrade");
  } else {
    upgradeAgainButton_.SetInteractable(false);
    // A piece that is already upgrading says so even when the slots are full. The plain "Upgrade"
    // remains for a free slot with a button disabled for another reason.
    upgradeAgainText_.SetText(equip->IsUpgrading ? "Upgrading" : !freeSlot ? "No Free Slot" : "Upgrade");
  }
  RefreshEquipButton();
  InitQuestCard();
}

// Goes through the offer, so a popup that showed a collected craft turns into a plain upgrade
// offer. After Close there is no item and nothing happens.
void UIPostCraftingPanel::Refresh() {
  if (auto equip = std::dynamic_pointer_cast<EquippableItem>(currentItem_)) Refresh(equip);
}

void UIPostCraftingPanel::RefreshIngredients() {
  auto* equip = dynamic_cast<EquippableItem*>(currentItem_.get());
  if (!equip) return;
  const bool endless = Endless();
  const bool atCap = equip->UpgradeLevel() >= equip->MaxUpgradeLevel() && !equip->CanUpgradeRarity();
  if (atCap && !(endless && equip->UpgradeLevel() >= equip->MaxPossibleLevel())) return;
  // Kept as a member because UpgradeAgain hands this same list to StartJob.
  ingredientsItems_ = equip->UpgradeIngredients();
  for (int i = 0; i < kIngredientLines; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool shown =
        at < ingredientsItems_.size() && ingredientsItems_[at] && ingredientsItems_[at]->StackedQuantity() > 0;
    ingredients_[at]->Activate(shown ? ingredientsItems_[at] : nullptr, true);
  }
  goldCost_.SetText(GuildUtils::GoldCost(equip->UpgradeGoldCost(), true));
  upgradeAgainButton_.SetInteractable(!equip->IsUpgrading && CanGoFurther());
}

void UIPostCraftingPanel::RefreshCancel(WorkMode mode, const ItemList& items, int gold) {
  backable_.Enable(false, true, false);
  currentMode_ = WorkMode::Dismantling;  // a refund offers no upgrade
  // With no item, RefreshEquipButton hides its button and UpgradeAgain and Refresh() have nothing
  // to act on.
  currentItem_.reset();
  dismantlingObject_.SetShown(true);
  nonDismantlingObject_.SetShown(false);
  dismantleTitle_.SetText(std::string(mode == WorkMode::Crafting ? "Crafting" : "Upgrading") + " canceled");
  goldGained_.SetText(std::to_string(gold));
  ShowMaterials(items);
  RefreshEquipButton();
  if (GameManager* game = GameManager::Instance()) game->Save(false);
}

void UIPostCraftingPanel::ShowMaterials(const ItemList& items) {
  for (int i = 0; i < kMaterialPictures; ++i) {
    const auto at = static_cast<std::size_t>(i);
    UIItemIcon& picture = *dismantlingItems_[at];
    const bool shown = at < items.size() && items[at] && items[at]->StackedQuantity() > 0;
    picture.SetActive(shown);
    // A hidden picture keeps its former item. Two materials fill pictures 0 and 1 and switch off 2
    // to 5.
    if (shown) picture.SetItem(items[at]);
  }
}

void UIPostCraftingPanel::UpgradeAgain() {
  auto equip = std::dynamic_pointer_cast<EquippableItem>(currentItem_);
  // Checked again at the tap, because the piece may have left the inventory or entered a
  // dismantling since the popup was filled.
  if (!equip || currentMode_ == WorkMode::Dismantling || !CanGoFurther() || !Offerable(*equip)) return;
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  if (!workshop) return;
  // The local shared_ptr keeps the piece alive when Close resets currentItem_.
  workshop->StartJob(equip, WorkMode::Upgrading, ingredientsItems_, equip->UpgradeGoldCost());
  Close();
}

// The result depends on the wearer, which can change while the popup is open, so it is worked out
// again after the comparison screen and when the popup is disabled.
void UIPostCraftingPanel::RefreshEquipButton() {
  const auto* equip = dynamic_cast<const EquippableItem*>(currentItem_.get());
  const bool shown = equip && currentMode_ != WorkMode::Dismantling &&
                     !GuildUtils::IsSlotActiveRuneSlot(equip->Slot()) && equip->Slot() != EquipmentSlot::Infusion &&
                     equip->Wearer() == nullptr;
  equipToButton_.SetShown(shown);
}

void UIPostCraftingPanel::OnEquipToTapped() {
  auto equip = std::dynamic_pointer_cast<EquippableItem>(currentItem_);
  if (!equip || !openComparison) return;
  openComparison(equip);
  // Once it is worn the button has nothing more to offer.
  RefreshEquipButton();
}

void UIPostCraftingPanel::Close() {
  backable_.Disable(false, true, true, false);
  currentItem_.reset();
}

void UIPostCraftingPanel::OnDisable() { RefreshEquipButton(); }

}  // namespace zv
