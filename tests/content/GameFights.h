#pragma once
// Fights of the game's own records for the balance tests: enemies fetched by name as the arenas ask for
// them, and teams dressed as a player plausibly has them in an area (guild level, path points spent
// along each hero's recommended path, one kit of gear per hero). Every fight draws its rolls from a
// seed of its own, so a table of win rates is the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameRecords.h"
#include "core/GameContext.h"
#include "core/Random.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/Enemy.h"
#include "rules/fight/Fight.h"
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

// The guild level a player plausibly has on reaching an area, and on meeting its guardian, as the
// scripted campaign measures them: the opening is played at level 1, the Heights are reached at 10 and
// their guardian met at 15, the Expanse at 16 and 20, Cinderpeak at 21 and 25; later areas are taken four
// levels apart until their own teams say otherwise.
inline int GuildLevelOnReaching(int area) {
  constexpr int kLevels[] = {1, 1, 1, 10, 16, 21};
  if (area < 1) return 1;
  if (area <= 5) return kLevels[area];
  return std::min(50, 17 + 4 * (area - 5));
}
inline int GuildLevelAtGuardian(int area) {
  constexpr int kLevels[] = {1, 1, 1, 15, 20, 25};
  if (area >= 1 && area <= 5) return kLevels[area];
  return GuildLevelOnReaching(area);
}

// One hero of a test team: who, and the items it wears (runes go into the first rune slots, in order).
struct Kit {
  std::string hero;
  std::vector<int> items;
};

// The points of the guild level, spent as a player following the hero's guide would: along the
// recommended path, node after node, each node up to ten points once the guild level opens it; the
// path's reward for the points spent goes into its passive slot.
inline void SpendPathPoints(Adventurer& hero, int guildLevel) {
  const int pathIndex = hero.RecommendedPathIndex();
  if (pathIndex < 0 || pathIndex >= static_cast<int>(hero.Paths().size())) return;
  const AdventurerPath& path = *hero.Paths()[static_cast<std::size_t>(pathIndex)];
  int points = std::min(50, guildLevel);
  int spent = 0;
  std::map<AttributeType, BonusAttribute> bonuses;
  for (int node = 0; node < static_cast<int>(path.Nodes().size()) && points > 0; ++node) {
    if (10 * node >= std::min(50, guildLevel) + 5) break;  // the node is still locked
    const int here = std::min(10, points);
    for (const BonusAttribute& bonus : path.Nodes()[static_cast<std::size_t>(node)].bonusAttributes) {
      const AttributeType type = bonus.GetAttributeType();
      const std::int64_t before = bonuses.contains(type) ? bonuses[type].BonusValue() : 0;
      bonuses[type] = BonusAttribute(false, before + bonus.BonusValue() * here, type);
    }
    points -= here;
    spent += here;
  }
  hero.RemoveLevelUpBonuses();
  hero.LevelUpBonuses() = std::move(bonuses);
  hero.PathPoints = points;
  if (const auto reward = AdventurerPath::RewardIndex(spent)) {
    auto item = std::dynamic_pointer_cast<EquippableItem>(
        path.Bonuses().at(static_cast<std::size_t>(std::min(*reward, 2)))->Clone());
    hero.EquipItem(item, item->Slot(), false, true);
  }
  hero.ApplyLevelUpBonuses();
}

// A team at a point of the game: the guild level (which gives every hero its health and path points)
// and the heroes in the places TopFront, BotFront, TopBack, BotBack, in that order.
struct Team {
  int guildLevel = 1;
  std::vector<Kit> heroes;
};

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

  const Arena& ArenaByID(const std::string& id) const {
    for (const auto& arena : Content().records.arenas)
      if (arena->ID() == id) return *arena;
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
        bool worn = false;
        for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                                   EquipmentSlot::ActiveRune4}) {
          if (hero->GetEquippedItem(slot) != hero->DefaultRune() || !hero->CanEquipItem(*item, slot)) continue;
          hero->UnEquipItem(slot, true, false, false, true);
          hero->EquipItem(item, slot, false, true);
          hero->VerifyAttunement();
          worn = hero->GetEquippedItem(slot) == item.get();
          break;
        }
        EXPECT_TRUE(worn) << kit.hero << " cannot pay for rune " << id;
        continue;
      }
      const EquipmentSlot slot = item->Slot() == EquipmentSlot::Weapon2h ? EquipmentSlot::Weapon : item->Slot();
      hero->UnEquipItem(slot, true, true, false, true);
      hero->EquipItem(item, slot, false, true);
      EXPECT_EQ(hero->GetEquippedItem(slot), item.get()) << kit.hero << " cannot wear " << id;
    }
    return hero;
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

  double WinRate(const Team& team, const std::string& arenaID) { return Fights(team, arenaID).wins; }

  // Heroes whose place the arena closes stay at home.
  Outcome Fights(const Team& team, const std::string& arenaID) {
    constexpr CombatPosition kPlaces[] = {CombatPosition::TopFront, CombatPosition::BotFront, CombatPosition::TopBack,
                                          CombatPosition::BotBack};
    const Arena& template_ = ArenaByID(arenaID);
    const ArenaRecord& record = template_.Record();
    const bool open[] = {record.topFrontEnabled, record.botFrontEnabled, record.topBackEnabled, record.botBackEnabled};
    FixedGameContext context;
    context.guildLevel = team.guildLevel;
    ScopedGameContext installed(context);
    Outcome outcome;
    for (int i = 0; i < kFights; ++i) {
      SeededRandom random(static_cast<std::uint64_t>(i) + 1);
      HitCalculator::SetRandom(&random);
      Fight::SetRandom(&random);
      ScopedRandom shared(random);
      guild_.inventory.clear();
      std::vector<std::unique_ptr<Adventurer>> heroes;
      std::vector<Entity*> left;
      for (std::size_t h = 0; h < team.heroes.size() && h < std::size(kPlaces); ++h) {
        if (!open[h]) continue;
        heroes.push_back(Dress(team.heroes[h], team.guildLevel));
        heroes.back()->CurrentCombatPosition = kPlaces[h];
        left.push_back(heroes.back().get());
      }
      std::unique_ptr<Arena> arena = template_.Clone(*enemies_);
      std::vector<Entity*> right;
      for (const auto& enemy : arena->Enemies()) right.push_back(enemy.get());
      Fight fight(left, right, nullptr, 0, false);
      const FightResults results = fight.StartFight(arena->RoundDuration(), 0, 0, false);
      outcome.wins += results.winningSide == LeftRight::Left;
      outcome.rounds += results.totalRounds;
      outcome.heroesLeft += HealthLeft(results, 0);
      outcome.foesLeft += HealthLeft(results, 4);
      HitCalculator::SetRandom(nullptr);
      Fight::SetRandom(nullptr);
    }
    outcome.wins /= kFights;
    outcome.rounds /= kFights;
    outcome.heroesLeft /= kFights;
    outcome.foesLeft /= kFights;
    return outcome;
  }

  std::unique_ptr<GameEnemies> enemies_;
};

}  // namespace zv::game
