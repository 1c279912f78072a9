/*
 * Shows a fight's log one turn per page, with buttons that jump to the falls of combatants, and
 * exports the whole log as a text file. Activate() takes the log and resets the view; after that
 * the paging buttons and the highlights go through ShowPage(), which sets currentTurn_ and redraws
 * the text and the page counter. currentTurn_ counts from 0 to FinalTurn(), while the texts shown
 * to the player count from 1. The log is shared and read-only, and may be null, in which case the
 * pages stay blank and nothing is exported.
 */
#include "ui/map/UICombatLog.h"

#include <fmt/format.h>

#include <QVariant>
#include <string>

#include "core/Log.h"
#include "platform/Platform.h"
#include "rules/fight/CombatLog.h"
#include "ui/shell/ShareNotice.h"

namespace zv {

UICombatLog::UICombatLog() : Node(QStringLiteral("CombatLog"), false), backable_(*this, {.tab = Tabs::Map}) {
  Adopt(highlightsPanel_);
  Bind(next25Button_, &UICombatLog::Next25Page);
  Bind(previous25Button_, &UICombatLog::Previous25Pages);
  Bind(nextButton_, &UICombatLog::NextPage);
  Bind(previousButton_, &UICombatLog::PreviousPage);
  Bind(combatStartsButton_, &UICombatLog::OnCombatStartsTapped);
  bindings_.push_back(shareButton_.Clicked.Subscribe([this] { OnShareButtonTapped(); }));
  bindings_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
  bindings_.push_back(showDetailedLog_.ValueChanged.Subscribe([this](bool on) { RefreshLogText(on); }));
  for (std::size_t i = 0; i < highlights_.size(); ++i) {
    // The index is captured by value and doubles as the position in DeathEvents(), so button i
    // must go on showing event i.
    const int index = static_cast<int>(i);
    bindings_.push_back(highlights_[i].button()->Clicked.Subscribe([this, index] { OnHighlightTapped(index); }));
  }
  // Set without notifying, so the subscription above does not redraw the text while the view is
  // still being built.
  showDetailedLog_.SetIsOnWithoutNotify(true);
}

UICombatLog::~UICombatLog() = default;

void UICombatLog::Bind(Button& button, void (UICombatLog::*action)()) {
  bindings_.push_back(button.Clicked.Subscribe([this, action] { (this->*action)(); }));
}

QVariantList UICombatLog::logTexts() {
  QVariantList out;
  for (Label& text : logTexts_) out.push_back(QVariant::fromValue(&text));
  return out;
}

QVariantList UICombatLog::highlights() {
  QVariantList out;
  for (CombatHighlight& highlight : highlights_) out.push_back(QVariant::fromValue(&highlight));
  return out;
}

// Without a log there is a single page 0, and the counter reads "1 / 1".
int UICombatLog::FinalTurn() const { return log_ ? log_->FinalTurn() : 0; }

// ---- Opening ------------------------------------------------------------------------------------

void UICombatLog::Activate(std::string arenaName, std::shared_ptr<const CombatLog> log) {
  // The page and the log are replaced before the redraws below, which read both.
  currentTurn_ = 0;
  arenaName_ = std::move(arenaName);
  log_ = std::move(log);
  RefreshLogText(showDetailedLog_.isOn());
  RefreshTurnText();
  backable_.Enable(false, true, false);
  // Opened after the view, so that it is above it on the screen stack and the back key closes it first.
  RefresHighlightsPanel();
  const bool many = FinalTurn() > kFiftyPages;
  next25Button_.SetShown(many);
  previous25Button_.SetShown(many);
}

// Fills the buttons from the start of the list of falls. Spare buttons are hidden, and falls
// beyond the number of buttons get none.
void UICombatLog::RefresHighlightsPanel() {
  const std::size_t falls = log_ ? log_->DeathEvents().size() : 0;
  for (std::size_t i = 0; i < highlights_.size(); ++i) {
    CombatHighlight& highlight = highlights_[i];
    highlight.SetShown(i < falls);
    // Also keeps a null log from being read, since falls is then 0.
    if (i >= falls) continue;
    const CombatLogDeathEvent& fall = log_->DeathEvents()[i];
    highlight.label()->SetText(
        fmt::format("Round {}: {} {}", fall.turn + 1, fall.name, fall.isEnemy ? "died." : "fainted."));
  }
  highlightsPanel_.screen.Enable(false, false, false);
}

// ---- Pages --------------------------------------------------------------------------------------

std::vector<QString> UICombatLog::SplitPage(const QString& text, int fields) {
  // Cuts a page at line breaks so that it fits the row of labels, returning at most `fields`
  // pieces. A text of at most kWholePiece characters stays whole, and an empty one gives no
  // pieces.
  std::vector<QString> pieces;
  QString rest = text;
  while (!rest.isEmpty() && static_cast<int>(pieces.size()) < fields) {
    if (rest.size() <= kWholePiece) {
      pieces.push_back(rest);
      break;
    }
    // Looks for a line break from kCutAfter on, then from kCutAfterShort. If neither search finds
    // one, the rest goes into one piece rather than being cut inside a line.
    qsizetype cut = rest.indexOf(QLatin1Char('\n'), kCutAfter);
    if (cut < 0) cut = rest.indexOf(QLatin1Char('\n'), kCutAfterShort);
    if (cut < 0) {
      pieces.push_back(rest);
      break;
    }
    pieces.push_back(rest.left(cut));
    // Skips the line break itself, as the next piece starts in a new label.
    rest = rest.mid(cut + 1);
  }
  return pieces;
}

void UICombatLog::RefreshLogText(bool showDetailed) {
  scrollingCanvas_.SetContentY(0);
  // Every label is emptied first, because a shorter page fills fewer of them and the old text
  // would remain in the others.
  for (Label& text : logTexts_) text.SetText(QString());
  if (!log_) return;
  // The log's turn for page 0 is 0 after a sneaked start and 1 otherwise, so page 4 asks for turn
  // 4 or turn 5.
  const int turn = log_->Sneaked() ? currentTurn_ : currentTurn_ + 1;
  const std::vector<QString> pieces =
      SplitPage(QString::fromStdString(log_->GetLog(showDetailed, turn)), static_cast<int>(logTexts_.size()));
  for (std::size_t i = 0; i < pieces.size(); ++i) logTexts_[i].SetText(pieces[i]);
}

void UICombatLog::RefreshTurnText() {
  currentTurnsText_.SetText(QStringLiteral("%1 / %2").arg(currentTurn_ + 1).arg(FinalTurn() + 1));
}

void UICombatLog::ShowPage(int page) {
  currentTurn_ = page;
  RefreshLogText(showDetailedLog_.isOn());
  RefreshTurnText();
}

// Wraps at the end: with FinalTurn() at 9, page 8 leads to 9 and page 9 back to 0. PreviousPage()
// wraps the other way.
void UICombatLog::NextPage() { ShowPage(currentTurn_ < FinalTurn() ? currentTurn_ + 1 : 0); }

void UICombatLog::PreviousPage() { ShowPage(currentTurn_ > 0 ? currentTurn_ - 1 : FinalTurn()); }

void UICombatLog::Next25Page() {
  int page = currentTurn_ + 25;
  if (page > FinalTurn()) page -= FinalTurn();
  ShowPage(page);
}

void UICombatLog::Previous25Pages() {
  int page = currentTurn_ - 25;
  if (page < 0) page += FinalTurn();
  ShowPage(page);
}

void UICombatLog::OnCombatStartsTapped() {
  // The highlights lie above the log, so they are closed to uncover the chosen page.
  highlightsPanel_.screen.Disable(false, false, true, false);
  ShowPage(0);
}

void UICombatLog::OnHighlightTapped(int index) {
  // The log can hold fewer falls than there are buttons, so the index is checked against the log
  // itself.
  if (!log_ || index < 0 || static_cast<std::size_t>(index) >= log_->DeathEvents().size()) return;
  highlightsPanel_.screen.Disable(false, false, true, false);
  // The event's turn is used as a page index: a fall at turn 4 is labelled "Round 5" and opens the
  // page counted as 5.
  ShowPage(log_->DeathEvents()[static_cast<std::size_t>(index)].turn);
}

// ---- Export -------------------------------------------------------------------------------------

std::string UICombatLog::StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // A tag has to close on its own line; otherwise the "<" is kept as plain text. "<b>Hit</b>"
      // becomes "Hit", while "3 < 5" followed by a line break stays as it is.
      const std::size_t end = text.find_first_of(">\n", i + 1);
      if (end != std::string_view::npos && text[end] == '>') {
        i = end + 1;
        continue;
      }
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

std::string UICombatLog::ExportFileName(std::string_view arenaName) {
  std::string name = "CombatLog_";
  for (char c : arenaName) {
    // Compared as unsigned, so the bytes of non-ASCII UTF-8 letters are not negative, do not fall
    // below 0x20 and are kept. "A/B: 1" gives "CombatLog_A_B_ 1.txt".
    const auto byte = static_cast<unsigned char>(c);
    const bool unsafe = byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                        c == '"' || c == '<' || c == '>' || c == '|';
    name.push_back(unsafe ? '_' : c);
  }
  return name + ".txt";
}

// Returns whether the file was written, not whether it was shared: if sharing is unavailable or
// does not open, the result is still true and the notice receives the path with `opened` false.
bool UICombatLog::OnShareButtonTapped() {
  if (!log_) return false;
  const bool detailed = showDetailedLog_.isOn();
  std::string text = detailed ? "DETAILED LOG\n\n" : "COMBAT LOG\n\n";
  // Joins all turns, not just the page on screen, at the level of detail chosen by the toggle.
  for (const std::string& page : log_->GetLog(detailed)) text += page;
  text = StripTags(text);

  Platform& platform = Platform::Current();
  const std::string name = ExportFileName(arenaName_);
  if (!platform.files || !platform.files->WriteAtomic(Folder::Cache, name, Bytes(text.begin(), text.end()))) {
    Log::Error("The fight log could not be written to " + name);
    return false;
  }
  const std::string path = platform.files->PathOf(Folder::Cache, name);
  const bool opened = platform.share && platform.share->ShareFile(path, kShareSubject, kShareMessage + arenaName_);
  ShareNotice::Tell(path, opened);
  return true;
}

}  // namespace zv
