/*
 * Runs a fight in controlled surroundings and turns its log into strings that a test can compare.
 * FightTest installs settings, a game context and scripted draws, and its Run method builds a
 * Fight from the roster and starts it. Describe then walks the finished log and names each kind
 * and result through KindName and ResultName. PracticeLimit makes a settings set that a test puts
 * in force through its own ScopedSettings, which must live until the fight has run.
 */
#pragma once
// A fight test's surroundings: fresh settings and game, scripted draws, the cyber proxy, and a plain
// description of a log's lines to compare with what was worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePlatform.h"
#include "FightFixtures.h"
#include "core/GameContext.h"
#include "core/settings/Settings.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/Fight.h"
#include "rules/fight/HitCalculator.h"

namespace zv::test::fights {

inline const char* KindName(AddedLineType type) {
  // Indexed by the numeric value of the line type, so the order must match the enum, and a new
  // type needs its name at the same position.
  static const char* const names[] = {"HeroesFled",
                                      "SneakAttack",
                                      "HeroTurn",
                                      "NewTurn",
                                      "LastingDamage",
                                      "LastingPureDamage",
                                      "LastingHealing",
                                      "Inspire",
                                      "DamageDealt",
                                      "Healed",
                                      "BerserkStacked",
                                      "AugmentedAllies",
                                      "EmptyLine",
                                      "Victory",
                                      "Defeat",
                                      "SpellWeave",
                                      "BonusStrike",
                                      "CombatBonuses",
                                      "Riposte",
                                      "Bloodrage",
                                      "Lifesteal",
                                      "Recovery",
                                      "Absorb",
                                      "WasAugmented",
                                      "HasReflected",
                                      "HasTaunted",
                                      "HasFainted",
                                      "HasDied",
                                      "WhiteflameThisTurn",
                                      "Whiteflame"};
  const int index = ToInt(type);
  // The bound is the enum's count, so the table needs at least that many names. Values outside it
  // read "?".
  return index >= 0 && index < kAddedLineTypeCount ? names[index] : "?";
}

inline const char* ResultName(AttackResult result) {
  static const char* const names[] = {"Miss", "Partial", "Hit", "Crit", "NONE"};
  // There is no range check here: the result must convert to a number from 0 to 4.
  return names[ToInt(result)];
}

// Side lines as "Kind v0 v1 ... name0 ...", ability lines as "Owner>Target Ability Result changed".
inline std::vector<std::string> Describe(const CombatLog& log) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < log.LineCount(); ++i) {
    // An entry is either a side line or an ability line. One that is neither would be left out, so
    // positions in the returned list match the log only while all entries are of these two kinds.
    if (const AddedLine* side = log.SideLineAt(i)) {
      std::string text = KindName(side->LineType());
      // Values come before names whatever the kind, giving for example "NewTurn 1" or "HeroesFled
      // 2".
      for (int v = 0; v < side->ValueCount(); ++v) text += " " + std::to_string(side->Value(v));
      for (int n = 0; n < side->NameCount(); ++n) text += " " + side->Name(n);
      lines.push_back(text);
    } else if (const CombatLogLine* line = log.AbilityLineAt(i)) {
      // Reads for example "Aria>Foe A0 Hit 60", where the last number is the change in endurance.
      lines.push_back(line->ownerName + ">" + line->targetName + " " + line->abilityName + " " +
                      ResultName(line->result) + " " + std::to_string(line->enduranceChanged));
    }
  }
  return lines;
}

class FightTest : public ::testing::Test {
 protected:
  // A derived fixture can pass its own settings. Both SetRandom calls are static, so the scripted
  // draws apply to every Fight and hit roll until they are taken back.
  explicit FightTest(SettingsSet set = {}) : settings_(std::move(set)), game_(gameContext) {
    HitCalculator::SetRandom(&random);
    Fight::SetRandom(&random);
  }
  // Runs before the members are destroyed, so both pointers are cleared while random still exists;
  // otherwise they would dangle into the next test.
  ~FightTest() override {
    HitCalculator::SetRandom(nullptr);
    Fight::SetRandom(nullptr);
  }

  FightResults Run(bool practice = false, FightArenaIcon* icon = nullptr, int empower = 0) {
    Fight fight(roster.Heroes(), roster.Enemies(), icon, empower, practice);
    return fight.StartFight(1.0f, 2.0f, 7, false);
  }

  ScopedSettings settings_;
  // Members are built in the order of declaration, and game_ takes this object in its constructor,
  // so it has to stay above game_.
  FixedGameContext gameContext;
  ScopedGameContext game_;
  ScriptedRandom random;
  Roster roster;
};

// Everything but the practice limit keeps its default, and fights that are not practice take their
// limit from the game mode.
inline SettingsSet PracticeLimit(int rounds) {
  SettingsSet set;
  set.iap.PracticeFightRoundLimit = rounds;
  return set;
}

}  // namespace zv::test::fights
