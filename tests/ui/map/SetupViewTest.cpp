// The setup and the arena information in a window, pressed as a player would, and drawn to
// artifacts/screens/: setup.png and setup-tall.png (405 x 720 and 405 x 900, two heroes placed, an enemy
// looked at), setup-hero.png (the hero card with its gear and skills), setup-picker.png,
// setup-calculating.png and prefight.png.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QQuickItem>

#include "Artifacts.h"
#include "QmlWindow.h"
#include "SetupFixture.h"
#include "ui/map/Map.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// Handed to the window as a function, so the QML modules Zv.Kit and Zv.Map can be registered with
// its engine.
void InstallScreens(QQmlEngine& engine) {
  InstallShell(engine);
  InstallMap(engine);
}

// HEIGHT is replaced by a number before the text is loaded. The bindings say win.setup and
// win.info because a bare name would resolve to the component's own property of that name and bind
// it to itself.
const char* const kWindow = R"(
  import QtQuick
  import Zv.Kit
  import Zv.Map
  Window {
    id: win
    property FightSetupState setup
    property PreFightState info
    property CalculatingFightState calculating
    width: 405; height: HEIGHT; visible: true
    color: Theme.bar
    Stage {
      anchors.fill: parent
      Rectangle { anchors.fill: parent; color: Theme.ground }
      FightSetup { objectName: "setup"; setup: win.setup }
      PreFight { objectName: "info"; info: win.info }
      CalculatingFight { calculating: win.calculating }
    }
  })";

// Adds a real window to the panels. Tests move the scene's time forward with Settle, find the
// drawn item for a piece of state and press where it is.
class SetupView : public SetupScreens {
 protected:
  void SetUp() override {
    // The order fixes the indices used by the tests: game.heroes[1] is also Entry(1) of the picker
    // while nobody is placed.
    for (const char* name : {"Misnea", "Mirley", "Fios"}) Recruit(name);
    game.heroes[1]->Record().spritePortrait = "viking-head|#E8C39A|#C9A227";
    game.heroes[2]->Record().spritePortrait = "bowman|#CFE3B0|#4E7A5A";
    arena_ = &MakeArena(Record());
    icon_ = std::make_unique<FakeSetupIcon>(*arena_);
  }
  std::unique_ptr<QmlWindow> Open(int height) {
    const QByteArray qml = QByteArray(kWindow).replace("HEIGHT", QByteArray::number(height));
    // The property names must match those declared in the window text. The panels are passed by
    // address and belong to the fixture, so the window has to be gone before it ends.
    return std::make_unique<QmlWindow>(qml.constData(),
                                       std::initializer_list<QmlWindow::Property>{
                                           {"setup", &setup}, {"info", &information}, {"calculating", &calculating}},
                                       "Setup.qml", &InstallScreens);
  }
  // Every item drawn in the window, through the visual tree (repeated views included).
  static std::vector<QQuickItem*> Items(QQuickItem* root) {
    std::vector<QQuickItem*> out{root};
    // Walks the visual children and not the QObject children, because items made by a repeater
    // have it as neither visual nor object parent in a way a search by object would follow. A
    // parent is listed before what lies inside it.
    for (QQuickItem* child : root->childItems()) {
      std::vector<QQuickItem*> below = Items(child);
      out.insert(out.end(), below.begin(), below.end());
    }
    return out;
  }
  // The centre of a slot's view, found by the state it shows.
  QPointF Centre(QmlWindow& view, QObject* state) {
    for (QQuickItem* item : Items(view.Window()->contentItem())) {
      // Matches the object behind the "slot" property, so the test does not depend on the layout.
      // Hidden views are skipped, since a tap could not reach them.
      if (qvariant_cast<QObject*>(item->property("slot")) != state || !item->isVisible()) continue;
      return item->mapToScene(QPointF(item->width() / 2, item->width() / 2));
    }
    // This failure does not stop the test: the caller goes on with the point (0, 0).
    ADD_FAILURE() << "no view shows the slot";
    return {};
  }
  void Settle(QmlWindow& view, int frames = 40) {
    for (int i = 0; i < frames; ++i) {
      // Scene time moves by a fixed 1/60 second per frame, whatever the machine's speed: 40 frames
      // are about 0.67 seconds. Pumping in between lets Qt handle its events and bindings.
      scene.Tick(1.0f / 60);
      PumpFor(2);
    }
    (void)view;
  }
  void Save(QmlWindow& view, const char* file) {
    PumpFor(50);
    const QImage picture = view.Window()->grabWindow();
    // A picture that cannot be written fails the test, but the steps after it still run.
    EXPECT_TRUE(picture.save(QString::fromStdString(ArtifactPath(file).string())));
  }
  void Press(QmlWindow& view, QPointF at, QEvent::Type type) {
    // Qt wants the buttons held after the event: the left one for a press, none for a release.
    QMouseEvent event(type, at, view.Window()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.Window(), &event);
  }

  // Points to an arena that the base fixture owns.
  Arena* arena_ = nullptr;
  std::unique_ptr<FakeSetupIcon> icon_;
};

// Runs the same session at two window heights, each with a new window over the same panels, to
// show that the controls can be reached in both.
TEST_F(SetupView, APlayerPicksTwoHeroesLooksAtAnEnemyAndHoldsToFight) {
  for (auto [height, file] : {std::pair{720, "screens/setup.png"}, std::pair{900, "screens/setup-tall.png"}}) {
    SCOPED_TRACE(height);
    // Opened with no preset team, so the second pass starts from empty places although the first
    // one filled two.
    setup.Activate(arena_, icon_.get(), 0, {}, false, false, false);
    auto view = Open(height);
    ASSERT_TRUE(view->Ready());
    Settle(*view, 80);

    // The second place is filled before the first, so the hero must land in the tapped place and
    // not in the first free one.
    view->Tap(Centre(*view, &setup.LeftIcon(1)));
    Settle(*view, 20);
    ASSERT_TRUE(setup.picker()->active()) << "an empty slot opens the picker";
    if (height == 720) Save(*view, "screens/setup-picker.png");
    view->Tap(Centre(*view, &setup.picker()->Entry(1)));
    Settle(*view, 20);
    EXPECT_EQ(setup.LeftIcon(1).GetEntity(), game.heroes[1].get());
    view->Tap(Centre(*view, &setup.LeftIcon(0)));
    Settle(*view, 20);
    view->Tap(Centre(*view, &setup.picker()->Entry(0)));
    Settle(*view, 20);
    EXPECT_EQ(setup.AdventurerCount(), 2);
    if (height == 720) Save(*view, "screens/setup-hero.png");
    view->Tap(Centre(*view, &setup.RightIcon(0)));
    Settle(*view, 20);
    EXPECT_TRUE(setup.enemyCard()->active());
    Save(*view, file);

    // Hold the gold button for the hold time, with the real pointer.
    QQuickItem* button = nullptr;
    // The button is recognised by the state object in its "hold" property.
    for (QQuickItem* item : Items(view->Window()->contentItem()))
      if (qvariant_cast<QObject*>(item->property("hold")) == setup.startButton()) button = item;
    ASSERT_TRUE(button);
    const QPointF at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    // The fight count carries over from the first height to the second, so it is compared with its
    // value before this hold.
    const int before = game.fightsComputed;
    Press(*view, at, QEvent::MouseButtonPress);
    EXPECT_TRUE(setup.startButton()->pointer()->pressed());
    // 100 frames are about 1.67 seconds of scene time: the button must be more than 0.6 full
    // without having started the fight. The next 60 bring the hold to about 2.67 seconds, which
    // must be enough.
    Settle(*view, 100);
    EXPECT_EQ(game.fightsComputed, before) << "not yet";
    EXPECT_GT(setup.startButton()->fillAmount(), 0.6f);
    Settle(*view, 60);
    Press(*view, at, QEvent::MouseButtonRelease);
    EXPECT_EQ(game.fightsComputed, before + 1);
    Settle(*view, 30);
    EXPECT_FALSE(setup.active());
  }
}

// Goes through save and load by tapping the drawn buttons, with one resting hero and one ticket to
// pay for it.
TEST_F(SetupView, APlayerSavesTheTeamAndLoadsItBackThroughTheRestOffer) {
  FightSetupLinks links;
  // Healing here ends the rest and takes a ticket whatever the cost, as the test does not pay with
  // gold.
  links.useHealingPotion = [this](Entity& hero, int) {
    hero.SetIsResting(false);
    --game.data.InstantRestTickets;
  };
  setup.SetLinks(std::move(links));
  // Saved entries refer to heroes by identifier, so the three need different ones before the team
  // is saved.
  for (int i = 0; i < 3; ++i) game.heroes[static_cast<std::size_t>(i)]->HeroRecord().adventurerID = i + 1;
  // Three unlocked areas make the save and load buttons appear, without which there would be
  // nothing to tap.
  game.data.UnlockedAreas() = 3;
  game.data.InstantRestTickets = 1;
  setup.Activate(arena_, icon_.get(), 0, {}, false, false, false);
  setup.SelectHero(CombatPosition::TopFront, game.heroes[0].get());
  setup.SelectHero(CombatPosition::BotBack, game.heroes[1].get());
  auto view = Open(720);
  ASSERT_TRUE(view->Ready());
  Settle(*view, 80);
  // Looks through the drawn items again at each call, because the offer's button becomes visible
  // only later in the test. A name not found is reported and gives the point (0, 0).
  auto named = [&](const char* name) {
    for (QQuickItem* item : Items(view->Window()->contentItem()))
      if (item->objectName() == QLatin1String(name) && item->isVisible())
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    ADD_FAILURE() << "nothing drawn is named " << name;
    return QPointF();
  };

  view->Tap(named("setupSave"));
  Settle(*view, 5);
  ASSERT_EQ(arena_->SavedAdventurers().size(), 2u);
  EXPECT_TRUE(setup.loadFailPanel()->active()) << "the notice says so";

  setup.RemoveHero(true);  // the last one selected, at the back
  // Set after saving: the entry is unchanged, but the hero it names now needs a rest, so the load
  // must open the offer and leave the back place empty.
  game.heroes[1]->SetIsResting(true);
  Settle(*view, 5);
  view->Tap(named("setupLoad"));
  Settle(*view, 20);
  ASSERT_TRUE(setup.restAndLoadPanel()->active());
  EXPECT_EQ(setup.LeftIcon(3).GetEntity(), nullptr);
  view->Tap(named("restTicketButton"));
  Settle(*view, 20);
  EXPECT_FALSE(setup.restAndLoadPanel()->active());
  // The single ticket pays for the single resting hero, 1 - 1 = 0; the front hero was never
  // resting.
  EXPECT_EQ(game.data.InstantRestTickets, 0);
  EXPECT_EQ(setup.LeftIcon(0).GetEntity(), game.heroes[0].get());
  EXPECT_EQ(setup.LeftIcon(3).GetEntity(), game.heroes[1].get());
}

// Checks the panel at two moments: still open after 10 frames, about 0.17 seconds, and closed
// after 50, about 0.83 seconds, with one fight computed.
TEST_F(SetupView, ThreeHeroesShowTheCalculatingPanel) {
  setup.Activate(arena_, icon_.get(), 0, {}, false, false, false);
  setup.SelectHero(CombatPosition::TopFront, game.heroes[0].get());
  setup.SelectHero(CombatPosition::BotFront, game.heroes[1].get());
  setup.SelectHero(CombatPosition::TopBack, game.heroes[2].get());
  auto view = Open(720);
  ASSERT_TRUE(view->Ready());
  setup.StartFight();
  Settle(*view, 10);
  ASSERT_TRUE(calculating.active());
  Save(*view, "screens/setup-calculating.png");
  Settle(*view, 40);
  EXPECT_FALSE(calculating.active());
  EXPECT_EQ(game.fightsComputed, 1);
}

TEST_F(SetupView, TheArenaInformationLeadsToTheSetup) {
  // The template has to carry the identifier 41 that the arena's reward names, since the game
  // double finds items by that number.
  auto fang = std::make_shared<InventoryItem>();
  fang->SetItemID(41);
  fang->SetIcon("fangs");
  fang->SetAuthoredRarity(ItemRarity::Rare);
  game.items.push_back(fang);
  ArenaRecord record = Record("area_01_fight_02");
  record.rewardItems = {RewardItem{.Item = 41}};
  Arena& arena = MakeArena(record, 7);
  // Declared before the window, so it is destroyed after it.
  FakeSetupIcon icon(arena);
  information.Activate(&arena, &icon);
  auto view = Open(720);
  ASSERT_TRUE(view->Ready());
  // Gives the panel 1.5 seconds of scene time before the picture is taken.
  Settle(*view, 90);
  Save(*view, "screens/prefight.png");
  information.fightButton()->click();
  Settle(*view, 10);
  // The two screens take turns: opening the setup must also close the information.
  EXPECT_TRUE(setup.active());
  EXPECT_FALSE(information.active());
}

}  // namespace
}  // namespace zv::test
