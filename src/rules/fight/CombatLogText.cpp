// The texts of the fight log, in the detailed and the simple rendering.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/Constants.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/fight/CombatLog.h"
#include "rules/fight/CombatLogLine.h"

namespace zv {

namespace {

// Each prefix is put in front of a text whose closing tags the caller writes by hand. The damage,
// debuff, healing, buff and spellweave prefixes are closed with "</color></b>", the name and red
// ones with "</color>" alone, so a new text has to keep the pairing of the prefix it uses.
const std::string kNameColor{Constants::COMBATLOGNAMECOLOR};
const std::string kDamageColor{Constants::COMBATLOGDAMAGECOLOR};
const std::string kDebuffColor{Constants::COMBATLOGDEBUFFCOLOR};
const std::string kHealingColor{Constants::COMBATLOGHEALINGCOLOR};
const std::string kBuffColor{Constants::COMBATLOGBUFFCOLOR};
const std::string kSpellweaveColor{Constants::COMBATLOGSPELLWEAVECOLOR};
const std::string kTextRed{Constants::UITEXTRED};
const std::string kNL = "\n";
const std::string kDashes = "--------------------------------";

// F is for amounts the player compares, such as damage, health and bonuses. Plain writes bare
// digits and serves turn counts, the Bloodrage strength and the bracketed values of the bonuses
// line.
std::string F(int64 value) { return FormatGrouped(value); }
std::string Plain(int64 value) { return std::to_string(value); }

// Green for a gain, red for none or a loss.
const std::string& GainColor(int64 value) { return value > 0 ? kBuffColor : kDebuffColor; }

std::string BoldName(const std::string& name) { return "<b>" + kNameColor + name + "</color>" + "</b>"; }

// The values are positional, so code that adds a CombatBonuses line must keep this order: 0 is the
// switch for the parts guarded by off, 1 Mastery, 2 Maniac, 3 Predator, 4 Prowess, 5 Exalted, 6
// Berserk, 7 Inspire, 8 Augment, 9 and 10 the bracketed values of Exalted and Predator, 11
// Concentration, 12 Effectiveness.
std::string CombatBonusesText(const AddedLine& line, bool detailed) {
  auto v = [&](int i) { return line.Value(i); };
  const bool off = v(0) == 1;
  std::string text = kBuffColor + "Bonuses</color></b>";
  if (v(5) != 0) text += " | Exalted: " + GainColor(v(5)) + F(v(5)) + " (" + Plain(v(9)) + ")</color></b>";
  // Effectiveness is neutral at 100, not at 0 like the other bonuses. 120 is written in the buff
  // color, 80 in the debuff color, and exactly 100 is left out.
  if (v(12) != 100)
    text += " | Effectiveness: " + (v(12) > 100 ? kBuffColor : kDebuffColor) + F(v(12)) + "%</color></b>";
  if (detailed) {
    if (v(1) != 0) text += " | Mastery: " + GainColor(v(1)) + F(v(1)) + "%</color></b>";
    if (off && v(2) != 0) text += " | Maniac: " + GainColor(v(2)) + F(v(2)) + "%</color></b>";
    if (off && v(3) != 0) {
      text += " | Predator: " + GainColor(v(3)) + F(v(3)) + "% (" + Plain(v(10)) + ")</color></b>";
    }
    if (v(11) != 0) text += " | Concentration: " + GainColor(v(11)) + F(v(11)) + "%</color></b>";
    if (v(4) != 0) text += " | Prowess: " + GainColor(v(4)) + F(v(4)) + "</color></b>";
    if (off && v(6) > 0) text += " | Berserk: " + kBuffColor + F(v(6)) + "</color></b>";
    if (off && v(7) > 0) text += " | Inspire: " + kBuffColor + F(v(7)) + "</color></b>";
    if (off && v(8) > 0) text += " | Augment: " + kBuffColor + F(v(8)) + "</color></b>";
  } else {
    // The simple rendering folds the percentages into one signed sum, so opposite bonuses can
    // cancel out: 10, 5, 0 and -15 give 0 and no Multipliers part is written. The nested
    // saturating additions keep huge values from wrapping round to the other sign.
    const int64 m = SaturatingAdd(SaturatingAdd(SaturatingAdd(v(1), v(2)), v(3)), v(11));
    if (m != 0) text += " | Multipliers: " + GainColor(m) + F(m) + "%</color></b>";
    // The flat part is summed in single precision and written as a float.
    const float pools = off ? static_cast<float>(v(6)) + static_cast<float>(v(7)) + static_cast<float>(v(8)) : 0.0f;
    // Prowess counts on either side, while the three pools count only when off is set. Prowess 20
    // with pools of 100, 50 and 0 shows 170 with off and 20 without it. Sums above 16,777,216 can
    // lose their last digits in single precision.
    const float f = static_cast<float>(v(4)) + pools;
    if (f != 0.0f) {
      text += " | Flat Bonus: " + (f > 0.0f ? kBuffColor : kDebuffColor) + FormatSingle(f, 0, true) + "</color></b>";
    }
  }
  return text;
}

std::string Upper(std::string text) {
  // The lambda takes an unsigned char because toupper has undefined behaviour for negative values,
  // which a plain char can hold. The text is converted byte by byte, so a character stored in
  // several bytes is not treated as one letter.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

// --- Side lines ---

std::string AddedLine::GetStringValue(bool detailed) const {
  auto v = [&](int i) { return Value(i); };
  // Read before the switch, so Name(0) is also called for lines that are added without names, such
  // as EmptyLine, NewTurn or Victory. It has to give a valid reference for those too.
  const std::string& n0 = Name(0);
  switch (lineType_) {
    case AddedLineType::HeroesFled:
      return "Limit of " + Plain(v(0)) + " turns reached. Heroes have fled the fight.";
    case AddedLineType::SneakAttack:
      return kDashes + kNL + "Sneak Attack!!" + kNL + kDashes;
    case AddedLineType::HeroTurn:
      // Value 0 is the current and value 1 the maximum health, in the order Fight::DoTurn passes
      // them. The name is that of the ability's owner when the ability has one.
      return kDashes + kNL + "<b>" + kNameColor + n0 + "</color>'s turn</b>" + kNL + kDashes + kNL +
             "Current health: " + kHealingColor + F(v(0)) + " / " + F(v(1)) + "</color></b>" + kNL;
    case AddedLineType::NewTurn:
      return kDashes + kNL + "Round " + Plain(v(0)) + kNL + kDashes;
    case AddedLineType::LastingDamage:
      return n0 + " has taken " + kDamageColor + F(v(0)) + "</color></b> damage from " + Name(1) + " caused by " +
             Name(2) + ".";
    case AddedLineType::LastingPureDamage:
      return n0 + " has taken " + kDamageColor + F(v(0)) + "</color></b> pure damage from " + Name(1) + " caused by " +
             Name(2) + ".";
    case AddedLineType::LastingHealing:
      return n0 + " has healed " + kHealingColor + F(v(0)) + "</color></b> health from " + Name(1) + " caused by " +
             Name(2) + ".";
    case AddedLineType::Inspire:
      return "<b>" + n0 + "</b> inspires allies for " + kBuffColor + F(v(0)) + "</color></b>.";
    case AddedLineType::DamageDealt:
      return "<b>" + n0 + "</b> has dealt " + kDamageColor + F(v(0)) + "</color></b> damage since last turn.";
    case AddedLineType::Healed:
      return "<b>" + n0 + "</b> has healed " + kHealingColor + F(v(0)) + "</color></b> health since last turn.";
    case AddedLineType::BerserkStacked:
      return "<b>" + n0 + "</b> has stacked " + kDamageColor + F(v(0)) + "</color></b> berserk damage since last turn.";
    case AddedLineType::AugmentedAllies:
      return "<b>" + n0 + "</b> has augmented allies for " + kBuffColor + F(v(0)) + "</color></b> since last turn.";
    case AddedLineType::EmptyLine:
      return kNL;
    case AddedLineType::Victory:
      return "Victory!!";
    case AddedLineType::Defeat:
      return "Defeat...";
    case AddedLineType::SpellWeave:
      return kSpellweaveColor + "Spell Woven!!</color></b>";
    case AddedLineType::BonusStrike:
      return kDamageColor + "Bonus Strike!</color></b>";
    case AddedLineType::CombatBonuses:
      return CombatBonusesText(*this, detailed);
    case AddedLineType::Riposte:
      return kTextRed + GuildUtils::GetDescription(AttributeType::Riposte) + "!</color>";
    case AddedLineType::Bloodrage:
      // The count "two more times" is fixed wording, so it has to be changed along with the number
      // of repeated uses. Only the strength comes from the line, as a whole percentage.
      return kTextRed + Upper(GuildUtils::GetDescription(AttributeType::Bloodrage)) + "!</color>" + kNL + kNameColor +
             n0 + "</color> has used " + Name(1) + " two more times at " + Plain(v(0)) + "% strength." + kNL;
    case AddedLineType::Lifesteal: {
      // DoTurn adds this line when either the healing or the overheal is positive, so a combatant
      // already at full health can be shown healing for 0. The overheal that explains it appears
      // only in the detailed rendering.
      std::string text =
          kNameColor + n0 + "</color> healed with lifesteal for " + kHealingColor + F(v(0)) + "</color></b>.";
      if (detailed) text += " (" + F(v(1)) + " overheal)";
      return text;
    }
    case AddedLineType::Recovery: {
      // Value 0 only picks the wording, and the amount is value 1 in both branches. With value 0
      // at 1 or more the text speaks of recovery and may add the overheal from value 2; at 0 or
      // below it speaks of a loss and value 2 is not read.
      if (v(0) < 1) {
        return kNameColor + n0 + "</color>" + " lost " + kDamageColor + F(v(1)) +
               "</color></b> health due to negative " + kNameColor +
               GuildUtils::GetDescription(AttributeType::Recovery) + "</color>.";
      }
      std::string text =
          kNameColor + n0 + "</color>" + " recovered " + kHealingColor + F(v(1)) + "</color></b> health.";
      if (detailed) text += " (" + F(v(2)) + " overheal)";
      return text;
    }
    case AddedLineType::Absorb:
      return BoldName(n0) + " has absorbed " + kHealingColor + F(v(0)) + "</color></b> damage.";
    case AddedLineType::WasAugmented:
      return BoldName(n0) + " was augmented for " + kBuffColor + F(v(0)) + "</color></b>.";
    case AddedLineType::HasReflected:
      return BoldName(n0) + " has reflected " + kDamageColor + F(v(0)) + "</color></b> damage.";
    case AddedLineType::HasTaunted:
      return BoldName(n0) + " has taunted " + kDamageColor + F(v(0)) + "</color></b> damage.";
    case AddedLineType::HasFainted:
      return kTextRed + "<b>" + kNameColor + n0 + "</color></b> has fainted.</color>" + kNL;
    case AddedLineType::HasDied:
      return kTextRed + "<b>" + kNameColor + n0 + "</color></b> has died.</color>" + kNL;
    case AddedLineType::WhiteflameThisTurn:
      // This is the total gathered over a turn, written once by DoTurn, whereas the Whiteflame
      // case below words a single burst.
      return "<b>" + kNameColor + n0 + "</color>" + "'s</b> Whiteflame has burned all enemies for " + kDamageColor +
             F(v(0)) + "</color></b> pure damage since last turn.";
    case AddedLineType::Whiteflame:
      return "<b>" + kNameColor + n0 + "</color>" + "'s</b> Whiteflame burns all enemies for " + kDamageColor +
             F(v(0)) + "</color></b> pure damage.";
  }
  // The switch has no default, which lets a compiler warn when a new line type has no case. A
  // value that matches no case ends here and gives an empty text.
  return {};
}

// --- Ability lines ---

std::string CombatLogLine::GetStringValue(bool detailed) const { return CombatLog::LineToString(*this, detailed); }

std::string CombatLog::GetEntityName(const CombatLogLine& line) { return kNameColor + line.ownerName + "</color>"; }

// The words carry their own spaces on both sides because LineToString joins caster, result and
// target without separators. Results other than these four give an empty text.
std::string CombatLog::AttackResultToString(AttackResult result) {
  switch (result) {
    case AttackResult::Miss:
      return " missed ";
    case AttackResult::Partial:
      return " glanced ";
    case AttackResult::Hit:
      return " hit ";
    case AttackResult::Crit:
      return " " + kTextRed + "crit</color> ";
    default:
      return {};
  }
}

// Writes the sum behind a hit as "(damage - reduction)", with a factor for glancing hits and
// crits. For a crit with critical value 50 the ratio is 1.5, so a stored pair of 300 and 30 is
// shown as "(200 - 20) * 1.5". The ratio must not be 0, since both stored numbers are divided by
// it.
std::string CombatLog::DamageFormula(const CombatLogLine& line) {
  std::string body;
  if (line.result == AttackResult::Partial || line.result == AttackResult::Crit) {
    // Taken back to the unscaled hit: the pair divided by the ratio, then "* ratio".
    const float ratio = line.result == AttackResult::Partial
                            ? line.partialHitRatio
                            : static_cast<float>(line.ownerCriticalValue) * 0.01f + 1.0f;
    const float before = static_cast<float>(line.preDefenseDamage) / ratio;
    const float stopped = static_cast<float>(line.damageReduction) / ratio;
    // The factor is printed with one decimal, so multiplying the shown numbers by hand need not
    // give the exact damage. The body holds only the closing bracket; the opening one is added at
    // the return for both branches.
    body =
        FormatSingle(before, 0, true) + " - " + FormatSingle(stopped, 0, true) + ") * " + FormatSingle(ratio, 1, false);
  } else {
    body = F(line.preDefenseDamage) + " - " + F(line.damageReduction) + ")";
  }
  std::string overkill = line.overkillDamage > 0 ? " (" + F(line.overkillDamage) + " overkill)" : "";
  return "(" + body + overkill;
}

// Gives the noun phrase that follows "applied a" or "received a" in LineToString. Only the two
// damage modes name an amount; a healing effect is named without one in both renderings.
std::string CombatLog::OverTimeText(bool detailed, const CombatLogLine& line) {
  switch (line.effectMode) {
    case EffectMode::Heal:
      return "healing over time effect";
    case EffectMode::Damage:
    case EffectMode::PureDamage: {
      const bool pure = line.effectMode == EffectMode::PureDamage;
      std::string amount = " for " + kDamageColor + F(line.enduranceChanged) + "</color></b>";
      if (detailed) amount += " " + DamageFormula(line);
      return std::string(pure ? "pure damage" : "damage") + " over time effect" + amount +
             (pure ? " pure damage" : " damage");
    }
    default:
      return " over time effect";
  }
}

// Describes a change of an attribute as amount, optional percent sign, optional current value and
// attribute name. A mode other than Buff is worded as a malus, so the caller asks for this text
// only when the line's buffDebuff flag is set.
std::string CombatLog::GetDetailedBuffDebuffValue(const CombatLogLine& line, bool detailed) {
  int v = line.lastingEffectValue;
  if (line.affectedEntityIsAdventurer && line.effectAffectedAttribute == AttributeType::Health &&
      !line.effectPercentBased) {
    // The heroes' aspect bonus raises their maximum health, so a flat health bonus shows raised too.
    const float factor = static_cast<float>(line.aspectHarvestCount) * 0.01f + 1.0f;
    // With an aspectHarvestCount of 50 the factor is 1.5, and a flat health bonus of 40 is shown
    // as 60. Only the shown number changes here; the line itself stays as it was recorded.
    v = CutToInt(factor * static_cast<float>(v));
  }
  const bool buff = line.effectMode == EffectMode::Buff;
  const std::string amount = (buff ? kBuffColor : kDebuffColor) + F(v) + "</color></b>";
  // The value of the target is stored by CombatLog::FinishLine, so the detailed text is meaningful
  // only for a finished line. The simple rendering leaves it out.
  const std::string now =
      detailed ? GuildUtils::GetStatStringValue(line.targetAffectedAttributeValue, line.effectAffectedAttribute, true)
               : "";
  const std::string word = buff ? " bonus to " : " malus to ";
  const std::string name = GuildUtils::GetDescription(line.effectAffectedAttribute);
  return amount + (line.effectPercentBased ? "%" : "") + now + word + name;
}

// Turns one ability line into text. Cases that have nothing to say leave the text empty, and
// callers then get an empty string without a line break, so no blank line appears in the log.
std::string CombatLog::LineToString(const CombatLogLine& line, bool detailed) {
  const std::string caster = GetEntityName(line);
  const std::string result = AttackResultToString(line.result);
  const std::string target = "<b>" + line.targetName + "</b>";
  const std::string ability = "<b>" + line.abilityName + "</b>";
  const bool miss = line.result == AttackResult::Miss;

  std::string text;
  switch (line.lineType) {
    case LineType::Damage: {
      // Leaving the switch here keeps the text empty. A miss of the first attack is still written,
      // without amount or formula, as caster, " missed ", target, ability and a full stop.
      if (!line.initialAttack && miss) break;  // a repeated miss writes nothing
      std::string tail = ".";
      if (!miss) {
        tail = " for " + kDamageColor + F(line.enduranceChanged) + "</color></b>";
        if (detailed) tail += " " + DamageFormula(line);
        tail += line.pureDamage ? " pure damage." : " damage.";
      }
      text = caster + result + (detailed ? line.hitCalculation : "") + target + " with " + ability + tail;
      break;
    }
    case LineType::Heal:
      text = caster + " healed " + target + " with " + ability + " for " + kHealingColor + F(line.enduranceChanged) +
             "</color></b>" + " health.";
      if (detailed && line.overheal >= 1) text += " (" + F(line.overheal) + " overheal)";
      break;
    case LineType::BerserkDamage:
      text = caster + " enraged " + target + " with " + ability + " for " + kBuffColor + F(line.berserkDamage) +
             "</color></b>" + " Berserk damage.";
      break;
    case LineType::BonusDamage:
      // The sign of effectBonus only picks the color. The wording "modified" fits both directions,
      // and a bonus of 0 takes the buff color.
      text = caster + " modified the Berserk, Inspire and Augment damage of " + target + " by " +
             (line.effectBonus < 0 ? kDebuffColor : kBuffColor) + F(line.effectBonus) + "%</color></b>" + " with " +
             ability;
      break;
    case LineType::OverTime: {
      // The duration shown is the number of countdowns on which the effect acts.
      const int d = line.lastingEffectDuration;
      // The stored duration is one more than the number shown: 3 gives " for 2 turns.", 2 gives "
      // for 1 turn." and 1 gives " this turn.". The full stop is part of the span, so nothing may
      // be appended after it.
      const std::string unit = d - 1 > 1 ? " turns." : " turn.";
      const std::string span = d == 1 ? " this turn." : " for " + Plain(static_cast<int64>(d) - 1) + unit;
      const std::string what =
          line.buffDebuff ? GetDetailedBuffDebuffValue(line, detailed) : OverTimeText(detailed, line);
      // An initial attack is told from the caster's side, with the ability and the hit result.
      // Otherwise the text is told from the target's side, and there a miss writes nothing.
      if (line.initialAttack) {
        const bool allies = line.effectFaction == Faction::Allies;
        std::string action;
        // An effect on allies is written as "used ... on" without a hit result or hit calculation.
        // The detailed rendering also gives the target name without the bold tags.
        if (allies) {
          action = " used " + ability + " on " + (detailed ? line.targetName : target);
        } else {
          action = result + (detailed ? line.hitCalculation : "") + target + " with " + ability;
        }
        // On a miss the sentence stops after the ability, since no effect was applied whose
        // strength or duration could be named.
        text = caster + action + (miss ? "." : " and applied a " + what + span);
      } else if (!miss) {
        text = kNameColor + line.targetName + "</color>" + " received a " + what + span;
      }
      break;
    }
    case LineType::NONE:
      break;
  }
  if (!text.empty()) text += kNL;
  return text;
}

}  // namespace zv
