/*
 * Builds a large save and matching authored content, with fixed formulas in place of random
 * numbers, so the same arguments give the same data. Content() makes the records, Slot() fills one
 * slot with state that refers to them by identifier or name, and State() joins the slots under one
 * root. Both sides share the constants and the naming helpers below, and that keeps the references
 * valid. Content() has to be what the app loads before a save from State() is used.
 */
#pragma once
// A late-game save of our own and the authored records it refers to: 16 slots, each with 22 heroes,
// 1,000 item records and 80 arenas. The heroes wear five items each, with an infusion in the chest;
// unworn items carry infusions too; there are free infusions, material stacks, running fights, resting
// heroes, found recipes, daily quests and workshop jobs. No test framework here: the benchmarks use it.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "flow/DontDestroyHolder.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Enemy.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"

namespace zv::test::late {

inline constexpr int kSlots = 16;
// Also a bit count: hero types and the recruited mask shift a 32-bit 1 by up to this number, so it
// has to stay below 31. It equals the number of tiles on the fake roster page.
inline constexpr int kHeroes = 22;
// The total per slot, worn items, infusions and materials included; Slot() tops the inventory up
// to it.
inline constexpr int kItems = 1000;
inline constexpr int kArenas = 80;
inline constexpr int kEnemies = 4;
// Equipment identifiers are spaced ten apart, so more than ten variants would make one kind run
// into the next.
inline constexpr int kVariants = 5;  // templates of each equipment kind
inline constexpr int kMaterials = 120;

// Item identifiers: the first of each kind's variants.
inline constexpr int kWeapon = 100;
inline constexpr int kHead = 110;
inline constexpr int kChest = 120;
inline constexpr int kHands = 130;
inline constexpr int kFeet = 140;
inline constexpr int kAura = 150;  // crafted without ingredients
inline constexpr int kInfusion = 200;
inline constexpr int kMaterial = 300;

inline std::string HeroName(int id) { return "Hero " + std::to_string(id); }
// Eight arenas share an area: index 13 gives "area_01_fight_05". Content() and Slot() both use
// this, so saved arenas find their records.
inline std::string ArenaID(int index) {
  char id[32];
  std::snprintf(id, sizeof id, "area_%02d_fight_%02d", index / 8, index % 8);
  return id;
}

template <typename Kind>
std::shared_ptr<Kind> Equipment(int id, EquipmentSlot slot, AttributeType stat) {
  auto item = std::make_shared<Kind>();
  item->SetItemID(id);
  item->SetName("Item " + std::to_string(id));
  item->SetSlot(slot);
  item->SetAuthoredInfusionSlots(2);
  // The bonus depends on the identifier: item 100 gets 10 + 100 % 7 = 12.
  item->BonusAttributes().push_back(BonusAttribute(false, 10 + id % 7, stat));
  return item;
}

// Each call appends one ingredient, but the gold cost is set to 100, not added up.
inline void AddIngredient(EquippableItem& item, int material, int quantity) {
  auto line = std::make_shared<RecipeItem>();
  line->itemID = material;
  line->quantity = quantity;
  item.RecipeValue().RecipeItems().push_back(std::move(line));
  item.RecipeValue().SetAuthoredGoldCost(100);
}

// The authored records of the save below.
inline AuthoredRecords Content() {
  AuthoredRecords records;
  for (int id = 1; id <= kHeroes; ++id) {
    auto hero = std::make_shared<Adventurer>();
    hero->Record().entityName = HeroName(id);
    hero->Record().baseMaxEndurance = 1000 + id;
    hero->Record().basePower = 100;
    hero->Record().baseDefense = 50;
    hero->Record().baseAccuracy = 80;
    hero->Record().baseEvasion = 20;
    hero->Record().baseRunePoints = 30;
    hero->HeroRecord().adventurerID = id;
    // One bit per hero: hero 1 has the value 1, hero 22 has 1 << 21. State() sets the same bits in
    // its recruited mask.
    hero->HeroRecord().adventurerType = static_cast<AdventurerType>(1 << (id - 1));
    // Runs once the record is filled, so that it sees these values and not the defaults.
    hero->Init();
    records.adventurers.push_back(std::move(hero));
  }

  // The arenas below name Foe 0 to Foe 3, so fewer than four enemies would leave them with names
  // that match no record.
  for (int e = 0; e < kEnemies; ++e) {
    auto enemy = std::make_shared<Enemy>();
    enemy->Record().entityName = "Foe " + std::to_string(e);
    enemy->Record().baseMaxEndurance = 2000;
    enemy->Record().basePower = 120;
    Enemy::PresetAbilitySet set;
    for (int a = 0; a < Enemy::kPresetSetSize; ++a) {
      auto ability = std::make_unique<Ability>();
      ability->SetAbilityName("Claw " + std::to_string(a));
      set.Abilities.push_back(std::move(ability));
    }
    enemy->AbilitySet().push_back(std::move(set));
    // The qualified call runs Entity's own Init even if Enemy overrides it.
    enemy->Entity::Init();
    records.enemies.push_back(std::move(enemy));
  }

  for (int i = 0; i < kArenas; ++i) {
    ArenaRecord arena;
    arena.arenaID = ArenaID(i);
    arena.zoneID = i / 8;
    arena.arenaName = "Arena " + std::to_string(i);
    arena.baseRoundDuration = 10;
    arena.minimumTime = 30;
    arena.harvestFrequency = 4;
    arena.topFrontEntity = "Foe 0";
    arena.botFrontEntity = "Foe 1";
    arena.topBackEntity = "Foe 2";
    arena.botBackEntity = "Foe 3";
    records.arenas.push_back(std::make_shared<Arena>(std::move(arena)));
  }

  // Each pass adds seven records: a weapon, four armour pieces, an aura item and an infusion. Five
  // passes and the 120 materials make 155 items.
  for (int v = 0; v < kVariants; ++v) {
    auto weapon = Equipment<Weapon>(kWeapon + v, EquipmentSlot::Weapon, AttributeType::Power);
    auto skill = std::make_unique<Ability>();
    skill->SetAbilityName("Swing " + std::to_string(v));
    skill->SetEffectType(AbilityEffectType::Weapon);
    weapon->SetAbilityValue(std::move(skill));
    AddIngredient(*weapon, kMaterial + v, 3);
    records.items.push_back(weapon);
    const struct {
      int id;
      EquipmentSlot slot;
      AttributeType stat;
    } armour[] = {{kHead, EquipmentSlot::Head, AttributeType::Defense},
                  {kChest, EquipmentSlot::Chest, AttributeType::Health},
                  {kHands, EquipmentSlot::Hands, AttributeType::Accuracy},
                  {kFeet, EquipmentSlot::Feet, AttributeType::Evasion}};
    for (const auto& a : armour) {
      auto piece = Equipment<Armor>(a.id + v, a.slot, a.stat);
      // The four pieces of a variant share one material: variant 2 needs two of item 312, while
      // its weapon needs three of item 302.
      AddIngredient(*piece, kMaterial + 10 + v, 2);
      records.items.push_back(piece);
    }
    records.items.push_back(Equipment<Augment>(kAura + v, EquipmentSlot::Aura, AttributeType::Power));
    auto infusion = Equipment<Infusion>(kInfusion + v, EquipmentSlot::Infusion, AttributeType::Power);
    // Replaces the two slots that Equipment() gives everything, so an infusion cannot host
    // another.
    infusion->SetAuthoredInfusionSlots(0);
    records.items.push_back(infusion);
  }
  for (int m = 0; m < kMaterials; ++m) {
    auto material = std::make_shared<InventoryItem>();
    material->SetItemID(kMaterial + m);
    material->SetName("Material " + std::to_string(m));
    material->SetAuthoredRarity(ItemRarity::Common);
    records.items.push_back(std::move(material));
  }
  return records;
}

// Owner, slot and host stay at their defaults, which makes this an unworn, free item; callers fill
// those fields in for worn or infused ones.
inline SerializedItem Item(int id, int upgradeLevel = 0, int quantity = 1) {
  SerializedItem item;
  item.NewID = id;
  item.UpgradeLevel = upgradeLevel;
  item.Quantity = quantity;
  return item;
}

// One slot of the late game; `seed` varies the numbers from slot to slot.
inline SavedSlot Slot(int seed, DateTime now) {
  SavedSlot slot;
  slot.TimeOnQuit = now;
  slot.NetworkTimeOnQuit = now;
  // Seeds 0, 3, 6, 9, 12 and 15 are Hard, which includes the current slot of State().
  slot.CurrentGameMode = seed % 3 == 0 ? GameMode::Hard : GameMode::Classic;
  slot.GuildLevel = 40 + seed;
  slot.GuildExp = 1234 + seed;
  slot.WorkshopLevel = 60;
  slot.WorkshopExp = 777;
  // Above the 32-bit range on purpose of the data: 5,000,000,000 is more than 4,294,967,295, so a
  // narrowed gold value would show.
  slot.PlayerGoldLong = 5'000'000'000LL + seed;
  slot.UnlockedAreas = 10;
  slot.PaidAreas = 9;
  slot.GoldAdCharges = 1;
  slot.GoldAdRemainingTime = 1200 + seed;
  slot.BoostedFightsRemainingTime = 120;

  for (int id = 1; id <= kHeroes; ++id) {
    SerializedAdventurer hero;
    hero.ID = id;
    hero.Wounds = 0.05f * static_cast<float>(id % 6);
    hero.LastKnownWounds = hero.Wounds;
    hero.StatPointsRemaining = id % 4;
    hero.LevelUpBonuses = {{false, 40.0f + static_cast<float>(id), AttributeType::Power, 0},
                           {false, 25.0f, AttributeType::Defense, 0},
                           {true, 5.0f, AttributeType::Health, 0}};
    hero.PathBonuses = {Array<std::int32_t>{10, 5, 0, 1}, Array<std::int32_t>{0, 2, 3, 0},
                        Array<std::int32_t>{id % 5, 0, 0, 0}};
    hero.CombatStats->damageDealt = std::int64_t{10'000} * id;
    hero.CombatStats->hitsGiven = id;
    hero.Position = static_cast<CombatPosition>(1 + id % 4);
    hero.CurrentEquipmentSet = id % SerializedAdventurer::kEquipmentSets;
    SavedEquipment saved;
    saved.ID = kWeapon + id % kVariants;
    saved.UpgradeLevel = 12;
    saved.InfusionIDs = Array<std::int32_t>{kInfusion, 0, 0};
    // Sets 0 and 2 are filled and the others stay as constructed, so a hero's current set may be
    // an empty one.
    hero.EquipmentSets[0].assign(5, saved);
    hero.EquipmentSets[2].assign(2, saved);
    // Heroes 4, 8, 12, 16 and 20 rest; hero 4 has 1804 left. The others get 0, so flag and timer
    // agree.
    hero.IsResting = id % 4 == 0;
    hero.RestingTimeRemaining = hero.IsResting ? 1800.0f + static_cast<float>(id) : 0;
    slot.Adventurers.push_back(std::move(hero));
  }

  // Five worn items per hero, and an infusion in each hero's chest.
  std::vector<SerializedItem>& items = slot.PlayerInventory;
  const struct {
    int id;
    EquipmentSlot slot;
  } worn[] = {{kWeapon, EquipmentSlot::Weapon},
              {kHead, EquipmentSlot::Head},
              {kChest, EquipmentSlot::Chest},
              {kHands, EquipmentSlot::Hands},
              {kFeet, EquipmentSlot::Feet}};
  for (int id = 1; id <= kHeroes; ++id) {
    for (const auto& w : worn) {
      SerializedItem item = Item(w.id + id % kVariants, 10 + id % 3);
      // The owner is stored by name, which has to equal the entityName that Content() gave the
      // hero.
      item.OwnerID = HeroName(id);
      item.Slot = w.slot;
      items.push_back(std::move(item));
    }
    SerializedItem infusion = Item(kInfusion + id % kVariants, 2);
    infusion.OwnerID = HeroName(id);
    infusion.Slot = EquipmentSlot::Infusion;
    // An infusion refers to its host by identifier and upgrade level, so these formulas must
    // repeat those of the chest above. Hero 7 wears chest 122 at level 11, and the infusion
    // carries 122 and 11.
    infusion.NewInfusedID = kChest + id % kVariants;
    infusion.InfusedUpgradeLevel = 10 + id % 3;
    infusion.InfusedSlot = 0;
    items.push_back(std::move(infusion));
  }
  // Unworn hosts with an infusion or two each (identical hosts among them), and free infusions.
  for (int i = 0; i < 30; ++i) {
    // Thirty hosts over five variants at one level make six identical copies of each. Their
    // infusions alternate between slots 0 and 1, the two that Equipment() authors.
    items.push_back(Item(kHead + i % kVariants, 10));
    SerializedItem infusion = Item(kInfusion + i % 3, 1);
    infusion.NewInfusedID = kHead + i % kVariants;
    infusion.InfusedUpgradeLevel = 10;
    infusion.InfusedSlot = i % 2;
    items.push_back(std::move(infusion));
  }
  // Variant and level repeat together after 20 steps, so each of the 20 combinations occurs twice.
  for (int i = 0; i < 40; ++i) items.push_back(Item(kInfusion + i % kVariants, i % 4));
  // The added 1 keeps stacks from being empty: quantities run from 1 to 300.
  for (int m = 0; m < kMaterials; ++m) items.push_back(Item(kMaterial + m, 0, 1 + (m * 7 + seed) % 300));
  // The rest: unworn equipment of every kind and level, with a few being upgraded.
  const int kinds[] = {kWeapon, kHead, kChest, kHands, kFeet, kAura};
  // Has to come last, because it counts what is already there: 132 worn records, 60 hosts and
  // their infusions, 40 free infusions and 120 materials make 352, so 648 follow. With seed 0, i =
  // 13 gives head 112 at level 169 % 25 = 19.
  for (int i = 0; items.size() < static_cast<std::size_t>(kItems); ++i) {
    SerializedItem item = Item(kinds[i % 6] + (i / 6) % kVariants, (i * 13 + seed) % 25);
    item.RarityUpgradesCount = i % 9 == 0 ? 1 : 0;
    item.BonusInfusionSlots = i % 11 == 0 ? 1 : 0;
    items.push_back(std::move(item));
  }

  for (int i = 0; i < kArenas; ++i) {
    SerializedArena arena;
    arena.ID = ArenaID(i);
    arena.KillCount = (i * 5 + seed) % 40;
    // Of the 80 arenas, eight are fighting (3, 13 and so on), eight are ready to harvest (7, 17
    // and so on) and 64 are ready to fight.
    arena.State =
        i % 10 == 3 ? ArenaState::Fighting : (i % 10 == 7 ? ArenaState::ReadyHarvest : ArenaState::ReadyFight);
    if (arena.State == ArenaState::Fighting) {
      SerializedResults fight;
      // Two neighbouring heroes, wrapping at the end of the roster: arena 13 has heroes 14 and 15,
      // arena 43 has 22 and 1.
      fight.Adventurers = {1 + i % kHeroes, 1 + (i + 1) % kHeroes};
      fight.Luck = 3;
      fight.EmpowerLevel = i % 4;
      arena.FightResults = fight;
      arena.TimeRemaining = 600 + i;
    }
    SavedSetupAdventurer setup;
    setup.AdventurerID = 1 + i % kHeroes;
    setup.Position = CombatPosition::TopFront;
    arena.SavedAdventurers.assign(2, setup);
    slot.Arenas.push_back(std::move(arena));
  }

  for (int v = 0; v < kVariants; ++v) {
    slot.NewSavedRecipes.push_back(kWeapon + v);
    slot.NewSavedRecipes.push_back(kChest + v);
  }
  slot.DailyQuests = {{10, 4, QuestDifficulty::Easy, QuestType::Harvest, QuestReward::Gold, ""},
                      {3, 1, QuestDifficulty::Hard, QuestType::Defeat, QuestReward::Gems, ArenaID(5)},
                      {1'000'000, 250'000, QuestDifficulty::Medium, QuestType::Damage, QuestReward::Gold, ""}};
  // A job part of the way through, with 500 of 900 left; three copies fill the gold list and one
  // the gem list.
  SerializedWorkshopIcon job;
  job.NewID = kWeapon;
  job.TimeRemaining = 500;
  job.StartDuration = 900;
  slot.WorkshopIcons.assign(3, job);
  slot.WorkshopIconsGems.assign(1, job);
  slot.WorkshopUpgrades.assign(36, 2);
  return slot;
}

// The whole save, with slot 0 current.
inline SaveData_New State(DateTime now) {
  SaveData_New root;
  // Drops whatever slots a new root may start with, so that exactly kSlots remain and slot 0 is
  // the one built from seed 0.
  root.Slots.clear();
  for (int s = 0; s < kSlots; ++s) root.Slots.push_back(Slot(s, now));
  root.CurrentSaveSlot = 0;
  // The same version that GameWorld gives the device; keep the two in step, or the save will come
  // from a different version than the app.
  root.LatestGameVersion = 1.4;
  root.GlobalNetworkTimeOnQuit = now;
  root.Gems = 4321;
  // Sets bits 0 to 21, the value 4,194,303, one for each hero type in Content().
  root.RecruitedAdventurers = (1 << kHeroes) - 1;
  root.SelectedSpeedCount = 2;
  return root;
}

}  // namespace zv::test::late
