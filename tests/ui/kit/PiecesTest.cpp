#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QWheelEvent>
#include <memory>

#include "Artifacts.h"
#include "Pump.h"
#include "core/Log.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {
namespace {

// Every shared piece on one screen, bound to widget states as a screen binds them, drawn to
// artifacts/screens/pieces.png for the eye.
TEST(Pieces, DrawTogetherOnTheCanvasWithoutWarnings) {
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& e) {
    if (e.level != LogLevel::Plain) errors.push_back(e.message);
  });
  Label gold, gems, title;
  gold.SetText(QStringLiteral("12,480"));
  gems.SetText(QStringLiteral("215"));
  title.SetText(QStringLiteral("Costs <color=#FF6864>1,250</color> gold and <b>3</b> gems <img src=x>"));
  Picture sword;
  sword.SetIcon(QStringLiteral("crossed-swords"));
  sword.SetColors(QColor(0xE8, 0xEE, 0xF8), QColor(0x8A, 0x94, 0xA8));
  Button fight;

  QQmlEngine engine;
  InstallKit(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property LabelState gold
      property LabelState gems
      property LabelState title
      property PictureState sword
      property ButtonState fight
      width: 405; height: 720; visible: true
      color: Theme.bar
      Stage {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.ground }
        TopBar { id: topBar; width: parent.width; level: 7; experience: 0.55; gold: win.gold; gems: win.gems }
        Column {
          anchors.top: topBar.bottom; anchors.topMargin: Theme.gap
          x: Theme.gap; width: parent.width - 2 * Theme.gap
          spacing: Theme.gap
          Card {
            width: parent.width; height: 120
            Caption { heading: true; text: "Raiders' Ford" }
            Caption { y: 34; width: parent.width; label: win.title }
            Bar { y: 70; width: parent.width; value: 0.6; trail: 0.8; text: "860 / 1,240" }
            Bar { y: 88; width: parent.width * 0.5; value: 0.3; fill: Theme.stamina }
          }
          Row {
            spacing: Theme.gap
            Tile { picture: win.sword; rarity: 2; note: "+3" }
            Tile { name: "visored-helm"; rarity: 3; topColor: Theme.text; bottomColor: Theme.quietText }
            Tile { name: "padlock"; rarity: 4; grey: true }
            Tile { name: "anvil-impact"; rarity: 6; topColor: Theme.goldTop; bottomColor: Theme.goldBottom }
          }
          ListRow {
            width: parent.width
            title: "Fordkeeper's Blade"; titleColor: Theme.rarityFrame(2); subtitle: "Tier 2 · 1H Weapon"
            tile.name: "crossed-swords"; tile.rarity: 2
          }
          Row {
            spacing: Theme.gap
            MainButton { text: "Hold to fight"; button: win.fight }
            QuietButton { text: "Sets" }
          }
        }
        TabBar {
          anchors.bottom: parent.bottom; width: parent.width
          tabs: [{icon: "medieval-gate", label: "Guild"}, {icon: "visored-helm", label: "Roster"},
                 {icon: "treasure-map", label: "Map"}, {icon: "anvil-impact", label: "Workshop"},
                 {icon: "swap-bag", label: "Store"}]
          states: [0, 0, 2, 1, 0]
          badges: [0, 0, 1, 0, 3]
        }
      }
    })",
                    QUrl(QStringLiteral("qrc:/tests/Pieces.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> root(component.createWithInitialProperties({
      {QStringLiteral("gold"), QVariant::fromValue(&gold)},
      {QStringLiteral("gems"), QVariant::fromValue(&gems)},
      {QStringLiteral("title"), QVariant::fromValue(&title)},
      {QStringLiteral("sword"), QVariant::fromValue(&sword)},
      {QStringLiteral("fight"), QVariant::fromValue(&fight)},
  }));
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  ASSERT_TRUE(window);
  bool drawn = false;
  QObject::connect(window, &QQuickWindow::afterRendering, [&] { drawn = true; });
  ASSERT_TRUE(test::PumpUntil([&] { return drawn; }));
  const QImage picture = window->grabWindow();
  EXPECT_TRUE(picture.save(QString::fromStdString(test::ArtifactPath("screens/pieces.png").string())));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

void Tap(QQuickWindow* window, QPointF at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(window, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(window, &release);
}

TEST(Pieces, ControlsForwardTheirInputToTheirState) {
  Toggle sound;
  Button fight;
  Slider volume;
  volume.SetRange(0, 100);
  DropDown replay;
  replay.SetOptions({QStringLiteral("Always"), QStringLiteral("Never")});
  std::vector<bool> toggled;
  int clicks = 0;
  std::vector<float> volumes;
  std::vector<int> picked;
  Connection a = sound.ValueChanged.Subscribe([&](bool on) { toggled.push_back(on); });
  Connection b = fight.Clicked.Subscribe([&] { ++clicks; });
  Connection c = volume.ValueChanged.Subscribe([&](float v) { volumes.push_back(v); });
  Connection d = replay.ValueChanged.Subscribe([&](int v) { picked.push_back(v); });

  QQmlEngine engine;
  InstallKit(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ToggleState sound
      property ButtonState fight
      property SliderState volume
      property DropDownState replay
      width: 405; height: 720; visible: true
      Item {
        id: screen
        anchors.fill: parent
        Switch { x: 0; y: 0; width: 405; toggle: win.sound; text: "Sound" }
        MainButton { x: 0; y: 60; width: 200; button: win.fight; text: "Go" }
        SliderBar { x: 0; y: 120; width: 405; slider: win.volume }
        Choice { x: 0; y: 180; width: 405; choice: win.replay; overlay: screen; text: "Replays" }
      }
    })",
                    QUrl(QStringLiteral("qrc:/tests/Controls.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> root(component.createWithInitialProperties({
      {QStringLiteral("sound"), QVariant::fromValue(&sound)},
      {QStringLiteral("fight"), QVariant::fromValue(&fight)},
      {QStringLiteral("volume"), QVariant::fromValue(&volume)},
      {QStringLiteral("replay"), QVariant::fromValue(&replay)},
  }));
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  ASSERT_TRUE(window);
  bool drawn = false;
  QObject::connect(window, &QQuickWindow::afterRendering, [&] { drawn = true; });
  ASSERT_TRUE(test::PumpUntil([&] { return drawn; }));

  Tap(window, {380, 22});
  EXPECT_EQ(toggled, (std::vector<bool>{true}));
  Tap(window, {100, 84});
  EXPECT_EQ(clicks, 1);
  fight.SetInteractable(false);
  Tap(window, {100, 84});
  EXPECT_EQ(clicks, 1) << "a button that cannot be pressed takes no press";
  Tap(window, {202, 142});  // the middle of the track
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_NEAR(volumes[0], 50, 2);
  Tap(window, {350, 202});       // opens the list over the screen
  Tap(window, {202, 360 + 22});  // the second of the two options, centred on the screen
  EXPECT_EQ(picked, (std::vector<int>{1}));
}

TEST(Pieces, AViewLoadsWhenItsNodeIsFirstShownAndFollowsItsGroup) {
  Scene scene;
  auto& popup = scene.Root().Make<Node>(QStringLiteral("popup"), false);
  scene.Start();
  Group group;

  QQmlEngine engine;
  InstallKit(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Zv.Kit
    Item {
      id: host
      property Node popup
      property GroupState group
      property int loads: 0
      readonly property real shownAlpha: panel.opacity
      readonly property bool shown: panel.visible
      Panel {
        id: panel
        node: host.popup
        group: host.group
        NodeView {
          node: host.popup
          sourceComponent: Rectangle { Component.onCompleted: host.loads++ }
        }
      }
    })",
                    QUrl(QStringLiteral("qrc:/tests/Popup.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> root(component.createWithInitialProperties({
      {QStringLiteral("popup"), QVariant::fromValue(&popup)},
      {QStringLiteral("group"), QVariant::fromValue(&group)},
  }));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->property("loads").toInt(), 0) << "a view of a node never shown is not loaded";
  EXPECT_FALSE(root->property("shown").toBool());
  popup.SetActive(true);
  group.SetAlpha(0.25f);
  EXPECT_EQ(root->property("loads").toInt(), 1);
  EXPECT_TRUE(root->property("shown").toBool());
  EXPECT_FLOAT_EQ(root->property("shownAlpha").toFloat(), 0.25f);
  popup.SetActive(false);
  popup.SetActive(true);
  EXPECT_EQ(root->property("loads").toInt(), 1) << "and once loaded it stays";
}

// A popup of controls over a screen, drawn to artifacts/screens/dialog.png for the eye.
TEST(Pieces, ADialogOfControlsDraws) {
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& e) {
    if (e.level != LogLevel::Plain) errors.push_back(e.message);
  });
  Toggle sound;
  sound.SetIsOn(true);
  Toggle notices;
  Slider volume;
  volume.SetRange(0, 100);
  volume.SetValue(70);
  DropDown replay;
  replay.SetOptions({QStringLiteral("Always show"), QStringLiteral("Always hide"), QStringLiteral("Major fights")});
  replay.SetValue(2);
  TextInput code;
  code.SetPlaceholder(QStringLiteral("Enter a code"));
  Button redeem;
  redeem.SetInteractable(false);

  QQmlEngine engine;
  InstallKit(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ToggleState sound
      property ToggleState notices
      property SliderState volume
      property DropDownState replay
      property TextInputState code
      property ButtonState redeem
      width: 405; height: 720; visible: true
      color: Theme.bar
      Stage {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.ground }
        Dialog {
          id: options
          title: "Options"
          cardHeight: 420
          Column {
            width: parent.width
            spacing: 4
            Switch { width: parent.width; toggle: win.sound; text: "Sound" }
            Switch { width: parent.width; toggle: win.notices; text: "Rest notifications" }
            SliderBar { width: parent.width; slider: win.volume; text: "Volume" }
            Choice { width: parent.width; choice: win.replay; text: "Replays"; overlay: options }
            TextField { width: parent.width; input: win.code }
            Row {
              spacing: Theme.gap
              MainButton { text: "Redeem"; button: win.redeem }
              QuietButton { text: "Close" }
            }
          }
        }
      }
    })",
                    QUrl(QStringLiteral("qrc:/tests/Dialog.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> root(component.createWithInitialProperties({
      {QStringLiteral("sound"), QVariant::fromValue(&sound)},
      {QStringLiteral("notices"), QVariant::fromValue(&notices)},
      {QStringLiteral("volume"), QVariant::fromValue(&volume)},
      {QStringLiteral("replay"), QVariant::fromValue(&replay)},
      {QStringLiteral("code"), QVariant::fromValue(&code)},
      {QStringLiteral("redeem"), QVariant::fromValue(&redeem)},
  }));
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  ASSERT_TRUE(window);
  bool drawn = false;
  QObject::connect(window, &QQuickWindow::afterRendering, [&] { drawn = true; });
  ASSERT_TRUE(test::PumpUntil([&] { return drawn; }));
  EXPECT_TRUE(window->grabWindow().save(QString::fromStdString(test::ArtifactPath("screens/dialog.png").string())));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(Pieces, TheWheelAndCodeBothMoveAScrollArea) {
  ScrollView scroll;
  std::vector<double> seen;
  Connection c = scroll.PositionChanged.Subscribe([&](double, double y) { seen.push_back(y); });

  QQmlEngine engine;
  InstallKit(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ScrollViewState scroll
      property alias offset: area.contentY
      width: 405; height: 720; visible: true
      ScrollArea {
        id: area
        anchors.fill: parent
        scroll: win.scroll
        contentHeight: 3000
        Rectangle { width: 405; height: 3000; color: Theme.cardTop }
      }
    })",
                    QUrl(QStringLiteral("qrc:/tests/Scroll.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> root(
      component.createWithInitialProperties({{QStringLiteral("scroll"), QVariant::fromValue(&scroll)}}));
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  ASSERT_TRUE(window);
  bool drawn = false;
  QObject::connect(window, &QQuickWindow::afterRendering, [&] { drawn = true; });
  ASSERT_TRUE(test::PumpUntil([&] { return drawn; }));

  EXPECT_DOUBLE_EQ(scroll.viewportHeight(), 720);
  EXPECT_DOUBLE_EQ(scroll.contentHeight(), 3000);
  scroll.SetContentY(400);
  EXPECT_DOUBLE_EQ(root->property("offset").toDouble(), 400);

  const QPointF at(200, 300);
  QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(window, &wheel);
  ASSERT_TRUE(test::PumpUntil([&] { return scroll.contentY() > 400; }));
  EXPECT_DOUBLE_EQ(scroll.contentY(), root->property("offset").toDouble());
}

}  // namespace
}  // namespace zv
