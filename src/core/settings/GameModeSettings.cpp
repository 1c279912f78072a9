/*
 * Picks the round limit and enemy bonus from the context's current game mode, asked afresh on each
 * call.
 */
#include "core/settings/GameModeSettings.h"

#include "core/GameContext.h"

namespace zv {

int GameModeSettings::RoundLimit() const {
  switch (GameContext::Current().CurrentGameMode()) {
    case GameMode::Hard:
      return HardRoundLimit;
    case GameMode::Nightmare:
      return NightmareRoundLimit;
    default:
      return ClassicRoundLimit;
  }
}

// With the fresh values Hard gives 15, Nightmare 25 and any other mode 0.
int GameModeSettings::EnemyStatBonuses() const {
  switch (GameContext::Current().CurrentGameMode()) {
    case GameMode::Hard:
      return HardStatBonus;
    case GameMode::Nightmare:
      return NightmareStatBonus;
    default:
      return 0;
  }
}

}  // namespace zv
