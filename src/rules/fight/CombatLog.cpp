/*
 * Collects the lines of a fight and turns them into text when a page is read. An ability line
 * grows in currentLine_ from StartLine through the setters to FinishLine, while a side line is
 * appended at once or waits in nextLines_. The two kinds are stored in separate lists, and order
 * holds the sequence that joins them. Every append goes through MutableLines, which separates this
 * log from its clones first. Reading cuts order into pages at the positions in newTurnAt.
 */
#include "rules/fight/CombatLog.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace zv {

namespace {

bool IsNewTurn(const AddedLine& line) { return line.LineType() == AddedLineType::NewTurn; }

}  // namespace

CombatLog::CombatLog() : log_(std::make_shared<Lines>()) {}
CombatLog::CombatLog(std::shared_ptr<Lines> lines) : log_(std::move(lines)) {}
CombatLog::CombatLog(CombatLog&&) noexcept = default;
CombatLog& CombatLog::operator=(CombatLog&&) noexcept = default;
CombatLog::~CombatLog() = default;

CombatLog::Lines& CombatLog::MutableLines() {
  // The store can be null after the log was moved from, so writing starts a fresh one. A use count
  // above 1 means another log still reads these lines, and they are copied before the change.
  if (!log_) {
    log_ = std::make_shared<Lines>();
  } else if (log_.use_count() > 1) {
    log_ = std::make_shared<Lines>(*log_);
  }
  return *log_;
}

void CombatLog::Append(CombatLogLine line) {
  Lines& lines = MutableLines();
  // The size is read before the push, so it is the index the new line is about to get.
  lines.order.push_back(static_cast<std::uint32_t>(lines.abilityLines.size()));
  lines.abilityLines.push_back(std::move(line));
}

void CombatLog::Append(AddedLine line) {
  Lines& lines = MutableLines();
  // The position is taken before the line joins order, so a NewTurn line is the first line of its
  // own page.
  if (IsNewTurn(line)) lines.newTurnAt.push_back(lines.order.size());
  // The top bit tells the lists apart and the other bits hold the index: the fifth side line is
  // stored as 0x80000004.
  lines.order.push_back(static_cast<std::uint32_t>(lines.sideLines.size()) | Lines::kSideLine);
  lines.sideLines.push_back(std::move(line));
}

// --- Ability lines ---

void CombatLog::StartLine(CombatLogLine line) { currentLine_ = std::move(line); }

void CombatLog::AddHitResults(std::string hitCalc, AttackResult result, bool initialAttack) {
  if (!currentLine_) return;
  currentLine_->hitCalculation = std::move(hitCalc);
  currentLine_->result = result;
  currentLine_->initialAttack = initialAttack;
}

void CombatLog::SetEnduranceChanged(int64 newEndurance, int64 delta, int64 preDefenseDamage) {
  if (!currentLine_) return;
  currentLine_->remainingEndurance = newEndurance;
  currentLine_->enduranceChanged = delta;
  currentLine_->preDefenseDamage = preDefenseDamage;
}

void CombatLog::SetBerserkDamageAdded(int64 berserkDamage) {
  if (currentLine_) currentLine_->berserkDamage = berserkDamage;
}

void CombatLog::SetOverkillDamage(int64 overkillDamage) {
  if (currentLine_) currentLine_->overkillDamage = overkillDamage;
}

void CombatLog::SetDamageReduction(int64 damagePrevented) {
  if (currentLine_) currentLine_->damageReduction = damagePrevented;
}

void CombatLog::SetEffectBonus(int64 value) {
  if (currentLine_) currentLine_->effectBonus = value;
}

void CombatLog::SetEffectMultiplier(float value) {
  if (currentLine_) currentLine_->effectMultiplier = value;
}

void CombatLog::SetOverheal(int64 overheal) {
  if (currentLine_) currentLine_->overheal = overheal;
}

void CombatLog::SetLastingEffectValue(int64 value) {
  if (!currentLine_) return;
  // Single precision is exact only up to 16777216, so a value of 16777217 is recorded as 16777216.
  currentLine_->lastingEffectValue = CutToInt(std::fabs(static_cast<float>(value)));
}

void CombatLog::SetLastingEffectDuration(int value) {
  if (!currentLine_) return;
  // Negating kInt32Min would overflow an int, so it becomes kInt32Max; -3 simply becomes 3.
  currentLine_->lastingEffectDuration = value == kInt32Min ? kInt32Max : (value < 0 ? -value : value);
}

void CombatLog::FinishLine() {
  // The line is copied, not moved, because it stays current and can still be read or changed. The
  // queue is flushed even when no line was started.
  if (currentLine_) Append(*currentLine_);
  AddNextLines();
}

// --- Side lines ---

void CombatLog::AddFullLine(AddedLine line) {
  if (line.LineType() == AddedLineType::SneakAttack) sneaked_ = true;
  // Lines already queued go first, so they keep their place ahead of this one.
  AddNextLines();
  Append(std::move(line));
}

void CombatLog::AddFullLineAfterNextLine(AddedLine line) { nextLines_.push_back(std::move(line)); }

void CombatLog::AddNextLines() {
  if (nextLines_.empty()) return;
  for (AddedLine& line : nextLines_) Append(std::move(line));
  nextLines_.clear();
}

void CombatLog::AddDeathEvent(CombatLogDeathEvent deathEvent) { deathEvents_.push_back(std::move(deathEvent)); }

// --- Fight control ---

void CombatLog::StartLog() {
  // Clearing in place is allowed only for a sole owner; otherwise a clone would lose its lines
  // too.
  if (log_ && log_.use_count() == 1) {
    log_->Clear();
  } else {
    log_ = std::make_shared<Lines>();  // a clone keeps the old lines
  }
  nextLines_.clear();
  currentTurn_ = 0;
}

// --- Reading ---

std::size_t CombatLog::LineCount() const { return log_ ? log_->order.size() : 0; }

void CombatLog::CheckIndex(std::size_t index) const {
  if (index >= LineCount()) throw std::out_of_range("no such line in the fight log");
}

const LogLine& CombatLog::LineAt(std::size_t index) const {
  CheckIndex(index);
  return log_->At(index);
}

const CombatLogLine* CombatLog::AbilityLineAt(std::size_t index) const {
  CheckIndex(index);
  const std::uint32_t entry = log_->order[index];
  // A set top bit means the entry indexes sideLines, so it must not be used on abilityLines.
  return entry & Lines::kSideLine ? nullptr : &log_->abilityLines[entry];
}

const AddedLine* CombatLog::SideLineAt(std::size_t index) const {
  CheckIndex(index);
  const std::uint32_t entry = log_->order[index];
  return entry & Lines::kSideLine ? &log_->sideLines[entry & ~Lines::kSideLine] : nullptr;
}

std::string CombatLog::RenderRange(bool detailed, std::size_t begin, std::size_t end) const {
  std::string text;
  for (std::size_t i = begin; i < end; ++i) {
    if (renderObserver_) renderObserver_(i);
    text += log_->At(i).GetStringValue(detailed);
    text += '\n';
  }
  return text;
}

std::string CombatLog::GetLog(bool detailed, int turn) const {
  if (turn < 0 || !log_) return {};
  const Lines& lines = *log_;
  const auto page = static_cast<std::size_t>(turn);
  if (page > lines.newTurnAt.size()) return {};
  const std::size_t begin = page == 0 ? 0 : lines.newTurnAt[page - 1];
  const std::size_t end = page < lines.newTurnAt.size() ? lines.newTurnAt[page] : lines.order.size();
  return RenderRange(detailed, begin, end);
}

const std::vector<std::string>& CombatLog::GetLog(bool detailed) const {
  std::vector<std::string>& cache = detailed ? combatLog_ : simpleLog_;
  if (!cache.empty()) return cache;
  // A null store counts as zero pages, which also keeps the test below from reading front().
  const std::size_t pages = log_ ? log_->newTurnAt.size() : 0;
  // Page 0 is exported only when it has lines, or when there is no round at all (a lone, maybe empty
  // page).
  const bool firstPageHasLines = pages == 0 || log_->newTurnAt.front() > 0;
  // When page 0 is left out, element 0 of the result is page 1, so positions in this list are not
  // always page numbers.
  if (firstPageHasLines) cache.push_back(GetLog(detailed, 0));
  for (std::size_t page = 1; page <= pages; ++page) cache.push_back(GetLog(detailed, static_cast<int>(page)));
  return cache;
}

CombatLog CombatLog::Clone() const {
  // Only the pointer is copied; the raised use count makes whichever log writes first take its own
  // copy.
  CombatLog clone(log_);
  clone.currentTurn_ = currentTurn_;
  clone.sneaked_ = sneaked_;
  clone.deathEvents_ = deathEvents_;
  return clone;
}

}  // namespace zv
