/*
 * Runs the screen where a team is put together against an arena's enemies and the fight is
 * started. Activate fills the slots from the arena and the offered heroes; taps then go through
 * the slot handlers and the hero picker, which change the team, the selection and
 * adventurerCount_, and that count decides whether the start and share buttons are enabled.
 * StartFight collects both sides from the slots and ComputeFight resolves the fight, at once or
 * after a short wait behind the calculating panel. OnEnable and OnDisable keep the lone wolf flags
 * and the selection in step with the screen being open.
 */
#include "ui/map/UIFightSetupPanel.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "core/Log.h"
#include "core/settings/UISettings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Entity.h"
#include "rules/fight/Fight.h"
#include "rules/items/EquippableItem.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/CalculatingFightPanel.h"
#include "ui/map/PreFightGame.h"
#include "ui/map/SetupArenaIcon.h"
#include "ui/map/UIPreFightPanel.h"

namespace zv {

namespace {

// Slot i on either side stands at kPositions[i]. Activate relies on this order when Solo mode
// opens the first slot, TopFront.
constexpr std::array kPositions{CombatPosition::TopFront, CombatPosition::BotFront, CombatPosition::TopBack,
                                CombatPosition::BotBack};
constexpr float kIntroLength = 1.2f;
constexpr float kIntroRestPose = 10.0f;  // a time past the intro's end: everything in place

// Popups of the setup: on the map's stack, above the setup.
ScreenSettings Popup() { return {.tab = Tabs::Map}; }
// Parts of the screen that come and go with it: on no stack.
ScreenSettings Part() {
  ScreenSettings settings;
  settings.enableBackButton = false;
  settings.useRaycastBlocker = false;
  return settings;
}

// T must derive from QObject; the cast gives the view one pointer type for every kind of icon.
template <typename T>
QVariantList Objects(const std::vector<T*>& items) {
  QVariantList out;
  for (T* item : items) out.push_back(QVariant::fromValue(static_cast<QObject*>(item)));
  return out;
}

}  // namespace

UIFightSetupPanel::UIFightSetupPanel(PreFightGame& game, CalculatingFightPanel* calculating)
    : Node(QStringLiteral("FightSetupPanel"), false),
      game_(game),
      calculating_(calculating),
      animations_(Make<ClipPlayer>(QStringLiteral("Intro"))),
      backable_(*this, {.tab = Tabs::Map, .tipCategory = TipCategory::FightSetup, .hideBotBar = true}) {
  for (std::size_t i = 0; i < kPositions.size(); ++i) {
    leftIcons_.push_back(&Make<UIEntityIcon>(QStringLiteral("Hero%1").arg(i), false, kPositions[i]));
    rightIcons_.push_back(&Make<UIEntityIcon>(QStringLiteral("Enemy%1").arg(i), true, kPositions[i]));
  }
  // Both hero rows exist from the start and are filled together; ShowHeroSkills only chooses which
  // of them is seen.
  for (int i = 0; i < 4; ++i) heroSkills_.push_back(&Make<UIItemIcon>(QStringLiteral("HeroSkill%1").arg(i)));
  for (int i = 0; i < 5; ++i) heroSkills2_.push_back(&Make<UIItemIcon>(QStringLiteral("HeroSkill2_%1").arg(i)));
  for (UIItemIcon* icon : heroSkills_) icon->SetClickable(false);
  for (UIItemIcon* icon : heroSkills2_) icon->SetClickable(false);
  hero4Skills_.SetShown(false);
  hero5Skills_.SetShown(false);
  heroCard_ = &Make<UIEntityStatsPanel>(QStringLiteral("HeroCard"), false, Part());
  enemyCard_ = &Make<UIEntityStatsPanel>(QStringLiteral("EnemyCard"), false, Part());
  // The enemy's skills sit on its card, in a row of four or of five; each row's ends take the end frames.
  enemy4Skills_ = &enemyCard_->Make<Node>(QStringLiteral("Enemy4Skills"));
  enemy5Skills_ = &enemyCard_->Make<Node>(QStringLiteral("Enemy5Skills"), false);
  for (auto [row, list, count] :
       {std::tuple{enemy4Skills_, &enemySkills_, 4}, std::tuple{enemy5Skills_, &enemySkills2_, 5}}) {
    for (int i = 0; i < count; ++i) {
      // In the row of five, i = 0 is the left end, 1 to 3 are middle and 4 is the right end; in
      // the row of four, i = 3 is already the right end. The last constructor argument runs from 1
      // to 4, and the fifth icon gets 0.
      const SkillIconPosition place = i == 0           ? SkillIconPosition::Left
                                      : i == count - 1 ? SkillIconPosition::Right
                                                       : SkillIconPosition::Middle;
      auto& icon =
          row->Make<UIFightSkillIcon>(QStringLiteral("%1Skill%2").arg(row->name()).arg(i), place, i < 4 ? i + 1 : 0);
      // describeSkill_ is tested at the tap and not here, so it may be set after the panel is
      // built.
      icon.describe = [this](UIFightSkillIcon& tapped) {
        if (describeSkill_) describeSkill_(tapped);
      };
      icon.hideDescription = [this] { HideAbilityPanel(); };
      list->push_back(&icon);
    }
  }
  // Handed over only now, once the loops above have filled both enemy lists.
  preview_.SetEnemySkillIcons(enemySkills_, enemySkills2_);
  preview_.AddHeroSkillIcons(heroSkills_);
  preview_.AddHeroSkillIcons(heroSkills2_);
  // Heroes are matched by address, so a copy of a recruited hero does not count as recruited.
  heroCard_->isRecruited = [this](const Adventurer& hero) {
    for (Entity* recruited : game_.RecruitedHeroes())
      if (recruited == &hero) return true;
    return false;
  };
  picker_ = &Make<UIHeroFightSelectionPanel>(QStringLiteral("HeroPicker"), HeroSelectionMode::Fight, game, Popup());
  startButton_ = &Make<UIStartFightButton>(QStringLiteral("StartFightButton"), true);
  abandonButton_ = &Make<UIStartFightButton>(QStringLiteral("AbandonFightButton"), false);
  shareNode_ = &Make<Node>(QStringLiteral("ShareFightButton"));
  startScreen_ = std::make_unique<UIBackableObject>(*startButton_, Part());
  shareScreen_ = std::make_unique<UIBackableObject>(*shareNode_, Part());
  noAdventurers_ = &Make<AutoFade>(QStringLiteral("NoAdventurersPanel"));
  noAdventurers_->message()->SetText("No hero is free to fight. Let them rest, or recruit another.");
  BuildSaveLoad();

  // Both buttons ask the game for its lock through this function, the same lock ComputeFight holds
  // while a fight is resolved.
  auto busy = [this] { return game_.Locked(); };
  startButton_->SetBusy(busy);
  abandonButton_->SetBusy(busy);
  startButton_->SetAction([this] { StartFight(); });
  abandonButton_->SetAction([this] { AbandonFight(); });

  // The picker never touches the slots itself: a pick comes back through SelectHero, which keeps
  // the count and the highlight right.
  picker_->onPicked = [this](CombatPosition position, Entity* hero) { SelectHero(position, hero); };
  picker_->onClosed = [this] { OnHeroSelectClosed(); };
  picker_->onNoHeroes = [this] { EnableNoAdventurersPanel(); };
  picker_->onOpened = [this] { DisableNoAdventurersPanel(); };

  shareButton_.SetShown(false);
  connections_.push_back(shareButton_.Clicked.Subscribe([this] { OnShareFightButtonClick(); }));
  connections_.push_back(backdrop_.Clicked.Subscribe([this] { UnselectAll(); }));
  connections_.push_back(backButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
  connections_.push_back(heroPageButton_.Clicked.Subscribe([this] { ShowHeroPage(); }));
  connections_.push_back(removeHeroButton_.Clicked.Subscribe([this] { OnRemoveHeroTapped(); }));
  for (UIEntityIcon* icon : rightIcons_)
    connections_.push_back(
        icon->OnClickedEvent.Subscribe([this](UIEntityIcon& tapped) { OnRightIconClicked(tapped); }));
  for (UIEntityIcon* icon : leftIcons_)
    connections_.push_back(icon->OnClickedEvent.Subscribe([this](UIEntityIcon& tapped) { OnLeftIconClicked(tapped); }));

  // The intro: the title drops in, the heroes come from the left, the enemies from the right.
  animations_.AddClip(
      {kIntroClip,
       kIntroLength,
       false,
       {track::Y(titlePose_, {{0, -60}, {0.45f, 0}}, Ease::Out), track::Opacity(titlePose_, {{0, 0}, {0.45f, 1}}),
        track::X(heroesPose_, {{0, -220}, {0.3f, -220}, {0.85f, 0}}, Ease::Out),
        track::X(enemiesPose_, {{0, 220}, {0.5f, 220}, {1.05f, 0}}, Ease::Out),
        track::Opacity(heroesPose_, {{0, 0}, {0.3f, 0}, {0.85f, 1}}),
        track::Opacity(enemiesPose_, {{0, 0}, {0.5f, 0}, {1.05f, 1}}),
        track::Opacity(heroesPose_, {{kIntroLength, 1}})}});
}

QVariantList UIFightSetupPanel::leftIconObjects() const { return Objects(leftIcons_); }
QVariantList UIFightSetupPanel::rightIconObjects() const { return Objects(rightIcons_); }
QVariantList UIFightSetupPanel::heroSkillObjects() const { return Objects(heroSkills_); }
QVariantList UIFightSetupPanel::heroSkill2Objects() const { return Objects(heroSkills2_); }

QVariantList UIFightSetupPanel::enemySkillObjects() const { return Objects(enemySkills_); }
QVariantList UIFightSetupPanel::enemySkill2Objects() const { return Objects(enemySkills2_); }

// Without an arena each place counts as closed, and so does any value outside the four places.
bool UIFightSetupPanel::PositionEnabled(CombatPosition position) const {
  if (!currentArena_) return false;
  switch (position) {
    case CombatPosition::TopFront:
      return currentArena_->TopFrontEnabled();
    case CombatPosition::BotFront:
      return currentArena_->BotFrontEnabled();
    case CombatPosition::TopBack:
      return currentArena_->TopBackEnabled();
    case CombatPosition::BotBack:
      return currentArena_->BotBackEnabled();
    default:
      return false;
  }
}

// Fills the screen for one arena; a null arena changes nothing. The order matters: the screen is
// enabled before the empower level is set, because SetEmpower rebuilds enemies only while the
// setup is active, and the enemy slots are filled after that, from the rebuilt enemies.
// `adventurers` is taken by value because the placing loop removes heroes from it.
void UIFightSetupPanel::Activate(Arena* arena, SetupArenaIcon* icon, int empowerLevel, std::vector<Entity*> adventurers,
                                 bool forceAnim, bool practiceFight, bool invincible) {
  if (!arena) return;
  ResetPanels();
  currentArena_ = arena;
  currentArenaIcon_ = icon;
  isPracticeFight_ = practiceFight;
  invincibleFight_ = invincible;
  backable_.Enable(false, true, false);
  ShowPicture(backgroundImage_, arena->BackgroundSprite());
  titleText_.SetText(arena->Name());
  // Shown for zones 5 to 8, both ends included.
  aetherImage_.SetShown(arena->ZoneID() >= 5 && arena->ZoneID() <= 8);

  const SaveData_New& data = game_.SavedState();
  // Each condition must hold. Eternal and Veviz arenas are left out here, and SetEmpower does not
  // rebuild their enemies either.
  empowerButton_.SetShown(data.BonusMultiQuestCount > 0 && !arena->Eternal() && !arena->Veviz() &&
                          !arena->IsReflection() && data.CurrentGameMode() != GameMode::Limited);
  if (empowerWindow_)
    empowerWindow_->RefreshEmpowerWindow(empowerLevel);
  else
    SetEmpower(empowerLevel);

  // In a second stage the heroes of the running fight are kept aside: the picker is given them,
  // and StartFight releases those who are not in the new team. For a first stage the list stays
  // empty.
  lockedAdventurers_.clear();
  const bool secondStage = icon && icon->IsSecondStage();
  if (secondStage) lockedAdventurers_ = icon->CurrentFightingEntities();
  abandonButton_->SetActive(secondStage);

  for (UIEntityIcon* slot : rightIcons_) {
    Entity* shown = nullptr;
    for (const auto& enemy : arena->Enemies())
      if (enemy && enemy->CurrentCombatPosition == slot->Position()) shown = enemy.get();
    slot->Init(shown, false, true, true, false);
    // A place with no enemy is locked and not just left blank.
    if (!shown) slot->Lock();
  }

  // Counted afresh from the slots filled below. With heroes offered for TopFront and BotBack and
  // only BotBack closed by the arena, one is placed and the count is 1.
  adventurerCount_ = 0;
  for (UIEntityIcon* slot : leftIcons_) {
    slot->Init(nullptr, false, false, true, false);
    if (!PositionEnabled(slot->Position())) {
      slot->Lock();
      continue;
    }
    // Null entries and heroes who are not available are passed over, even when their place
    // matches.
    auto it = std::find_if(adventurers.begin(), adventurers.end(), [&](Entity* hero) {
      return hero && hero->CurrentCombatPosition == slot->Position() && hero->IsAvailable();
    });
    if (it == adventurers.end()) continue;
    slot->Init(*it, false, false, true, false);
    // A placed hero leaves the local list, so no later slot can take the same entry.
    adventurers.erase(it);
    ++adventurerCount_;
  }

  // Solo mode acts as if the empty first slot had been tapped, which brings up the picker straight
  // away. A locked or filled slot is left alone.
  if (data.CurrentGameMode() == GameMode::Solo && !leftIcons_.empty() && !leftIcons_[0]->IsLocked() &&
      !leftIcons_[0]->GetEntity())
    OnLeftIconClicked(*leftIcons_[0]);

  RefreshAdventurerCount();

  const std::vector<std::string>& seen = game_.SavedState().FightIntroSeen();
  const bool unseen = std::find(seen.begin(), seen.end(), arena->ID()) == seen.end();
  bool play = false;
  // AlwaysHide still plays the intro when the caller forces it and this arena is not yet in the
  // seen list. Once and OncePerDay use the same test here: the arena's absence from that list.
  switch (data.CurrentIntroOptions) {
    case FightIntroOptions::AlwaysShow:
      play = true;
      break;
    case FightIntroOptions::AlwaysHide:
      play = forceAnim && unseen;
      break;
    case FightIntroOptions::Once:
    case FightIntroOptions::OncePerDay:
      play = unseen;
      break;
  }
  // Without the intro the clip is sampled past its end, because its first keys hold the title and
  // both sides shifted and transparent.
  if (play)
    PlayIntroAnimations();
  else
    animations_.Sample(kIntroClip, kIntroRestPose);
}

void UIFightSetupPanel::PlayIntroAnimations() {
  animations_.Play(kIntroClip);
  // The clip plays even without an arena, but then there is no ID to record. The search before the
  // insert keeps each ID in the list once.
  if (!currentArena_) return;
  auto& seen = game_.SavedState().FightIntroSeen();
  if (std::find(seen.begin(), seen.end(), currentArena_->ID()) == seen.end()) seen.push_back(currentArena_->ID());
}

// Puts a hero on a place and keeps adventurerCount_ equal to the filled slots. The loop also
// clears the slot the hero held before, so a plain move takes one off and adds one. Moving a hero
// onto another's place in a team of two goes down twice and up once, which leaves 1. A null hero
// changes nothing.
void UIFightSetupPanel::SelectHero(CombatPosition position, Entity* entity) {
  if (!entity) return;
  for (UIEntityIcon* slot : leftIcons_) {
    if (slot->GetEntity() == entity) {
      slot->Init(nullptr, false, false, true, false);
      --adventurerCount_;
    }
    if (slot->Position() == position) {
      if (slot->GetEntity() && slot->GetEntity() != entity) {
        // The hero standing there steps out of the team.
        slot->GetEntity()->SetLoneWolf(true);
        --adventurerCount_;
      }
      slot->Init(entity, false, false, true, false);
      ++adventurerCount_;
      selectedAdventurer_ = entity;
      if (currentSelectedLeftIcon_ && currentSelectedLeftIcon_ != slot) currentSelectedLeftIcon_->SetHighlight(false);
      currentSelectedLeftIcon_ = slot;
      slot->SetHighlight(true);
      ShowHeroDescription();
    }
  }
  RefreshAdventurerCount();
}

// Works from selectedAdventurer_, not from the marked slot, so the caller must have set it; with
// none selected, no slot is emptied. selectedAdventurer_ keeps its value afterwards. `hideStats`
// false leaves the hero card open, which OnRemoveHeroTapped uses while a replacement is picked.
void UIFightSetupPanel::RemoveHero(bool hideStats) {
  for (UIEntityIcon* slot : leftIcons_) {
    if (!selectedAdventurer_ || slot->GetEntity() != selectedAdventurer_) continue;
    selectedAdventurer_->SetLoneWolf(true);
    slot->Init(nullptr, false, false, true, false);
    --adventurerCount_;
  }
  if (hideStats && heroCard_->active()) heroCard_->BackableObject().Disable(true, true, true, false);
  if (currentSelectedLeftIcon_) currentSelectedLeftIcon_->SetHighlight(false);
  currentSelectedLeftIcon_ = nullptr;
  HideAbilityPanel();
  RefreshAdventurerCount();
}

void UIFightSetupPanel::OnRemoveHeroTapped() {
  if (!currentSelectedLeftIcon_) return;
  // Read before RemoveHero, which clears currentSelectedLeftIcon_.
  selectedPosition_ = currentSelectedLeftIcon_->Position();
  RemoveHero(false);
  picker_->Activate(selectedPosition_, lockedAdventurers_, false);
}

// An empty slot opens the picker for its place, and a filled one shows its hero. A second tap on
// the marked filled slot takes the selection back.
void UIFightSetupPanel::OnLeftIconClicked(UIEntityIcon& icon) {
  HideAbilityPanel();
  if (currentSelectedLeftIcon_) currentSelectedLeftIcon_->SetHighlight(false);
  if (!icon.GetEntity()) {
    // With the equipment selection open, a tap on an empty slot only closes that and does not open
    // the picker.
    if (EquipmentSelectionOpen()) {
      if (links_.closeEquipmentSelection) links_.closeEquipmentSelection();
      return;
    }
    selectedAdventurer_ = nullptr;
    currentSelectedLeftIcon_ = nullptr;
    selectedPosition_ = icon.Position();
    picker_->Activate(selectedPosition_, lockedAdventurers_, true);
    // SelectHero has by now made this slot the current one, so going on would read the same tap as
    // a second tap and unselect the hero just placed.
    if (icon.GetEntity()) return;  // the picker placed the only hero there was
  } else {
    selectedPosition_ = icon.Position();
    selectedAdventurer_ = icon.GetEntity();
    picker_->Hide(false);
    ShowHeroDescription();
  }
  if (currentSelectedLeftIcon_ == &icon) {
    UnselectHero();
  } else {
    currentSelectedLeftIcon_ = &icon;
    icon.SetHighlight(true);
  }
}

// The first tap shows the enemy and marks its slot, and a second tap on the same slot closes the
// card. Tapping another slot moves the mark and refills the card.
void UIFightSetupPanel::OnRightIconClicked(UIEntityIcon& icon) {
  HideAbilityPanel();
  ResfreshEnemyStatPanel(icon.GetEntity());
  if (currentSelectedRightIcon_ == &icon) {
    UnselectEnemy();
    return;
  }
  if (currentSelectedRightIcon_) currentSelectedRightIcon_->SetHighlight(false);
  currentSelectedRightIcon_ = &icon;
  icon.SetHighlight(true);
}

// An empty slot passes null, and the card then keeps what it showed.
void UIFightSetupPanel::ResfreshEnemyStatPanel(Entity* entity) {
  if (!entity) return;
  enemyCard_->Init(entity, false, currentArena_ && currentArena_->Eternal());
  ShowEnemySkills(*entity);
}

// Picks the row of five when the enemy has a default ability or a fifth one, which is index 4
// counted from zero. Both rows get the first four abilities either way; only one row is active.
void UIFightSetupPanel::ShowEnemySkills(Entity& enemy) {
  const bool five = enemy.DefaultAbility() || enemy.GetAbility(4);
  enemy5Skills_->SetActive(five);
  enemy4Skills_->SetActive(!five);
  if (five)
    ShowPicture(fifthSkillIcon_, enemy.DefaultAbility() ? UISettings::Instance().statIconRiposte
                                                        : UISettings::Instance().statIconSpellweave);
  for (int i = 0; i < 4; ++i) {
    enemySkills_[static_cast<std::size_t>(i)]->Refresh(enemy.GetAbility(i));
    enemySkills2_[static_cast<std::size_t>(i)]->Refresh(enemy.GetAbility(i));
  }
  // The default ability takes the fifth place ahead of ability 4, in line with the choice of icon
  // above.
  enemySkills2_[4]->Refresh(enemy.DefaultAbility() ? enemy.DefaultAbility() : enemy.GetAbility(4));
}

// Anything that is not an Adventurer, null included, hides both rows and empties their icons. A
// hero with Spellweave above zero gets the row of five, any other hero the row of four.
void UIFightSetupPanel::ShowHeroSkills(Entity* entity) {
  auto* hero = dynamic_cast<Adventurer*>(entity);
  const bool five = hero && hero->GetAttributeValue(AttributeType::Spellweave, false) > 0;
  hero5Skills_.SetShown(hero && five);
  hero4Skills_.SetShown(hero && !five);
  static constexpr std::array kRuneSlots{EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2,
                                         EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4,
                                         EquipmentSlot::ActiveRune5};
  // The icon's index picks the rune slot, so a row must not be longer than kRuneSlots.
  for (const auto* row : {&heroSkills_, &heroSkills2_}) {
    for (std::size_t i = 0; i < row->size(); ++i) {
      (*row)[i]->SetItem(hero ? hero->SharedEquippedItem(kRuneSlots[i]) : nullptr);
      (*row)[i]->equippedImage()->SetShown(false);  // the hero's own runes, on the hero's card
    }
  }
}

void UIFightSetupPanel::UnselectEnemy() {
  if (enemyCard_->active()) enemyCard_->BackableObject().Disable(true, true, true, false);
  if (currentSelectedRightIcon_) currentSelectedRightIcon_->SetHighlight(false);
  currentSelectedRightIcon_ = nullptr;
}

// Ends the selection only: the hero stays in the slot and in the count, unlike with RemoveHero.
void UIFightSetupPanel::UnselectHero() {
  heroCard_->SetActive(false);
  selectedAdventurer_ = nullptr;
  if (currentSelectedLeftIcon_) currentSelectedLeftIcon_->SetHighlight(false);
  currentSelectedLeftIcon_ = nullptr;
}

void UIFightSetupPanel::OnHeroSelectClosed() {
  // The card stays open when a hero is still selected, for instance one just picked.
  if (!selectedAdventurer_ && heroCard_->active()) heroCard_->BackableObject().Disable(true, true, true, false);
}

void UIFightSetupPanel::ShowHeroDescription() {
  if (!selectedAdventurer_) return;
  // A hero is a lone wolf when the team has exactly one member. The flag is set before the card is
  // filled, so the card is built from the current value.
  selectedAdventurer_->SetLoneWolf(adventurerCount_ == 1);
  heroCard_->Init(selectedAdventurer_, false, false);
  ShowHeroSkills(selectedAdventurer_);
}

void UIFightSetupPanel::ShowHeroPage() {
  auto* hero = dynamic_cast<Adventurer*>(selectedAdventurer_);
  if (!hero || !links_.openHeroPage) return;
  // The callback refills the card when the page closes, so it shows the hero as the page left
  // them.
  links_.openHeroPage(*hero, [this] { OnAdventurerPageClosed(); });
}

void UIFightSetupPanel::OnAdventurerPageClosed() {
  if (selectedAdventurer_) {
    heroCard_->Init(selectedAdventurer_, false, false);
    ShowHeroSkills(selectedAdventurer_);
  }
  ClearSelectedIcons();
}

// A tap on the backdrop takes back one layer at a time. With a skill description open over a
// selected hero, the first tap hides the description, the second unselects the hero and the third
// closes the picker and the enemy card.
void UIFightSetupPanel::UnselectAll() {
  if (EquipmentSelectionOpen()) {
    if (links_.closeEquipmentSelection) links_.closeEquipmentSelection();
  } else if (links_.abilityPanelOpen && links_.abilityPanelOpen()) {
    HideAbilityPanel();
  } else if (selectedAdventurer_) {
    UnselectHero();
  } else {
    picker_->Hide(true);
    if (enemyCard_->active()) enemyCard_->BackableObject().Disable(true, true, true, false);
    DisableNoAdventurersPanel();
    ClearSelectedIcons();
  }
}

void UIFightSetupPanel::ResetPanels() {
  heroCard_->SetActive(false);
  enemyCard_->SetActive(false);
  picker_->Hide(false);
  noAdventurers_->SetActive(false);
  ClearSelectedIcons();
}

// Takes away the highlights only; the two pointers keep their slots until OnDisable or another
// handler changes them.
void UIFightSetupPanel::ClearSelectedIcons() {
  if (currentSelectedLeftIcon_) currentSelectedLeftIcon_->SetHighlight(false);
  if (currentSelectedRightIcon_) currentSelectedRightIcon_->SetHighlight(false);
}

// Has to follow each change of adventurerCount_, since the start and share parts are enabled from
// nowhere else here.
void UIFightSetupPanel::RefreshAdventurerCount() {
  const bool any = adventurerCount_ > 0;
  startScreen_->SetEnabled(any, any);
  shareScreen_->SetEnabled(any, any);
}

void UIFightSetupPanel::EnableNoAdventurersPanel() { noAdventurers_->StartFade(); }

void UIFightSetupPanel::DisableNoAdventurersPanel() { noAdventurers_->SetActive(false); }

void UIFightSetupPanel::OnShareFightButtonClick() {
  if (!currentArena_ || !links_.shareFight) return;
  std::vector<Entity*> heroes;
  for (UIEntityIcon* slot : leftIcons_)
    if (slot->GetEntity()) heroes.push_back(slot->GetEntity());
  links_.shareFight(heroes, *currentArena_);
}

void UIFightSetupPanel::SetEmpower(int level) {
  // A negative level becomes 0, which shows no text, while 3 shows "+3". The level is kept even
  // when the return below skips the rebuild, and ComputeFight passes it to the fight.
  empowerLevel_ = std::max(0, level);
  empowerCount_.SetText(empowerLevel_ > 0 ? "+" + std::to_string(empowerLevel_) : std::string());
  // Only the open setup's arena is rebuilt: a closed setup may still hold an arena that is fighting.
  if (!currentArena_ || !active() || currentArena_->Eternal() || currentArena_->Veviz()) return;
  // The enemies are made anew: a description of one of their skills would outlive the skill.
  if (preview_.Running() && preview_.CurrentAbilitySide() == LeftRight::Right) HideAbilityPanel();
  currentArena_->RefreshEnemies(empowerLevel_);
  if (currentSelectedRightIcon_ && currentSelectedRightIcon_->GetEntity())
    ResfreshEnemyStatPanel(currentSelectedRightIcon_->GetEntity());
}

void UIFightSetupPanel::StartFight() {
  // starting_ stays true while the calculating panel waits, so another call in that time does not
  // start a second fight.
  if (starting_ || !currentArena_) return;
  std::vector<Entity*> right;
  // Enemies already dead are left out of the fight, though their slots still hold them.
  for (UIEntityIcon* slot : rightIcons_)
    if (slot->GetEntity() && !slot->GetEntity()->IsDead()) right.push_back(slot->GetEntity());
  std::vector<Entity*> left;
  for (UIEntityIcon* slot : leftIcons_)
    if (slot->GetEntity()) left.push_back(slot->GetEntity());
  if (left.empty()) return;
  // If the first stage had heroes A and B and the new team is A and C, B is released from combat
  // here. This comes after the check for an empty team, so a refused start releases nobody.
  for (Entity* locked : lockedAdventurers_)
    if (std::find(left.begin(), left.end(), locked) == left.end()) locked->SetIsInCombat(false);

  // Teams of three or more go through the calculating panel; smaller ones are resolved within this
  // call.
  if (left.size() >= 3 && calculating_) {
    starting_ = true;
    calculating_->screen()->Enable(false, true, false);
    calculating_->StartRoutine(CalculateThenStart(std::move(left), std::move(right)));
    return;
  }
  ComputeFight(left, right);
}

// Both lists are taken by value: StartFight has returned by the time the waits end, and references
// to its local lists would then point at nothing.
Routine UIFightSetupPanel::CalculateThenStart(std::vector<Entity*> left, std::vector<Entity*> right) {
  // ComputeFight runs in one go without yielding, so these waits give the calculating panel time
  // to appear first.
  co_await WaitEndOfFrame();
  co_await WaitEndOfFrame();
  co_await WaitSeconds(0.5f);
  ComputeFight(left, right);
}

void UIFightSetupPanel::ComputeFight(const std::vector<Entity*>& left, const std::vector<Entity*>& right) {
  // Held in locals so that every step below, error handling included, works on the same arena and
  // icon even if a call changes the members.
  Arena* arena = currentArena_;
  SetupArenaIcon* icon = currentArenaIcon_;
  try {
    game_.ReportLevelStart(arena->ID());
    // The map button and the game are locked before the screen closes. The icon may be null: the
    // fight then gets no fight icon, and its results are passed to nobody.
    if (icon) icon->Lock();
    game_.SetLocked(true);
    ResetPanels();
    backable_.Disable(true, true, true, false);
    game_.SelectArea(arena->GetZoneIDSafeForAspects(), false);
    Fight fight(left, right, icon ? icon->FightIcon() : nullptr, empowerLevel_, isPracticeFight_);
    FightResults results = game_.StartFight(fight, invincibleFight_);
    if (icon) icon->OnFightEnded(std::move(results));
    // Asked for after the icon has taken the results, so their effects come before the save
    // request.
    game_.RequestSave();
  } catch (const std::exception& error) {
    Log::Error(error.what());
    // Undoes the start after an error: the heroes leave combat and the arena returns to its
    // default state before the icon is refreshed, because the refresh shows that state.
    for (Entity* hero : left) hero->SetIsInCombat(false);
    arena->SetState(arena->DefaultState());
    // Lock() left the map button as fighting: it shows the arena as it is again and takes taps.
    if (icon) icon->Refresh();
    startButton_->SetFillAmount(0);
  }
  // Reached after a finished fight and after a caught error alike, so the start guard, the
  // calculating panel and the game lock are released in both cases.
  starting_ = false;
  if (calculating_ && calculating_->active()) calculating_->screen()->Disable(false, true, true, false);
  game_.SetLocked(false);
}

void UIFightSetupPanel::AbandonFight() {
  if (currentArenaIcon_) currentArenaIcon_->AbandonFight();
  ResetPanels();
  backable_.Disable(true, true, true, false);
}

// Brings the team up to date when the screen opens again. Heroes who are now resting are dropped
// first, and the lone wolf flags follow from the new count: of a team of two with one resting, the
// other becomes a lone wolf.
void UIFightSetupPanel::OnEnable() {
  for (UIEntityIcon* slot : leftIcons_) {
    Entity* hero = slot->GetEntity();
    if (!hero || !hero->IsResting()) continue;
    // RemoveHero acts on the selection, so each resting hero is selected for a moment and the
    // selection is cleared afterwards.
    selectedPosition_ = slot->Position();
    selectedAdventurer_ = hero;
    currentSelectedLeftIcon_ = slot;
    RemoveHero(true);
    selectedAdventurer_ = nullptr;
  }
  for (UIEntityIcon* slot : leftIcons_)
    if (slot->GetEntity()) slot->GetEntity()->SetLoneWolf(adventurerCount_ == 1);
  RefreshSaveLoadButtons();
  if (heroCard_->GetEntity()) heroCard_->Refresh();
}

void UIFightSetupPanel::OnAbilitySelected(Ability* ability) {
  // A selection made while this screen is hidden is ignored.
  if (!ability || !activeInHierarchy()) return;
  preview_.OnAbilitySelected(*ability);
}

void UIFightSetupPanel::OnAbilityUnselected() { preview_.OnAbilityUnselected(); }

void UIFightSetupPanel::OnDisable() {
  // Nothing stays marked for the next time the setup opens.
  if (preview_.Running()) preview_.OnAbilityUnselected();
  // Outside the setup each hero of the team counts as alone; OnEnable sets the flag from the
  // team's size again.
  for (UIEntityIcon* slot : leftIcons_)
    if (slot->GetEntity()) slot->GetEntity()->SetLoneWolf(true);
  // Puts the title and both sides in place, even when the screen closes halfway through the intro.
  animations_.Sample(kIntroClip, kIntroRestPose);
  ClearSelectedIcons();
  // If the old slot were kept, the first tap on it next time would pass for a second tap and
  // unselect it.
  currentSelectedLeftIcon_ = nullptr;
  currentSelectedRightIcon_ = nullptr;
  if (links_.hideCombatTutorial) links_.hideCombatTutorial();
  picker_->Hide(false);
  restAndLoadPanel_->Close();
  heroCard_->SetActive(false);
}

void UIFightSetupPanel::Update(float dt) {
  preview_.Advance(dt);
  RefreshSaveLoadInteractable();
  // Tutorials wait for the intro to end, while the preview and the save and load buttons are
  // updated on every frame.
  if (animations_.IsPlaying(kIntroClip)) return;
  // A link that is not set counts as not blocking.
  if (!(links_.combatTutorialBlocking && links_.combatTutorialBlocking()))
    game_.ShowTutorial(AutoTutorials::CombatSetup);
  // AutoTutorialsSeen holds one flag per tutorial; the reminder is asked for in this one arena,
  // and only while its flag is clear.
  if (currentArena_ && currentArena_->ID() == "area_01_fight_02" &&
      !(game_.SavedState().AutoTutorialsSeen & static_cast<std::int32_t>(AutoTutorials::EnemySkillsReminder)))
    game_.ShowTutorial(AutoTutorials::EnemySkillsReminder);
}

}  // namespace zv
