/*
 * Binds C++ widget states into small QML windows, sends them synthesized mouse, key and wheel
 * events or changes the states from code, and then checks the states, the root's properties or the
 * pixels of a grabbed frame. In each test the states are declared before the QmlWindow, so they
 * are destroyed after it and the bindings never outlive what they read. The map keys passed to
 * QmlWindow match properties declared on the QML root. Tap points and grabbed areas are written in
 * window coordinates taken from the layout in the same test, so moving a piece in the QML means
 * moving its numbers too.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "Artifacts.h"
#include "Pump.h"
#include "QmlWindow.h"
#include "TallScrollWindow.h"
#include "core/Log.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/kit/PictureRefs.h"
#include "ui/kit/Widgets.h"

namespace zv {
namespace {

// Every text the pieces draw is plain, or the kit's styled text made from the game's tags: none is read
// as HTML, which would honour any markup a name or message carries and could load a picture.
void ExpectNoTextReadsMarkup(QQuickItem* item) {
  // The classes are matched by name through inherits(), which also accepts types derived from
  // them. Items that are neither are only walked through for their children.
  if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) {
    const int format = item->property("textFormat").toInt();
    constexpr int kStyledText = 4;  // QQuickText::StyledText
    // Only a QQuickText may be styled; an editor has to be plain. Qt's AutoText, the default of a
    // Text that sets no format, fails here as well, so a piece has to choose its format
    // explicitly.
    EXPECT_TRUE(format == Qt::PlainText || (format == kStyledText && item->inherits("QQuickText")))
        << item->property("text").toString().toStdString() << " is read with format " << format;
  }
  // childItems() also lists invisible items, so texts on hidden parts are held to the same rule.
  for (QQuickItem* child : item->childItems()) ExpectNoTextReadsMarkup(child);
}

// Every shared piece on one screen, bound to widget states as a screen binds them, drawn to
// artifacts/screens/pieces.png for the eye.
TEST(Pieces, DrawTogetherOnTheCanvasWithoutWarnings) {
  // Declared before the listener, whose callback writes into it, so that it is still there when
  // the listener is destroyed.
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& e) {
    // Every level but Plain counts as an error for this test.
    if (e.level != LogLevel::Plain) errors.push_back(e.message);
  });
  Label gold;
  Label gems;
  Label title;
  gold.SetText(QStringLiteral("12,480"));
  gems.SetText(QStringLiteral("215"));
  // Mixes colour and bold tags with an image tag, so that the format check at the end runs over a
  // text that really carries markup.
  title.SetText(QStringLiteral("Costs <color=#FF6864>1,250</color> gold and <b>3</b> gems <img src=x>"));
  Picture sword;
  sword.SetIcon(QStringLiteral("crossed-swords"));
  sword.SetColors(QColor(0xE8, 0xEE, 0xF8), QColor(0x8A, 0x94, 0xA8));
  Button fight;

  // The root declares one typed property for each state, and the pieces bind to them as win.gold,
  // win.title and so on. Pieces given literal values instead, such as the second Bar or the
  // padlock Tile, are drawn without any state behind them.
  test::QmlWindow view(R"(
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
                       {
                           {"gold", &gold},
                           {"gems", &gems},
                           {"title", &title},
                           {"sword", &sword},
                           {"fight", &fight},
                       },
                       "Pieces.qml");
  // ASSERT leaves the test at once, so the window is not used when the QML failed to load.
  ASSERT_TRUE(view.Ready());
  QQuickWindow* window = view.Window();
  // grabWindow() renders the scene and returns the finished image, so nothing has to be pumped
  // first.
  const QImage picture = window->grabWindow();
  EXPECT_TRUE(picture.save(QString::fromStdString(test::ArtifactPath("screens/pieces.png").string())));
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ExpectNoTextReadsMarkup(window->contentItem());
}

// The text item in the tree that shows exactly `text`.
QQuickItem* FindText(QQuickItem* item, const QString& text) {
  // isVisible() is false as well when a parent is hidden, so of two alternative texts only the one
  // on screen is found. The comparison is exact, and the first match in depth-first order wins.
  if (item->inherits("QQuickText") && item->isVisible() && item->property("text").toString() == text) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = FindText(child, text)) return found;
  }
  // Null is a normal answer: a caller may go on to look for another text.
  return nullptr;
}

// Items under different parents have coordinates of their own; mapped to the scene, their edges
// can be compared directly.
QRectF SceneRect(const QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

// A late guild on a screen with the way back: the level, three rest and twenty advert tickets on the
// left, 147,063 gold and 1,250 gems on the right. On the narrow bar the gold gives way to "147K" so
// that the tickets stay in sight; where there is room the count stands in full.
TEST(Pieces, TheTopBarsCountsGiveWayToTheTicketsWhenTheBarIsNarrow) {
  // Full and short counts are separate labels, and the bar picks which one to show. The two gold
  // texts differ, so the text found tells which was picked; the two gem texts are the same.
  Button back;
  Label restTickets;
  Label adTickets;
  Label gold;
  Label goldShort;
  Label gems;
  Label gemsShort;
  restTickets.SetText(QStringLiteral("x3"));
  adTickets.SetText(QStringLiteral("x20"));
  gold.SetText(QStringLiteral("147,063"));
  goldShort.SetText(QStringLiteral("147K"));
  gems.SetText(QStringLiteral("1,250"));
  gemsShort.SetText(QStringLiteral("1,250"));
  test::QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ButtonState back
      property LabelState restTickets
      property LabelState adTickets
      property LabelState gold
      property LabelState goldShort
      property LabelState gems
      property LabelState gemsShort
      width: 365; height: 120; visible: true
      color: Theme.ground
      TopBar {
        width: parent.width
        level: 22; experience: 0.4
        back: win.back
        restTickets: win.restTickets; adTickets: win.adTickets
        restTicketsShown: true; adTicketsShown: true
        gold: win.gold; goldShort: win.goldShort
        gems: win.gems; gemsShort: win.gemsShort
      }
    })",
                       {{"back", &back},
                        {"restTickets", &restTickets},
                        {"adTickets", &adTickets},
                        {"gold", &gold},
                        {"goldShort", &goldShort},
                        {"gems", &gems},
                        {"gemsShort", &gemsShort}},
                       "NarrowTopBar.qml");
  ASSERT_TRUE(view.Ready());
  QQuickWindow* window = view.Window();
  // The ends are fixed: 365 must show the short gold count and 600 the full one. At 405 either is
  // accepted, and only the overlap and fit checks apply.
  for (const int width : {365, 405, 600}) {
    SCOPED_TRACE(width);
    window->setWidth(width);
    // The content item takes the new width when the window's resize is handled, which need not be
    // within setWidth(). Measuring before that would read the layout of the previous width.
    ASSERT_TRUE(test::PumpUntil([&] { return window->contentItem()->width() == width; }));
    QQuickItem* tickets = FindText(window->contentItem(), QStringLiteral("x20"));
    ASSERT_NE(tickets, nullptr);
    // The short count is tried first, then the full one. Hidden texts are skipped, so whichever is
    // found is the one shown at this width.
    QQuickItem* count = FindText(window->contentItem(), QStringLiteral("147K"));
    if (count == nullptr) count = FindText(window->contentItem(), QStringLiteral("147,063"));
    ASSERT_NE(count, nullptr) << "no gold count shown";
    // The pill around the count (its picture and count row, then the pill itself).
    const QRectF pill = SceneRect(*count->parentItem()->parentItem());
    // Touching edges pass: the pill may start exactly where the ticket text ends.
    EXPECT_GE(pill.left(), SceneRect(*tickets).right()) << "the gold pill covers the advert tickets";
    EXPECT_LE(pill.right(), width);
    const QString shown = count->property("text").toString();
    if (width == 365) {
      EXPECT_EQ(shown, QStringLiteral("147K"));
    } else if (width == 600) {
      EXPECT_EQ(shown, QStringLiteral("147,063"));
    }
    // A count never runs out of its pill.
    EXPECT_LE(SceneRect(*count).right(), pill.right());
    // One picture for each width, for example screens/top-bar-365.png.
    const QString path =
        QString::fromStdString(test::ArtifactPath("screens/top-bar-" + std::to_string(width) + ".png").string());
    EXPECT_TRUE(window->grabWindow().save(path));
  }
}

// Sends one left-button event straight to the window. sendEvent() delivers it before returning, so
// a caller can check the states on its next line.
void Send(QQuickWindow* window, QEvent::Type type, QPointF at) {
  const bool down = type == QEvent::MouseButtonPress;
  // Qt wants both the button that caused the event and the buttons held after it. A press
  // therefore carries the left button in both, while a release names it as the cause but holds
  // none.
  QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
}

// Press and release come at the same point with no event loop turn between them, so a tap cannot
// become a drag or a long hold.
void Tap(QQuickWindow* window, QPointF at) {
  Send(window, QEvent::MouseButtonPress, at);
  Send(window, QEvent::MouseButtonRelease, at);
}

TEST(Pieces, ControlsForwardTheirInputToTheirState) {
  Toggle sound;
  Button fight;
  Slider volume;
  volume.SetRange(0, 100);
  DropDown replay;
  replay.SetOptions({QStringLiteral("Always"), QStringLiteral("Never")});
  Pointer hold;
  // Collects the pointer's events in the order they come, so one comparison checks which were
  // sent, how often and in what sequence.
  std::string held;
  Connection h1 = hold.Down.Subscribe([&] { held += "down "; });
  Connection h2 = hold.Up.Subscribe([&] { held += "up "; });
  Connection h3 = hold.Exit.Subscribe([&] { held += "exit "; });
  // The lists keep each reported value instead of the last one, so a change reported twice fails
  // the test too.
  std::vector<bool> toggled;
  int clicks = 0;
  std::vector<float> volumes;
  std::vector<int> picked;
  Connection a = sound.ValueChanged.Subscribe([&](bool on) { toggled.push_back(on); });
  Connection b = fight.Clicked.Subscribe([&] { ++clicks; });
  Connection c = volume.ValueChanged.Subscribe([&](float v) { volumes.push_back(v); });
  Connection d = replay.ValueChanged.Subscribe([&](int v) { picked.push_back(v); });

  // The controls sit in rows 60 apart inside one Item, which screenShown can hide as a whole. The
  // root's holding property passes on the hold button's pressed look, so C++ can read it without
  // searching for the item.
  test::QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ToggleState sound
      property ButtonState fight
      property SliderState volume
      property DropDownState replay
      property PointerState hold
      property bool screenShown: true
      readonly property bool holding: holder.pressed
      width: 405; height: 720; visible: true
      Item {
        id: screen
        anchors.fill: parent
        visible: win.screenShown
        Switch { x: 0; y: 0; width: 405; toggle: win.sound; text: "Sound" }
        MainButton { x: 0; y: 60; width: 200; button: win.fight; text: "Go" }
        MainButton { id: holder; x: 210; y: 60; width: 190; pointer: win.hold; text: "Hold to fight" }
        SliderBar { x: 0; y: 120; width: 405; slider: win.volume }
        Choice { x: 0; y: 180; width: 405; choice: win.replay; overlay: screen; text: "Replays" }
      }
    })",
                       {
                           {"sound", &sound},
                           {"fight", &fight},
                           {"volume", &volume},
                           {"replay", &replay},
                           {"hold", &hold},
                       },
                       "Controls.qml");
  ASSERT_TRUE(view.Ready());
  QQuickWindow* window = view.Window();

  // A hold button tells its pointer, and looks pressed for as long as it is held.
  Send(window, QEvent::MouseButtonPress, {300, 84});
  EXPECT_TRUE(view.Root()->property("holding").toBool());
  Send(window, QEvent::MouseButtonRelease, {300, 84});
  EXPECT_FALSE(view.Root()->property("holding").toBool());
  // The exact text also shows that no exit was reported for a release inside the button.
  EXPECT_EQ(held, "down up ");

  Tap(window, {380, 22});
  EXPECT_EQ(toggled, (std::vector<bool>{true}));
  Tap(window, {100, 84});
  EXPECT_EQ(clicks, 1);
  fight.SetInteractable(false);
  Tap(window, {100, 84});
  EXPECT_EQ(clicks, 1) << "a button that cannot be pressed takes no press";
  Tap(window, {202, 142});  // the middle of the track
  // One tap, press and release together, must report a single change; ASSERT also guards the read
  // of volumes[0] below.
  ASSERT_EQ(volumes.size(), 1u);
  // 202 is almost half of the 405 wide bar, which gives about 50 on the range 0 to 100. The
  // tolerance of 2 leaves room for rounding and for how the track is inset.
  EXPECT_NEAR(volumes[0], 50, 2);
  Tap(window, {350, 202});       // opens the list over the screen
  // The screen is 720 high, so its middle is 360 and falls between the two options: 22 below it
  // lies in the second one, index 1, and 22 above it in the first.
  Tap(window, {202, 360 + 22});  // the second of the two options, centred on the screen
  EXPECT_EQ(picked, (std::vector<int>{1}));

  // A list left open while its screen hides is shut when the screen comes back.
  Tap(window, {350, 202});
  // Both changes are made without turning the event loop, so the list has to shut from the change
  // of visibility itself and not from a later frame.
  view.Root()->setProperty("screenShown", false);
  view.Root()->setProperty("screenShown", true);
  // A list still open would take this tap as option 0, and picked would become 1, 0.
  Tap(window, {202, 360 - 22});  // where the first option was
  EXPECT_EQ(picked, (std::vector<int>{1}));
  EXPECT_EQ(replay.value(), 1);
}

TEST(Pieces, EveryPressShowsAtOnce) {
  Toggle sound;
  DropDown replay;
  replay.SetOptions({QStringLiteral("Always"), QStringLiteral("Never")});
  test::QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ToggleState sound
      property DropDownState replay
      width: 405; height: 720; visible: true
      color: Theme.ground
      MainButton { x: 8; y: 8; text: "Fight" }
      Tile { x: 8; y: 70; name: "crossed-swords" }
      IconButton { x: 100; y: 70; name: "cog" }
      CurrencyPill { x: 160; y: 80; icon: "two-coins"; text: "12,480" }
      ListRow { x: 8; y: 150; width: 389; title: "Fordkeeper's Blade"; tile.name: "crossed-swords" }
      Switch { x: 8; y: 240; width: 389; toggle: win.sound; text: "Sound" }
      Choice { x: 8; y: 300; width: 389; choice: win.replay; text: "Replays" }
      TabBar {
        y: 660; width: 405
        tabs: [{icon: "medieval-gate", label: "Guild"}, {icon: "visored-helm", label: "Roster"}]
      }
    })",
                       {
                           {"sound", &sound},
                           {"replay", &replay},
                       },
                       "Presses.qml");
  ASSERT_TRUE(view.Ready());
  QQuickWindow* window = view.Window();
  // Lets the window settle, so that something drawn late is not mistaken below for the effect of a
  // press.
  test::PumpFor(100);

  // area is the part of the window compared before and during the press. It has to lie within the
  // piece as placed in the QML above, since its centre is where the press goes.
  struct Press {
    const char* piece{};
    QRect area;
  };
  const Press presses[] = {
      {"main button", {8, 8, 160, 48}},   {"tile", {8, 70, 64, 64}},
      {"icon button", {100, 70, 44, 44}}, {"currency pill", {160, 80, 100, 30}},
      {"list row", {8, 150, 389, 76}},    {"switch", {8, 240, 389, 44}},
      {"tab", {0, 660, 200, 60}},         {"drop-down", {210, 300, 180, 44}},  // last: its list opens over all
  };
  for (const Press& p : presses) {
    // Only the piece's own area is compared, so a change elsewhere in the window does not count as
    // an answer to the press.
    const QImage before = window->grabWindow().copy(p.area);
    // Taken as a QRectF because QRect's centre is rounded to whole pixels. For the main button, at
    // 8, 8 and 160 by 48 in size, it is 88, 32.
    const QPointF at = QRectF(p.area).center();
    Send(window, QEvent::MouseButtonPress, at);
    // The button stays down for the whole wait, so only an effect that shows during the press
    // counts. The grab is repeated until it differs or 1000 ms have gone by.
    const bool shown = test::PumpUntil([&] { return window->grabWindow().copy(p.area) != before; }, 1000);
    EXPECT_TRUE(shown) << "pressing the " << p.piece << " shows nothing until the press ends";
    // Sent even when nothing showed, so the next piece starts with no button held.
    Send(window, QEvent::MouseButtonRelease, at);
    // Gives the pressed look time to fade before the next piece's reference picture is taken.
    test::PumpFor(200);
  }
}

// Particles are drawn where the emitter has them, at their size and fade, as discs in the layer's colour
// or as its icon; moved, they are drawn at their new place and no longer at the old.
TEST(Pieces, ParticlesAreDrawnWhereTheEmitterHasThem) {
  // With no fade at either end and one fixed size, brightness and reach depend only on what the
  // test sets on each particle.
  EmitterSettings s;
  s.fadeIn = s.fadeOut = 0;
  s.sizeMin = s.sizeMax = 20;
  s.maxParticles = 4;
  // The scene makes and holds both emitters, and the test keeps references to them, so it has to
  // outlive the window that shows them.
  Scene scene;
  auto& sparks = scene.Root().Make<ParticleEmitter>(QStringLiteral("sparks"), s, 3);
  auto& coins = scene.Root().Make<ParticleEmitter>(QStringLiteral("coins"), s, 4);
  scene.Start();
  sparks.SetLook(QColor(0xFF, 0x20, 0x20));
  coins.SetLook(QColor(0xF3, 0xC2, 0x4F), QStringLiteral("two-coins"));
  // Replaces the emitter's whole set with one fresh particle for each point. A particle left out
  // of the list is gone afterwards, which the move below relies on.
  const auto place = [](ParticleEmitter& emitter, const std::vector<QPointF>& at) {
    std::vector<Particle> particles;
    for (const QPointF& p : at) {
      Particle particle;
      particle.x = static_cast<float>(p.x());
      particle.y = static_cast<float>(p.y());
      particle.size = particle.startSize = 20;
      // life equal to startLife means that none of the lifetime has been used up yet.
      particle.life = particle.startLife = 10;
      particles.push_back(particle);
    }
    emitter.SetParticles(std::move(particles));
  };
  // Positions are relative to the layer's origin. The sparks' layer stands at 100, 50, so these
  // appear at 60, 50 and 140, 50; the coin appears at its own layer's origin, 100, 150.
  place(sparks, {{-40, 0}, {40, 0}});
  place(coins, {{0, 0}});

  test::QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ParticleEmitter sparks
      property ParticleEmitter coins
      width: 200; height: 200; visible: true
      Rectangle { anchors.fill: parent; color: "black" }
      ParticleLayer { x: 100; y: 50; emitter: win.sparks; iconSize: 20 }
      ParticleLayer { x: 100; y: 150; emitter: win.coins; iconSize: 20 }
    })",
                       {{"sparks", &sparks}, {"coins", &coins}}, "Particles.qml");
  ASSERT_TRUE(view.Ready());
  // Grabs a new frame on each call, so it can be polled while waiting for a change. The limits
  // leave room for blending but reject black and the coin's gold.
  const auto red = [&](QPoint at) {
    const QColor c = view.Window()->grabWindow().pixelColor(at);
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
  };
  // Counts the pixels in the area that stand out from the black background.
  const auto lit = [&](QRect area) {
    const QImage picture = view.Window()->grabWindow().copy(area);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) count += qGray(picture.pixel(x, y)) > 60 ? 1 : 0;
    return count;
  };
  EXPECT_TRUE(red({60, 50}));
  EXPECT_TRUE(red({140, 50}));
  EXPECT_FALSE(red({100, 50})) << "nothing between the two";
  // 64 is 14 below the centre at 50, beyond the radius of 10.
  EXPECT_FALSE(red({60, 64})) << "a disc of 20 pixels reaches 10 from its centre";
  // The area holds 20 by 20, or 400 pixels, so a tenth of it has to be lit. An icon has gaps, so a
  // single pixel would prove little.
  EXPECT_GT(lit({90, 140, 20, 20}), 40) << "the coin's icon is drawn";
  EXPECT_EQ(lit({0, 100, 80, 100}), 0);

  // An offset of 30 below the layer's origin at 50 gives the new place, 60, 80.
  place(sparks, {{-40, 30}});
  // Waiting for the new place comes first: once it is red, the frame is known to be up to date,
  // and the checks that the old places are empty mean something.
  EXPECT_TRUE(test::PumpUntil([&] { return red({60, 80}); }, 1000)) << "a moved particle is drawn at its place";
  EXPECT_FALSE(red({60, 50}));
  EXPECT_FALSE(red({140, 50})) << "a particle gone is no longer drawn";

  // A copy: changing it does nothing to the emitter until SetParticles() hands it back.
  auto faded = sparks.Particles();
  faded.front().life = 0.5f;  // near its end, half faded out
  EmitterSettings& fading = sparks.Settings();
  // A life of 0.5 out of 10 leaves 0.05 of the lifetime. With the last 0.1 spent fading, the
  // particle is half faded, and red 255 over black comes to about 127.
  fading.fadeOut = 0.1f;
  sparks.SetParticles(faded);
  EXPECT_TRUE(test::PumpUntil(
      [&] {
        // The bounds shut out both an unfaded disc, near 255, and one that is not drawn, at 0.
        const int r = view.Window()->grabWindow().pixelColor(60, 80).red();
        return r > 60 && r < 200;
      },
      1000))
      << "a fading particle is drawn partly transparent";
}

// A screen changes a picture's icon, colours and grey in one go; the icon bound to it renders the new
// picture once, not each half-changed one on the way (each render of a shadowed tile costs a blur).
TEST(Pieces, AnIconRendersOnceWhenItsPictureChangesWhole) {
  Picture sword;
  // Set before the window exists, so the icon starts with a complete picture and each case below
  // is a change from one whole picture to another.
  ShowPicture(sword, PictureRef{"crossed-swords", "#E8EEF8", "#8A94A8"});
  test::QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property PictureState sword
      width: 100; height: 100; visible: true
      Icon { objectName: "icon"; width: 48; height: 48; picture: win.sword; property int loads: 0; onSourceChanged: ++loads }
    })",
                       {{"sword", &sword}}, "OneRender.qml");
  ASSERT_TRUE(view.Ready());
  auto* icon = view.Window()->findChild<QObject*>(QStringLiteral("icon"));
  ASSERT_NE(icon, nullptr);

  // The cases run in order, and each starts from the picture the one before left. The last changes
  // only the colours and so still expects the padlock and its grey. Colours appear in the source
  // as red, green, blue, alpha: #F3C24F becomes f3c24fff.
  const struct {
    const char* what;
    std::function<void()> change;
    const char* shows;
  } cases[] = {
      {"a new icon in new colours",
       [&] {
         ShowPicture(sword, PictureRef{"visored-helm", "#F3C24F", "#A0522D"});
       },
       "visored-helm?top=f3c24fff&bottom=a0522dff"},
      {"a new icon, one colour for both, greyed",
       [&] {
         // The second colour is empty, and the source is expected to repeat the first for both top
         // and bottom.
         ShowPicture(sword, PictureRef{"padlock", "#A69CB3", ""}, true);
       },
       "padlock?top=a69cb3ff&bottom=a69cb3ff&grey=1"},
      {"both colours", [&] { sword.SetColors(QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66)); },
       "padlock?top=112233ff&bottom=445566ff&grey=1"},
  };
  for (const auto& c : cases) {
    // The counter also ran for earlier changes, so it starts from zero for each case.
    icon->setProperty("loads", 0);
    c.change();
    // Read straight after the change, so the new source has to be in place without waiting for a
    // frame. None would mean a missed change, two or more a half-changed picture on the way.
    EXPECT_EQ(icon->property("loads").toInt(), 1) << c.what;
    EXPECT_TRUE(icon->property("source").toString().contains(QString::fromLatin1(c.shows)))
        << c.what << ": " << icon->property("source").toString().toStdString();
  }
}

// The text a TextField shows: its one text editor's.
QString FieldText(QObject* root) {
  // Compares the start of the class name, because the QML engine may add a suffix to the name of a
  // type extended in QML. The first match is taken, so the root should hold a single editor.
  for (QObject* o : root->findChildren<QObject*>())
    if (QByteArray(o->metaObject()->className()).startsWith("QQuickTextEdit")) return o->property("text").toString();
  // An empty result alone would pass where a cleared field is expected, so the missing editor is
  // recorded as a failure here.
  ADD_FAILURE() << "no text editor";
  return {};
}

TEST(Pieces, ATextFieldKeepsFollowingItsStateAfterItsLimitCutTheTyping) {
  TextInput code;
  code.SetCharacterLimit(5);
  std::vector<QString> typed;
  Connection c = code.ValueChanged.Subscribe([&](const QString& v) { typed.push_back(v); });

  test::QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property TextInputState code
      width: 405; height: 720; visible: true
      TextField { x: 0; y: 0; width: 405; input: win.code }
    })",
                       {{"code", &code}}, "Field.qml");
  ASSERT_TRUE(view.Ready());
  QQuickWindow* window = view.Window();

  // Key events sent to the window go to the item with the focus, so the field has to be tapped
  // before typing.
  Tap(window, {200, 22});
  for (const char key : std::string("ABCDEFG")) {
    const QString text(QChar::fromLatin1(key));
    // The letters' key codes are consecutive: for C the offset is 2, which gives Key_C. The text
    // is passed along too, as an editor inserts the event's text and not its key code.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (key - 'A'), Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (key - 'A'), Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &release);
  }
  EXPECT_EQ(code.text(), QStringLiteral("ABCDE"));
  EXPECT_EQ(FieldText(view.Root()), QStringLiteral("ABCDE")) << "the field shows what the limit kept";
  // F and G are cut by the limit and change nothing, so only the first five letters are reported.
  EXPECT_EQ(typed.size(), 5u);

  // Typing past the limit makes the field and its state disagree for a moment. If putting that
  // right broke the link from state to field, these two changes from code would no longer show.
  code.SetText(QString());  // a screen clears the field after using the code
  EXPECT_EQ(FieldText(view.Root()), QString());
  code.SetText(QStringLiteral("XY"));
  EXPECT_EQ(FieldText(view.Root()), QStringLiteral("XY"));
}

TEST(Pieces, APanelShowsWithItsNodeAndFollowsItsGroup) {
  Scene scene;
  // Made inactive, so the panel has to start hidden.
  auto& popup = scene.Root().Make<Node>(QStringLiteral("popup"), false);
  scene.Start();
  Group group;

  // The root is a plain Item with no window. Its two readonly properties pass on the panel's
  // opacity and visibility, and the test reads nothing else.
  test::QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    Item {
      id: host
      property Node popup
      property GroupState group
      readonly property real shownAlpha: panel.opacity
      readonly property bool shown: panel.visible
      Panel {
        id: panel
        node: host.popup
        group: host.group
      }
    })",
                       {
                           {"popup", &popup},
                           {"group", &group},
                       },
                       "Popup.qml");
  ASSERT_TRUE(view.Ready());
  EXPECT_FALSE(view.Root()->property("shown").toBool());
  popup.SetActive(true);
  group.SetAlpha(0.25f);
  EXPECT_TRUE(view.Root()->property("shown").toBool());
  // 0.25 is held exactly in binary, so it goes through QML's double and back unchanged.
  EXPECT_FLOAT_EQ(view.Root()->property("shownAlpha").toFloat(), 0.25f);
  // The group keeps its alpha of 0.25, so the panel has to hide because of the node alone.
  popup.SetActive(false);
  EXPECT_FALSE(view.Root()->property("shown").toBool());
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
  // The range comes before the value, so that 70 already lies within it when it is set.
  volume.SetRange(0, 100);
  volume.SetValue(70);
  DropDown replay;
  replay.SetOptions({QStringLiteral("Always show"), QStringLiteral("Always hide"), QStringLiteral("Major fights")});
  // Options count from zero, so this shows "Major fights".
  replay.SetValue(2);
  TextInput code;
  code.SetPlaceholder(QStringLiteral("Enter a code"));
  Button redeem;
  // Draws the Redeem button in its disabled look.
  redeem.SetInteractable(false);

  test::QmlWindow view(R"(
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
                       {
                           {"sound", &sound},
                           {"notices", &notices},
                           {"volume", &volume},
                           {"replay", &replay},
                           {"code", &code},
                           {"redeem", &redeem},
                       },
                       "Dialog.qml");
  ASSERT_TRUE(view.Ready());
  QQuickWindow* window = view.Window();
  EXPECT_TRUE(window->grabWindow().save(QString::fromStdString(test::ArtifactPath("screens/dialog.png").string())));
  EXPECT_TRUE(errors.empty()) << errors.front();
  // Unlike the other picture test, this tree holds a TextField, so its editor is checked as well
  // as the plain texts.
  ExpectNoTextReadsMarkup(window->contentItem());
}

TEST(Pieces, TheWheelAndCodeBothMoveAScrollArea) {
  ScrollView scroll;
  std::vector<double> seen;
  Connection c = scroll.PositionChanged.Subscribe([&](double, double y) { seen.push_back(y); });

  test::QmlWindow view(test::kTallScrollWindow, {{"scroll", &scroll}}, "Scroll.qml");
  ASSERT_TRUE(view.Ready());
  QQuickWindow* window = view.Window();

  // The view reports its sizes to the state. They leave 3000 - 720 = 2280 to scroll, so the offset
  // of 400 set next is well within reach.
  EXPECT_DOUBLE_EQ(scroll.viewportHeight(), 720);
  EXPECT_DOUBLE_EQ(scroll.contentHeight(), 3000);
  scroll.SetContentY(400);
  EXPECT_DOUBLE_EQ(view.Root()->property("offset").toDouble(), 400);

  const QPointF at(200, 300);
  // Qt counts 120 for one notch of a wheel, so -240 is two notches towards the user, which moves
  // the content offset up from 400. The pixel delta is left empty, as with an ordinary mouse
  // wheel.
  QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(window, &wheel);
  // The movement may be spread over several frames, so the test waits for the first step beyond
  // 400.
  ASSERT_TRUE(test::PumpUntil([&] { return scroll.contentY() > 400; }));
  // Compares the two sides with each other instead of with a fixed distance, so the test does not
  // depend on how far a notch scrolls.
  EXPECT_DOUBLE_EQ(scroll.contentY(), view.Root()->property("offset").toDouble());
}

}  // namespace
}  // namespace zv
