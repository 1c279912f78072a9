/*
 * Turns the skill being described into two displays: red marks that step over the portraits and
 * coloured borders on the skill icons. OnAbilitySelected collects target steps and the longest
 * duration from the effects, then fills the highlight arrays and paints the icons. Advance plays
 * the steps frame by frame until OnAbilityUnselected clears the running flag and the marks. The
 * order inside a selection matters: the owner's side and the show-this-skill flag must be set
 * before RefreshAbilityHighlights reads them, and the highlights must be ready before
 * ShowSkillDuration paints.
 */
#include "ui/map/TargetingPreview.h"

#include <algorithm>

#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/items/EquippableItem.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/map/UIFightSkillIcon.h"
#include "ui/roster/UIItemIcon.h"

namespace zv {

namespace {

constexpr int kTurnSlots = 4;

// The places a targeting mode looks at, step by step: the first step with somebody standing there is
// where the fight finds its target.
void AppendSteps(AbilityAnimation& animation, Targeting mode) {
  using P = CombatPosition;
  auto& steps = animation.Targets;
  auto add = [&steps](std::size_t step, std::initializer_list<P> positions) {
    // Appending lets several effects of one skill share a step: Front and Back together mark all
    // four places in both step 0 and step 1. A place listed twice is just marked twice.
    steps[step].insert(steps[step].end(), positions);
  };
  switch (mode) {
    case Targeting::Melee:
      add(0, {P::TopFront});
      add(1, {P::BotFront});
      add(2, {P::TopBack});
      add(3, {P::BotBack});
      break;
    case Targeting::Front:
      add(0, {P::BotFront, P::TopFront});
      add(1, {P::BotBack, P::TopBack});
      break;
    case Targeting::Back:
      add(0, {P::BotBack, P::TopBack});
      add(1, {P::BotFront, P::TopFront});
      break;
    case Targeting::Area:
      add(0, {P::BotBack, P::TopBack, P::BotFront, P::TopFront});
      break;
    default:  // the owner, the others or whoever is weakest: no place to show
      break;
  }
}

LeftRight Other(LeftRight side) { return side == LeftRight::Left ? LeftRight::Right : LeftRight::Left; }

}  // namespace

void AbilityAnimation::Reset() {
  for (auto& step : Targets) step.clear();
  Index = 0;
  Count = 0;
  AnimationTimer = 0;
  CooldownTimer = 0;
}

// With position 3 and duration 2, showThisSkill gives length 2 from slot 3, so slots 3 and 0 are
// covered; without it the length is 1 from slot 0, so only slot 0 is.
bool CalculateAbilityHighlight(int i, int duration, bool showThisSkill, int position) {
  const int k = showThisSkill ? 0 : 1;
  const int length = duration - k;
  // Four slots or more cover the whole cycle, so where the window starts no longer matters.
  if (length >= kTurnSlots) return true;
  if (length <= 0) return false;
  const int start = ((position + k) % kTurnSlots + kTurnSlots) % kTurnSlots;
  // Adding the period before the second modulo keeps the distance in 0 to 3: slot 0 seen from
  // start 3 is -3, which becomes 1.
  const int offset = ((i - start) % kTurnSlots + kTurnSlots) % kTurnSlots;
  return offset < length;
}

TargetingPreview::TargetingPreview(const std::vector<UIEntityIcon*>& heroSlots,
                                   const std::vector<UIEntityIcon*>& enemySlots)
    : heroSlots_(heroSlots), enemySlots_(enemySlots) {}

void TargetingPreview::SetEnemySkillIcons(std::vector<UIFightSkillIcon*> four, std::vector<UIFightSkillIcon*> five) {
  enemySkills_ = std::move(four);
  enemySkills2_ = std::move(five);
}

void TargetingPreview::AddHeroSkillIcons(std::vector<UIItemIcon*> row) { heroSkillRows_.push_back(std::move(row)); }

void TargetingPreview::OnAbilitySelected(const Ability& ability) {
  // The marks of a skill described before are not this one's.
  ClearRedMarks();
  showTargetingAnimation_ = true;
  leftAnimation_.Reset();
  rightAnimation_.Reset();
  currentAbilityShowThisSkill_ = false;
  int duration = 0;
  // A skill without an owner is treated as a hero's.
  const Entity* owner = ability.Owner();
  currentAbilitySide_ = owner && owner->IsEnemy() ? LeftRight::Right : LeftRight::Left;
  for (const auto& effect : ability.Effects()) {
    // Other effects leave the duration at 0, which highlights no slot on either side; of several
    // lasting effects the longest counts.
    if (effect->EffectMode() == EffectMode::Buff || effect->EffectMode() == EffectMode::Debuff)
      duration = std::max(duration, effect->Duration());
    if (effect->ShowThisSkill()) currentAbilityShowThisSkill_ = true;
    // The faction is relative to the owner: an enemy's effect on Allies marks the right side, its
    // other effects the heroes.
    const LeftRight aimed = effect->Faction() == Faction::Allies ? currentAbilitySide_ : Other(currentAbilitySide_);
    AppendSteps(aimed == LeftRight::Left ? leftAnimation_ : rightAnimation_, effect->TargetingMode());
  }
  RefreshAbilityHighlights(ability, duration);
  ShowSkillDuration();
  // DoAnimation plays steps 0 to Count - 1, so this relies on filled steps having no gap; every
  // case in AppendSteps fills from step 0 upwards.
  for (AbilityAnimation* animation : {&leftAnimation_, &rightAnimation_})
    animation->Count = static_cast<int>(std::count_if(animation->Targets.begin(), animation->Targets.end(),
                                                      [](const auto& step) { return !step.empty(); }));
}

// Matches by address, not by name, and searches only the side in currentAbilitySide_, so that must
// already belong to this skill. Returns -1 when no icon shows it.
int TargetingPreview::FindSkillSlot(const Ability& ability) const {
  for (int i = 0; i < kTurnSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (currentAbilitySide_ == LeftRight::Right) {
      for (const auto* row : {&enemySkills_, &enemySkills2_})
        if (at < row->size() && (*row)[at]->AbilityValue() == &ability) return i;
      continue;
    }
    for (const auto& row : heroSkillRows_) {
      if (at >= row.size()) continue;
      // A null item, or one of another type, gives null here and is passed over.
      const auto* equipment = dynamic_cast<const EquippableItem*>(row[at]->Item().get());
      if (equipment && equipment->AbilityValue() == &ability) return i;
    }
  }
  return -1;
}

void TargetingPreview::RefreshAbilityHighlights(const Ability& ability, int duration) {
  const int found = FindSkillSlot(ability);
  // A skill that no icon shows highlights nothing; currentAbilityPosition_ then keeps its former
  // value.
  if (found < 0) {
    highlightedLeft_.fill(false);
    highlightedRight_.fill(false);
    return;
  }
  currentAbilityPosition_ = found;
  const int p = currentAbilityPosition_;
  const bool s = currentAbilityShowThisSkill_;
  // The other side acts within the same turn after the heroes: an enemy's effect starts to count on
  // the heroes' next slot, a hero's on the enemies' own slot.
  for (int i = 0; i < kTurnSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (currentAbilitySide_ == LeftRight::Left) {
      highlightedLeft_[at] = CalculateAbilityHighlight(i, duration, s, p);
      highlightedRight_[at] = CalculateAbilityHighlight(i, duration - 1, true, p);
    } else {
      // An enemy skill in slot 3 with duration 2 that shows its own slot covers enemy slots 3 and
      // 0, but only hero slot 0: position 4 wraps and the duration drops to 1.
      highlightedLeft_[at] = CalculateAbilityHighlight(i, duration - 1, true, p + 1);
      highlightedRight_[at] = CalculateAbilityHighlight(i, duration, s, p);
    }
  }
}

// Each icon in the first four slots is either coloured or given its border back, so repeated calls
// leave no old colour behind.
void TargetingPreview::ShowSkillDuration() {
  const bool enemys = currentAbilitySide_ == LeftRight::Right;
  for (int i = 0; i < kTurnSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool right = showTargetingAnimation_ && highlightedRight_[at];
    for (const auto* row : {&enemySkills_, &enemySkills2_}) {
      if (at >= row->size()) continue;
      UIFightSkillIcon& icon = *(*row)[at];
      if (!right)
        icon.RefreshBorder();
      else if (enemys)
        icon.SetGreen();
      else
        icon.SetRed();
    }
    const bool left = showTargetingAnimation_ && highlightedLeft_[at];
    for (const auto& row : heroSkillRows_) {
      if (at >= row.size()) continue;
      UIItemIcon& icon = *row[at];
      if (!left)
        icon.RefreshBorder();
      else if (enemys)
        icon.SetRed();
      else
        icon.SetGreen();
    }
  }
}

void TargetingPreview::DoAnimation(AbilityAnimation& animation, float dt) {
  // Between passes the marks stay off for the pause; the pause stands in for the first step's wait.
  if (animation.CooldownTimer > 0) {
    animation.CooldownTimer -= dt;
    if (animation.CooldownTimer > 0) return;
    animation.AnimationTimer = AbilityAnimation::kStepTime - animation.CooldownTimer;
    animation.CooldownTimer = 0;
  } else {
    animation.AnimationTimer += dt;
  }
  // The timer runs through the whole pass instead of restarting per step: step 0 appears after 0.5
  // s, step 1 after 1.0 s. One call advances one step at most, however large dt is.
  if (animation.AnimationTimer <= static_cast<float>(animation.Index + 1) * AbilityAnimation::kStepTime) return;
  const std::vector<UIEntityIcon*>& slots = SlotsOf(animation.Side());
  for (UIEntityIcon* slot : slots) slot->SetRed(false);
  if (animation.Index < animation.Count) {
    for (CombatPosition position : animation.Targets[static_cast<std::size_t>(animation.Index)]) {
      auto it = std::find_if(slots.begin(), slots.end(),
                             [position](const UIEntityIcon* slot) { return slot->Position() == position; });
      if (it != slots.end()) (*it)->SetRed(true);
    }
    ++animation.Index;
    return;
  }
  // Reached one step time after the last step, with its marks just cleared. A side without targets
  // also comes here and takes the long pause.
  animation.AnimationTimer = 0;
  animation.Index = 0;
  animation.CooldownTimer = animation.Count == 1 ? AbilityAnimation::kShortPause : AbilityAnimation::kLongPause;
}

void TargetingPreview::Advance(float dt) {
  if (!showTargetingAnimation_) return;
  DoAnimation(leftAnimation_, dt);
  DoAnimation(rightAnimation_, dt);
}

void TargetingPreview::ClearRedMarks() {
  for (const auto* slots : {&heroSlots_, &enemySlots_})
    for (UIEntityIcon* slot : *slots) slot->SetRed(false);
}

void TargetingPreview::OnAbilityUnselected() {
  // Must be cleared before ShowSkillDuration, which would otherwise paint the old highlights
  // again. The highlight arrays themselves keep the last skill's values.
  showTargetingAnimation_ = false;
  ClearRedMarks();
  for (const auto* row : {&enemySkills_, &enemySkills2_})
    for (UIFightSkillIcon* icon : *row) icon->RefreshBorder();
  for (const auto& row : heroSkillRows_)
    for (UIItemIcon* icon : row) icon->RefreshBorder();
  ShowSkillDuration();
}

}  // namespace zv
