#pragma once
// The records of the fight log. An ability line is one effect of one ability landing (or failing to
// land) on one target; a side line is everything else: round and turn headers, turn totals, events,
// the outcome. Each record keeps what its text needs as it was when the line was written, so that a
// line renders the same however long after the fight it is read.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "core/Numbers.h"
#include "rules/combatants/AbilityTypes.h"

namespace zv {

// How an ability line is rendered.
enum class LineType : int {
  Damage = 0,
  Heal = 1,
  OverTime = 2,  // any effect that lasts
  BerserkDamage = 3,
  BonusDamage = 4,
  NONE = 5,  // rendered as nothing
};

// The kinds of side line. The comments name what the writer puts in the values (V) and names (N).
enum class AddedLineType : int {
  HeroesFled = 0,           // V0 the round limit
  SneakAttack = 1,          // no writer; marks the log as sneaked
  HeroTurn = 2,             // N0 the acting combatant; V0 health, V1 maximum health
  NewTurn = 3,              // V0 the round number, from 1; starts a page
  LastingDamage = 4,        // N0 the target already in the name colour, N1 "an effect" or "n effects", N2 the
                            // ability; V0 the group's damage
  LastingPureDamage = 5,    // as LastingDamage
  LastingHealing = 6,       // as LastingDamage
  Inspire = 7,              // N0; V0 the Inspire gathered this turn
  DamageDealt = 8,          // N0; V0
  Healed = 9,               // N0; V0
  BerserkStacked = 10,      // N0; V0
  AugmentedAllies = 11,     // N0; V0
  EmptyLine = 12,           //
  Victory = 13,             //
  Defeat = 14,              //
  SpellWeave = 15,          // no writer
  BonusStrike = 16,         //
  CombatBonuses = 17,       // V0..V12, see the text
  Riposte = 18,             //
  Bloodrage = 19,           // N0 the owner, N1 the ability; V0 the strength of the repeat in percent
  Lifesteal = 20,           // N0; V0 healing, V1 overheal
  Recovery = 21,            // N0; V0 Recovery, V1 health healed or lost, V2 surplus (healing only)
  Absorb = 22,              // N0; V0 the absorbed damage
  WasAugmented = 23,        // N0 the healed combatant; V0 the augment gained
  HasReflected = 24,        // N0; V0
  HasTaunted = 25,          // N0; V0
  HasFainted = 26,          // N0 the fallen hero
  HasDied = 27,             // N0 the fallen enemy
  WhiteflameThisTurn = 28,  // N0; V0
  Whiteflame = 29,          // N0; V0
};
constexpr int kAddedLineTypeCount = 30;

// Every line of the log can render itself in the detailed or the simple form.
class LogLine {
 public:
  virtual ~LogLine() = default;
  // The line's text. An ability line's text ends with a line break unless it is empty; the page
  // builder adds one more after every line.
  virtual std::string GetStringValue(bool detailed) const = 0;

 protected:
  LogLine() = default;
  LogLine(const LogLine&) = default;
  LogLine& operator=(const LogLine&) = default;
};

// One effect of one ability on one target. Built field by field while the effect lands (through the
// setters of CombatLog), then copied into the log.
class CombatLogLine final : public LogLine {
 public:
  LineType lineType = LineType::NONE;
  std::string abilityName;
  EffectMode effectMode = EffectMode::NONE;
  AttributeType effectAffectedAttribute = AttributeType::NONE;
  Faction effectFaction = Faction::NONE;
  bool affectedEntityIsAdventurer = false;  // the target is a hero
  bool effectPercentBased = false;
  int ownerCriticalValue = 0;  // the caster's CriticalDamage when the line started
  std::string ownerName;
  // For buffs and debuffs: the target's value of the affected attribute after the effect.
  int64 targetAffectedAttributeValue = 0;
  std::string targetName;
  AttackResult result = AttackResult::NONE;
  std::string hitCalculation;  // the hit roll's text; empty for automatic and repeated hits
  int64 berserkDamage = 0;
  int64 remainingEndurance = 0;  // health after the change (a lasting effect: the target's maximum)
  int64 enduranceChanged = 0;    // damage dealt or healing done; a lasting effect's per-tick amount
  int64 damageReduction = 0;     // stopped by armour
  int64 overkillDamage = 0;
  int64 overheal = 0;
  int64 preDefenseDamage = 0;
  int64 effectBonus = 0;  // the use's pooled bonus, or the percent of a BonusDamage effect
  float effectMultiplier = 0;
  int lastingEffectValue = 0;     // absolute per-tick amount or bonus of a lasting effect
  int lastingEffectDuration = 0;  // absolute duration of a lasting effect
  bool pureDamage = false;
  bool buffDebuff = false;
  // False for a result repeated from an earlier roll of the same use.
  bool initialAttack = true;

  // Read when the line started, so that the text does not depend on later settings: the ratio of a
  // partial hit and the aspect health bonus of the heroes (whole percent).
  float partialHitRatio = 0.5f;
  int aspectHarvestCount = 0;

  // The rendering for a line by its mode and effective duration; NONE for modes without a text.
  static LineType LineTypeFor(EffectMode mode, int duration);

  std::string GetStringValue(bool detailed) const override;
};

// A side line: a kind, up to 13 numbers and up to 3 names. A number or name the writer did not give
// reads as 0 or empty. Most kinds carry at most 3 numbers and 1 name, which are kept in the line
// itself; the rest (the bonuses line, the over-time lines, Bloodrage) goes to a small block beside it.
class AddedLine final : public LogLine {
 public:
  static constexpr int kMaxValues = 13;
  static constexpr int kMaxNames = 3;

  explicit AddedLine(AddedLineType lineType, std::initializer_list<int64> values = {},
                     std::initializer_list<std::string> names = {});
  AddedLine(const AddedLine& other);
  AddedLine& operator=(const AddedLine& other);
  AddedLine(AddedLine&&) noexcept = default;
  AddedLine& operator=(AddedLine&&) noexcept = default;
  ~AddedLine() override = default;

  AddedLineType LineType() const { return lineType_; }
  int ValueCount() const { return valueCount_; }
  int NameCount() const { return nameCount_; }
  int64 Value(int index) const;
  const std::string& Name(int index) const;

  std::string GetStringValue(bool detailed) const override;

 private:
  static constexpr int kInlineValues = 3;
  struct More {
    std::array<int64, kMaxValues - kInlineValues> values{};
    std::array<std::string, kMaxNames - 1> names;
  };

  AddedLineType lineType_;
  std::uint8_t valueCount_ = 0;
  std::uint8_t nameCount_ = 0;
  std::array<int64, kInlineValues> values_{};
  std::string name_;
  std::unique_ptr<More> more_;
};

// One death of the fight, for the highlights of the fight-log screen.
struct CombatLogDeathEvent {
  bool isEnemy = false;
  std::string name;
  int turn = 0;  // the fight's round when it fell, counted from 0
};

}  // namespace zv
