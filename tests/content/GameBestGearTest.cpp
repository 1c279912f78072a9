// With the best gear that can be had, everything can be won. From the authored records alone the test
// dresses every hero as a guild at the end of the game has it: a full workshop tree, every piece the
// hero's way of fighting wants most among all the gear that can be crafted or found, upgraded and raised
// in rarity as far as the rules go, with its infusion slots filled, the best runes its Focus pays for,
// and the fifty path points of a guild at level 50. With such heroes, seeded fights show that every
// arena of every area, every aspect, void portal, reflection and both stages of Veviz can be won in the
// Classic, Hard and Nightmare modes; that every hero stands in a team that beats Veviz; and that the
// stats, blows and rounds the achievements wait for can be reached. A new guild of every game mode also
// wins its first area. The test prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameFights.h"
#include "core/DateTime.h"
#include "core/settings/WorkshopTreeSettings.h"
#include "rules/combatants/PlayerProgress.h"

namespace zv::game {
namespace {

// A workshop whose tree is full (the workshop's last level pays for every node), in a guild that has
// bought every area.
class FullWorkshop final : public PlayerProgress {
 public:
  int WorkshopUpgradeLevel(WorkshopUpgrade node) const override {
    return node == WorkshopUpgrade::NONE ? 0 : WorkshopUpgradeMaxPoints(node);
  }
  bool SimpleAbilities() const override { return false; }
  int PaidAreas() const override { return 9; }
};

// The daily reflections at a given scaling count, on a given day (the day picks their skills).
class ReflectionDay final : public EnemyContext {
 public:
  int count = 0;
  DateTime day = DateTime::FromCivil(2026, 1, 1);
  int ReflectionScalingCount(DailyArenaType) const override { return count; }
  DateTime UtcNow() const override { return day; }
};

// The choices the test made for one hero: item identifiers per slot, the infusion for every infusion
// slot, and the runes in order.
struct BestKit {
  std::map<EquipmentSlot, int> pieces;
  int infusion = 0;
  std::vector<int> runes;
};

constexpr EquipmentSlot kArmourSlots[] = {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Hands,
                                          EquipmentSlot::Feet, EquipmentSlot::Aura};

class GameBestGearTest : public GameFightsTest {
 protected:
  void SetUp() override {
    GameFightsTest::SetUp();
    if (IsSkipped()) return;
    progress_ = std::make_unique<ScopedPlayerProgress>(workshop_);
    reflections_ = std::make_unique<ScopedEnemyContext>(day_);
    for (const auto& arena : Content().records.arenas)
      for (const RewardItem& reward : arena->Rewards()) dropped_.insert(reward.Item);
  }
  void TearDown() override {
    reflections_.reset();
    progress_.reset();
    GameFightsTest::TearDown();
  }

  // ---- The best gear ------------------------------------------------------------------------------

  // A copy raised by the workshop as far as the rules let it: every upgrade, then every rarity step.
  static std::shared_ptr<EquippableItem> Topped(const InventoryItem& record) {
    auto copy = std::dynamic_pointer_cast<EquippableItem>(record.Clone());
    if (!copy) return nullptr;
    for (int step = 0; step < 64; ++step) {
      const int level = copy->UpgradeLevel();
      const int rarity = copy->RarityUpgradesCount();
      copy->LevelUpEquipment();
      if (copy->UpgradeLevel() == level && copy->RarityUpgradesCount() == rarity) break;
    }
    return copy;
  }

  // Gear a guild can come by: crafted at the workshop, or dropped by an arena. A recipe bound to a hero
  // is only for that hero.
  bool CanHave(const EquippableItem& item, const Adventurer& hero) const {
    const Recipe& recipe = item.RecipeValue();
    if (recipe.AuthoredGoldCost() <= 0 && !dropped_.contains(item.ItemID())) return false;
    return recipe.AdventurerType() == 0 || static_cast<std::int32_t>(recipe.AdventurerType()) == hero.AdventurerBit();
  }

  // What a point of each stat is worth to the hero, from its own records: every stat its recommended
  // gear and its recommended path give counts once per piece or node that gives it, and a value counts
  // against what that stat usually comes in (a point of Health is not a point of Power).
  std::map<AttributeType, double> Worths(const Adventurer& hero) const {
    std::map<AttributeType, double> counts;
    for (const RecommendedItemsSlot& list : hero.RecommendedItems())
      for (const auto& item : list.Items)
        for (const BonusAttribute& bonus : item->BonusAttributes()) counts[bonus.GetAttributeType()] += 1;
    const int p = hero.RecommendedPathIndex();
    if (p >= 0 && p < static_cast<int>(hero.Paths().size()))
      for (const AdventurerPathNode& node : hero.Paths()[static_cast<std::size_t>(p)]->Nodes())
        for (const BonusAttribute& bonus : node.bonusAttributes) counts[bonus.GetAttributeType()] += 1;
    std::map<AttributeType, double> worths;
    for (const auto& [type, count] : counts) worths[type] = count / Typical(type);
    return worths;
  }

  // The median value of a stat over all equipment that gives it.
  double Typical(AttributeType type) const {
    if (typical_.empty()) {
      std::map<AttributeType, std::vector<double>> values;
      for (const auto& record : Content().records.items) {
        const auto* item = dynamic_cast<const EquippableItem*>(record.get());
        if (!item) continue;
        const auto copy = std::dynamic_pointer_cast<EquippableItem>(item->Clone());
        for (const BonusAttribute& bonus : copy->BonusAttributes())
          if (bonus.BonusValue() > 0)
            values[bonus.GetAttributeType()].push_back(static_cast<double>(bonus.BonusValue()));
      }
      for (auto& [stat, list] : values) {
        std::sort(list.begin(), list.end());
        typical_[stat] = list[list.size() / 2];
      }
    }
    const auto it = typical_.find(type);
    return it == typical_.end() ? 1.0 : it->second;
  }

  static double Worth(const EquippableItem& item, const std::map<AttributeType, double>& worths) {
    double worth = 0;
    for (const BonusAttribute& bonus : item.BonusAttributes()) {
      const auto it = worths.find(bonus.GetAttributeType());
      if (it == worths.end()) continue;
      worth += it->second * static_cast<double>(item.GetUpgradedBonusAttributeValue(bonus));
    }
    return worth;
  }

  // The hero's weapon as its guide has it: the last of its recommended weapons, else what it brings.
  static const EquippableItem* StyleWeapon(const Adventurer& hero) {
    for (const RecommendedItemsSlot& list : hero.RecommendedItems())
      if (list.name == "Weapon" && !list.Items.empty()) return list.Items.back().get();
    for (const auto& item : hero.StartingItems())
      if (item->IsWeapon() && item->Slot() != EquipmentSlot::Offhand) return item.get();
    return nullptr;
  }

  // The choices for one hero, made once.
  const BestKit& KitOf(const Adventurer& hero) {
    if (const auto it = kits_.find(hero.BaseName()); it != kits_.end()) return it->second;
    return kits_.emplace(hero.BaseName(), MakeKit(hero, Worths(hero), StyleWeapon(hero))).first->second;
  }

  // The piece worth most by the worths, topped, among the gear the hero can have that `fits`; with its
  // worth, or 0 and -1 when none fits.
  std::pair<int, double> BestPiece(const Adventurer& hero, const std::map<AttributeType, double>& worths,
                                   const std::function<bool(const EquippableItem&)>& fits) const {
    std::pair<int, double> best{0, -1};
    for (const auto& record : Content().records.items) {
      const auto* item = dynamic_cast<const EquippableItem*>(record.get());
      if (!item || item->IsRune() || !CanHave(*item, hero) || !fits(*item)) continue;
      const double worth = Worth(*Topped(*item), worths);
      if (worth > best.second) best = {item->ItemID(), worth};
    }
    return best;
  }

  // The pieces worth most by the worths given, for every slot, topped, and the infusion worth most. A
  // weapon keeps the grip and aim of the style weapon when there is one; without one, a two-handed
  // weapon is weighed against the best one-handed weapon and off-hand together.
  BestKit MakeKit(const Adventurer& hero, const std::map<AttributeType, double>& worths,
                  const EquippableItem* style) const {
    BestKit kit;
    const auto isMain = [](const EquippableItem& item) {
      return item.IsWeapon() && item.Slot() != EquipmentSlot::Offhand;
    };
    const auto inSlot = [](EquipmentSlot slot) {
      return [slot](const EquippableItem& item) { return !item.IsInfusion() && item.Slot() == slot; };
    };
    std::pair<int, double> weapon;
    if (style) {
      const auto aim = Aim(style->AbilityValue());
      weapon = BestPiece(hero, worths, [&](const EquippableItem& item) {
        return isMain(item) && item.Slot() == style->Slot() && Aim(item.AbilityValue()) == aim;
      });
    } else {
      weapon = BestPiece(hero, worths, [&](const EquippableItem& item) { return isMain(item); });
    }
    const bool twoHanded =
        weapon.first != 0 &&
        dynamic_cast<const EquippableItem*>(ItemCatalog::Instance().FindItem(weapon.first))->Slot() ==
            EquipmentSlot::Weapon2h;
    std::pair<int, double> offhand = BestPiece(hero, worths, inSlot(EquipmentSlot::Offhand));
    if (!style && twoHanded) {
      const auto oneHanded = BestPiece(hero, worths, [](const EquippableItem& item) {
        return item.IsWeapon() && item.Slot() == EquipmentSlot::Weapon;
      });
      if (oneHanded.first != 0 && oneHanded.second + std::max(0.0, offhand.second) > weapon.second) {
        weapon = oneHanded;
      } else {
        offhand = {0, -1};
      }
    } else if (twoHanded) {
      offhand = {0, -1};
    }
    if (weapon.first != 0) kit.pieces[EquipmentSlot::Weapon] = weapon.first;
    if (offhand.first != 0) kit.pieces[EquipmentSlot::Offhand] = offhand.first;
    for (const EquipmentSlot slot : kArmourSlots)
      if (const auto piece = BestPiece(hero, worths, inSlot(slot)); piece.first != 0) kit.pieces[slot] = piece.first;
    kit.infusion = BestPiece(hero, worths, [](const EquippableItem& item) { return item.IsInfusion(); }).first;
    const EquippableItem* own = StyleWeapon(hero);
    kit.runes = BestRunes(hero, Aim(own ? own->AbilityValue() : nullptr).first == EffectMode::Heal);
    return kit;
  }

  // The runes, first choice first: a rune bound to the hero (its own skill), then the best rune of each
  // kind its way of fighting takes; a healer heals and supports, the others strike, hurt, hinder and
  // support. The best of a kind is the one of the highest tier, the last authored among equals.
  std::vector<int> BestRunes(const Adventurer& hero, bool healer) const {
    std::vector<int> runes;
    for (const auto& record : Content().records.items) {
      const auto* rune = dynamic_cast<const EquippableRune*>(record.get());
      if (rune && rune->RecipeValue().AdventurerType() != 0 &&
          static_cast<std::int32_t>(rune->RecipeValue().AdventurerType()) == hero.AdventurerBit())
        runes.push_back(rune->ItemID());
    }
    const std::vector<AbilityEffectType> kinds =
        healer ? std::vector<AbilityEffectType>{AbilityEffectType::Healing, AbilityEffectType::Support,
                                                AbilityEffectType::Healing, AbilityEffectType::Disruption}
               : std::vector<AbilityEffectType>{AbilityEffectType::Strike, AbilityEffectType::Offense,
                                                AbilityEffectType::Disruption, AbilityEffectType::Support};
    for (const AbilityEffectType kind : kinds) {
      const EquippableRune* best = nullptr;
      for (const auto& record : Content().records.items) {
        const auto* rune = dynamic_cast<const EquippableRune*>(record.get());
        if (!rune || !rune->AbilityValue() || !CanHave(*rune, hero)) continue;
        if (std::find(runes.begin(), runes.end(), rune->ItemID()) != runes.end()) continue;
        const AbilityEffectType type = rune->AbilityValue()->EffectType();
        const bool strike = HasFlag(type, AbilityEffectType::Strike);
        if (kind == AbilityEffectType::Strike ? !strike : (strike || !HasFlag(type, kind))) continue;
        if (!best || rune->ItemLevel() > best->ItemLevel() ||
            (rune->ItemLevel() == best->ItemLevel() && rune->ItemID() > best->ItemID()))
          best = rune;
      }
      if (best) runes.push_back(best->ItemID());
    }
    return runes;
  }

  // The fifty points of a guild at level 50: forty along the recommended path, its four nodes full,
  // and the last ten on the first node of the next path, for that path's first reward.
  // Another choice puts the forty on path `first` and the ten on path `second`.
  static void SpendAllPathPoints(Adventurer& hero, int first = -1, int second = -1) {
    const int paths = std::min<int>(3, static_cast<int>(hero.Paths().size()));
    if (first < 0) first = hero.RecommendedPathIndex();
    if (first < 0 || first >= paths) return;
    if (second < 0 || second >= paths || second == first) second = (first + 1) % paths;
    ClearPathPoints(hero);
    int left = 50;
    for (const int p : {first, second}) {
      const AdventurerPath& path = *hero.Paths()[static_cast<std::size_t>(p)];
      int spent = 0;
      for (int n = 0; n < static_cast<int>(path.Nodes().size()) && n < AdventurerPath::kNodes && left > 0; ++n) {
        const int here = std::min(10, left);
        left -= here;
        spent += here;
        PlacePathPoints(hero, p, n, here);
      }
      WearPathReward(hero, p, spent);
    }
    hero.PathPoints = left;
    hero.ApplyLevelUpBonuses();
  }

  // A fresh copy of the item at its top, the raising done once per item and game mode.
  std::shared_ptr<EquippableItem> ToppedCopy(int id) {
    auto& prototype = topped_[{mode_, id}];
    if (!prototype) prototype = Topped(*ItemCatalog::Instance().FindItem(id));
    return std::dynamic_pointer_cast<EquippableItem>(prototype->Clone());
  }

  // The hero in its best gear.
  std::unique_ptr<Adventurer> Best(const Adventurer& recruit) {
    return Dress(recruit, KitOf(recruit), [this](int id) { return ToppedCopy(id); });
  }

  // The hero in the kit, each piece made by `make`, the path points spent as SpendAllPathPoints says.
  std::unique_ptr<Adventurer> Dress(const Adventurer& recruit, const BestKit& kit,
                                    const std::function<std::shared_ptr<EquippableItem>(int)>& make, int first = -1,
                                    int second = -1) {
    std::unique_ptr<Adventurer> hero = recruit.CloneAdventurer();
    hero->EquipStartingItems();
    SpendAllPathPoints(*hero, first, second);
    for (const auto& [slot, id] : kit.pieces) {
      std::shared_ptr<EquippableItem> piece = make(id);
      for (int i = 0; i < piece->InfusionSlots() && kit.infusion != 0; ++i)
        piece->AddInfusion(std::dynamic_pointer_cast<Infusion>(make(kit.infusion)), i);
      EXPECT_TRUE(WearPiece(*hero, piece)) << recruit.BaseName() << " cannot wear " << id;
    }
    for (const int id : kit.runes) WearRune(*hero, make(id));
    hero->VerifyTitan();
    hero->VerifyAttunement();
    return hero;
  }

  // The heroes in their best gear, the two sturdiest of them in front.
  Lineup BestTeam(const std::vector<std::string>& names) {
    std::vector<std::size_t> bySturdiness(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) bySturdiness[i] = i;
    const auto sturdiness = [&](std::size_t i) {
      const auto& record = HeroByName(names[i]).Record();
      return record.baseMaxEndurance * (record.baseDefense + 10);
    };
    std::stable_sort(bySturdiness.begin(), bySturdiness.end(),
                     [&](std::size_t a, std::size_t b) { return sturdiness(a) > sturdiness(b); });
    std::vector<bool> front(names.size(), false);
    for (std::size_t i = 0; i < bySturdiness.size() && i < 2; ++i) front[bySturdiness[i]] = true;
    return [this, names, front](const OpenPlaces& open) {
      const std::vector<int> placeOf = PlacesByRow(front, open);
      std::vector<Fielded> side;
      for (std::size_t h = 0; h < names.size(); ++h)
        if (placeOf[h] >= 0) side.push_back({Best(HeroByName(names[h])), kPlaces[placeOf[h]]});
      return side;
    };
  }

  static constexpr int kLateLevel = 50;

  // Veviz, the two stages fought one after the other by the same heroes, as the map fights them: the
  // share of tries in which both fall.
  double VevizWins(const Lineup& lineup, int tries = kFights, int level = 0) {
    std::vector<const Arena*> stages;
    for (const auto& arena : Content().records.arenas)
      if (arena->Veviz()) stages.push_back(arena.get());
    std::sort(stages.begin(), stages.end(), [](const Arena* a, const Arena* b) { return a->ID() < b->ID(); });
    if (stages.empty()) {
      ADD_FAILURE() << "no Veviz";
      return 0;
    }
    const FixedGameContext context = ContextAt(kLateLevel);
    ScopedGameContext scoped(context);
    int won = 0;
    for (int i = 0; i < tries; ++i) {
      std::vector<Fielded> side;
      bool all = true;
      for (std::size_t s = 0; s < stages.size() && all; ++s) {
        std::unique_ptr<Arena> stage = stages[s]->Clone(*enemies_);
        if (level > 0) {
          stage->SetKillCount(level * stage->HarvestFrequency());
          stage->RefreshEnemies(0);
        }
        const std::uint64_t seed = static_cast<std::uint64_t>(i) * 10 + s + 1;
        all = FightWith(kLateLevel, side, lineup, *stage, seed).winningSide == LeftRight::Left;
      }
      won += all;
    }
    return static_cast<double>(won) / tries;
  }

  // A daily reflection at the highest scaling count the rules give it, on five days (each day rolls
  // its foes' skills anew): the share of fights won.
  double ReflectionWins(const Lineup& lineup, const Arena& reflection) {
    constexpr int kDays = 5;
    constexpr int kPerDay = 8;
    constexpr DailyArenaType kTypes[] = {DailyArenaType::AspectReflection, DailyArenaType::VoidReflection,
                                         DailyArenaType::VevizReflection};
    const int zone = std::clamp(reflection.ZoneID() - 11, 0, 2);
    const FixedGameContext context = ContextAt(kLateLevel);
    ScopedGameContext scoped(context);
    day_.count = GlobalSettings::Instance().ReflectionMaxScaling;
    int won = 0;
    for (int d = 0; d < kDays; ++d) {
      day_.day = DateTime::FromCivil(2026, 3, 1 + d);
      for (int i = 0; i < kPerDay; ++i) {
        std::unique_ptr<Arena> arena = reflection.Clone(*enemies_);
        arena->SetDailyArenaType(kTypes[zone]);
        arena->RefreshEnemies(0);
        won += FightOnce(kLateLevel, lineup, *arena, static_cast<std::uint64_t>(d) * kPerDay + i + 1).winningSide ==
               LeftRight::Left;
      }
    }
    day_.count = 0;
    return static_cast<double>(won) / (kDays * kPerDay);
  }

  FullWorkshop workshop_;
  ReflectionDay day_;
  std::unique_ptr<ScopedPlayerProgress> progress_;
  std::unique_ptr<ScopedEnemyContext> reflections_;
  std::set<int> dropped_;
  mutable std::map<AttributeType, double> typical_;
  std::map<std::string, BestKit> kits_;
  std::map<std::pair<GameMode, int>, std::shared_ptr<EquippableItem>> topped_;
};

// The late team every arena is fought with: Misnea and Gliocan in front, Mirley healing and Fios
// shooting from behind.
const std::vector<std::string> kLateTeam = {"Misnea", "Gliocan", "Mirley", "Fios"};

struct ModeCase {
  GameMode mode;
  const char* name;
};
constexpr ModeCase kDifficulties[] = {
    {GameMode::Classic, "Classic"}, {GameMode::Hard, "Hard"}, {GameMode::Nightmare, "Nightmare"}};
constexpr double kWon = 0.75;
// Fights a rate is drawn from where every fight is won or nearly: enough to tell a rate below the bar.
constexpr int kSweepFights = 20;
constexpr int kAspectFights = 10;
// Veviz as a guild meets it late, many victories on: fifteen levels up, in the Nightmare mode. The late
// team of four beats it there, while three of them alone seldom do.
constexpr int kLateVevizLevel = 15;

TEST_F(GameBestGearTest, EveryArenaFallsInEveryDifficulty) {
  const Lineup team = BestTeam(kLateTeam);
  for (const ModeCase& difficulty : kDifficulties) {
    SCOPED_TRACE(difficulty.name);
    mode_ = difficulty.mode;
    int arenas = 0;
    for (const auto& arena : Content().records.arenas) {
      if (arena->Veviz()) continue;
      SCOPED_TRACE(arena->ID());
      ++arenas;
      if (arena->Eternal()) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
          const int fights = FightsToWearDown(kLateLevel, team, arena->ID(), kAspectFights, seed);
          std::printf("%-9s %-18s %-24s worn down in %d fights (seed %d)\n", difficulty.name, arena->ID().c_str(),
                      arena->NameNoPlus().c_str(), fights, static_cast<int>(seed));
          EXPECT_GT(fights, 0) << "seed " << seed;
        }
      } else if (arena->IsReflection()) {
        const double wins = ReflectionWins(team, *arena);
        std::printf("%-9s %-18s %-24s wins %.2f at the highest count\n", difficulty.name, arena->ID().c_str(),
                    arena->NameNoPlus().c_str(), wins);
        EXPECT_GE(wins, kWon);
      } else {
        const Outcome outcome = Fights(kLateLevel, team, arena->ID(), kSweepFights);
        std::printf("%-9s %-18s %-24s wins %.2f in %5.1f rounds (health left %.2f)\n", difficulty.name,
                    arena->ID().c_str(), arena->NameNoPlus().c_str(), outcome.wins, outcome.rounds, outcome.heroesLeft);
        EXPECT_GE(outcome.wins, kWon);
      }
    }
    const double veviz = VevizWins(team);
    std::printf("%-9s Veviz, both stages: wins %.2f\n", difficulty.name, veviz);
    EXPECT_GE(veviz, kWon) << "Veviz";
    EXPECT_GE(arenas, 60);
  }
}

// Every hero earns a place: in its best gear, beside three of the late team, it beats Veviz in the
// Nightmare mode, the hardest fight of the game.
TEST_F(GameBestGearTest, EveryHeroStandsInATeamThatBeatsVevizInNightmare) {
  mode_ = GameMode::Nightmare;
  ASSERT_EQ(Heroes().size(), 22u);
  for (const auto& hero : Heroes()) {
    SCOPED_TRACE(hero->BaseName());
    std::vector<std::vector<std::string>> teams;
    if (std::find(kLateTeam.begin(), kLateTeam.end(), hero->BaseName()) != kLateTeam.end()) {
      teams.push_back(kLateTeam);
    } else {
      for (std::size_t replaced = 0; replaced < kLateTeam.size(); ++replaced) {
        teams.push_back(kLateTeam);
        teams.back()[replaced] = hero->BaseName();
      }
    }
    double best = 0;
    std::string bestTeam;
    for (const auto& team : teams) {
      const double wins = VevizWins(BestTeam(team), 20, kLateVevizLevel);
      if (wins > best || bestTeam.empty()) {
        best = wins;
        bestTeam.clear();
        for (const std::string& name : team) bestTeam += (bestTeam.empty() ? "" : ", ") + name;
      }
      if (best >= kWon) break;
    }
    std::printf("%-12s beats Veviz in Nightmare %.2f with %s\n", hero->BaseName().c_str(), best, bestTeam.c_str());
    EXPECT_GE(best, kWon) << "with " << bestTeam;
  }
}

// The damage reports the achievements listen to: the largest blow and the largest round of the heroes.
class DamageRecord final : public FightAchievements {
 public:
  std::int64_t hit = 0;
  std::int64_t round = 0;
  void OnDamageDealt(std::int64_t damage) override { hit = std::max(hit, damage); }
  void OnRoundDamageDealt(std::int64_t damage) override { round = std::max(round, damage); }
};

// What the achievements of stats wait for, on a hero's value out of a fight.
struct StatThreshold {
  AttributeType type;
  const char* achievement;
  std::int64_t at;
};
constexpr StatThreshold kStatThresholds[] = {
    {AttributeType::Power, "Strength", 4000},       {AttributeType::Accuracy, "Dexterity", 4000},
    {AttributeType::Defense, "Tenacity", 4000},     {AttributeType::Evasion, "Agility", 4000},
    {AttributeType::Health, "Constitution", 50000}, {AttributeType::Sneak, "Aspect of Shadows", 10}};
constexpr std::int64_t kAssassinHit = 500000;
constexpr std::int64_t kDestructionRound = 2000000;
// Veviz forty levels up in the Endless mode, where a foe's health grows without end: foes with health
// enough to take the blows the achievements ask for.
constexpr int kEndlessVevizLevel = 40;

class GameBestGearThresholdsTest : public GameBestGearTest {
 protected:
  // The most of the stat any hero reaches, dressed for it alone and with its path points on the paths
  // that give it most; and who. The kits are chosen in the Classic mode's best gear, each piece tried on
  // (a piece can give a stat it does not list, through the rules of another), and are then made by `make`.
  std::pair<std::int64_t, std::string> MostOf(AttributeType type,
                                              const std::function<std::shared_ptr<EquippableItem>(int)>& make) {
    std::pair<std::int64_t, std::string> most{0, ""};
    for (const auto& recruit : Heroes()) {
      const StatKit& kit = StatKitOf(*recruit, type);
      const std::int64_t value = Dress(*recruit, kit.kit, make, kit.first, kit.second)->GetAttributeValue(type, false);
      if (value > most.first) most = {value, recruit->BaseName()};
    }
    return most;
  }

  struct StatKit {
    BestKit kit;
    int first = -1;
    int second = -1;
  };

  const StatKit& StatKitOf(const Adventurer& recruit, AttributeType type) {
    const auto key = std::make_pair(recruit.BaseName(), type);
    if (const auto it = statKits_.find(key); it != statKits_.end()) return it->second;
    const auto topped = [this](int id) { return ToppedCopy(id); };
    const auto measure = [&](const StatKit& kit) {
      return Dress(recruit, kit.kit, topped, kit.first, kit.second)->GetAttributeValue(type, false);
    };
    StatKit best{MakeKit(recruit, {{type, 1.0}}, nullptr), -1, -1};
    std::int64_t value = measure(best);
    for (int first = 0; first < 3; ++first)
      for (int second = 0; second < 3; ++second) {
        if (second == first) continue;
        StatKit tried = best;
        tried.first = first;
        tried.second = second;
        if (const std::int64_t v = measure(tried); v > value) value = v, best = tried;
      }
    // Each piece is tried on one hero dressed in the kit so far, and taken off again when it gives less.
    const std::unique_ptr<Adventurer> hero = Dress(recruit, best.kit, topped, best.first, best.second);
    for (const auto& record : Content().records.items) {
      const auto* item = dynamic_cast<const EquippableItem*>(record.get());
      if (!item || item->IsRune() || item->IsInfusion() || !CanHave(*item, recruit)) continue;
      const EquipmentSlot slot = item->Slot() == EquipmentSlot::Weapon2h ? EquipmentSlot::Weapon : item->Slot();
      if (!best.kit.pieces.contains(slot) && slot != EquipmentSlot::Offhand) continue;
      if (slot == EquipmentSlot::Offhand) {
        const auto weapon = best.kit.pieces.find(EquipmentSlot::Weapon);
        if (weapon != best.kit.pieces.end() &&
            dynamic_cast<const EquippableItem*>(ItemCatalog::Instance().FindItem(weapon->second))->Slot() ==
                EquipmentSlot::Weapon2h)
          continue;
      }
      const bool hands = slot == EquipmentSlot::Weapon || slot == EquipmentSlot::Offhand;
      const std::shared_ptr<EquippableItem> before = hero->SharedEquippedItem(slot);
      const std::shared_ptr<EquippableItem> offhandBefore =
          hands ? hero->SharedEquippedItem(EquipmentSlot::Offhand) : nullptr;
      const std::shared_ptr<EquippableItem> weaponBefore =
          hands ? hero->SharedEquippedItem(EquipmentSlot::Weapon) : nullptr;
      std::shared_ptr<EquippableItem> piece = topped(item->ItemID());
      for (int i = 0; i < piece->InfusionSlots() && best.kit.infusion != 0; ++i)
        piece->AddInfusion(std::dynamic_pointer_cast<Infusion>(topped(best.kit.infusion)), i);
      WearPiece(*hero, piece);
      if (const std::int64_t v = hero->GetAttributeValue(type, false); v > value) {
        value = v;
        best.kit.pieces[slot] = item->ItemID();
        if (item->Slot() == EquipmentSlot::Weapon2h) best.kit.pieces.erase(EquipmentSlot::Offhand);
        continue;
      }
      if (!hands) {
        if (before) WearPiece(*hero, before);
        continue;
      }
      hero->UnEquipItem(EquipmentSlot::Offhand, true, true, false, true);
      hero->UnEquipItem(EquipmentSlot::Weapon, true, true, false, true);
      if (weaponBefore) WearPiece(*hero, weaponBefore);
      if (offhandBefore && offhandBefore != weaponBefore) WearPiece(*hero, offhandBefore);
    }
    return statKits_.emplace(key, std::move(best)).first->second;
  }

  std::map<std::pair<std::string, AttributeType>, StatKit> statKits_;

  // A copy at the upgrade level given, in the Endless mode where levels go on without end.
  static std::shared_ptr<EquippableItem> AtLevel(int id, int level) {
    auto copy = std::dynamic_pointer_cast<EquippableItem>(ItemCatalog::Instance().FindItem(id)->Clone());
    for (int step = 0; step < level && copy->UpgradeLevel() < level; ++step) copy->LevelUpEquipment();
    return copy;
  }
};

// Every stat the achievements wait for is reached by a hero dressed for it: in the Classic mode with the
// best gear, or else in the Endless mode, whose upgrades go on without end, at the upgrade level printed.
TEST_F(GameBestGearThresholdsTest, TheStatsOfTheAchievementsCanBeReached) {
  for (const StatThreshold& threshold : kStatThresholds) {
    SCOPED_TRACE(threshold.achievement);
    mode_ = GameMode::Classic;
    const FixedGameContext classic = ContextAt(kLateLevel);
    std::pair<std::int64_t, std::string> most;
    {
      ScopedGameContext scoped(classic);
      most = MostOf(threshold.type, [this](int id) { return ToppedCopy(id); });
    }
    if (most.first >= threshold.at) {
      std::printf("%-18s %6lld wanted, Classic best gear: %lld (%s)\n", threshold.achievement,
                  static_cast<long long>(threshold.at), static_cast<long long>(most.first), most.second.c_str());
      continue;
    }
    mode_ = GameMode::Endless;
    const FixedGameContext endless = ContextAt(kLateLevel);
    ScopedGameContext scoped(endless);
    int low = 15;
    int high = 15;
    std::pair<std::int64_t, std::string> reached;
    while (high <= 4000) {
      reached = MostOf(threshold.type, [high](int id) { return AtLevel(id, high); });
      if (reached.first >= threshold.at) break;
      low = high;
      high *= 2;
    }
    ASSERT_LE(high, 4000) << "not reached at upgrade level 4000 in Endless either; Classic gives " << most.first;
    while (high - low > 1) {
      const int mid = (low + high) / 2;
      const auto at = MostOf(threshold.type, [mid](int id) { return AtLevel(id, mid); });
      if (at.first >= threshold.at) {
        high = mid;
        reached = at;
      } else {
        low = mid;
      }
    }
    std::printf("%-18s %6lld wanted, Classic best gear: %lld (%s); Endless: %lld (%s) at upgrade level %d\n",
                threshold.achievement, static_cast<long long>(threshold.at), static_cast<long long>(most.first),
                most.second.c_str(), static_cast<long long>(reached.first), reached.second.c_str(), high);
  }
}

// The blows and rounds of the damage achievements: the late team in its best gear against Veviz late in
// the Nightmare mode, and where that falls short, in the Endless mode, its gear upgraded further and
// further until they are dealt.
TEST_F(GameBestGearThresholdsTest, TheBlowsOfTheAchievementsCanBeDealt) {
  DamageRecord record;
  Fight::SetAchievements(&record);
  mode_ = GameMode::Nightmare;
  VevizWins(BestTeam(kLateTeam), 10, kLateVevizLevel);
  std::printf("Nightmare, Veviz +%d: largest blow %lld, largest round %lld\n", kLateVevizLevel,
              static_cast<long long>(record.hit), static_cast<long long>(record.round));
  if (record.hit < kAssassinHit || record.round < kDestructionRound) {
    mode_ = GameMode::Endless;
    std::map<std::pair<int, int>, std::shared_ptr<EquippableItem>> made;
    int level = 15;
    for (; level <= 2000; level *= 2) {
      record = {};
      const Lineup team = [&](const OpenPlaces& open) {
        std::vector<Fielded> side;
        for (std::size_t h = 0; h < kLateTeam.size(); ++h) {
          if (!open[h]) continue;
          const Adventurer& recruit = HeroByName(kLateTeam[h]);
          side.push_back({Dress(recruit, KitOf(recruit),
                                [&](int id) {
                                  auto& prototype = made[{level, id}];
                                  if (!prototype) prototype = AtLevel(id, level);
                                  return std::dynamic_pointer_cast<EquippableItem>(prototype->Clone());
                                }),
                          kPlaces[h]});
        }
        return side;
      };
      VevizWins(team, 4, kEndlessVevizLevel);
      std::printf("Endless, gear at upgrade level %d, Veviz +%d: largest blow %lld, largest round %lld\n", level,
                  kEndlessVevizLevel, static_cast<long long>(record.hit), static_cast<long long>(record.round));
      if (record.hit >= kAssassinHit && record.round >= kDestructionRound) break;
    }
    EXPECT_LE(level, 2000) << "the damage achievements are out of reach";
  }
  Fight::SetAchievements(nullptr);
}

// Every game mode a new guild can take: it recruits what the mode lets it, wears what the mode hands out
// and the first area's crafted gear, and wins every arena of the first area, its guardian included.
struct NewGuildMode {
  GameMode mode;
  const char* name;
  std::size_t heroes;  // the most a guild of the mode fields in the first area
};
constexpr NewGuildMode kModes[] = {{GameMode::Classic, "Classic", 4},     {GameMode::Hard, "Hard", 4},
                                   {GameMode::Nightmare, "Nightmare", 4}, {GameMode::Solo, "Solo", 1},
                                   {GameMode::Limited, "Limited", 4},     {GameMode::GL1, "Guild Level 1", 4},
                                   {GameMode::Speedrun, "Speed Run", 4},  {GameMode::Custom, "Custom Heroes", 4},
                                   {GameMode::Endless, "Endless", 4}};

class GameModesTest : public GameFightsTest {
 protected:
  // The heroes a new guild of the mode can recruit at once, in the order the roster lists them: no
  // premium hero, the guild having no gems to spare.
  std::vector<const Adventurer*> FirstRecruits(std::size_t most) const {
    std::vector<const Adventurer*> recruits;
    for (const auto& hero : Heroes())
      if (recruits.size() < most && hero->Recruitable() && !hero->PremiumHero()) recruits.push_back(hero.get());
    return recruits;
  }

  // A new recruit in what the mode hands out, over it the last of its recommendations of the first
  // area's tier, and the guild's starting runes.
  std::unique_ptr<Adventurer> Recruit(const Adventurer& recruit) {
    std::unique_ptr<Adventurer> hero = recruit.CloneAdventurer();
    hero->EquipStartingItems();
    SpendPathPoints(*hero, 1);
    for (const RecommendedItemsSlot& list : hero->RecommendedItems()) {
      auto pick =
          std::find_if(list.Items.rbegin(), list.Items.rend(), [](const auto& item) { return item->ItemLevel() == 0; });
      if (pick == list.Items.rend()) continue;
      auto piece = std::dynamic_pointer_cast<EquippableItem>((*pick)->Clone());
      const EquippableItem* weapon = hero->GetEquippedItem(EquipmentSlot::Weapon);
      if (piece->Slot() == EquipmentSlot::Offhand && weapon && weapon->TwoHanded()) continue;
      WearPiece(*hero, piece);
    }
    for (const auto& item : Content().startingItems)
      if (auto rune = std::dynamic_pointer_cast<EquippableRune>(item->Clone())) WearRune(*hero, rune);
    return hero;
  }
};

TEST_F(GameModesTest, EveryModeStartsAndWinsItsFirstArea) {
  for (const NewGuildMode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    guild_.save.CurrentGameMode() = mode.mode;
    mode_ = mode.mode;
    const FixedGameContext context = ContextAt(1);
    ScopedGameContext scoped(context);
    const std::vector<const Adventurer*> recruits = FirstRecruits(mode.heroes);
    ASSERT_EQ(recruits.size(), mode.heroes) << "heroes to recruit";
    // The two sturdiest in front.
    std::vector<bool> front(recruits.size(), false);
    std::string names;
    const auto sturdiness = [](const Adventurer* hero) {
      return hero->Record().baseMaxEndurance * (hero->Record().baseDefense + 10);
    };
    for (std::size_t h = 0; h < recruits.size(); ++h) {
      int sturdier = 0;
      for (const Adventurer* other : recruits) sturdier += sturdiness(other) > sturdiness(recruits[h]);
      front[h] = sturdier < 2;
      names += (names.empty() ? "" : ", ") + recruits[h]->BaseName();
    }
    const Lineup team = [&](const OpenPlaces& open) {
      const std::vector<int> placeOf = PlacesByRow(front, open);
      std::vector<Fielded> side;
      for (std::size_t h = 0; h < recruits.size(); ++h)
        if (placeOf[h] >= 0) side.push_back({Recruit(*recruits[h]), kPlaces[placeOf[h]]});
      return side;
    };
    const std::vector<const Arena*> arenas = ArenasOfZone(1);
    ASSERT_FALSE(arenas.empty());
    for (const Arena* arena : arenas) {
      const Outcome outcome = Fights(1, team, arena->ID(), kSweepFights);
      std::printf("%-14s %-18s %-24s wins %.2f (%s)\n", mode.name, arena->ID().c_str(), arena->NameNoPlus().c_str(),
                  outcome.wins, names.c_str());
      EXPECT_GE(outcome.wins, kWon) << arena->ID();
    }
  }
}

// The workshop's achievements: gear upgraded to levels 5, 10, 15 and 18, gear crafted Godly or rarer
// (a recipe with an ingredient that rare), and a tier-10 piece upgraded to its cap of 10.
TEST_F(GameBestGearThresholdsTest, TheWorkshopsAchievementsCanBeEarned) {
  int highest = 0;
  bool godly = false;
  int tierTen = 0;
  int tierTenTopped = 0;
  for (const auto& record : Content().records.items) {
    const auto* item = dynamic_cast<const EquippableItem*>(record.get());
    if (!item || item->RecipeValue().AuthoredGoldCost() <= 0) continue;
    highest = std::max(highest, ToppedCopy(item->ItemID())->UpgradeLevel());
    const auto crafted = std::dynamic_pointer_cast<EquippableItem>(item->Clone());
    godly = godly || crafted->Rarity() >= ItemRarity::Godly;
    if (item->ItemLevel() == 10) {
      ++tierTen;
      tierTenTopped = std::max(tierTenTopped, ToppedCopy(item->ItemID())->UpgradeLevel());
    }
  }
  std::printf(
      "highest upgrade level %d; gear crafted Godly or rarer: %s; craftable pieces of tier 10: %d, "
      "upgraded as far as level %d\n",
      highest, godly ? "yes" : "no", tierTen, tierTenTopped);
  EXPECT_GE(highest, 18);
  EXPECT_TRUE(godly);
  EXPECT_GT(tierTen, 0);
  EXPECT_EQ(tierTenTopped, 10);
}

}  // namespace
}  // namespace zv::game
