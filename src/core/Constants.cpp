/*
 * Looks the mode up on each call, so nothing is cached.
 */
#include "core/Constants.h"

#include "core/GameContext.h"

namespace zv {

int Constants::MAXWORKSHOPLEVEL() { return GameContext::Current().CurrentGameMode() == GameMode::Endless ? 170 : 215; }

}  // namespace zv
