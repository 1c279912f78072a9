/*
 * Runs a battle from the placing of the combatants to the results. StartFight prepares everyone,
 * then plays rounds until a side has no living combatant or the round limit is reached, and
 * finally applies wounds, resets the heroes and packs the outcome. Each round lets the left side
 * act before the right, place by place, and DoTurn turns the per-turn counters on the combatants
 * into log lines before clearing them. The end is noticed by IsFightEnded, which does more than
 * ask: it also records the winner, through EndFight. The random source, the achievements and the
 * special combatant are shared by all fights, not held by one.
 */
#include "rules/fight/Fight.h"

#include "core/Numbers.h"
#include "core/Random.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/Entity.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/FightArena.h"
#include "rules/fight/FightLines.h"

namespace zv {

namespace {

// Abilities rotate through the first four slots, one per round.
constexpr int kCombatRounds = 4;
// The fifth slot lies outside the rotation: its ability is used in addition to the one of the
// round, when the combatant has enough Spellweave.
constexpr int kSpellweaveSlot = 4;

// The ability and the special combatant are owned here. The random source and the achievements are
// only pointed to, so whoever installs them must keep them alive or set them back to null.
struct SharedFightState {
  std::unique_ptr<Ability> cybermancy;
  std::unique_ptr<CyberEntity> cyberEntity;
  RandomSource* random = nullptr;
  FightAchievements* achievements = nullptr;
};

// A static inside the function is built on first use, so it is ready even when another file's
// start-up code installs something.
SharedFightState& Shared() {
  static SharedFightState state;
  return state;
}

bool IsLiving(const Entity* entity) { return entity != nullptr && entity->CurrentHealth() > 0; }

int CountLiving(const FightPlaces& places) {
  int count = 0;
  for (const Entity* entity : places) count += IsLiving(entity) ? 1 : 0;
  return count;
}

}  // namespace

void Fight::SetCybermancy(std::unique_ptr<Ability> ability) { Shared().cybermancy = std::move(ability); }
Ability* Fight::Cybermancy() { return Shared().cybermancy.get(); }
void Fight::SetCyberEntity(std::unique_ptr<CyberEntity> entity) { Shared().cyberEntity = std::move(entity); }
CyberEntity* Fight::GetCyberEntity() { return Shared().cyberEntity.get(); }
RandomSource& Fight::Random() { return Shared().random ? *Shared().random : SharedRandom(); }
void Fight::SetRandom(RandomSource* source) { Shared().random = source; }
void Fight::SetAchievements(FightAchievements* achievements) { Shared().achievements = achievements; }
FightAchievements* Fight::Achievements() { return Shared().achievements; }

Fight::Fight(const std::vector<Entity*>& leftEntities, const std::vector<Entity*>& rightEntities,
             FightArenaIcon* fightingArenaIcon, int empowerLevel, bool isPracticeFight)
    : fightArenaIcon_(fightingArenaIcon), empowerLevel_(empowerLevel), isPracticeFight_(isPracticeFight) {
  auto fill = [](FightPlaces& places, const std::vector<Entity*>& entities) {
    // The first entity that names a place gets it, and later ones with the same position are left
    // out of the fight, as are those whose position is outside 1 to 4. Null entries are skipped.
    for (int place = 0; place < 4; ++place) {
      for (Entity* entity : entities) {
        if (entity != nullptr && ToInt(entity->CurrentCombatPosition) == place + 1) {
          places[place] = entity;
          break;
        }
      }
    }
  };
  fill(leftEntities_, leftEntities);
  fill(rightEntities_, rightEntities);
  fightArena_ = fightArenaIcon_ != nullptr ? fightArenaIcon_->ArenaOfFirstStage() : nullptr;
  // The special combatant is reused from fight to fight, so it is cleared before it is set up
  // again.
  if (CyberEntity* cyber = GetCyberEntity()) {
    cyber->Clear();
    cyber->Init();
  }
}

Fight::~Fight() {
  // The combatants outlive the fight; none keeps a link to it.
  for (FightPlaces* side : {&leftEntities_, &rightEntities_}) {
    for (Entity* entity : *side) {
      if (entity == nullptr) continue;
      // The link is cut only if it still points to this fight; a combatant already taken over by
      // another fight keeps its new link.
      if (entity->CurrentFight() == this) entity->SetCurrentFight(nullptr);
      if (entity->GetFight() == this) entity->SetFight(nullptr);
    }
  }
}

FightPlaces& Fight::GetEntities(LeftRight side) { return side == LeftRight::Left ? leftEntities_ : rightEntities_; }
FightPlaces& Fight::GetAllies(const Entity& entity) { return entity.IsEnemy() ? rightEntities_ : leftEntities_; }
FightPlaces& Fight::GetEnemies(const Entity& entity) { return entity.IsEnemy() ? leftEntities_ : rightEntities_; }

FightResults Fight::StartFight(float roundDuration, float minimumTime, int totalLuck, bool invincible) {
  combatLog_ = std::make_shared<CombatLog>();
  if (fightArena_ != nullptr && fightArena_->Eternal()) {
    std::array<float, 4> ratios{};
    // The ratios are packed without gaps: enemies at places 1 and 3 fill entries 0 and 1, and the
    // rest stay 0. This happens before ResetAllEntities, which may change the health of the
    // enemies. The ratios kept in aspectHealthRatios_ below are by place instead.
    int packed = 0;
    for (Entity* enemy : rightEntities_) {
      if (enemy != nullptr) ratios[packed++] = enemy->CurrentHealthRatio();
    }
    fightArena_->SetEnemyHealthRatioAtStart(ratios);
  }
  ResetAllEntities(combatLog_, invincible);

  fightEnded_ = false;
  replayDataEntries_.clear();
  RefreshCurrentTargets(LeftRight::Left);
  RefreshCurrentTargets(LeftRight::Right);

  FightArena* currentArena = fightArenaIcon_ != nullptr ? fightArenaIcon_->CurrentArena() : nullptr;
  const bool currentArenaEternal = currentArena != nullptr && currentArena->Eternal();
  if (currentArenaEternal) {
    for (int place = 0; place < 4; ++place) {
      aspectHealthRatios_[place] =
          rightEntities_[place] != nullptr ? rightEntities_[place]->CurrentHealthRatio() : 1.0f;
    }
  }
  combatLog_->StartLog();

  const int limit =
      isPracticeFight_ ? IAPSettings::Instance().PracticeFightRoundLimit : GameModeSettings::Instance().RoundLimit();
  while (!fightEnded_ && currentTurn_ < limit) {
    damageDoneThisTurn_ = 0;
    // The snapshot is taken before the round is played, so the first entry shows the health
    // everyone starts with.
    AddReplayDataEntry();
    RoundElapsed();
    if (FightAchievements* achievements = Achievements()) achievements->OnRoundDamageDealt(damageDoneThisTurn_);
  }
  if (!fightEnded_) {
    // The last foe can fall during the last place's turn of the last allowed round (a riposte, a
    // reflection, a whiteflame burst): that is a decided fight, not a flight.
    int right = 0;
    int left = 0;
    // A true result needs no further work here, because IsFightEnded has then set the winner and
    // written the closing line itself. Otherwise running out of rounds counts as a win for the
    // right side.
    if (!IsFightEnded(right, left)) {
      winningSide_ = LeftRight::Right;
      AddLine(*combatLog_, AddedLineType::HeroesFled, {limit});
      combatLog_->EndTurn();
    }
  }

  if (!isPracticeFight_) {
    const ItemRarity rarity = fightArena_ != nullptr ? fightArena_->Rarity() : ItemRarity::Common;
    for (Entity* hero : leftEntities_) {
      // Wounds are applied while the heroes still have the health they ended the fight with; the
      // reset follows further down.
      if (hero != nullptr) hero->ApplyPostCombatWounds(rarity, empowerLevel_);
    }
  } else if (currentArenaEternal) {
    // A practice fight must not wear down eternal enemies, so each gets back the ratio it had
    // after the reset at the start.
    for (int place = 0; place < 4; ++place) {
      if (rightEntities_[place] != nullptr) rightEntities_[place]->SetCurrentHealthRatio(aspectHealthRatios_[place]);
    }
  }

  std::vector<Entity*> left;
  std::vector<Entity*> right;
  for (Entity* hero : leftEntities_) {
    if (hero == nullptr) continue;
    // Lasting effects can alter the Health attribute, so they are removed before the health is
    // reset.
    hero->RemoveLastingEffects();
    hero->ResetHealth();
    left.push_back(hero);
  }
  for (Entity* enemy : rightEntities_) {
    if (enemy != nullptr) right.push_back(enemy);
  }

  // RoundElapsed also counts the round in which the fight ends, so a fight decided in its third
  // round passes 2 here, the zero-based index of that round. The results get their own copy of the
  // log, as the fight drops its own just below.
  FightResults results(winningSide_, currentTurn_ - 1, std::move(left), std::move(right), replayDataEntries_,
                       std::make_shared<CombatLog>(combatLog_->Clone()), totalLuck, empowerLevel_, isPracticeFight_,
                       aspectHealthRatios_);
  results.roundDuration = roundDuration;
  results.minimumTime = minimumTime;
  combatLog_.reset();
  return results;
}

void Fight::ResetAllEntities(const std::shared_ptr<CombatLog>& log, bool invincible) {
  const bool eternal = fightArena_ != nullptr && fightArena_->Eternal();
  for (FightPlaces* side : {&rightEntities_, &leftEntities_}) {
    for (Entity* entity : *side) {
      if (entity == nullptr) continue;
      entity->SetBerserkDamage(0);
      entity->SetInspireDamage(0);
      entity->SetAugmentDamage(0);
      entity->SetBerserkDamageThisTurn(0);
      entity->SetWhiteflameThisTurn(0);
      entity->SetInspire(0);
      entity->SetAugmentThisTurn(0);
      entity->DamageDealtThisTurn = 0;
      entity->DamageTakenThisTurn = 0;
      entity->HealingDoneThisTurn = 0;
      entity->StackingPositiveEffects = 0;
      entity->StackingNegativeEffects = 0;
      entity->WhiteflameCount = 0;
      entity->ConcentrationCount = 0;
      entity->RemoveLastingEffects();

      // An eternal foe keeps its wounds from fight to fight, but never more health than it has.
      if (!entity->IsEnemy() || !eternal || entity->CurrentHealthRatio() > 1.0f) entity->ResetHealth();

      entity->Invincible = invincible && !entity->IsEnemy();
      entity->SetFight(this);
      entity->SetCurrentFight(this);
      entity->SetCurrentArenaIcon(fightArenaIcon_);
      entity->SetIsInCombat(true);
      entity->SetCombatLog(log);
    }
  }
}

void Fight::AddReplayDataEntry() {
  FightReplayDataEntry entry;
  for (int place = 0; place < 4; ++place) {
    // Heroes use entries 0 to 3 and enemies 4 to 7. An empty place keeps the default value of the
    // entry.
    if (const Entity* hero = leftEntities_[place]) entry.Ratio(place) = hero->CurrentHealthRatio();
    if (const Entity* enemy = rightEntities_[place]) entry.Ratio(4 + place) = enemy->CurrentHealthRatio();
  }
  replayDataEntries_.push_back(entry);
}

void Fight::RoundElapsed() {
  AddLine(*combatLog_, AddedLineType::NewTurn, {currentTurn_ + 1});
  DoTurn(LeftRight::Left, LeftRight::Right);
  if (!fightEnded_) DoTurn(LeftRight::Right, LeftRight::Left);
  ++currentTurn_;
  combatLog_->EndTurn();
}

void Fight::DoTurn(LeftRight ownerSide, LeftRight enemySide) {
  FightPlaces& owners = GetEntities(ownerSide);
  for (int place = 0; place < 4; ++place) {
    int rightLiving = 0;
    int leftLiving = 0;
    // Checked before each place, even an empty one, so a side wiped out by the previous turn stops
    // the loop. A kill by the last place is noticed by the next DoTurn, or by the check after the
    // loop in StartFight.
    if (IsFightEnded(rightLiving, leftLiving)) return;
    Entity* entity = owners[place];
    if (entity == nullptr) continue;

    entity->LifestealThisTurn = 0;
    entity->LifestealOverhealThisTurn = 0;
    // A fallen combatant does not act, but the lasting effects it owns still tick down.
    if (entity->CurrentHealth() <= 0) {
      EndEntityTurn(*entity);
    } else {
      entity->SetLoneWolf((ownerSide == LeftRight::Left ? leftLiving : rightLiving) == 1);
      // An empty slot for the round: the combatant skips it whole, its lasting effects do not tick.
      if (Ability* ability = entity->GetAbility(currentTurn_ % kCombatRounds)) {
        const Entity* owner = ability->Owner();
        AddLine(*combatLog_, AddedLineType::HeroTurn, {entity->CurrentHealth(), entity->MaxHealth()},
                {(owner != nullptr ? owner : entity)->GetName()});
        if (!fightEnded_) {
          entity->Recover();
          entity->ConcentrationCount = 0;
          // Turns count from 0, so a Sneak of 2 gives the factor 1.2 in the first two rounds and
          // 1.0 afterwards.
          const float sneak = currentTurn_ < entity->GetAttributeValue(AttributeType::Sneak, false) ? 1.2f : 1.0f;
          UseAbility(*ability, ownerSide, enemySide, false, sneak);
          Ability* woven = entity->GetAbility(kSpellweaveSlot);
          const int64 spellweave = entity->GetAttributeValue(AttributeType::Spellweave, false);
          if (woven != nullptr && spellweave >= 1) {
            // Spellweave counts in thousandths: 250 uses the woven ability at 0.25 of its
            // strength, or 0.3 while the sneak factor of 1.2 applies.
            UseAbility(*woven, ownerSide, enemySide, false, sneak * static_cast<float>(spellweave) * 0.001f);
          }
          UseCyberBot(*entity, ownerSide, enemySide, sneak);
          EndEntityTurn(*entity);
        }
      }
    }

    const std::string name = entity->GetName();
    if (entity->CurrentHealth() > 0 && (entity->LifestealThisTurn > 0 || entity->LifestealOverhealThisTurn > 0)) {
      AddLine(*combatLog_, AddedLineType::Lifesteal, {entity->LifestealThisTurn, entity->LifestealOverhealThisTurn},
              {name});
    }
    if (!fightEnded_ && entity->WhiteflameThisTurn() > 0) {
      AddLine(*combatLog_, AddedLineType::WhiteflameThisTurn, {entity->WhiteflameThisTurn()}, {name});
    }
    // From here on the counters are cleared even when the fight has ended and their line is
    // skipped, so nothing carries over into the next turn.
    entity->SetWhiteflameThisTurn(0);
    AddLine(*combatLog_, AddedLineType::EmptyLine);
    if (!fightEnded_ && entity->DamageDealtThisTurn > 0) {
      AddLine(*combatLog_, AddedLineType::DamageDealt, {entity->DamageDealtThisTurn}, {name});
    }
    entity->DamageDealtThisTurn = 0;
    if (!fightEnded_ && entity->HealingDoneThisTurn > 0) {
      AddLine(*combatLog_, AddedLineType::Healed, {entity->HealingDoneThisTurn}, {name});
    }
    entity->HealingDoneThisTurn = 0;
    if (!fightEnded_ && entity->Inspire() > 0) {
      const int64 inspire = entity->Inspire();
      AddLine(*combatLog_, AddedLineType::Inspire, {inspire}, {name});
      // The whole side receives the pool, the inspiring combatant and fallen allies included. It
      // adds up: an ally holding 50 has 150 after an inspire of 100.
      for (Entity* ally : owners) {
        if (ally != nullptr) ally->SetInspireDamage(SaturatingAdd(ally->InspireDamage(), inspire));
      }
    }
    entity->SetInspire(0);
    if (!fightEnded_ && entity->BerserkDamageThisTurn() > 0) {
      AddLine(*combatLog_, AddedLineType::BerserkStacked, {entity->BerserkDamageThisTurn()}, {name});
    }
    entity->SetBerserkDamageThisTurn(0);
    if (!fightEnded_ && entity->AugmentThisTurn() > 0) {
      AddLine(*combatLog_, AddedLineType::AugmentedAllies, {entity->AugmentThisTurn()}, {name});
    }
    entity->SetAugmentThisTurn(0);
    entity->DamageTakenThisTurn = 0;
    AddLine(*combatLog_, AddedLineType::EmptyLine);
  }
}

void Fight::EndEntityTurn(Entity& entity) {
  entity.TickDownOwnedLastingEffects();
  entity.WhiteflameCount = 0;
  entity.HasUsedOffensiveEffectThisTurn = false;
}

bool Fight::IsFightEnded(int& rightEntities, int& leftEntities) {
  leftEntities = 0;
  // The right side is checked first, so the heroes win if both sides fall together. In that case
  // leftEntities is returned as 0 without having been counted.
  rightEntities = CountLiving(rightEntities_);
  if (rightEntities == 0) {
    EndFight(LeftRight::Left);
    return true;
  }
  leftEntities = CountLiving(leftEntities_);
  if (leftEntities == 0) {
    EndFight(LeftRight::Right);
    return true;
  }
  return false;
}

void Fight::EndFight(LeftRight winningSide) {
  AddReplayDataEntry();
  winningSide_ = winningSide;
  fightEnded_ = true;
  AddLine(*combatLog_, winningSide == LeftRight::Left ? AddedLineType::Victory : AddedLineType::Defeat);
  for (Entity* hero : leftEntities_) {
    if (hero != nullptr) hero->SetLoneWolf(true);
  }
}

}  // namespace zv
