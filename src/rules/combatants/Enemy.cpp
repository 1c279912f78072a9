/*
 * Turns an authored foe into one ready to fight at a given difficulty. Init chooses the abilities,
 * works the modifiers into one percentage for stats and one for health, writes them into the
 * level-up table and lets Entity apply that table to the attributes. The ability slots borrow from
 * the preset sets, so those sets must stay unchanged while a slot points into them. The date and
 * the reflection counts come from the installed context, a plain global pointer without locking.
 */
#include "rules/combatants/Enemy.h"

#include <algorithm>
#include <limits>

#include "core/GameContext.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/settings/GameModeSettings.h"
#include "core/settings/GlobalSettings.h"

namespace zv {

namespace {

class SystemEnemyContext final : public EnemyContext {
 public:
  int ReflectionScalingCount(DailyArenaType) const override { return 0; }
  DateTime UtcNow() const override { return DateTime::FromTimePoint(std::chrono::system_clock::now()); }
};

const SystemEnemyContext kDefaultContext;
// Borrowed, not owned; null means that Current answers with the default context.
const EnemyContext* installed = nullptr;

// Compounds two percentages: x + y + x * y / 100, the product rounded.
int64 Compound(int64 x, int64 y) {
  // 50 and 20 give 50 + 20 + 10 = 80, the same as 1.5 x 1.2 = 1.8. Saturating steps hold huge
  // modifiers at the limit instead of wrapping.
  const float product = static_cast<float>(SaturatingMul(x, y)) / 100.0f;
  return SaturatingAdd(SaturatingAdd(x, y), RoundToInt64(product));
}

// round(v * a / 100 + v) + a, as the empowered percentages are taken on by the mode bonus.
int64 WithModeBonus(int64 v, int64 a) {
  // For small numbers this equals Compound: 50 and 20 give round(10 + 50) + 20 = 80. Here v itself
  // passes through single precision, so above 16,777,216 it can lose its low digits.
  const auto fv = static_cast<float>(v);
  return SaturatingAdd(RoundToInt64(fv * static_cast<float>(a) / 100.0f + fv), a);
}

// x += round(r + r * x / 100). A rate past the float range is held at its top, so that it saturates
// rather than turning into NaN against a percentage of 0.
int64 AddReflection(int64 x, float r) {
  r = MinF(r, std::numeric_limits<float>::max());
  // An x of 100 and a rate of 30 add 30 + 30, giving 160.
  return SaturatingAdd(x, RoundToInt64(r + r * static_cast<float>(x) / 100.0f));
}

}  // namespace

const EnemyContext& EnemyContext::Current() { return installed ? *installed : kDefaultContext; }

void EnemyContext::Install(const EnemyContext* context) { installed = context; }

// The old pointer is saved before it is replaced, so scopes nest; they must end in reverse order,
// or a context that is already gone could be put back.
ScopedEnemyContext::ScopedEnemyContext(const EnemyContext& context) : previous_(installed) { installed = &context; }

ScopedEnemyContext::~ScopedEnemyContext() { installed = previous_; }

std::unique_ptr<Entity> Enemy::Clone() const { return CloneEnemy(); }

std::unique_ptr<Enemy> Enemy::CloneEnemy() const {
  auto enemy = std::make_unique<Enemy>();
  // CopyFields rebuilds the attributes from the base values and brings no level-up bonuses or
  // ability slots along. The copy is unscaled until Init is called with a level.
  CopyFields(*enemy);
  CopyEnemyParams(*enemy);
  return enemy;
}

void Enemy::CopyEnemyParams(Enemy& enemy) const {
  enemy.abilitySet_.clear();
  enemy.abilitySet_.reserve(abilitySet_.size());
  for (const PresetAbilitySet& set : abilitySet_) {
    PresetAbilitySet copy;
    copy.Abilities.reserve(set.Abilities.size());
    // Each ability is cloned with the new enemy as owner. A null entry stays null, so the
    // positions that Init maps to slots do not shift.
    for (const auto& ability : set.Abilities) copy.Abilities.push_back(ability ? ability->Clone(&enemy) : nullptr);
    // A set holds unique_ptrs and can only be moved.
    enemy.abilitySet_.push_back(std::move(copy));
  }
  enemy.skillMode_ = skillMode_;
  enemy.randomAbilitiesIds_ = randomAbilitiesIds_;
  enemy.defaultAbility_ = defaultAbility_ ? defaultAbility_->Clone(&enemy) : nullptr;
}

void Enemy::SetDefaultAbility(std::unique_ptr<Ability> ability) {
  defaultAbility_ = std::move(ability);
  if (defaultAbility_) defaultAbility_->SetOwner(this);
}

std::int32_t Enemy::DailySeed(const DateTime& now, int offset) {
  // Date() drops the time of day, so the seed holds for a whole UTC day. The two halves of the
  // tick count are folded by XOR, and the offset is added unsigned because signed overflow would
  // be undefined.
  const auto ticks = static_cast<std::uint64_t>(now.Date().Ticks());
  const auto hash = static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
  return static_cast<std::int32_t>(hash + static_cast<std::uint32_t>(offset));
}

void Enemy::RollRandomAbilities(int offset) {
  const std::int32_t seed = DailySeed(EnemyContext::Current().UtcNow(), offset);
  SeededRandom random(static_cast<std::uint32_t>(seed));
  std::vector<PresetAbilitySet*> left;
  for (PresetAbilitySet& set : abilitySet_) left.push_back(&set);
  const int sets = std::min(static_cast<int>(left.size()), kAbilitySlots);
  for (int slot = 0; slot < sets; ++slot) {
    // Each slot takes two draws, first the set and then the ability. Adding, dropping or
    // reordering a draw changes the picks that follow for the same seed.
    const int pick = random.Range(0, static_cast<int>(left.size()));
    PresetAbilitySet& set = *left[static_cast<std::size_t>(pick)];
    const int index = random.Range(0, static_cast<int>(set.Abilities.size()));
    Ability* ability = set.Abilities.empty() ? nullptr : set.Abilities[static_cast<std::size_t>(index)].get();
    if (ability) ability->SetOwner(this);
    SetAbility(slot, ability);
    // Removing the set keeps it from filling a second slot: with A, B and C, pick 1 takes B and
    // leaves A and C.
    left.erase(left.begin() + pick);
  }
}

void Enemy::Init(int level, int modifier, int healthModifier, int empower, int offset, DailyArenaType dailyArenaType) {
  const GameMode mode = GameContext::Current().CurrentGameMode();
  const GlobalSettings& global = GlobalSettings::Instance();
  const bool endless = mode == GameMode::Endless;
  // The raised level serves only to choose the preset set below; it does not enter the
  // percentages.
  if (mode == GameMode::Hard) level += 1;
  if (mode == GameMode::Nightmare) level += 2;

  const bool reflection = skillMode_ == EnemySkillMode::Reflection;
  if (reflection) {
    RollRandomAbilities(offset);
  } else if (!abilitySet_.empty()) {
    // With five sets, level 3 in Nightmare becomes 5 and is held at index 4, the last set.
    const int index = std::clamp(level, 0, static_cast<int>(abilitySet_.size()) - 1);
    PresetAbilitySet& set = abilitySet_[static_cast<std::size_t>(index)];
    const int count = static_cast<int>(set.Abilities.size());
    // A short set leaves no ability of a previous level behind.
    for (int slot = 0; slot < kPresetSetSize; ++slot) {
      Ability* ability = slot < count ? set.Abilities[static_cast<std::size_t>(slot)].get() : nullptr;
      if (ability) ability->SetOwner(this);
      SetAbility(slot, ability);
    }
  }

  // Removal needs the ids stored in the table, so it comes before clear(). The other way round,
  // the old bonuses would stay on the attributes and pile up with each Init.
  RemoveLevelUpBonuses();
  LevelUpBonuses().clear();

  const int64 a = GameModeSettings::Instance().EnemyStatBonuses();
  int64 stats = 0;
  int64 health = 0;
  if (empower <= 0) {
    stats = Compound(modifier, a);
    health = Compound(healthModifier, a);
  } else {
    // Empowering compounds first and the mode bonus second. With a modifier of 50, an empower
    // share of 20 in total and a mode bonus of 20: 50 becomes 80, then round(16 + 80) + 20 = 116.
    const int64 s1 = Compound(modifier, SaturatingMul(empower, global.EmpowerStatsBonus));
    const int64 h1 = Compound(healthModifier, SaturatingMul(empower, global.EmpowerHealthBonus));
    stats = WithModeBonus(s1, a);
    health = WithModeBonus(h1, a);
  }

  if (reflection) {
    int count = 0;
    switch (dailyArenaType) {
      case DailyArenaType::AspectReflection:
      case DailyArenaType::VoidReflection:
      case DailyArenaType::VevizReflection:
        count = EnemyContext::Current().ReflectionScalingCount(dailyArenaType);
        // The inner max keeps the upper bound from falling below the lower one, for which
        // std::clamp is undefined. Arena types not listed keep a count of 0 and skip the minimum.
        count = std::clamp(count, global.ReflectionMinScaling,
                           std::max(global.ReflectionMinScaling, endless ? 1'000'000 : global.ReflectionMaxScaling));
        break;
    }
    float s = 0;
    float h = 0;
    if (endless) {
      health = SaturatingAdd(health, 100);
      if (count >= 1) {
        // Growth is exponential here: a count of 2 gives about 6.09 for stats and 21 for health.
        // Large counts overflow to infinity, which AddReflection holds at the float maximum.
        s = (PowF(1.03f, static_cast<float>(count)) - 1.0f) * 100.0f;
        h = (PowF(1.1f, static_cast<float>(count)) - 1.0f) * 100.0f;
      }
    } else {
      s = h = global.ReflectionScalingPerCount * static_cast<float>(count);
    }
    stats = AddReflection(stats, s);
    health = AddReflection(health, h);
  }

  const int statPercent = SaturateToInt(stats);
  const int healthPercent = SaturateToInt(health);
  auto& table = LevelUpBonuses();
  // Innate stats grow with the stat percentage: an innate 20 at 50 percent becomes 30. In Endless
  // the base is scaled and rounded first.
  for (const BonusAttribute* innate : {&Record().innateStat, &Record().innateStat2}) {
    if (innate->type == AttributeType::NONE) continue;
    int64 base = innate->BonusValue();
    if (endless) base = RoundToInt64(Record().endlessBaseStatsBonus * static_cast<float>(base));
    const float factor = 1.0f + static_cast<float>(statPercent) / 100.0f;
    table[innate->type] =
        BonusAttribute(innate->isPercentBased, RoundToInt64(factor * static_cast<float>(base)), innate->type);
  }
  // The table has one entry per type, so these five, written last, take the place of an innate
  // entry of the same type.
  table[AttributeType::Power] = BonusAttribute(true, statPercent, AttributeType::Power);
  table[AttributeType::Accuracy] = BonusAttribute(true, statPercent, AttributeType::Accuracy);
  table[AttributeType::Health] = BonusAttribute(true, healthPercent, AttributeType::Health);
  table[AttributeType::Defense] = BonusAttribute(true, statPercent, AttributeType::Defense);
  table[AttributeType::Evasion] = BonusAttribute(true, statPercent, AttributeType::Evasion);
  // This also stores the new ids in the table, which the next Init needs for the removal.
  ApplyLevelUpBonuses();

  SetWounds(0);
  SetLastKnownWounds(0);
  SetWhiteflameThisTurn(0);
  WhiteflameCount = 0;
  ConcentrationCount = 0;
  // Comes last, so that health is filled to the maximum that holds after the new bonuses and with
  // the wounds cleared.
  ResetHealth();
}

}  // namespace zv
