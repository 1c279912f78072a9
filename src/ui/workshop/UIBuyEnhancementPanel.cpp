/*
 * Sells one material in a fixed amount. Activate stores the item, amount and price and fills the
 * dialog; BuyEnhancement uses those stored values, takes the gold, hands the item over and then
 * has the screens that depend on the stock refreshed. Activate must therefore have run before a
 * purchase.
 */
#include "ui/workshop/UIBuyEnhancementPanel.h"

#include "core/Numbers.h"
#include "flow/GameManager.h"
#include "rules/items/ItemGuildUtils.h"
#include "ui/kit/PictureRefs.h"
#include "ui/workshop/UIIngredientDescription.h"
#include "ui/workshop/UIWorkshopIconTappedPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopPanel.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

namespace {

ScreenSettings PopupSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

}  // namespace

UIBuyEnhancementPanel::UIBuyEnhancementPanel()
    : Node(QStringLiteral("BuyEnhancementPanel"), false), backable_(*this, PopupSettings()) {
  bought_ = button_.Clicked.Subscribe([this] { BuyEnhancement(); });
  closed_ = closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, false, true, false); });
}

UIBuyEnhancementPanel::~UIBuyEnhancementPanel() = default;

void UIBuyEnhancementPanel::Activate(int id, int quantity) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  backable_.Enable(false, false, false);
  ItemPtr item = game->GetItemByID(id, true);
  if (!item) return;
  item_ = std::move(item);
  ShowPicture(icon_, PictureRef::Parse(item_->Icon()));
  quantity_ = quantity;
  // Multiplied with saturation and then narrowed, so a huge amount stops at the int limit and
  // cannot wrap to a negative price. Three units at 200 gold cost 600 and are labelled x3.
  price_ = SaturateToInt(SaturatingMul(quantity, UIIngredientDescription::EnhancementPrice(id)));
  multipleText_.SetText(quantity >= 2 ? "x" + std::to_string(quantity) : std::string());
  text_.SetText(GuildUtils::GoldCost(price_, true));
  button_.SetInteractable(game->PlayerGold() >= price_);
}

void UIBuyEnhancementPanel::BuyEnhancement() {
  GameManager* game = GameManager::Instance();
  // Gold is checked again, because it may have changed since Activate set the button.
  if (!game || !item_ || quantity_ <= 0 || game->PlayerGold() < price_) return;
  game->SetPlayerGold(game->PlayerGold() - price_);
  // The bought amount is put on the item only now, before the inventory receives it.
  item_->SetStackedQuantity(quantity_);
  game->AddItemToPlayerInventory(item_, true, false);

  if (WorkshopLinks* links = WorkshopLinks::Current()) links->RefreshIngredientScreens();
  if (UIWorkshopPanel* workshop = UIWorkshopPanel::Instance()) {
    workshop->RefreshRepeatAll();
    UIWorkshopIconTappedPanel* busy = workshop->BoostSlotPanel();
    // Comes after the material is added, so the waiting job sees the new stock.
    if (busy && busy->active() && busy->CurrentIcon()) {
      UIWorkshopItemIcon& icon = *busy->CurrentIcon();
      icon.RefreshOnHold();
      busy->Refresh();
    }
  }
  backable_.Disable(false, false, true, false);
}

}  // namespace zv
