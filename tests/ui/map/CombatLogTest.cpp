/*
 * Checks how the fight log's view pages, renders, exports and shares a log, and at the end drives
 * it through a real QML window. RoundsLog builds a log with a known text for each round, and the
 * LogView fixture holds the view inside a started scene. A test hands the log to Activate, moves
 * or taps, and then reads the result from the text fields, labels and button states. The export
 * tests look at the files and share posts recorded by the fake platform.
 */
#include "ui/map/UICombatLog.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include <string>

#include "Artifacts.h"
#include "FakePlatform.h"
#include "QmlWindow.h"
#include "core/Log.h"
#include "rules/fight/CombatLog.h"
#include "ui/kit/Node.h"
#include "ui/map/Map.h"
#include "ui/roster/Roster.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// A log of `rounds` rounds; round r is "Round r" and, with `falls`, the fall of "Foe r" in it.
std::shared_ptr<CombatLog> RoundsLog(int rounds, bool sneaked = false, int falls = 0) {
  // The order of the calls decides the pages. A strike line added before the first NewTurn takes
  // page 0 and moves round r to page r; without it round r is on page r - 1. Death events carry
  // that zero-based number, and the tests ask for falls only in logs without a strike. Odd rounds
  // fell an enemy and even ones a hero, which the view words as "died" and "fainted".
  auto log = std::make_shared<CombatLog>();
  log->StartLog();
  if (sneaked) log->AddFullLine(AddedLine(AddedLineType::SneakAttack));
  for (int round = 1; round <= rounds; ++round) {
    log->AddFullLine(AddedLine(AddedLineType::NewTurn, {round}));
    if (round <= falls) {
      const std::string name = "Foe " + std::to_string(round);
      log->AddFullLine(AddedLine(AddedLineType::HasDied, {}, {name}));
      log->AddDeathEvent({.isEnemy = round % 2 == 1, .name = name, .turn = round - 1});
    }
    log->EndTurn();
  }
  return log;
}

// The platform is declared before the scene, so it is built first and still exists while the scene
// is destroyed. The view pointer is set to the node made under the scene's root.
class LogView : public ::testing::Test {
 protected:
  LogView() {
    view = &scene.Root().Make<UICombatLog>();
    scene.Start();
  }
  // Joins the fields with nothing between them. A page spread over several fields comes back
  // without the line breaks at which it was cut, so a search must not span such a cut.
  std::string Page() const {
    std::string text;
    for (int i = 0; i < UICombatLog::kLogTexts; ++i) text += view->LogText(i).text().toStdString();
    return text;
  }

  FakePlatform platform;
  Scene scene;
  UICombatLog* view = nullptr;
};

// The break at a cut belongs to neither piece. With 6000 characters and breaks at 2050 and 4100
// the pieces hold 2050, 4100 - 2051 = 2049 and 6000 - 4101 = 1899 characters.
TEST(LogPages, APageIsSpreadOverTheTextFieldsAtLineBreaks) {
  // The breaks overwrite characters at the given indexes, so the text keeps its length.
  const auto make = [](int length, std::initializer_list<int> breaks) {
    QString text(length, QLatin1Char('x'));
    for (int at : breaks) text[at] = QLatin1Char('\n');
    return text;
  };
  struct Case {
    const char* what;
    QString text;
    std::vector<int> sizes;
  };
  const Case cases[] = {
      {"2500 characters fit one field", make(2500, {100, 2300}), {2500}},
      {"2501 characters are cut at the break after 2000", make(2501, {100, 2100}), {2100, 400}},
      {"else at the break after 1500", make(3000, {100, 1800}), {1800, 1199}},
      {"no break after 1500: whole", make(3000, {100, 1400}), {3000}},
      {"pieces of about 2000", make(6000, {2050, 4100}), {2050, 2049, 1899}},
      {"no text, no pieces", QString(), {}},
  };
  for (const Case& c : cases) {
    std::vector<int> sizes;
    QString joined;
    for (const QString& piece : UICombatLog::SplitPage(c.text, 8)) {
      sizes.push_back(static_cast<int>(piece.size()));
      joined += (joined.isEmpty() ? QString() : QStringLiteral("\n")) + piece;
    }
    EXPECT_EQ(sizes, c.sizes) << c.what;
    EXPECT_EQ(joined, c.text) << c.what << ": only the cutting breaks are dropped";
  }
  // Fields that run out cut the page off.
  EXPECT_EQ(UICombatLog::SplitPage(make(6000, {2050, 4100}), 2).size(), 2u);
}

TEST_F(LogView, PagesWrapAndTheLongMovesShowOnlyInLongFights) {
  view->Activate("Cave", RoundsLog(61));
  ASSERT_EQ(view->FinalTurn(), 60);
  EXPECT_TRUE(view->next25Button()->shown());
  EXPECT_TRUE(view->previous25Button()->shown());
  EXPECT_EQ(view->currentTurnsText()->text(), "1 / 61");
  EXPECT_NE(Page().find("Round 1"), std::string::npos) << "no opening strike: page 0 is round 1";

  struct Move {
    int from;
    void (UICombatLog::*move)();
    int to;
  };
  // Single steps wrap over all 61 pages, but the long moves wrap by FinalTurn, which is 60: 50 +
  // 25 - 60 = 15 and 10 - 25 + 60 = 45.
  for (const Move& m : {Move{50, &UICombatLog::Next25Page, 15}, Move{10, &UICombatLog::Previous25Pages, 45},
                        Move{60, &UICombatLog::NextPage, 0}, Move{0, &UICombatLog::PreviousPage, 60},
                        Move{20, &UICombatLog::Next25Page, 45}, Move{7, &UICombatLog::NextPage, 8}}) {
    while (view->CurrentTurn() != m.from) view->NextPage();
    (view->*m.move)();
    EXPECT_EQ(view->CurrentTurn(), m.to) << m.from;
    EXPECT_EQ(view->currentTurnsText()->text(), QStringLiteral("%1 / 61").arg(m.to + 1));
    // The closing line break keeps "Round 1" from being found in "Round 16".
    EXPECT_NE(Page().find("Round " + std::to_string(m.to + 1) + "\n"), std::string::npos) << m.to;
  }

  // The long moves need a FinalTurn above 50: 51 rounds end on page 50 and hide the button, 52
  // rounds end on page 51 and show it.
  view->Activate("Cave", RoundsLog(51));
  EXPECT_EQ(view->CurrentTurn(), 0) << "a new log starts on its first page";
  EXPECT_FALSE(view->next25Button()->shown()) << "50 pages";
  view->Activate("Cave", RoundsLog(52));
  EXPECT_TRUE(view->next25Button()->shown()) << "51 pages";
}

TEST_F(LogView, AnOpeningStrikeIsTheFirstPage) {
  view->Activate("Cave", RoundsLog(3, true));
  EXPECT_EQ(view->FinalTurn(), 3);
  EXPECT_NE(Page().find("Sneak Attack!!"), std::string::npos);
  view->NextPage();
  EXPECT_NE(Page().find("Round 1"), std::string::npos);
}

// Ten falls are enough to fill every entry of the list. The second, shorter log must hide the
// entries that the first one filled.
TEST_F(LogView, TheFallsListLeadsToTheirPagesAndClosesOnAShortcut) {
  view->Activate("Cave", RoundsLog(12, false, 10));
  ASSERT_TRUE(view->highlightsScreen()->activeInHierarchy());
  EXPECT_EQ(view->Highlight(0).label()->text(), "Round 1: Foe 1 died.");
  EXPECT_EQ(view->Highlight(1).label()->text(), "Round 2: Foe 2 fainted.");
  for (int i = 0; i < UICombatLog::kHighlights; ++i) EXPECT_TRUE(view->Highlight(i).shown()) << i;

  view->Highlight(2).button()->click();
  EXPECT_EQ(view->CurrentTurn(), 2);
  EXPECT_NE(Page().find("Foe 3"), std::string::npos);
  EXPECT_FALSE(view->highlightsScreen()->activeInHierarchy());

  view->Activate("Cave", RoundsLog(5, false, 1));
  EXPECT_TRUE(view->Highlight(0).shown());
  EXPECT_FALSE(view->Highlight(1).shown());
  // Leaves page 0 first, so that the shortcut's return to it can be seen.
  view->NextPage();
  view->combatStartsButton()->click();
  EXPECT_EQ(view->CurrentTurn(), 0);
  EXPECT_FALSE(view->highlightsScreen()->activeInHierarchy());
}

// The line of combat bonuses makes the detailed and the simple text differ. Page 0 matches index 1
// of GetLog here, because no opening strike precedes round 1.
TEST_F(LogView, TheSwitchRendersThePageAgain) {
  auto log = std::make_shared<CombatLog>();
  log->StartLog();
  log->AddFullLine(AddedLine(AddedLineType::NewTurn, {1}));
  log->AddFullLine(AddedLine(AddedLineType::CombatBonuses, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  log->EndTurn();
  view->Activate("Cave", log);
  ASSERT_TRUE(view->showDetailedLog()->isOn());
  const std::string detailed = Page();
  view->showDetailedLog()->SetIsOn(false);
  EXPECT_EQ(Page(), log->GetLog(false, 1));
  EXPECT_NE(Page(), detailed);
}

TEST(LogExport, TagsGoAndWhatIsNoTagStays) {
  EXPECT_EQ(UICombatLog::StripTags("hit for <b><color=#FF6864>42</color></b> damage"), "hit for 42 damage");
  EXPECT_EQ(UICombatLog::StripTags("3 < 4 and\n5 > 4"), "3 < 4 and\n5 > 4") << "no tag across a line";
  // The match opens at the lone "<" and ends at the ">" of the real tag, so "< b <i>" is removed
  // as one piece.
  EXPECT_EQ(UICombatLog::StripTags("a < b <i>c"), "a c") << "from the first < to the first >";
  EXPECT_EQ(UICombatLog::StripTags("end <"), "end <");
}

TEST_F(LogView, TheExportWritesTheWholeLogPlainAndSharesIt) {
  view->Activate("Cave", RoundsLog(3, false, 1));
  ASSERT_TRUE(view->OnShareButtonTapped());
  const auto file = platform.files.files.find({Folder::Cache, "CombatLog_Cave.txt"});
  ASSERT_NE(file, platform.files.files.end());
  const std::string text(file->second.begin(), file->second.end());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("DETAILED LOG\n\n", 0), 0u);
  for (const char* part : {"Round 1", "Round 2", "Round 3", "Foe 1 has died."}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(text.find('<'), std::string::npos);
  EXPECT_EQ(text.find('>'), std::string::npos);
  ASSERT_EQ(platform.share.posts.size(), 1u);
  EXPECT_EQ(platform.share.posts[0].path, platform.files.PathOf(Folder::Cache, "CombatLog_Cave.txt"));
  EXPECT_EQ(platform.share.posts[0].subject, "Combat Log");
  EXPECT_EQ(platform.share.posts[0].text, "Here's the log for Cave");

  // The simple text under its own heading replaces the earlier file.
  view->showDetailedLog()->SetIsOn(false);
  ASSERT_TRUE(view->OnShareButtonTapped());
  const Bytes& simple = platform.files.files.at({Folder::Cache, "CombatLog_Cave.txt"});
  EXPECT_EQ(std::string(simple.begin(), simple.end()).rfind("COMBAT LOG\n\n", 0), 0u);
}

// Separators, colons and line breaks must not reach the file name, while dots may: "../Deep/Cave"
// becomes ".._Deep_Cave" behind the prefix. The shared message keeps the arena's name unchanged.
TEST_F(LogView, AnArenaNameNeverLeavesTheCacheFolder) {
  for (const char* name : {"../../save", "Deep/Cave", "C:\\Temp\\x", "..", "a\nb"}) {
    const std::string file = UICombatLog::ExportFileName(name);
    EXPECT_TRUE(IsPlainFileName(file)) << name;
    EXPECT_EQ(file.find_first_of("/\\:\n"), std::string::npos) << name;
    EXPECT_EQ(file.rfind("CombatLog_", 0), 0u);
  }
  view->Activate("../Deep/Cave", RoundsLog(1));
  ASSERT_TRUE(view->OnShareButtonTapped());
  EXPECT_TRUE(platform.files.files.contains({Folder::Cache, "CombatLog_.._Deep_Cave.txt"}));
  EXPECT_EQ(platform.share.posts.back().text, "Here's the log for ../Deep/Cave");
}

TEST_F(LogView, AFailedWriteIsReportedAndNothingIsShared) {
  // The listener's lambda holds this vector by reference, so it is declared first and outlives the
  // listener.
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  });
  platform.files.failWrites = true;
  view->Activate("Cave", RoundsLog(2));
  EXPECT_FALSE(view->OnShareButtonTapped());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(platform.share.posts.empty());
}

void InstallViews(QQmlEngine& engine) {
  InstallShell(engine);
  InstallRoster(engine);
  InstallMap(engine);
}

// The log over a long fight, drawn to artifacts/screens/fight-log-view.png with its list of falls and to
// fight-log-view-page.png on a page; the real buttons leaf.
TEST_F(LogView, TheViewLeafsWithItsButtons) {
  // Sixty rounds give a FinalTurn of 59, enough for the 25-page button to be visible and tappable.
  view->Activate("Cave", RoundsLog(60, false, 3));
  QmlWindow window(R"(
    import QtQuick
    import Zv.Kit
    import Zv.Map
    Window {
      id: win
      property CombatLogState panel
      width: 405; height: 720; visible: true
      color: Theme.ground
      Stage { anchors.fill: parent; CombatLogView { panel: win.panel; betweenBars: false } }
    })",
                   {{"panel", view}}, "Log.qml", &InstallViews);
  ASSERT_TRUE(window.Ready());
  PumpFor(50);
  EXPECT_TRUE(
      window.Window()->grabWindow().save(QString::fromStdString(ArtifactPath("screens/fight-log-view.png").string())));
  // Finds the item by its object name and taps its centre in scene coordinates. A failed ASSERT
  // leaves only this lambda, so the test runs on and its later expectations may fail as well.
  const auto tap = [&](const char* name) {
    auto* control = window.Window()->findChild<QQuickItem*>(QString::fromLatin1(name));
    ASSERT_TRUE(control) << name;
    ASSERT_TRUE(control->isVisible()) << name;
    window.Tap(control->mapToScene(QPointF(control->width() / 2, control->height() / 2)));
    PumpFor(20);
  };
  // Leaves the list of falls for page 0, from which the next two taps count: 0 + 25 = 25, then 24.
  tap("start");
  EXPECT_FALSE(view->highlightsScreen()->activeInHierarchy());
  tap("next25");
  EXPECT_EQ(view->CurrentTurn(), 25);
  tap("previous");
  EXPECT_EQ(view->CurrentTurn(), 24);
  EXPECT_TRUE(window.Window()->grabWindow().save(
      QString::fromStdString(ArtifactPath("screens/fight-log-view-page.png").string())));
  tap("share");
  EXPECT_EQ(platform.share.posts.size(), 1u);
}

}  // namespace
}  // namespace zv::test
