#pragma once
// The log of one fight: an ordered list of records written while the fight is computed, read back
// afterwards as pages (one per round) in a detailed or a simple rendering. Texts are built only when a
// page is read, and only from that page's records; a finished log is shared, not copied, by its clones.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Enums.h"
#include "core/Numbers.h"
#include "rules/fight/CombatLogLine.h"

namespace zv {

class AbilityEffect;
class Entity;

class CombatLog {
 public:
  CombatLog();
  CombatLog(CombatLog&&) noexcept;
  CombatLog& operator=(CombatLog&&) noexcept;
  CombatLog(const CombatLog&) = delete;
  CombatLog& operator=(const CombatLog&) = delete;
  ~CombatLog();

  // --- Writing an ability line. Every setter does nothing while no line has been started. ---

  // A new line becomes the current one, filled from the effect, its caster and its target as they
  // are now.
  void StartLine(const AbilityEffect& effect, const Entity& owner, const Entity& target);
  // The same with the start values already filled in (the other overload reads them and calls this).
  void StartLine(CombatLogLine line);
  void AddHitResults(std::string hitCalc, AttackResult result, bool initialAttack);
  void SetEnduranceChanged(int64 newEndurance, int64 delta, int64 preDefenseDamage);
  void SetBerserkDamageAdded(int64 berserkDamage);
  void SetOverkillDamage(int64 overkillDamage);
  void SetDamageReduction(int64 damagePrevented);
  void SetEffectBonus(int64 value);
  void SetEffectMultiplier(float value);
  void SetOverheal(int64 overheal);
  // Stored as absolute values; the value goes through single precision into 32 bits, saturating.
  void SetLastingEffectValue(int64 value);
  void SetLastingEffectDuration(int value);
  // For a buff or debuff, records the target's new value of the affected attribute (diminishing
  // returns ignored); then appends a copy of the current line and the side lines queued behind it.
  // The current line stays until the next StartLine.
  void FinishLine(const AbilityEffect& effect, const Entity& owner, const Entity& target);
  // Appends a copy of the current line as it stands, then the queued side lines.
  void FinishLine();
  // The line being built, or null before the first StartLine of the log.
  CombatLogLine* CurrentLine() { return currentLine_ ? &*currentLine_ : nullptr; }
  const CombatLogLine* CurrentLine() const { return currentLine_ ? &*currentLine_ : nullptr; }

  // --- Side lines. ---

  // Appends the queued side lines, then this one. A SneakAttack line marks the log as sneaked.
  void AddFullLine(AddedLine line);
  // Queues the line to follow the next finished ability line, or to precede the next side line.
  void AddFullLineAfterNextLine(AddedLine line);
  // Appends every queued side line in order and empties the queue.
  void AddNextLines();

  void AddDeathEvent(CombatLogDeathEvent deathEvent);
  const std::vector<CombatLogDeathEvent>& DeathEvents() const { return deathEvents_; }

  // --- Fight control. ---

  // Empties the lines and the queue and starts the round count again.
  void StartLog();
  // One more round recorded.
  void EndTurn() { ++currentTurn_; }
  int CurrentTurn() const { return currentTurn_; }

  // --- Reading. ---

  // The index of the last page the fight-log screen shows. The screen's page p is GetLog(detailed, p)
  // when the log is sneaked, GetLog(detailed, p + 1) otherwise.
  int FinalTurn() const { return currentTurn_ + (sneaked_ ? 1 : 0) - 1; }
  bool Sneaked() const { return sneaked_; }
  // Page `turn`: page 0 holds the lines before the first NewTurn line, page t the t-th NewTurn line
  // up to the next one. A page past the last one is empty.
  std::string GetLog(bool detailed, int turn) const;
  // Every page, for the export (an empty page 0 is left out). Built once per rendering, then kept.
  const std::vector<std::string>& GetLog(bool detailed) const;

  // The lines in order, for whoever needs the records rather than the text.
  std::size_t LineCount() const;
  const LogLine& LineAt(std::size_t index) const;
  const CombatLogLine* AbilityLineAt(std::size_t index) const;  // null for a side line
  const AddedLine* SideLineAt(std::size_t index) const;         // null for an ability line

  // A log with the same lines (shared), round count, sneak mark and death events; no queue, no current
  // line and empty export caches. Writing to either log afterwards leaves the other unchanged.
  CombatLog Clone() const;

  // Called with the index of every line whose text is built, in order (tests count renders with it).
  using RenderObserver = std::function<void(std::size_t lineIndex)>;
  void SetRenderObserver(RenderObserver observer) { renderObserver_ = std::move(observer); }

  // --- Texts of the ability lines. ---

  // The caster's name in the name colour.
  static std::string GetEntityName(const CombatLogLine& line);
  static std::string LineToString(const CombatLogLine& line, bool detailed);
  static std::string AttackResultToString(AttackResult result);
  // "(before armour - stopped by armour)", taken back to the unscaled hit for partial and critical hits.
  static std::string DamageFormula(const CombatLogLine& line);
  static std::string OverTimeText(bool detailed, const CombatLogLine& line);
  static std::string GetDetailedBuffDebuffValue(const CombatLogLine& line, bool detailed);

 private:
  using Record = std::variant<CombatLogLine, AddedLine>;
  // The finished lines and where each page after page 0 starts (the positions of the NewTurn lines).
  struct Lines {
    std::vector<Record> records;
    std::vector<std::size_t> newTurnAt;
  };

  explicit CombatLog(std::shared_ptr<Lines> lines);
  // The lines for writing: a clone that still shares them gets its own copy first.
  Lines& MutableLines();
  void Append(Record record);
  std::string RenderRange(bool detailed, std::size_t begin, std::size_t end) const;

  mutable std::vector<std::string> combatLog_;  // export cache, detailed
  mutable std::vector<std::string> simpleLog_;  // export cache, simple
  std::vector<CombatLogDeathEvent> deathEvents_;
  std::shared_ptr<Lines> log_;
  std::vector<AddedLine> nextLines_;
  std::optional<CombatLogLine> currentLine_;
  int currentTurn_ = 0;
  bool sneaked_ = false;
  RenderObserver renderObserver_;
};

}  // namespace zv
