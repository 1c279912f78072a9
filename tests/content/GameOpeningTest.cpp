// The opening as the game's own records play it: each hero a new guild can recruit wins the first
// arena alone with the gear it brings and the guild's starting rune, while the second area's boss stands against such a
// hero and asks for a team. Fights are drawn from seeded hit rolls, many times over.
#include <gtest/gtest.h>

#include <map>

#include "GameRecords.h"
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
namespace {

constexpr int kFights = 60;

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

class GameOpeningTest : public GameRecordsTest {
 protected:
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

  // A new guild's runes go into the first free rune slots the hero's Focus pays for.
  void EquipTheGuildsRunes(Adventurer& hero) {
    for (const auto& item : Content().startingItems) {
      auto rune = std::dynamic_pointer_cast<EquippableRune>(item->Clone());
      if (!rune) continue;
      for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3,
                                 EquipmentSlot::ActiveRune4}) {
        if (hero.GetEquippedItem(slot) != hero.DefaultRune() || !hero.CanEquipItem(*rune, slot)) continue;
        hero.UnEquipItem(slot, true, false, false, true);
        hero.EquipItem(rune, slot, false, true);
        hero.VerifyAttunement();
        break;
      }
    }
  }

  // The share of fights a freshly recruited hero, alone in front with its starting gear, wins against
  // the arena at its first level.
  double WinRate(const Adventurer& recruit, const std::string& arenaID) {
    int wins = 0;
    for (int i = 0; i < kFights; ++i) {
      SeededRandom random(static_cast<std::uint64_t>(i) + 1);
      HitCalculator::SetRandom(&random);
      Fight::SetRandom(&random);
      ScopedRandom shared(random);
      guild_.inventory.clear();
      std::unique_ptr<Adventurer> hero = recruit.CloneAdventurer();
      hero->EquipStartingItems();
      EquipTheGuildsRunes(*hero);
      hero->CurrentCombatPosition = CombatPosition::TopFront;
      std::unique_ptr<Arena> arena = ArenaByID(arenaID).Clone(*enemies_);
      std::vector<Entity*> foes;
      for (const auto& enemy : arena->Enemies()) foes.push_back(enemy.get());
      Fight fight({hero.get()}, foes, nullptr, 0, false);
      if (fight.StartFight(arena->RoundDuration(), 0, 0, false).winningSide == LeftRight::Left) ++wins;
      HitCalculator::SetRandom(nullptr);
      Fight::SetRandom(nullptr);
    }
    return static_cast<double>(wins) / kFights;
  }

  std::unique_ptr<GameEnemies> enemies_;
};

TEST_F(GameOpeningTest, EachFirstHeroWinsTheFirstArenaAloneButNotTheSecondAreasBoss) {
  std::string boss;
  for (const auto& arena : Content().records.arenas)
    if (arena->ZoneID() == 2 && arena->IsBoss()) boss = arena->ID();
  ASSERT_FALSE(boss.empty());
  for (const auto& hero : Heroes()) {
    if (hero->RecruitCondition() != RecruitCondition::Default) continue;
    SCOPED_TRACE(hero->BaseName());
    EXPECT_GE(WinRate(*hero, "area_01_fight_01"), 0.8);
    EXPECT_LE(WinRate(*hero, boss), 0.1);
  }
}

}  // namespace
}  // namespace zv::game
