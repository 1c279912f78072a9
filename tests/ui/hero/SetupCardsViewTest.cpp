// The team setup's cards in the real window, at the phone's height and a tall phone's, pressed with real
// pointer events: with a hero and an enemy looked at, the enemy's card carries the hero's runes under
// the enemy's skills, and while a skill of either row is described both rows stand above the
// description, which leaves "Hold to fight" clear; the hero page opened from there covers the setup
// down to the bottom edge.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "../road/Player.h"
#include "../scene/GameSceneFixture.h"
#include "../scene/GameWindow.h"
#include "QmlWindow.h"
#include "rules/combatants/Adventurer.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

// The drawn item of that name under `item`.
QQuickItem* Named(QQuickItem* item, const QString& name) {
  if (!item || !item->isVisible()) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = Named(child, name)) return found;
  return nullptr;
}
// The drawn item under `item` that presses `state`: a button, or an item icon.
QQuickItem* Pressing(QQuickItem* item, const QObject* state) {
  if (!item || !item->isVisible()) return nullptr;
  for (const char* name : {"button", "icon"})
    if (item->property(name).value<QObject*>() == state) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = Pressing(child, state)) return found;
  return nullptr;
}
QRectF InWindow(const QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

class SetupCardsView : public GameScene, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(5);
    const int id = Game().AvailableAdventurers().front()->AdventurerID();
    hero = Game().RecruitAdventurer(id, false).get();
    Ui().InitRosterPage();
    window = std::make_unique<QmlWindow>(kGameWindow, std::initializer_list<QmlWindow::Property>{{"ui", &Ui()}},
                                         "SetupCards.qml", &InstallGameScreens);
    ASSERT_TRUE(window->Ready());
    window->Window()->resize(405, GetParam());
    player = std::make_unique<Player>(
        *window->Window(), [this](int n) { Frames(n); }, [this] { return !Ui().blocking(); });

    Ui().ChangeTab(Tabs::Map);
    auto& map = dynamic_cast<MapScreens&>(*Ui().mapScreens);
    UIArenaIcon& first = *map.Area(0).ArenaButtons().front();
    hero->CurrentCombatPosition = CombatPosition::TopFront;
    map.hooks.openFightSetup(*first.GetArena(), first, 0, {hero}, false, false, false);
    player->Settle(90);
    if (Ui().CombatGuide->activeInHierarchy()) Ui().CombatGuide->skip()->click();
    Ui().TutorialPanel->Close();
    player->Settle(10);
  }
  void TearDown() override {
    player.reset();
    window.reset();
  }
  UIFightSetupPanel& TeamSetup() { return dynamic_cast<UIFightSetupPanel&>(Ui().FightSetupPanel->Panel()); }
  QQuickItem* Root() { return window->Window()->contentItem(); }

  // The described skill's popup lies below `rows` and above the start button.
  void ExpectRowsAboveTheDescription(std::initializer_list<QQuickItem*> rows) {
    QQuickItem* card = Named(Root(), QStringLiteral("abilityCard"));
    QQuickItem* start = Named(Root(), QStringLiteral("setupStart"));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(start, nullptr);
    const QRectF popup = InWindow(*card);
    for (QQuickItem* row : rows) {
      ASSERT_NE(row, nullptr);
      EXPECT_LE(InWindow(*row).bottom(), popup.top()) << row->objectName().toStdString();
    }
    EXPECT_LE(popup.bottom(), InWindow(*start).top()) << "nothing covers the start button";
  }

  Adventurer* hero = nullptr;
  std::unique_ptr<QmlWindow> window;
  std::unique_ptr<Player> player;
};

TEST_P(SetupCardsView, BothSkillRowsOfAPreviewStayInViewAboveTheDescription) {
  UIFightSetupPanel& setup = TeamSetup();
  ASSERT_TRUE(player->Tap(&setup.LeftIcon(0)));
  ASSERT_TRUE(player->Tap(&setup.RightIcon(0)));
  ASSERT_EQ(setup.SelectedAdventurer(), hero);
  QQuickItem* strip = Named(Root(), QStringLiteral("setupHeroStrip"));
  ASSERT_NE(strip, nullptr) << "the enemy's card carries the hero's runes";

  // An enemy's skill, described: its row and the hero's runes are both above the popup.
  UIFightSkillIcon& skill = *(setup.enemy5Skills()->active() ? setup.EnemySkills2() : setup.EnemySkills())[0];
  QQuickItem* skillItem = Pressing(Root(), skill.button());
  ASSERT_TRUE(player->Tap(skillItem));
  ASSERT_TRUE(setup.Preview().Running());
  ExpectRowsAboveTheDescription({skillItem, strip});

  // A rune of the strip, pressed where it is drawn: it is the rune that is described, not a control of
  // the hero's card under the enemy's.
  auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
  ASSERT_NE(slots, nullptr);
  UIAdventurerEquipmentIcon& rune = *slots->SlotIcon(EquipmentSlot::ActiveRune1);
  ASSERT_TRUE(player->Tap(Pressing(strip, &rune)));
  auto& popup = dynamic_cast<UIAbilityDescriptionPanel&>(Ui().AbilityPanel->Panel());
  EXPECT_EQ(popup.CurrentItemIcon(), &rune);
  ASSERT_TRUE(setup.Preview().Running());
  EXPECT_EQ(setup.Preview().CurrentAbilitySide(), LeftRight::Left);
  ExpectRowsAboveTheDescription({skillItem, strip});

  // The way to the hero's page from the strip: the page covers the setup to the bottom edge.
  ASSERT_TRUE(player->Tap(popup.close()));
  ASSERT_TRUE(player->TapNamed("setupHeroPage", 10));
  ASSERT_TRUE(dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel()).activeInHierarchy());
  QQuickItem* page = Named(Root(), QStringLiteral("heroPage"));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(InWindow(*page).bottom(), window->Window()->height());
}

INSTANTIATE_TEST_SUITE_P(Heights, SetupCardsView, ::testing::Values(720, 900),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Height" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zv::test
