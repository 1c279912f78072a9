/*
 * Supplies the HeroTest base, which points the global services at fakes for the length of one
 * test, and builders for heroes, skills, items, runes and weapons. Tests steer the rules by
 * setting the fakes' public fields and read the effects from their counters and lists. MakeRune
 * and MakeWeapon build on MakeItem and SkillOf, while MakeHero clones a template so that tests act
 * on a run-time copy. EquipLikeScreen and LoggedErrors cover the two ways of equipping: the full
 * swap, and a direct call that may be refused.
 */
#pragma once
// Heroes, equipment and stand-ins for the guild around them, built in code for the hero tests.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerServices.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/ItemServices.h"
#include "rules/items/Recipe.h"
#include "save/SaveData_New.h"

namespace zv::heroes {

class FakeGuild final : public AdventurerGuild {
 public:
  SaveData_New save;
  int recruited = 0;
  // A fight with no entry reads as no value, which is different from an entry of 0 kills.
  std::map<std::string, int> arenaKills;
  // Not owned: whoever fills this map keeps the recipes alive. An ID without an entry gives null.
  std::map<int, Recipe*> recipes;
  // Holds a share of each item added, so gear handed to the player lives on after the hero that
  // brought it.
  std::vector<std::shared_ptr<EquippableItem>> inventory;

  SaveData_New& SavedState() override { return save; }
  int RecruitedAdventurerCount() const override { return recruited; }
  std::optional<int> ArenaKillCount(const std::string& id) const override {
    const auto it = arenaKills.find(id);
    return it == arenaKills.end() ? std::nullopt : std::optional<int>(it->second);
  }
  Recipe* GetRecipeByResultID(int id) override {
    const auto it = recipes.find(id);
    return it == recipes.end() ? nullptr : it->second;
  }
  void AddItemToPlayerInventory(const std::shared_ptr<EquippableItem>& item) override { inventory.push_back(item); }
};

class FakeNotices final : public AdventurerNotices {
 public:
  int noTitan = 0;
  int lowFocus = 0;
  int setupRefreshes = 0;
  int unequipInCombat = 0;
  void OpenNoTitanNotice() override { ++noTitan; }
  void OpenLowFocusNotice() override { ++lowFocus; }
  void RefreshFightSetupHeroDescription() override { ++setupRefreshes; }
  void ShowUnequipInCombatTutorial() override { ++unequipInCombat; }
};

class FakeAchievements final : public AdventurerAchievements {
 public:
  int reports = 0;
  void OnStatsChanged(const Adventurer&) override { ++reports; }
};

// The global default skill: a weapon skill of cost 0.
class FakeCatalog final : public ItemCatalog {
 public:
  FakeCatalog() {
    defaultAbility.SetAbilityName("Default Strike");
    // The effect type matches that of the skills MakeWeapon builds.
    defaultAbility.SetEffectType(AbilityEffectType::Weapon);
  }
  std::map<int, std::shared_ptr<InventoryItem>> items;
  Ability defaultAbility;
  const InventoryItem* FindItem(int id) const override {
    const auto it = items.find(id);
    return it == items.end() ? nullptr : it->second.get();
  }
  const Ability* DefaultAbility() const override { return &defaultAbility; }
};

class FakeWorkshop final : public PlayerProgress {
 public:
  int strikeCount = 0;
  // Just the strike node can be raised; the others answer 0, so skill costs stay as authored until
  // a test sets strikeCount.
  int WorkshopUpgradeLevel(WorkshopUpgrade node) const override {
    return node == WorkshopUpgrade::Weapon_StrikeCount ? strikeCount : 0;
  }
  bool SimpleAbilities() const override { return false; }
  int PaidAreas() const override { return 0; }
};

// Installs the fakes for one test and takes them out again.
class HeroTest : public ::testing::Test {
 protected:
  HeroTest() : progress_(workshop) {
    AdventurerGuild::Install(&guild);
    AdventurerNotices::Install(&notices);
    AdventurerAchievements::Install(&achievements);
    ItemCatalog::Install(&catalog);
  }
  ~HeroTest() override {
    // The fakes are members and die right after this body, so the global pointers are cleared
    // first. Heroes local to a test body are already gone by then.
    AdventurerGuild::Install(nullptr);
    AdventurerNotices::Install(nullptr);
    AdventurerAchievements::Install(nullptr);
    ItemCatalog::Install(nullptr);
  }

  FakeGuild guild;
  FakeNotices notices;
  FakeAchievements achievements;
  FakeCatalog catalog;
  FakeWorkshop workshop;

 private:
  // Declared after workshop, which it is built from: members are constructed in order and
  // destroyed in reverse, so the workshop exists for the whole life of this scope.
  ScopedPlayerProgress progress_;
};

// Sets the base value, with bonuses from gear still counted on top. The entity must have the
// attribute, as the pointer is used unchecked.
inline void SetStat(Entity& entity, AttributeType type, int64 value) { entity.GetAttribute(type)->SetBaseValue(value); }

// A template hero with the given Focus, and a run-time copy of it.
inline std::unique_ptr<Adventurer> MakeTemplate(const std::string& name, int focus = 20,
                                                AdventurerType type = AdventurerType::Misnea) {
  auto hero = std::make_unique<Adventurer>();
  hero->Record().entityName = name;
  hero->Record().baseMaxEndurance = 1000;
  // This becomes the Focus of the hero: a template made with 15 gives a copy whose Focus is 15.
  hero->Record().baseRunePoints = focus;
  hero->HeroRecord().adventurerType = type;
  hero->HeroRecord().adventurerID = 1;
  // Comes last so that it works on a filled record.
  hero->Init();
  return hero;
}

// The template is a temporary that dies when this returns. A test that compares copy and template
// has to call MakeTemplate and hold on to the result.
inline std::unique_ptr<Adventurer> MakeHero(const std::string& name = "Hero", int focus = 20) {
  return MakeTemplate(name, focus)->CloneAdventurer();
}

inline std::unique_ptr<Ability> SkillOf(const std::string& name, int cost, AbilityEffectType type) {
  auto ability = std::make_unique<Ability>();
  ability->SetAbilityName(name);
  ability->SetRuneCost(cost);
  ability->SetEffectType(type);
  return ability;
}

// The slot given here is the one the item is authored for; a test may still equip it into another.
// The name follows from the ID, so 10 gives "Item 10".
template <typename Kind>
std::shared_ptr<Kind> MakeItem(int id, EquipmentSlot slot, const std::vector<BonusAttribute>& bonuses = {}) {
  auto item = std::make_shared<Kind>();
  item->SetItemID(id);
  item->SetName("Item " + std::to_string(id));
  item->SetSlot(slot);
  for (const BonusAttribute& bonus : bonuses) item->BonusAttributes().push_back(bonus);
  return item;
}

// The first argument tells percent from flat: Flat with 7 adds 7 points, Percent with 10 adds a
// tenth.
inline BonusAttribute Flat(AttributeType type, int value) { return BonusAttribute(false, value, type); }
inline BonusAttribute Percent(AttributeType type, int value) { return BonusAttribute(true, value, type); }

inline std::shared_ptr<EquippableRune> MakeRune(int id, int cost, AbilityEffectType type = AbilityEffectType::Offense) {
  auto rune = MakeItem<EquippableRune>(id, EquipmentSlot::ActiveRune1);
  // The skill is called "Rune 20" for ID 20 while the item stays "Item 20", which lets a log line
  // show which of the two names it used.
  rune->SetAbilityValue(SkillOf("Rune " + std::to_string(id), cost, type));
  return rune;
}

inline std::shared_ptr<Weapon> MakeWeapon(int id, bool twoHanded, const std::vector<BonusAttribute>& bonuses = {}) {
  auto weapon = MakeItem<Weapon>(id, twoHanded ? EquipmentSlot::Weapon2h : EquipmentSlot::Weapon, bonuses);
  // The slot and this flag both describe the grip and must agree, so both are derived from the
  // same argument.
  weapon->SetTwoHanded(twoHanded);
  // Cost 0 keeps weapons out of the attunement sums unless a test sets a cost itself.
  weapon->SetAbilityValue(SkillOf("Swing " + std::to_string(id), 0, AbilityEffectType::Weapon));
  return weapon;
}

// Puts an item in a slot as the equipment screen does.
inline void EquipLikeScreen(Adventurer& hero, const std::shared_ptr<EquippableItem>& item, EquipmentSlot slot) {
  hero.UnEquipItem(slot, true, false, false, true);
  // Taking a real rune out can leave the default rune in its place, so a second call clears that
  // too. EquipItem below would refuse a slot that is still filled.
  hero.UnEquipItem(slot, true, false, false, true);
  hero.EquipItem(item, slot, false, true);
  // Runs after the equip, so a rune the hero cannot pay for comes out again at once.
  hero.VerifyAttunement();
}

// Collects the error lines logged while it lives.
struct LoggedErrors {
  std::vector<std::string> lines;
  // Captures this, so the object must stay where it was created. The list is declared before the
  // listener and outlives it, so no entry can arrive without a place to go.
  ScopedLogListener listener{[this](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) lines.push_back(entry.message);
  }};
};

}  // namespace zv::heroes
