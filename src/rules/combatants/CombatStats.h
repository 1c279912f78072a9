#pragma once
// One combatant's counters for the current (or last) fight. Stored with each hero under these
// member names; read by the wounds rule and the result screens.
#include "core/Numbers.h"

namespace zv {

struct CombatStats {
  float lowestHealthRatioReached = 1;
  int64 damageDealt = 0;
  int64 damageDealtAbsorbedByArmor = 0;
  int64 damageTaken = 0;
  int64 damageTakenAbsorbedByArmor = 0;
  int criticalHitsTaken = 0;
  int hitsTaken = 0;
  int glancesTaken = 0;
  int missesTaken = 0;
  int criticalHitsGiven = 0;
  int hitsGiven = 0;
  int glancesGiven = 0;
  int missesGiven = 0;
  int64 healingReceived = 0;       // without overheal
  int64 totalHealingReceived = 0;  // with overheal
  int64 overhealingReceived = 0;
  int64 healingDone = 0;      // heal effects, lifesteal and recovery
  int64 overhealingDone = 0;  // never set by any rule
  int64 lifesteal = 0;        // health regained through Recovery at turn starts, despite the name

  // Back to the state of a fresh fight (the overhealing done is left as it is: nothing sets it).
  void Reset() {
    const int64 keep = overhealingDone;
    *this = CombatStats();
    overhealingDone = keep;
  }
  CombatStats Clone() const {
    CombatStats copy = *this;
    copy.overhealingDone = 0;
    return copy;
  }
};

}  // namespace zv
