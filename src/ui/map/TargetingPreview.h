#pragma once
// The targeting preview of the team setup. While a skill is described, the places it would hit blink
// red on the portraits of the side it aims at, one step after the other every half second (the order
// in which the fight looks for a target), and the skill icons of both sides whose turns fall within the
// skill's buff or debuff pulse: green on the skill owner's side, red on the other.
//
// In a fight each combatant uses the skill of slot (turn modulo 4) on each turn, heroes before
// enemies, so the pulsing icons read as the turns the skill's effect lasts.
#include <array>
#include <vector>

#include "core/Enums.h"

namespace zv {

class Ability;
class UIEntityIcon;
class UIFightSkillIcon;
class UIItemIcon;

// The target steps of one side: the places marked in steps 0 to 3.
class AbilityAnimation {
 public:
  static constexpr float kStepTime = 0.5f;
  // The pause after a pass of one step, and after a pass of several.
  static constexpr float kShortPause = 0.5f;
  static constexpr float kLongPause = 2.0f;

  explicit AbilityAnimation(LeftRight side) : side_(side) {}

  LeftRight Side() const { return side_; }
  // Empty steps, the pass at its start and no pause.
  void Reset();

  std::array<std::vector<CombatPosition>, 4> Targets;
  int Index = 0;  // the next step
  int Count = 0;  // the steps that have targets
  float AnimationTimer = 0;
  float CooldownTimer = 0;

 private:
  LeftRight side_;
};

// Whether skill slot `i` lies in the turns a lasting effect covers: the window starts at the skill's
// own slot when `showThisSkill`, else at the one after it, and runs `duration` slots (one fewer when it
// starts after the skill), wrapping after slot 3.
bool CalculateAbilityHighlight(int i, int duration, bool showThisSkill, int position);

class TargetingPreview {
 public:
  // The portrait slots of both sides, which the setup owns and keeps for as long as the preview.
  TargetingPreview(const std::vector<UIEntityIcon*>& heroSlots, const std::vector<UIEntityIcon*>& enemySlots);

  // The enemy's skill icons: the four-skill row and the five-skill row.
  void SetEnemySkillIcons(std::vector<UIFightSkillIcon*> four, std::vector<UIFightSkillIcon*> five);
  // A row of item icons that shows the selected hero's skills, in rune slot order. Rows that show the
  // same hero may be added side by side: each of them pulses.
  void AddHeroSkillIcons(std::vector<UIItemIcon*> row);

  void OnAbilitySelected(const Ability& ability);
  void OnAbilityUnselected();
  void RefreshAbilityHighlights(const Ability& ability, int duration);
  void ShowSkillDuration();
  void DoAnimation(AbilityAnimation& animation, float dt);
  // One frame of both sides' target steps while the preview runs, the heroes' side first.
  void Advance(float dt);

  bool Running() const { return showTargetingAnimation_; }
  LeftRight CurrentAbilitySide() const { return currentAbilitySide_; }
  int CurrentAbilityPosition() const { return currentAbilityPosition_; }
  bool CurrentAbilityShowThisSkill() const { return currentAbilityShowThisSkill_; }
  bool Highlighted(LeftRight side, int i) const {
    return (side == LeftRight::Left ? highlightedLeft_ : highlightedRight_)[static_cast<std::size_t>(i)];
  }
  const AbilityAnimation& Animation(LeftRight side) const {
    return side == LeftRight::Left ? leftAnimation_ : rightAnimation_;
  }

 private:
  const std::vector<UIEntityIcon*>& SlotsOf(LeftRight side) const {
    return side == LeftRight::Left ? heroSlots_ : enemySlots_;
  }
  int FindSkillSlot(const Ability& ability) const;
  void ClearRedMarks();

  const std::vector<UIEntityIcon*>& heroSlots_;
  const std::vector<UIEntityIcon*>& enemySlots_;
  std::vector<UIFightSkillIcon*> enemySkills_, enemySkills2_;
  std::vector<std::vector<UIItemIcon*>> heroSkillRows_;

  bool showTargetingAnimation_ = false;
  LeftRight currentAbilitySide_ = LeftRight::Left;
  int currentAbilityPosition_ = 0;
  bool currentAbilityShowThisSkill_ = false;
  AbilityAnimation leftAnimation_{LeftRight::Left};
  AbilityAnimation rightAnimation_{LeftRight::Right};
  std::array<bool, 4> highlightedLeft_{};
  std::array<bool, 4> highlightedRight_{};
};

}  // namespace zv
