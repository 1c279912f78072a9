/*
 * Creates the three item cards and connects their outgoing requests to callbacks that other
 * modules fill in. The constructor installs one SceneItemLinks as the global ItemLinks, and its
 * methods look up the matching callback at the time of the call, so callbacks may be set or
 * replaced after construction. The Show methods pick a card by the item's runtime type and fall
 * back to the plain card.
 */
#include "ui/items/ItemScreens.h"

#include "rules/items/EquipmentKinds.h"
#include "ui/items/ItemLinks.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInventoryFilterButton.h"
#include "ui/items/UIInventoryIconsPanel.h"
#include "ui/items/UIItemDescriptionPanel.h"

namespace zv {

namespace {

// The scene's links: the hooks of the other modules.
class SceneItemLinks final : public ItemLinks {
 public:
  explicit SceneItemLinks(ItemScreens& screens) : screens_(screens) {}

  void ShowAbility(Ability& ability) override {
    if (screens_.hooks.showAbility) screens_.hooks.showAbility(ability);
  }
  void ShowStatsHelp(EquippableItem& piece) override {
    if (screens_.showPieceHelp) screens_.showPieceHelp(piece);
  }
  void ShowStatsHelp(Ability& ability) override {
    if (screens_.showAbilityHelp) screens_.showAbilityHelp(ability);
  }
  void OpenInfusions(const std::shared_ptr<EquippableItem>& piece) override {
    if (screens_.hooks.openInfusions) screens_.hooks.openInfusions(piece);
  }
  void UpgradeInWorkshop(const std::shared_ptr<EquippableItem>& piece, bool upgradeableNow) override {
    if (screens_.hooks.upgradeInWorkshop) screens_.hooks.upgradeInWorkshop(piece, upgradeableNow);
  }

 private:
  ItemScreens& screens_;
};

}  // namespace

ItemScreens::ItemScreens()
    : Node(QStringLiteral("ItemScreens")),
      material_(&Make<UIItemDescriptionPanel>(QStringLiteral("ItemDescriptionPanel"), true)),
      equipment_(&Make<UIEquipmentDescriptionPanel>(QStringLiteral("EquipmentPanel"), true)),
      infusion_(&Make<UIInfusionDescriptionPanel>(QStringLiteral("InfusionDescriptionPanel"), true)),
      links_(std::make_unique<SceneItemLinks>(*this)) {
  ItemLinks::Install(links_.get());
}

ItemScreens::~ItemScreens() {
  // Links that someone else installed in the meantime stay in place. Our own must be removed
  // before links_ is destroyed, or the global pointer would dangle.
  if (ItemLinks::Current() == links_.get()) ItemLinks::Install(nullptr);
}

void ItemScreens::InitInventories() {
  // Both lists are dereferenced without a test, so their entries must be non-null and alive when
  // this runs.
  for (UIInventoryIconsPanel* list : Inventories) list->Init();
  for (UIInventoryTierFilterButton* button : TierButtons) button->Connect();
}

void ItemScreens::ShowItemCard(const ItemPtr& item) {
  // Casting a null item gives null, so it falls through to ShowPlainCard, which ignores it.
  if (dynamic_cast<const Infusion*>(item.get())) {
    infusion_->Refresh(item, WorkMode::Crafting, false, true, false);
  } else {
    ShowPlainCard(item);
  }
}

void ItemScreens::ShowEquipmentCard(const ItemPtr& item) {
  if (dynamic_cast<const EquippableItem*>(item.get())) {
    // Asked anew at each opening, because the help popup may be built after the cards.
    equipment_->helpImage()->SetShown(hasStatsHelp && hasStatsHelp());
    equipment_->Refresh(item, WorkMode::Crafting, false, true, false);
  } else {
    ShowPlainCard(item);
  }
}

void ItemScreens::ShowPlainCard(const ItemPtr& item) {
  if (item) material_->Refresh(item, WorkMode::Crafting, false, true, false);
}

}  // namespace zv
