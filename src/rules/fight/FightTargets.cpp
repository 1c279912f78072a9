/*
 * Decides whom an effect lands on. RefreshCurrentTargets keeps a standing melee target and front
 * and back pairs per side, and SelectTargets combines them with a scan of the living on the side
 * named by the effect's faction. SelectTargets does not refresh the standing targets itself, so
 * the refresh has to run beforehand for them to be up to date.
 */
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/fight/Fight.h"

namespace zv {

namespace {

bool IsLiving(const Entity* entity) { return entity != nullptr && entity->CurrentHealth() > 0; }
Entity* IfLiving(Entity* entity) { return IsLiving(entity) ? entity : nullptr; }

// The candidate whose score is strictly best wins; on a tie the earlier place stays.
template <typename Better>
Entity* PickOne(const FightPlaces& candidates, Better better) {
  // Stays null when the list holds no candidate.
  Entity* chosen = nullptr;
  for (Entity* candidate : candidates) {
    if (candidate != nullptr && (chosen == nullptr || better(*candidate, *chosen))) chosen = candidate;
  }
  return chosen;
}

float HealthRatio(const Entity& entity) {
  return static_cast<float>(entity.CurrentHealth()) / static_cast<float>(entity.MaxHealth());
}

}  // namespace

// The melee target stays until it falls, then passes to the first living place. With nobody left
// alive the old pointer remains, so users still have to test its health.
void Fight::RefreshCurrentTargets(LeftRight side) {
  FightPlaces& places = GetEntities(side);
  const bool left = side == LeftRight::Left;
  Entity*& melee = left ? currentTargets_.leftMeleeTarget : currentTargets_.rightMeleeTarget;
  std::array<Entity*, 2>& front = left ? currentTargets_.leftFrontTargets : currentTargets_.rightFrontTargets;
  std::array<Entity*, 2>& back = left ? currentTargets_.leftBackTargets : currentTargets_.rightBackTargets;

  if (!IsLiving(melee)) {
    for (Entity* entity : places) {
      if (IsLiving(entity)) {
        melee = entity;
        break;
      }
    }
  }
  // A pair changes only once both of its members are gone, so a fallen front row hands its pair to
  // the back row and the other way round.
  if (!IsLiving(front[0]) && !IsLiving(front[1])) {
    // With places 0 and 1 fallen, the front pair becomes places 2 and 3. A pair with one survivor
    // keeps its fallen member as well.
    if (IsLiving(places[0]) || IsLiving(places[1])) {
      front = {IfLiving(places[0]), IfLiving(places[1])};
    } else {
      front = {IfLiving(places[2]), IfLiving(places[3])};
    }
  }
  if (!IsLiving(back[0]) && !IsLiving(back[1])) {
    if (IsLiving(places[2]) || IsLiving(places[3])) {
      back = {IfLiving(places[2]), IfLiving(places[3])};
    } else {
      back = {IfLiving(places[0]), IfLiving(places[1])};
    }
  }
}

void Fight::SelectTargets(LeftRight ownerSide, LeftRight enemySide, const AbilityEffect& effect,
                          FightPlaces& affectedTargets, Entity*& tauntingEntity) {
  affectedTargets = {};
  tauntingEntity = nullptr;
  Entity* owner = effect.Parent() != nullptr ? effect.Parent()->Owner() : nullptr;
  if (effect.TargetingMode() == Targeting::Self) {
    affectedTargets[0] = owner;
    return;
  }

  // A scratch list kept in the fight and overwritten by each call that gets this far; results go
  // out through affectedTargets.
  potentialTargets_ = {};
  LeftRight targetsSide = LeftRight::Left;
  if (effect.Faction() == Faction::Enemies) {
    potentialTargets_ = GetEntities(enemySide);
    targetsSide = enemySide;
  } else if (effect.Faction() == Faction::Allies) {
    potentialTargets_ = GetEntities(ownerSide);
    targetsSide = ownerSide;
  }

  int64 bestTaunt = 0;
  // Clears the fallen from the list and finds the highest Taunt above 0 among the rest, the
  // earlier place winning a tie. The taunter is only reported; it does not alter the selection
  // below.
  for (Entity*& candidate : potentialTargets_) {
    if (candidate == nullptr) continue;
    if (candidate->CurrentHealth() <= 0) {
      candidate = nullptr;
      continue;
    }
    const int64 taunt = candidate->GetAttributeValue(AttributeType::Taunt, false);
    if (taunt > bestTaunt) {
      tauntingEntity = candidate;
      bestTaunt = taunt;
    }
  }

  const bool left = targetsSide == LeftRight::Left;
  switch (effect.TargetingMode()) {
    case Targeting::Others:
      for (int place = 0; place < 4; ++place) {
        // Targets keep their place index here, so the owner's own slot stays null.
        if (potentialTargets_[place] != owner) affectedTargets[place] = potentialTargets_[place];
      }
      break;
    case Targeting::Melee:
      affectedTargets[0] = left ? currentTargets_.leftMeleeTarget : currentTargets_.rightMeleeTarget;
      break;
    case Targeting::Weakest:
      affectedTargets[0] = PickOne(
          potentialTargets_, [](const Entity& a, const Entity& b) { return a.CurrentHealth() < b.CurrentHealth(); });
      break;
    case Targeting::Front: {
      const auto& pair = left ? currentTargets_.leftFrontTargets : currentTargets_.rightFrontTargets;
      affectedTargets[0] = pair[0];
      affectedTargets[1] = pair[1];
      break;
    }
    case Targeting::Back: {
      const auto& pair = left ? currentTargets_.leftBackTargets : currentTargets_.rightBackTargets;
      affectedTargets[0] = pair[0];
      affectedTargets[1] = pair[1];
      break;
    }
    case Targeting::Area:
      affectedTargets = potentialTargets_;
      break;
    // Goes by share of health, where Weakest goes by amount: 100 of 1000 is chosen over 50 of 100
    // here, while Weakest takes the latter.
    case Targeting::Damaged:
      affectedTargets[0] =
          PickOne(potentialTargets_, [](const Entity& a, const Entity& b) { return HealthRatio(a) < HealthRatio(b); });
      break;
    // Strongest has no selection rule: an effect aimed with it lands on nobody.
    case Targeting::Strongest:
    case Targeting::NONE:
    case Targeting::Self:
      break;
  }
}

}  // namespace zv
