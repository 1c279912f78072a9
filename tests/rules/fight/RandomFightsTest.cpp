// Thousands of fights between randomly built teams, with every kind of effect and most stats: each must
// end, keep health within its bounds, count one death per fallen combatant, and leave every stat as it
// found it once the effects are cleared.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "FightTestSupport.h"
#include "core/Random.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/combatants/LastingEffect.h"

namespace zv::test::fights {
namespace {

// RandomStats adds these on top of the five main stats. A type listed here gets a value from 0 to
// 120 unless RandomStats has a case of its own for it.
constexpr AttributeType kExtraStats[] = {
    AttributeType::Lifesteal,       AttributeType::Riposte,       AttributeType::Taunt,
    AttributeType::Reflect,         AttributeType::Recovery,      AttributeType::Whiteflame,
    AttributeType::Inspire,         AttributeType::Berserk,       AttributeType::Bloodrage,
    AttributeType::Spellweave,      AttributeType::Sneak,         AttributeType::Mastery,
    AttributeType::Maniac,          AttributeType::Predator,      AttributeType::Exalted,
    AttributeType::Divinity,        AttributeType::MindOverBody,  AttributeType::VoidLink,
    AttributeType::HealingReceived, AttributeType::Penetration,   AttributeType::CriticalDamage,
    AttributeType::Cybermancy,      AttributeType::Concentration, AttributeType::Augment,
    AttributeType::Aegis,           AttributeType::Nullify,       AttributeType::Temporal,
    AttributeType::Prowess,         AttributeType::Confidence,    AttributeType::LoneWolf,
    AttributeType::Adapt,           AttributeType::Hybrid,
};

// Strike and CyberStrike are left out on purpose: RandomAbility puts them in itself, and only
// where the ability may strike.
constexpr EffectMode kModes[] = {EffectMode::Damage,        EffectMode::PureDamage,  EffectMode::Heal,
                                 EffectMode::Buff,          EffectMode::Debuff,      EffectMode::Silence,
                                 EffectMode::BerserkDamage, EffectMode::BonusDamage, EffectMode::NONE};

// Drawn for every effect whatever its mode, so a damage effect carries an affected attribute too.
constexpr AttributeType kBuffable[] = {AttributeType::Power,      AttributeType::Defense,  AttributeType::Health,
                                       AttributeType::Evasion,    AttributeType::Accuracy, AttributeType::Taunt,
                                       AttributeType::Lifesteal,  AttributeType::Divinity, AttributeType::Riposte,
                                       AttributeType::Whiteflame, AttributeType::Nullify,  AttributeType::Aegis};

// Builds both sides from one stream of random numbers. The order of the draws decides the teams,
// so adding, dropping or moving a single draw changes every later fight of a seeded run. The
// source is held by reference and must outlive this object.
class RandomTeams {
 public:
  explicit RandomTeams(RandomSource& random) : random_(random) {}

  void Build(Roster& roster) {
    BuildSide(roster, true);
    BuildSide(roster, false);
  }

 private:
  // Both ends are included: Range stops short of its upper bound, hence the + 1. Pick(0, 3) gives
  // 0, 1, 2 or 3, so a test for 0 holds for one value in four.
  int Pick(int lo, int hi) { return random_.Range(lo, hi + 1); }

  // From C++17 on, a chain of calls evaluates its arguments from left to right, so Health is drawn
  // first and Evasion last, and a seed gives the same stats with each compiler.
  Stats RandomStats() {
    Stats stats = Stats()
                      .Health(Pick(50, 3000))
                      .Power(Pick(10, 400))
                      .Defense(Pick(10, 400))
                      .Accuracy(Pick(10, 400))
                      .Evasion(Pick(10, 400));
    // Each extra is drawn on its own, so the same type can come up twice for one combatant.
    const int extras = Pick(0, 5);
    for (int i = 0; i < extras; ++i) {
      const AttributeType type = kExtraStats[Pick(0, static_cast<int>(std::size(kExtraStats)) - 1)];
      const int hi = type == AttributeType::Bloodrage || type == AttributeType::Spellweave ? 1500
                     : type == AttributeType::Sneak || type == AttributeType::VoidLink     ? 3
                                                                                           : 120;
      // Recovery and HealingReceived alone can be negative, down to -60. The others start at 0, so
      // an extra stat may also be present without any value.
      stats.With(type, Pick(type == AttributeType::Recovery || type == AttributeType::HealingReceived ? -60 : 0, hi));
    }
    return stats;
  }

  // The fields are drawn independently of the mode, which yields odd mixtures on purpose, such as
  // a heal aimed at enemies or a buff with a negative value.
  AbilityEffectRecord RandomEffect() {
    AbilityEffectRecord record;
    record.effectMode = kModes[Pick(0, static_cast<int>(std::size(kModes)) - 1)];
    // Drawn by number: a targeting whose value lies above 9 is not tried until this bound is
    // raised.
    record.targetingMode = static_cast<Targeting>(Pick(0, 9));
    record.faction = static_cast<Faction>(Pick(0, 3));
    // Draws of NONE and All are replaced, so that every effect ends up with exactly one side.
    if (record.faction == Faction::NONE || record.faction == Faction::All) {
      record.faction = Pick(0, 1) ? Faction::Enemies : Faction::Allies;
    }
    record.scalingAttribute = Pick(0, 3) ? AttributeType::Power : AttributeType::NONE;
    record.scalingValue = static_cast<float>(Pick(0, 150)) * 0.01f;
    record.effectValue = Pick(-20, 200);
    record.affectedAttribute = kBuffable[Pick(0, static_cast<int>(std::size(kBuffable)) - 1)];
    record.percentBased = Pick(0, 1) == 1;
    record.canStack = Pick(0, 1) == 1;
    record.targetLocked = Pick(0, 3) == 0;
    // The inner draw happens only when the outer one gives 0, so the number of draws per effect
    // varies. One effect in four lasts 1 to 8 turns.
    record.duration = Pick(0, 3) == 0 ? Pick(1, 8) : 0;
    // One effect in five draws its count from 0 to 3, which brings in effects that strike zero
    // times.
    record.strikeCount = Pick(0, 4) == 0 ? Pick(0, 3) : 1;
    return record;
  }

  // The roster makes the ability and the callers store its address, so the roster must live as
  // long as the combatants use it. Weapon and default abilities are built with mayStrike false: a
  // Strike effect uses the weapon skill, and a weapon holding one would strike with itself.
  Ability& RandomAbility(Roster& roster, Entity& owner, const std::string& name, bool mayStrike) {
    Ability& ability = roster.NewAbility(name, &owner, {});
    const int effects = Pick(1, 3);
    for (int i = 0; i < effects; ++i) {
      AbilityEffectRecord record = RandomEffect();
      // One effect in seven becomes a strike. It keeps the targeting, faction and values already
      // drawn; only the mode and the count are replaced.
      if (mayStrike && Pick(0, 6) == 0) {
        record.effectMode = Pick(0, 1) ? EffectMode::Strike : EffectMode::CyberStrike;
        record.strikeCount = Pick(0, 2);
      }
      ability.AddEffect(record);
    }
    // Three abilities in four stay free, the kind that Bloodrage can repeat.
    ability.SetRuneCost(Pick(0, 3) == 0 ? Pick(1, 5) : 0);
    return ability;
  }

  void BuildSide(Roster& roster, bool heroes) {
    // The places still open. Each pick is erased, so no two combatants of a side share one: if
    // index 1 is picked first, place 2 goes and 1, 3 and 4 remain.
    std::vector<int> places = {1, 2, 3, 4};
    const int count = Pick(1, 4);
    for (int i = 0; i < count; ++i) {
      const int at = Pick(0, static_cast<int>(places.size()) - 1);
      const auto place = static_cast<CombatPosition>(places[at]);
      places.erase(places.begin() + at);
      // Names such as H0 and E0 are unique within a fight, which the count of deaths by name
      // relies on.
      const std::string name = (heroes ? "H" : "E") + std::to_string(i);
      Entity* entity = nullptr;
      if (heroes) {
        TestHero& hero = roster.Hero(name, place, RandomStats());
        hero.rune = &RandomAbility(roster, hero, name + " weapon", false);
        entity = &hero;
      } else {
        TestEnemy& enemy = roster.Enemy(name, place, RandomStats());
        enemy.defaultAbility = &RandomAbility(roster, enemy, name + " default", false);
        entity = &enemy;
      }
      for (int slot = 0; slot < 5; ++slot) {
        // One slot in six stays empty, so turns without a skill to use are covered as well.
        if (Pick(0, 5) > 0)
          entity->SetAbility(slot, &RandomAbility(roster, *entity, name + " " + std::to_string(slot), true));
      }
    }
  }

  RandomSource& random_;
};

// Every raw stat and the counters that lasting effects change.
std::vector<int64> StatPrint(const Entity& entity) {
  std::vector<int64> print;
  // Both values go in, so a buff taken back from one but not from the other still shows as a
  // difference.
  for (const Attribute& attribute : entity.Attributes()) {
    print.push_back(attribute.Value());
    print.push_back(attribute.PreBuffValue());
  }
  print.push_back(entity.StackingPositiveEffects);
  print.push_back(entity.StackingNegativeEffects);
  print.push_back(entity.GetTotalPositiveEffects());
  print.push_back(entity.GetTotalNegativeEffects());
  return print;
}

// Fight holds the special attack and its proxy in static state and takes ownership of both. The
// destructor clears them so that they do not reach the tests that follow.
class RandomFightsTest : public FightTest {
 protected:
  RandomFightsTest() {
    auto special = std::make_unique<Ability>();
    special->SetAbilityName("Cyber Attack");
    special->AddEffect(Attack(Targeting::Melee, 0));
    Fight::SetCybermancy(std::move(special));
    auto proxy = std::make_unique<CyberEntity>();
    proxy->Init();
    Fight::SetCyberEntity(std::move(proxy));
  }
  ~RandomFightsTest() override {
    Fight::SetCybermancy(nullptr);
    Fight::SetCyberEntity(nullptr);
  }
};

TEST_F(RandomFightsTest, FightsBetweenRandomTeamsEndCleanly) {
  // One stream feeds the teams, the hit rolls and the fight. A failing fight n can therefore be
  // repeated only by running all the fights before it.
  SeededRandom seeded(20261229);
  HitCalculator::SetRandom(&seeded);
  Fight::SetRandom(&seeded);
  SettingsSet set;
  // The two limits appear again as 40 and 60 in the loop below and must change together with it.
  set.iap.PracticeFightRoundLimit = 40;
  set.gameModes.NightmareRoundLimit = 60;
  ScopedSettings limits(set);
  gameContext.gameMode = GameMode::Nightmare;

  constexpr int kFights = 2000;
  std::map<LeftRight, int> wins;
  int decided = 0;
  for (int n = 0; n < kFights; ++n) {
    SCOPED_TRACE("fight " + std::to_string(n));
    Roster local;
    RandomTeams(seeded).Build(local);
    std::vector<Entity*> everyone = local.Heroes();
    for (Entity* enemy : local.Enemies()) everyone.push_back(enemy);
    std::vector<std::vector<int64>> before;
    before.reserve(everyone.size());
    // Taken before the Fight is constructed, so that changes made by its constructor would count
    // too.
    for (Entity* entity : everyone) before.push_back(StatPrint(*entity));

    // The periods 3, 4 and 7 share no factor, so every combination of the three settings comes up
    // once in 84 fights, at least 23 times in 2,000.
    const bool practice = n % 3 == 0;
    Fight fight(local.Heroes(), local.Enemies(), nullptr, n % 4, practice);
    FightResults results = fight.StartFight(1, 1, 0, n % 7 == 0);
    ++wins[results.winningSide];

    const int limit = practice ? 40 : 60;
    ASSERT_GE(results.totalRounds, 0);
    // Rounds are counted from 0: a fight stopped by a limit of 40 reports 39.
    ASSERT_LT(results.totalRounds, limit);
    ASSERT_FALSE(results.replayDataEntries.empty());
    for (const FightReplayDataEntry& entry : results.replayDataEntries) {
      for (int i = 0; i < 8; ++i) {
        const float ratio = entry.Ratio(i);
        // A ratio of -1 marks a place where nobody stands; it is stored as such, so an exact
        // comparison works.
        ASSERT_TRUE(ratio == -1.0f || (ratio >= 0.0f && ratio <= 1.0f)) << "place " << i << " ratio " << ratio;
      }
    }
    // A decided fight has its closing snapshot with one side wholly down.
    const std::vector<std::string> lines = Describe(*results.newCombatLog);
    const std::string& last = lines.back();
    ASSERT_TRUE(last == "Victory" || last == "Defeat" || last == "HeroesFled " + std::to_string(limit)) << last;
    if (last != "HeroesFled " + std::to_string(limit)) ++decided;

    std::map<std::string, int> deaths;
    for (const CombatLogDeathEvent& death : results.newCombatLog->DeathEvents()) ++deaths[death.name];
    for (Entity* entity : everyone) {
      // Looking up a name without a death inserts 0, which is what a survivor must have.
      ASSERT_EQ(deaths[entity->GetName()], entity->Fainted() ? 1 : 0) << entity->GetName();
      ASSERT_GE(entity->CurrentHealth(), 0);
      ASSERT_LE(entity->CurrentHealth(), entity->MaxHealth());
    }

    // The heroes' effects are gone with the fight; the enemies' go when their button releases them.
    std::vector<Entity*> enemies = local.Enemies();
    RemoveLastingEffectsOf(enemies);
    for (std::size_t i = 0; i < everyone.size(); ++i) {
      ASSERT_TRUE(everyone[i]->OwnedEffects().empty());
      ASSERT_EQ(StatPrint(*everyone[i]), before[i]) << everyone[i]->GetName();
    }
  }
  // The teams are random enough to give both outcomes and both endings.
  EXPECT_GT(wins[LeftRight::Left], kFights / 10);
  // Running out of rounds counts as a win for the right side, so this number includes the fights
  // from which the heroes fled.
  EXPECT_GT(wins[LeftRight::Right], kFights / 10);
  EXPECT_GT(decided, kFights / 10);
  // At least one fight must run into its round limit, or that ending would go untested.
  EXPECT_LT(decided, kFights);
}

}  // namespace
}  // namespace zv::test::fights
