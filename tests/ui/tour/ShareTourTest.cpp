// The tour of sharing and reporting: the hero's share card, the hero page after its picture was taken
// (with the notice of where it went), the error report with a message full of markup, and the feedback
// form from the options, before and after an error; and the error report of a game without a support
// address.
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "TourFixture.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Adventurer.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UISharePanel.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/meta/UIOptionsMenu.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIErrorPanel.h"

namespace zv::test {
namespace {

template <typename T>
T& PanelOf(UIBackableObject* screen) {
  return dynamic_cast<T&>(screen->Panel());
}

SettingsSet WithSupportAddress() {
  SettingsSet set = GameContent().settings;
  set.links.SupportMailAddress = "help@guild.example";
  return set;
}

class ShareTour : public ScreenTour {
 protected:
  ScopedSettings withMail{WithSupportAddress()};
};

TEST_P(ShareTour, ShowsTheShareCardTheErrorReportAndTheFeedbackForm) {
  ASSERT_TRUE(OpenWindow());
  Ui().Introduction->Close();
  Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  Adventurer& hero = *Game().RecruitedAdventurers().front();
  Walk({
      {"share-card", [&](UIManager& ui) { PanelOf<UISharePanel>(ui.SharePanel).Activate(hero); }},
      // The hero page's own button, over the real window: the card shows for one frame, its part of
      // the window is written, and the notice says where.
      {"share-hero-after",
       [&](UIManager& ui) {
         PanelOf<UISharePanel>(ui.SharePanel).Close();
         ui.hooks.openHeroPage(hero, nullptr);
         Frames(30);
         ScreenshotShare::InstallScreenGrab([this] { return Window().Window()->grabWindow(); });
         PanelOf<UIAdventurerPage>(ui.AdventurerPage).shareButton()->click();
         Frames(2);
         ScreenshotShare::InstallScreenGrab(nullptr);
         ASSERT_EQ(platform.share.posts.size(), 1u);
         const std::optional<Bytes> file = platform.files.Read(Folder::Cache, hero.GetName() + ".png");
         ASSERT_TRUE(file);
         QImage picture;
         ASSERT_TRUE(picture.loadFromData(file->data(), static_cast<int>(file->size()), "PNG"));
         EXPECT_EQ(picture.size(), QSize(UISharePanel::kLayoutWidth, UISharePanel::kLayoutHeight));
         EXPECT_TRUE(picture.save(
             QString::fromStdString(ArtifactPath("screens/share-hero-capture" + Suffix() + ".png").string())));
       }},
      {"feedback",
       [&](UIManager& ui) {
         ui.AdventurerPage->Disable(false, true, true, false);
         ui.optionsButton()->click();
         auto& menu = PanelOf<UIOptionsMenu>(ui.OptionsMenu);
         menu.aboutTab()->click();
         ASSERT_TRUE(menu.feedbackButton()->shown());
         menu.feedbackButton()->click();
         ui.ErrorReport->inputText()->SetText(QStringLiteral("The cat should have a name."));
       }},
      {"error-report",
       [&](UIManager& ui) {
         ui.ErrorReport->Close();
         ui.ShowErrorPanel(
             "The save could not be read: <b>SaveFile.sav</b> & <i>more</i>\n\nat SaveLoad::Read()\n"
             "at GameManager::InitGame()\nat Scene::Tick()",
             "The save could not be read: <b>SaveFile.sav</b> & <i>more</i>");
       }},
      {"feedback-after-error",
       [&](UIManager& ui) {
         ui.ErrorReport->Close();
         ui.ErrorReport->ActivateFeedback();
       }},
  });
}

ZV_TOUR_HEIGHTS(ShareTour);

// The game as authored has no support address: the options offer no feedback form, and an error
// report says that it cannot be sent.
using UnsentReportTour = ScreenTour;

TEST_P(UnsentReportTour, ShowsAnErrorReportThatCannotBeSent) {
  ASSERT_TRUE(OpenWindow());
  Ui().Introduction->Close();
  Walk({
      {"error-report-unsent",
       [&](UIManager& ui) {
         ui.ShowErrorPanel("The workshop's queue could not be read\n\nat UIWorkshopItemIcon::Restore()",
                           "The workshop's queue could not be read");
         EXPECT_FALSE(ui.ErrorReport->sendButton()->shown());
         EXPECT_FALSE(ui.ErrorReport->inputText()->shown());
       }},
  });
}

ZV_TOUR_HEIGHTS(UnsentReportTour);

}  // namespace
}  // namespace zv::test
