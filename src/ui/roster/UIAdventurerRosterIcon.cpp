/*
 * Runs one roster tile: it shows the hero bound by Init, drives that hero's rest on the tile's own
 * timer and passes other taps on to the page or the installed RosterLinks. StartRest fixes a
 * healing rate, TickTimer applies it, and OnRestEnded clears the resting flag, resets health and
 * wounds and saves; HealHero jumps straight to that end. An instant rest comes from the page's
 * shared popup to this tile, then goes through the page's UseHealingPotion, which calls HealHero
 * and takes the payment.
 */
#include "ui/roster/UIAdventurerRosterIcon.h"

#include <algorithm>
#include <vector>

#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/ItemGuildUtils.h"
#include "ui/kit/PictureRefs.h"
#include "ui/roster/RosterLinks.h"
#include "ui/roster/UIAdventurerRosterPage.h"

namespace zv {

namespace {

// A plain pointer, null until Install is called, so users of Current check it before they call
// through it.
RosterLinks* installedLinks = nullptr;

GameManager& Game() { return *GameManager::Instance(); }

}  // namespace

RosterLinks* RosterLinks::Current() { return installedLinks; }
void RosterLinks::Install(RosterLinks* links) { installedLinks = links; }

UIAdventurerRosterIcon::UIAdventurerRosterIcon(UIAdventurerRosterPage& page, QString name)
    : Node(std::move(name)), page_(page) {
  Adopt(healthBar_);
  Adopt(staminaBar_);
  taps_.push_back(portraitButton_.Clicked.Subscribe([this] { OnHeroPortraitClicked(); }));
  taps_.push_back(timerButton_.Clicked.Subscribe([this] { TimerButtonPressed(); }));
  taps_.push_back(restButton_.Clicked.Subscribe([this] { StartRest(true); }));
  taps_.push_back(moveButton_.Clicked.Subscribe([this] { OnMoveButtonPressed(); }));
  taps_.push_back(moveUpArrow_.Clicked.Subscribe([this] { MoveUp(); }));
  taps_.push_back(moveDownArrow_.Clicked.Subscribe([this] { MoveDown(); }));
  moveText_.SetText("Move");
  moveUpArrow_.SetShown(false);
  moveDownArrow_.SetShown(false);
  timerButton_.SetShown(false);
  overlay_.SetShown(false);
  levelUpPlus_.SetShown(false);
}

// Runs again on each page refresh, also for a hero whose rest is under way, so it must leave
// restTimer_ and healingRate_ alone. Whether the timer has started decides which of the timer and
// rest buttons shows.
void UIAdventurerRosterIcon::Init(Adventurer& adventurer) {
  StopMove();
  currentAdventurer_ = &adventurer;
  RefreshOverlay();
  // The plus needs both unspent path points and a guild of level 3 or higher.
  levelUpPlus_.SetShown(adventurer.PathPoints > 0 && Game().GuildLevel() > 2);
  ShowPicture(portrait_, PictureRef::Parse(adventurer.SpritePortrait()));
  nameText_.SetText(adventurer.GetName());
  healthBar_.Init(&adventurer, false, false);
  staminaBar_.Init(&adventurer, false, false);
  RefreshHealthBar();
  if (restTimer_.Started()) {
    timerButton_.SetShown(true);
    restButton_.SetShown(false);
  } else {
    timerButton_.SetShown(false);
    restButton_.SetShown(true);
    RefreshRestButton();
  }
}

// The -1 is an int and so picks the other overload, which works out the time itself. Mind the
// argument type: StartRest(false) means "do not save", while StartRest(0) means a rest of 0
// seconds.
void UIAdventurerRosterIcon::StartRest(bool save) {
  StartRest(-1);
  if (save) Game().Save(false);
}

// Scales the guild level's full rest time by the hero's wounds. With a base of 600, a bonus count
// of 5 and a reduction of 5 each, reduction is 25, the factor is 0.75 and full is 450; wounds of
// 0.5 then give a rest of 225.
int UIAdventurerRosterIcon::CalculateRestTime() const {
  GameManager& game = Game();
  if (game.developer.instantRest) return 1;
  const int base = GlobalSettings::Instance().GetRestTimer(game.GuildLevel() - 1);
  // The product saturates instead of overflowing, so a huge bonus count cannot wrap round to a
  // negative reduction.
  const int reduction =
      SaturateToInt(SaturatingMul(game.SavedState().BonusRestingCount, IAPSettings::Instance().RestingTimeReduction));
  const float full = RoundToEven((1.0f + static_cast<float>(reduction) / -100.0f) * static_cast<float>(base));
  const float wounds = currentAdventurer_ ? currentAdventurer_->CurrentWounds() : 0.0f;
  return RoundToInt(wounds * full);
}

// A negative restTime asks for the calculated time; zero or more is taken as given. The rate
// spreads the present wounds evenly over the rest: 0.5 over 100 seconds heals 0.005 a second. The
// resting flag is set before RefreshOverlay, which reads it to pick the picture and hide the move
// button.
void UIAdventurerRosterIcon::StartRest(int restTime) {
  if (!currentAdventurer_) return;
  currentAdventurer_->SetIsResting(true);
  if (restTime < 0) restTime = CalculateRestTime();
  // A rest of 0 seconds still runs the timer's one second and heals everything on its tick.
  healingRate_ = currentAdventurer_->CurrentWounds() / static_cast<float>(std::max(restTime, 1));
  restTimer_.StartTimer(
      static_cast<float>(restTime), false, [this] { OnRestEnded(false); }, [this](float dt) { TickTimer(dt); }, {},
      false, false);
  timerText_.SetText(restTimer_.GetTimeRemaining(true));
  timerButton_.SetShown(true);
  restButton_.SetShown(false);
  RefreshOverlay();
}

void UIAdventurerRosterIcon::TickTimer(float dt) {
  if (!currentAdventurer_) return;
  currentAdventurer_->HealWounds(healingRate_ * dt);
  timerText_.SetText(restTimer_.GetTimeRemaining(true));
  // The popup is shared by all tiles, so a tile writes to it only while it is the selected one.
  // The price is worked out anew from the hero as healed so far.
  if (page_.CurrentSelectedRestingIcon == this) RefreshInstantRestPopup();
  RefreshHealthBar();
}

// Reached from the timer with false and from HealHero with true. ResetHealthAndWounds clears
// whatever rounding in the ticks left over, and the rest button comes back disabled because there
// is nothing left to heal.
void UIAdventurerRosterIcon::OnRestEnded(bool instantRest) {
  if (!currentAdventurer_) return;
  currentAdventurer_->SetIsResting(false);
  currentAdventurer_->ResetHealthAndWounds();
  timerButton_.SetShown(false);
  restButton_.SetShown(true);
  restButton_.SetInteractable(false);
  RosterLinks* links = RosterLinks::Current();
  // The badge is for a rest that ran out while the player was on another tab; an instant rest was
  // asked for by the player and raises none.
  if (!instantRest && links && links->CurrentTab() != Tabs::Roster) links->RaiseRosterBadge();
  RefreshHealthBar();
  RefreshOverlay();
  Game().Save(false);
}

// Also called for wounded heroes who are not resting, hence the test before stopping. A timer left
// running would end the rest a second time later, and Init would still show the timer button.
void UIAdventurerRosterIcon::HealHero() {
  if (restTimer_.Started()) restTimer_.StopTimer();
  restTimer_.WaitingForUnregister = true;
  OnRestEnded(true);
}

int UIAdventurerRosterIcon::InstantRestPrice() const {
  if (!currentAdventurer_) return 0;
  int exhausted = 0;
  int all = 0;
  GuildUtils::CalculateRestCosts(std::vector<Entity*>{currentAdventurer_}, exhausted, all);
  return all;
}

void UIAdventurerRosterIcon::RefreshInstantRestPopup() {
  InstantRestHeroPanel& popup = *page_.instantRestPanel();
  const int price = InstantRestPrice();
  popup.goldButton()->SetInteractable(Game().PlayerGold() >= price);
  popup.goldCost()->SetText(GuildUtils::GoldCost(price, true));
  popup.ticketButton()->SetInteractable(Game().SavedState().InstantRestTickets > 0);
}

// A resting hero gets the instant rest popup, a fighting one leads to the fight. Selecting this
// tile is what makes the popup's gold and ticket buttons, which the page wires, act on this hero.
void UIAdventurerRosterIcon::TimerButtonPressed() {
  if (!currentAdventurer_) return;
  if (currentAdventurer_->IsResting()) {
    InstantRestHeroPanel& popup = *page_.instantRestPanel();
    page_.CurrentSelectedRestingIcon = this;
    popup.SetActive(false);
    popup.heroName()->SetText(currentAdventurer_->GetName());
    popup.Open();
    RefreshInstantRestPopup();
    Game().CurrentRosterIconAd = this;
  } else if (currentAdventurer_->IsInCombat()) {
    FightArenaIcon* arena = currentAdventurer_->CurrentArenaIcon();
    RosterLinks* links = RosterLinks::Current();
    if (!arena || !links) return;
    // Asked before GoToFight, so the answer describes the fight as it was when tapped.
    const bool ended = links->FightTimerEnded(*arena);
    links->GoToFight(*arena);
    if (ended) {
      page_.Refresh();
      // Set after Refresh, since Init rewrites this text for a hero still in combat.
      timerText_.SetText("Done");
    }
  }
}

void UIAdventurerRosterIcon::InstantRestHero() {
  page_.instantRestPanel()->Close();
  if (!currentAdventurer_) return;
  // The price is taken again at the tap, because the hero went on healing while the popup was
  // open.
  const int price = InstantRestPrice();
  if (Game().PlayerGold() >= price) page_.UseHealingPotion(*currentAdventurer_, price);
  Game().Save(false);
}

void UIAdventurerRosterIcon::InstantRestHeroTicket() {
  page_.instantRestPanel()->Close();
  // The popup's ticket button is only usable with a ticket; a tap that arrives without one pays nothing.
  if (!currentAdventurer_ || Game().SavedState().InstantRestTickets <= 0) return;
  // A cost of -1 tells UseHealingPotion to take a ticket instead of gold.
  page_.UseHealingPotion(*currentAdventurer_, -1);
  page_.RefreshTickets();
  Game().Save(false);
}

void UIAdventurerRosterIcon::OnMoveButtonPressed() {
  if (isMoving_) {
    StopMove();
  } else {
    StartMove();
  }
}

void UIAdventurerRosterIcon::StartMove() {
  moveText_.SetText("Done");
  RefreshMoveArrows();
  isMoving_ = true;
  page_.HideRecruitButton();
}

// Also brings the page's recruit button back if there is someone to recruit, undoing what
// StartMove hid.
void UIAdventurerRosterIcon::StopMove() {
  moveText_.SetText("Move");
  moveUpArrow_.SetShown(false);
  moveDownArrow_.SetShown(false);
  isMoving_ = false;
  page_.RefreshRecruitButton();
}

int UIAdventurerRosterIcon::Index() const {
  const auto& heroes = Game().RecruitedAdventurers();
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    if (heroes[i].get() == currentAdventurer_) return static_cast<int>(i);
  }
  return -1;
}

// Swaps heroes first, then tiles, because the page's Refresh binds tile i to hero i. With heroes
// A, B, C and C moving up, both lists swap places 1 and 2, so C keeps its own tile and rest timer.
// Swapping one list alone would leave a running rest healing another hero. An index of 0 (already
// first) or -1 (not found) does nothing.
void UIAdventurerRosterIcon::MoveUp() {
  auto& heroes = Game().RecruitedAdventurers();
  const int i = Index();
  if (i <= 0) return;
  std::swap(heroes[static_cast<std::size_t>(i)], heroes[static_cast<std::size_t>(i - 1)]);
  page_.MoveIconUp(*this);
  RefreshMoveArrows();
}

void UIAdventurerRosterIcon::MoveDown() {
  auto& heroes = Game().RecruitedAdventurers();
  const int i = Index();
  // Adding 1 before comparing keeps the swap in range: the last of three heroes has i = 2, and 3
  // >= 3 returns.
  if (i < 0 || i + 1 >= static_cast<int>(heroes.size())) return;
  std::swap(heroes[static_cast<std::size_t>(i)], heroes[static_cast<std::size_t>(i) + 1]);
  page_.MoveIconDown(*this);
  RefreshMoveArrows();
}

void UIAdventurerRosterIcon::OnHeroPortraitClicked() {
  RosterLinks* links = RosterLinks::Current();
  if (!currentAdventurer_ || !links) return;
  // The callback holds a bare pointer to this tile, so the tile must still exist when the hero
  // page closes.
  links->OpenHeroPage(*currentAdventurer_, [this] { OnAdventurerPageClosed(); });
}

void UIAdventurerRosterIcon::OnAdventurerPageClosed() {
  if (!currentAdventurer_) return;
  RefreshHealthBar();
  // The page may have changed what the hero wears and so its wounds' share of the rest left.
  if (restTimer_.Started() && RemainingTime() > 0) healingRate_ = currentAdventurer_->CurrentWounds() / RemainingTime();
  RefreshRestButton();
}

void UIAdventurerRosterIcon::RefreshOverlay() {
  if (!currentAdventurer_) return;
  const UISettings& pictures = UISettings::Instance();
  if (currentAdventurer_->IsResting()) {
    moveButton_.SetShown(false);
    overlay_.SetShown(true);
    ShowPicture(overlay_, pictures.restInProgressIcon);
  } else if (currentAdventurer_->IsInCombat()) {
    moveButton_.SetShown(false);
    overlay_.SetShown(true);
    ShowPicture(overlay_, pictures.fightInProgressIcon);
    RefreshCombatTimer();
  } else {
    // With a single hero there is nothing to reorder, so the move button stays hidden.
    moveButton_.SetShown(Game().RecruitedAdventurers().size() > 1);
    overlay_.SetShown(false);
  }
}

void UIAdventurerRosterIcon::RefreshHealthBar() {
  if (!currentAdventurer_) return;
  // A resting hero's stamina shows as it heals; otherwise as the hero last left a fight.
  const bool resting = currentAdventurer_->IsResting();
  healthBar_.Refresh(resting);
  staminaBar_.Refresh(resting);
}

void UIAdventurerRosterIcon::RefreshRestButton() {
  if (!currentAdventurer_) return;
  restButton_.SetInteractable(!currentAdventurer_->IsInCombat() && !currentAdventurer_->IsResting() &&
                              currentAdventurer_->CurrentWounds() > 0);
}

// Of three heroes, the first gets only the down arrow and the last only the up arrow; a hero not
// found (-1) gets neither.
void UIAdventurerRosterIcon::RefreshMoveArrows() {
  const int i = Index();
  const int count = static_cast<int>(Game().RecruitedAdventurers().size());
  moveUpArrow_.SetShown(i > 0);
  moveDownArrow_.SetShown(i >= 0 && i < count - 1);
}

// Runs on each Update, so a tile follows its hero into and out of a fight without a page refresh.
// While a rest is running neither branch applies, and the text and buttons stay as StartRest and
// TickTimer set them.
void UIAdventurerRosterIcon::RefreshCombatTimer() {
  if (currentAdventurer_ && currentAdventurer_->IsInCombat()) {
    RosterLinks* links = RosterLinks::Current();
    FightArenaIcon* arena = currentAdventurer_->CurrentArenaIcon();
    timerText_.SetText(links && arena ? links->FightTimerText(*arena) : std::string("Busy"));
    timerButton_.SetShown(true);
    restButton_.SetShown(false);
  } else if (!restTimer_.Started()) {
    timerButton_.SetShown(false);
    restButton_.SetShown(true);
    // A hero back from a fight may be wounded now.
    RefreshRestButton();
  }
}

void UIAdventurerRosterIcon::Update(float) { RefreshCombatTimer(); }

// Leaves move mode when the tile is hidden, so it does not come back with its arrows showing.
void UIAdventurerRosterIcon::OnDisable() {
  if (isMoving_) StopMove();
}

}  // namespace zv
