// The analytics file: one JSON object a line, bounded in size by dropping its older half.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "FakePlatform.h"
#include "app/desktop/DesktopAnalytics.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Each test builds its own DesktopAnalytics over the same file path and fake clock, then reads the
// file back from disk.
class DesktopAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The "/x" is a placeholder that parent_path() strips again, so the folder ends in the running
    // test's name and tests do not share a file.
    folder = test::ArtifactPath(std::string("desktop-analytics/") +
                                testing::UnitTest::GetInstance()->current_test_info()->name() + "/x")
                 .parent_path();
    // Lines left by an earlier run would upset the exact counts below. The "data" folder is not
    // made here, so the first event has to create it.
    fs::remove_all(folder);
    file = folder / "data" / DesktopAnalytics::kFileName;
  }
  QByteArray Content() const {
    QFile f(QString::fromStdString(file.string()));
    // A missing file reads as empty, so the size checks need no special case.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Every line as JSON; a line that does not parse fails the test.
  std::vector<QJsonObject> Lines() const {
    std::vector<QJsonObject> lines;
    QByteArray content = Content();
    // Text without a final newline would run into the next event.
    EXPECT_TRUE(content.isEmpty() || content.endsWith('\n'));
    for (const QByteArray& line : content.split('\n')) {
      // Splitting after the last newline yields one empty piece, which is no event.
      if (line.isEmpty()) continue;
      QJsonParseError error;
      QJsonDocument document = QJsonDocument::fromJson(line, &error);
      EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
      // A line that fails to parse still adds an empty object, so later indexes keep their place.
      lines.push_back(document.object());
    }
    return lines;
  }

  fs::path folder;
  fs::path file;
  test::FakeClock clock;
};

TEST_F(DesktopAnalyticsTest, WritesEachEventAsOneLineWithItsTime) {
  DesktopAnalytics analytics(file, clock);
  analytics.GameStart();
  clock.Advance(1.5);
  analytics.CustomEvent("Ad_Watched", {{"Ad_Watched", "Gold"}});
  // Quote, tab and newline have to be escaped: a raw newline would split this event over two lines
  // and the count of six would be off.
  analytics.CustomEvent("Odd \"name\"\n", {{"key\t", "line\nbreak"}});
  analytics.LevelStart("arena_1");
  analytics.LevelComplete("arena_1");
  analytics.LevelFail("arena_2");

  // The writer is still alive here, so events must reach the file without waiting for its
  // destructor.
  const std::vector<QJsonObject> lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["event"].toString(), "game_start");
  EXPECT_EQ(lines[0]["time"].toString(), "2026-03-14T12:00:00.000Z");
  EXPECT_EQ(lines[1]["event"].toString(), "Ad_Watched");
  EXPECT_EQ(lines[1]["values"].toObject()["Ad_Watched"].toString(), "Gold");
  EXPECT_EQ(lines[1]["time"].toString(), "2026-03-14T12:00:01.500Z");
  EXPECT_EQ(lines[2]["event"].toString(), "Odd \"name\"\n");
  EXPECT_EQ(lines[2]["values"].toObject()["key\t"].toString(), "line\nbreak");
  EXPECT_EQ(lines[3]["event"].toString(), "level_start");
  EXPECT_EQ(lines[3]["level"].toString(), "arena_1");
  EXPECT_EQ(lines[4]["event"].toString(), "level_complete");
  EXPECT_EQ(lines[5]["event"].toString(), "level_fail");
  EXPECT_EQ(lines[5]["level"].toString(), "arena_2");
}

TEST_F(DesktopAnalyticsTest, NeverPassesItsBoundAndKeepsTheNewestEvents) {
  constexpr qint64 kBound = 2000;
  DesktopAnalytics analytics(file, clock, kBound);
  int trims = 0;
  qint64 last = 0;
  for (int i = 0; i < 200; ++i) {
    analytics.CustomEvent("Enemy_Defeated", {{"n", std::to_string(i)}});
    const qint64 size = Content().size();
    ASSERT_LE(size, kBound) << "after event " << i;
    // The file only shrinks when it is trimmed, so a smaller size than last time marks a trim.
    if (size < last) {
      ++trims;
      // After a trim the file, new event included, fits in 1000 of its 2000 bytes.
      EXPECT_LE(size, kBound / 2) << "the older half went";
    }
    last = size;
  }
  EXPECT_GT(trims, 2);
  // What is left is the newest events, in order, ending with the last one.
  const std::vector<QJsonObject> lines = Lines();
  ASSERT_FALSE(lines.empty());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // With 10 lines left, for instance, they must run from 190 to 199 without a gap.
    EXPECT_EQ(lines[i]["values"].toObject()["n"].toString().toInt(),
              200 - static_cast<int>(lines.size()) + static_cast<int>(i));
  }

  // An event too large for the file is left out; the file stays as it was.
  const QByteArray before = Content();
  // The text alone is 2000 bytes, so with its JSON around it the line cannot fit even in an
  // emptied file.
  analytics.CustomEvent("Huge", {{"text", std::string(kBound, 'x')}});
  EXPECT_EQ(Content(), before);
}

TEST_F(DesktopAnalyticsTest, ALineCutByACrashIsEndedBeforeTheNextOne) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "{\"event\":\"game_start\"}\n{\"event\":\"Ad_Wat";
  {
    DesktopAnalytics analytics(file, clock);
    analytics.CustomEvent("Gem_Spent", {{"Empower", "50"}});
    analytics.CustomEvent("Gem_Spent", {{"Rest_Upgrade", "80"}});
  }
  const QByteArray content = Content();
  // The newline goes in before the new event; otherwise Gem_Spent would be glued to the cut line
  // and lost too.
  EXPECT_TRUE(content.contains("\"Ad_Wat\n{")) << content.toStdString();
  // Read back as the lines that parse: the cut one is the only loss.
  int whole = 0;
  // The cut line and the empty last piece both parse to null, which leaves game_start and the two
  // Gem_Spent lines.
  for (const QByteArray& line : content.split('\n')) whole += !QJsonDocument::fromJson(line).isNull();
  EXPECT_EQ(whole, 3);

  // Trimming drops the cut line with the rest of the older half.
  DesktopAnalytics small(file, clock, 200);
  // The 200 byte limit forces a trim, and the cut line lies near the front.
  small.CustomEvent("Gem_Spent", {{"Quest_Speed", "120"}});
  for (const QByteArray& line : Content().split('\n')) {
    if (!line.isEmpty()) {
      EXPECT_FALSE(QJsonDocument::fromJson(line).isNull()) << line.toStdString();
    }
  }
}

}  // namespace
}  // namespace zv
