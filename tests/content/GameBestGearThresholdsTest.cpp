// The achievements can be earned: with the best gear, the stats, blows and rounds they wait for are
// reached, and the workshop's achievements of upgrades and rarity can be had. The stats and blows are
// judged by the game's own achievements, told of them as a guild's game tells them: a hero's stats
// whenever its equipment changes, a fight's blows and rounds as they are dealt. The test prints its
// figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameBestGear.h"
#include "flow/AchievementManager.h"

namespace zv::game {
namespace {

using Earned = bool AchievementManager::RunFlags::*;

// The game's achievements, told of every change of a hero's stats while it is installed, as the game
// manager passes the heroes' reports on.
class StatReports final : public AdventurerAchievements {
 public:
  StatReports() { AdventurerAchievements::Install(this); }
  ~StatReports() override { AdventurerAchievements::Install(nullptr); }
  StatReports(const StatReports&) = delete;
  StatReports& operator=(const StatReports&) = delete;
  void OnStatsChanged(const Adventurer& hero) override { game.OnStatsChanged(hero); }
  AchievementManager game;
};

// The game's achievements told of the heroes' blows and rounds, and the largest of each, for the figures.
class DamageRecord final : public FightAchievements {
 public:
  std::int64_t hit = 0;
  std::int64_t round = 0;
  AchievementManager game;
  void OnDamageDealt(std::int64_t damage) override {
    hit = std::max(hit, damage);
    game.OnDamageDealt(damage);
  }
  void OnRoundDamageDealt(std::int64_t damage) override {
    round = std::max(round, damage);
    game.OnRoundDamageDealt(damage);
  }
  bool Both() const { return game.Flags().assassin && game.Flags().destruction; }
};

// The achievements of stats, the stat each waits for and what it asks (for the figures; the game's
// achievements decide).
struct StatThreshold {
  AttributeType type;
  const char* achievement;
  std::int64_t at;
  Earned earned;
};
using Flags = AchievementManager::RunFlags;
constexpr StatThreshold kStatThresholds[] = {{AttributeType::Power, "Strength", 4000, &Flags::power},
                                             {AttributeType::Accuracy, "Dexterity", 4000, &Flags::accuracy},
                                             {AttributeType::Defense, "Tenacity", 4000, &Flags::defense},
                                             {AttributeType::Evasion, "Agility", 4000, &Flags::evasion},
                                             {AttributeType::Health, "Constitution", 50000, &Flags::health},
                                             {AttributeType::Sneak, "Aspect of Shadows", 10, &Flags::sneak}};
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
    // Whether the game's achievement is earned while the heroes are dressed with `make`; the most of the
    // stat and who, in `most`.
    const auto earned = [&](const std::function<std::shared_ptr<EquippableItem>(int)>& make,
                            std::pair<std::int64_t, std::string>& most) {
      StatReports reports;
      most = MostOf(threshold.type, make);
      return reports.game.Flags().*threshold.earned;
    };
    mode_ = GameMode::Classic;
    const FixedGameContext classic = ContextAt(kLateLevel);
    std::pair<std::int64_t, std::string> most;
    bool inClassic = false;
    {
      ScopedGameContext scoped(classic);
      // The kits are chosen first, so that the achievement judges only the heroes in them.
      MostOf(threshold.type, [this](int id) { return ToppedCopy(id); });
      inClassic = earned([this](int id) { return ToppedCopy(id); }, most);
    }
    if (inClassic) {
      std::printf("%-18s %6lld wanted, Classic best gear: %lld (%s)\n", threshold.achievement,
                  static_cast<long long>(threshold.at), static_cast<long long>(most.first), most.second.c_str());
      continue;
    }
    EXPECT_LT(most.first, threshold.at) << "the stat is reached in Classic, but the achievement is not earned";
    mode_ = GameMode::Endless;
    const FixedGameContext endless = ContextAt(kLateLevel);
    ScopedGameContext scoped(endless);
    int low = 15;
    int high = 15;
    std::pair<std::int64_t, std::string> reached;
    while (high <= 4000) {
      if (earned([high](int id) { return AtLevel(id, high); }, reached)) break;
      low = high;
      high *= 2;
    }
    ASSERT_LE(high, 4000) << "not reached at upgrade level 4000 in Endless either; Classic gives " << most.first;
    while (high - low > 1) {
      const int mid = (low + high) / 2;
      std::pair<std::int64_t, std::string> at;
      if (earned([mid](int id) { return AtLevel(id, mid); }, at)) {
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
  if (!record.Both()) {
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
      if (record.Both()) break;
    }
    EXPECT_LE(level, 2000) << "the damage achievements are out of reach";
  }
  Fight::SetAchievements(nullptr);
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
