/*
 * Drives lasting effects through the entity that owns them instead of one by one. A small helper
 * bundles a caster, its log and its abilities. Effects created from those abilities land in the
 * caster's list, and a single call then ticks or removes the whole list. The tests check that
 * ticks are grouped into shared log lines and that expiry or removal leaves no trace on the
 * targets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Combatants.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/LastingEffect.h"
#include "rules/fight/CombatLog.h"

namespace zv {
namespace {

using test::MakeCombatant;
using test::TestEnemy;
using T = AttributeType;

// Buffs are aimed at allies and other modes at enemies. Stacking is not set, so two buffs from
// such records do not add up.
AbilityEffectRecord OverTime(EffectMode mode, int duration) {
  AbilityEffectRecord r;
  r.targetingMode = Targeting::Melee;
  r.faction = mode == EffectMode::Buff ? Faction::Allies : Faction::Enemies;
  r.effectMode = mode;
  r.affectedAttribute = T::Power;
  r.duration = duration;
  return r;
}

struct Caster {
  Caster() : entity(MakeCombatant({.health = 1000})), log(std::make_shared<CombatLog>()) { entity->SetCombatLog(log); }
  // Each ability lives in its own allocation, so the returned reference stays valid when a later
  // call makes the vector grow. The first test relies on this by holding effects of two abilities
  // at once.
  Ability& Skill(const std::string& name, const AbilityEffectRecord& record) {
    auto& ability = *abilities.emplace_back(std::make_unique<Ability>());
    ability.SetAbilityName(name);
    ability.AddEffect(record);
    ability.SetOwner(entity.get());
    return ability;
  }
  // AddNextLines runs before the count is read, so that whatever it adds is scanned too. Positions
  // without a side line give null and are skipped. The returned pointers refer to lines held by
  // the log.
  std::vector<const AddedLine*> Lines(AddedLineType kind) {
    log->AddNextLines();
    std::vector<const AddedLine*> found;
    for (std::size_t i = 0; i < log->LineCount(); ++i) {
      const AddedLine* line = log->SideLineAt(i);
      if (line && line->LineType() == kind) found.push_back(line);
    }
    return found;
  }

  std::unique_ptr<Entity> entity;
  std::shared_ptr<CombatLog> log;
  std::vector<std::unique_ptr<Ability>> abilities;
};

TEST(OwnedEffects, TicksOfOneAbilityModeAndTargetShareALine) {
  Caster caster;
  auto target = MakeCombatant<TestEnemy>({.health = 1000});
  auto other = MakeCombatant<TestEnemy>({.health = 1000});
  AbilityEffect& hex = *caster.Skill("Hex", OverTime(EffectMode::PureDamage, 3)).Effects()[0];
  AbilityEffect& curse = *caster.Skill("Curse", OverTime(EffectMode::PureDamage, 3)).Effects()[0];
  LastingEffect::Create(50, hex, *target, caster.log.get());
  LastingEffect::Create(50, hex, *target, caster.log.get());
  LastingEffect::Create(30, hex, *other, caster.log.get());
  LastingEffect::Create(20, curse, *target, caster.log.get());
  ASSERT_EQ(caster.entity->OwnedEffects().size(), 4u);

  caster.entity->TickDownOwnedLastingEffects();  // the first countdown is idle
  EXPECT_EQ(target->CurrentHealth(), 1000);
  EXPECT_TRUE(caster.Lines(AddedLineType::LastingPureDamage).empty());

  caster.entity->TickDownOwnedLastingEffects();
  // The target takes 50 + 50 from Hex and 20 from Curse, 120 in all. With the 30 on the other
  // enemy, the caster is credited with 150.
  EXPECT_EQ(target->CurrentHealth(), 1000 - 120);
  EXPECT_EQ(other->CurrentHealth(), 970);
  const auto lines = caster.Lines(AddedLineType::LastingPureDamage);
  ASSERT_EQ(lines.size(), 3u);  // Hex on the target, Hex on the other, Curse on the target
  // Lines come in the order in which their groups were first created. The two Hex effects on one
  // target merge into 50 + 50 = 100, while a different target or ability gets its own line.
  EXPECT_EQ(lines[0]->Value(0), 100);
  EXPECT_EQ(lines[0]->Name(1), "2 effects");
  EXPECT_EQ(lines[0]->Name(2), "Hex");
  EXPECT_EQ(lines[1]->Value(0), 30);
  EXPECT_EQ(lines[1]->Name(1), "an effect");
  EXPECT_EQ(lines[2]->Name(2), "Curse");
  EXPECT_EQ(caster.entity->DamageDealt(), 150);
  EXPECT_EQ(caster.entity->OwnedEffects().size(), 4u);

  // Duration 3 allows two acting ticks, hence 2 x 120 = 240. Expired effects are dropped from the
  // list only after this last tick has dealt its damage.
  caster.entity->TickDownOwnedLastingEffects();  // the last countdown acts, then every effect goes
  EXPECT_EQ(target->CurrentHealth(), 1000 - 240);
  EXPECT_TRUE(caster.entity->OwnedEffects().empty());
  EXPECT_EQ(target->StackingNegativeEffects, 0);
}

TEST(OwnedEffects, RemovingThemUndoesTheirBonuses) {
  Caster caster;
  auto ally = MakeCombatant({.health = 1000, .power = 100});
  ally->SetLoneWolf(false);
  AbilityEffect& rally = *caster.Skill("Rally", OverTime(EffectMode::Buff, 4)).Effects()[0];
  LastingEffect::Create(30, rally, *ally, caster.log.get());
  LastingEffect::Create(40, rally, *ally, caster.log.get());
  EXPECT_EQ(ally->GetAttributeValue(T::Power, false), 140);  // the stronger temporary buff
  caster.entity->RemoveLastingEffects();
  EXPECT_TRUE(caster.entity->OwnedEffects().empty());
  EXPECT_EQ(ally->GetAttributeValue(T::Power, false), 100);
  // The value alone could hide a leftover weaker buff, so the attribute is also asked whether it
  // still holds one.
  EXPECT_FALSE(ally->GetAttribute(T::Power)->HasNonStackingBuff());
}

}  // namespace
}  // namespace zv
