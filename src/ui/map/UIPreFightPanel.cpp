/*
 * Shows what awaits the player in an arena and leads on to the team setup, to a practice fight or
 * to lowering the arena's level for gold or gems. Activate stores the arena and its button and
 * fills the whole screen; the button handlers then work on that stored pair and do nothing when
 * they find no arena. The empower level is one shared value: each change runs through
 * RefreshEmpowerWindow, which rewrites the texts and passes the level to the setup panel.
 * Purchases check the purse again at the tap, pay, apply the change and then request a save.
 */
#include "ui/map/UIPreFightPanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "rules/combatants/Entity.h"
#include "rules/items/InventoryItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/PreFightGame.h"
#include "ui/map/SetupArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"

namespace zv {

namespace {

// The order fixes the icon indices: EnemyIcon(0) is the top front enemy and EnemyIcon(3) the
// bottom back one.
constexpr std::array kPositions{CombatPosition::TopFront, CombatPosition::BotFront, CombatPosition::TopBack,
                                CombatPosition::BotBack};
// The tip's own tracks end at this time, so a sample taken at or after it shows the final pose.
constexpr float kTipClipLength = 1.0f;
constexpr float kTipRestTime = 5.0f;  // past the clip's end: the tip in place

ScreenSettings MapPopup() { return {.tab = Tabs::Map}; }

}  // namespace

// ----- Enemy description ----------------------------------------------------------------------

UIEnemyDescriptionPanel::UIEnemyDescriptionPanel()
    : Node(QStringLiteral("EnemyDescriptionPanel"), false), backable_(*this, MapPopup()) {
  icon_ = &Make<UIEntityIcon>(QStringLiteral("Portrait"), true, CombatPosition::NONE);
  close_ = closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

// A null enemy, as from a tap on an icon that holds none, closes the popup and leaves its old
// texts unread. The pointer is only borrowed from the arena's enemies.
void UIEnemyDescriptionPanel::Refresh(Entity* enemy) {
  enemy_ = enemy;
  if (!enemy) {
    backable_.Disable(false, false, true, false);
    return;
  }
  icon_->Init(enemy, false, false, true, false);
  name_.SetText(enemy->GetName());
  description_.SetText(enemy->Record().description);
  backable_.Enable(false, false, false);
}

// ----- Practice panel -------------------------------------------------------------------------

UIPracticeFightPanel::UIPracticeFightPanel(PreFightGame& game, UIPreFightPanel& information, UIFightSetupPanel& setup)
    : Node(QStringLiteral("PracticeFightPanel"), false),
      backable_(*this, MapPopup()),
      game_(game),
      information_(information),
      setup_(setup) {
  connections_.push_back(unlockButton_.Clicked.Subscribe([this] { OnUnlockTapped(); }));
  connections_.push_back(setupButton_.Clicked.Subscribe([this] { OnSetupTapped(); }));
  connections_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
}

// Draws one of two states: locked shows the gem, the price and the unlock button; unlocked shows
// the invincible toggle and the setup button. It runs again after the purchase to switch from the
// first to the second.
void UIPracticeFightPanel::Activate(SetupArenaIcon* currentIcon) {
  backable_.Enable(false, true, false);
  currentIcon_ = currentIcon;
  const bool unlocked = game_.SavedState().PracticeModeUnlocked;
  invincibleToggle_.SetShown(unlocked);
  gemImage_.SetShown(!unlocked);
  unlockButton_.SetShown(!unlocked);
  setupButton_.SetShown(unlocked);
  const int cost = IAPSettings::Instance().CostPracticeFight;
  if (unlocked) {
    costText_.SetText(std::string());
  } else {
    // This is only the state at opening; OnUnlockTapped compares the gems with the price again
    // before it takes them.
    unlockButton_.SetInteractable(game_.Gems() >= cost);
    costText_.SetText("Cost: " + GuildUtils::GemCost(cost));
  }
}

void UIPracticeFightPanel::OnUnlockTapped() {
  const int cost = IAPSettings::Instance().CostPracticeFight;
  // A second tap, or one without the gems, pays nothing.
  if (game_.SavedState().PracticeModeUnlocked || game_.Gems() < cost) return;
  // The save is requested after both the payment and the unlock, so that the state to be written
  // holds the two together.
  game_.SpendGems(cost, "Practice_Fight");
  game_.SavedState().PracticeModeUnlocked = true;
  game_.RequestSave();
  Activate(currentIcon_);
}

// The arena is asked of the button at the tap, not remembered from the opening. The empower level
// is the one chosen on the information panel, so a practice fight is set up at the same strength
// as the real one.
void UIPracticeFightPanel::OnSetupTapped() {
  if (!currentIcon_ || !game_.SavedState().PracticeModeUnlocked) return;
  Arena* arena = currentIcon_->StageArena();
  if (!arena) return;
  setup_.Activate(arena, currentIcon_, information_.CurrentEmpower(), {}, false, true, invincibleToggle_.isOn());
}

// ----- Arena information ----------------------------------------------------------------------

UIPreFightPanel::UIPreFightPanel(PreFightGame& game, UIFightSetupPanel& setup)
    : Node(QStringLiteral("PreFightPanel"), false),
      game_(game),
      setup_(setup),
      tipClips_(Make<ClipPlayer>(QStringLiteral("TipClips"))),
      backable_(*this, {.tab = Tabs::Map}) {
  ShowPicture(harvestCountImage_, "sickle|#7BC56C|#6CC46A");
  purifyNode_ = &Make<Node>(QStringLiteral("PurifyPanel"), false);
  empowerNode_ = &Make<Node>(QStringLiteral("EmpowerWindow"), false);
  purifyScreen_ = std::make_unique<UIBackableObject>(*purifyNode_, MapPopup());
  // The empower window is shared with the setup: it is a popup of the map, over either screen.
  empowerScreen_ = std::make_unique<UIBackableObject>(*empowerNode_, MapPopup());
  // The rewards are item squares over copies of the authored items: nothing shown reaches a template.
  for (std::size_t k = 0; k < rewards_.size(); ++k) {
    rewards_[k] = &Make<UIItemIcon>(QStringLiteral("Reward%1").arg(k), false);
    // A tap on a square without an item is ignored, and so is any tap while no showItem handler
    // has been set.
    connections_.push_back(rewards_[k]->OnClickedEvent.Subscribe([this](UIItemIcon& tapped) {
      if (tapped.Item() && showItem) showItem(*tapped.Item());
    }));
  }
  // Each icon is bound to one combat position for good; Activate later looks for the enemy that
  // stands there.
  for (std::size_t i = 0; i < kPositions.size(); ++i) {
    auto& icon = Make<UIEntityIcon>(QStringLiteral("Enemy%1").arg(i), true, kPositions[i]);
    enemyIcons_.push_back(&icon);
    // The handler reads enemyDescription_ at the tap, not now, which is why the description panel
    // may be created after this loop.
    connections_.push_back(icon.OnClickedEvent.Subscribe(
        [this](UIEntityIcon& tapped) { enemyDescription_->Refresh(tapped.GetEntity()); }));
  }
  // The practice panel receives this panel while it is still under construction, so its
  // constructor may store the reference but must not call anything through it.
  practice_ = &Make<UIPracticeFightPanel>(game, *this, setup);
  enemyDescription_ = &Make<UIEnemyDescriptionPanel>();

  connections_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
  connections_.push_back(fightButton_.Clicked.Subscribe([this] { OnSetupClicked(); }));
  connections_.push_back(purifyButton_.Clicked.Subscribe([this] { purifyScreen_->Enable(false, true, false); }));
  connections_.push_back(
      closePurifyButton_.Clicked.Subscribe([this] { purifyScreen_->Disable(false, true, true, false); }));
  connections_.push_back(confirmPurifyGoldButton_.Clicked.Subscribe([this] { OnPurifyGoldClicked(); }));
  connections_.push_back(confirmPurifyGemsButton_.Clicked.Subscribe([this] { OnPurifyGemsClicked(); }));
  connections_.push_back(empowerButton_.Clicked.Subscribe([this] { OpenEmpowerWindow(); }));
  // The setup's empower button opens this same window, so both screens change the one
  // currentEmpower_.
  connections_.push_back(setup.empowerButton()->Clicked.Subscribe([this] { OpenEmpowerWindow(); }));
  connections_.push_back(incrementEmpowerButton_.Clicked.Subscribe([this] { IncrementEmpower(); }));
  connections_.push_back(decrementEmpowerButton_.Clicked.Subscribe([this] { DecrementEmpower(); }));
  connections_.push_back(
      closeEmpowerButton_.Clicked.Subscribe([this] { empowerScreen_->Disable(false, true, true, false); }));
  connections_.push_back(practiceButton_.Clicked.Subscribe([this] { OnPracticeFightTapped(); }));

  // The tip slides in under its title the first time an arena's information is opened.
  tipClips_.AddClip(
      {kTipClip,
       kTipClipLength,
       false,
       {track::X(titleTipPose_, {{0, 300}, {0.5f, 0}}, Ease::Out), track::Opacity(titleTipPose_, {{0, 0}, {0.5f, 1}}),
        track::X(tipPose_, {{0, 300}, {0.25f, 300}, {kTipClipLength, 0}}, Ease::Out),
        track::Opacity(tipPose_, {{0, 0}, {0.25f, 0}, {kTipClipLength, 1}})}});
  setup.SetEmpowerWindow(this);
}

// The cast to QObject* stores each square in the variant as a plain object pointer, which QML can
// use as an element of the list.
QVariantList UIPreFightPanel::rewardObjects() const {
  QVariantList out;
  for (UIItemIcon* reward : rewards_) out.push_back(QVariant::fromValue(static_cast<QObject*>(reward)));
  return out;
}

QVariantList UIPreFightPanel::enemyObjects() const {
  QVariantList out;
  for (UIEntityIcon* icon : enemyIcons_) out.push_back(QVariant::fromValue(static_cast<QObject*>(icon)));
  return out;
}

// Picks the price factor by rarity: Common takes the first entry, Rare the second, Epic the third.
// Any other rarity, a missing arena or a list too short for the index gives 1, which leaves the
// base price as it is.
float UIPreFightPanel::RarityFactor() const {
  const auto& scalings = IAPSettings::Instance().PurifyRarityScalings;
  int index = -1;
  switch (currentArena_ ? currentArena_->Rarity() : ItemRarity::Misc) {
    case ItemRarity::Common:
      index = 0;
      break;
    case ItemRarity::Rare:
      index = 1;
      break;
    case ItemRarity::Epic:
      index = 2;
      break;
    default:
      break;
  }
  return index >= 0 && static_cast<std::size_t>(index) < scalings.size() ? scalings[static_cast<std::size_t>(index)]
                                                                         : 1.0f;
}

// With a factor of 1.5 and a base harvest of 200 gold the price is 300. Without an arena it is 0,
// so callers that charge must test for the arena first, as the tap handlers do.
int UIPreFightPanel::PurifyGoldPrice() const {
  if (!currentArena_) return 0;
  return RoundToInt(RarityFactor() * static_cast<float>(currentArena_->BaseHarvestGold()));
}

// Zone ids count from 1 and the cost lookup from 0, so zone 3 asks for entry 2.
int UIPreFightPanel::PurifyGemsPrice() const {
  if (!currentArena_) return 0;
  return RoundToInt(RarityFactor() *
                    static_cast<float>(IAPSettings::Instance().GetPurifyCost(currentArena_->ZoneID() - 1)));
}

// Fills the screen from top to bottom for one arena. A null arena opens nothing, nor does a
// speedrun with more than nine unlocked areas. The arena is stored before that test, so a null
// also clears the previous one.
void UIPreFightPanel::Activate(Arena* arena, SetupArenaIcon* icon) {
  currentArena_ = arena;
  SaveData_New& data = game_.SavedState();
  if (!arena || (data.CurrentGameMode() == GameMode::Speedrun && data.UnlockedAreas() > 9)) return;
  backable_.Enable(false, true, false);
  currentIcon_ = icon;
  RefreshLevel();
  if (arena->Eternal()) game_.ShowTutorial(AutoTutorials::Aspects);

  // The kills still needed for the next harvest; none for an arena that is never harvested.
  const int frequency = arena->HarvestFrequency();
  // The test for a positive frequency also protects the remainder below from a division by zero.
  const bool counted = !arena->IsReflection() && frequency > 0;
  harvestCountImage_.SetShown(counted);
  harvestCountText_.SetShown(counted);
  // With a harvest every 5 kills and 12 kills made, 5 - 12 % 5 leaves 3. Right after a harvest, at
  // 10 kills, it reads 5 and not 0.
  if (counted) harvestCountText_.SetText(std::to_string(frequency - arena->KillCount() % frequency));

  // Practice appears from the third unlocked area on; in any save slot but slot 0 it is there from
  // the start.
  practiceButton_.SetShown(data.UnlockedAreas() >= 3 || data.CurrentSaveSlot != 0);
  descriptionText_.SetText(arena->Description());
  nameText_.SetText(arena->Name());

  if (arena->ZoneID() <= 8) {
    const int gold = PurifyGoldPrice();
    const int gems = PurifyGemsPrice();
    // The buttons reflect the purse at opening. It can change while the panel is up, so the tap
    // handlers test the price again.
    confirmPurifyGoldButton_.SetInteractable(game_.Gold() >= gold);
    confirmPurifyGemsButton_.SetInteractable(game_.Gems() >= gems);
    purifyGoldText_.SetText(GuildUtils::GoldCost(gold, true));
    purifyGemsText_.SetText(GuildUtils::GemCost(gems));
  }

  const GameMode mode = data.CurrentGameMode();
  // Hard and Nightmare show no tip; the empty text then hides the title as well.
  const std::string tip = (mode == GameMode::Hard || mode == GameMode::Nightmare) ? std::string() : arena->Tip();
  tipDescription_.SetText(tip);
  tipTitle_.SetShown(!tip.empty());
  // Sampling first puts the tip at rest for an arena seen before; Play below then starts the slide
  // for a new one. In the other order the sample would disturb the clip just started.
  tipClips_.Sample(kTipClip, kTipRestTime);
  auto& tipsSeen = data.ZoneTipsSeen();
  // The seen list is part of the saved state and is searched before the id is added, so an arena
  // is entered once and its slide plays once.
  if (std::find(tipsSeen.begin(), tipsSeen.end(), arena->ID()) == tipsSeen.end()) {
    tipsSeen.push_back(arena->ID());
    tipClips_.Play(kTipClip);
  }

  // Each opening starts again at empower 0, and the refresh below hands that 0 to the setup too,
  // so a level chosen for another arena is not carried over.
  currentEmpower_ = 0;
  empowerButton_.SetShown(data.BonusMultiQuestCount > 0 && !arena->Eternal() && !arena->Veviz() &&
                          !arena->IsReflection() && mode != GameMode::Limited);
  RefreshEmpowerWindow(-1);
  fightButton_.SetInteractable(true);

  rewardsPanel_.SetShown(!arena->IsReflection());
  if (!arena->IsReflection()) {
    const auto& rewards = arena->Rewards();
    for (std::size_t k = 0; k < rewards_.size(); ++k) {
      // A square beyond the arena's rewards, or one whose item has no template, is emptied and
      // hidden: four rewards leave the last two of the six squares dark. This also clears what the
      // previous arena showed.
      const InventoryItem* authored = k < rewards.size() ? game_.ItemTemplate(rewards[k].Item) : nullptr;
      rewards_[k]->SetItem(authored ? authored->Clone() : nullptr);
      rewards_[k]->SetActive(authored != nullptr);
    }
  }

  // The slot is switched off first so that a position without an enemy does not keep the one from
  // the last arena. Null entries are skipped, and the first enemy found at the position takes the
  // slot.
  for (UIEntityIcon* slot : enemyIcons_) {
    slot->SetActive(false);
    for (const auto& enemy : arena->Enemies()) {
      if (!enemy || enemy->CurrentCombatPosition != slot->Position()) continue;
      slot->Init(enemy.get(), false, false, true, false);
      break;
    }
  }
}

// Runs at opening and after each purchase. Purifying is offered only above level 0, so the text
// never promises a level below it: level 3 reads 3 to 2, level 1 reads 1 to 0, and after that the
// button is gone.
void UIPreFightPanel::RefreshLevel() {
  if (!currentArena_) return;
  const int level = currentArena_->ArenaLevel();
  const bool shown = !currentArena_->Eternal() && !currentArena_->Veviz() && level > 0 &&
                     game_.SavedState().CurrentGameMode() != GameMode::Limited;
  purifyButton_.SetShown(shown);
  if (!shown) return;
  purifyLevelText_.SetText(fmt::format("<color=#7BC56CFF>Enemy level  {} \u2192 {}</color>", level, level - 1));
  game_.ShowTutorial(AutoTutorials::Purification);
}

// A negative argument keeps the current level and only redraws; 0 or more replaces it, without a
// check against the bought maximum.
void UIPreFightPanel::RefreshEmpowerWindow(int newEmpower) {
  if (newEmpower >= 0) currentEmpower_ = newEmpower;
  const int e = currentEmpower_;
  empowerNumberText_.SetText("empower +" + std::to_string(e));
  const GlobalSettings& settings = GlobalSettings::Instance();
  // The order here is the order of the text lines: health, stats, gold, items, experience, maximum
  // wounds.
  const std::array bonuses{settings.EmpowerHealthBonus, settings.EmpowerStatsBonus, settings.EmpowerGoldBonus,
                           settings.EmpowerItemsBonus,  settings.EmpowerExpBonus,   settings.EmpowerMaxWoundBonus};
  std::string values;
  for (std::size_t i = 0; i < bonuses.size(); ++i) {
    // Each line is the total in percent: a bonus of 10 at empower 3 gives 100 + 10 * 3, so 130%.
    // At empower 0 every line reads 100%, and the highlight below is left out.
    values += std::to_string(100 + static_cast<long long>(bonuses[i]) * e) + "%";
    if (i + 1 < bonuses.size()) values += "\n";
  }
  if (e > 0) values = "<color=#7BC56CFF>" + values + "</color>";
  empowerValuesText_.SetText(values);
  // Passed on at every refresh, so the setup cannot show or use a level other than the one in this
  // window.
  setup_.SetEmpower(e);
}

// Steps up and wraps after the bought maximum: with 2 bought the levels run 0, 1, 2, 0. With none
// bought it stays at 0.
void UIPreFightPanel::IncrementEmpower() {
  const int bought = game_.SavedState().BonusMultiQuestCount;
  currentEmpower_ = currentEmpower_ < bought ? currentEmpower_ + 1 : 0;
  RefreshEmpowerWindow(-1);
}

// The mirror of the step up: from 0 it jumps to the bought maximum, so both buttons walk the same
// ring.
void UIPreFightPanel::DecrementEmpower() {
  const int bought = game_.SavedState().BonusMultiQuestCount;
  currentEmpower_ = currentEmpower_ > 0 ? currentEmpower_ - 1 : bought;
  RefreshEmpowerWindow(-1);
}

void UIPreFightPanel::OpenEmpowerWindow() {
  RefreshEmpowerWindow(-1);
  empowerScreen_->Enable(false, true, false);
}

// The information closes before the setup opens. The arena, the button and the empower level stay
// stored, so the empower window keeps working from the setup.
void UIPreFightPanel::OnSetupClicked() {
  if (!currentArena_) return;
  backable_.Disable(false, true, true, false);
  setup_.Activate(currentArena_, currentIcon_, currentEmpower_, {}, false, false, false);
}

// The price is computed afresh and compared with the purse before anything is taken, so the gold
// cannot fall below zero here.
void UIPreFightPanel::OnPurifyGoldClicked() {
  if (!currentArena_) return;
  const int price = PurifyGoldPrice();
  if (game_.Gold() < price) return;
  game_.SetGold(game_.Gold() - price);
  OnPurifyClicked();
}

void UIPreFightPanel::OnPurifyGemsClicked() {
  if (!currentArena_) return;
  const int price = PurifyGemsPrice();
  if (game_.Gems() < price) return;
  game_.SpendGems(price, "Purify_Area");
  OnPurifyClicked();
}

// Takes no payment itself: both callers have charged already. The arena is changed first, because
// the map button's level, the name and the level line are all read from it afterwards.
void UIPreFightPanel::OnPurifyClicked() {
  if (!currentArena_) return;
  currentArena_->Purify();
  if (currentIcon_) currentIcon_->RefreshLevelText();
  nameText_.SetText(currentArena_->Name());
  RefreshLevel();
  // The sub-panel goes with the purchase, so a second quick tap pays nothing.
  purifyScreen_->Disable(false, true, true, false);
  game_.RequestSave();
}

// The button may be null here; the practice panel stores it and tests it before it opens a setup.
void UIPreFightPanel::OnPracticeFightTapped() { practice_->Activate(currentIcon_); }

// The purify popup must not stay open without the panel beneath it. The empower window is left
// alone, since the setup uses it after this panel has closed.
void UIPreFightPanel::OnDisable() {
  if (purifyNode_->active()) purifyScreen_->Disable(false, true, true, false);
}

}  // namespace zv
