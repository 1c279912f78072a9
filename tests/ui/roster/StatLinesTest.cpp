/*
 * Exercises the lines that each show one stat, the popup that explains a stat, the popup that
 * introduces stats new to the saved game, and the picker that filters a list. The fixture installs
 * both popups before a test makes a line, so a line can open them without being handed either one.
 * Which stats have been introduced is kept in AttributesSeen of the save, and that list links the
 * tests' calls to Refresh with what the new-stat popup does next. The first tests work on the
 * state objects alone; StatViews puts the same objects behind a real window and taps them.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <algorithm>

#include "Artifacts.h"
#include "FakePlatform.h"
#include "QmlWindow.h"
#include "content/ContentLoader.h"
#include "save/SaveLoad.h"
#include "ui/kit/Node.h"
#include "ui/roster/Roster.h"
#include "ui/roster/UINewStatPanel.h"
#include "ui/roster/UIStatDescriptionPanel.h"
#include "ui/roster/UIStatField.h"
#include "ui/roster/UIStatSelectionPanel.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// The game's own settings, loaded once: stat icons and descriptions as the player sees them.
const SettingsSet& GameSettings() {
  // Both statics are built on the first call and live until the program ends, so the returned
  // reference stays valid for each fixture that keeps it. If loading fails, the expectation
  // reports it and the fallback is returned, so load.content is read only after a good load.
  static const ContentLoad load = LoadEmbeddedContent();
  EXPECT_TRUE(load.Ok());
  static const SettingsSet fallback;
  return load.Ok() ? load.content->settings : fallback;
}

void InstallViews(QQmlEngine& engine) {
  InstallShell(engine);
  InstallRoster(engine);
}

// Keeps the calls as a list instead of the last value, so comparing with a one-element vector also
// catches a filter that is set twice.
class RecordingFilter : public StatFilterTarget {
 public:
  void ChangeStatFilter(AttributeType stat) override { filters.push_back(stat); }
  std::vector<AttributeType> filters;
};

// Members are built in the order written and destroyed in reverse. The settings, platform, save
// and back manager therefore exist before the scene and popups and outlast them, and the lines go
// first, while the scene they were adopted into is still there. Keep that order when adding a
// member.
class StatLines : public ::testing::Test {
 protected:
  StatLines() {
    NewStatPopup::Install(&newStat);
    UIStatDescriptionPanel::Install(&description);
    scene.Root().Adopt(description);
    scene.Root().Adopt(newStat);
    scene.Start();
  }
  ~StatLines() override {
    // The installed pointers lead to members of this fixture. They are cleared in the destructor
    // body, which runs before the members are destroyed, so the next test cannot reach a popup
    // that is gone.
    NewStatPopup::Install(nullptr);
    UIStatDescriptionPanel::Install(nullptr);
  }
  UIStatField& Line(AttributeType type, StatFieldParts parts = {}) {
    // The vector owns the lines through pointers, so a reference returned earlier stays valid when
    // a later call makes the vector grow.
    lines_.push_back(std::make_unique<UIStatField>(type, parts));
    scene.Root().Adopt(*lines_.back());
    return *lines_.back();
  }
  std::vector<AttributeType>& Seen() { return save.Data().AttributesSeen; }
  bool WasSeen(AttributeType type) { return std::ranges::find(Seen(), type) != Seen().end(); }

  ScopedSettings settings{GameSettings()};
  FakePlatform platform;
  SaveLoad save;
  BackButtonManager back;
  Scene scene;
  UIStatDescriptionPanel description;
  UINewStatPanel newStat;
  std::vector<std::unique_ptr<UIStatField>> lines_;
};

TEST_F(StatLines, ALineShowsItsStatAndATapExplainsIt) {
  UIStatField& line = Line(AttributeType::CriticalDamage);
  EXPECT_EQ(line.statName()->text(), QStringLiteral("Critical"));
  EXPECT_FALSE(line.image()->icon().isEmpty());
  line.button()->click();
  EXPECT_TRUE(description.active());
  EXPECT_EQ(description.field()->statName()->text(), QStringLiteral("Critical"));
  EXPECT_FALSE(description.field()->text()->text().isEmpty()) << "the popup says what the stat does";
  EXPECT_EQ(back.GetCurrentScreen(), description.screen()) << "the back key closes it";
  description.close()->click();
  EXPECT_FALSE(description.active());
}

TEST_F(StatLines, TheFirstNumberOfAnUnseenStatIntroducesItOnceInTheSavedGame) {
  ASSERT_FALSE(WasSeen(AttributeType::Luck)) << "a new guild has not met Luck";
  UIStatField& line = Line(AttributeType::Luck);
  EXPECT_FALSE(newStat.active()) << "making a line introduces nothing";
  // Refresh, not construction, is the step that queues the stat and writes it to AttributesSeen.
  line.Refresh();
  EXPECT_TRUE(newStat.active());
  EXPECT_EQ(newStat.stat()->statName()->text(), QStringLiteral("Luck"));
  EXPECT_TRUE(WasSeen(AttributeType::Luck)) << "marked as met when queued";
  newStat.Continue();
  EXPECT_FALSE(newStat.active());

  // Two routes that could introduce Luck again: a new line for it, and the old line being given
  // the same stat. Both find it in AttributesSeen and leave the popup closed.
  Line(AttributeType::Luck).Refresh();
  line.SetAttributeType(AttributeType::Luck);
  EXPECT_FALSE(newStat.active()) << "a stat is introduced once";
  Line(AttributeType::Power).Refresh();
  EXPECT_FALSE(newStat.active()) << "a new guild knows Power";
}

TEST_F(StatLines, ALineWithoutANumberNeverIntroducesAStat) {
  UIStatField& line = Line(AttributeType::Speed, {.number = false});
  // Refresh and SetAttributeType are both tried, each with a stat the save has not met. Neither
  // stat may be marked as seen, or a later line with a number would no longer introduce it.
  line.Refresh();
  line.SetAttributeType(AttributeType::Lifesteal);
  EXPECT_FALSE(newStat.active());
  EXPECT_EQ(line.NumberField(), nullptr);
  EXPECT_FALSE(WasSeen(AttributeType::Speed));
  EXPECT_FALSE(WasSeen(AttributeType::Lifesteal));
}

TEST_F(StatLines, StatsMetTogetherQueueInOrderAndClosingEarlyDropsTheRest) {
  Line(AttributeType::Speed).Refresh();
  Line(AttributeType::Taunt).Refresh();
  Line(AttributeType::Riposte).Refresh();
  // The queue holds the stat on show as well as the waiting ones, in the order their lines were
  // refreshed.
  EXPECT_EQ(newStat.Queue(), (std::vector{AttributeType::Speed, AttributeType::Taunt, AttributeType::Riposte}));
  EXPECT_EQ(newStat.stat()->statName()->text(), QStringLiteral("Speed")) << "the first met stays shown";
  EXPECT_EQ(newStat.counter()->text(), QStringLiteral("1 / 3"));
  newStat.Continue();
  EXPECT_EQ(newStat.stat()->statName()->text(), QStringLiteral("Taunt"));
  // Continue moves the position and leaves the total alone, so the counter goes from 1 / 3 to 2 /
  // 3 and not to 1 / 2.
  EXPECT_EQ(newStat.counter()->text(), QStringLiteral("2 / 3"));
  // Riposte is still waiting at this point and has never been on show. Going back empties the
  // queue, and because stats are marked when queued, Riposte does not come up again afterwards.
  back.Back();
  EXPECT_FALSE(newStat.active());
  EXPECT_TRUE(newStat.Queue().empty());
  Line(AttributeType::Riposte).Refresh();
  EXPECT_FALSE(newStat.active()) << "Riposte was met when it was queued";
}

TEST_F(StatLines, APickerIntroducesNothingAndFiltersItsOwnScreen) {
  // The flag decides which of the two targets hears the choice: the first for crafting, the second
  // for infusion. Both are set in each pass, so a choice sent to the wrong one shows up in the
  // last check.
  for (bool crafting : {true, false}) {
    SCOPED_TRACE(crafting);
    UIStatSelectionPanel picker({AttributeType::Power, AttributeType::Luck, AttributeType::Speed}, crafting);
    RecordingFilter craftingList;
    RecordingFilter infusionList;
    picker.SetTargets(&craftingList, &infusionList);
    scene.Root().Adopt(picker);
    picker.Open();
    EXPECT_TRUE(picker.active());
    EXPECT_FALSE(newStat.active()) << "picker lines have no number";
    // Stats() keeps the order given to the constructor, so index 1 is Luck.
    EXPECT_EQ(picker.Stats()[1]->statName()->text(), QStringLiteral("Luck"));
    picker.Stats()[1]->button()->click();
    EXPECT_FALSE(picker.active());
    EXPECT_FALSE(description.active()) << "a picker line filters instead of explaining";
    EXPECT_EQ((crafting ? craftingList : infusionList).filters, std::vector{AttributeType::Luck});
    EXPECT_TRUE((crafting ? infusionList : craftingList).filters.empty());
  }
}

// The three popups drawn over a stats card: artifacts/screens/stat-*.png. The lines and buttons pressed
// are the real views.
class StatViews : public StatLines {
 protected:
  // BODY is replaced last, so the inserted text is not searched for HEIGHT. The body lands after
  // the card among the children of the Stage, and later siblings are drawn on top, which puts the
  // popups over the card.
  QByteArray Window(int height, const char* body) {
    return QByteArray(R"(
      import QtQuick
      import Zv.Kit
      import Zv.Roster
      Window {
        id: win
        property StatFieldState power
        property StatFieldState luck
        property StatFieldState crit
        property StatDescriptionState description
        property NewStatState newStat
        property StatSelectionState picker
        width: 405; height: HEIGHT; visible: true
        color: Theme.ground
        Stage {
          anchors.fill: parent
          Card {
            objectName: "card"
            x: Theme.gap; y: 80; width: parent.width - 2 * Theme.gap; height: 150
            Column {
              width: parent.width; spacing: 4
              UIStatField { objectName: "power"; field: win.power; width: parent.width }
              UIStatField { objectName: "luck"; field: win.luck; width: parent.width }
              UIStatField { objectName: "crit"; field: win.crit; width: parent.width }
            }
          }
          BODY
        }
      })")
        .replace("HEIGHT", QByteArray::number(height))
        .replace("BODY", body);
  }
  void Save(QmlWindow& view, const char* file) {
    const QImage picture = view.Window()->grabWindow();
    EXPECT_TRUE(picture.save(QString::fromStdString(ArtifactPath(file).string())));
  }
  // Gives the middle of the named item in scene coordinates, the ones Tap takes. A missing item is
  // reported by name and gives the point 0, 0 instead of a null dereference.
  QPointF Centre(QmlWindow& view, const char* name) {
    auto* item = view.Window()->findChild<QQuickItem*>(QString::fromLatin1(name));
    EXPECT_TRUE(item) << name;
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
  }
};

TEST_F(StatViews, TappingLinesOpensTheNewStatPopupThenTheDescription) {
  UIStatField& power = Line(AttributeType::Power);
  UIStatField& luck = Line(AttributeType::Luck);
  UIStatField& crit = Line(AttributeType::CriticalDamage);
  power.number()->SetText("212");
  luck.number()->SetText("35");
  crit.number()->SetText("150%");
  // No targets are set here: this picker is opened, drawn and closed by its own button, and none
  // of its lines is tapped.
  UIStatSelectionPanel picker(
      {AttributeType::Power, AttributeType::Accuracy, AttributeType::Defense, AttributeType::Evasion,
       AttributeType::Health, AttributeType::Focus, AttributeType::CriticalDamage, AttributeType::Luck,
       AttributeType::Speed, AttributeType::Lifesteal, AttributeType::Riposte, AttributeType::Taunt},
      true);
  scene.Root().Adopt(picker);
  for (auto [height, suffix] : {std::pair{720, ""}, std::pair{900, "-tall"}}) {
    SCOPED_TRACE(height);
    // The state objects are shared by both heights, and the first pass marks Luck as seen. Without
    // taking it out again, the refresh in the 900 pass would introduce nothing and the test would
    // stop there. In the first pass there is nothing to remove.
    Seen().erase(std::remove(Seen().begin(), Seen().end(), AttributeType::Luck), Seen().end());
    QmlWindow view(Window(height, R"(
          UIStatDescriptionPanel { panel: win.description }
          UINewStatPanel { panel: win.newStat }
          UIStatSelectionPanel { panel: win.picker })"),
                   {{"power", &power},
                    {"luck", &luck},
                    {"crit", &crit},
                    {"description", &description},
                    {"newStat", &newStat},
                    {"picker", &picker}},
                   "StatLines.qml", &InstallViews);
    ASSERT_TRUE(view.Ready());
    Save(view, (std::string("screens/stat-card") + suffix + ".png").c_str());

    // The card is refreshed as a screen does when it shows: Luck is new to this guild.
    luck.Refresh();
    ASSERT_TRUE(newStat.active());
    // The state is active at once, but the view has to process events before its button is on
    // screen. Waiting for it gives the picture and the tap a button that is really there.
    ASSERT_TRUE(PumpUntil([&] { return view.Window()->findChild<QQuickItem*>("continue")->isVisible(); }));
    Save(view, (std::string("screens/stat-new") + suffix + ".png").c_str());
    view.Tap(Centre(view, "continue"));
    EXPECT_FALSE(newStat.active());

    view.Tap(Centre(view, "crit"));
    ASSERT_TRUE(description.active());
    PumpFor(50);
    Save(view, (std::string("screens/stat-description") + suffix + ".png").c_str());
    // Each popup is closed before the next step, so it is neither in the next picture nor still
    // open when the second window is made.
    description.close()->click();

    picker.Open();
    PumpFor(50);
    Save(view, (std::string("screens/stat-picker") + suffix + ".png").c_str());
    picker.close()->click();
  }
}

}  // namespace
}  // namespace zv::test
