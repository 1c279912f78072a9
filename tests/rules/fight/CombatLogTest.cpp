/*
 * Checks the combat log in two halves: the exact text of single lines, and the model that stores,
 * pages, exports and clones them. Side lines (AddedLine) are complete when added, while an ability
 * line (CombatLogLine) is opened with StartLine, filled by setters and stored by FinishLine, after
 * which queued side lines follow it. Rounds start with a NewTurn line and close with EndTurn, and
 * pages are read by round number. Lines have a detailed rendering (true) and a simple one (false),
 * and the text tables hold both. The model tests share the fight built by ThreeRounds, so changing
 * its lines shifts the indexes and counts they expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/fight/CombatLog.h"

namespace zv {
namespace {

const std::string kDash = "--------------------------------";
const std::string kAmber = "<color=#FFC137>";
// Green and red open a bold tag as well as a colour, so text after them must end in
// "</color></b>". Amber opens a colour alone and ends in "</color>".
const std::string kGreen = "<b><color=#56FF2F>";
const std::string kRed = "<b><color=#FF6864>";

// True when every <b> and <color=...> opens and closes in nesting order.
bool TagsBalanced(const std::string& text) {
  // Stack of the tags still open, innermost last.
  std::vector<std::string> open;
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const std::size_t end = text.find('>', at);
    // A '<' without a later '>' counts as broken markup, so line text can't contain a bare '<'.
    if (end == std::string::npos) return false;
    const std::string tag = text.substr(at + 1, end - at - 1);
    if (tag == "b") {
      open.emplace_back("b");
    } else if (tag.rfind("color=", 0) == 0) {
      // The colour value is dropped, so that a closing tag can be matched by name alone.
      open.emplace_back("color");
    } else if (tag == "/b" || tag == "/color") {
      // substr(1) strips the slash, turning "/color" into "color" for the comparison with the
      // innermost open tag. "<b><color=#FFC137>x</b></color>" fails here, because "color" is on
      // top when "/b" arrives.
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
    } else {
      return false;
    }
  }
  // Anything left over was opened but not closed.
  return open.empty();
}

// One side line with its expected text. The label goes into the failure message, since all cases
// run in one loop.
struct SideCase {
  const char* what;
  AddedLine line;
  std::string detailed;
  std::string simple;  // empty: the same as detailed
};

std::vector<SideCase> SideCases() {
  using T = AddedLineType;
  // The lasting-effect lines insert this name as it is, so the colour has to be passed in with it.
  // The other kinds get a bare name and add their own markup around it.
  const std::string lasting = kAmber + "Orc</color>";
  // The numbers and names are positional, and their meaning depends on the kind. Recovery picks
  // its wording by the sign of the first number: {50, 40, 10} reads as 40 recovered with 10
  // overheal, {-50, 30} as 30 lost. The detailed Lifesteal line shows its overheal even when it is
  // 0. A kind outside the known ones renders as an empty string.
  return {
      {"fled", AddedLine(T::HeroesFled, {60}), "Limit of 60 turns reached. Heroes have fled the fight.", ""},
      {"sneak", AddedLine(T::SneakAttack), kDash + "\nSneak Attack!!\n" + kDash, ""},
      {"hero turn", AddedLine(T::HeroTurn, {1234567, 2000000}, {"Aria"}),
       kDash + "\n<b>" + kAmber + "Aria</color>'s turn</b>\n" + kDash + "\nCurrent health: " + kGreen +
           "1,234,567 / 2,000,000</color></b>\n",
       ""},
      {"new turn", AddedLine(T::NewTurn, {12}), kDash + "\nRound 12\n" + kDash, ""},
      {"lasting damage", AddedLine(T::LastingDamage, {1500}, {lasting, "2 effects", "Poison"}),
       lasting + " has taken " + kRed + "1,500</color></b> damage from 2 effects caused by Poison.", ""},
      {"lasting pure", AddedLine(T::LastingPureDamage, {15}, {lasting, "an effect", "Bleed"}),
       lasting + " has taken " + kRed + "15</color></b> pure damage from an effect caused by Bleed.", ""},
      {"lasting heal", AddedLine(T::LastingHealing, {2}, {lasting, "an effect", "Renew"}),
       lasting + " has healed " + kGreen + "2</color></b> health from an effect caused by Renew.", ""},
      {"inspire", AddedLine(T::Inspire, {1000}, {"Bo"}),
       "<b>Bo</b> inspires allies for " + kGreen + "1,000</color></b>.", ""},
      {"dealt", AddedLine(T::DamageDealt, {1234567}, {"Bo"}),
       "<b>Bo</b> has dealt " + kRed + "1,234,567</color></b> damage since last turn.", ""},
      {"healed", AddedLine(T::Healed, {5}, {"Bo"}),
       "<b>Bo</b> has healed " + kGreen + "5</color></b> health since last turn.", ""},
      {"berserk", AddedLine(T::BerserkStacked, {7}, {"Bo"}),
       "<b>Bo</b> has stacked " + kRed + "7</color></b> berserk damage since last turn.", ""},
      {"augmented", AddedLine(T::AugmentedAllies, {8}, {"Bo"}),
       "<b>Bo</b> has augmented allies for " + kGreen + "8</color></b> since last turn.", ""},
      {"empty", AddedLine(T::EmptyLine), "\n", ""},
      {"victory", AddedLine(T::Victory), "Victory!!", ""},
      {"defeat", AddedLine(T::Defeat), "Defeat...", ""},
      {"spell weave", AddedLine(T::SpellWeave), "<b><color=#7CF0FF>Spell Woven!!</color></b>", ""},
      {"bonus strike", AddedLine(T::BonusStrike), kRed + "Bonus Strike!</color></b>", ""},
      {"riposte", AddedLine(T::Riposte), "<color=#FF6864>Riposte!</color>", ""},
      {"bloodrage", AddedLine(T::Bloodrage, {75}, {"Bo", "Cleave"}),
       "<color=#FF6864>BLOODRAGE!</color>\n" + kAmber + "Bo</color> has used Cleave two more times at 75% strength.\n",
       ""},
      {"lifesteal", AddedLine(T::Lifesteal, {99, 0}, {"Bo"}),
       kAmber + "Bo</color> healed with lifesteal for " + kGreen + "99</color></b>. (0 overheal)",
       kAmber + "Bo</color> healed with lifesteal for " + kGreen + "99</color></b>."},
      {"recovery gain", AddedLine(T::Recovery, {50, 40, 10}, {"Bo"}),
       kAmber + "Bo</color> recovered " + kGreen + "40</color></b> health. (10 overheal)",
       kAmber + "Bo</color> recovered " + kGreen + "40</color></b> health."},
      {"recovery loss", AddedLine(T::Recovery, {-50, 30}, {"Bo"}),
       kAmber + "Bo</color> lost " + kRed + "30</color></b> health due to negative " + kAmber + "Recovery</color>.",
       ""},
      {"absorb", AddedLine(T::Absorb, {1200}, {"Bo"}),
       "<b>" + kAmber + "Bo</color></b> has absorbed " + kGreen + "1,200</color></b> damage.", ""},
      {"was augmented", AddedLine(T::WasAugmented, {3}, {"Bo"}),
       "<b>" + kAmber + "Bo</color></b> was augmented for " + kGreen + "3</color></b>.", ""},
      {"reflected", AddedLine(T::HasReflected, {98}, {"Bo"}),
       "<b>" + kAmber + "Bo</color></b> has reflected " + kRed + "98</color></b> damage.", ""},
      {"taunted", AddedLine(T::HasTaunted, {40}, {"Bo"}),
       "<b>" + kAmber + "Bo</color></b> has taunted " + kRed + "40</color></b> damage.", ""},
      {"fainted", AddedLine(T::HasFainted, {}, {"Bo"}),
       "<color=#FF6864><b>" + kAmber + "Bo</color></b> has fainted.</color>\n", ""},
      {"died", AddedLine(T::HasDied, {}, {"Orc"}),
       "<color=#FF6864><b>" + kAmber + "Orc</color></b> has died.</color>\n", ""},
      {"whiteflame this turn", AddedLine(T::WhiteflameThisTurn, {4000}, {"Bo"}),
       "<b>" + kAmber + "Bo</color>'s</b> Whiteflame has burned all enemies for " + kRed +
           "4,000</color></b> pure damage since last turn.",
       ""},
      {"whiteflame", AddedLine(T::Whiteflame, {40}, {"Bo"}),
       "<b>" + kAmber + "Bo</color>'s</b> Whiteflame burns all enemies for " + kRed + "40</color></b> pure damage.",
       ""},
      {"unknown kind", AddedLine(static_cast<AddedLineType>(30), {1}, {"Bo"}), "", ""},
  };
}

TEST(CombatLogText, SideLinesInBothRenderings) {
  for (const SideCase& c : SideCases()) {
    // An empty expectation falls back to the detailed text, so the table can't express a line that
    // is blank only in the simple rendering.
    const std::string simple = c.simple.empty() ? c.detailed : c.simple;
    EXPECT_EQ(c.line.GetStringValue(true), c.detailed) << c.what;
    EXPECT_EQ(c.line.GetStringValue(false), simple) << c.what;
    EXPECT_TRUE(TagsBalanced(c.line.GetStringValue(true))) << c.what;
    EXPECT_TRUE(TagsBalanced(c.line.GetStringValue(false))) << c.what;
  }
}

TEST(CombatLogText, SideLineWithMissingNumbersOrNamesReadsZeroAndEmpty) {
  // Both lists are empty here: absent numbers read as 0 and absent names as "", and the colour
  // tags around the missing name are still written.
  EXPECT_EQ(AddedLine(AddedLineType::Lifesteal, {}, {}).GetStringValue(true),
            kAmber + "</color> healed with lifesteal for " + kGreen + "0</color></b>. (0 overheal)");
}

// The thirteen values are positional, in the order of the column heading above the case table. The
// first is 1 for an offensive use and 0 for healing.
AddedLine Bonuses(std::initializer_list<int64> values) { return AddedLine(AddedLineType::CombatBonuses, values); }

TEST(CombatLogText, CombatBonuses) {
  const std::string head = kGreen + "Bonuses</color></b>";
  // The detailed text lists each non-zero part, while the simple one folds them into two sums. In
  // the first case Multipliers is 10 + 20 + 30 + 15 = 75% and Flat Bonus is 5 + 1,000 + 2,000 +
  // 3,000 = 6,005. For healing the pools stay out of the flat sum, leaving 5. Effectiveness is
  // left out at exactly 100, green above and red below. A sum of zero is dropped too, so 10 and
  // -10 leave only the heading in the simple text.
  struct Case {
    const char* what;
    AddedLine line;
    std::string detailed, simple;
  };
  //                 off mast man pred prow exal bers insp aug buffs debuffs conc strength
  const Case cases[] = {
      {"offensive, every part", Bonuses({1, 10, 20, 30, 5, 12, 1000, 2000, 3000, 4, 2, 15, 120}),
       head + " | Exalted: " + kGreen + "12 (4)</color></b>" + " | Effectiveness: " + kGreen + "120%</color></b>" +
           " | Mastery: " + kGreen + "10%</color></b>" + " | Maniac: " + kGreen + "20%</color></b>" +
           " | Predator: " + kGreen + "30% (2)</color></b>" + " | Concentration: " + kGreen + "15%</color></b>" +
           " | Prowess: " + kGreen + "5</color></b>" + " | Berserk: " + kGreen + "1,000</color></b>" +
           " | Inspire: " + kGreen + "2,000</color></b>" + " | Augment: " + kGreen + "3,000</color></b>",
       head + " | Exalted: " + kGreen + "12 (4)</color></b>" + " | Effectiveness: " + kGreen + "120%</color></b>" +
           " | Multipliers: " + kGreen + "75%</color></b>" + " | Flat Bonus: " + kGreen + "6,005</color></b>"},
      {"healing shows no maniac, predator or pools", Bonuses({0, 10, 20, 30, 5, 0, 1000, 2000, 3000, 0, 2, 0, 100}),
       head + " | Mastery: " + kGreen + "10%</color></b>" + " | Prowess: " + kGreen + "5</color></b>",
       head + " | Multipliers: " + kGreen + "60%</color></b>" + " | Flat Bonus: " + kGreen + "5</color></b>"},
      {"losses in red, weakened use", Bonuses({1, -10, 0, 0, -5, -3, 0, 0, 0, 9, 0, 0, 80}),
       head + " | Exalted: " + kRed + "-3 (9)</color></b>" + " | Effectiveness: " + kRed + "80%</color></b>" +
           " | Mastery: " + kRed + "-10%</color></b>" + " | Prowess: " + kRed + "-5</color></b>",
       head + " | Exalted: " + kRed + "-3 (9)</color></b>" + " | Effectiveness: " + kRed + "80%</color></b>" +
           " | Multipliers: " + kRed + "-10%</color></b>" + " | Flat Bonus: " + kRed + "-5</color></b>"},
      {"full strength and nothing else", Bonuses({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}), head, head},
      {"multipliers that cancel out", Bonuses({1, 10, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}),
       head + " | Mastery: " + kGreen + "10%</color></b>" + " | Maniac: " + kRed + "-10%</color></b>", head},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.line.GetStringValue(true), c.detailed) << c.what;
    EXPECT_EQ(c.line.GetStringValue(false), c.simple) << c.what;
    // The expected strings are checked here, not the rendered ones; the two comparisons above tie
    // them together.
    EXPECT_TRUE(TagsBalanced(c.detailed)) << c.what;
    EXPECT_TRUE(TagsBalanced(c.simple)) << c.what;
  }
}

TEST(CombatLogText, FlatBonusIsWrittenAsASingle) {
  // 16,777,217 has no float of its own; the float 16,777,216 is written with seven significant digits.
  EXPECT_EQ(Bonuses({1, 0, 0, 0, 16777217, 0, 0, 0, 0, 0, 0, 0, 100}).GetStringValue(false),
            kGreen + "Bonuses</color></b>" + " | Flat Bonus: " + kGreen + "16,777,220</color></b>");
}

// --- Ability lines ---

CombatLogLine Strike(LineType type, AttackResult result) {
  // Base line for the ability tests: an enemy-targeted damage line that callers copy and adjust.
  // initialAttack is left at its default, which renders as a first attack.
  CombatLogLine line;
  line.lineType = type;
  line.result = result;
  line.abilityName = "Cleave";
  line.ownerName = "Aria";
  line.targetName = "Orc";
  line.effectMode = EffectMode::Damage;
  line.effectFaction = Faction::Enemies;
  // The trailing space belongs to the value. Clearing the string then removes both the calculation
  // and its gap, and "hit <b>Orc</b>" keeps a single space.
  line.hitCalculation = "(57 + 40 = 97) ";
  return line;
}

// Same convention as the side lines: an empty simple text means it equals the detailed one.
struct AbilityCase {
  const char* what;
  CombatLogLine line;
  std::string detailed, simple;
};

// Most cases copy an earlier line and change a few fields. push_back stores a copy, so later edits
// don't reach cases already added, but the order of the edits decides what the next copy inherits.
std::vector<AbilityCase> AbilityCases() {
  const std::string aria = kAmber + "Aria</color>";
  const std::string withCleave = "<b>Orc</b> with <b>Cleave</b>";
  std::vector<AbilityCase> cases;

  CombatLogLine hit = Strike(LineType::Damage, AttackResult::Hit);
  // The three numbers agree here: 1,000 - 195 = 805. Only the detailed text shows how the damage
  // came about.
  hit.enduranceChanged = 805;
  hit.preDefenseDamage = 1000;
  hit.damageReduction = 195;
  cases.push_back(
      {"hit", hit,
       aria + " hit (57 + 40 = 97) " + withCleave + " for " + kRed + "805</color></b> (1,000 - 195) damage.\n",
       aria + " hit " + withCleave + " for " + kRed + "805</color></b> damage.\n"});

  // The stored damage and reduction already include the partial ratio, so the formula divides it
  // out again: 1,000 / 0.5 = 2,000 and 195 / 0.5 = 390. Then (2,000 - 390) * 0.5 gives the same
  // 805 as the full hit.
  CombatLogLine partial = hit;
  partial.result = AttackResult::Partial;
  partial.partialHitRatio = 0.5f;
  cases.push_back({"partial", partial,
                   aria + " glanced (57 + 40 = 97) " + withCleave + " for " + kRed +
                       "805</color></b> (2,000 - 390) * 0.5 damage.\n",
                   aria + " glanced " + withCleave + " for " + kRed + "805</color></b> damage.\n"});

  CombatLogLine crit = Strike(LineType::Damage, AttackResult::Crit);
  // A critical value of 150 means a factor of 1 + 150 / 100 = 2.5, which is divided out of both
  // stored numbers: 2,500 / 2.5 = 1,000 and 500 / 2.5 = 200. The red 2,500 is enduranceChanged as
  // set, not the result of the printed formula.
  crit.ownerCriticalValue = 150;
  crit.enduranceChanged = 2500;
  crit.preDefenseDamage = 2500;
  crit.damageReduction = 500;
  crit.overkillDamage = 50;
  crit.pureDamage = true;
  crit.effectMode = EffectMode::PureDamage;
  cases.push_back(
      {"crit with overkill", crit,
       aria + " <color=#FF6864>crit</color> (57 + 40 = 97) " + withCleave + " for " + kRed +
           "2,500</color></b> (1,000 - 200) * 2.5 (50 overkill) pure damage.\n",
       aria + " <color=#FF6864>crit</color> " + withCleave + " for " + kRed + "2,500</color></b> pure damage.\n"});

  cases.push_back({"first miss", Strike(LineType::Damage, AttackResult::Miss),
                   aria + " missed (57 + 40 = 97) " + withCleave + ".\n", aria + " missed " + withCleave + ".\n"});

  // Only the first attack of a use reports a miss. A repeated one renders as nothing at all in
  // both texts.
  CombatLogLine repeatedMiss = Strike(LineType::Damage, AttackResult::Miss);
  repeatedMiss.initialAttack = false;
  repeatedMiss.hitCalculation.clear();
  cases.push_back({"repeated miss", repeatedMiss, "", ""});

  // A repeated hit, unlike a repeated miss, keeps its full line. The hit calculation is gone only
  // because its string is cleared here.
  CombatLogLine repeatedHit = hit;
  repeatedHit.initialAttack = false;
  repeatedHit.hitCalculation.clear();
  cases.push_back({"repeated hit", repeatedHit,
                   aria + " hit " + withCleave + " for " + kRed + "805</color></b> (1,000 - 195) damage.\n",
                   aria + " hit " + withCleave + " for " + kRed + "805</color></b> damage.\n"});

  CombatLogLine heal = Strike(LineType::Heal, AttackResult::Hit);
  heal.enduranceChanged = 100;
  heal.overheal = 260;
  cases.push_back({"heal with overheal", heal,
                   aria + " healed " + withCleave + " for " + kGreen + "100</color></b> health. (260 overheal)\n",
                   aria + " healed " + withCleave + " for " + kGreen + "100</color></b> health.\n"});
  // With no overheal the brackets disappear, so both renderings are the same.
  heal.overheal = 0;
  cases.push_back({"heal without overheal", heal,
                   aria + " healed " + withCleave + " for " + kGreen + "100</color></b> health.\n", ""});

  CombatLogLine berserk = Strike(LineType::BerserkDamage, AttackResult::Hit);
  // The printed amount comes from berserkDamage; the other damage fields are left unset.
  berserk.berserkDamage = 1500;
  cases.push_back({"berserk", berserk,
                   aria + " enraged " + withCleave + " for " + kGreen + "1,500</color></b> Berserk damage.\n", ""});

  CombatLogLine bonus = Strike(LineType::BonusDamage, AttackResult::Hit);
  // The sign of the bonus chooses the colour: 50 is green, while the -1200 below is red and keeps
  // its minus and thousands separator.
  bonus.effectBonus = 50;
  const std::string modified = aria + " modified the Berserk, Inspire and Augment damage of <b>Orc</b> by ";
  cases.push_back({"bonus damage", bonus, modified + kGreen + "50%</color></b> with <b>Cleave</b>\n", ""});
  bonus.effectBonus = -1200;
  cases.push_back({"bonus damage loss", bonus, modified + kRed + "-1,200%</color></b> with <b>Cleave</b>\n", ""});

  // A line without a type renders as an empty string, even though its names and result are filled
  // in.
  cases.push_back({"no rendering", Strike(LineType::NONE, AttackResult::Hit), "", ""});

  // Effects that last.
  CombatLogLine buff = Strike(LineType::OverTime, AttackResult::Hit);
  // An effect aimed at allies reads "used ... on" in place of a hit verb. The detailed text adds
  // the attribute's current value in brackets, shortened from 2,500,000 to 2,500K, and leaves the
  // target's name plain where the simple one makes it bold.
  buff.effectMode = EffectMode::Buff;
  buff.buffDebuff = true;
  buff.effectFaction = Faction::Allies;
  buff.hitCalculation.clear();
  buff.effectAffectedAttribute = AttributeType::Power;
  buff.lastingEffectValue = 1200;
  buff.targetAffectedAttributeValue = 2500000;
  // The stored duration is one more than the turns shown: 2 reads "for 1 turn", 3 reads "for 2
  // turns", and 1 reads "this turn". The cases below walk through all three.
  buff.lastingEffectDuration = 2;
  cases.push_back({"ally buff, 1 turn", buff,
                   aria + " used <b>Cleave</b> on Orc and applied a " + kGreen +
                       "1,200</color></b> (now: 2,500K) bonus to Power for 1 turn.\n",
                   aria + " used <b>Cleave</b> on <b>Orc</b> and applied a " + kGreen +
                       "1,200</color></b> bonus to Power for 1 turn.\n"});
  buff.lastingEffectDuration = 3;
  cases.push_back({"ally buff, 2 turns", buff,
                   aria + " used <b>Cleave</b> on Orc and applied a " + kGreen +
                       "1,200</color></b> (now: 2,500K) bonus to Power for 2 turns.\n",
                   aria + " used <b>Cleave</b> on <b>Orc</b> and applied a " + kGreen +
                       "1,200</color></b> bonus to Power for 2 turns.\n"});
  buff.lastingEffectDuration = 1;
  cases.push_back({"ally buff, this turn", buff,
                   aria + " used <b>Cleave</b> on Orc and applied a " + kGreen +
                       "1,200</color></b> (now: 2,500K) bonus to Power this turn.\n",
                   aria + " used <b>Cleave</b> on <b>Orc</b> and applied a " + kGreen +
                       "1,200</color></b> bonus to Power this turn.\n"});

  CombatLogLine taunt = buff;
  taunt.effectAffectedAttribute = AttributeType::Taunt;
  // For a percentage effect the sign follows the closing tags, so it stands outside the colour.
  // The bracketed current value gets one as well.
  taunt.effectPercentBased = true;
  taunt.lastingEffectValue = 100;
  taunt.targetAffectedAttributeValue = 75;  // the effective value of a raw 150
  taunt.lastingEffectDuration = 4;
  cases.push_back({"percent buff", taunt,
                   aria + " used <b>Cleave</b> on Orc and applied a " + kGreen +
                       "100</color></b>% (now: 75%) bonus to Taunt for 3 turns.\n",
                   aria + " used <b>Cleave</b> on <b>Orc</b> and applied a " + kGreen +
                       "100</color></b>% bonus to Taunt for 3 turns.\n"});

  CombatLogLine debuff = Strike(LineType::OverTime, AttackResult::Crit);
  debuff.effectMode = EffectMode::Debuff;
  debuff.buffDebuff = true;
  debuff.effectAffectedAttribute = AttributeType::Temporal;
  // The effect itself is flat, so 250 is printed without a sign. The current value of Temporal is
  // still shown as a percentage, at ten points to one percent: -150 reads -15%.
  debuff.effectPercentBased = false;
  debuff.lastingEffectValue = 250;  // stored without its sign
  debuff.targetAffectedAttributeValue = -150;
  debuff.lastingEffectDuration = 3;
  cases.push_back({"enemy debuff", debuff,
                   aria + " <color=#FF6864>crit</color> (57 + 40 = 97) " + withCleave + " and applied a " + kRed +
                       "250</color></b> (now: -15%) malus to Temporal for 2 turns.\n",
                   aria + " <color=#FF6864>crit</color> " + withCleave + " and applied a " + kRed +
                       "250</color></b> malus to Temporal for 2 turns.\n"});
  // A repeat drops the caster, the verb and the ability name and starts from the target. The hit
  // calculation is still set on this copy, but this wording doesn't print it.
  CombatLogLine repeatedDebuff = debuff;
  repeatedDebuff.initialAttack = false;
  cases.push_back(
      {"repeated debuff", repeatedDebuff,
       kAmber + "Orc</color> received a " + kRed + "250</color></b> (now: -15%) malus to Temporal for 2 turns.\n",
       kAmber + "Orc</color> received a " + kRed + "250</color></b> malus to Temporal for 2 turns.\n"});
  // A miss takes precedence over the lasting effect: the text is the same as for missed damage,
  // with no value or duration. As with damage, a repeated miss is blank.
  CombatLogLine missedDebuff = debuff;
  missedDebuff.result = AttackResult::Miss;
  cases.push_back({"missed debuff", missedDebuff, aria + " missed (57 + 40 = 97) " + withCleave + ".\n",
                   aria + " missed " + withCleave + ".\n"});
  missedDebuff.initialAttack = false;
  cases.push_back({"repeated missed debuff", missedDebuff, "", ""});

  CombatLogLine health = buff;
  health.effectAffectedAttribute = AttributeType::Health;
  health.lastingEffectValue = 100;
  health.targetAffectedAttributeValue = 1105;
  // An adventurer's flat health buff is shown with the aspect bonus, here 110 for a stored 100.
  // The current value of 1,105 is printed as given. The enemy case below keeps the same count of
  // 10 and still shows 100, so the flag alone decides.
  health.affectedEntityIsAdventurer = true;
  health.aspectHarvestCount = 10;
  health.lastingEffectDuration = 2;
  cases.push_back({"flat health buff on a hero with the aspect bonus", health,
                   aria + " used <b>Cleave</b> on Orc and applied a " + kGreen +
                       "110</color></b> (now: 1,105) bonus to Max Health for 1 turn.\n",
                   aria + " used <b>Cleave</b> on <b>Orc</b> and applied a " + kGreen +
                       "110</color></b> bonus to Max Health for 1 turn.\n"});
  health.affectedEntityIsAdventurer = false;
  cases.push_back({"flat health buff on an enemy", health,
                   aria + " used <b>Cleave</b> on Orc and applied a " + kGreen +
                       "100</color></b> (now: 1,105) bonus to Max Health for 1 turn.\n",
                   aria + " used <b>Cleave</b> on <b>Orc</b> and applied a " + kGreen +
                       "100</color></b> bonus to Max Health for 1 turn.\n"});

  CombatLogLine dot = Strike(LineType::OverTime, AttackResult::Hit);
  // The detailed text carries the same formula as direct damage, 100 - 20 = 80, and the duration
  // follows the rule for buffs: 4 reads as 3 turns.
  dot.enduranceChanged = 80;
  dot.preDefenseDamage = 100;
  dot.damageReduction = 20;
  dot.lastingEffectValue = 80;
  dot.lastingEffectDuration = 4;
  cases.push_back({"damage over time", dot,
                   aria + " hit (57 + 40 = 97) " + withCleave + " and applied a damage over time effect for " + kRed +
                       "80</color></b> (100 - 20) damage for 3 turns.\n",
                   aria + " hit " + withCleave + " and applied a damage over time effect for " + kRed +
                       "80</color></b> damage for 3 turns.\n"});
  // lastingEffectValue is still 80 from the copied line, yet the text says 100, so the amount
  // comes from enduranceChanged. The partial ratio is divided out as before: 100 / 0.5 = 200, and
  // (200 - 0) * 0.5 = 100.
  CombatLogLine pureDot = dot;
  pureDot.effectMode = EffectMode::PureDamage;
  pureDot.pureDamage = true;
  pureDot.damageReduction = 0;
  pureDot.enduranceChanged = 100;
  pureDot.result = AttackResult::Partial;
  pureDot.partialHitRatio = 0.5f;
  cases.push_back({"partial pure damage over time", pureDot,
                   aria + " glanced (57 + 40 = 97) " + withCleave + " and applied a pure damage over time effect for " +
                       kRed + "100</color></b> (200 - 0) * 0.5 pure damage for 3 turns.\n",
                   aria + " glanced " + withCleave + " and applied a pure damage over time effect for " + kRed +
                       "100</color></b> pure damage for 3 turns.\n"});

  CombatLogLine hot = Strike(LineType::OverTime, AttackResult::Hit);
  hot.effectMode = EffectMode::Heal;
  hot.effectFaction = Faction::Allies;
  hot.hitCalculation.clear();
  // A healing effect prints its duration but no amount, so no value is set here.
  hot.lastingEffectDuration = 3;
  cases.push_back({"healing over time", hot,
                   aria + " used <b>Cleave</b> on Orc and applied a healing over time effect for 2 turns.\n",
                   aria + " used <b>Cleave</b> on <b>Orc</b> and applied a healing over time effect for 2 turns.\n"});

  CombatLogLine silence = hot;
  // This mode has no word of its own in the text, and its place stays empty. The double space in
  // "a  over time" is therefore part of the expected string. Aimed at enemies, it reads "hit"
  // again instead of "used".
  silence.effectMode = EffectMode::Silence;
  silence.effectFaction = Faction::Enemies;
  cases.push_back(
      {"silence", silence, aria + " hit " + withCleave + " and applied a  over time effect for 2 turns.\n", ""});
  return cases;
}

TEST(CombatLogText, AbilityLinesInBothRenderings) {
  for (const AbilityCase& c : AbilityCases()) {
    const std::string simple = c.simple.empty() ? c.detailed : c.simple;
    EXPECT_EQ(c.line.GetStringValue(true), c.detailed) << c.what;
    EXPECT_EQ(c.line.GetStringValue(false), simple) << c.what;
    EXPECT_TRUE(TagsBalanced(c.line.GetStringValue(true))) << c.what;
    EXPECT_TRUE(TagsBalanced(c.line.GetStringValue(false))) << c.what;
  }
}

TEST(CombatLogText, DamageFormulaOfACritTakesTheRatioWithOneDecimal) {
  CombatLogLine line = Strike(LineType::Damage, AttackResult::Crit);
  // The division uses the exact ratio and only the printed factor is rounded: 1150 / 1.15 = 1,000
  // and 115 / 1.15 = 100. Dividing by the printed 1.2 would give about 958.
  line.ownerCriticalValue = 15;  // ratio 1.15, stored just below: written 1.2
  line.preDefenseDamage = 1150;
  line.damageReduction = 115;
  EXPECT_EQ(CombatLog::DamageFormula(line), "(1,000 - 100) * 1.2");
}

TEST(CombatLogText, LineTypeFollowsDurationThenMode) {
  struct Case {
    EffectMode mode;
    int duration;
    LineType expected;
  };
  // A duration above zero makes the line OverTime whatever the mode, even for NONE. With no
  // duration the mode decides, and Buff and Silence then map to NONE, which renders as nothing.
  const Case cases[] = {
      {EffectMode::Damage, 0, LineType::Damage},
      {EffectMode::PureDamage, 0, LineType::Damage},
      {EffectMode::Heal, 0, LineType::Heal},
      {EffectMode::BerserkDamage, 0, LineType::BerserkDamage},
      {EffectMode::BonusDamage, 0, LineType::BonusDamage},
      {EffectMode::Buff, 0, LineType::NONE},
      {EffectMode::Silence, 0, LineType::NONE},
      {EffectMode::Damage, 1, LineType::OverTime},
      {EffectMode::Buff, 3, LineType::OverTime},
      {EffectMode::NONE, 2, LineType::OverTime},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombatLogLine::LineTypeFor(c.mode, c.duration), c.expected)
        << static_cast<int>(c.mode) << " " << c.duration;
  }
}

// --- The model ---

std::vector<AddedLineType> Kinds(const CombatLog& log) {
  // Reduces the log to the kinds of its lines, so a test can compare the order without the texts.
  // SideLineAt returns null for an ability line, which is marked with a value no side line kind
  // uses.
  std::vector<AddedLineType> kinds;
  for (std::size_t i = 0; i < log.LineCount(); ++i) {
    const AddedLine* side = log.SideLineAt(i);
    kinds.push_back(side ? side->LineType() : static_cast<AddedLineType>(-1));  // -1: an ability line
  }
  return kinds;
}

// Must stay equal to the marker that Kinds writes for an ability line.
constexpr auto kAbility = static_cast<AddedLineType>(-1);

TEST(CombatLog, SettersWithoutACurrentLineDoNothing) {
  CombatLog log;
  EXPECT_EQ(log.CurrentLine(), nullptr);
  // A death by negative Recovery before the fight's first ability line.
  log.AddFullLine(AddedLine(AddedLineType::Recovery, {-50, 30}, {"Bo"}));
  // The log holds a side line by now but nothing was opened with StartLine, so each setter below
  // finds no current line. None of them may crash or add a line, which the final list of two kinds
  // confirms.
  log.SetOverkillDamage(20);
  log.AddHitResults("(1 + 2 = 3) ", AttackResult::Hit, true);
  log.SetEnduranceChanged(0, 30, 30);
  log.SetBerserkDamageAdded(1);
  log.SetDamageReduction(1);
  log.SetEffectBonus(1);
  log.SetEffectMultiplier(1);
  log.SetOverheal(1);
  log.SetLastingEffectValue(1);
  log.SetLastingEffectDuration(1);
  log.AddFullLineAfterNextLine(AddedLine(AddedLineType::HasFainted, {}, {"Bo"}));
  log.FinishLine();  // no line to finish: only the queued side line follows
  EXPECT_EQ(log.CurrentLine(), nullptr);
  EXPECT_EQ(Kinds(log), (std::vector{AddedLineType::Recovery, AddedLineType::HasFainted}));
}

TEST(CombatLog, QueuedSideLinesFollowTheNextLine) {
  CombatLog log;
  log.StartLine(Strike(LineType::Damage, AttackResult::Hit));
  log.AddFullLineAfterNextLine(AddedLine(AddedLineType::HasReflected, {5}, {"Orc"}));
  log.AddFullLineAfterNextLine(AddedLine(AddedLineType::HasDied, {}, {"Orc"}));
  // Neither the open line nor the queue counts as logged until FinishLine, which stores the
  // ability line first and then the queue in the order it was filled.
  EXPECT_EQ(log.LineCount(), 0u);
  log.FinishLine();
  // Queued with no ability line being built: placed just before the next side line.
  log.AddFullLineAfterNextLine(AddedLine(AddedLineType::HasTaunted, {1}, {"Bo"}));
  log.AddFullLine(AddedLine(AddedLineType::EmptyLine));
  EXPECT_EQ(Kinds(log), (std::vector{kAbility, AddedLineType::HasReflected, AddedLineType::HasDied,
                                     AddedLineType::HasTaunted, AddedLineType::EmptyLine}));
}

TEST(CombatLog, FinishedLineIsACopyAndTheCurrentLineStays) {
  CombatLog log;
  log.StartLine(Strike(LineType::Damage, AttackResult::Hit));
  // The arguments are the remaining endurance, the change and the damage before defence, as the
  // stored 95, 5 and 10 below show.
  log.SetEnduranceChanged(95, 5, 10);
  log.SetDamageReduction(5);
  log.SetOverkillDamage(7);
  log.FinishLine();
  // A Bloodrage repeat starts no line: its writes land on the old current line, not on the log.
  ASSERT_NE(log.CurrentLine(), nullptr);
  log.SetEnduranceChanged(0, 999, 999);
  // FinishLine stored a copy, so the later 999 shows up on the current line only. If the log kept
  // the same object, a repeat would rewrite a line already finished.
  const CombatLogLine* stored = log.AbilityLineAt(0);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->remainingEndurance, 95);
  EXPECT_EQ(stored->enduranceChanged, 5);
  EXPECT_EQ(stored->preDefenseDamage, 10);
  EXPECT_EQ(stored->damageReduction, 5);
  EXPECT_EQ(stored->overkillDamage, 7);
  EXPECT_EQ(log.CurrentLine()->enduranceChanged, 999);
}

TEST(CombatLog, LastingValuesAreStoredWithoutSignAndSaturate) {
  CombatLog log;
  log.StartLine(CombatLogLine{});
  // Both setters drop the sign, so the wording (bonus or malus) has to carry the direction.
  log.SetLastingEffectValue(-250);
  log.SetLastingEffectDuration(-3);
  EXPECT_EQ(log.CurrentLine()->lastingEffectValue, 250);
  EXPECT_EQ(log.CurrentLine()->lastingEffectDuration, 3);
  // The smallest integers have no positive counterpart in their own type, so plain negation would
  // overflow. Both setters give the largest 32-bit value instead.
  log.SetLastingEffectValue(kInt64Min);
  log.SetLastingEffectDuration(kInt32Min);
  EXPECT_EQ(log.CurrentLine()->lastingEffectValue, kInt32Max);
  EXPECT_EQ(log.CurrentLine()->lastingEffectDuration, kInt32Max);
  // Through single precision: 16,777,217 becomes 16,777,216.
  log.SetLastingEffectValue(16777217);
  EXPECT_EQ(log.CurrentLine()->lastingEffectValue, 16777216);
}

// Three rounds with the outcome after the last: round r holds its header, one hit and one total.
CombatLog ThreeRounds(bool sneak = false) {
  CombatLog log;
  log.StartLog();
  // Added before the first NewTurn, so it belongs to page 0. Without it the log has nothing before
  // round 1.
  if (sneak) log.AddFullLine(AddedLine(AddedLineType::SneakAttack));
  for (int64 round = 1; round <= 3; ++round) {
    log.AddFullLine(AddedLine(AddedLineType::NewTurn, {round}));
    CombatLogLine hit = Strike(LineType::Damage, AttackResult::Hit);
    // The amount grows with the round (100, 200, 300), so the text of a page shows which round it
    // came from.
    hit.enduranceChanged = round * 100;
    log.StartLine(hit);
    log.FinishLine();
    log.AddFullLine(AddedLine(AddedLineType::DamageDealt, {round * 100}, {"Aria"}));
    log.EndTurn();
  }
  // Added after the last EndTurn, yet it still belongs to round 3, because only a NewTurn line
  // opens a new page. In total the log has 3 * 3 + 1 = 10 lines, or 11 with the sneak line.
  log.AddFullLine(AddedLine(AddedLineType::Victory));
  return log;
}

TEST(CombatLog, PagesHoldTheirRoundsAndTheOutcomeFallsOnTheLastPage) {
  const CombatLog log = ThreeRounds();
  // Page 0 holds what came before round 1, here nothing. Pages past the last round and negative
  // ones also read as empty strings.
  EXPECT_EQ(log.GetLog(true, 0), "");
  const std::string round2 = log.GetLog(false, 2);
  // The log adds a newline after each line. An ability line already ends in one of its own, which
  // gives the blank line after the hit, while the side lines end in a single break.
  EXPECT_EQ(round2, kDash + "\nRound 2\n" + kDash + "\n" + kAmber +
                        "Aria</color> hit <b>Orc</b> with <b>Cleave</b> for " + kRed + "200</color></b> damage.\n\n" +
                        "<b>Aria</b> has dealt " + kRed + "200</color></b> damage since last turn.\n");
  EXPECT_NE(log.GetLog(true, 3).find("Victory!!\n"), std::string::npos);
  EXPECT_EQ(log.GetLog(true, 4), "");
  EXPECT_EQ(log.GetLog(true, -1), "");
  EXPECT_FALSE(log.Sneaked());
  EXPECT_EQ(log.FinalTurn(), 2);  // the screen's pages 0..2 show GetLog(p + 1)
}

TEST(CombatLog, ReadingAPageRendersOnlyThatPagesLines) {
  CombatLog log = ThreeRounds();
  std::vector<std::size_t> rendered;
  // The observer receives the index of each line as it is rendered, which makes visible the work
  // that the returned text alone would hide.
  log.SetRenderObserver([&](std::size_t index) { rendered.push_back(index); });
  // Lines: 0..2 round 1, 3..5 round 2, 6..9 round 3 with the victory.
  log.GetLog(true, 2);
  EXPECT_EQ(rendered, (std::vector<std::size_t>{3, 4, 5}));
  rendered.clear();
  log.GetLog(false, 3);
  EXPECT_EQ(rendered, (std::vector<std::size_t>{6, 7, 8, 9}));
  rendered.clear();
  // A page that doesn't exist must not render anything either.
  log.GetLog(true, 7);
  EXPECT_TRUE(rendered.empty());
}

TEST(CombatLog, ExportListsEveryRoundOnceAndKeepsIt) {
  CombatLog log = ThreeRounds();
  int renders = 0;
  log.SetRenderObserver([&](std::size_t) { ++renders; });
  // Held as a reference across the simple export below, so the two exports must be kept
  // separately: building one may not replace the other.
  const std::vector<std::string>& detailed = log.GetLog(true);
  ASSERT_EQ(detailed.size(), 3u);  // no lines before round 1: no empty first entry
  EXPECT_EQ(detailed[1], log.GetLog(true, 2));
  // Taken after the single-page read above, whose three renders are thus already counted.
  const int afterFirstExport = renders;
  const std::vector<std::string> simple = log.GetLog(false);
  const std::vector<std::string> again = log.GetLog(true);
  EXPECT_EQ(again, detailed);
  EXPECT_NE(simple, detailed);
  // Ten lines, each rendered once for the simple export. The second detailed export adds nothing,
  // since the first one is kept.
  EXPECT_EQ(renders, afterFirstExport + 10);  // only the simple export rendered anything
}

TEST(CombatLog, SneakedLogStartsOnPageZero) {
  const CombatLog log = ThreeRounds(true);
  EXPECT_TRUE(log.Sneaked());
  // One more than for the same fight without the sneak line, because page 0 now counts as a page
  // of its own. The export grows from three entries to four in the same way.
  EXPECT_EQ(log.FinalTurn(), 3);
  EXPECT_EQ(log.GetLog(true, 0), kDash + "\nSneak Attack!!\n" + kDash + "\n");
  const std::vector<std::string>& pages = log.GetLog(true);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0], log.GetLog(true, 0));
}

TEST(CombatLog, ExportOfALogWithoutRoundsIsOneEntry) {
  CombatLog empty;
  // Even an empty log exports one entry, an empty string, so a caller can read the first element.
  // Lines without any round also end up in that single entry.
  EXPECT_EQ(empty.GetLog(true), std::vector<std::string>{""});
  CombatLog noRound;
  noRound.AddFullLine(AddedLine(AddedLineType::Defeat));
  EXPECT_EQ(noRound.GetLog(false), std::vector<std::string>{"Defeat...\n"});
}

TEST(CombatLog, CloneSharesTheFinishedLinesAndStaysApart) {
  CombatLog log = ThreeRounds();
  log.AddDeathEvent({true, "Orc", 2});
  // Leaves an open line and a queued side line in the source. The clone must take over neither:
  // its line count matches the finished lines, and it has no current line.
  log.StartLine(Strike(LineType::Damage, AttackResult::Hit));
  log.AddFullLineAfterNextLine(AddedLine(AddedLineType::EmptyLine));
  const CombatLog clone = log.Clone();
  EXPECT_EQ(clone.LineCount(), log.LineCount());
  // Comparing addresses proves that the records are shared. A finished line must therefore not be
  // changed in place, or the clone would change with it.
  EXPECT_EQ(&clone.LineAt(4), &log.LineAt(4));  // the same records, not copies
  EXPECT_EQ(clone.CurrentLine(), nullptr);
  EXPECT_EQ(clone.CurrentTurn(), 3);
  EXPECT_EQ(clone.FinalTurn(), log.FinalTurn());
  ASSERT_EQ(clone.DeathEvents().size(), 1u);
  EXPECT_EQ(clone.DeathEvents()[0].name, "Orc");
  EXPECT_EQ(clone.DeathEvents()[0].turn, 2);
  const std::string page3 = clone.GetLog(true, 3);

  // Writing to the source afterwards leaves the clone as it was.
  log.FinishLine();
  log.AddFullLine(AddedLine(AddedLineType::NewTurn, {4}));
  // Three more lines: the finished ability line, the queued empty line after it, and the header of
  // round 4.
  EXPECT_EQ(log.LineCount(), clone.LineCount() + 3);
  EXPECT_EQ(clone.GetLog(true, 3), page3);
  EXPECT_EQ(clone.GetLog(true, 4), "");
  // Emptying the source drops only its own hold on the shared records, so the clone can still
  // render page 3.
  log.StartLog();
  EXPECT_EQ(log.LineCount(), 0u);
  EXPECT_EQ(clone.GetLog(true, 3), page3);
}

TEST(CombatLog, StartLogEmptiesLinesAndQueueButNotDeaths) {
  CombatLog log = ThreeRounds();
  log.AddDeathEvent({false, "Bo", 1});
  // Left in the queue on purpose. If StartLog kept it, it would appear in front of the NewTurn
  // line added below, and the list of kinds would have two entries.
  log.AddFullLineAfterNextLine(AddedLine(AddedLineType::HasFainted, {}, {"Bo"}));
  log.StartLog();
  EXPECT_EQ(log.LineCount(), 0u);
  EXPECT_EQ(log.CurrentTurn(), 0);
  log.AddFullLine(AddedLine(AddedLineType::NewTurn, {1}));
  EXPECT_EQ(Kinds(log), std::vector{AddedLineType::NewTurn});
  // Deaths are kept apart from the lines, so an event recorded before StartLog is still there
  // afterwards.
  EXPECT_EQ(log.DeathEvents().size(), 1u);
}

}  // namespace
}  // namespace zv
