#pragma once
// Two facts of the guild at play that the combatant rules read beside the game context: the
// heroes' maximum stamina (100 plus the bought rest upgrades; wounds are measured against it) and
// the health bonus of harvested aspect arenas, which the map keeps. The game flow installs its own
// view; tests install a FixedGuildContext. Without any, a fresh guild is assumed.

namespace zv {

class GuildContext {
 public:
  virtual ~GuildContext() = default;
  virtual float MaxStamina() const = 0;
  // Whole-number percent added to the maximum health of every combatant that is not an enemy.
  virtual int AspectHarvestCount() const = 0;

  static const GuildContext& Current();
  // The caller keeps the context alive while it is installed; nullptr goes back to the fresh guild.
  static void Install(const GuildContext* context);
};

// A context of plain values: the fresh guild, and the context tests install.
class FixedGuildContext final : public GuildContext {
 public:
  float maxStamina = 100;
  int aspectHarvestCount = 0;

  float MaxStamina() const override { return maxStamina; }
  int AspectHarvestCount() const override { return aspectHarvestCount; }
};

// Installs a context for its lifetime and puts the previous one back.
class ScopedGuildContext {
 public:
  explicit ScopedGuildContext(const GuildContext& context);
  ~ScopedGuildContext();
  ScopedGuildContext(const ScopedGuildContext&) = delete;
  ScopedGuildContext& operator=(const ScopedGuildContext&) = delete;

 private:
  const GuildContext* previous_;
};

}  // namespace zv
