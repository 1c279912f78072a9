/*
 * Fills an item card from an inventory item and opens or closes it. Refresh keeps the given item
 * in currentItem_ and the one to draw in clonedItem_, then fills the fields through virtual steps
 * that other kinds of card can replace. The picture, name, rarity and description come from
 * clonedItem_, while the owned count and the type picture come from currentItem_. Whether
 * backable_ exists decides if the card acts as a popup or is simply shown and hidden.
 */
#include "ui/items/UIItemDescriptionPanel.h"

#include "core/GameContext.h"
#include "core/settings/UISettings.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/InventoryItem.h"
#include "rules/items/ItemServices.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

// The preview of the next upgrade: one more level, or one more rarity upgrade at the level cap
// (except in Endless, whose levels go on).
std::shared_ptr<InventoryItem> UpgradePreview(const std::shared_ptr<InventoryItem>& item) {
  // The changes below go to a clone, so the player's item keeps its level and rarity. An item that
  // is not equipment comes back as a plain copy.
  std::shared_ptr<InventoryItem> copy = item->Clone();
  if (auto* equipment = dynamic_cast<EquippableItem*>(copy.get())) {
    const auto* original = dynamic_cast<const EquippableItem*>(item.get());
    equipment->SetWearer(original ? original->WearingHero() : nullptr);
    // With a cap of 10, a piece at 10 goes from 0 to 1 rarity upgrades, while a piece at 7 takes
    // NextLevel instead. In Endless the level branch runs even at the cap.
    if (equipment->UpgradeLevel() == equipment->MaxPossibleLevel() &&
        GameContext::Current().CurrentGameMode() != GameMode::Endless) {
      equipment->SetRarityUpgradesCount(equipment->RarityUpgradesCount() + 1);
    } else {
      equipment->SetUpgradeLevel(equipment->NextLevel());
    }
    equipment->SetIsPreviewItem(true);
  }
  return copy;
}

}  // namespace

ItemCardBase::ItemCardBase(QString name, bool popup)
    : Node(std::move(name), !popup), itemIcon_(QStringLiteral("ItemIcon")) {
  Adopt(itemIcon_);
  if (popup) backable_ = std::make_unique<UIBackableObject>(*this, ScreenSettings{.tab = Tabs::Global});
  closed_ = close_.Clicked.Subscribe([this] { Close(); });
}

ItemCardBase::~ItemCardBase() = default;

UIItemDescriptionPanel::UIItemDescriptionPanel(QString name, bool popup) : ItemCardBase(std::move(name), popup) {
  // Passed from this constructor because the widgets belong to this class, not the base. No
  // background is given, so selecting this card changes only its state.
  SetParts({.doubleFirstLine = &doubleFirstLine_, .totalQuantity = &totalQuantity_, .iconTypeImage = &iconTypeImage_});
}

void ItemCardBase::Refresh(std::shared_ptr<InventoryItem> item, WorkMode workmode, bool selected, bool enable,
                           bool locationDescription) {
  currentItem_ = std::move(item);
  // clonedItem_ is left alone here, so DrawnItem still returns the last item drawn while Item
  // returns null.
  if (!currentItem_) {
    if (backable_) backable_->Disable(false, true, true, false);
    return;
  }
  clonedItem_ = workmode == WorkMode::Upgrading ? UpgradePreview(currentItem_) : currentItem_;
  RefreshFields(locationDescription);
  if (backable_ && enable) backable_->Enable(false, true, false);
  SetSelected(selected);
  // Other modes write an empty text, so a count from an earlier Crafting refresh does not linger.
  if (parts_.totalQuantity) {
    parts_.totalQuantity->SetText(
        workmode == WorkMode::Crafting
            ? "Owned: " + std::to_string(ItemPlayerState::Instance().GetPlayerInventoryQuantity(currentItem_->ItemID()))
            : std::string());
  }
  RefreshTypeIcon();
}

void ItemCardBase::SetSelected(bool selected) {
  SetIsSelected(selected);
  if (!parts_.background) return;
  const UISettings& ui = UISettings::Instance();
  ShowPicture(*parts_.background, selected ? ui.craftingItemBackgroundSelected : ui.craftingItemBackground);
}

void ItemCardBase::RefreshTypeIcon() {
  if (!parts_.iconTypeImage) return;
  Picture& iconTypeImage = *parts_.iconTypeImage;
  // A null item also fails the cast, which hides the picture.
  const auto* equipment = dynamic_cast<const EquippableItem*>(currentItem_.get());
  if (!equipment) {
    iconTypeImage.SetShown(false);
    return;
  }
  const UISettings& ui = UISettings::Instance();
  std::optional<PictureRef> picture;
  // Tested before the slot, so a two-handed piece gets its own picture.
  if (equipment->TwoHanded()) {
    picture = ui.itemSlotWeapon2h;
  } else if (GuildUtils::IsSlotActiveRuneSlot(equipment->Slot())) {
    const Ability* ability = equipment->AbilityValue();
    // A rune without an ability gets the rune picture.
    picture =
        ability && HasFlag(ability->EffectType(), AbilityEffectType::Strike) ? ui.itemSlotStrike : ui.itemSlotRune;
  } else {
    picture = ui.GetSlotSprite(equipment->Slot());
  }
  ShowPicture(iconTypeImage, picture.value_or(PictureRef{}));
  iconTypeImage.SetShown(true);
}

void ItemCardBase::RefreshFields(bool locationDescription) {
  ClearDescription();
  itemName_.SetText(clonedItem_->ItemName());
  SetRarity(static_cast<int>(clonedItem_->Rarity()));
  itemIcon_.SetItem(clonedItem_);
  RefreshFieldsItem(locationDescription);
}

void ItemCardBase::SetDescription(const std::string& text) {
  if (parts_.doubleFirstLine) parts_.doubleFirstLine->SetText(text);
}

void ItemCardBase::ClearDescription() { SetDescription(""); }

void ItemCardBase::RefreshFieldsItem(bool locationDescription) {
  SetDescription(locationDescription ? clonedItem_->LocationDescription() : clonedItem_->Description());
}

void ItemCardBase::Open() {
  if (backable_) {
    backable_->Enable(false, true, false);
  } else {
    SetActive(true);
  }
}

// The close button leads here for rows as well as popups, so both cases are handled.
void ItemCardBase::Close() {
  if (backable_) {
    backable_->Disable(false, true, true, false);
  } else {
    SetActive(false);
  }
}

}  // namespace zv
