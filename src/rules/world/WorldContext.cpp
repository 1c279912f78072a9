/*
 * Keeps the installed world view and listener as two plain pointers and answers with built-in
 * defaults while they are null. Neither pointer owns its object. ScopedWorld replaces both and
 * later puts back what it found, so nested scopes must end in reverse order.
 */
#include "rules/world/WorldContext.h"

namespace zv {

namespace {

const FixedWorldContext kFreshWorld;
const WorldContext* installedContext = nullptr;

class NoWorldEvents final : public WorldEvents {
 public:
  void AddAspectHarvestCount(int) override {}
  void AreaUnlocked() override {}
  void ArenaHarvestChanged() override {}
  void ShowAutoTutorial(AutoTutorials) override {}
};

NoWorldEvents noEvents;
WorldEvents* installedEvents = nullptr;

}  // namespace

const WorldContext& WorldContext::Current() { return installedContext ? *installedContext : kFreshWorld; }

void WorldContext::Install(const WorldContext* context) { installedContext = context; }

WorldEvents& WorldEvents::Current() { return installedEvents ? *installedEvents : noEvents; }

void WorldEvents::Install(WorldEvents* events) { installedEvents = events; }

ScopedWorld::ScopedWorld(const WorldContext& context, WorldEvents& events)
    : previousContext_(installedContext), previousEvents_(installedEvents) {
  // The initialiser list has already saved the old pointers, null included, so the destructor can
  // also restore the uninstalled state.
  installedContext = &context;
  installedEvents = &events;
}

ScopedWorld::~ScopedWorld() {
  installedContext = previousContext_;
  installedEvents = previousEvents_;
}

}  // namespace zv
