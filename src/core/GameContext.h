#pragma once
// What the lookups of core/ read of the running game: the current save slot's mode, the guild level and
// a few saved values. core/ knows neither the saved state nor the game manager, so the game flow installs
// a context that reads them; until it does (and in tests that install none) a fresh game is assumed.
#include <cstdint>

#include "core/Enums.h"

namespace zv {

class IGameContext {
 public:
  virtual ~IGameContext() = default;
  virtual GameMode CurrentGameMode() const = 0;  // the current save slot's mode
  virtual int GuildLevel() const = 0;
  virtual int GemCharges() const = 0;  // gem adverts left today
  virtual bool DefeatedVeviz() const = 0;
  virtual bool DefeatedHardVeviz() const = 0;
  virtual bool ReflectionDefeatedInAnySlot() const = 0;  // a daily reflection beaten in some slot
  virtual std::int32_t AutoTutorialsSeen() const = 0;    // AutoTutorials bits
};

// A context of plain values: the fresh game, and the context tests install.
struct FixedGameContext final : IGameContext {
  GameMode gameMode = GameMode::Classic;
  int guildLevel = 1;
  int gemCharges = 0;
  bool defeatedVeviz = false;
  bool defeatedHardVeviz = false;
  bool reflectionDefeatedInAnySlot = false;
  std::int32_t autoTutorialsSeen = 0;

  GameMode CurrentGameMode() const override { return gameMode; }
  int GuildLevel() const override { return guildLevel; }
  int GemCharges() const override { return gemCharges; }
  bool DefeatedVeviz() const override { return defeatedVeviz; }
  bool DefeatedHardVeviz() const override { return defeatedHardVeviz; }
  bool ReflectionDefeatedInAnySlot() const override { return reflectionDefeatedInAnySlot; }
  std::int32_t AutoTutorialsSeen() const override { return autoTutorialsSeen; }
};

class GameContext {
 public:
  // The installed context, or the fresh game.
  static const IGameContext& Current();
  // The caller keeps the context alive while it is installed; nullptr goes back to the fresh game.
  static void Install(const IGameContext* context);
};

// Installs a context for its lifetime and puts the previous one back.
class ScopedGameContext {
 public:
  explicit ScopedGameContext(const IGameContext& context);
  ~ScopedGameContext();
  ScopedGameContext(const ScopedGameContext&) = delete;
  ScopedGameContext& operator=(const ScopedGameContext&) = delete;

 private:
  const IGameContext* previous_;
};

}  // namespace zv
