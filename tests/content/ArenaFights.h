#pragma once
// Fights of the game's own arenas against teams of the game's own heroes, as a guild of a given level
// fields them: path points spent on each hero's recommended path, the path reward it has earned, and
// the best crafted gear and runes of one tier for each hero's way of fighting. Every fight draws its
// hit rolls from a seeded generator, so a win rate is the same on every run.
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
#include "rules/fight/FightArena.h"
#include "rules/fight/FightResults.h"
#include "rules/fight/HitCalculator.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/world/Arena.h"
#include "rules/world/WorldContext.h"

namespace zv::game {

class ArenaEnemies final : public EnemyTable {
 public:
  explicit ArenaEnemies(const LoadedContent& content) {
    for (const auto& enemy : content.records.enemies) enemies_[enemy->Record().entityName] = enemy.get();
  }
  std::unique_ptr<Enemy> GetEnemyByName(const std::string& name) const override {
    const auto it = enemies_.find(name);
    return it == enemies_.end() ? nullptr : it->second->CloneEnemy();
  }

 private:
  std::map<std::string, const Enemy*> enemies_;
};

// How a hero fights and wants to be geared: its row, what each point of a stat is worth to it, and
// the rune kinds it takes, first choice first.
// The map button of one arena, as far as a fight asks for it.
class StageIcon final : public FightArenaIcon {
 public:
  explicit StageIcon(Arena& arena) : arena_(arena) {}
  FightArena* ArenaOfFirstStage() override { return &arena_; }
  FightArena* CurrentArena() override { return &arena_; }

 private:
  Arena& arena_;
};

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

class ArenaFightsTest : public GameRecordsTest {
 protected:
  static constexpr int kFights = 40;

  void SetUp() override {
    GameRecordsTest::SetUp();
    if (IsSkipped()) return;
    enemies_ = std::make_unique<ArenaEnemies>(Content());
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

  const Adventurer* Hero(const std::string& name) const {
    for (const auto& hero : Heroes())
      if (hero->BaseName() == name) return hero.get();
    ADD_FAILURE() << "no hero " << name;
    return Heroes().front().get();
  }

  const Arena* FindArena(const std::string& id) const {
    for (const auto& arena : Content().records.arenas)
      if (arena->ID() == id) return arena.get();
    return nullptr;
  }

  std::vector<const Arena*> ArenasOfZone(int zone) const {
    std::vector<const Arena*> arenas;
    for (const auto& arena : Content().records.arenas)
      if (arena->ZoneID() == zone) arenas.push_back(arena.get());
    return arenas;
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
      const bool weaponSlot = slot == EquipmentSlot::Weapon;
      if (weaponSlot) {
        if (!item->IsWeapon() || item->Slot() == EquipmentSlot::Offhand) continue;
        if (brought && (item->Slot() != brought->Slot() || Aim(item->AbilityValue()) != Aim(brought->AbilityValue())))
          continue;
      } else if (item->Slot() != slot) {
        continue;
      }
      auto copy = std::dynamic_pointer_cast<EquippableItem>(item->Clone());
      const double worth = Worth(*copy, kit);
      if (worth > bestWorth) bestWorth = worth, best = item;
    }
    return best ? std::dynamic_pointer_cast<EquippableItem>(best->Clone()) : nullptr;
  }

  // Spends the guild's path points on the hero's recommended path, ten to a node in order, and puts
  // on the reward the path has earned.
  static void SpendPathPoints(Adventurer& hero, int points) {
    const int p = hero.RecommendedPathIndex();
    if (p < 0 || p >= static_cast<int>(hero.Paths().size())) return;
    const AdventurerPath& path = *hero.Paths()[static_cast<std::size_t>(p)];
    hero.RemoveLevelUpBonuses();
    hero.LevelUpBonuses().clear();
    hero.PathBonuses().resize(3);
    int left = std::min(points, 50), spent = 0;
    for (int n = 0; n < AdventurerPath::kNodes && left > 0; ++n) {
      const int here = std::min(10, left);
      left -= here;
      spent += here;
      hero.PathBonuses()[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)] = here;
      for (const BonusAttribute& bonus : path.Nodes()[static_cast<std::size_t>(n)].bonusAttributes) {
        BonusAttribute& sum = hero.LevelUpBonuses()[bonus.GetAttributeType()];
        sum = BonusAttribute(false, sum.BonusValue() + bonus.BonusValue() * here, bonus.GetAttributeType());
      }
    }
    hero.PathPoints = left;
    hero.ApplyLevelUpBonuses();
    if (const auto index = AdventurerPath::RewardIndex(spent)) {
      auto reward =
          std::dynamic_pointer_cast<EquippableItem>(path.Bonuses().at(std::min<std::size_t>(*index, 2))->Clone());
      constexpr EquipmentSlot kSlots[] = {EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2,
                                          EquipmentSlot::PassiveRune3};
      hero.EquipItem(reward, kSlots[p], false, true);
    }
  }

  // The best rune of each kind the hero takes, of the tier or below, while its Focus pays for them.
  void EquipRunes(Adventurer& hero, const HeroKit& kit, int tier, const std::vector<HeroKit>& team) const {
    std::vector<std::shared_ptr<EquippableItem>> chosen;
    for (const AbilityEffectType kind : kit.runeKinds) {
      const EquippableItem* best = nullptr;
      for (const auto& record : Content().records.items) {
        const auto* rune = dynamic_cast<const EquippableRune*>(record.get());
        if (!rune || rune->ItemLevel() > tier || !Craftable(*rune, team) || !rune->AbilityValue()) continue;
        const AbilityEffectType type = rune->AbilityValue()->EffectType();
        const bool strike = HasFlag(type, AbilityEffectType::Strike);
        if (kind == AbilityEffectType::Strike ? !strike : (strike || !HasFlag(type, kind))) continue;
        if (!best || rune->ItemLevel() > best->ItemLevel() ||
            (rune->ItemLevel() == best->ItemLevel() && rune->ItemID() > best->ItemID()))
          best = rune;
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

  std::unique_ptr<Adventurer> Field(const HeroKit& kit, const GuildStage& stage, const std::vector<HeroKit>& team) {
    const Adventurer& recruit = *Hero(kit.hero);
    std::unique_ptr<Adventurer> hero = recruit.CloneAdventurer();
    hero->EquipStartingItems();
    SpendPathPoints(*hero, stage.guildLevel);
    for (const EquipmentSlot slot :
         {EquipmentSlot::Weapon, EquipmentSlot::Offhand, EquipmentSlot::Head, EquipmentSlot::Chest,
          EquipmentSlot::Hands, EquipmentSlot::Feet, EquipmentSlot::Aura}) {
      const EquippableItem* weapon = hero->GetEquippedItem(EquipmentSlot::Weapon);
      if (slot == EquipmentSlot::Offhand && weapon && weapon->TwoHanded()) continue;
      auto piece = BestPiece(*hero, kit, slot, stage.tier, team);
      if (!piece) continue;
      const EquipmentSlot into = piece->Slot() == EquipmentSlot::Weapon2h ? EquipmentSlot::Weapon : piece->Slot();
      hero->UnEquipItem(into, true, true, false, true);
      hero->EquipItem(piece, into, false, true);
    }
    EquipRunes(*hero, kit, stage.tier, team);
    return hero;
  }

  // Where the heroes stand: each in the first open place of the row it fights from, then those left
  // over in the places still open; a hero for whom no place is open stays home.
  static std::vector<std::pair<const HeroKit&, std::size_t>> Places(const std::vector<HeroKit>& team,
                                                                    const bool (&open)[4]) {
    bool taken[4] = {};
    std::vector<int> placeOf(team.size(), -1);
    for (int pass = 0; pass < 2; ++pass)
      for (std::size_t h = 0; h < team.size(); ++h) {
        if (placeOf[h] >= 0) continue;
        for (std::size_t p = 0; p < 4; ++p) {
          const bool front = p < 2;
          if (!open[p] || taken[p] || (pass == 0 && front != team[h].front)) continue;
          taken[p] = true;
          placeOf[h] = static_cast<int>(p);
          break;
        }
      }
    std::vector<std::pair<const HeroKit&, std::size_t>> places;
    for (std::size_t h = 0; h < team.size(); ++h)
      if (placeOf[h] >= 0) places.emplace_back(team[h], static_cast<std::size_t>(placeOf[h]));
    return places;
  }

  // The share of fights the team, each hero in the row it fights from, wins against the arena at level 0.
  double WinRate(const std::vector<HeroKit>& team, const GuildStage& stage, const std::string& arenaID) {
    const Arena* template_ = FindArena(arenaID);
    if (!template_) {
      ADD_FAILURE() << "no arena " << arenaID;
      return 0;
    }
    FixedGameContext context;
    context.guildLevel = stage.guildLevel;
    ScopedGameContext scoped(context);
    int wins = 0;
    for (int i = 0; i < kFights; ++i) {
      std::unique_ptr<Arena> arena = template_->Clone(*enemies_);
      if (Won(team, stage, *arena, static_cast<std::uint64_t>(i) + 1)) ++wins;
    }
    return static_cast<double>(wins) / kFights;
  }

  // An arena whose foes keep what they lost (an aspect), fought again and again by the team, rested
  // each time: the foes get back their share of health after each fight they win, as the map gives
  // it. The number of fights it takes to bring them down, or 0 when `most` fights do not.
  int FightsToWearDown(const std::vector<HeroKit>& team, const GuildStage& stage, const std::string& arenaID, int most,
                       std::uint64_t seed) {
    const Arena* template_ = FindArena(arenaID);
    if (!template_) {
      ADD_FAILURE() << "no arena " << arenaID;
      return 0;
    }
    FixedGameContext context;
    context.guildLevel = stage.guildLevel;
    ScopedGameContext scoped(context);
    std::unique_ptr<Arena> arena = template_->Clone(*enemies_);
    const float heal = arena->EternalHealingRatio();
    for (int fight = 1; fight <= most; ++fight) {
      std::vector<float> atStart;
      for (const auto& enemy : arena->Enemies()) atStart.push_back(enemy->CurrentHealthRatio());
      if (Won(team, stage, *arena, seed * 1000 + static_cast<std::uint64_t>(fight))) return fight;
      for (std::size_t e = 0; e < arena->Enemies().size(); ++e) {
        Entity& enemy = *arena->Enemies()[e];
        enemy.ForceSetCurrentHealthRatio(std::min(enemy.CurrentHealthRatio() + heal, atStart[e] + heal));
      }
    }
    return 0;
  }

  // One fight of the team, fielded afresh, against the arena's foes as they stand.
  bool Won(const std::vector<HeroKit>& team, const GuildStage& stage, Arena& arena, std::uint64_t seed) {
    FixedGameContext context;
    context.guildLevel = stage.guildLevel;
    ScopedGameContext scoped(context);
    constexpr CombatPosition kPlaces[] = {CombatPosition::TopFront, CombatPosition::BotFront, CombatPosition::TopBack,
                                          CombatPosition::BotBack};
    const bool open[] = {arena.Record().topFrontEnabled, arena.Record().botFrontEnabled, arena.Record().topBackEnabled,
                         arena.Record().botBackEnabled};
    SeededRandom random(seed);
    HitCalculator::SetRandom(&random);
    Fight::SetRandom(&random);
    ScopedRandom shared(random);
    guild_.inventory.clear();
    std::vector<std::unique_ptr<Adventurer>> heroes;
    std::vector<Entity*> left;
    for (const auto& [kit, place] : Places(team, open)) {
      heroes.push_back(Field(kit, stage, team));
      heroes.back()->CurrentCombatPosition = kPlaces[place];
      left.push_back(heroes.back().get());
    }
    std::vector<Entity*> right;
    for (const auto& enemy : arena.Enemies()) right.push_back(enemy.get());
    // An aspect's fight, like the map button's, keeps its foes' health as they stand; the others start
    // them whole.
    StageIcon icon(arena);
    Fight fight(left, right, arena.Eternal() ? &icon : nullptr, 0, false);
    const bool won = fight.StartFight(arena.RoundDuration(), 0, 0, false).winningSide == LeftRight::Left;
    // What the heroes left on the foes goes with them, as after every fight on the map.
    for (Entity* enemy : right) enemy->RemoveLastingEffects();
    HitCalculator::SetRandom(nullptr);
    Fight::SetRandom(nullptr);
    return won;
  }

  std::unique_ptr<ArenaEnemies> enemies_;
};

}  // namespace zv::game
