/*
 * Runs the store page: three upgrade cards, their texts and prices, and the confirmed purchase of
 * one more level. A tap on a card's buy button goes to OpenConfirmation, which checks CanBuy,
 * remembers the upgrade in pending_ and copies the card's texts and icon into the confirmation.
 * Confirm then checks CanBuy again, buys through GameManager and refreshes the cards. Levels are
 * read from the saved state and prices and caps from IAPSettings on each call, so a refresh after
 * a purchase is enough to show the new level. SetConfirmation has to run before taps on the cards
 * can lead anywhere.
 */
#include "ui/meta/UIStorePanel.h"

#include <algorithm>

#include "core/Format.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/items/ItemGuildUtils.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

// May be null: Level, CanBuy, RefreshAll and Confirm check for it, and the refresh of a single
// card relies on RefreshAll having done so.
GameManager* Game() { return GameManager::Instance(); }

constexpr const char* kGreen = "<color=#7BC56CFF>";
constexpr const char* kEnd = "</color>";
constexpr int kCirclesShownFrom = 5;  // circles from this index on show only above level 4
constexpr int kCirclesShownAbove = 4;

ScreenSettings PageSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Store;
  return settings;
}

ScreenSettings ConfirmSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Store;
  return settings;
}

std::string Num(std::int64_t value) { return std::to_string(value); }

// "+n → +(n + 1)" with the next level in green.
std::string NextLevel(const std::string& label, int n) {
  // For label "Speed +" and n = 1 the text reads "Speed +1 → +2". The sum is taken in 64 bits, so
  // the largest int does not overflow.
  return label + Num(n) + kGreen + " → +" + Num(std::int64_t{n} + 1) + kEnd;
}

// Serves both as the confirmation's title and, with its spaces removed, as the start of the card's
// node name: "Quest Speed" gives "QuestSpeedCard".
const char* CardName(StoreUpgrade upgrade) {
  switch (upgrade) {
    case StoreUpgrade::QuestSpeed:
      return "Quest Speed";
    case StoreUpgrade::Empower:
      return "Empower";
    case StoreUpgrade::Rest:
      return "Rest";
  }
  return "";
}

}  // namespace

// getGems_ is built around this card's own buy button. The number of circles is fixed here;
// ShowCircles later changes only their pictures and visibility.
UIStoreCard::UIStoreCard(StoreUpgrade upgrade, int circles)
    : Node(QString::fromUtf8(CardName(upgrade)).remove(' ') + QStringLiteral("Card")),
      upgrade_(upgrade),
      getGems_(QStringLiteral("GetGems"), buyButton_) {
  Adopt(getGems_);
  for (int i = 0; i < circles; ++i) circles_.push_back(std::make_unique<Picture>(this));
}

UIStoreCard::~UIStoreCard() = default;

QVariantList UIStoreCard::circles() const {
  QVariantList list;
  for (const auto& circle : circles_) list.append(QVariant::fromValue(circle.get()));
  return list;
}

// At level 2 of a five-circle row, indices 0 and 1 are filled and 2 to 4 are empty. `all` fills
// the row whatever the level, which the cards use at their cap.
void UIStoreCard::ShowCircles(int level, bool all) {
  const UISettings& pictures = UISettings::Instance();
  for (std::size_t i = 0; i < circles_.size(); ++i) {
    const int index = static_cast<int>(i);
    ShowPicture(*circles_[i], all || index < level ? pictures.progressFilledCircle : pictures.progressEmptyCircle);
    circles_[i]->SetShown(index < kCirclesShownFrom || level > kCirclesShownAbove);
  }
}

UIStoreConfirmPanel::UIStoreConfirmPanel()
    : Node(QStringLiteral("StoreConfirmPanel"), false), backable_(*this, ConfirmSettings()) {}

UIStorePanel::UIStorePanel() : Node(QStringLiteral("StorePage"), false), backable_(*this, PageSettings()) {
  questSpeed_ = &Make<UIStoreCard>(StoreUpgrade::QuestSpeed, kQuestSpeedCircles);
  empower_ = &Make<UIStoreCard>(StoreUpgrade::Empower, kEmpowerCircles);
  rest_ = &Make<UIStoreCard>(StoreUpgrade::Rest, kRestCircles);
  for (UIStoreCard* card : {questSpeed_, empower_, rest_}) {
    // Copied by value into the handler, because `card` is gone once the loop ends while the
    // subscription stays in taps_.
    const StoreUpgrade upgrade = card->Upgrade();
    taps_.push_back(card->buyButton()->Clicked.Subscribe([this, upgrade] { OpenConfirmation(upgrade); }));
  }
}

UIStorePanel::~UIStorePanel() = default;

// Rest leaves the switch and shares the final return, so a reference to a real card comes back for
// every value.
UIStoreCard& UIStorePanel::Card(StoreUpgrade upgrade) {
  switch (upgrade) {
    case StoreUpgrade::QuestSpeed:
      return *questSpeed_;
    case StoreUpgrade::Empower:
      return *empower_;
    case StoreUpgrade::Rest:
      break;
  }
  return *rest_;
}

// Stores the address, so the panel has to stay alive while this page may use it. Call it once:
// each call adds another pair of subscriptions to taps_.
void UIStorePanel::SetConfirmation(UIStoreConfirmPanel& confirm) {
  confirm_ = &confirm;
  taps_.push_back(confirm.confirmButton()->Clicked.Subscribe([this] { Confirm(); }));
  taps_.push_back(confirm.cancelButton()->Clicked.Subscribe([this] { confirm_->Close(); }));
}

// The settings call the empower upgrade MultiQuest; Max and Level follow the same mapping.
int UIStorePanel::Cost(StoreUpgrade upgrade) {
  const IAPSettings& iap = IAPSettings::Instance();
  switch (upgrade) {
    case StoreUpgrade::QuestSpeed:
      return iap.CostQuestSpeed;
    case StoreUpgrade::Empower:
      return iap.CostMultiQuest;
    case StoreUpgrade::Rest:
      break;
  }
  return iap.CostRestingUpgrade;
}

int UIStorePanel::Max(StoreUpgrade upgrade) {
  const IAPSettings& iap = IAPSettings::Instance();
  switch (upgrade) {
    case StoreUpgrade::QuestSpeed:
      return iap.MaxQuestSpeed;
    case StoreUpgrade::Empower:
      return iap.MaxMultiQuest;
    case StoreUpgrade::Rest:
      break;
  }
  return iap.MaxRestingUpgrade;
}

// Without a game manager the level counts as 0, the same as an upgrade never bought.
int UIStorePanel::Level(StoreUpgrade upgrade) {
  GameManager* game = Game();
  if (!game) return 0;
  const SaveData_New& data = game->SavedState();
  switch (upgrade) {
    case StoreUpgrade::QuestSpeed:
      return data.BonusSpeedCount;
    case StoreUpgrade::Empower:
      return data.BonusMultiQuestCount;
    case StoreUpgrade::Rest:
      break;
  }
  return data.BonusRestingCount;
}

int UIStorePanel::SpeedGate(int level) {
  // The gate rises by 10 per level: level 0 gives -5, clamped to 0 (no gate), level 1 gives 5,
  // level 2 gives 15, and from level 6 on it stays at 50. The 64-bit product keeps a very large
  // level from overflowing before the clamp.
  return static_cast<int>(
      std::clamp(10 * static_cast<std::int64_t>(level) - 5, std::int64_t{0}, std::int64_t{kMaxSpeedGate}));
}

bool UIStorePanel::CanBuy(StoreUpgrade upgrade) {
  GameManager* game = Game();
  if (!game) return false;
  const int level = Level(upgrade);
  // A level already past the cap is refused like one at the cap, and gems exactly equal to the
  // price are enough.
  if (level >= Max(upgrade) || game->PlayerGems() < Cost(upgrade)) return false;
  // Only quest speed looks at the guild level: going from level 2 to 3 needs guild level 15.
  return upgrade != StoreUpgrade::QuestSpeed || game->GuildLevel() >= SpeedGate(level);
}

std::string UIStorePanel::CalculateSpeedMultiplier(int count) {
  const std::vector<float>& bonuses = IAPSettings::Instance().SpeedBonusValues;
  // `count` indexes the tuning list directly, so a list of n values covers levels 0 to n - 1.
  if (count < 0 || static_cast<std::size_t>(count) >= bonuses.size()) return "";
  const float bonus = bonuses[static_cast<std::size_t>(count)];
  // The bonus is a percentage cut in time, turned into a speed factor: 20 leaves 0.8 of the time
  // and gives 1.25, 50 leaves half and gives 2. From 1.5 up the factor is written without
  // decimals, below it with two.
  const float factor = 1.0f / ((100.0f - bonus) / 100.0f);
  return "x" + (factor >= 1.5f ? FormatSingle(factor, 0, true) : FormatSingle(factor, 2, false));
}

// Opens and closes through backable_ rather than setting the node's active state directly, as the
// confirmation panel does too.
void UIStorePanel::ToggleEnable() {
  if (activeInHierarchy()) {
    backable_.Disable(false, true, true, false);
  } else {
    backable_.Enable(false, true, false);
  }
}

// Sets both price texts even at the cap; the refresh methods then hide cost1 there.
void UIStorePanel::PriceCard(UIStoreCard& card, int cost, bool atCap) {
  // At the cap the card keeps its greyed buy button: "Get gems" there would sell gems for nothing.
  card.getGemsButton()->Init(atCap ? 0 : cost);
  card.cost1()->SetText(Num(cost));
  card.cost2()->SetText(GuildUtils::GemCost(cost));
}

void UIStorePanel::RefreshAll() {
  // The one guard for the three calls below: RefreshQuestSpeed uses Game() unchecked.
  if (!Game()) return;
  RefreshQuestSpeed();
  RefreshEmpower();
  RefreshRest();
}

// Three outcomes: at the cap, below it but held back by the guild level, or open for purchase.
// Gems play no part in setting the button here; CanBuy weighs them when it is tapped.
void UIStorePanel::RefreshQuestSpeed() {
  UIStoreCard& card = *questSpeed_;
  const UISettings& pictures = UISettings::Instance();
  const int n = Level(StoreUpgrade::QuestSpeed);
  PriceCard(card, Cost(StoreUpgrade::QuestSpeed), n >= Max(StoreUpgrade::QuestSpeed));
  if (n < Max(StoreUpgrade::QuestSpeed)) {
    card.title()->SetText(NextLevel("Speed +", n));
    card.cost1()->SetShown(true);
    card.ShowCircles(n, false);
    // At level 1 the gate is 5, so a guild of level 4 sees "Reach level 5 to unlock the next
    // upgrade." and a grey icon.
    const int gate = SpeedGate(n);
    if (Game()->GuildLevel() < gate) {
      card.text()->SetText("Reach level " + Num(gate) + " to unlock the next upgrade.");
      card.buyButton()->SetInteractable(false);
      ShowPicture(*card.icon(), pictures.questSpeedIconGray);
    } else {
      // One factor pair serves both lines, since combat and harvest speed up alike. With bonuses
      // of 20 and 50 for the two levels it reads "x1.25 → x2".
      const std::string speeds = kGreen + CalculateSpeedMultiplier(n) + " → " + CalculateSpeedMultiplier(n + 1) + kEnd;
      card.text()->SetText("Combat Speed: " + speeds + "\nHarvest Speed: " + speeds);
      card.buyButton()->SetInteractable(true);
      ShowPicture(*card.icon(), pictures.questSpeedIcon);
    }
  } else {
    card.cost1()->SetShown(false);
    card.buyButton()->SetInteractable(false);
    ShowPicture(*card.icon(), pictures.questSpeedIconGray);
    card.title()->SetText("Speed + " + Num(n));
    const std::string speed = CalculateSpeedMultiplier(n);
    card.text()->SetText("Combat Speed: " + speed + "\nHarvest Speed: " + speed);
    card.ShowCircles(n, true);
  }
}

void UIStorePanel::RefreshEmpower() {
  UIStoreCard& card = *empower_;
  const UISettings& pictures = UISettings::Instance();
  const int n = Level(StoreUpgrade::Empower);
  PriceCard(card, Cost(StoreUpgrade::Empower), n >= Max(StoreUpgrade::Empower));
  const bool below = n < Max(StoreUpgrade::Empower);
  // The level goes into `text` and the title is left alone; OpenConfirmation relies on an empty
  // title to skip the heading.
  card.text()->SetText(below ? NextLevel("empower +", n) : "empower +" + Num(n));
  card.cost1()->SetShown(below);
  card.buyButton()->SetInteractable(below);
  ShowPicture(*card.icon(), below ? pictures.empowerIcon : pictures.empowerIconGray);
  card.ShowCircles(n, !below);
}

void UIStorePanel::RefreshRest() {
  UIStoreCard& card = *rest_;
  const UISettings& pictures = UISettings::Instance();
  const IAPSettings& iap = IAPSettings::Instance();
  // Level and tuning values are held in 64 bits so that their products below cannot overflow an
  // int.
  const std::int64_t n = Level(StoreUpgrade::Rest);
  const std::int64_t s = iap.StaminaBonus;
  const std::int64_t r = iap.RestingTimeReduction;
  PriceCard(card, Cost(StoreUpgrade::Rest), n >= Max(StoreUpgrade::Rest));
  if (n < Max(StoreUpgrade::Rest)) {
    card.title()->SetText(NextLevel("Rest +", static_cast<int>(n)));
    // With a stamina bonus of 10 and a reduction of 5, level 2 reads "Stamina: +20 → +30" and
    // "Rest Duration: 90% → 85%". Both are linear in the level, counted from the start and not
    // from the previous level.
    card.text()->SetText("Stamina: +" + Num(n * s) + kGreen + " → +" + Num((n + 1) * s) + kEnd + "\nRest Duration: " +
                         Num(100 - n * r) + "%" + kGreen + " → " + Num(100 - (n + 1) * r) + "%" + kEnd);
    card.cost1()->SetShown(true);
    card.buyButton()->SetInteractable(true);
    ShowPicture(*card.icon(), pictures.restInProgressIcon);
    card.ShowCircles(static_cast<int>(n), false);
  } else {
    card.cost1()->SetShown(false);
    card.buyButton()->SetInteractable(false);
    ShowPicture(*card.icon(), pictures.restInProgressIconGray);
    card.title()->SetText("Rest + " + Num(n));
    card.text()->SetText("Stamina: +" + Num(n * s) + "\nRest Timers Duration: " + Num(100 - n * r) + "%");
    card.ShowCircles(static_cast<int>(n), true);
  }
}

void UIStorePanel::OpenConfirmation(StoreUpgrade upgrade) {
  // A refused tap leaves pending_ and the confirmation untouched.
  if (!confirm_ || !CanBuy(upgrade)) return;
  pending_ = upgrade;
  UIStoreCard& card = Card(upgrade);
  confirm_->title()->SetText(CardName(upgrade));
  const QString heading = card.title()->text();
  // The wording comes from the card as last refreshed, so the confirmation matches what the player
  // tapped. The line break is added only when there is a title above the text.
  confirm_->text()->SetText(heading.isEmpty() ? card.text()->text() : heading + '\n' + card.text()->text());
  // Only an affordable level is confirmed: the price is written plain, dark on the gold button.
  confirm_->cost()->SetText(std::to_string(Cost(upgrade)));
  confirm_->icon()->SetIcon(card.icon()->icon());
  confirm_->icon()->SetColors(card.icon()->top(), card.icon()->bottom());
  // Needed on every opening, because Confirm leaves the button disabled after its previous run.
  confirm_->confirmButton()->SetInteractable(true);
  confirm_->screen()->Enable(false, true, false);
}

void UIStorePanel::Confirm() {
  GameManager* game = Game();
  if (!confirm_ || !game) return;
  // Gems may have gone, or the level may have risen, since the confirmation opened: then nothing is
  // bought, and the page shows why.
  if (CanBuy(pending_)) {
    switch (pending_) {
      case StoreUpgrade::QuestSpeed:
        game->PurchaseQuestSpeed();
        break;
      case StoreUpgrade::Empower:
        game->PurchaseEmpower();
        break;
      case StoreUpgrade::Rest:
        game->PurchaseRest();
        break;
    }
  }
  confirm_->confirmButton()->SetInteractable(false);  // a second tap while it closes buys nothing
  // Runs after the purchase so the cards read the raised level, and also when nothing was bought,
  // so they catch up with whatever changed.
  RefreshAll();
  confirm_->Close();
}

}  // namespace zv
