#pragma once
// The best gear that can be had, chosen from the authored records alone: every hero dressed as a guild
// at the end of the game has it (a full workshop tree, every piece the hero's way of fighting wants most
// among all the gear that can be crafted or found, upgraded and raised in rarity as far as the rules go,
// with its infusion slots filled, the best runes its Focus pays for, and the fifty path points of a guild
// at level 50), and the bars its fights are held to.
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
        if (RuneOfKind(*rune, kind) && OutranksRune(*rune, best)) best = rune;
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
    if (stages.size() != 2) {
      ADD_FAILURE() << "Veviz has " << stages.size() << " stages, not two";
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

constexpr double kWon = 0.75;
// Fights a rate is drawn from where every fight is won or nearly: enough to tell a rate below the bar.
constexpr int kSweepFights = 20;
// Veviz as a guild meets it late, many victories on: fifteen levels up, in the Nightmare mode. The late
// team of four beats it there, while three of them alone seldom do.
constexpr int kLateVevizLevel = 15;

}  // namespace zv::game
