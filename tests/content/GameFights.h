#pragma once
// Fights of the game's own arenas against teams of the game's own heroes, for the balance tests. The
// foes are fetched by name as the arenas ask for them; the heroes are fielded as a guild of a given level
// has them: path points spent along each hero's recommended path with the path's reward worn, and gear
// either listed piece by piece (a Team of Kits) or chosen as the best crafted pieces and runes of one tier
// for each hero's way of fighting (HeroKits at a GuildStage). A test that dresses its heroes otherwise
// hands the fights a Lineup of its own. Every fight draws its rolls from a seed of its own, so a table of
// win rates is the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameRecords.h"
#include "core/GameContext.h"
#include "core/Random.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/Enemy.h"
#include "rules/fight/Fight.h"
#include "rules/fight/FightArena.h"
#include "rules/fight/FightResults.h"
#include "rules/fight/HitCalculator.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/world/Arena.h"
#include "rules/world/WorldContext.h"

namespace zv::game {

class GameEnemies final : public EnemyTable {
 public:
  explicit GameEnemies(const LoadedContent& content) {
    for (const auto& enemy : content.records.enemies) enemies_[enemy->Record().entityName] = enemy.get();
  }
  std::unique_ptr<Enemy> GetEnemyByName(const std::string& name) const override {
    const auto it = enemies_.find(name);
    return it == enemies_.end() ? nullptr : it->second->CloneEnemy();
  }

 private:
  std::map<std::string, const Enemy*> enemies_;
};

// The map button of one arena, as far as a fight asks for it.
class StageIcon final : public FightArenaIcon {
 public:
  explicit StageIcon(Arena& arena) : arena_(arena) {}
  FightArena* ArenaOfFirstStage() override { return &arena_; }
  FightArena* CurrentArena() override { return &arena_; }

 private:
  Arena& arena_;
};

// The guild level a player plausibly has on reaching an area, and on meeting its guardian, as the
// scripted campaign measures them: the opening is played at level 1, the Heights are reached at 10 and
// their guardian met at 15, the Expanse at 16 and 20, Cinderpeak at 21 and 25. Rimefrost, the Sunken
// Crowns, the Veilspire and the Starwell are reached at 26, 29, 31 and 36: the lowest level the campaign
// arrives with on its three seeds.
inline int GuildLevelOnReaching(int area) {
  constexpr int kLevels[] = {1, 1, 1, 10, 16, 21, 26, 29, 31, 36};
  if (area < 1) return 1;
  if (area < static_cast<int>(std::size(kLevels))) return kLevels[area];
  return std::min(50, 17 + 4 * (area - 5));
}
inline int GuildLevelAtGuardian(int area) {
  constexpr int kLevels[] = {1, 1, 1, 15, 20, 25};
  if (area >= 1 && area <= 5) return kLevels[area];
  return GuildLevelOnReaching(area);
}

// The hand-placed path points of the tests. Clearing takes every point and its bonuses off; placing
// puts `points` on node `n` of path `p`, its bonuses that many times into the hero's level-up bonuses
// (which the caller applies); the path's reward for `spent` points is worn in that path's passive slot.
inline void ClearPathPoints(Adventurer& hero) {
  hero.RemoveLevelUpBonuses();
  hero.LevelUpBonuses().clear();
  hero.PathBonuses().assign(3, {});
}
inline void PlacePathPoints(Adventurer& hero, int p, int n, int points) {
  const AdventurerPath& path = *hero.Paths()[static_cast<std::size_t>(p)];
  hero.PathBonuses()[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)] = points;
  for (const BonusAttribute& bonus : path.Nodes()[static_cast<std::size_t>(n)].bonusAttributes) {
    BonusAttribute& sum = hero.LevelUpBonuses()[bonus.GetAttributeType()];
    sum = BonusAttribute(false, sum.BonusValue() + bonus.BonusValue() * points, bonus.GetAttributeType());
  }
}
inline void WearPathReward(Adventurer& hero, int p, int spent) {
  constexpr EquipmentSlot kRewardSlots[] = {EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2,
                                            EquipmentSlot::PassiveRune3};
  const AdventurerPath& path = *hero.Paths()[static_cast<std::size_t>(p)];
  if (const auto index = AdventurerPath::RewardIndex(spent)) {
    auto reward =
        std::dynamic_pointer_cast<EquippableItem>(path.Bonuses().at(std::min<std::size_t>(*index, 2))->Clone());
    hero.EquipItem(reward, kRewardSlots[p], false, true);
  }
}

// The points of the guild level, spent as the level-up page lets a player following the hero's guide:
// along the recommended path, node after node, ten points to a node (a node opens once ten points per
// node before it are placed and the guild level has reached it). The path's reward for the points spent
// is worn in the passive slot of that path.
inline void SpendPathPoints(Adventurer& hero, int guildLevel) {
  const int p = hero.RecommendedPathIndex();
  if (p < 0 || p >= static_cast<int>(hero.Paths().size()) || p >= 3) return;
  const AdventurerPath& path = *hero.Paths()[static_cast<std::size_t>(p)];
  const int level = std::min(50, guildLevel);
  ClearPathPoints(hero);
  int left = level;
  int spent = 0;
  for (int n = 0; n < static_cast<int>(path.Nodes().size()) && n < AdventurerPath::kNodes && left > 0; ++n) {
    if (10 * n >= level + 5) break;  // the node is still locked
    const int here = std::min(10, left);
    left -= here;
    spent += here;
    PlacePathPoints(hero, p, n, here);
  }
  hero.PathPoints = left;
  hero.ApplyLevelUpBonuses();
  WearPathReward(hero, p, spent);
}

// One hero of a test team: who, and the items it wears (runes go into the first rune slots, in order).
// Whether a rune's skill is of the kind a kit asks for: a strike is its own kind, and the other kinds
// are the skills that are not strikes.
inline bool RuneOfKind(const EquippableRune& rune, AbilityEffectType kind) {
  const AbilityEffectType type = rune.AbilityValue()->EffectType();
  const bool strike = HasFlag(type, AbilityEffectType::Strike);
  return kind == AbilityEffectType::Strike ? strike : (!strike && HasFlag(type, kind));
}

// Whether `rune` is a better pick than `best`: of a higher tier, or of the same tier and authored later.
inline bool OutranksRune(const EquippableRune& rune, const EquippableItem* best) {
  return !best || rune.ItemLevel() > best->ItemLevel() ||
         (rune.ItemLevel() == best->ItemLevel() && rune.ItemID() > best->ItemID());
}

struct Kit {
  std::string hero;
  std::vector<int> items;
};

// A team at a point of the game: the guild level (which gives every hero its health and path points)
// and the heroes in the places TopFront, BotFront, TopBack, BotBack, in that order.
struct Team {
  int guildLevel = 1;
  std::vector<Kit> heroes;
};

// How a hero fights and wants to be geared: its row, what each point of a stat is worth to it, and
// the rune kinds it takes, first choice first.
struct HeroKit {
  std::string hero;
  bool front = false;  // fights from the front row
  std::map<AttributeType, double> worth;
  std::vector<AbilityEffectType> runeKinds;
};

// What a guild has reached: its level (which sets the heroes' health and path points) and the tier of
// the crafted gear it wears.
struct GuildStage {
  int guildLevel = 1;
  int tier = 0;
};

// A hero ready to fight and the place it takes.
struct Fielded {
  std::unique_ptr<Adventurer> hero;
  CombatPosition place = CombatPosition::TopFront;
};

// The places TopFront, BotFront, TopBack, BotBack, in that order.
constexpr CombatPosition kPlaces[] = {CombatPosition::TopFront, CombatPosition::BotFront, CombatPosition::TopBack,
                                      CombatPosition::BotBack};
using OpenPlaces = std::array<bool, 4>;

// The heroes a test sends into one fight, given the places the arena leaves open. Called afresh for
// every fight, so no fight inherits another's wear.
using Lineup = std::function<std::vector<Fielded>(const OpenPlaces& open)>;

class GameFightsTest : public GameRecordsTest {
 protected:
  static constexpr int kFights = 40;

  void SetUp() override {
    GameRecordsTest::SetUp();
    if (IsSkipped()) return;
    enemies_ = std::make_unique<GameEnemies>(Content());
    Fight::SetCybermancy(Content().cybermancy->Clone());
    std::unique_ptr<Entity> cyber = Content().cyberEntity->Clone();
    Fight::SetCyberEntity(std::unique_ptr<CyberEntity>(dynamic_cast<CyberEntity*>(cyber.release())));
  }
  void TearDown() override {
    HitCalculator::SetRandom(nullptr);
    Fight::SetRandom(nullptr);
    Fight::SetCybermancy(nullptr);
    Fight::SetCyberEntity(nullptr);
    GameRecordsTest::TearDown();
  }

  // ---- Records ------------------------------------------------------------------------------------

  const Arena* FindArena(const std::string& id) const {
    for (const auto& arena : Content().records.arenas)
      if (arena->ID() == id) return arena.get();
    return nullptr;
  }
  const Arena& ArenaByID(const std::string& id) const {
    if (const Arena* arena = FindArena(id)) return *arena;
    ADD_FAILURE() << "no arena " << id;
    return *Content().records.arenas.front();
  }
  std::vector<const Arena*> ArenasOfZone(int zone) const {
    std::vector<const Arena*> arenas;
    for (const auto& arena : Content().records.arenas)
      if (arena->ZoneID() == zone) arenas.push_back(arena.get());
    return arenas;
  }
  const Adventurer& HeroByName(const std::string& name) const {
    for (const auto& hero : Heroes())
      if (hero->BaseName() == name) return *hero;
    ADD_FAILURE() << "no hero " << name;
    return *Heroes().front();
  }
  const Adventurer* Hero(const std::string& name) const { return &HeroByName(name); }

  // ---- Dressing heroes ----------------------------------------------------------------------------

  // Puts a rune into the first rune slot still holding the default rune whose Focus pays for it;
  // whether it went on.
  static bool WearRune(Adventurer& hero, const std::shared_ptr<EquippableItem>& rune) {
    for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                               EquipmentSlot::ActiveRune4}) {
      if (hero.GetEquippedItem(slot) != hero.DefaultRune() || !hero.CanEquipItem(*rune, slot)) continue;
      hero.UnEquipItem(slot, true, false, false, true);
      hero.EquipItem(rune, slot, false, true);
      hero.VerifyAttunement();
      return hero.GetEquippedItem(slot) == rune.get();
    }
    return false;
  }

  // Puts a piece of equipment (no rune) into its slot, a two-handed weapon into the weapon slot;
  // whether it went on.
  static bool WearPiece(Adventurer& hero, const std::shared_ptr<EquippableItem>& piece) {
    const EquipmentSlot slot = piece->Slot() == EquipmentSlot::Weapon2h ? EquipmentSlot::Weapon : piece->Slot();
    hero.UnEquipItem(slot, true, true, false, true);
    hero.EquipItem(piece, slot, false, true);
    return hero.GetEquippedItem(slot) == piece.get();
  }

  // A hero as the kit dresses it; a piece that cannot be worn fails the test, so a kit never claims
  // more than a player could put on.
  std::unique_ptr<Adventurer> Dress(const Kit& kit, int guildLevel) {
    std::unique_ptr<Adventurer> hero = HeroByName(kit.hero).CloneAdventurer();
    SpendPathPoints(*hero, guildLevel);
    for (const int id : kit.items) {
      const InventoryItem* record = ItemCatalog::Instance().FindItem(id);
      if (record == nullptr) {
        ADD_FAILURE() << kit.hero << ": no item " << id;
        continue;
      }
      auto item = std::dynamic_pointer_cast<EquippableItem>(record->Clone());
      if (!item) {
        ADD_FAILURE() << kit.hero << ": item " << id << " is not equipment";
        continue;
      }
      if (dynamic_cast<EquippableRune*>(item.get()) != nullptr) {
        EXPECT_TRUE(WearRune(*hero, item)) << kit.hero << " cannot pay for rune " << id;
        continue;
      }
      EXPECT_TRUE(WearPiece(*hero, item)) << kit.hero << " cannot wear " << id;
    }
    return hero;
  }

  // Gear a player can craft for the team: it has a price, and a hero it names is one of the team.
  bool Craftable(const EquippableItem& item, const std::vector<HeroKit>& team) const {
    const Recipe& recipe = item.RecipeValue();
    if (recipe.AuthoredGoldCost() <= 0) return false;
    if (recipe.AdventurerType() == 0) return true;
    return std::any_of(team.begin(), team.end(), [&](const HeroKit& kit) {
      return static_cast<std::int32_t>(recipe.AdventurerType()) == Hero(kit.hero)->AdventurerBit();
    });
  }

  static double Worth(const EquippableItem& item, const HeroKit& kit) {
    double worth = 0;
    for (const BonusAttribute& bonus : item.BonusAttributes()) {
      const auto it = kit.worth.find(bonus.GetAttributeType());
      const double each = it != kit.worth.end() ? it->second : 0.2;
      worth += each * static_cast<double>(bonus.BonusValue());
    }
    return worth;
  }

  // What a weapon skill does first, and to whom: a bow that picks off the weakest stays a bow.
  static std::pair<EffectMode, Targeting> Aim(const Ability* ability) {
    if (!ability || ability->Effects().empty()) return {EffectMode::NONE, Targeting::NONE};
    const AbilityEffect& first = *ability->Effects().front();
    return {first.EffectMode() == EffectMode::PureDamage ? EffectMode::Damage : first.EffectMode(),
            first.TargetingMode()};
  }

  // The piece of the tier that is worth most to the hero in that slot; a weapon also keeps the grip
  // and the aim of the weapon the hero brings.
  std::shared_ptr<EquippableItem> BestPiece(const Adventurer& hero, const HeroKit& kit, EquipmentSlot slot, int tier,
                                            const std::vector<HeroKit>& team) const {
    const EquippableItem* brought = nullptr;
    for (const auto& item : hero.StartingItems())
      if (item->IsWeapon() && item->Slot() != EquipmentSlot::Offhand) brought = item.get();
    const EquippableItem* best = nullptr;
    double bestWorth = -1;
    for (const auto& record : Content().records.items) {
      const auto* item = dynamic_cast<const EquippableItem*>(record.get());
      if (!item || item->ItemLevel() != tier || item->IsRune() || !Craftable(*item, team)) continue;
      if (slot == EquipmentSlot::Weapon) {
        if (!item->IsWeapon() || item->Slot() == EquipmentSlot::Offhand) continue;
        if (brought && (item->Slot() != brought->Slot() || Aim(item->AbilityValue()) != Aim(brought->AbilityValue())))
          continue;
      } else if (item->Slot() != slot) {
        continue;
      }
      // A copy, as the workshop makes it, is what the hero would wear.
      const auto copy = std::dynamic_pointer_cast<EquippableItem>(item->Clone());
      const double worth = Worth(*copy, kit);
      if (worth > bestWorth) bestWorth = worth, best = item;
    }
    return best ? std::dynamic_pointer_cast<EquippableItem>(best->Clone()) : nullptr;
  }

  // The best rune of each kind the hero takes, of the tier or below, while its Focus pays for them,
  // then the guild's starting runes in the slots left.
  void EquipRunes(Adventurer& hero, const HeroKit& kit, int tier, const std::vector<HeroKit>& team) const {
    std::vector<std::shared_ptr<EquippableItem>> chosen;
    for (const AbilityEffectType kind : kit.runeKinds) {
      const EquippableItem* best = nullptr;
      for (const auto& record : Content().records.items) {
        const auto* rune = dynamic_cast<const EquippableRune*>(record.get());
        if (!rune || rune->ItemLevel() > tier || !Craftable(*rune, team) || !rune->AbilityValue()) continue;
        if (RuneOfKind(*rune, kind) && OutranksRune(*rune, best)) best = rune;
      }
      if (best) chosen.push_back(std::dynamic_pointer_cast<EquippableItem>(best->Clone()));
    }
    for (const auto& item : Content().startingItems)
      if (dynamic_cast<const EquippableRune*>(item.get()))
        chosen.push_back(std::dynamic_pointer_cast<EquippableItem>(item->Clone()));
    constexpr EquipmentSlot kRuneSlots[] = {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2,
                                            EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4};
    std::size_t next = 0;
    for (const auto& rune : chosen) {
      while (next < std::size(kRuneSlots) && !hero.CanEquipItem(*rune, kRuneSlots[next])) ++next;
      if (next >= std::size(kRuneSlots)) break;
      hero.UnEquipItem(kRuneSlots[next], true, false, false, true);
      hero.EquipItem(rune, kRuneSlots[next], false, true);
      hero.VerifyAttunement();
      ++next;
    }
  }

  // The hero in the tier's best crafted gear for its way of fighting, over what it brings.
  std::unique_ptr<Adventurer> Field(const HeroKit& kit, const GuildStage& stage, const std::vector<HeroKit>& team) {
    std::unique_ptr<Adventurer> hero = HeroByName(kit.hero).CloneAdventurer();
    hero->EquipStartingItems();
    SpendPathPoints(*hero, stage.guildLevel);
    for (const EquipmentSlot slot :
         {EquipmentSlot::Weapon, EquipmentSlot::Offhand, EquipmentSlot::Head, EquipmentSlot::Chest,
          EquipmentSlot::Hands, EquipmentSlot::Feet, EquipmentSlot::Aura}) {
      const EquippableItem* weapon = hero->GetEquippedItem(EquipmentSlot::Weapon);
      if (slot == EquipmentSlot::Offhand && weapon && weapon->TwoHanded()) continue;
      if (auto piece = BestPiece(*hero, kit, slot, stage.tier, team)) WearPiece(*hero, piece);
    }
    EquipRunes(*hero, kit, stage.tier, team);
    return hero;
  }

  // ---- Lineups ------------------------------------------------------------------------------------

  // The kits in the places TopFront, BotFront, TopBack, BotBack in turn; a hero whose place the arena
  // closes stays at home.
  Lineup InOrder(const Team& team) {
    return [this, team](const OpenPlaces& open) {
      std::vector<Fielded> side;
      for (std::size_t h = 0; h < team.heroes.size() && h < std::size(kPlaces); ++h)
        if (open[h]) side.push_back({Dress(team.heroes[h], team.guildLevel), kPlaces[h]});
      return side;
    };
  }

  // Where the heroes stand: each in the first open place of the row it fights from, then those left
  // over in the places still open; a hero for whom no place is open stays home. The result holds, per
  // hero, its place (an index into kPlaces) or -1.
  static std::vector<int> PlacesByRow(const std::vector<bool>& front, const OpenPlaces& open) {
    bool taken[4] = {};
    std::vector<int> placeOf(front.size(), -1);
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t h = 0; h < front.size(); ++h) {
        if (placeOf[h] >= 0) continue;
        for (std::size_t p = 0; p < 4; ++p) {
          if (!open[p] || taken[p] || (pass == 0 && (p < 2) != front[h])) continue;
          taken[p] = true;
          placeOf[h] = static_cast<int>(p);
          break;
        }
      }
    return placeOf;
  }

  // The heroes in the tier's best crafted gear, each in the row it fights from.
  Lineup ByRow(const std::vector<HeroKit>& team, const GuildStage& stage) {
    return [this, team, stage](const OpenPlaces& open) {
      std::vector<bool> front;
      front.reserve(team.size());
      for (const HeroKit& kit : team) front.push_back(kit.front);
      const std::vector<int> placeOf = PlacesByRow(front, open);
      std::vector<Fielded> side;
      for (std::size_t h = 0; h < team.size(); ++h)
        if (placeOf[h] >= 0) side.push_back({Field(team[h], stage, team), kPlaces[placeOf[h]]});
      return side;
    };
  }

  // ---- Fights -------------------------------------------------------------------------------------

  // The game mode the fights are fought in: it sets the foes' level and stats as the arena is set up,
  // and the round limit.
  GameMode mode_ = GameMode::Classic;

  FixedGameContext ContextAt(int guildLevel) const {
    FixedGameContext context;
    context.guildLevel = guildLevel;
    context.gameMode = mode_;
    return context;
  }

  // One fight of the lineup, fielded afresh, against the arena's foes as they stand, at the guild
  // level given, as the map button fights it. An aspect's fight keeps its foes' health as they stand;
  // the others start them whole.
  FightResults FightOnce(int guildLevel, const Lineup& lineup, Arena& arena, std::uint64_t seed) {
    std::vector<Fielded> side;
    return FightWith(guildLevel, side, lineup, arena, seed);
  }

  // The same with heroes that fought before (the second stage of a fight of two), as they came out of
  // it; an empty side is fielded by the lineup and handed back.
  FightResults FightWith(int guildLevel, std::vector<Fielded>& side, const Lineup& lineup, Arena& arena,
                         std::uint64_t seed) {
    const FixedGameContext context = ContextAt(guildLevel);
    ScopedGameContext scoped(context);
    const ArenaRecord& record = arena.Record();
    const OpenPlaces open = {record.topFrontEnabled, record.botFrontEnabled, record.topBackEnabled,
                             record.botBackEnabled};
    SeededRandom random(seed);
    HitCalculator::SetRandom(&random);
    Fight::SetRandom(&random);
    ScopedRandom shared(random);
    if (side.empty()) {
      guild_.inventory.clear();
      side = lineup(open);
    }
    std::vector<Entity*> left;
    for (Fielded& member : side) {
      member.hero->CurrentCombatPosition = member.place;
      left.push_back(member.hero.get());
    }
    std::vector<Entity*> right;
    for (const auto& enemy : arena.Enemies()) right.push_back(enemy.get());
    StageIcon icon(arena);
    FightResults results = [&] {
      Fight fight(left, right, &icon, 0, false);
      return fight.StartFight(arena.RoundDuration(), 0, 0, false);
    }();
    // What the heroes left on the foes goes with them, as after every fight on the map.
    for (Entity* enemy : right) enemy->RemoveLastingEffects();
    HitCalculator::SetRandom(nullptr);
    Fight::SetRandom(nullptr);
    // The results name the combatants, whom the caller does not keep.
    results.leftEntities.clear();
    results.rightEntities.clear();
    return results;
  }

  // How a team fares against an arena at its first level: the share of fights won, and on average the
  // rounds fought and the share of health each side has left at the end.
  struct Outcome {
    double wins = 0;
    double rounds = 0;
    double heroesLeft = 0;
    double foesLeft = 0;
  };

  // The mean health ratio of one side's places (0: the heroes, 4: the enemies) in the fight's last
  // snapshot; empty places do not count.
  static double HealthLeft(const FightResults& results, int first) {
    if (results.replayDataEntries.empty()) return 0;
    const FightReplayDataEntry& last = results.replayDataEntries.back();
    double sum = 0;
    int present = 0;
    for (int i = first; i < first + 4; ++i) {
      if (last.Ratio(i) < 0) continue;
      sum += std::max(0.0f, last.Ratio(i));
      ++present;
    }
    return present > 0 ? sum / present : 0;
  }

  // `fights` fights of the lineup, the i-th drawn from seed i, each against the arena's foes fresh.
  Outcome Fights(int guildLevel, const Lineup& lineup, const std::string& arenaID, int fights = kFights) {
    const Arena& template_ = ArenaByID(arenaID);
    const FixedGameContext context = ContextAt(guildLevel);
    ScopedGameContext scoped(context);
    Outcome outcome;
    for (int i = 0; i < fights; ++i) {
      std::unique_ptr<Arena> arena = template_.Clone(*enemies_);
      const FightResults results = FightOnce(guildLevel, lineup, *arena, static_cast<std::uint64_t>(i) + 1);
      outcome.wins += results.winningSide == LeftRight::Left;
      outcome.rounds += results.totalRounds;
      outcome.heroesLeft += HealthLeft(results, 0);
      outcome.foesLeft += HealthLeft(results, 4);
    }
    outcome.wins /= fights;
    outcome.rounds /= fights;
    outcome.heroesLeft /= fights;
    outcome.foesLeft /= fights;
    return outcome;
  }

  Outcome Fights(const Team& team, const std::string& arenaID) {
    return Fights(team.guildLevel, InOrder(team), arenaID);
  }
  double WinRate(const Team& team, const std::string& arenaID) { return Fights(team, arenaID).wins; }
  double WinRate(const std::vector<HeroKit>& team, const GuildStage& stage, const std::string& arenaID) {
    return Fights(stage.guildLevel, ByRow(team, stage), arenaID).wins;
  }

  // An arena whose foes keep what they lost (an aspect), fought again and again by the lineup, rested
  // each time: the foes get back their share of health after each fight they win, as the map gives
  // it. The number of fights it takes to bring them down, or 0 when `most` fights do not.
  int FightsToWearDown(int guildLevel, const Lineup& lineup, const std::string& arenaID, int most, std::uint64_t seed) {
    const FixedGameContext context = ContextAt(guildLevel);
    ScopedGameContext scoped(context);
    std::unique_ptr<Arena> arena = ArenaByID(arenaID).Clone(*enemies_);
    const float heal = arena->EternalHealingRatio();
    for (int fight = 1; fight <= most; ++fight) {
      std::vector<float> atStart;
      for (const auto& enemy : arena->Enemies()) atStart.push_back(enemy->CurrentHealthRatio());
      const FightResults results =
          FightOnce(guildLevel, lineup, *arena, seed * 1000 + static_cast<std::uint64_t>(fight));
      if (results.winningSide == LeftRight::Left) return fight;
      for (std::size_t e = 0; e < arena->Enemies().size(); ++e) {
        Entity& enemy = *arena->Enemies()[e];
        enemy.ForceSetCurrentHealthRatio(std::min(enemy.CurrentHealthRatio() + heal, atStart[e] + heal));
      }
    }
    return 0;
  }
  int FightsToWearDown(const std::vector<HeroKit>& team, const GuildStage& stage, const std::string& arenaID, int most,
                       std::uint64_t seed) {
    return FightsToWearDown(stage.guildLevel, ByRow(team, stage), arenaID, most, seed);
  }

  std::unique_ptr<GameEnemies> enemies_;
};

}  // namespace zv::game
