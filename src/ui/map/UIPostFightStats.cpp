// The texts of the post-fight panel's hero rows: what each hero dealt, took and healed, and the shares
// of its hits, in the plain rows and in the detailed ones. The recent fights keep them for the fights
// they show again.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/AbbrevationUtility.h"
#include "core/Numbers.h"
#include "rules/combatants/Entity.h"
#include "ui/map/UIPostFightPanel.h"

namespace zv {

namespace {

// The value goes through a float, which holds about seven digits, so above 16,777,216 the last
// digits may be rounded before the number is abbreviated.
std::string Abbreviated(std::int64_t value) { return AbbrevationUtility::AbbreviateNumber(static_cast<float>(value)); }

// A label, then the value in the highlight.
std::string Line(const char* label, const std::string& value, bool percent = false) {
  return std::string(label) + "<b><color=#FFBE2B>" + value + (percent ? "%</color></b>" : "</color></b>");
}

// Joins the lines with a break between them and none after the last, so a label shows exactly as
// many rows as it is given.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& line : lines) {
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

// The share of the damage that armour took.
std::string Mitigated(std::int64_t absorbed, std::int64_t damage) {
  // The whole is what got through plus what armour took: 300 damage with 100 absorbed gives 100 *
  // 100 / 400, so 25. The floor of 1 keeps a hero without any damage at 0 instead of dividing by
  // zero.
  const float whole = std::max(1.0f, static_cast<float>(damage + absorbed));
  return Abbreviated(RoundToInt(static_cast<float>(absorbed) * 100.0f / whole));
}

// Each share is rounded by itself, so the four need not add up to 100: one crit, one hit, one
// glance and no miss read 33, 33, 33 and 0. With no attacks at all the floor of 1 makes every
// share 0.
std::string HitShares(int crits, int hits, int glances, int misses) {
  const float total = std::max(1.0f, static_cast<float>(crits + hits + glances + misses));
  const auto share = [total](int count) {
    return std::to_string(RoundToInt(static_cast<float>(count) * 100.0f / total));
  };
  return Lines({Line("Crit: ", share(crits), true), Line("Hit: ", share(hits), true),
                Line("Glance: ", share(glances), true), Line("Miss: ", share(misses), true)});
}

}  // namespace

// Turns the hero's counters into finished texts for both kinds of row at once. The result holds no
// link to the hero, so it can be kept and passed to ShowStats after the counters have changed.
EntityPostCombatStats UIPostFightPanel::CreateStats(const Entity& hero) {
  EntityPostCombatStats stats;
  stats.damageDoneAdvanced = Lines(
      {Line("Damage Dealt: ", Abbreviated(hero.DamageDealt())),
       Line("Mitigated: ", Mitigated(hero.DamageDealtAbsorbedByArmor(), hero.DamageDealt()), true),
       Line("Healing Done: ", Abbreviated(hero.HealingDone())), Line("Recovery: ", Abbreviated(hero.LifestealDone()))});
  // The share is taken of all healing received, the wasted part included: 50 overhealed out of 200
  // gives 25%. Without any healing both guards leave it at 0%.
  const std::int64_t received = hero.TotalHealingReceived();
  const float overhealed = received != 0 ? static_cast<float>(hero.OverhealingReceived()) * 100.0f : 0.0f;
  const int overheal = RoundToInt(overhealed / std::max(1.0f, static_cast<float>(received)));
  stats.damageTakenAdvanced =
      Lines({Line("Damage Taken: ", Abbreviated(hero.DamageTaken())),
             Line("Mitigated: ", Mitigated(hero.DamageTakenAbsorbedByArmor(), hero.DamageTaken()), true),
             Line("Heals Received: ", Abbreviated(hero.HealingReceived())),
             Line("Overheal: ", std::to_string(overheal), true)});
  stats.outgoingHits = HitShares(hero.CriticalHitsGiven(), hero.HitsGiven(), hero.GlancesGiven(), hero.MissesGiven());
  stats.incomingHits = HitShares(hero.CriticalHitsTaken(), hero.HitsTaken(), hero.GlancesTaken(), hero.MissesTaken());
  stats.damageDoneSimple = Abbreviated(hero.DamageDealt());
  stats.damageTakenSimple = Abbreviated(hero.DamageTaken());
  stats.healingDoneSimple = Abbreviated(hero.HealingDone());
  stats.wasDead = hero.Fainted();
  return stats;
}

// The advanced flag has to be set before this call, since it picks the set of texts. The healing
// label and the fallen mark are written on a simple row only; the hit shares on a detailed row
// only.
void PostFightHeroRow::ShowStats(const EntityPostCombatStats& stats) {
  if (advanced) {
    damage()->SetText(stats.damageDoneAdvanced);
    taken()->SetText(stats.damageTakenAdvanced);
    outgoingHits()->SetText(stats.outgoingHits);
    incomingHits()->SetText(stats.incomingHits);
  } else {
    damage()->SetText(stats.damageDoneSimple);
    taken()->SetText(stats.damageTakenSimple);
    healing()->SetText(stats.healingDoneSimple);
    SetFell(stats.wasDead);
  }
}

}  // namespace zv
