#pragma once
// The base of every combatant: heroes, arena foes and the proxy of the fight-wide cyber attack.
// An entity is an authored record; play always works on a clone. It owns its 43 attributes, its
// level-up bonuses, five ability slots, health and wounds, the lasting effects it cast, its fight
// statistics and the per-turn pools and flags that the fight reads and resets.
//
// Rules read stats only through GetAttributeValue, never through an attribute's raw value.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Event.h"
#include "core/Numbers.h"
#include "rules/combatants/Attribute.h"
#include "rules/combatants/CombatStats.h"

namespace zv {

class Ability;
class CombatLog;
class Fight;
class FightArenaIcon;
class LastingEffect;

// An item taken off a hero during a fight stays locked to the hero until the hero leaves combat.
// Implemented by the equippable items.
class CombatLockedItem {
 public:
  virtual ~CombatLockedItem() = default;
  virtual void ClearLockingInCombatEntity() = 0;
};

// The authored part of a combatant: what a content record gives and a clone copies.
struct EntityRecord {
  std::string entityName = "Entity";
  std::string spritePortrait;  // picture names
  std::string spriteFullImage;
  std::string description = "Description";
  float endlessBaseStatsBonus = 2;  // factor on the six base stats in the Endless mode
  int64 baseMaxEnduranceLong = 0;   // base maximum health, used when above 0
  int baseMaxEndurance = 0;         // base maximum health otherwise
  int basePower = 0;
  int baseDefense = 0;
  int baseAccuracy = 0;
  int baseEvasion = 0;
  int baseRunePoints = 0;     // base Focus, the budget for rune costs
  BonusAttribute innateStat;  // applied by enemies at set-up
  BonusAttribute innateStat2;

  // The fields beside the pictures, which the content writes as pictures and keeps as their text form.
  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("entityName", self.entityName);
    visit("description", self.description);
    visit("endlessBaseStatsBonus", self.endlessBaseStatsBonus);
    visit("baseMaxEnduranceLong", self.baseMaxEnduranceLong);
    visit("baseMaxEndurance", self.baseMaxEndurance);
    visit("basePower", self.basePower);
    visit("baseDefense", self.baseDefense);
    visit("baseAccuracy", self.baseAccuracy);
    visit("baseEvasion", self.baseEvasion);
    visit("baseRunePoints", self.baseRunePoints);
    visit("innateStat", self.innateStat);
    visit("innateStat2", self.innateStat2);
  }
};

class Entity {
 public:
  // Used while ticking owned effects: effects of one ability and mode on one target share a line.
  struct TickingEffect {
    LastingEffect* lastingEffect = nullptr;
    int64 totalAmount = 0;
    int64 whiteflameAmount = 0;
    int iterations = 0;
  };

  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Raised when the combatant enters or leaves combat and when its resting state changes.
  Event<> StatusChangedEvent;

  EntityRecord& Record() { return record_; }
  const EntityRecord& Record() const { return record_; }

  // ---- Replaceable operations -------------------------------------------------------------
  virtual const std::string& SpritePortrait() const { return record_.spritePortrait; }
  virtual const std::string& SpriteFullImage() const { return record_.spriteFullImage; }
  virtual int64 BerserkDamage() const { return berserkDamage_; }
  virtual void SetBerserkDamage(int64 value) { berserkDamage_ = value; }
  virtual int64 InspireDamage() const { return inspireDamage_; }
  virtual void SetInspireDamage(int64 value) { inspireDamage_ = value; }
  virtual int64 AugmentDamage() const { return augmentDamage_; }
  virtual void SetAugmentDamage(int64 value) { augmentDamage_ = value; }
  virtual int64 DamageDealt() const { return combatStats_.damageDealt; }
  // Adds to the fight statistic and to DamageDealtThisTurn.
  virtual void AddDamageDealt(int64 value);
  virtual int64 DamageDealtAbsorbedByArmor() const { return combatStats_.damageDealtAbsorbedByArmor; }
  virtual void SetDamageDealtAbsorbedByArmor(int64 value) { combatStats_.damageDealtAbsorbedByArmor = value; }
  virtual int CriticalHitsGiven() const { return combatStats_.criticalHitsGiven; }
  virtual void SetCriticalHitsGiven(int value) { combatStats_.criticalHitsGiven = value; }
  virtual int HitsGiven() const { return combatStats_.hitsGiven; }
  virtual void SetHitsGiven(int value) { combatStats_.hitsGiven = value; }
  virtual int GlancesGiven() const { return combatStats_.glancesGiven; }
  virtual void SetGlancesGiven(int value) { combatStats_.glancesGiven = value; }
  virtual int MissesGiven() const { return combatStats_.missesGiven; }
  virtual void SetMissesGiven(int value) { combatStats_.missesGiven = value; }
  virtual bool IsEnemy() const { return false; }
  virtual std::string GetName() const { return record_.entityName; }
  virtual std::unique_ptr<Entity> Clone() const;
  // Copies the authored part into `entity` and runs its Init (level-up bonuses, abilities,
  // wounds, health, statistics and flags are not copied).
  void CopyFields(Entity& entity) const;
  virtual void Init();
  virtual void InitializeAttributes();
  virtual void ResetHealth();
  // The effective value of a stat: the attribute's value with the situational bonuses (alone,
  // healthy, buffed, aspect harvests) and the per-stat floor, clamp, curve or decay.
  // ignoreDiminishingReturns only switches off the decay of Whiteflame and Concentration.
  virtual int64 GetAttributeValue(AttributeType type, bool ignoreDiminishingReturns) const;

  // Heroes scale their level-up bonuses by game mode and report stat changes to achievements.
  virtual bool IsAdventurer() const { return false; }
  // The fight-wide cyber proxy: Reflect never answers it.
  virtual bool IsCyberEntity() const { return false; }
  // The ability of a hero's default rune (its weapon skill, or the default ability): what its Strike
  // effects use again and what it ripostes with. None for every other combatant.
  virtual Ability* DefaultRuneAbility() const { return nullptr; }
  // An enemy's default ability, which it ripostes with. None for every other combatant.
  virtual Ability* DefaultAbility() const { return nullptr; }

  // ---- Set-up -----------------------------------------------------------------------------
  // Takes a copy of stored statistics (restoring a saved hero); nothing when none is given.
  void InitCombatStats(const CombatStats* stats);
  void SetCombatLog(std::shared_ptr<CombatLog> log) { combatLog_ = std::move(log); }
  CombatLog* GetCombatLog() const { return combatLog_.get(); }
  // The fight the combatant stands in (whiteflame, void link, absorb and death reach it through
  // this link). The fight clears both links when it is destroyed.
  void SetCurrentFight(Fight* fight) { currentFight_ = fight; }
  Fight* CurrentFight() const { return currentFight_; }
  void SetFight(Fight* fight) { fight_ = fight; }
  Fight* GetFight() const { return fight_; }

  // ---- Attributes and stats ---------------------------------------------------------------
  // The attribute of a stat, or nullptr (NONE, out of range, Absorb, or before Init).
  Attribute* GetAttribute(AttributeType type);
  const Attribute* GetAttribute(AttributeType type) const;
  const std::vector<Attribute>& Attributes() const { return attributes_; }
  void RefreshAttributes();
  int64 MaxHealth() const { return GetAttributeValue(AttributeType::Health, false); }
  int RemainingAttunement() const;
  bool IsHybrid() const { return GetAttributeValue(AttributeType::Hybrid, false) > 0; }
  bool IsTitan() const { return GetAttributeValue(AttributeType::Titan, false) > 0; }
  bool IsWeak() const { return GetAttributeValue(AttributeType::Titan, false) < 0; }
  int UsedAttunement() const { return usedAttunement_; }
  void SetUsedAttunement(int value) { usedAttunement_ = value; }
  int GetTotalPositiveEffects() const;
  int GetTotalNegativeEffects() const;

  std::map<AttributeType, BonusAttribute>& LevelUpBonuses() { return levelUpBonuses_; }
  const std::map<AttributeType, BonusAttribute>& LevelUpBonuses() const { return levelUpBonuses_; }
  void ApplyLevelUpBonuses();
  void RemoveLevelUpBonuses();

  // ---- Abilities and owned effects ----------------------------------------------------------
  // Slots 0 to 3 are used in rotation; slot 4 is the extra cast of Spellweave. The slots refer to
  // abilities owned elsewhere (by the items that grant them, or by the enemy).
  static constexpr int kAbilitySlots = 5;
  // The ability of slot i, or nullptr (also for i outside 0..4).
  Ability* GetAbility(int i) const;
  void SetAbility(int i, Ability* ability);
  const std::array<Ability*, kAbilitySlots>& EquippedAbilities() const { return equippedAbilities_; }

  // The running lasting effects this combatant cast, on anyone; the list owns them.
  std::vector<std::unique_ptr<LastingEffect>>& OwnedEffects() { return ownedEffects_; }
  const std::vector<std::unique_ptr<LastingEffect>>& OwnedEffects() const { return ownedEffects_; }

  // ---- Health -----------------------------------------------------------------------------
  int64 CurrentHealth() const { return currentHealth_; }
  float CurrentHealthRatio() const;
  // Only a living combatant takes a new ratio; a fallen one stays at 0.
  void SetCurrentHealthRatio(float ratio);
  // Health = max(1, min(max health x ratio, max health)): a fallen combatant comes back.
  void ForceSetCurrentHealthRatio(float ratio);
  bool IsDead() const { return currentHealth_ <= 0; }

  // ---- Damage, healing and death ----------------------------------------------------------
  // The health actually changed. A negative value counts as 0; SelfPureDamage changes nothing.
  int64 ModifyHealth(int64 value, HealthInteraction interaction, Entity* attackingEntity, Entity* tauntingEntity,
                     bool showWhiteflame);
  int64 ApplyDamage(int64 damageValue, Entity* attackingEntity, Entity* tauntingEntity, bool showWhiteflame);
  int64 ApplyPureDamage(int64 damageDealt, Entity* tauntingEntity, bool isVoidLinkDamage);
  int64 ApplyHealing(int64 value, Entity* attackingEntity, bool showWhiteflame, bool isVoidLinkHealing);
  // Heals the combatant for damage it dealt, within its per-turn lifesteal cap.
  void Lifesteal(int64 damageDone);
  // Scales an effect's value by the hit result; `debuff` is true for buffs and debuffs.
  int64 ApplyCritOrPartialRatio(int64 value, AttackResult result, bool debuff) const;
  void Die();
  // The heal or loss of the Recovery stat at the start of the combatant's turn.
  void Recover();
  void TickDownOwnedLastingEffects();
  void RemoveLastingEffects();

  // ---- Wounds, stamina and combat state -----------------------------------------------------
  void ApplyPostCombatWounds(ItemRarity fightRarity, int empowerLevel);
  void SetWounds(float wounds) { currentWounds_ = wounds; }
  void SetLastKnownWounds(float wounds) { lastKnownWounds_ = wounds; }
  void HealWounds(float amount);
  void ResetHealthAndWounds();
  float CurrentWounds() const { return currentWounds_; }
  float LastKnownWounds() const { return lastKnownWounds_; }
  bool IsExhausted() const;
  bool IsAvailable() const;
  bool CanRepeatQuest() const;
  bool IsInCombat() const { return isInCombat_; }
  void SetIsInCombat(bool value);
  // Sets the flag alone, without resetting anything or raising the event.
  void InitSetInCombat() { isInCombat_ = true; }
  bool IsResting() const { return isResting_; }
  void SetIsResting(bool value);
  bool StuckInCombat() const { return stuckInCombat_; }
  void SetStuckInCombat(bool value) { stuckInCombat_ = value; }
  std::vector<CombatLockedItem*>& UnequippedInCombatItems() { return unequippedInCombatItems_; }

  // ---- Fight statistics -------------------------------------------------------------------
  CombatStats& GetCombatStats() { return combatStats_; }
  const CombatStats& GetCombatStats() const { return combatStats_; }
  int64 DamageTaken() const { return combatStats_.damageTaken; }
  // Stores the new total and adds the difference to DamageTakenThisTurn.
  void SetDamageTaken(int64 value);
  int64 DamageTakenAbsorbedByArmor() const { return combatStats_.damageTakenAbsorbedByArmor; }
  void SetDamageTakenAbsorbedByArmor(int64 value) { combatStats_.damageTakenAbsorbedByArmor = value; }
  int64 HealingDone() const { return combatStats_.healingDone; }
  void SetHealingDone(int64 value) { combatStats_.healingDone = value; }
  // Adds to healing done and to HealingDoneThisTurn.
  void AddHealingDone(int64 value);
  int64 LifestealDone() const { return combatStats_.lifesteal; }
  int64 HealingReceived() const { return combatStats_.healingReceived; }
  void SetHealingReceived(int64 value) { combatStats_.healingReceived = value; }
  int64 TotalHealingReceived() const { return combatStats_.totalHealingReceived; }
  void SetTotalHealingReceived(int64 value) { combatStats_.totalHealingReceived = value; }
  int64 OverhealingReceived() const { return combatStats_.overhealingReceived; }
  void SetOverhealingReceived(int64 value) { combatStats_.overhealingReceived = value; }
  int CriticalHitsTaken() const { return combatStats_.criticalHitsTaken; }
  void SetCriticalHitsTaken(int value) { combatStats_.criticalHitsTaken = value; }
  int HitsTaken() const { return combatStats_.hitsTaken; }
  void SetHitsTaken(int value) { combatStats_.hitsTaken = value; }
  int GlancesTaken() const { return combatStats_.glancesTaken; }
  void SetGlancesTaken(int value) { combatStats_.glancesTaken = value; }
  int MissesTaken() const { return combatStats_.missesTaken; }
  void SetMissesTaken(int value) { combatStats_.missesTaken = value; }
  float LowestHealthRatioReached() const { return combatStats_.lowestHealthRatioReached; }
  void SetLowestHealthRatioReached(float value) { combatStats_.lowestHealthRatioReached = value; }

  // ---- Per-turn pools and flags -------------------------------------------------------------
  bool Fainted() const { return fainted_; }
  void SetFainted(bool value) { fainted_ = value; }
  // The combatant fights without a living ally.
  bool LoneWolf() const { return loneWolf_; }
  void SetLoneWolf(bool value) { loneWolf_ = value; }
  int64 BerserkDamageThisTurn() const { return berserkDamageThisTurn_; }
  void SetBerserkDamageThisTurn(int64 value) { berserkDamageThisTurn_ = value; }
  // Inspiration produced since its last turn, handed to its allies when its turn ends.
  int64 Inspire() const { return inspire_; }
  void SetInspire(int64 value) { inspire_ = value; }
  // Augment this combatant gave to others since its last turn.
  int64 AugmentThisTurn() const { return augmentThisTurn_; }
  void SetAugmentThisTurn(int64 value) { augmentThisTurn_ = value; }
  int64 WhiteflameThisTurn() const { return whiteflameThisTurn_; }
  void SetWhiteflameThisTurn(int64 value) { whiteflameThisTurn_ = value; }
  // The map button whose fight holds the combatant.
  FightArenaIcon* CurrentArenaIcon() const { return currentArenaIcon_; }
  void SetCurrentArenaIcon(FightArenaIcon* button) { currentArenaIcon_ = button; }

  CombatPosition CurrentCombatPosition = CombatPosition::NONE;
  int64 DamageDealtThisTurn = 0;
  int64 DamageTakenThisTurn = 0;
  int64 HealingDoneThisTurn = 0;
  int StackingPositiveEffects = 0;  // stacking buffs and lasting heals on it
  int StackingNegativeEffects = 0;  // stacking debuffs and lasting damage on it
  int WhiteflameCount = 0;          // whiteflame bursts since its last turn
  int ConcentrationCount = 0;       // uses of Concentration in its turn
  bool Invincible = false;          // loses no health (still counts damage taken)
  int64 LifestealThisTurn = 0;
  int64 LifestealOverhealThisTurn = 0;
  bool HasUsedOffensiveEffectThisTurn = false;
  bool WasTitan = false;

 protected:
  // The side this combatant fights on, as the fight's places know it.
  LeftRight Side() const { return IsEnemy() ? LeftRight::Right : LeftRight::Left; }
  // Runs after ApplyLevelUpBonuses; heroes report their new stats to the achievements.
  virtual void OnLevelUpBonusesApplied() {}

 private:
  int64 EffectiveValueOf(const Attribute* attribute, AttributeType type, bool ignoreDiminishingReturns) const;

  EntityRecord record_;
  std::vector<Attribute> attributes_;
  std::map<AttributeType, BonusAttribute> levelUpBonuses_;
  std::array<Ability*, kAbilitySlots> equippedAbilities_{};
  std::vector<std::unique_ptr<LastingEffect>> ownedEffects_;
  float currentWounds_ = 0;
  float lastKnownWounds_ = 0;
  int64 currentHealth_ = 0;
  int usedAttunement_ = 0;
  CombatStats combatStats_;
  bool fainted_ = false;
  bool isInCombat_ = false;
  bool stuckInCombat_ = false;
  bool isResting_ = false;
  bool loneWolf_ = true;
  int64 berserkDamage_ = 0;
  int64 berserkDamageThisTurn_ = 0;
  int64 inspireDamage_ = 0;
  int64 inspire_ = 0;
  int64 augmentDamage_ = 0;
  int64 augmentThisTurn_ = 0;
  int64 whiteflameThisTurn_ = 0;
  std::shared_ptr<CombatLog> combatLog_;
  Fight* currentFight_ = nullptr;
  std::vector<CombatLockedItem*> unequippedInCombatItems_;
  FightArenaIcon* currentArenaIcon_ = nullptr;
  Fight* fight_ = nullptr;
};

}  // namespace zv
