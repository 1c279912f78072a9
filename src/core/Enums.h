#pragma once
// Enumerations shared across layers. Values are stored by number in saves: never renumber.
#include <cstdint>
#include <type_traits>

namespace zv {

enum class GameMode : int {
  Classic = 0,
  Hard = 1,
  Nightmare = 2,
  Solo = 3,
  Limited = 4,
  GL1 = 5,
  Speedrun = 6,
  Custom = 7,
  PostSpeedrun = 8,
  Endless = 9,
};

enum class ItemRarity : int {
  Misc = 0,
  Common = 1,
  Rare = 2,
  Epic = 3,
  Godly = 4,
  Void = 5,
  Veviz = 6,
  Reflection = 7,
  VoidReflection = 8,
};

enum class CombatPosition : int { NONE = 0, TopFront = 1, BotFront = 2, TopBack = 3, BotBack = 4 };

enum class ArenaState : int { Hidden = 0, ReadyFight = 1, Fighting = 2, ReadyHarvest = 3, Harvesting = 4 };

// Where a skill picture sits in a row of skills.
enum class SkillIconPosition : int { Neutral = 0, Left = 1, Middle = 2, Right = 3 };

enum class LeftRight : int { Left = 0, Right = 1 };

enum class AttackResult : int { Miss = 0, Partial = 1, Hit = 2, Crit = 3, NONE = 4 };

enum class BonusValueType : int { Base = 0, Temporary = 1, Stacking = 2 };

enum class HealthInteraction : int { Damage = 0, PureDamage = 1, Heal = 2, SelfPureDamage = 3 };

enum class DailyArenaType : int { AspectReflection = 0, VoidReflection = 1, VevizReflection = 2 };

enum class AdType : int { Gold = 0, Gems = 1, Timers = 2, Rest = 3, Workshop = 4 };

enum class NotificationTypes : int { Rest = 0, Arena = 1, Quest = 2 };

// The bit of each kind in the saved EnabledNotifications: a kind is on while its bit is set. A new save
// holds -1, every kind on.
constexpr int NotificationBit(NotificationTypes kind) {
  switch (kind) {
    case NotificationTypes::Arena:
      return 1;
    case NotificationTypes::Quest:
      return 2;
    case NotificationTypes::Rest:
      return 4;
  }
  return 0;
}

enum class Aspects : int { None = 0, A1 = 1, A2 = 16, A3 = 256, A4 = 4096, A5 = 65536 };

enum class SortType : int { Level = 0, Rarity = 1, Name = 2, Infusions = 3, Tier = 4, Upgrade = 5, Focus = 6 };

enum class InventoryFilter : int {
  All = 0,
  Weapons = 1,
  Armors = 2,
  Runes = 3,
  Infusions = 4,
  Weapon2h = 5,
  Weapon1h = 6,
  Offhand = 7,
  Head = 8,
  Chest = 9,
  Hands = 10,
  Feet = 11,
  Aura = 12,
  Offense = 13,
  Healing = 14,
  Disruption = 15,
  Support = 16,
  Strikes = 17,
  Hero = 18,
  Equip = 19,
};

enum class EquipmentSlot : int {
  Head = 0,
  Chest = 1,
  Hands = 2,
  Feet = 3,
  Aura = 4,
  UNUSED = 5,
  Weapon = 6,
  PassiveRune1 = 7,
  PassiveRune2 = 8,
  PassiveRune3 = 9,
  PassiveRune4 = 10,
  ActiveRune1 = 11,
  ActiveRune2 = 12,
  ActiveRune3 = 13,
  ActiveRune4 = 14,
  DefaultRune = 15,
  Offhand = 16,
  CharacterRune = 17,
  PassiveRune5 = 18,
  NONE = 19,
  Weapon2h = 20,
  Infusion = 21,
  ActiveRune5 = 22,
};

// The stats, in declaration order; the position in a combatant's attribute list differs (see
// the attribute table in rules/combatants).
enum class AttributeType : int {
  NONE = 0,
  Power = 1,
  Accuracy = 2,
  Defense = 3,
  Evasion = 4,
  Cybermancy = 5,
  Health = 6,
  Focus = 7,
  CriticalDamage = 8,
  Luck = 9,
  Speed = 10,
  Lifesteal = 11,
  Riposte = 12,
  Taunt = 13,
  Nullify = 14,
  Temporal = 15,
  HealingReceived = 16,
  Penetration = 17,
  Confidence = 18,
  LoneWolf = 19,
  Augment = 20,
  Mastery = 21,
  Prowess = 22,
  Berserk = 23,
  MindOverBody = 24,
  Spellweave = 25,
  Titan = 26,
  Bloodrage = 27,
  Reflect = 28,
  Exalted = 29,
  Divinity = 30,
  Hybrid = 31,
  Aegis = 32,
  Recovery = 33,
  Inspire = 34,
  Predator = 35,
  Maniac = 36,
  Balance = 37,
  Absorb = 38,
  Sneak = 39,
  Whiteflame = 40,
  Concentration = 41,
  Adapt = 42,
  VoidLink = 43,
};
constexpr int kAttributeCount = 43;

enum class TipCategory : std::int32_t {
  None = 0,
  Roster = 1,
  Character = 2,
  LevelUp = 4,
  Recruitment = 8,
  Workshop = 16,
  Crafting = 32,
  WorldMap = 64,
  AreaMap = 128,
  FightSetup = 256,
  InfusionPage = 512,
  Guild = 1024,
  Purification = 2048,
  UnequipInCombat = 4096,
  BuyingMaterials = 8192,
  Dampening = 16384,
  AutoLevelUp = 32768,
  ShopTutorial = 65536,
  Boosting = 131072,
  SaveLoadSetup = 262144,
  Aspects = 524288,
  Lucky = 1048576,
  Infusions = 2097152,
  WorkshopPath = 4194304,
  RecruitAdventurer = 8388608,
  EnemySkillsReminder = 16777216,
  Resting = 33554432,
  EnemySkillsReminder2 = 67108864,
};

enum class AutoTutorials : std::int32_t {
  None = 0,
  CraftedItem = 1,
  CombatSetup = 2,
  Purification = 4,
  UnequipInCombat = 8,
  BuyingMaterials = 16,
  Dampening = 32,
  AutoLevelUp = 64,
  ShopTutorial = 128,
  Boosting = 256,
  SaveLoadSetup = 512,
  Aspects = 1024,
  Lucky = 2048,
  Infusions = 4096,
  CombatSetup2 = 8192,
  WorkshopPath = 16384,
  CraftingTutorial = 32768,
  RecruitAdventurer = 65536,
  EnemySkillsReminder = 131072,
  Resting = 262144,
  EnemySkillsReminder2 = 524288,
  PathPoints = 1048576,
};

// The nodes of the workshop upgrade tree; the number is the index into the saved levels.
enum class WorkshopUpgrade : int {
  Weapon_Crafting = 0,
  Weapon_Upgrading = 1,
  Weapon_BaseLevel = 2,
  Weapon_SkipUpgrade = 3,
  Weapon_WeaponEffects = 4,
  Weapon_OffhandStats = 5,
  Weapon_StrikeCount = 6,
  Weapon_MaxUpgrades = 7,
  Armor_Crafting = 8,
  Armor_Upgrading = 9,
  Armor_BaseLevel = 10,
  Armor_SkipUpgrade = 11,
  Armor_ChestStats = 12,
  Armor_FeetStats = 13,
  Armor_HeadStats = 14,
  Armor_HandsStats = 15,
  Armor_AuraStats = 16,
  Armor_MaxUpgrades = 17,
  Rune_Crafting = 18,
  Rune_Upgrading = 19,
  Rune_BaseLevel = 20,
  Rune_SkipUpgrade = 21,
  Rune_Offense = 22,
  Rune_Healing = 23,
  Rune_Buffs = 24,
  Rune_Debuffs = 25,
  Rune_MaxUpgrades = 26,
  Infusion_Crafting = 27,
  Infusion_Upgrading = 28,
  Infusion_BaseLevel = 29,
  Infusion_SkipUpgrade = 30,
  Infusion_Rare = 31,
  Infusion_Epic = 32,
  Infusion_Godly = 33,
  Infusion_Remnants = 34,
  Infusion_MaxSlots = 35,
  NONE = 36,
};
constexpr int kWorkshopUpgradeCount = 36;

// The kind of a workshop job; also the display mode of an item card.
enum class WorkMode : int { Crafting = 0, Upgrading = 1, Dismantling = 2 };

enum class ReplayOptions : int { AlwaysShow = 0, AlwaysHide = 1, MajorFights = 2, ShowDefeats = 3 };

enum class FightIntroOptions : int { AlwaysShow = 0, AlwaysHide = 1, Once = 2, OncePerDay = 3 };

enum class QuestType : int {
  Upgrade = 0,
  Defeat = 1,
  Harvest = 2,
  Damage = 3,
  Healing = 4,
  Gold = 5,
  Tutorial = 6,
  Ad = 7
};

enum class QuestDifficulty : int { Easy = 0, Medium = 1, Hard = 2, Legendary = 3, COUNT = 4 };

enum class QuestReward : int { Gold = 0, Gems = 1, COUNT = 2 };

// One bit per hero; sets of heroes are stored as one integer.
enum class AdventurerType : std::int32_t {
  NONE = 0,
  Misnea = 1,
  Mirley = 2,
  Fios = 4,
  Gliocan = 8,
  Saighan = 16,
  C03 = 32,
  Hestan = 64,
  Shala = 128,
  Kaedin = 256,
  Solas = 512,
  Laress = 1024,
  Khagali = 2048,
  Traedwin = 4096,
  Veviz = 8192,
  Protious = 16384,
  Drallek = 32768,
  Nightblade = 65536,
  Trissan = 131072,
  Nameless = 262144,
  Chalena = 524288,
  Chazeon = 1048576,
  Lassarathan = 2097152,
};

// When a hero may be recruited in the ordinary modes; stored by number.
enum class RecruitCondition : int {
  Default = 0,
  ClearFirstArea = 1,
  ClearSecondArea = 2,
  ClearThirdArea = 3,
  ClearFourthArea = 4,
  ClearFifthArea = 5,
  ClearSixthArea = 6,
  ClearSeventhArea = 7,
  ClearEighthArea = 8,
  ClearNinthArea = 9,
  Veviz = 10,
  Void3 = 11,
  Void5 = 12,
  None = 13,
};

// The tabs and their screen stacks; Global holds the popups shown over any tab.
enum class Tabs : int { Guild = 0, Roster = 1, Map = 2, Workshop = 3, Global = 4, Store = 5 };
constexpr int kTabCount = 6;

template <typename E>
constexpr auto ToInt(E e) {
  return static_cast<std::underlying_type_t<E>>(e);
}

// Bit tests for the flag enumerations stored as one integer.
template <typename E>
constexpr bool HasFlag(std::underlying_type_t<E> bits, E flag) {
  return (bits & ToInt(flag)) != 0;
}

}  // namespace zv
