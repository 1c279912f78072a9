#pragma once
// Between the world map and the fight engine: the map area shown, the harvest progress of a zone, and
// every fight's start. A fight's round time and least time come from the heroes' summed speed and the
// bought speed-up level, its luck from the heroes' luck and the arena's level. Three events tell the map,
// the workshop and the other screens that a fight was won, an area was unlocked or a harvest changed.
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Singleton.h"
#include "flow/UnlockedArenaList.h"
#include "rules/fight/FightResults.h"

namespace zv {

class Arena;
class Fight;
class SaveData_New;

// What the zones read of the game manager.
class ZoneGame : public UnlockedArenaList {
 public:
  // The saved state: paid areas, the bought speed-up level, the guild level.
  virtual SaveData_New& SavedState() = 0;
  virtual int GuildLevel() const = 0;
  // The game runs on an iPhone, where fights are timed by the guild level as well.
  virtual bool OnIPhone() const = 0;
};

// The world map's area panels.
class MapAreaScreens {
 public:
  virtual ~MapAreaScreens() = default;
  virtual int MapAreaCount() const = 0;
  // Closes the area's panel: timed by `fade`, the top panels refreshed, the lower screens left hidden.
  virtual void DisableArea(int area, bool fade) = 0;
  virtual void EnableArea(int area, bool fade) = 0;
  virtual void SetMapTopBarAreaName(const std::string& name) = 0;
};

class ZoneManager : public Singleton<ZoneManager> {
 public:
  using OnCombatFinishedEvent = Event<const std::string&, int>;  // arena identifier, empower level
  using OnAreaUnlockedEvent = Event<>;
  using OnArenaHarvestChangedEvent = Event<>;

  OnCombatFinishedEvent OnCombatFinished;
  OnAreaUnlockedEvent OnAreaUnlocked;
  OnArenaHarvestChangedEvent OnArenaHarvestChanged;

  // `screens` may be null until the map exists; areas are then neither shown nor selected.
  explicit ZoneManager(ZoneGame& game, MapAreaScreens* screens = nullptr);

  void SetScreens(MapAreaScreens* screens) { screens_ = screens; }

  int CurrentArea() const { return currentArea_; }
  void SetCurrentArea(int area) { currentArea_ = area; }

  // Shows map area `zoneID`; ignored when it is shown already or is no area of the map.
  void SelectArea(int zoneID, bool fade);
  void NextArea(bool fade);
  void PreviousArea(bool fade);
  // One more paid area; the caller has taken its gold.
  void UnlockArea();

  int CountZoneHarvest(int zoneid);

  // Times and runs the fight. Failures reach the caller, which restores its own state.
  FightResults StartFight(Fight& fight, bool invincible);

  // A won fight that is no practice was applied. `zoneID` is not used.
  void CompleteFight(int zoneID, const std::string& arenaID, int activeRuneCount, int empowerLevel);

  // The share of an arena's round time and least time that a fight at this summed speed (bonus
  // included) takes. More speed never makes a fight slower: from 100 on the share stays 0.
  static float SpeedFactor(float speed, bool voidArena);
  // The luck of a fight's rewards.
  static int FightLuck(std::int64_t luckSum, int arenaLevel);

 private:
  ZoneGame& game_;
  MapAreaScreens* screens_;
  int currentArea_ = -1;
};

}  // namespace zv
