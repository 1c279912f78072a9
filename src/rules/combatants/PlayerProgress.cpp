/*
 * Keeps two pointers, a progress reader and a popup, which other code installs and reads through
 * static accessors. Neither object is owned here, and uninstalling just stores null.
 */
#include "rules/combatants/PlayerProgress.h"

#include "rules/combatants/NewStatPopup.h"

namespace zv {
namespace {

class NoProgress final : public PlayerProgress {
 public:
  int WorkshopUpgradeLevel(WorkshopUpgrade) const override { return 0; }
  bool SimpleAbilities() const override { return false; }
  int PaidAreas() const override { return 0; }
};

const PlayerProgress* installedProgress = nullptr;
NewStatPopup* installedPopup = nullptr;

}  // namespace

const PlayerProgress& PlayerProgress::Instance() {
  static const NoProgress none;
  // The static fallback lives as long as the program, so the returned reference is valid with
  // nothing installed.
  return installedProgress ? *installedProgress : none;
}

void PlayerProgress::Install(const PlayerProgress* progress) { installedProgress = progress; }

// The old pointer is saved before the body overwrites it, so nested scopes unwind in reverse
// order.
ScopedPlayerProgress::ScopedPlayerProgress(const PlayerProgress& progress) : previous_(installedProgress) {
  installedProgress = &progress;
}

ScopedPlayerProgress::~ScopedPlayerProgress() { installedProgress = previous_; }

NewStatPopup* NewStatPopup::Instance() { return installedPopup; }

void NewStatPopup::Install(NewStatPopup* popup) { installedPopup = popup; }

}  // namespace zv
