#pragma once
// The log of one fight: an ordered list of records written while the fight is computed, read back
// afterwards as pages (one per round) in a detailed or a simple rendering. Texts are built only when a
// page is read, and only from that page's records; a finished log is shared, not copied, by its clones.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
  // A list in chunks of fixed room, so that a long fight never moves the lines already written.
  template <typename T, std::size_t Room>
  class ChunkedList {
   public:
    std::size_t size() const { return size_; }
    const T& operator[](std::size_t index) const { return chunks_[index / Room][index % Room]; }
    void push_back(T value) {
      if (size_ == chunks_.size() * Room) chunks_.emplace_back().reserve(Room);
      chunks_.back().push_back(std::move(value));
      ++size_;
    }
    void clear() {
      chunks_.clear();
      size_ = 0;
    }

   private:
    std::vector<std::vector<T>> chunks_;
    std::size_t size_ = 0;
  };

  // The finished lines, and where each page after page 0 starts (the positions of the NewTurn lines).
  struct Lines {
    static constexpr std::uint32_t kSideLine = 0x80000000u;
    ChunkedList<CombatLogLine, 256> abilityLines;
    ChunkedList<AddedLine, 1024> sideLines;
    std::vector<std::uint32_t> order;  // per line, its index in its list; kSideLine marks a side line
    std::vector<std::size_t> newTurnAt;

    const LogLine& At(std::size_t index) const {
      const std::uint32_t entry = order[index];
      if (entry & kSideLine) return sideLines[entry & ~kSideLine];
      return abilityLines[entry];
    }
    void Clear() {
      abilityLines.clear();
      sideLines.clear();
      order.clear();
      newTurnAt.clear();
    }
  };

  explicit CombatLog(std::shared_ptr<Lines> lines);
  // The lines for writing: a clone that still shares them gets its own copy first.
  Lines& MutableLines();
  void CheckIndex(std::size_t index) const;
  void Append(CombatLogLine line);
  void Append(AddedLine line);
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
