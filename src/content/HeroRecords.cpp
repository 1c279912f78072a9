// Heroes (data/heroes/, one file per hero): the identity, base stats and texts of a recruit, its looks,
// three level-up paths with their reward items, its starting equipment, the recipes it unlocks and what
// it recommends for each equipment slot. The key of a record is the hero's name.
//
//   "Misnea": {
//     "adventurerID": 1, "title": "Warden of the Gate", "description": "...",
//     "styleDescription": "...", "characterGuide": "...",
//     "baseMaxEndurance": 420, "basePower": 18, "baseDefense": 16, "baseAccuracy": 14,
//     "baseEvasion": 8, "baseRunePoints": 3,
//     "skins": [{"portraitSprite": {"icon": "visored-helm", "primary": "#C9A227"}}],
//     "paths": [{"pathName": "Bulwark", "pathGuide": "...",
//                "nodes": [{"bonusAttributes": [{"type": "Defense", "bonusValue": 2}],
//                           "icon": {"icon": "checked-shield"}}, ...],
//                "pathBonuses": ["5010", "5011", "5012"]}, ...],
//     "startingItems": ["1001"], "unlockedRecipes": ["1120"],
//     "recommendedItems": {"Head": ["1003", "1103"], ...}
//   }
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/RecordKinds.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"

namespace zv {

namespace {

// Bounds both the identifiers accepted in ReadIdentity and the bits walked in CheckHeroRecipes.
// The highest flag is 1 << 21, or 2097152, which fits the 32-bit value. The AdventurerType table
// in EnumNames.h has one name per flag beside NONE, so a further hero needs a name there as well
// as a higher number here.
constexpr int kHeroFlags = 22;  // one AdventurerType bit per hero

// A node as written. HeroBuilder::Node checks it and turns the picture into its text form.
struct NodeFile {
  std::vector<BonusAttribute> bonusAttributes;
  PictureRef icon;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("bonusAttributes", self.bonusAttributes);
    visit("icon", self.icon);
  }
};

// A path as written, with its rewards still identifiers; ReadRewards looks them up, so the items
// have to be built before the heroes.
struct PathFile {
  std::string pathName;
  std::string pathGuide;
  std::vector<NodeFile> nodes;
  std::vector<std::string> pathBonuses;  // the reward items earned at 10, 20 and 30 points

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("pathName", self.pathName);
    visit("pathGuide", self.pathGuide);
    visit("nodes", self.nodes);
    visit("pathBonuses", self.pathBonuses);
  }
};

// A look. Looks are known by their place in the list; entry 0 is every player's.
struct SkinFile {
  PictureRef portraitSprite;
  PictureRef fullSprite;  // the portrait when left out
  // Stays in force when the key is left out, so a look meant to be free has to say 0.
  int gemCost = 500;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("portraitSprite", self.portraitSprite);
    visit("fullSprite", self.fullSprite);
    visit("gemCost", self.gemCost);
  }
};

// The seven recommended lists, in the order the hero keeps them; each item id, the best last.
struct RecommendedFile {
  // Indexed by the same position as kNames, which is also the position ReadRecommendedItems
  // expects from Adventurer::RecommendedListIndex. Reordering one without the other would put
  // items under the wrong slot.
  std::array<std::vector<std::string>, Adventurer::kRecommendedSlots> lists;

  static constexpr std::array<const char*, Adventurer::kRecommendedSlots> kNames = {"Head", "Hands",  "Chest",  "Feet",
                                                                                    "Aura", "Weapon", "Offhand"};

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    for (std::size_t i = 0; i < kNames.size(); ++i) visit(kNames[i], self.lists[i]);
  }
};

// The whole record as written, filled by one ReadRecord call before any rule is checked.
// References stay plain identifiers here; HeroBuilder resolves them and moves the results into the
// Adventurer.
struct HeroFile {
  // The entity's fields beside its name (the record's key), its pictures (those of look 0) and the
  // innate stats, which only enemies apply.
  EntityRecord entity;
  int adventurerID = 0;  // 1 to 22; the hero's AdventurerType is the bit of that number
  std::string title;
  // With the key left out the price is 250, so the later checks for a missing price fire on a
  // written 0 or less.
  int gemCost = 250;
  std::string styleDescription;
  std::string characterGuide;
  int startingEquipmentUpgradeLevel = 0;
  // Counted from 0, so a file that leaves it out recommends its second path.
  int recommendedPathIndex = 1;
  std::vector<std::string> startingItems;
  RecruitCondition recruitCondition = RecruitCondition::Default;
  bool premiumHero = false;
  std::vector<PathFile> paths;
  std::vector<SkinFile> skins;
  std::vector<std::string> unlockedRecipes;
  RecommendedFile recommendedItems;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    // Passes the entity's own table on without three of its names. The reader walks this table
    // once to collect the known keys and once to read them, so a name held back here is reported
    // as an unknown key if a file uses it. The names are C strings, hence the comparison by
    // content.
    EntityRecord::VisitFields(self.entity, [&](const char* name, auto& field) {
      for (const char* left : {"entityName", "innateStat", "innateStat2"})
        if (std::strcmp(name, left) == 0) return;
      visit(name, field);
    });
    visit("adventurerID", self.adventurerID);
    visit("title", self.title);
    visit("gemCost", self.gemCost);
    visit("styleDescription", self.styleDescription);
    visit("characterGuide", self.characterGuide);
    visit("startingEquipmentUpgradeLevel", self.startingEquipmentUpgradeLevel);
    visit("recommendedPathIndex", self.recommendedPathIndex);
    visit("startingItems", self.startingItems);
    visit("recruitCondition", self.recruitCondition);
    visit("premiumHero", self.premiumHero);
    visit("paths", self.paths);
    visit("skins", self.skins);
    visit("unlockedRecipes", self.unlockedRecipes);
    visit("recommendedItems", self.recommendedItems);
  }
};

// Builds field paths in the form FieldReader uses, and can be nested: At("paths[0].nodes", 4)
// gives "paths[0].nodes[4]".
std::string At(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

bool HasNoRule(AttributeType type) {
  return type == AttributeType::NONE || type == AttributeType::Absorb || type == AttributeType::Balance;
}

// Equipment is as rare as its rarest ingredient, so every piece the hero wears or names has a recipe.
bool HasRecipe(const EquippableItem& item) { return !item.RecipeValue().RecipeItems().empty(); }

// A recipe the player can come to craft: one of its ingredients discovers it.
bool HasDiscoverableRecipe(const EquippableItem& item) {
  // An ingredient entry may be null, so it is tested before its discovery mark is read. A recipe
  // without ingredients gives false.
  const auto& lines = item.RecipeValue().RecipeItems();
  return std::any_of(lines.begin(), lines.end(), [](const auto& line) { return line && line->discovery; });
}

// Where a starting item goes on the hero: a two-handed weapon takes both hands.
std::vector<EquipmentSlot> StartingSlots(EquipmentSlot slot) {
  // The result lists the slots the item occupies, and an empty list means it cannot be a starting
  // item. ReadStartingItems relies on both: it reports the empty list and claims each listed slot
  // for the item.
  switch (slot) {
    case EquipmentSlot::Weapon2h:
      return {EquipmentSlot::Weapon, EquipmentSlot::Offhand};
    case EquipmentSlot::Head:
    case EquipmentSlot::Chest:
    case EquipmentSlot::Hands:
    case EquipmentSlot::Feet:
    case EquipmentSlot::Aura:
    case EquipmentSlot::Weapon:
    case EquipmentSlot::Offhand:
    case EquipmentSlot::ActiveRune1:
    case EquipmentSlot::ActiveRune2:
    case EquipmentSlot::ActiveRune3:
    case EquipmentSlot::ActiveRune4:
      return {slot};
    // Passive runes, infusions, ActiveRune5 and the remaining slots end here.
    default:
      return {};
  }
}

// Turns one hero record into an Adventurer. It serves a single record: Build is called once, fills
// file_ and then hero_, and the private steps work on those two. Faults are reported through
// reader_ or the context and building carries on, so one load shows as many of them as it can. It
// keeps references to the record and the context, which both have to outlive it.
class HeroBuilder {
 public:
  HeroBuilder(const RawRecord& record, BuildContext& context)
      : record_(record), context_(context), reader_(context.Reader(record)) {}

  // The order of the steps matters. ReadIdentity sets the hero's type, which ReadSkins and
  // ReadUnlockedRecipes ask for. ReadSkins writes the pictures into the local entity, so that is
  // stored in the hero afterwards. Init comes last, when the record and its lists are filled. A
  // hero is returned even after errors, so that the checks across records can still run; the load
  // as a whole then yields no content.
  std::shared_ptr<Adventurer> Build() {
    reader_.ReadRecord(*record_.json, file_);
    // The field table holds this key back, so the reader merely calls it unknown; this message
    // tells the author where the name goes.
    if (record_.json->is_object() && record_.json->contains("entityName"))
      reader_.Fail("entityName", "a hero's name is the key of its record");
    // Shared pictures of a hero are named after it, by its title once earned.
    if (!IsFileNameSafe(record_.id)) reader_.Fail("", std::string("the hero's name ") + kFileNameRule);

    hero_ = std::make_shared<Adventurer>();
    EntityRecord entity = file_.entity;
    entity.entityName = record_.id;
    CheckEntity(entity);
    ReadIdentity();
    ReadSkins(entity);
    hero_->Record() = entity;
    ReadPaths();
    ReadStartingItems();
    ReadUnlockedRecipes();
    ReadRecommendedItems();
    hero_->Init();
    return hero_;
  }

 private:
  // Both this and the later steps see the values as read, where a key left out still has its
  // fresh-record value. That is why the description is also compared with the fresh one: equal
  // text means that nobody wrote one.
  void CheckEntity(const EntityRecord& entity) {
    if (entity.description.empty() || entity.description == EntityRecord{}.description)
      reader_.Fail("description", "needs the hero's story");
    // Health may be given in either field; one of them above 0 is enough.
    if (entity.baseMaxEnduranceLong <= 0 && entity.baseMaxEndurance <= 0)
      reader_.Fail("baseMaxEndurance", "a hero needs health above 0");
    const std::pair<const char*, int> stats[] = {{"basePower", entity.basePower},
                                                 {"baseDefense", entity.baseDefense},
                                                 {"baseAccuracy", entity.baseAccuracy},
                                                 {"baseEvasion", entity.baseEvasion},
                                                 {"baseRunePoints", entity.baseRunePoints}};
    for (const auto& [name, value] : stats)
      if (value < 0) reader_.Fail(name, "must not be below 0");
    if (entity.endlessBaseStatsBonus <= 0) reader_.Fail("endlessBaseStatsBonus", "must be above 0");
  }

  void ReadIdentity() {
    AdventurerRecord& hero = hero_->HeroRecord();
    if (file_.adventurerID < 1 || file_.adventurerID > kHeroFlags) {
      reader_.Fail("adventurerID", "must be 1 to " + std::to_string(kHeroFlags) + ", one per hero flag");
    } else {
      hero.adventurerID = file_.adventurerID;
      // The identifier counts from 1 and the bits from 0: hero 1 gets 1, hero 3 gets 1 << 2 = 4,
      // and hero 22 gets 2097152. The range check above keeps the shift count between 0 and 21.
      hero.adventurerType = static_cast<AdventurerType>(std::int32_t{1} << (file_.adventurerID - 1));
    }
    // A hero without a valid identifier gets no flag, so the rules for Veviz and Solas below do
    // not fire on top of the error already given.
    if (hero.adventurerID == 0) hero.adventurerType = AdventurerType::NONE;
    hero.title = file_.title;
    if (hero.title.empty())
      reader_.Fail("title", "needs a title");
    else if (!IsFileNameSafe(hero.title))
      reader_.Fail("title", kFileNameRule);
    if (file_.styleDescription.empty()) reader_.Fail("styleDescription", "needs a text");
    if (file_.characterGuide.empty()) reader_.Fail("characterGuide", "needs a text");
    hero.styleDescription = file_.styleDescription;
    hero.characterGuide = file_.characterGuide;
    if (file_.gemCost < 0) reader_.Fail("gemCost", "must not be below 0");
    hero.gemCost = file_.gemCost;
    hero.premiumHero = file_.premiumHero;
    if (file_.startingEquipmentUpgradeLevel < 0) reader_.Fail("startingEquipmentUpgradeLevel", "must not be below 0");
    hero.startingEquipmentUpgradeLevel = file_.startingEquipmentUpgradeLevel;
    // The 3 goes with the exact number of paths that ReadPaths demands.
    if (file_.recommendedPathIndex < 0 || file_.recommendedPathIndex >= 3)
      reader_.Fail("recommendedPathIndex", "must name one of the three paths: 0, 1 or 2");
    hero.recommendedPathIndex = file_.recommendedPathIndex;
    hero.recruitCondition = file_.recruitCondition;

    // Tests the flag derived from adventurerID, not the record's key, so these rules follow the
    // identifier when a hero is renamed.
    if (hero.adventurerType == AdventurerType::Veviz) {
      // She is paid in gems and brings her first starting item into every mode; her own condition is
      // never met.
      if (hero.recruitCondition == RecruitCondition::Veviz)
        reader_.Fail("recruitCondition", "the condition Veviz is never met; she needs another");
      if (file_.gemCost <= 0) reader_.Fail("gemCost", "she is paid in gems and needs a price");
      if (file_.startingItems.empty()) reader_.Fail("startingItems", "she needs a starting item");
    }
    // An ordinary hero may cost 0; a premium one may not.
    if (hero.premiumHero && file_.gemCost <= 0) reader_.Fail("gemCost", "a premium hero needs a price in gems");
  }

  void ReadSkins(EntityRecord& entity) {
    if (file_.skins.empty()) reader_.Fail("skins", "needs at least one look");
    // Solas needs four looks, the others one. This reads the type set by ReadIdentity. An empty
    // list has its own message above, and the size check leaves it out to avoid a second error for
    // the same fault.
    const std::size_t needed = hero_->AdventurerType() == AdventurerType::Solas ? 4 : 1;
    if (!file_.skins.empty() && file_.skins.size() < needed)
      reader_.Fail("skins", "needs at least " + std::to_string(needed) + " looks");
    std::vector<AdventurerSkin> skins;
    for (std::size_t i = 0; i < file_.skins.size(); ++i) {
      const SkinFile& s = file_.skins[i];
      if (!s.portraitSprite.IsSet()) reader_.Fail(At("skins", i) + ".portraitSprite", "needs a picture");
      if (s.gemCost < 0) reader_.Fail(At("skins", i) + ".gemCost", "must not be below 0");
      AdventurerSkin skin;
      // The place in the list is the look's identifier, so inserting a look before others
      // renumbers all that follow. New looks belong at the end.
      skin.skinID = static_cast<int>(i);
      skin.portraitSprite = s.portraitSprite.Text();
      // Falls back to the whole portrait, colours included, when no full picture is given.
      skin.fullSprite = (s.fullSprite.IsSet() ? s.fullSprite : s.portraitSprite).Text();
      skin.gemCost = s.gemCost;
      skins.push_back(std::move(skin));
    }
    if (!skins.empty()) {
      // The entity's own pictures stand in whenever the shown look is out of range.
      entity.spritePortrait = skins[0].portraitSprite;
      entity.spriteFullImage = skins[0].fullSprite;
    }
    // Moves the list away, so it has to come after the entity has taken its pictures from entry 0.
    hero_->HeroRecord().skins = std::move(skins);
  }

  // The equipment an identifier names, or an error at `field`.
  std::shared_ptr<EquippableItem> Equipment(const std::string& field, const std::string& id) {
    // Null comes back both for an identifier that names nothing and for a material. Every caller
    // then skips the entry and goes on with the next one.
    const std::shared_ptr<InventoryItem> item = context_.FindItem(record_, field, id);
    if (!item) return nullptr;
    auto equipment = std::dynamic_pointer_cast<EquippableItem>(item);
    if (!equipment) reader_.Fail(field, "item " + id + " is a material, not equipment");
    return equipment;
  }

  void ReadPaths() {
    // A wrong number of paths is reported once, and the paths that are there are still checked one
    // by one.
    if (file_.paths.size() != 3) reader_.Fail("paths", "needs exactly 3 paths");
    for (std::size_t p = 0; p < file_.paths.size(); ++p) {
      const PathFile& from = file_.paths[p];
      const std::string at = At("paths", p);
      auto path = std::make_shared<AdventurerPath>();
      path->pathName = from.pathName;
      path->pathGuide = from.pathGuide;
      if (from.pathName.empty()) reader_.Fail(at + ".pathName", "needs a name");
      if (from.pathGuide.empty()) reader_.Fail(at + ".pathGuide", "needs a text");
      if (from.nodes.size() != AdventurerPath::kNodes)
        reader_.Fail(at + ".nodes", "needs exactly " + std::to_string(AdventurerPath::kNodes) + " nodes");
      for (std::size_t n = 0; n < from.nodes.size(); ++n)
        path->nodes.push_back(Node(from.nodes[n], At(at + ".nodes", n)));
      // Works on the path before it is moved into the hero, since path is empty after the push.
      ReadRewards(from, at + ".pathBonuses", *path);
      hero_->HeroRecord().paths.push_back(std::move(path));
    }
  }

  AdventurerPathNode Node(const NodeFile& from, const std::string& at) {
    if (from.bonusAttributes.empty()) reader_.Fail(at + ".bonusAttributes", "a node needs at least one bonus");
    if (!from.icon.IsSet()) reader_.Fail(at + ".icon", "needs a picture");
    // Holds the stats alone, without amounts or the percent mark. A node with Defense 2 and
    // Defense 3 therefore gets an error at bonusAttributes[1].type, and has to give Defense 5 in
    // one entry.
    std::set<AttributeType> seen;
    for (std::size_t b = 0; b < from.bonusAttributes.size(); ++b) {
      const BonusAttribute& bonus = from.bonusAttributes[b];
      const std::string field = At(at + ".bonusAttributes", b);
      if (HasNoRule(bonus.type)) reader_.Fail(field + ".type", "needs a stat the fight has a rule for");
      // The level-up screen adds up node points into flat bonuses.
      if (bonus.isPercentBased) reader_.Fail(field + ".isPercentBased", "a node's bonus is flat");
      if (bonus.BonusValue() == 0) reader_.Fail(field + ".bonusValue", "must not be 0");
      if (!seen.insert(bonus.type).second) reader_.Fail(field + ".type", "the node names this stat twice");
    }
    return AdventurerPathNode{from.bonusAttributes, from.icon.Text()};
  }

  // Three Amplifiers for the passive slots that grow along the path: the same stats in the same order.
  void ReadRewards(const PathFile& from, const std::string& at, AdventurerPath& path) {
    if (from.pathBonuses.size() != AdventurerPath::kRewards)
      reader_.Fail(at, "needs exactly " + std::to_string(AdventurerPath::kRewards) + " reward items");
    for (std::size_t k = 0; k < from.pathBonuses.size(); ++k) {
      const std::string field = At(at, k);
      std::shared_ptr<EquippableItem> item = Equipment(field, from.pathBonuses[k]);
      if (!item) continue;
      if (!dynamic_cast<Amplifier*>(item.get())) reader_.Fail(field, "a path reward is an Amplifier");
      if (!IsStackingBonusSlot(item->Slot())) reader_.Fail(field, "a path reward is worn in a passive slot");
      if (item->AbilityValue()) reader_.Fail(field, "a path reward grants no skill");
      // Compares with the first reward that could be looked up. If pathBonuses[0] names nothing,
      // the second item becomes the measure for the third. The first item kept has nothing to be
      // compared with.
      if (!path.pathBonuses.empty() && !SameStats(*path.pathBonuses.front(), *item))
        reader_.Fail(field, "lists other stats than the path's first reward; all three list the same, in order");
      path.pathBonuses.push_back(std::move(item));
    }
  }

  // Leaves the amounts out, because they are what may differ from reward to reward. Length and
  // order count: Defense then Health does not match Health then Defense, and a flat stat does not
  // match a percentage of the same stat.
  static bool SameStats(const EquippableItem& a, const EquippableItem& b) {
    const auto& x = a.BonusAttributes();
    const auto& y = b.BonusAttributes();
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const BonusAttribute& l, const BonusAttribute& r) {
      return l.type == r.type && l.isPercentBased == r.isPercentBased;
    });
  }

  void ReadStartingItems() {
    // Remembers for each slot the index of the item that claimed it first, so that the message can
    // name that item.
    std::map<EquipmentSlot, std::size_t> taken;
    for (std::size_t i = 0; i < file_.startingItems.size(); ++i) {
      const std::string field = At("startingItems", i);
      std::shared_ptr<EquippableItem> item = Equipment(field, file_.startingItems[i]);
      if (!item) continue;
      const std::vector<EquipmentSlot> slots = StartingSlots(item->Slot());
      if (slots.empty())
        reader_.Fail(
            field, "starting items are worn gear and runes, not items of slot " + std::string(EnumName(item->Slot())));
      for (EquipmentSlot slot : slots) {
        // If startingItems[0] is a two-handed weapon, it claims Weapon and Offhand; an off-hand
        // item at startingItems[1] is then refused with a message that points back to
        // startingItems[0].
        if (const auto [it, fresh] = taken.emplace(slot, i); !fresh) {
          reader_.Fail(field, "the slot " + std::string(EnumName(slot)) + " already holds startingItems[" +
                                  std::to_string(it->second) + "]");
          // One clash per item is enough: a two-handed weapon that meets both a weapon and an
          // off-hand item is reported once, for the Weapon slot.
          break;
        }
      }
      if (!HasRecipe(*item)) reader_.Fail(field, "item " + file_.startingItems[i] + " needs a recipe");
      hero_->HeroRecord().startingItems.push_back(std::move(item));
    }
  }

  void ReadUnlockedRecipes() {
    // Keyed by the item's number rather than by the written text.
    std::set<int> seen;
    for (std::size_t i = 0; i < file_.unlockedRecipes.size(); ++i) {
      const std::string field = At("unlockedRecipes", i);
      std::shared_ptr<EquippableItem> item = Equipment(field, file_.unlockedRecipes[i]);
      if (!item) continue;
      if (!seen.insert(item->ItemID()).second) reader_.Fail(field, "listed twice");
      if (!HasDiscoverableRecipe(*item))
        reader_.Fail(field, "item " + file_.unlockedRecipes[i] + " needs a recipe with a discovery line");
      // Checks one direction: a recipe listed here must need this hero. CheckHeroRecipes covers
      // the other, that a recipe needing a hero is listed by that hero. The test is skipped for a
      // hero without a flag, whose identifier has been reported already.
      if (hero_->AdventurerBit() != 0 && !HasFlag(item->RecipeValue().AdventurerType(), hero_->AdventurerType()))
        reader_.Fail(field, "the recipe of item " + file_.unlockedRecipes[i] + " does not need this hero");
      hero_->HeroRecord().unlockedRecipes.push_back(std::move(item));
    }
  }

  void ReadRecommendedItems() {
    // Made at full size from the start, so that a slot without usable items keeps its empty list
    // and the later ones do not shift.
    std::vector<RecommendedItemsSlot> lists(Adventurer::kRecommendedSlots);
    for (std::size_t l = 0; l < lists.size(); ++l) {
      const std::string at = std::string("recommendedItems.") + RecommendedFile::kNames[l];
      const std::vector<std::string>& ids = file_.recommendedItems.lists[l];
      if (ids.empty()) reader_.Fail(at, "needs at least one item");
      std::set<int> seen;
      // Lower than or equal to every level, so the first item passes the tier check.
      int tier = std::numeric_limits<int>::min();
      for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string field = At(at, i);
        std::shared_ptr<EquippableItem> item = Equipment(field, ids[i]);
        if (!item) continue;
        if (Adventurer::RecommendedListIndex(item->Slot(), true) != static_cast<int>(l))
          reader_.Fail(field, "item " + ids[i] + " is not worn in this slot");
        if (!HasDiscoverableRecipe(*item))
          reader_.Fail(field, "item " + ids[i] + " needs a recipe with a discovery line");
        if (!seen.insert(item->ItemID()).second) reader_.Fail(field, "listed twice");
        // Compares with the highest level so far, and equal levels pass. For levels 3, 1, 2 both
        // the second and the third item are reported, as each is below 3.
        if (item->ItemLevel() < tier)
          reader_.Fail(field, "the best item comes last: this tier is below the one before");
        tier = std::max(tier, item->ItemLevel());
        lists[l].Items.push_back(std::move(item));
      }
    }
    hero_->SetRecommendedItems(std::move(lists));
  }

  const RawRecord& record_;
  BuildContext& context_;
  FieldReader reader_;
  // Holds the fresh defaults until Build reads the record; the steps must not run before that.
  HeroFile file_;
  std::shared_ptr<Adventurer> hero_;
};

// A recipe that needs a hero is announced when that hero joins only if the hero lists it.
void CheckHeroRecipes(const std::vector<RawRecord>& records, BuildContext& context) {
  // Finds a hero by its flag, together with the record to blame. The pointers borrow from the
  // records and from context.heroes, neither of which changes while this runs. When two heroes
  // share an identifier the first stays, and BuildHeroes has reported the clash.
  std::map<std::int32_t, std::pair<const RawRecord*, const Adventurer*>> byFlag;
  for (const RawRecord& record : records)
    if (const auto it = context.heroes.find(record.id); it != context.heroes.end() && it->second->AdventurerBit())
      byFlag.emplace(it->second->AdventurerBit(), std::pair{&record, it->second.get()});
  for (const auto& [id, item] : context.items) {
    const auto* equipment = dynamic_cast<const EquippableItem*>(item.get());
    if (!equipment) continue;
    // A mask that can name several heroes: 5 has bits 0 and 2 set, so it needs heroes 1 and 3, and
    // each is checked by itself.
    const std::int32_t needs = equipment->RecipeValue().AdventurerType();
    for (int bit = 0; bit < kHeroFlags; ++bit) {
      const std::int32_t flag = std::int32_t{1} << bit;
      if (!(needs & flag)) continue;
      const auto hero = byFlag.find(flag);
      const std::string name(EnumName(static_cast<AdventurerType>(flag)));
      if (hero == byFlag.end()) {
        // There is no hero record to point to, so the error is placed on the item, with a location
        // made up from its folder and number.
        context.Fail({std::string(kItemKind.folder), std::to_string(id), nullptr}, "recipe.hero",
                     "needs the hero " + name + ", who is not in " + std::string(kHeroKind.folder));
        continue;
      }
      const auto& unlocked = hero->second.second->UnlockedRecipes();
      if (std::none_of(unlocked.begin(), unlocked.end(),
                       [itemId = id](const auto& u) { return u->ItemID() == itemId; }))
        context.Fail(*hero->second.first, "unlockedRecipes",
                     "the recipe of item " + std::to_string(id) + " needs this hero; list it here");
    }
  }
}

}  // namespace

// Needs the items in the context first, as each hero looks its equipment up there.
void BuildHeroes(const std::vector<RawRecord>& records, BuildContext& context) {
  // Identifiers met so far, with the hero that used each first. Two heroes with the same number
  // would share one flag, and recipes could not tell them apart. Those left at 0 are passed over.
  std::map<int, std::string> ids;
  for (const RawRecord& record : records) {
    std::shared_ptr<Adventurer> hero = HeroBuilder(record, context).Build();
    if (hero->AdventurerID() != 0) {
      if (const auto [it, fresh] = ids.emplace(hero->AdventurerID(), record.id); !fresh)
        context.Fail(record, "adventurerID", "hero " + it->second + " has this identifier already");
    }
    context.heroes.emplace(record.id, std::move(hero));
  }
  // Runs after the loop because a recipe may need any hero, whatever the order of the records.
  CheckHeroRecipes(records, context);
}

}  // namespace zv
