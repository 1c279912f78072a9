/*
 * Shows one busy workshop slot and carries out its boost and cancel actions. Activate stores the
 * slot in currentIcon_ and draws everything from it, and Refresh repeats that for the stored slot.
 * The actions first ask Busy whether the slot still has an unfinished job, since the job may have
 * ended after the popup was drawn. A boost makes the popup forget the slot, while a cancel returns
 * what was paid and empties the slot; both then save the game.
 */
#include "ui/workshop/UIWorkshopIconTappedPanel.h"

#include <algorithm>
#include <charconv>

#include "core/Numbers.h"
#include "core/settings/IAPSettings.h"
#include "flow/GameManager.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/Recipe.h"
#include "ui/kit/PictureRefs.h"
#include "ui/shell/UIManager.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

namespace {

// The boost controls are hidden below this level: guild level 19 does not see them, level 20 does.
constexpr int kBoostGuildLevel = 20;

ScreenSettings PopupSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Workshop;
  return settings;
}

// A job still usable by the popup: the slot holds it and it has not finished meanwhile.
bool Busy(const UIWorkshopItemIcon* icon) { return icon && icon->Item() && !icon->TimerEnded(); }

}  // namespace

std::string ShortDecimal(float value) {
  char buffer[32];
  // Without a format argument to_chars writes the shortest text that reads back as the same float,
  // whatever the locale. It adds no terminator, so the string is built from the range up to
  // result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

UIWorkshopIconTappedPanel::UIWorkshopIconTappedPanel()
    : Node(QStringLiteral("WorkshopIconTappedPanel"), false), backable_(*this, PopupSettings()) {
  for (int i = 0; i < kLines; ++i) {
    lines_.push_back(std::make_unique<UIIngredientDescription>(QStringLiteral("Ingredient%1").arg(i)));
    Adopt(*lines_.back());
    lines_.back()->SetActive(false);
  }
  taps_.push_back(boostSlotButton_.Clicked.Subscribe([this] {
    BoostIcon(true);
    // The popup has forgotten its slot: nothing on it would act any more.
    Close();
  }));
  taps_.push_back(boostAdButton_.Clicked.Subscribe([this] { WatchAd(); }));
  taps_.push_back(cancelButton_.Clicked.Subscribe([this] { CancelIcon(); }));
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { Close(); }));
}

UIWorkshopIconTappedPanel::~UIWorkshopIconTappedPanel() = default;

QVariantList UIWorkshopIconTappedPanel::ingredients() const {
  QVariantList list;
  for (const auto& line : lines_) list.push_back(QVariant::fromValue(line.get()));
  return list;
}

int UIWorkshopIconTappedPanel::BoostPrice(const UIWorkshopItemIcon& icon) {
  // The price follows the share of work left and is rounded up. With 150 of 200 left and a full
  // price of 50, 37.5 becomes 38 gems. A job without a duration has ratio 0 and costs nothing.
  return std::max(0, CeilToInt(icon.DurationRatio() * static_cast<float>(IAPSettings::Instance().CostBoostItem)));
}

void UIWorkshopIconTappedPanel::Activate(UIWorkshopItemIcon& icon) {
  GameManager* game = GameManager::Instance();
  if (!icon.Item() || !game) return;
  backable_.Enable(false, true, false);
  currentIcon_ = &icon;
  const InventoryItem& item = *icon.Item();
  ShowPicture(itemIcon_, PictureRef::Parse(item.Icon()));
  // Counts work done, not work left: a job of 200 with 150 left reads "Progress: 50 / 200".
  progress_.SetText("Progress: " + std::to_string(icon.StartDuration() - icon.DurationLeft()) + " / " +
                    std::to_string(icon.StartDuration()));
  const int price = BoostPrice(icon);
  boostedGemCost_.SetText(std::to_string(price));
  boostSlotButton_.SetInteractable(game->PlayerGems() >= price && !icon.Boosted);
  boostAdButton_.SetInteractable(!icon.Boosted);
  const bool queued = icon.IsOnHold();
  largeBackground_.SetShown(queued);
  ingredientsPanel_.SetShown(queued);

  const std::string factor = ShortDecimal(IAPSettings::Instance().BoostedItemBonus);
  switch (icon.CurrentMode) {
    case WorkMode::Crafting:
      title_.SetText("Crafting " + item.ItemName());
      boostText_.SetText("Boost crafting " + factor + "x speed");
      cancelText_.SetText(queued ? "Remove from queue" : "Cancel Craft\nrefund ingredients");
      break;
    case WorkMode::Upgrading:
      title_.SetText("Upgrading " + item.ItemName());
      boostText_.SetText("Boost Upgrading " + factor + "x speed");
      cancelText_.SetText(queued ? "Remove from queue" : "Cancel Upgrade\nrefund ingredients");
      break;
    case WorkMode::Dismantling:
      title_.SetText("Dismantling " + item.ItemName());
      boostText_.SetText("Boost Dismantling " + factor + "x speed");
      cancelText_.SetText("Cancel Dismantle");
      break;
  }
  boostObject_.SetShown(game->GuildLevel() >= kBoostGuildLevel);

  // Only a queued job fills these. For a running one the list stays empty, so the loop at the end
  // clears every line left from an earlier slot.
  ItemList missing;
  int gold = 0;
  if (queued) {
    if (icon.CurrentMode == WorkMode::Upgrading) {
      if (const EquippableItem* equip = icon.Equipment()) {
        gold = equip->UpgradeGoldCost();
        missing = equip->UpgradeIngredients();
      }
    } else if (icon.CurrentMode == WorkMode::Crafting) {
      if (const Recipe* recipe = game->GetRecipeByResultID(item.ItemID())) {
        gold = recipe->GoldCost();
        missing = recipe->Ingredients();
      }
    }
    goldCost_.SetText(GuildUtils::GoldCost(gold, true));
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const bool shown = i < missing.size() && missing[i] && missing[i]->StackedQuantity() > 0;
    lines_[i]->Activate(shown ? missing[i] : nullptr, true);
  }
}

void UIWorkshopIconTappedPanel::Refresh() {
  if (currentIcon_) Activate(*currentIcon_);
}

void UIWorkshopIconTappedPanel::BoostIcon(bool spendGems) {
  GameManager* game = GameManager::Instance();
  // Keeps gems from being spent on a job that finished, or left the slot, while the popup was
  // open.
  if (!game || !Busy(currentIcon_)) return;
  UIWorkshopItemIcon& icon = *currentIcon_;
  if (spendGems) {
    // Worked out afresh, because fights may have reduced the remaining work since the button was
    // drawn; the charge can then be lower than the price shown.
    const int price = BoostPrice(icon);
    if (game->PlayerGems() < price) return;
    game->SpendGems(price, "Boost_Workshop");
  } else {
    // The advert path closes the popup here; on the gem path the button's handler does it after
    // this call.
    Close();
  }
  icon.Boosted = true;
  // Forgetting the slot means a repeated call returns at the Busy check and cannot charge for the
  // same boost twice.
  currentIcon_ = nullptr;
  game->Save(false);
}

void UIWorkshopIconTappedPanel::WatchAd() {
  // Only requests the advert. The slot is not boosted here but through BoostIcon(false).
  if (UIManager* ui = UIManager::Instance(); ui && ui->hooks.showAd) ui->hooks.showAd(AdType::Workshop);
}

void UIWorkshopIconTappedPanel::CancelIcon() {
  GameManager* game = GameManager::Instance();
  if (!game || !Busy(currentIcon_)) return;
  UIWorkshopItemIcon& icon = *currentIcon_;
  Close();
  ItemList refund;
  int gold = 0;
  EquippableItem* equip = icon.Equipment();
  switch (icon.CurrentMode) {
    case WorkMode::Dismantling:
      // Clearing the flag lifts the mark that keeps a piece from being offered for an upgrade.
      if (equip) equip->IsDismantling = false;
      break;
    case WorkMode::Upgrading:
      if (equip) {
        refund = equip->UpgradeIngredients();
        gold = equip->UpgradeGoldCost();
        equip->IsUpgrading = false;
      }
      break;
    case WorkMode::Crafting:
      if (equip) {
        refund = equip->RecipeValue().Ingredients();
        gold = equip->RecipeValue().GoldCost();
      }
      break;
  }
  // A queued job has not been paid for yet, as RefreshOnHold charges it only on leaving the queue,
  // so refunding it would create gold and items. A dismantling arrives with no gold and an empty
  // list and skips this too.
  if ((gold > 0 || !refund.empty()) && !icon.IsOnHold()) {
    WorkshopLinks* links = WorkshopLinks::Current();
    for (const ItemPtr& ingredient : refund) game->AddItemToPlayerInventory(ingredient, true, true);
    // Without a current workshop the gold still has to start somewhere, so a fixed origin stands
    // in.
    const RewardOrigin origin = links ? links->ResultGoldOrigin() : RewardOrigin{202, 360};
    game->AddGold(gold, origin, 0.1f, icon.Item()->Rarity());
    if (links) links->ShowRefund(icon, refund, gold);
  }
  // Comes after the refund, because the item's rarity and ShowRefund need the slot still filled,
  // and Release empties it.
  icon.Release();
  game->Save(false);
}

}  // namespace zv
