#pragma once
// What the rules read of the player's saved progress and options. The game installs a reader over the
// current save; without one (tests, tools) there are no workshop levels and ability texts are shown in
// full.
#include "core/Enums.h"

namespace zv {

class PlayerProgress {
 public:
  virtual ~PlayerProgress() = default;

  // Confirmed points of a workshop upgrade-tree node; 0 for NONE.
  virtual int WorkshopUpgradeLevel(WorkshopUpgrade node) const = 0;
  // The option to show the short ability descriptions.
  virtual bool SimpleAbilities() const = 0;
  // Areas whose cost has been paid in the current slot.
  virtual int PaidAreas() const = 0;

  // The installed reader, or one without progress when none is installed.
  static const PlayerProgress& Instance();
  // Installs a reader (none to uninstall); the caller keeps it alive while installed.
  static void Install(const PlayerProgress* progress);
};

// Installs a reader for the lifetime of the object and restores the previous one after.
class ScopedPlayerProgress {
 public:
  explicit ScopedPlayerProgress(const PlayerProgress& progress);
  ~ScopedPlayerProgress();
  ScopedPlayerProgress(const ScopedPlayerProgress&) = delete;
  ScopedPlayerProgress& operator=(const ScopedPlayerProgress&) = delete;

 private:
  const PlayerProgress* previous_;
};

}  // namespace zv
