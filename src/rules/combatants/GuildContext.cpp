/*
 * Keeps one shared pointer to the installed context; readers get the fresh guild while it is null,
 * and nested scopes must end in reverse order of construction.
 */
#include "rules/combatants/GuildContext.h"

namespace zv {

namespace {

const FixedGuildContext kFreshGuild;
const GuildContext* installed = nullptr;

}  // namespace

const GuildContext& GuildContext::Current() { return installed ? *installed : kFreshGuild; }

void GuildContext::Install(const GuildContext* context) { installed = context; }

ScopedGuildContext::ScopedGuildContext(const GuildContext& context) : previous_(installed) { installed = &context; }

ScopedGuildContext::~ScopedGuildContext() { installed = previous_; }

}  // namespace zv
