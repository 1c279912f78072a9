/*
 * Ties each enumeration to a compile-time table of name and value pairs, so that authored text can
 * be turned into an enumerator and back. The macros further down specialise EnumNames once per
 * enumeration, and the concepts ask whether such a table exists and whether its values combine as
 * flags. FieldReader picks its enumeration branch through NamedEnum, parses each name with
 * ParseEnum and accepts a list of names where FlagEnum holds. EnumName goes the other way, and the
 * hero checks use it to word their messages. The tables are constants, so nothing has to be set up
 * before the first lookup.
 */
#pragma once
// The names the authored records use for enumeration values: the enumerator's own name, letter for
// letter. A flag enumeration is written as a list of names (["Offense", "Strike"]) or a single name.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/Enums.h"
#include "rules/combatants/AbilityTypes.h"
#include "rules/combatants/Enemy.h"

namespace zv {

// Has no body here: for an enumeration without a table the type stays incomplete, which makes
// NamedEnum false. FieldReader then runs into its static_assert for a field of that type, so a
// forgotten table shows up when building and not when loading. A specialisation has to be visible
// before the concept is first asked about its enumeration.
template <typename E>
struct EnumNames;

// Asks merely whether kNames can be named, so it is true for an enumeration with a table, whatever
// the table holds.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::kNames;
};

// Flag enumerations combine several names into one value.
template <typename E>
concept FlagEnum = NamedEnum<E> && EnumNames<E>::kFlags;

// Compares whole names, case included: "Weapon2h" gives EquipmentSlot::Weapon2h, while "weapon2h"
// gives nothing. One text stands for one entry, so "Offense|Strike" is not split up; FieldReader
// parses the entries of a list one by one and combines the bits itself.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  // A plain scan in table order; the tables are short, and the order matters to the result only if
  // a name were listed twice.
  for (const auto& [text, value] : EnumNames<E>::kNames)
    if (text == name) return value;
  // There is no fallback value, because a caller must be able to tell an unknown name from a real
  // entry such as NONE. FieldReader reports the empty result as an error and leaves the field as
  // it was.
  return std::nullopt;
}

// The name of a value; empty for a value the table lacks (or a combination of flags).
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  // If two enumerators shared a value, the name listed first would be returned for both.
  for (const auto& [text, entry] : EnumNames<E>::kNames)
    if (entry == value) return text;
  // The views returned above point at string literals and stay valid for the whole run; this one
  // is empty, so a message built from it simply lacks the name.
  return {};
}

// Makes the text and the value from the same token, so the two cannot drift apart. A name the
// enumeration does not have fails to build. An enumerator missing from its table does build, but
// ParseEnum then refuses its name and EnumName gives an empty text for it. Renaming an enumerator
// also changes the word the data files must use.
#define ZV_N(E, name) std::pair<std::string_view, E>(#name, E::name)
// Specialises EnumNames, so it has to be used inside namespace zv. The entries come in through the
// variadic part because they are separated by commas, and the array takes its length from them;
// each must be a ZV_N of the same E, or the element type cannot be deduced. With flags true, a
// field of this type also accepts a list of names in the data files.
#define ZV_ENUM_NAMES(E, flags, ...)                    \
  template <>                                           \
  struct EnumNames<E> {                                 \
    static constexpr bool kFlags = flags;               \
    static constexpr std::array kNames = {__VA_ARGS__}; \
  };

// A new enumerator needs an entry in its table below before any record can name it. Both macros
// are undefined after the last table, so further tables belong above that point.
ZV_ENUM_NAMES(ItemRarity, false, ZV_N(ItemRarity, Misc), ZV_N(ItemRarity, Common), ZV_N(ItemRarity, Rare),
              ZV_N(ItemRarity, Epic), ZV_N(ItemRarity, Godly), ZV_N(ItemRarity, Void), ZV_N(ItemRarity, Veviz),
              ZV_N(ItemRarity, Reflection), ZV_N(ItemRarity, VoidReflection))

ZV_ENUM_NAMES(CombatPosition, false, ZV_N(CombatPosition, NONE), ZV_N(CombatPosition, TopFront),
              ZV_N(CombatPosition, BotFront), ZV_N(CombatPosition, TopBack), ZV_N(CombatPosition, BotBack))

ZV_ENUM_NAMES(Aspects, false, ZV_N(Aspects, None), ZV_N(Aspects, A1), ZV_N(Aspects, A2), ZV_N(Aspects, A3),
              ZV_N(Aspects, A4), ZV_N(Aspects, A5))

ZV_ENUM_NAMES(DailyArenaType, false, ZV_N(DailyArenaType, AspectReflection), ZV_N(DailyArenaType, VoidReflection),
              ZV_N(DailyArenaType, VevizReflection))

ZV_ENUM_NAMES(EquipmentSlot, false, ZV_N(EquipmentSlot, Head), ZV_N(EquipmentSlot, Chest), ZV_N(EquipmentSlot, Hands),
              ZV_N(EquipmentSlot, Feet), ZV_N(EquipmentSlot, Aura), ZV_N(EquipmentSlot, UNUSED),
              ZV_N(EquipmentSlot, Weapon), ZV_N(EquipmentSlot, PassiveRune1), ZV_N(EquipmentSlot, PassiveRune2),
              ZV_N(EquipmentSlot, PassiveRune3), ZV_N(EquipmentSlot, PassiveRune4), ZV_N(EquipmentSlot, ActiveRune1),
              ZV_N(EquipmentSlot, ActiveRune2), ZV_N(EquipmentSlot, ActiveRune3), ZV_N(EquipmentSlot, ActiveRune4),
              ZV_N(EquipmentSlot, DefaultRune), ZV_N(EquipmentSlot, Offhand), ZV_N(EquipmentSlot, CharacterRune),
              ZV_N(EquipmentSlot, PassiveRune5), ZV_N(EquipmentSlot, NONE), ZV_N(EquipmentSlot, Weapon2h),
              ZV_N(EquipmentSlot, Infusion), ZV_N(EquipmentSlot, ActiveRune5))

ZV_ENUM_NAMES(AttributeType, false, ZV_N(AttributeType, NONE), ZV_N(AttributeType, Power),
              ZV_N(AttributeType, Accuracy), ZV_N(AttributeType, Defense), ZV_N(AttributeType, Evasion),
              ZV_N(AttributeType, Cybermancy), ZV_N(AttributeType, Health), ZV_N(AttributeType, Focus),
              ZV_N(AttributeType, CriticalDamage), ZV_N(AttributeType, Luck), ZV_N(AttributeType, Speed),
              ZV_N(AttributeType, Lifesteal), ZV_N(AttributeType, Riposte), ZV_N(AttributeType, Taunt),
              ZV_N(AttributeType, Nullify), ZV_N(AttributeType, Temporal), ZV_N(AttributeType, HealingReceived),
              ZV_N(AttributeType, Penetration), ZV_N(AttributeType, Confidence), ZV_N(AttributeType, LoneWolf),
              ZV_N(AttributeType, Augment), ZV_N(AttributeType, Mastery), ZV_N(AttributeType, Prowess),
              ZV_N(AttributeType, Berserk), ZV_N(AttributeType, MindOverBody), ZV_N(AttributeType, Spellweave),
              ZV_N(AttributeType, Titan), ZV_N(AttributeType, Bloodrage), ZV_N(AttributeType, Reflect),
              ZV_N(AttributeType, Exalted), ZV_N(AttributeType, Divinity), ZV_N(AttributeType, Hybrid),
              ZV_N(AttributeType, Aegis), ZV_N(AttributeType, Recovery), ZV_N(AttributeType, Inspire),
              ZV_N(AttributeType, Predator), ZV_N(AttributeType, Maniac), ZV_N(AttributeType, Balance),
              ZV_N(AttributeType, Absorb), ZV_N(AttributeType, Sneak), ZV_N(AttributeType, Whiteflame),
              ZV_N(AttributeType, Concentration), ZV_N(AttributeType, Adapt), ZV_N(AttributeType, VoidLink))

ZV_ENUM_NAMES(AdventurerType, true, ZV_N(AdventurerType, NONE), ZV_N(AdventurerType, Misnea),
              ZV_N(AdventurerType, Mirley), ZV_N(AdventurerType, Fios), ZV_N(AdventurerType, Gliocan),
              ZV_N(AdventurerType, Saighan), ZV_N(AdventurerType, C03), ZV_N(AdventurerType, Hestan),
              ZV_N(AdventurerType, Shala), ZV_N(AdventurerType, Kaedin), ZV_N(AdventurerType, Solas),
              ZV_N(AdventurerType, Laress), ZV_N(AdventurerType, Khagali), ZV_N(AdventurerType, Traedwin),
              ZV_N(AdventurerType, Veviz), ZV_N(AdventurerType, Protious), ZV_N(AdventurerType, Drallek),
              ZV_N(AdventurerType, Nightblade), ZV_N(AdventurerType, Trissan), ZV_N(AdventurerType, Nameless),
              ZV_N(AdventurerType, Chalena), ZV_N(AdventurerType, Chazeon), ZV_N(AdventurerType, Lassarathan))

ZV_ENUM_NAMES(RecruitCondition, false, ZV_N(RecruitCondition, Default), ZV_N(RecruitCondition, ClearFirstArea),
              ZV_N(RecruitCondition, ClearSecondArea), ZV_N(RecruitCondition, ClearThirdArea),
              ZV_N(RecruitCondition, ClearFourthArea), ZV_N(RecruitCondition, ClearFifthArea),
              ZV_N(RecruitCondition, ClearSixthArea), ZV_N(RecruitCondition, ClearSeventhArea),
              ZV_N(RecruitCondition, ClearEighthArea), ZV_N(RecruitCondition, ClearNinthArea),
              ZV_N(RecruitCondition, Veviz), ZV_N(RecruitCondition, Void3), ZV_N(RecruitCondition, Void5),
              ZV_N(RecruitCondition, None))

ZV_ENUM_NAMES(Targeting, false, ZV_N(Targeting, NONE), ZV_N(Targeting, Self), ZV_N(Targeting, Others),
              ZV_N(Targeting, Melee), ZV_N(Targeting, Weakest), ZV_N(Targeting, Strongest), ZV_N(Targeting, Front),
              ZV_N(Targeting, Back), ZV_N(Targeting, Area), ZV_N(Targeting, Damaged))

ZV_ENUM_NAMES(Faction, false, ZV_N(Faction, NONE), ZV_N(Faction, Allies), ZV_N(Faction, Enemies), ZV_N(Faction, All))

ZV_ENUM_NAMES(EffectMode, false, ZV_N(EffectMode, NONE), ZV_N(EffectMode, Damage), ZV_N(EffectMode, PureDamage),
              ZV_N(EffectMode, Heal), ZV_N(EffectMode, Buff), ZV_N(EffectMode, Debuff), ZV_N(EffectMode, Silence),
              ZV_N(EffectMode, Strike), ZV_N(EffectMode, BerserkDamage), ZV_N(EffectMode, BonusDamage),
              ZV_N(EffectMode, CyberStrike))

ZV_ENUM_NAMES(AbilityEffectType, true, ZV_N(AbilityEffectType, NONE), ZV_N(AbilityEffectType, Offense),
              ZV_N(AbilityEffectType, Healing), ZV_N(AbilityEffectType, Disruption), ZV_N(AbilityEffectType, Support),
              ZV_N(AbilityEffectType, Strike), ZV_N(AbilityEffectType, Weapon))

ZV_ENUM_NAMES(EnemySkillMode, false, ZV_N(EnemySkillMode, Normal), ZV_N(EnemySkillMode, Reflection),
              ZV_N(EnemySkillMode, Rift))

ZV_ENUM_NAMES(WorkshopUpgrade, false, ZV_N(WorkshopUpgrade, Weapon_Crafting), ZV_N(WorkshopUpgrade, Weapon_Upgrading),
              ZV_N(WorkshopUpgrade, Weapon_BaseLevel), ZV_N(WorkshopUpgrade, Weapon_SkipUpgrade),
              ZV_N(WorkshopUpgrade, Weapon_WeaponEffects), ZV_N(WorkshopUpgrade, Weapon_OffhandStats),
              ZV_N(WorkshopUpgrade, Weapon_StrikeCount), ZV_N(WorkshopUpgrade, Weapon_MaxUpgrades),
              ZV_N(WorkshopUpgrade, Armor_Crafting), ZV_N(WorkshopUpgrade, Armor_Upgrading),
              ZV_N(WorkshopUpgrade, Armor_BaseLevel), ZV_N(WorkshopUpgrade, Armor_SkipUpgrade),
              ZV_N(WorkshopUpgrade, Armor_ChestStats), ZV_N(WorkshopUpgrade, Armor_FeetStats),
              ZV_N(WorkshopUpgrade, Armor_HeadStats), ZV_N(WorkshopUpgrade, Armor_HandsStats),
              ZV_N(WorkshopUpgrade, Armor_AuraStats), ZV_N(WorkshopUpgrade, Armor_MaxUpgrades),
              ZV_N(WorkshopUpgrade, Rune_Crafting), ZV_N(WorkshopUpgrade, Rune_Upgrading),
              ZV_N(WorkshopUpgrade, Rune_BaseLevel), ZV_N(WorkshopUpgrade, Rune_SkipUpgrade),
              ZV_N(WorkshopUpgrade, Rune_Offense), ZV_N(WorkshopUpgrade, Rune_Healing),
              ZV_N(WorkshopUpgrade, Rune_Buffs), ZV_N(WorkshopUpgrade, Rune_Debuffs),
              ZV_N(WorkshopUpgrade, Rune_MaxUpgrades), ZV_N(WorkshopUpgrade, Infusion_Crafting),
              ZV_N(WorkshopUpgrade, Infusion_Upgrading), ZV_N(WorkshopUpgrade, Infusion_BaseLevel),
              ZV_N(WorkshopUpgrade, Infusion_SkipUpgrade), ZV_N(WorkshopUpgrade, Infusion_Rare),
              ZV_N(WorkshopUpgrade, Infusion_Epic), ZV_N(WorkshopUpgrade, Infusion_Godly),
              ZV_N(WorkshopUpgrade, Infusion_Remnants), ZV_N(WorkshopUpgrade, Infusion_MaxSlots),
              ZV_N(WorkshopUpgrade, NONE))

#undef ZV_ENUM_NAMES
#undef ZV_N

}  // namespace zv
