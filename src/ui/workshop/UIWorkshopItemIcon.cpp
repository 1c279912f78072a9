/*
 * Runs one workshop slot through its states: locked with a price, empty, queued, running and done.
 * Progress comes from finished fights and not from the clock: OnArenaEnded turns a fight into work
 * and SetDurationLeft subtracts it from view and ends the job once. A queued job is unpaid and
 * takes no work until RefreshOnHold, woken by gold and item events, finds it can start and charges
 * for it. Release brings the slot back to empty, and Update only keeps the fill, sparkle and price
 * colour in step with this state.
 */
#include "ui/workshop/UIWorkshopItemIcon.h"

#include "core/Numbers.h"
#include "core/Random.h"
#include "core/settings/GameModeSettings.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "ui/kit/PictureRefs.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITabButton.h"

namespace zv {

namespace {

// More screens than this open over the workshop hide the boost sparkle.
constexpr std::size_t kMaxScreensForParticles = 2;

void ChangeBadge(int change) {
  UIManager* ui = UIManager::Instance();
  if (!ui || !ui->WorkshopTabButton) return;
  UITabButton& button = *ui->WorkshopTabButton;
  // A decrease is dropped when the badge already stands at zero, so the count is not pushed below
  // it from here.
  if (change < 0 && button.NotificationCount() <= 0) return;
  button.AddNotification(change);
}

// Checks nothing itself: RefreshOnHold asks GetUpgradeable or Craftable first. Null entries in the
// list are skipped.
void PayJob(GameManager& game, int gold, const ItemList& ingredients) {
  game.SetPlayerGold(SaturatingSub(game.PlayerGold(), gold));
  for (const ItemPtr& ingredient : ingredients) {
    if (ingredient) game.RemoveItemFromPlayerInventory(*ingredient);
  }
}

}  // namespace

UIWorkshopItemIcon::UIWorkshopItemIcon(QString name, bool paid) : UIItemIcon(std::move(name)), paid_(paid) {
  timerObject_.SetShown(false);
  boostedParticles_.SetShown(false);
  lockImage_.SetShown(false);
  costImage_.SetShown(false);
}

UIWorkshopItemIcon::~UIWorkshopItemIcon() = default;

EquippableItem* UIWorkshopItemIcon::Equipment() const { return dynamic_cast<EquippableItem*>(Item().get()); }

// Until this has run with a GameManager present, the slot hears of no fights, gold or items, so a
// job would neither advance nor leave the queue by itself.
void UIWorkshopItemIcon::Init() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  fightEnded_ = game->ZoneManagerValue().OnCombatFinished.Subscribe(
      [this](const std::string& id, int empowerLevel) { OnArenaEnded(id, empowerLevel); });
  goldGained_ = game->OnGoldGainedEvent.Subscribe([this] { RefreshOnHold(); });
  itemAdded_ = game->OnItemAddedEvent.Subscribe([this] { RefreshOnHold(); });
}

void UIWorkshopItemIcon::Lock() {
  lockImage_.SetShown(true);
  locked_ = true;
  timerText_.SetText("");
  if (paid_) {
    // Gem slots show their authored price, whatever the gem setting says.
    costText_.SetText("200");
  } else if (GoldCost > 10000) {
    // Integer division cuts the remainder: 25500 reads "25k". Exactly 10000 is still written in
    // full.
    costText_.SetText(std::to_string(GoldCost / 1000) + "k");
  } else {
    costText_.SetText(std::to_string(GoldCost));
  }
  const UISettings& ui = UISettings::Instance();
  ShowPicture(costImage_, paid_ ? ui.gemSprite : ui.goldSprite);
  costImage_.SetShown(true);
}

void UIWorkshopItemIcon::Unlock() {
  lockImage_.SetShown(false);
  timerObject_.SetShown(false);
  locked_ = false;
  costText_.SetText("");
  costImage_.SetShown(false);
}

void UIWorkshopItemIcon::SetOnHold(bool onHold) {
  onHold_ = onHold;
  timerImage_.SetGrey(false);
  itemIcon()->SetGrey(onHold);
  timerText_.SetText(onHold ? "Queued" : "0%");
}

void UIWorkshopItemIcon::SetDurationLeft(int value) {
  durationLeft_ = value;
  // A queued job stores its remaining work but keeps the "Queued" text and cannot finish.
  if (onHold_) return;
  if (value <= 0) {
    // A job finishes once, however often its work is found spent.
    if (!timerEnded_) OnTimerEnded();
    // The last fight usually overshoots; a value of -30 is stored as 0, so DurationRatio does not
    // go negative.
    durationLeft_ = 0;
    timerText_.SetText("<color=#E3991F>DONE</color>");
    timerImage_.SetGrey(true);
  } else {
    const float done =
        startDuration_ > 0 ? 100.0f - static_cast<float>(value) * 100.0f / static_cast<float>(startDuration_) : 0.0f;
    // With 75 of 200 left, 62.5 percent is done and "62%" is shown. The clamp covers a remaining
    // value larger than the start.
    timerText_.SetText(std::to_string(Clamp(FloorToInt(done), 0, 100)) + "%");
    timerImage_.SetGrey(false);
  }
}

float UIWorkshopItemIcon::DurationRatio() const {
  // Avoids dividing by zero for an empty slot; BoostPrice and the fill in Update rely on getting 0
  // here.
  if (startDuration_ <= 0) return 0;
  return static_cast<float>(durationLeft_) / static_cast<float>(startDuration_);
}

void UIWorkshopItemIcon::StartTimer(int time) {
  timerObject_.SetShown(true);
  // Set before SetDurationLeft, which needs it for the percentage. A time of 0 finishes the job at
  // once unless it is queued.
  startDuration_ = time;
  SetDurationLeft(time);
}

void UIWorkshopItemIcon::OnTimerEnded() {
  // Set before Finished is raised, so a handler that sets the duration again cannot end the job a
  // second time.
  timerEnded_ = true;
  Boosted = false;
  boostedParticles_.SetShown(false);
  ChangeBadge(1);
  Finished(*this);
}

// Pass true to take back the badge that OnTimerEnded added. Release passes false, as a job
// canceled before its end never added one.
void UIWorkshopItemIcon::StopTimerEnded(bool reduceNotifications) {
  durationLeft_ = 0;
  timerEnded_ = false;
  timerObject_.SetShown(false);
  if (reduceNotifications) ChangeBadge(-1);
}

// Clears the item and the dismantling results as well, so whoever needs them must read them before
// this call.
void UIWorkshopItemIcon::Release() {
  SetOnHold(false);
  Boosted = false;
  boostedParticles_.SetShown(false);
  SetItem(nullptr);
  StopTimerEnded(false);
  startDuration_ = 0;
  lastDuration_ = 0;
  IsDoubleUpgrade = false;
  DismantlingItems.clear();
  DismantlingGold = 0;
  GrantedSteps = 0;
}

// A job that cannot start yet simply stays queued and tries again at the next event. Each slot
// decides alone: when several wait, the first one notified pays, and the others are checked
// against what is left.
void UIWorkshopItemIcon::RefreshOnHold() {
  if (!onHold_ || !Item()) return;
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (CurrentMode == WorkMode::Upgrading) {
    EquippableItem* equip = Equipment();
    if (!equip || !equip->GetUpgradeable(true, true)) return;
    PayJob(*game, equip->UpgradeGoldCost(), equip->UpgradeIngredients());
  } else if (CurrentMode == WorkMode::Crafting) {
    Recipe* recipe = game->GetRecipeByResultID(Item()->ItemID());
    if (!recipe || !recipe->Craftable()) return;
    PayJob(*game, recipe->GoldCost(), recipe->Ingredients());
  } else {
    return;  // a dismantling job costs nothing and is never queued
  }
  // The hold must be lifted first, since SetDurationLeft returns early for a queued job and would
  // leave the progress text undrawn.
  SetOnHold(false);
  SetDurationLeft(durationLeft_);
}

void UIWorkshopItemIcon::OnArenaEnded(const std::string& id, int empowerLevel) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const Arena* arena = game->GetArenaByID(id);
  if (!arena || durationLeft_ <= 0 || onHold_) return;
  const int multiplier = game->SavedState().CurrentGameMode() == GameMode::Speedrun
                             ? GameModeSettings::Instance().SpeedRunRewardMultiplier
                             : 1;
  // The boost multiplies only the arena's own experience, not this empower share. With BaseExp 20,
  // Exp 10, empower level 3 and a bonus of 10, the share is 6: a plain fight does 16 work, and one
  // boosted by 5 does 56.
  const float empowerPart = static_cast<float>(empowerLevel * GlobalSettings::Instance().EmpowerExpBonus) * 0.01f *
                            static_cast<float>(arena->BaseExp());
  auto arenaPart = static_cast<float>(arena->Exp());
  if (Boosted) arenaPart *= IAPSettings::Instance().BoostedItemBonus;
  // Saturating arithmetic holds a huge product at its limit; a wrapped negative value would add
  // work to the job.
  const int64 work = SaturatingMul(multiplier, RoundToInt(empowerPart + arenaPart));
  SetDurationLeft(SaturateToInt(SaturatingSub(durationLeft_, work)));
}

void UIWorkshopItemIcon::OnSetItem() {
  const UISettings& ui = UISettings::Instance();
  // An empty slot counts as Common and so gets the plain fill.
  const ItemRarity rarity = Item() ? Item()->Rarity() : ItemRarity::Common;
  if (rarity == ItemRarity::Reflection) {
    ShowPicture(whiteFill_, ui.itemBackgroundReflectionWhiteFill);
  } else if (rarity == ItemRarity::VoidReflection) {
    ShowPicture(whiteFill_, ui.itemBackgroundVoidReflectionWhiteFill);
  } else {
    ShowPicture(whiteFill_, ui.itemBackgroundWhiteFill);
  }
}

void UIWorkshopItemIcon::ClearIcon() {
  UIItemIcon::ClearIcon();
  ShowPicture(whiteFill_, UISettings::Instance().itemBackgroundWhiteFill);
}

void UIWorkshopItemIcon::Update(float dt) {
  UIItemIcon::Update(dt);
  const auto start = static_cast<float>(startDuration_);
  // Lets the bar glide after a fight: lastDuration_ is the remaining work as drawn and falls by
  // half the job's length per unit of dt, 100 for a job of 200. Once it drops below durationLeft_,
  // the other branch shows the exact ratio.
  if (lastDuration_ > 0 && startDuration_ > 0 && lastDuration_ >= static_cast<float>(durationLeft_)) {
    lastDuration_ -= dt * start * 0.5f;
    SetFillAmount(Clamp(1.0f - lastDuration_ / start, 0.0f, 1.0f));
  } else {
    SetFillAmount(Item() ? 1.0f - DurationRatio() : 0.0f);
  }

  bool sparkle = Boosted;
  if (sparkle) {
    if (const BackButtonManager* back = BackButtonManager::Instance()) {
      sparkle = back->GetCurrentScreens(Tabs::Global).size() + back->GetCurrentScreens(Tabs::Workshop).size() <=
                kMaxScreensForParticles;
    }
  }
  boostedParticles_.SetShown(sparkle);

  // Gold and gems change without telling the slots (a purchase spends quietly), so the price's colour
  // follows the purse each frame, as the unlock popup's does when it opens.
  bool affordable = false;
  if (const GameManager* game = GameManager::Instance(); game && locked_) {
    affordable =
        paid_ ? game->PlayerGems() >= GlobalSettings::Instance().CraftingIconCostGems : game->PlayerGold() >= GoldCost;
  }
  SetAffordable(affordable);
}

int GetBaseUpgradeLevel(const EquippableItem& equip) { return GuildUtils::GetBaseUpgradeLevel(equip); }

// The first matching kind selects the workshop node, and that node's level serves as the chance in
// percent; level 0 never skips. Each call rolls anew, so ask once per upgrade and keep the answer.
// A piece of no listed kind returns false without using a random number.
bool ShouldSkipUpgrade(const EquippableItem& equip) {
  WorkshopUpgrade node = WorkshopUpgrade::NONE;
  if (equip.IsRune()) {
    node = WorkshopUpgrade::Rune_SkipUpgrade;
  } else if (equip.IsWeaponOrStrike()) {
    node = WorkshopUpgrade::Weapon_SkipUpgrade;
  } else if (equip.IsArmor()) {
    node = WorkshopUpgrade::Armor_SkipUpgrade;
  } else if (equip.IsInfusion()) {
    node = WorkshopUpgrade::Infusion_SkipUpgrade;
  } else {
    return false;
  }
  return SharedRandom().Range(0, 100) < PlayerProgress::Instance().WorkshopUpgradeLevel(node);
}

}  // namespace zv
