#pragma once
// A hero: a combatant with a fixed identity, worn equipment, three level-up paths, looks, a title and a
// recruitment rule. Every hero exists once as an authored template; the player's heroes (and the
// candidates the recruitment screen shows) are copies made by Clone.
//
// Equipment lives in a map from slot to item. An item may sit under two keys: a two-handed weapon worn
// by a hero who is not a Titan is also its own mirror in the off hand. The hero's own default rune
// fills every active rune slot 1-4 that holds no rune of its own.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/combatants/Entity.h"
#include "rules/items/ItemWearer.h"
#include "save/Records.h"

namespace zv {

class EquippableItem;
class EquippableRune;

// The authored part of a hero, beside the entity's.
struct AdventurerRecord {
  int adventurerID = 0;  // saved heroes, team setups and PurchasedSkins[id - 1] refer to it
  std::string title;     // shown in place of the name once earned
  int gemCost = 250;
  zv::AdventurerType adventurerType = zv::AdventurerType::Misnea;
  std::string styleDescription;
  std::string characterGuide;
  int startingEquipmentUpgradeLevel = 0;  // in the ordinary modes
  int recommendedPathIndex = 1;
  std::vector<std::shared_ptr<EquippableItem>> startingItems;             // templates
  zv::RecruitCondition recruitCondition = zv::RecruitCondition::Default;  // read on templates only
  bool premiumHero = false;
  std::vector<std::shared_ptr<const AdventurerPath>> paths;
  std::vector<AdventurerSkin> skins;
  std::vector<std::shared_ptr<EquippableItem>> unlockedRecipes;  // equipment whose recipes need this hero
};

class Adventurer : public Entity, public ItemWearer {
 public:
  static constexpr int kEquipmentSets = 5;
  static constexpr int kRecommendedSlots = 7;
  using ItemMap = std::map<EquipmentSlot, std::shared_ptr<EquippableItem>>;

  Adventurer();
  ~Adventurer() override;

  AdventurerRecord& HeroRecord() { return hero_; }
  const AdventurerRecord& HeroRecord() const { return hero_; }

  // ---- Identity and authored data -----------------------------------------------------------
  int AdventurerID() const override { return hero_.adventurerID; }
  int GemCost() const { return hero_.gemCost; }
  zv::AdventurerType AdventurerType() const { return hero_.adventurerType; }
  std::int32_t AdventurerBit() const { return ToInt(hero_.adventurerType); }
  const std::string& StyleDescription() const { return hero_.styleDescription; }
  const std::string& TextGuide() const { return hero_.characterGuide; }
  bool PremiumHero() const { return hero_.premiumHero; }
  const std::vector<std::shared_ptr<EquippableItem>>& StartingItems() const { return hero_.startingItems; }
  zv::RecruitCondition RecruitCondition() const { return hero_.recruitCondition; }
  const std::vector<std::shared_ptr<const AdventurerPath>>& Paths() const { return hero_.paths; }
  const std::vector<AdventurerSkin>& Skins() const { return hero_.skins; }
  const std::vector<std::shared_ptr<EquippableItem>>& UnlockedRecipes() const { return hero_.unlockedRecipes; }
  int RecommendedPathIndex() const { return hero_.recommendedPathIndex; }
  const std::string& BaseName() const { return Record().entityName; }

  int CurrentSkin() const { return currentSkin_; }
  void SetCurrentSkin(int skin) { currentSkin_ = skin; }
  // One array per path: the points spent on each of its four nodes.
  std::vector<std::array<int, AdventurerPath::kNodes>>& PathBonuses() { return pathBonuses_; }
  const std::vector<std::array<int, AdventurerPath::kNodes>>& PathBonuses() const { return pathBonuses_; }

  int PathPoints = 0;  // not yet spent
  std::array<std::vector<SavedEquipment>, kEquipmentSets> EquipmentSets;
  int CurrentEquipmentSet = 0;
  bool IsCustom = false;  // a hero of a custom team; nothing sets it

  // ---- Replaceable operations ---------------------------------------------------------------
  // The pictures of the shown look (the entity's own while the look index is out of range).
  const std::string& SpritePortrait() const override;
  const std::string& SpriteFullImage() const override;
  // The title once earned, else the entity name.
  std::string GetName() const override;
  std::unique_ptr<Entity> Clone() const override;
  bool IsAdventurer() const override { return true; }
  Ability* DefaultRuneAbility() const override;

  // ---- Recruitment, title, copying, starting items, reset --------------------------------------
  bool Recruitable() const;
  void VerifyTitle();
  std::unique_ptr<Adventurer> CloneAdventurer() const;
  void CopyFields(Adventurer& adventurer) const;
  void AddDefaultRune(Adventurer& adventurer) const;
  // Equips (and gives the player) the starting equipment of a hero the player just recruited.
  void EquipStartingItems();
  // Takes back every spent path point; the path rewards leave their slots but stay with the player.
  void ResetLevels();

  // ---- Equipment ------------------------------------------------------------------------------
  const ItemMap& EquippedItems() const { return equippedItems_; }
  // The number of entries beside the default rune and the four active rune slots it fills.
  int EquippedItemsCount() const { return static_cast<int>(equippedItems_.size()) - 5; }
  EquippableItem* GetEquippedItem(EquipmentSlot slot) const override;
  std::shared_ptr<EquippableItem> SharedEquippedItem(EquipmentSlot slot) const;
  EquippableRune* DefaultRune() const;

  void EquipItem(const std::shared_ptr<EquippableItem>& item, EquipmentSlot slot, bool twoHanded,
                 bool verifyTitanAttunement);
  void UnEquipItem(EquipmentSlot slot, bool removeDefaultRune, bool verifyAttunement, bool twoHanded, bool verifyTitan);
  bool CanEquipItem(const EquippableItem& item, EquipmentSlot slot) const;
  void AssignAbility(EquipmentSlot slot, Ability* ability) override;
  void RemoveAbility(EquipmentSlot slot);
  void VerifyAttunement() override;
  void VerifyTitan();
  // Counts the used attunement afresh from the worn items, then checks it. Rune costs change with the
  // workshop tree, so the tree's confirmation calls this for every hero.
  void RecomputeUsedAttunement();
  void UnequipAllRunes();
  void UnequipAllItems(bool verify = true);
  void UnequipAllInfusions();

  // The stored record of the item worn in a slot, infusions included; none for an empty slot.
  std::optional<SavedEquipment> CreateSavedItem(EquipmentSlot slot) const;
  // Writes the worn Head, Hands, Chest, Feet, Aura, Offhand and Weapon items into the current set.
  void SaveCurrentEquipmentSet();

  // ---- Recommended items -----------------------------------------------------------------------
  // The seven lists (Head, Hands, Chest, Feet, Aura, Weapon, Offhand), shared with the template.
  const std::vector<RecommendedItemsSlot>& RecommendedItems() const { return *recommendedItems_; }
  // Takes authored lists and fills and names them to seven.
  void SetRecommendedItems(std::vector<RecommendedItemsSlot> lists);
  void RefreshRecommendedItemNames();
  bool IsItemRecommended(const EquippableItem& item) const;
  // The best recommended item of the slot whose recipe the player has discovered, and marks the
  // entry's own recipe discovered; none for a slot without a list, Weapon2h included.
  std::shared_ptr<EquippableItem> GetRecommendedItem(EquipmentSlot slot);
  // The list an item of that slot belongs to; Weapon2h counts as Weapon only when asking whether an
  // item is recommended. None for runes and passive items.
  static std::optional<int> RecommendedListIndex(EquipmentSlot slot, bool forQuestion);

  // ---- ItemWearer ------------------------------------------------------------------------------
  Entity& WearerEntity() override { return *this; }
  const Entity& WearerEntity() const override { return *this; }

 protected:
  void OnLevelUpBonusesApplied() override;

 private:
  void ReportStatsChanged() const;

  AdventurerRecord hero_;
  int currentSkin_ = 0;
  std::vector<std::array<int, AdventurerPath::kNodes>> pathBonuses_;
  ItemMap equippedItems_;
  std::shared_ptr<std::vector<RecommendedItemsSlot>> recommendedItems_;
};

}  // namespace zv
