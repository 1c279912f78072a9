#include "ui/workshop/UIIngredientDescription.h"

#include <array>
#include <stdexcept>

#include "core/settings/UpgradeSettings.h"
#include "flow/GameManager.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

namespace {

struct EnhancementTier {
  int id;
  int price;
  int areasAbove;  // the tier is sold once more areas than this are paid for
};

int MaterialID(const std::string& text) {
  if (text.empty()) return 0;
  try {
    return ParseItemIdentifier(text);
  } catch (const std::invalid_argument&) {
    return 0;
  }
}

std::array<EnhancementTier, 4> Tiers() {
  const UpgradeSettings& s = UpgradeSettings::Instance();
  return {{{MaterialID(s.tier1UpgradeIngredient), s.tier1UpgradeIngredientCost, 1},
           {MaterialID(s.tier2UpgradeIngredient), s.tier2UpgradeIngredientCost, 3},
           {MaterialID(s.tier3UpgradeIngredient), s.tier3UpgradeIngredientCost, 5},
           {MaterialID(s.tier4UpgradeIngredient), s.tier4UpgradeIngredientCost, 8}}};
}

const EnhancementTier* FindTier(int itemID, const std::array<EnhancementTier, 4>& tiers) {
  if (itemID == 0) return nullptr;
  for (const EnhancementTier& tier : tiers) {
    if (tier.id == itemID) return &tier;
  }
  return nullptr;
}

}  // namespace

UIIngredientDescription::UIIngredientDescription(QString name) : Node(std::move(name)) {
  plusIcon_.SetShown(false);
  clicked_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

int UIIngredientDescription::EnhancementPrice(int itemID) {
  const auto tiers = Tiers();
  const EnhancementTier* tier = FindTier(itemID, tiers);
  return tier ? tier->price : 0;
}

bool UIIngredientDescription::EnhancementOnSale(int itemID) {
  GameManager* game = GameManager::Instance();
  const auto tiers = Tiers();
  const EnhancementTier* tier = FindTier(itemID, tiers);
  if (!tier || !game) return false;
  const SaveData_New& data = game->SavedState();
  return data.PaidAreas() > tier->areasAbove || data.CurrentGameMode() == GameMode::Nightmare;
}

void UIIngredientDescription::Activate(const ItemPtr& item, bool showInventoryQuantity) {
  if (!item) {
    SetActive(false);
    return;
  }
  SetActive(true);
  currentItem_ = item;
  ShowPicture(icon_, PictureRef::Parse(item->Icon()));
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
  if (plusIcon_.shown()) {
    if (UIBuyEnhancementPanel* panel = UIBuyEnhancementPanel::Instance()) panel->Activate(enhancementID_, buyQuantity_);
  } else if (WorkshopLinks* links = WorkshopLinks::Current(); links && currentItem_) {
    links->ShowMaterialCard(currentItem_);
  }
}

}  // namespace zv
