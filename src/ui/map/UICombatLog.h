#pragma once
// The fight log, one round per page: the player leafs through it a page or 25 pages at a time, jumps to
// a fall from the list of falls that opens over the first page, switches between the detailed and the
// simple text and exports the whole log as a text file through the share sheet. Opened from the
// post-fight panel's log button.
#include <QVariantList>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class CombatLog;

// One shortcut of the list of falls.
class CombatHighlight : public zv::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(CombatHighlightState)
  QML_UNCREATABLE("owned by a screen")
  ZV_WIDGET(zv::Label, label)
  ZV_WIDGET(zv::Button, button)
 public:
  CombatHighlight() { SetShown(false); }
};

class UICombatLog : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CombatLogState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* highlightsScreen READ highlightsScreen CONSTANT)
  Q_PROPERTY(QVariantList logTexts READ logTexts CONSTANT)
  Q_PROPERTY(QVariantList highlights READ highlights CONSTANT)
  ZV_WIDGET(zv::Label, currentTurnsText)
  ZV_WIDGET(zv::Toggle, showDetailedLog)
  ZV_WIDGET(zv::Button, next25Button)
  ZV_WIDGET(zv::Button, previous25Button)
  ZV_WIDGET(zv::Button, nextButton)
  ZV_WIDGET(zv::Button, previousButton)
  ZV_WIDGET(zv::Button, shareButton)
  ZV_WIDGET(zv::Button, closeButton)
  ZV_WIDGET(zv::Button, combatStartsButton)
  ZV_WIDGET(zv::ScrollView, scrollingCanvas)

 public:
  static constexpr int kLogTexts = 8;
  static constexpr int kHighlights = 8;
  // A page's text is spread over the text fields in pieces of about this many characters.
  static constexpr int kWholePiece = 2500;
  static constexpr int kCutAfter = 2000;
  static constexpr int kCutAfterShort = 1500;
  static constexpr int kFiftyPages = 50;

  UICombatLog();
  ~UICombatLog() override;

  // Opens on the first page of `log` (shared with the fight's results), with the list of falls over it.
  void Activate(std::string arenaName, std::shared_ptr<const CombatLog> log);
  void RefreshLogText(bool showDetailed);
  void RefreshTurnText();
  void RefresHighlightsPanel();
  void OnCombatStartsTapped();
  void OnHighlightTapped(int index);
  void NextPage();
  void PreviousPage();
  void Next25Page();
  void Previous25Pages();
  // Writes the whole log to "CombatLog_<arena>.txt" in the cache folder and shares it. False when the
  // file could not be written (the error is logged and nothing is shared).
  bool OnShareButtonTapped();

  // The pieces of a page's text, one per text field, at most `fields` of them.
  static std::vector<QString> SplitPage(const QString& text, int fields);
  // The text without its rich-text tags: every "<" up to the first ">" on the same line.
  static std::string StripTags(std::string_view text);
  // The export's file name for an arena: the name's characters that a folder or a desktop would read
  // as more than a name become "_".
  static std::string ExportFileName(std::string_view arenaName);

  // ---- What tests and the view read --------------------------------------------------------
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  UIBackableObject* highlightsScreen() { return &highlightsPanel_.screen; }
  QVariantList logTexts();
  QVariantList highlights();
  Label& LogText(int i) { return logTexts_[static_cast<std::size_t>(i)]; }
  CombatHighlight& Highlight(int i) { return highlights_[static_cast<std::size_t>(i)]; }
  int CurrentTurn() const { return currentTurn_; }
  int FinalTurn() const;

  static constexpr const char* kShareSubject = "Combat Log";
  static constexpr const char* kShareMessage = "Here's the log for ";

 private:
  struct HighlightsPanel : Node {
    HighlightsPanel() : Node(QStringLiteral("CombatHighlights"), false), screen(*this, {.tab = Tabs::Map}) {}
    UIBackableObject screen;
  };

  void ShowPage(int page);
  void Bind(Button& button, void (UICombatLog::*action)());

  UIBackableObject backable_;
  HighlightsPanel highlightsPanel_;
  std::array<Label, kLogTexts> logTexts_;
  std::array<CombatHighlight, kHighlights> highlights_;
  std::vector<Connection> bindings_;

  int currentTurn_ = 0;
  std::string arenaName_;
  std::shared_ptr<const CombatLog> log_;
};

}  // namespace zv
