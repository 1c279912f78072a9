#pragma once
// What the arenas read of the game around them and tell it. The game flow installs its own views (the
// zone manager, the player's inventory, the save slot); tests install the fixed ones. Without any, no
// zone has been harvested, one area is unlocked, and nobody listens.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Enums.h"

namespace zv {

class Enemy;

// The enemy templates, by name.
class EnemyTable {
 public:
  virtual ~EnemyTable() = default;
  // A fresh copy of the template of that name; none when the table has no such enemy.
  virtual std::unique_ptr<Enemy> GetEnemyByName(const std::string& name) const = 0;
};

class WorldContext {
 public:
  virtual ~WorldContext() = default;
  // The harvest value of a zone, which opens the void portal's stages.
  virtual int CountZoneHarvest(int zone) const = 0;
  // Areas unlocked in the current save slot.
  virtual int UnlockedAreas() const = 0;

  static const WorldContext& Current();
  // The caller keeps the context alive while it is installed; nullptr goes back to the fresh game.
  static void Install(const WorldContext* context);
};

// What an arena tells the map and the zones.
class WorldEvents {
 public:
  virtual ~WorldEvents() = default;
  // A loaded arena counts toward the health bonus of the heroes (in whole percent).
  virtual void AddAspectHarvestCount(int amount) = 0;
  // Raised while arenas load, for arenas whose milestones open parts of the map.
  virtual void AreaUnlocked() = 0;
  // Raised after a purification lowered an arena's level.
  virtual void ArenaHarvestChanged() = 0;
  // Shows an automatic tutorial unless it has been seen.
  virtual void ShowAutoTutorial(AutoTutorials tutorial) = 0;

  // The installed listener, or one that ignores everything.
  static WorldEvents& Current();
  static void Install(WorldEvents* events);
};

struct FixedWorldContext final : WorldContext {
  int zoneHarvest[14] = {};  // by zone
  int unlockedAreas = 1;

  int CountZoneHarvest(int zone) const override { return zone >= 0 && zone < 14 ? zoneHarvest[zone] : 0; }
  int UnlockedAreas() const override { return unlockedAreas; }
};

// Counts what it is told.
struct RecordingWorldEvents final : WorldEvents {
  int aspectHarvestCount = 0;
  int areasUnlocked = 0;
  int harvestChanges = 0;
  std::vector<AutoTutorials> tutorials;

  void AddAspectHarvestCount(int amount) override { aspectHarvestCount += amount; }
  void AreaUnlocked() override { ++areasUnlocked; }
  void ArenaHarvestChanged() override { ++harvestChanges; }
  void ShowAutoTutorial(AutoTutorials tutorial) override { tutorials.push_back(tutorial); }
};

class ScopedWorld {
 public:
  ScopedWorld(const WorldContext& context, WorldEvents& events);
  ~ScopedWorld();
  ScopedWorld(const ScopedWorld&) = delete;
  ScopedWorld& operator=(const ScopedWorld&) = delete;

 private:
  const WorldContext* previousContext_;
  WorldEvents* previousEvents_;
};

}  // namespace zv
