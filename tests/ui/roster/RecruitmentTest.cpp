/*
 * Drives the recruitment screen and the popup that announces new heroes, mostly by calling the
 * panels' state objects directly, and at the end through a real QML window. The fixture recruits
 * Misnea and leaves Mirley, Fios and Gliocan to recruit, in that order, with 1000 gold in hand. A
 * test prepares heroes, recipes or gold first, opens the panel, then clicks an entry or the
 * recruit button and reads the texts, the roster size or the recorded links.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "Artifacts.h"
#include "QmlWindow.h"
#include "RosterFixture.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/roster/Roster.h"
#include "ui/roster/UIAdventurerRecruitementPanel.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// Searches depth first through the visual tree, the item itself included, and gives null when no
// name matches. Hidden items are found too, so a caller that wants to tap the result has to check
// its visibility.
QQuickItem* FindItem(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = FindItem(child, name)) return found;
  }
  return nullptr;
}

// Starts the base with one recruited hero, so the roster size is 1 before a test acts and 2 after
// one recruitment. The panels are members of this class and the scene belongs to the base, so they
// are destroyed before the scene that adopted them.
class Recruitment : public RosterTest {
 protected:
  Recruitment() : RosterTest(1) {
    scene.Root().Adopt(panel);
    scene.Root().Adopt(popup);
  }
  void Open() { panel.screen()->Enable(false, true, false); }
  // Entries outnumber the heroes: with three to recruit, index 3 exists but is inactive. The index
  // counts heroes still to recruit, so 1 is Fios here although he is at 2 in the holder's list.
  UIAdventurerRecruitmentIcon& Entry(int i) {
    return *qobject_cast<UIAdventurerRecruitmentIcon*>(panel.entries()[i].value<QObject*>());
  }

  UIAdventurerRecruitementPanel panel;
  UINewAdventurerPanel popup;
};

TEST_F(Recruitment, ListsTheRecruitableHeroesAndSelectsTheFirst) {
  Open();
  EXPECT_TRUE(Entry(0).active());
  EXPECT_EQ(Entry(0).name()->text(), "Mirley");
  EXPECT_TRUE(Entry(2).active());
  EXPECT_FALSE(Entry(3).active());  // three heroes left to recruit
  EXPECT_EQ(panel.adventurerName()->text(), "Mirley");
  EXPECT_FALSE(Entry(0).grayPanel()->shown());
  // The gray panel marks the entries that are not selected, so it moves from Fios to Mirley with
  // the click below.
  EXPECT_TRUE(Entry(1).grayPanel()->shown());
  Entry(1).button()->click();
  EXPECT_EQ(panel.adventurerName()->text(), "Fios");
  EXPECT_TRUE(Entry(0).grayPanel()->shown());
  EXPECT_EQ(panel.unlockText()->text(), "Recruit Fios to unlock these recipes:");
}

TEST_F(Recruitment, TheRecipesAHeroUnlocksAreItemsWhoseTapOpensTheirCard) {
  auto helmet = std::make_shared<Armor>();
  helmet->SetItemID(501);
  helmet->SetSlot(EquipmentSlot::Head);
  helmet->SetAuthoredRarity(ItemRarity::Rare);
  auto boots = std::make_shared<Armor>();
  boots->SetItemID(502);
  boots->SetSlot(EquipmentSlot::Feet);
  // The list of heroes to recruit shares its objects with the holder, so recipes set here reach
  // the panel.
  holder->Adventurers()[2]->HeroRecord().unlockedRecipes = {helmet, boots};
  Open();
  Entry(1).button()->click();  // Fios
  ASSERT_TRUE(panel.recipesObject()->shown());
  const auto& recipes = panel.RecipeIcons();
  ASSERT_NE(recipes[0]->Item(), nullptr);
  ASSERT_NE(recipes[1]->Item(), nullptr);
  EXPECT_EQ(recipes[0]->Item()->ItemID(), 501);
  EXPECT_EQ(recipes[1]->Item()->ItemID(), 502);
  EXPECT_TRUE(recipes[1]->active());
  EXPECT_FALSE(recipes[2]->active()) << "only as many pictures as recipes";
  recipes[1]->button()->click();
  EXPECT_EQ(links.cards, std::vector<int>{502});

  // Choosing a hero without recipes has to clear what Fios left behind, both the container and its
  // icons.
  Entry(0).button()->click();  // Mirley unlocks nothing
  EXPECT_FALSE(panel.recipesObject()->shown());
  EXPECT_FALSE(recipes[0]->active());
}

TEST_F(Recruitment, GoldHeroesCostTheNextRecruitsPriceAndTheButtonFollowsTheGold) {
  Open();
  const int cost = game->CurrentAdventurerCost();
  ASSERT_GT(cost, 0);
  // Tests both sides of the limit: one gold short disables the button, the exact price enables it.
  // The refresh is called by hand after each change of gold.
  game->SetPlayerGold(cost - 1);
  panel.RefreshRecruitButtons();
  EXPECT_FALSE(panel.recruitButton()->interactable());
  game->SetPlayerGold(cost);
  panel.RefreshRecruitButtons();
  EXPECT_TRUE(panel.recruitButton()->interactable());
}

TEST_F(Recruitment, GemHeroesArePaidOncePerPlayerAndPremiumHeroesPayGoldInSoloAndLimited) {
  auto veviz = tables_test::HeroTemplate(40, "Veviz", AdventurerType::Veviz);
  auto premium = tables_test::HeroTemplate(41, "Solas", AdventurerType::Solas, true);
  EXPECT_TRUE(UIAdventurerRecruitementPanel::PaidInGems(*veviz));
  EXPECT_TRUE(UIAdventurerRecruitementPanel::PaidInGems(*premium));
  for (GameMode mode : {GameMode::Solo, GameMode::Limited}) {
    Data().CurrentGameMode() = mode;
    EXPECT_FALSE(UIAdventurerRecruitementPanel::PaidInGems(*premium));
    EXPECT_TRUE(UIAdventurerRecruitementPanel::PaidInGems(*veviz));
  }
  Data().CurrentGameMode() = GameMode::Classic;

  Entry(5).Init(*veviz);
  EXPECT_EQ(Entry(5).goldCost()->text(), "300");
  // Adds the type's bit to the set of heroes the player has recruited, keeping the others. The
  // same entry, initialised again, then drops from 300 to 0.
  Data().RecruitedAdventurers |= ToInt(AdventurerType::Veviz);
  Entry(5).Init(*veviz);
  EXPECT_EQ(Entry(5).goldCost()->text(), "0");
}

TEST_F(Recruitment, RecruitingAddsTheHeroClosesTheScreenAndASecondTapRecruitsNothing) {
  Open();
  ASSERT_TRUE(panel.recruitButton()->interactable());
  panel.recruitButton()->click();
  ASSERT_EQ(game->RecruitedAdventurers().size(), 2u);
  EXPECT_EQ(game->RecruitedAdventurers().back()->GetName(), "Mirley");
  EXPECT_FALSE(panel.active());
  // Calls the recruiting directly, past the button, as a second tap arriving after the screen
  // closed would; the roster must stay at 2.
  panel.RecruitAdventurer();
  EXPECT_EQ(game->RecruitedAdventurers().size(), 2u);
}

TEST_F(Recruitment, WithNoHeroToRecruitTheButtonStaysUnusable) {
  game->AvailableAdventurers().clear();
  // Ample gold rules out the price as the reason for the disabled button, leaving the empty list.
  game->SetPlayerGold(1'000'000);
  Open();
  EXPECT_EQ(panel.Selected(), nullptr);
  EXPECT_FALSE(panel.recruitButton()->interactable());
  panel.recruitButton()->click();
  EXPECT_EQ(game->RecruitedAdventurers().size(), 1u);
}

TEST_F(Recruitment, NewHeroesAreAnnouncedOneAfterTheOtherAndBackDropsTheRest) {
  // The first hero shows at once and the second waits until continue is clicked; a continue with
  // none waiting closes the popup.
  popup.AddAdventurer(Hero(0));
  popup.AddAdventurer(*game->AvailableAdventurers()[0]);
  EXPECT_TRUE(popup.active());
  EXPECT_EQ(popup.heroNameField()->text(), "Misnea");
  popup.continueButton()->click();
  EXPECT_EQ(popup.heroNameField()->text(), "Mirley");
  popup.continueButton()->click();
  EXPECT_FALSE(popup.active());

  popup.AddAdventurer(Hero(0));
  popup.AddAdventurer(*game->AvailableAdventurers()[0]);
  popup.screen()->Disable(false, true, true, false);  // as the back key closes it
  EXPECT_EQ(popup.Queued(), 0);
}

// The screen drawn to artifacts/screens/recruitment.png, and recruiting with a tap in the real view.
TEST_F(Recruitment, TheRealViewRecruitsTheSelectedHero) {
  const char* icons[] = {"wizard-staff", "bowman", "crossed-swords"};
  for (std::size_t i = 0; i < 3; ++i) {
    game->AvailableAdventurers()[i]->Record().spritePortrait = icons[i];
    game->AvailableAdventurers()[i]->Record().spriteFullImage = icons[i];
    game->AvailableAdventurers()[i]->Record().description =
        "Raised among the reed-cutters of the southern fens, quick with a blade and quicker with a joke.";
  }
  Open();
  for (int height : {720, 900}) {
    const QByteArray qml = QByteArray(R"(
      import QtQuick
      import Zv.Kit
      import Zv.Roster
      Window {
        id: win
        property RecruitmentState panel
        width: 405; height: HEIGHT; visible: true
        color: Theme.bar
        Stage {
          anchors.fill: parent
          UIAdventurerRecruitementPanel { anchors.fill: parent; anchors.topMargin: Theme.topBarHeight; panel: win.panel }
        }
      })")
                               .replace("HEIGHT", QByteArray::number(height));
    QmlWindow view(qml.constData(), {{"panel", &panel}}, "Recruitment.qml", [](QQmlEngine& engine) {
      InstallShell(engine);
      InstallRoster(engine);
    });
    ASSERT_TRUE(view.Ready());
    const std::string file = height == 720 ? "screens/recruitment.png" : "screens/recruitment-tall.png";
    EXPECT_TRUE(view.Window()->grabWindow().save(QString::fromStdString(ArtifactPath(file).string())));
    // Both window heights share one panel, and recruiting closes it, so the tap waits for the last
    // height, after its picture is saved.
    if (height == 900) {
      QQuickItem* button = FindItem(view.Window()->contentItem(), QStringLiteral("recruitButton"));
      ASSERT_TRUE(button && button->isVisible());
      view.Tap(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
      EXPECT_EQ(game->RecruitedAdventurers().size(), 2u);
    }
  }
}

}  // namespace
}  // namespace zv::test
