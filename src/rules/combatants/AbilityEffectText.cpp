// The texts of one effect on skill cards: target, duration, amount and the scaling it comes from.
#include <string>

#include "core/Constants.h"
#include "core/Format.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildUtils.h"

namespace zv {
namespace {

// Closes the tag that UITEXTGREEN opens. Code that appends the constant by hand has to add its own
// closing tag.
std::string Greenify(const std::string& text) { return std::string(Constants::UITEXTGREEN) + text + "</color>"; }

enum class FactionWord { None, Singular, Plural };

// The word tells FactionText whether the side follows the label in singular, in plural or not at
// all, so Front with Enemies reads "Front foes" and Melee with Enemies reads "Melee foe".
struct TargetLabel {
  const char* label;
  FactionWord word;
};

TargetLabel LabelOf(Targeting targeting) {
  switch (targeting) {
    case Targeting::Self:
      return {"Self", FactionWord::None};
    case Targeting::Others:
      return {"Other", FactionWord::Plural};
    case Targeting::Melee:
      return {"Melee", FactionWord::Singular};
    case Targeting::Weakest:
      return {"Weakest", FactionWord::Singular};
    case Targeting::Strongest:
      return {"Strongest", FactionWord::Singular};
    case Targeting::Front:
      return {"Front", FactionWord::Plural};
    case Targeting::Back:
      return {"Back", FactionWord::Plural};
    case Targeting::Area:
      return {"", FactionWord::None};  // worded by mode and faction
    case Targeting::Damaged:
      return {"Injured", FactionWord::Singular};
    case Targeting::NONE:
      break;
  }
  return {"", FactionWord::Singular};
}

std::string FactionText(Faction faction, FactionWord word) {
  if (word == FactionWord::None) return "";
  const bool plural = word == FactionWord::Plural;
  switch (faction) {
    case Faction::Allies:
      return plural ? " allies" : " ally";
    case Faction::Enemies:
      return plural ? " foes" : " foe";
    case Faction::All:
      return plural ? " combatants" : " combatant";
    case Faction::NONE:
      break;
  }
  return "";
}

// Area has no fixed label: a Strike reads "All" whatever the faction, and other modes name the
// side itself. Area with another faction gives an empty text, which makes a Cybermancy line drop
// its brackets.
std::string Label(Targeting targeting, Faction faction, EffectMode mode) {
  if (targeting == Targeting::Area) {
    if (mode == EffectMode::Strike) return "All";
    if (faction == Faction::Allies) return "Allies";
    if (faction == Faction::Enemies) return "Foes";
    return "";
  }
  return LabelOf(targeting).label;
}

// Decides the sign only: a Debuff on these two attributes is written with a plus, as it raises
// them.
bool RaisedByDebuff(AttributeType type) { return type == AttributeType::Taunt || type == AttributeType::Nullify; }

}  // namespace

std::string AbilityEffect::GetDescription() const {
  const zv::EffectMode mode = record_.effectMode;
  const std::string label = Label(record_.targetingMode, record_.faction, mode);

  // Strikes return here, before duration and amount are worked out, because their line holds only
  // the target, the action and a count other than one.
  if (mode == zv::EffectMode::CyberStrike || mode == zv::EffectMode::Strike) {
    std::string text = label.empty() ? "" : "[" + label + "] ";
    text += mode == zv::EffectMode::CyberStrike ? "Trigger Cybermancy attack" : "Use current Weapon Skill";
    if (record_.strikeCount != 1) text += " " + std::to_string(record_.strikeCount) + " times";
    return text;
  }

  const int duration = Duration();
  std::string mark;
  if (duration > 0) {
    // The count shown starts from the authored duration, one turn less unless ShowThisSkill()
    // holds, and what Duration() adds to the authored value follows in green. Authored 3 with
    // Duration() 4 reads "2+1" when ShowThisSkill() is false and "3+1" when it is true.
    const int shown = ShowThisSkill() ? record_.duration : record_.duration - 1;
    const int64 extra = static_cast<int64>(duration) - record_.duration;
    mark = "[" + std::to_string(shown);
    if (extra > 0) mark += std::string(Constants::UITEXTGREEN) + "+" + std::to_string(extra) + "</color>";
    mark += "<b>\u231B</b>]";
  }

  std::string head = record_.targetLocked ? "(Target Locked: " : "(";
  head += label;
  // An Area label already names the side, so no faction word follows it.
  if (record_.targetingMode != Targeting::Area) {
    head += FactionText(record_.faction, LabelOf(record_.targetingMode).word);
  }
  head += ")" + mark;

  // Damage, healing and Berserk lines are marked as stacking from two turns on. Buffs and Debuffs
  // ignore this text and go by canStack instead.
  const std::string stacks = duration >= 2 ? "[Stacks] " : "";
  const std::string times = record_.strikeCount >= 2 ? " " + std::to_string(record_.strikeCount) + " times" : "";
  switch (mode) {
    case zv::EffectMode::Damage:
      return head + stacks + " " + ScaledValueString() + " dmg" + times;
    case zv::EffectMode::PureDamage:
      return head + stacks + " " + ScaledValueString() + " pure dmg" + times;
    case zv::EffectMode::Heal:
      return head + stacks + " Heal " + ScaledValueString() + times;
    case zv::EffectMode::Buff:
    case zv::EffectMode::Debuff: {
      const bool plus = mode == zv::EffectMode::Buff || RaisedByDebuff(record_.affectedAttribute);
      return head + (record_.canStack ? "[Stacks] " : " ") + GuildUtils::GetDescription(record_.affectedAttribute) +
             (plus ? " +" : " -") + ScaledValueString() + (record_.percentBased ? "%" : "");
    }
    case zv::EffectMode::BerserkDamage:
      return head + stacks + " Berserk dmg +" + ScaledValueString();
    // The plus is written only for amounts of zero or more; a negative number carries its own
    // sign.
    case zv::EffectMode::BonusDamage:
      return head + (ScaledValue() < 0 ? " Flat Bonus dmg " : " Flat Bonus dmg +") + ScaledValueString() +
             (record_.percentBased ? "%" : "");
    // Silence ends up here: its line is only the target and the duration mark.
    default:
      return head;
  }
}

// Builds "(flat+factor x attribute) (total+prowess)" and leaves out the parts that don't apply.
// Mastery is worked into the flat number and the factor, while Prowess is kept as a separate
// summand. A percent from ApplyStatDampening goes to the very end.
std::string AbilityEffect::ScaledValueString() const {
  const zv::EffectMode mode = record_.effectMode;
  const Entity* owner = Owner();
  const bool owned = owner != nullptr;
  // Damage to oneself gets neither Mastery nor a Prowess text. The wider test below also covers
  // self-aimed Debuffs and only keeps the numbers from turning green.
  const bool selfHarm = IsDamage(mode) && IsSelfAimed();
  const bool selfAimed = (IsDamage(mode) || mode == zv::EffectMode::Debuff) && IsSelfAimed();
  const bool hybridTitan = IsBuffOrDebuff(mode) && (record_.affectedAttribute == AttributeType::Hybrid ||
                                                    record_.affectedAttribute == AttributeType::Titan);

  int64 m = 0;
  // m is a percent and stays 0 for every mode but damage and healing, so the formulas below leave
  // other values unchanged. Healing counts half of Mastery in whole numbers: 25 becomes 12.
  if (IsDamageOrHealing(mode) && !selfHarm && owned && (IsRuneSkill() || owner->IsHybrid())) {
    m = owner->GetAttributeValue(AttributeType::Mastery, false);
    if (mode == zv::EffectMode::Heal) m /= 2;
  }

  const AbilitySourceItem* item = parent_ ? parent_->SourceItem() : nullptr;
  const bool preview = item && item->IsPreviewItem();
  // Green marks numbers raised by Mastery, or any number on a preview item except Buffs and
  // Debuffs of Hybrid and Titan.
  const bool green = !selfAimed && (m > 0 || (preview && !hybridTitan));

  int64 p = GuildUtils::GetBaseProwessBonus(*this);
  std::string prowessText;
  if (p >= 1 && !selfHarm && !preview) {
    // An owner with Hybrid also has the Prowess bonus raised by Mastery, except for healing: 20
    // with Mastery 50 becomes 30. The product saturates, so huge attributes can't overflow it.
    if (mode != zv::EffectMode::Heal && owned && owner->GetAttributeValue(AttributeType::Hybrid, false) >= 1) {
      const int64 mastery = owner->GetAttributeValue(AttributeType::Mastery, false);
      p = SaturatingAdd(p, RoundToInt64(static_cast<float>(SaturatingMul(p, mastery)) * 0.01f));
    }
    prowessText = Greenify("+" + FormatN0(static_cast<double>(p)));
  }

  // Prowess is taken out of the total because it is printed beside it: a ScaledValue() of 130 with
  // p at 30 reads "100+30". This has to use p after the Mastery step above.
  const auto base = static_cast<float>(SaturatingSub(ScaledValue(), p));
  const float effectValue = EffectValue();
  const float scalingValue = ScalingValue();
  // True only if both parts get printed, so the bracket opened below is sure to be closed in the
  // scaling branch.
  const bool paren = effectValue > 0 && scalingValue > 0;
  const auto mf = static_cast<float>(m);

  std::string text = paren ? "(" : "";
  std::string dampText;
  if (effectValue != 0) {
    // Mastery is a percent on top: 40 with m at 25 gives 50.
    const float e = effectValue + effectValue * mf * 0.01f;
    const std::string rounded = FormatN0(static_cast<double>(RoundToEven(e)));
    // For an attribute with an effective percent, the raw number stays in place and the percent is
    // held back for the end. A Debuff of 75 Aegis reads "75 (-60%)". A percent-based effect
    // returns an empty text and so adds no bracket.
    if (ApplyStatDampening(dampText, e, green)) {
      if (!dampText.empty()) {
        const bool minus = mode == zv::EffectMode::Debuff && !RaisedByDebuff(record_.affectedAttribute);
        dampText = (minus ? " (-" : " (") + dampText + ")";
      }
      text += FormatSingle(e, 0, true);
    } else if (!owned || prowessText.empty() || !IsDamageOrHealing(mode)) {
      text += green ? Greenify(rounded) : rounded;
    } else if (green) {
      text += Greenify(rounded) + "+" + FormatN0(static_cast<double>(p));
    } else {
      text += rounded + " (" + prowessText + ")";
    }
  }
  if (paren) text += "+";

  if (scalingValue > 0) {
    const float s = scalingValue + scalingValue * mf * 0.01f;
    // Precision falls as the factor grows: two significant digits below 1, three below 1000 and
    // whole numbers from there on.
    const std::string number = s >= 1000   ? FormatSingle(s, 0, true)
                               : s >= 1.0f ? FormatSignificant(s, 3)
                                           : FormatSignificant(s, 2);
    const std::string name = GuildUtils::GetDescription(record_.scalingAttribute);
    if (green) {
      text += std::string(Constants::UITEXTGREEN) + number + "x</color> " + name;
    } else {
      text += number + "x " + name;
    }
    if (paren) text += ")";
    // The total needs an owner whose attributes can be read, and it is left out for preview items.
    if (owned && !preview) text += " (" + FormatSingle(base, 0, true) + prowessText + ")";
  }
  return text + dampText;
}

// The result tells the caller that the attribute has a percent form, even when the text comes back
// empty because the effect is percent-based. The percent is appended to value, not assigned.
bool AbilityEffect::ApplyStatDampening(std::string& value, float effectValuef, bool shouldGreenify) const {
  int64 a = RoundToInt64(effectValuef);
  // The same diminishing curves as the effective attribute values.
  const auto dampen = [](int64 raw, float factor, float scale) {
    const auto r = static_cast<float>(raw);
    return RoundToInt64((1.0f - factor / (r + factor)) * scale);
  };
  bool result = true;
  switch (record_.affectedAttribute) {
    case AttributeType::Riposte:
      if (a > 100) a = dampen(a, 100.0f, 200.0f);
      break;
    case AttributeType::Taunt:
    case AttributeType::Nullify:
    case AttributeType::Penetration:
    case AttributeType::Aegis:
    case AttributeType::Balance:
    case AttributeType::Absorb:
      if (a > 50) a = dampen(a, 50.0f, 100.0f);
      break;
    case AttributeType::HealingReceived:
    case AttributeType::Confidence:
    case AttributeType::LoneWolf:
    case AttributeType::Mastery:
    case AttributeType::Maniac:
      // These attributes have a percent form only as a Debuff. With any other mode the caller
      // prints the plain number.
      if (record_.effectMode != zv::EffectMode::Debuff) {
        result = false;
      } else if (a > 50) {
        a = dampen(a, 50.0f, 100.0f);
      }
      break;
    case AttributeType::Temporal:
    case AttributeType::Bloodrage:
    case AttributeType::Divinity:
      // Ten points make one percent, with no curve: 30 gives 3%.
      a = RoundToInt64(static_cast<float>(a) * 0.1f);
      break;
    case AttributeType::Spellweave: {
      // Points are cut to a tenth first, so the curve starts above 500 raw points: 750 gives 75
      // and then 60%.
      float c = static_cast<float>(a) * 0.1f;
      if (c > 50.0f) c = (1.0f - 50.0f / (c + 50.0f)) * 100.0f;
      a = RoundToInt64(c);
      break;
    }
    default:
      result = false;
      break;
  }
  if (result) {
    const std::string percent = std::to_string(a) + "%";
    value += shouldGreenify ? Greenify(percent) : percent;
  }
  // Clears whatever the caller passed in as well, since the amount is already a percent and a
  // second one would mislead.
  if (record_.percentBased) value.clear();
  return result;
}

}  // namespace zv
