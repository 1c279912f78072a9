// The program's window makes the views of screens not shown at the start later: a screen's view the
// moment the screen first shows, the others in the background once the main scene has drawn a frame,
// those of a tab's own screens only while their tab is chosen, given back once it has been left a while.
#include <gtest/gtest.h>

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <map>
#include <memory>
#include <vector>

#include "GameSceneFixture.h"
#include "GameWindow.h"
#include "Pump.h"
#include "QmlWindow.h"
#include "rules/combatants/Adventurer.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/kit/Node.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UITabButton.h"

namespace zv::test {
namespace {

// The game's window as the program has it, made hidden so that it draws nothing until shown.
const char* const kLaterWindow = R"(
import QtQuick
import Zv.Kit
import Zv.Shell

Window {
    id: root
    property InterfaceRoot ui: null
    width: 405
    height: 720
    visible: false
    color: Theme.bar
    Stage {
        anchors.fill: parent
        SceneView {
            objectName: "sceneView"
            ui: root.ui
            makeHiddenViewsLater: true
            giveBackAfterMs: 300
            property int givenBack: 0
            onViewGivenBack: givenBack += 1
        }
    }
}
)";

class HiddenViews : public GameScene {
 protected:
  // The views' loaders of the scene view, one per registered view.
  QList<QObject*> Loaders() const {
    QList<QObject*> loaders;
    auto* view = window_->Root()->findChild<QQuickItem*>(QStringLiteral("sceneView"));
    if (!view) return loaders;
    for (QQuickItem* child : view->childItems()) {
      if (child->inherits("QQuickLoader")) loaders.push_back(child);
    }
    return loaders;
  }
  // The loader of the view made from the file, when it has been made (or is being made).
  QObject* Made(const char* file) const {
    for (QObject* loader : Loaders()) {
      if (loader->property("source").toUrl().fileName() == QLatin1String(file)) return loader;
    }
    return nullptr;
  }
  // The views the scene view has said it gave back.
  int GivenBack() const {
    return window_->Root()->findChild<QQuickItem*>(QStringLiteral("sceneView"))->property("givenBack").toInt();
  }
  static bool Finished(const QObject* loader) { return loader && loader->property("item").value<QObject*>(); }
  int MadeCount() const {
    int made = 0;
    for (QObject* loader : Loaders()) made += Finished(loader) ? 1 : 0;
    return made;
  }
  // The views the window keeps made in the background while `chosen` is the current tab: all but those
  // of the other tabs' own screens and those of popups kept with a screen (none shown here).
  int KeptWith(Tabs chosen) {
    int kept = 0;
    for (const QVariant& view : Ui().views()) {
      const auto* button =
          qobject_cast<UITabButton*>(view.toMap().value(QStringLiteral("tabButton")).value<QObject*>());
      const bool opened = view.toMap().value(QStringLiteral("opener")).value<QObject*>() != nullptr;
      kept += button ? (button->Tab() == chosen ? 1 : 0) : (opened ? 0 : 1);
    }
    return kept;
  }

  // The window that makes the hidden screens' views later, as the program's does, over the game started.
  bool OpenLaterWindow() {
    window_ = std::make_unique<QmlWindow>(kLaterWindow, std::initializer_list<QmlWindow::Property>{{"ui", &Ui()}},
                                          "Later.qml", &InstallGameScreens);
    return window_->Root() != nullptr;
  }

  std::unique_ptr<QmlWindow> window_;
};

TEST_F(HiddenViews, AScreensViewIsMadeWhenItFirstShowsAndTheRestAfterTheFirstFrame) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Frames(2);
  ASSERT_TRUE(OpenLaterWindow()) << "the window does not load";
  const int views = static_cast<int>(Ui().views().size());
  ASSERT_EQ(Loaders().size(), views);

  // Nothing drawn yet: the hall and the bars are made, the screens not yet shown are not.
  EXPECT_TRUE(Finished(Made("GuildHall.qml")));
  EXPECT_TRUE(Finished(Made("ShellBars.qml")));
  EXPECT_EQ(Made("RosterScreen.qml"), nullptr);
  EXPECT_EQ(Made("UIAdventurerRecruitementPanel.qml"), nullptr);
  const int atStart = MadeCount();
  EXPECT_LT(atStart, views / 2);

  // Shown, a screen's view is there within the game's frame, finished, with nothing else made with it.
  Ui().ChangeTab(Tabs::Roster);
  Frames(2);
  EXPECT_TRUE(Finished(Made("RosterScreen.qml")));
  Ui().RecruitementPage->Enable(false, true, false);
  Frames(2);
  EXPECT_TRUE(Finished(Made("UIAdventurerRecruitementPanel.qml")));
  EXPECT_EQ(MadeCount(), atStart + 2);
  PumpFor(50);
  EXPECT_EQ(MadeCount(), atStart + 2) << "nothing is made in the background before the first frame";

  // Once the window has drawn, the others are made between frames, but for the own screens of the tabs
  // not chosen.
  window_->Window()->show();
  const int kept = KeptWith(Tabs::Roster);
  EXPECT_LT(kept, views) << "every screen is kept for ever";
  EXPECT_TRUE(PumpUntil([&] { return MadeCount() == kept; }, 20000)) << MadeCount() << " of " << kept << " views made";
  PumpFor(100);
  EXPECT_EQ(MadeCount(), kept);
}

// Popups that only one tab opens are kept with that tab: the share card of a fight with the map, a
// craft's results with the workshop; the same popup as an offer over the equipment screens is not. The
// hero page's paths and share card are kept with the page, the reflection tools with the options.
TEST_F(HiddenViews, PopupsOfOneTabAreKeptWithIt) {
  ASSERT_TRUE(StartGame());
  std::map<QString, std::vector<QObject*>> keptWith;
  for (const QVariant& view : Ui().views()) {
    const QVariantMap map = view.toMap();
    keptWith[QUrl(map.value(QStringLiteral("url")).toString()).fileName()].push_back(
        map.value(QStringLiteral("tabButton")).value<QObject*>());
  }
  EXPECT_EQ(keptWith[QStringLiteral("ShareFight.qml")], std::vector<QObject*>{Ui().MapTabButton});
  EXPECT_EQ(keptWith[QStringLiteral("PostCraftingPopup.qml")],
            (std::vector<QObject*>{Ui().WorkshopTabButton, nullptr}));
  EXPECT_EQ(keptWith[QStringLiteral("ShareCard.qml")], std::vector<QObject*>{nullptr}) << "opened from any tab";
  // The hero page's own popups are kept with the page instead, and each popup that one screen alone
  // opens with that screen: the equipment selection's upgrade offer and craft-an-item popup, the
  // stat pickers of the crafting screen and of the infusions.
  QObject* selection = &Ui().EquipmentSelectionPanel->Panel();
  auto& infusion = dynamic_cast<UIInfusionPanel&>(Ui().InfusionPanel->Panel());
  std::map<const QObject*, QObject*> openers{{&Ui().UpgradeFromRosterPanel->Panel(), selection},
                                             {&Ui().CraftFromRosterPanel->Panel(), selection},
                                             {infusion.statPicker, &infusion}};
  int craftingPickers = 0;
  for (const QVariant& view : Ui().views()) {
    const QVariantMap map = view.toMap();
    const QString file = QUrl(map.value(QStringLiteral("url")).toString()).fileName();
    auto* shownBy = qobject_cast<Node*>(map.value(QStringLiteral("shownBy")).value<QObject*>());
    auto* opener = map.value(QStringLiteral("opener")).value<QObject*>();
    if (file == QLatin1String("ShareCard.qml") || file == QLatin1String("UILevelUpPanel.qml")) {
      EXPECT_EQ(opener, &Ui().AdventurerPage->Panel()) << file.toStdString();
    } else if (file == QLatin1String("UIReflectionsPanel.qml")) {
      EXPECT_EQ(opener, &Ui().OptionsMenu->Panel()) << file.toStdString();
    } else if (shownBy && shownBy->name() == QLatin1String("CraftingStatPicker")) {
      ++craftingPickers;
      EXPECT_EQ(opener, &Ui().CraftingPanel->Panel()) << file.toStdString();
    } else if (const auto kept = openers.find(shownBy); kept != openers.end()) {
      EXPECT_EQ(opener, kept->second) << file.toStdString();
      openers.erase(kept);
    } else {
      EXPECT_EQ(opener, nullptr) << file.toStdString();
    }
  }
  EXPECT_EQ(craftingPickers, 1);
  EXPECT_TRUE(openers.empty()) << openers.size() << " of the kept popups have no view";
  EXPECT_EQ(keptWith[QStringLiteral("RosterScreen.qml")], std::vector<QObject*>{nullptr}) << "a tab's own page";
}

// A tab's own screens are made in the background when the tab is chosen, before any is shown, and their
// views given back a while after the tab is left; chosen again, the tab has them made again, and a
// screen opened then shows its own state.
TEST_F(HiddenViews, ATabsOwnScreensAreMadeWhileItIsChosenAndGivenBackOnceItIsLeft) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Frames(2);
  ASSERT_TRUE(OpenLaterWindow()) << "the window does not load";
  window_->Window()->show();
  ASSERT_TRUE(PumpUntil([&] { return MadeCount() == KeptWith(Tabs::Guild); }, 20000));
  EXPECT_TRUE(Finished(Made("RosterScreen.qml"))) << "a tab's main screen is kept";
  EXPECT_EQ(Made("UIAdventurerRecruitementPanel.qml"), nullptr);

  for (int round = 0; round < 2; ++round) {
    Ui().ChangeTab(Tabs::Roster);
    Frames(2);
    ASSERT_TRUE(PumpUntil([&] { return MadeCount() == KeptWith(Tabs::Roster); }, 20000)) << "round " << round;
    EXPECT_TRUE(Finished(Made("UIAdventurerRecruitementPanel.qml")));
    EXPECT_FALSE(Ui().RecruitementPage->Panel().activeInHierarchy()) << "made before it is shown";

    // Shown, the screen's view draws it.
    Ui().RecruitementPage->Enable(false, true, false);
    Frames(2);
    auto* page = Made("UIAdventurerRecruitementPanel.qml")->property("item").value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return page->isVisible(); }, 2000)) << "round " << round;
    Ui().RecruitementPage->Disable(false, true, true, true);
    Frames(2);

    // Left, the tab's screens stay made for a while, then their views are given back.
    Ui().ChangeTab(Tabs::Guild);
    Frames(2);
    EXPECT_TRUE(Finished(Made("UIAdventurerRecruitementPanel.qml"))) << "given back at once";
    const int givenBack = GivenBack();
    EXPECT_TRUE(PumpUntil([&] { return MadeCount() == KeptWith(Tabs::Guild); }, 5000)) << "round " << round;
    EXPECT_EQ(Made("UIAdventurerRecruitementPanel.qml"), nullptr);
    EXPECT_EQ(GivenBack(), givenBack + KeptWith(Tabs::Roster) - KeptWith(Tabs::Guild)) << "the program hears of each";
    EXPECT_TRUE(Finished(Made("RosterScreen.qml")));
  }
}

// Every tab's own screens, given back and made again, come back bound to the same state objects: the
// sorts, filters, chosen entries and scroll positions live in the screens' panels, so a view made again
// shows what the player left. Qt's warnings fail the test, so a view that cannot be made again, or
// binds to something gone, shows here.
TEST_F(HiddenViews, EveryTabsScreensAreMadeAgainOnTheirOwnStateAfterTheyAreGivenBack) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  // A hero, a paid area and a recipe open the map and the workshop.
  Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  Game().DiscoveredRecipes().push_back(Game().Recipes().begin()->second);
  Data().UnlockedAreas() = 1;
  Data().PaidAreas() = 1;
  Ui().InitTabButtons();
  Frames(2);
  ASSERT_TRUE(OpenLaterWindow()) << "the window does not load";
  window_->Window()->show();
  ASSERT_TRUE(PumpUntil([&] { return MadeCount() == KeptWith(Tabs::Guild); }, 20000));

  // Each view's loader next to what the program gave its view.
  const auto boundToGiven = [&](Tabs tab) {
    int checked = 0;
    const QList<QObject*> loaders = Loaders();
    const QVariantList views = Ui().views();
    for (int i = 0; i < loaders.size() && i < views.size(); ++i) {
      const QVariantMap view = views[i].toMap();
      const auto* button = qobject_cast<UITabButton*>(view.value(QStringLiteral("tabButton")).value<QObject*>());
      if (!button || button->Tab() != tab) continue;
      auto* item = loaders[i]->property("item").value<QObject*>();
      const QString file = QUrl(view.value(QStringLiteral("url")).toString()).fileName();
      if (!item) {
        ADD_FAILURE() << file.toStdString() << " is not made again";
        continue;
      }
      const QVariantMap given = view.value(QStringLiteral("properties")).toMap();
      for (auto it = given.cbegin(); it != given.cend(); ++it) {
        EXPECT_EQ(item->property(it.key().toUtf8().constData()).value<QObject*>(), it.value().value<QObject*>())
            << file.toStdString() << "." << it.key().toStdString();
      }
      ++checked;
    }
    return checked;
  };

  for (Tabs tab : {Tabs::Roster, Tabs::Map, Tabs::Workshop, Tabs::Store}) {
    SCOPED_TRACE(static_cast<int>(tab));
    for (int round = 0; round < 2; ++round) {
      Ui().ChangeTab(tab);
      Frames(2);
      ASSERT_TRUE(PumpUntil([&] { return MadeCount() == KeptWith(tab); }, 20000)) << "round " << round;
      if (round == 1) {
        EXPECT_EQ(boundToGiven(tab), KeptWith(tab) - KeptWith(Tabs::Guild));
      }
      Ui().ChangeTab(Tabs::Guild);
      Frames(2);
      ASSERT_TRUE(PumpUntil([&] { return MadeCount() == KeptWith(Tabs::Guild); }, 5000)) << "round " << round;
    }
  }
}

// A screen opened the moment the background making begins finds its view still being compiled:
// finished at once, the view must still come with what it was given (it came up without it, so on a
// busy machine a new guild's introduction could stay open but unseen). A view read from a plain file
// is compiled in the background as the game's own are on a slow start.
TEST_F(HiddenViews, AViewWantedWhileItIsCompiledInTheBackgroundKeepsWhatItWasGiven) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Frames(2);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile file(folder.filePath(QStringLiteral("LateView.qml")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("import QtQuick\nItem { property QtObject panel: null; visible: !!panel && panel.activeInHierarchy }\n");
  file.close();
  Ui().AddView(ViewLayer::Popup, QUrl::fromLocalFile(file.fileName()).toString(),
               {{QStringLiteral("panel"), QVariant::fromValue(static_cast<QObject*>(Ui().ExitGame))}});
  ASSERT_TRUE(OpenLaterWindow()) << "the window does not load";
  ASSERT_EQ(Made("LateView.qml"), nullptr);
  // Connected after the scene view's own handler: it runs once every hidden view has begun.
  bool opened = false;
  QObject::connect(window_->Window(), &QQuickWindow::frameSwapped, window_->Window(), [&] {
    if (opened) return;
    opened = true;
    Ui().ExitGame->Open();
  });
  window_->Window()->show();
  ASSERT_TRUE(PumpUntil([&] { return MadeCount() == KeptWith(Tabs::Guild); }, 20000));
  ASSERT_TRUE(opened);
  auto* view = Made("LateView.qml")->property("item").value<QQuickItem*>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->property("panel").value<QObject*>(), Ui().ExitGame) << "the view came without its panel";
  EXPECT_TRUE(view->isVisible()) << "the popup is open but not drawn";
}

}  // namespace
}  // namespace zv::test
