#pragma once
// The game context that the lookups of core/ read (core/GameContext.h), answered from the saved state:
// the current slot's mode, guild level and victories, and the shared gem charges and tutorial bits.
// The game flow installs one for the run.
#include <functional>

#include "core/GameContext.h"
#include "save/SaveData_New.h"

namespace zv {

class SavedGameContext final : public IGameContext {
 public:
  // `data` gives the saved state at each read, so a reloaded state is seen at once.
  explicit SavedGameContext(std::function<const SaveData_New&()> data) : data_(std::move(data)) {}

  GameMode CurrentGameMode() const override { return data_().CurrentSlot().CurrentGameMode; }
  int GuildLevel() const override { return data_().CurrentSlot().GuildLevel; }
  int GemCharges() const override { return data_().GemCharges; }
  bool DefeatedVeviz() const override { return data_().DefeatedVeviz; }
  bool DefeatedHardVeviz() const override { return data_().DefeatedHardVeviz; }
  bool ReflectionDefeatedInAnySlot() const override { return data_().ReflectionDefeatedInAnySlot(); }
  std::int32_t AutoTutorialsSeen() const override { return data_().AutoTutorialsSeen; }

 private:
  std::function<const SaveData_New&()> data_;
};

}  // namespace zv
