/*
 * Holds a hero's recruitment rules, title, copying, starting equipment and level reset. Most of
 * these read or change the save behind AdventurerGuild::Instance(), whose game mode picks the
 * rules for recruiting and for the starting items. Cloning runs in a fixed order: default runes,
 * then the source's fields and item copies over them, then the title check, which needs the copied
 * identity. Worn items point back at their hero, so the destructor detaches them.
 */
#include "rules/combatants/Adventurer.h"

#include <algorithm>

#include "core/GameContext.h"
#include "core/Log.h"
#include "core/settings/GameModeSettings.h"
#include "rules/combatants/AdventurerServices.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/ItemServices.h"
#include "save/SaveData_New.h"

namespace zv {

namespace {

// Takes the place of a guild while none is installed, so callers never have to test for null. Its
// save is one static object: a title written to it stays for the rest of the run. Items handed to
// it are dropped.
class EmptyGuild final : public AdventurerGuild {
 public:
  SaveData_New& SavedState() override {
    static SaveData_New save;
    return save;
  }
  int RecruitedAdventurerCount() const override { return 0; }
  std::optional<int> ArenaKillCount(const std::string&) const override { return std::nullopt; }
  Recipe* GetRecipeByResultID(int) override { return nullptr; }
  void AddItemToPlayerInventory(const std::shared_ptr<EquippableItem>&) override {}
};

// Not owned: whoever installs an object must keep it alive until another one or null is installed.
// Without a guild the empty one answers, but notices and achievements come back as null and have
// to be tested.
AdventurerGuild* gGuild = nullptr;
AdventurerNotices* gNotices = nullptr;
AdventurerAchievements* gAchievements = nullptr;

AdventurerGuild& EmptyGuildInstance() {
  static EmptyGuild guild;
  return guild;
}

bool IsLimitedOrEndless(GameMode mode) { return mode == GameMode::Limited || mode == GameMode::Endless; }

bool UsesSoloStartingInventory(GameMode mode, bool isCustom) {
  return mode == GameMode::Solo || IsLimitedOrEndless(mode) || isCustom;
}

// The slots ResetLevels empties. The default rune and the active rune slots are not among them.
constexpr EquipmentSlot kResetSlots[] = {EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2,
                                         EquipmentSlot::PassiveRune3, EquipmentSlot::PassiveRune4,
                                         EquipmentSlot::PassiveRune5, EquipmentSlot::CharacterRune};

}  // namespace

AdventurerGuild& AdventurerGuild::Instance() { return gGuild ? *gGuild : EmptyGuildInstance(); }
void AdventurerGuild::Install(AdventurerGuild* guild) { gGuild = guild; }
AdventurerNotices* AdventurerNotices::Instance() { return gNotices; }
void AdventurerNotices::Install(AdventurerNotices* notices) { gNotices = notices; }
AdventurerAchievements* AdventurerAchievements::Instance() { return gAchievements; }
void AdventurerAchievements::Install(AdventurerAchievements* achievements) { gAchievements = achievements; }

std::optional<int> AdventurerPath::RewardIndex(int points) {
  if (points < 10) return std::nullopt;
  // One reward per full ten points, counted from zero and held at the last one: 10 points give 0
  // and 25 give 1.
  return std::min(points / 10 - 1, kRewards - 1);
}

Adventurer::Adventurer() : recommendedItems_(std::make_shared<std::vector<RecommendedItemsSlot>>()) {
  RefreshRecommendedItemNames();
}

Adventurer::~Adventurer() {
  // Items outlive their wearer in the player's inventory: they must not keep pointing at this hero.
  ItemMap worn;
  // The map is emptied before any item is told, so code reached from OnItemUnEquipped finds
  // nothing worn and can't change the map being walked. Items that name another wearer are left
  // alone.
  worn.swap(equippedItems_);
  for (auto& [slot, item] : worn) {
    if (item && item->WearingHero() == this) item->OnItemUnEquipped();
  }
}

const std::string& Adventurer::SpritePortrait() const {
  // An index outside the skin list, which includes every index when the list is empty, falls back
  // to the entity's own picture.
  if (currentSkin_ < 0 || currentSkin_ >= static_cast<int>(hero_.skins.size())) return Entity::SpritePortrait();
  return hero_.skins[static_cast<std::size_t>(currentSkin_)].portraitSprite;
}

const std::string& Adventurer::SpriteFullImage() const {
  if (currentSkin_ < 0 || currentSkin_ >= static_cast<int>(hero_.skins.size())) return Entity::SpriteFullImage();
  return hero_.skins[static_cast<std::size_t>(currentSkin_)].fullSprite;
}

std::string Adventurer::GetName() const {
  // The title replaces the name once this hero's bit is set in the save, which VerifyTitle does.
  if (HasFlag(AdventurerGuild::Instance().SavedState().AdventurerTitles, hero_.adventurerType)) return hero_.title;
  return Record().entityName;
}

Ability* Adventurer::DefaultRuneAbility() const {
  const EquippableItem* rune = GetEquippedItem(EquipmentSlot::DefaultRune);
  return rune ? rune->AbilityValue() : nullptr;
}

void Adventurer::OnLevelUpBonusesApplied() { ReportStatsChanged(); }

void Adventurer::ReportStatsChanged() const {
  if (AdventurerAchievements* achievements = AdventurerAchievements::Instance()) achievements->OnStatsChanged(*this);
}

// ---- Recruitment and title -------------------------------------------------------------------------

bool Adventurer::Recruitable() const {
  AdventurerGuild& guild = AdventurerGuild::Instance();
  const SaveData_New& save = guild.SavedState();
  const GameMode mode = save.CurrentGameMode();
  const bool veviz = hero_.adventurerType == zv::AdventurerType::Veviz;

  if (IsLimitedOrEndless(mode)) {
    // Limited mode refuses a fifth hero; Endless shares the other rules but has no such cap.
    if (mode == GameMode::Limited && guild.RecruitedAdventurerCount() > 3) return false;
    if (veviz) return false;
  } else if (mode == GameMode::Solo) {
    if (guild.RecruitedAdventurerCount() > 0) return false;
    // In Solo mode this hero depends on the defeat alone and skips the premium check at the end.
    if (veviz) return save.DefeatedVeviz;
  } else {
    // Every case returns, so the premium check after the switch applies only to Limited, Endless
    // and Solo.
    switch (hero_.recruitCondition) {
      case zv::RecruitCondition::Default:
        return true;
      case zv::RecruitCondition::Void3:
        // A fight without a kill count is taken as never won.
        return guild.ArenaKillCount("area_10_fight_03").value_or(0) > 0;
      case zv::RecruitCondition::Void5:
        return guild.ArenaKillCount("area_10_fight_05").value_or(0) > 0;
      case zv::RecruitCondition::Veviz:
      case zv::RecruitCondition::None:
        return false;
      default:
        // The remaining conditions are compared by number, and the unlocked areas must exceed it:
        // a condition of 3 needs at least 4.
        return save.UnlockedAreas() > ToInt(hero_.recruitCondition);
    }
  }
  return !hero_.premiumHero || HasFlag(save.RecruitedAdventurers, hero_.adventurerType);
}

// Grants the title if any save slot holds a Solo run with more than nine unlocked areas whose
// first adventurer is this one. The bit is only ever set here, so the title outlasts that slot.
void Adventurer::VerifyTitle() {
  SaveData_New& save = AdventurerGuild::Instance().SavedState();
  if (HasFlag(save.AdventurerTitles, hero_.adventurerType)) return;
  for (const SavedSlot& slot : save.Slots) {
    if (slot.CurrentGameMode == GameMode::Solo && slot.UnlockedAreas > 9 && !slot.Adventurers.empty() &&
        slot.Adventurers[0].ID == hero_.adventurerID) {
      save.AdventurerTitles |= AdventurerBit();
      return;
    }
  }
}

// ---- Copying -----------------------------------------------------------------------------------------

std::unique_ptr<Entity> Adventurer::Clone() const { return CloneAdventurer(); }

std::unique_ptr<Adventurer> Adventurer::CloneAdventurer() const {
  auto adventurer = std::make_unique<Adventurer>();
  // Has to come before CopyFields, which replaces the runes with copies of what the source wears.
  // Slots that receive no copy keep the default rune.
  AddDefaultRune(*adventurer);
  CopyFields(*adventurer);
  adventurer->VerifyTitle();
  return adventurer;
}

void Adventurer::AddDefaultRune(Adventurer& adventurer) const {
  auto rune = std::make_shared<EquippableRune>();
  // A single rune object serves the default slot and is offered to all four active slots, so a
  // change to it shows in each slot that holds it.
  rune->InitDefaultRune(&adventurer);
  adventurer.equippedItems_[EquipmentSlot::DefaultRune] = rune;
  for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                             EquipmentSlot::ActiveRune4}) {
    adventurer.EquipItem(rune, slot, false, true);
  }
}

void Adventurer::CopyFields(Adventurer& adventurer) const {
  for (const auto& [slot, item] : equippedItems_) {
    if (!item) continue;
    auto copy = std::dynamic_pointer_cast<EquippableItem>(item->Clone());
    // Copies are filed under the item's own Slot(), not under the key they were found at, and go
    // straight into the map without EquipItem. If two entries report the same slot, the later one
    // stays.
    if (copy) adventurer.equippedItems_[item->Slot()] = std::move(copy);
  }
  AdventurerRecord& to = adventurer.hero_;
  // The list is copied but its items are shared with the source. EquipStartingItems clones them
  // before use, which keeps the shared ones unchanged.
  to.startingItems = hero_.startingItems;
  to.adventurerID = hero_.adventurerID;
  to.premiumHero = hero_.premiumHero;
  to.styleDescription = hero_.styleDescription;
  to.characterGuide = hero_.characterGuide;
  to.startingEquipmentUpgradeLevel = hero_.startingEquipmentUpgradeLevel;
  to.adventurerType = hero_.adventurerType;
  to.paths = hero_.paths;
  adventurer.currentSkin_ = currentSkin_ >= 0 && currentSkin_ < static_cast<int>(hero_.skins.size()) ? currentSkin_ : 0;
  to.title = hero_.title;
  to.skins = hero_.skins;
  to.gemCost = hero_.gemCost;
  // The source's path bonuses are not carried over. The empty entries are appended, so a second
  // call on the same target would add three more.
  for (int i = 0; i < 3; ++i) adventurer.pathBonuses_.push_back({});
  to.unlockedRecipes.clear();
  for (const auto& item : hero_.unlockedRecipes) {
    if (!item) continue;
    if (auto copy = std::dynamic_pointer_cast<EquippableItem>(item->Clone())) to.unlockedRecipes.push_back(copy);
  }
  // Shared, not copied: a change to the list through one hero shows in its clones.
  adventurer.recommendedItems_ = recommendedItems_;
  to.recommendedPathIndex = hero_.recommendedPathIndex;
  Entity::CopyFields(adventurer);
}

// ---- Starting equipment and reset ----------------------------------------------------------------------

void Adventurer::EquipStartingItems() {
  const GameMode mode = AdventurerGuild::Instance().SavedState().CurrentGameMode();
  const bool soloStart = UsesSoloStartingInventory(mode, IsCustom);

  std::vector<const EquippableItem*> items;
  if (soloStart) {
    for (const std::string& id : GameModeSettings::Instance().SoloModeStartingInventory) {
      const EquippableItem* item = nullptr;
      try {
        // A malformed identifier, an unknown item and an item that is not equipment all leave the
        // pointer null. The entry is then logged and skipped, and the rest of the list still
        // applies.
        item = dynamic_cast<const EquippableItem*>(GetItemByID(ParseItemIdentifier(id)));
      } catch (const std::invalid_argument&) {
      }
      if (item) {
        items.push_back(item);
      } else {
        Log::Error("Solo starting item " + id + " is not equipment.");
      }
    }
    // This hero also gets its own first starting item. It comes last, so it takes the place of a
    // listed item of the same slot.
    if (hero_.adventurerType == zv::AdventurerType::Veviz && !hero_.startingItems.empty() && hero_.startingItems[0]) {
      items.push_back(hero_.startingItems[0].get());
    }
  } else {
    for (const auto& item : hero_.startingItems) {
      if (item) items.push_back(item.get());
    }
  }
  const int upgradeLevel = soloStart ? 0 : hero_.startingEquipmentUpgradeLevel;

  for (const EquippableItem* item : items) {
    const EquipmentSlot slot = item->Slot();
    // The slot is cleared before the copy is made, so an item that can't be cloned leaves it
    // empty.
    UnEquipItem(slot, true, true, false, true);
    auto copy = std::dynamic_pointer_cast<EquippableItem>(item->Clone());
    if (!copy) continue;
    // Amplifiers keep the level they were cloned with; other items get the hero's starting level,
    // or 0 with the solo inventory.
    if (!dynamic_cast<Amplifier*>(copy.get())) copy->SetUpgradeLevel(upgradeLevel);
    EquipItem(copy, slot, false, true);
    // The inventory is handed the very object that is worn, not a second copy.
    AdventurerGuild::Instance().AddItemToPlayerInventory(copy);
  }
}

void Adventurer::ResetLevels() {
  // Must run before the list is cleared, or it would find no bonuses to take off.
  RemoveLevelUpBonuses();
  LevelUpBonuses().clear();
  for (auto& path : pathBonuses_) path = {};
  // Points are refunded by guild level up to 50: level 30 gives 30 and level 80 gives 50.
  PathPoints = std::min(50, GameContext::Current().GuildLevel());
  for (EquipmentSlot slot : kResetSlots) UnEquipItem(slot, false, true, false, true);
  // The unequipping checks only run when something was worn there: a hero without path rewards must
  // still lose the runes its Focus no longer pays for.
  VerifyAttunement();
  VerifyTitan();
}

}  // namespace zv
