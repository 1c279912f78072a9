/*
 * Keeps one process-wide atomic pointer to the installed context; Current reads it and falls back
 * to a static default context while it is null.
 */
#include "core/GameContext.h"

#include <atomic>

namespace zv {

namespace {
std::atomic<const IGameContext*> installed{nullptr};

const IGameContext& FreshGame() {
  static const FixedGameContext fresh;
  return fresh;
}
}  // namespace

const IGameContext& GameContext::Current() {
  const IGameContext* context = installed.load(std::memory_order_acquire);
  return context ? *context : FreshGame();
}

void GameContext::Install(const IGameContext* context) { installed.store(context, std::memory_order_release); }

ScopedGameContext::ScopedGameContext(const IGameContext& context)
    : previous_(installed.load(std::memory_order_acquire)) {
  GameContext::Install(&context);
}

// Scopes must end in reverse order of creation, or an older pointer overwrites a newer one.
ScopedGameContext::~ScopedGameContext() { GameContext::Install(previous_); }

}  // namespace zv
