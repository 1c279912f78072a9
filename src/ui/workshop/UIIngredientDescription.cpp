/*
 * Fills one ingredient line and decides what a tap on it does. Activate compares the needed amount
 * with the held one and, on a shortage that is on sale, records the material and the missing
 * amount. OnClicked later reads that record, so a tap acts on the state left by the last Activate.
 */
#include "ui/workshop/UIIngredientDescription.h"

#include <optional>

#include "flow/GameManager.h"
#include "rules/items/ItemGuildUtils.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

UIIngredientDescription::UIIngredientDescription(QString name) : Node(std::move(name)) {
  plusIcon_.SetShown(false);
  clicked_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

int UIIngredientDescription::EnhancementPrice(int itemID) {
  const std::optional<GuildUtils::EnhancementMaterial> material = GuildUtils::FindEnhancementMaterial(itemID);
  return material ? material->price : 0;
}

bool UIIngredientDescription::EnhancementOnSale(int itemID) {
  GameManager* game = GameManager::Instance();
  const std::optional<GuildUtils::EnhancementMaterial> material = GuildUtils::FindEnhancementMaterial(itemID);
  if (!material || !game) return false;
  const SaveData_New& data = game->SavedState();
  // Either condition is enough: with fromPaidAreas at 3, a save with 2 paid areas is refused
  // unless its mode is Nightmare.
  return data.PaidAreas() >= material->fromPaidAreas || data.CurrentGameMode() == GameMode::Nightmare;
}

void UIIngredientDescription::Activate(const ItemPtr& item, bool showInventoryQuantity) {
  if (!item) {
    SetActive(false);
    return;
  }
  SetActive(true);
  currentItem_ = item;
  ShowPicture(icon_, PictureRef::Parse(item->Icon()));
  // The line is refilled for other items, so the previous offer is cleared before the early return
  // below; otherwise an old plus mark would survive.
  enhancementID_ = 0;
  buyQuantity_ = 0;
  plusIcon_.SetShown(false);
  const int needed = item->StackedQuantity();
  if (!showInventoryQuantity) {
    quantityText_.SetText(kEnough + std::to_string(needed) + "</color>");
    return;
  }
  const GameManager* game = GameManager::Instance();
  const int held = game ? game->GetPlayerInventoryQuantity(item->ItemID()) : 0;
  std::string text;
  if (held >= needed) {
    text = kEnough;
  } else {
    text = kShort;
    if (EnhancementOnSale(item->ItemID())) {
      // Needing 5 and holding 2 gives a quantity of 3 to buy and the text 2/5, with only the 2
      // coloured.
      buyQuantity_ = needed - held;
      enhancementID_ = item->ItemID();
      plusIcon_.SetShown(true);
      if (UIManager* ui = UIManager::Instance(); ui && ui->TutorialPanel)
        ui->TutorialPanel->Activate(AutoTutorials::BuyingMaterials);
    }
  }
  quantityText_.SetText(text + std::to_string(held) + "</color>/" + std::to_string(needed));
}

void UIIngredientDescription::OnClicked() {
  // The mark is shown only together with a set material and a positive missing amount, so the buy
  // panel gets both.
  if (plusIcon_.shown()) {
    if (UIBuyEnhancementPanel* panel = UIBuyEnhancementPanel::Instance()) panel->Activate(enhancementID_, buyQuantity_);
  } else if (WorkshopLinks* links = WorkshopLinks::Current(); links && currentItem_) {
    links->ShowMaterialCard(currentItem_);
  }
}

}  // namespace zv
