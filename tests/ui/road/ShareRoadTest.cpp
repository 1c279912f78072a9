// Sharing and reporting in the game's window, pressed as a player would: the hero page's share button
// writes the hero's card and says where it went, the feedback form from the options opens a mail to the
// support address with what the player typed, and an error with markup in it shows as written.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <optional>
#include <string>

#include "RoadScene.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Adventurer.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UISharePanel.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/meta/UIOptionsMenu.h"
#include "ui/shell/ShareNotice.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIErrorPanel.h"

namespace zv::test {
namespace {

SettingsSet WithSupportAddress(const char* address) {
  SettingsSet set = GameContent().settings;
  set.links.SupportMailAddress = address;
  return set;
}

class ShareRoad : public RoadScene {
 protected:
  UIOptionsMenu& Options() { return dynamic_cast<UIOptionsMenu&>(Ui().OptionsMenu->Panel()); }
  UIAdventurerPage& Page() { return dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel()); }
  // Opens the options on their About section with the cog of the top bar and the section's tab.
  void OpenAbout() {
    ASSERT_TRUE(player->TapNamed("optionsCog"));
    ASSERT_TRUE(player->Tap(Options().aboutTab()));
  }
};

TEST_F(ShareRoad, TheHeroPagesShareButtonWritesTheCardAndSaysWhere) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  Adventurer& hero = *Game().RecruitedAdventurers().front();
  ASSERT_TRUE(OpenWindow());
  ScreenshotShare::InstallScreenGrab([this] { return window->Window()->grabWindow(); });
  Ui().hooks.openHeroPage(hero, nullptr);
  ASSERT_TRUE(player->Tap(Page().shareButton(), 4));
  ScreenshotShare::InstallScreenGrab(nullptr);

  ASSERT_EQ(platform.share.posts.size(), 1u);
  const std::string name = hero.GetName() + ".png";
  EXPECT_EQ(platform.share.posts[0].path, platform.files.PathOf(Folder::Cache, name));
  EXPECT_EQ(platform.share.posts[0].text, "Check out " + hero.GetName() + "'s stats!");
  const std::optional<Bytes> file = platform.files.Read(Folder::Cache, name);
  ASSERT_TRUE(file);
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(file->data(), static_cast<int>(file->size()), "PNG"));
  EXPECT_EQ(picture.size(), QSize(UISharePanel::kLayoutWidth, UISharePanel::kLayoutHeight));
  // The card itself was taken, not the page behind it: its top edge is the card's gold frame.
  const QColor edge = picture.pixelColor(picture.width() / 2, 0);
  EXPECT_GT(edge.red(), 150) << "the card's gold frame at the top of the picture";
  EXPECT_FALSE(Ui().SharePanel->Panel().active()) << "the card closed after its frame";
  EXPECT_TRUE(Page().active()) << "the page is still there";

  QQuickItem* notice = player->Named(QStringLiteral("shareNotice"));
  ASSERT_TRUE(notice) << "the notice of where the picture went is drawn";
  EXPECT_NE(ShareNotice::Current()->message()->text().indexOf(QString::fromStdString(name)), -1);
}

TEST_F(ShareRoad, FeedbackFromTheOptionsOpensAMailToTheSupportAddress) {
  ScopedSettings withMail{WithSupportAddress("help@guild.example")};
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  ASSERT_TRUE(OpenWindow());
  OpenAbout();
  ASSERT_TRUE(player->TapNamed("feedbackButton"));
  ASSERT_TRUE(Ui().ErrorReport->active());
  EXPECT_EQ(Ui().ErrorReport->Subject(), "Player Feedback");
  ASSERT_TRUE(player->TapNamed("errorInput"));
  player->Type(QStringLiteral("Fights & runes + more"));
  EXPECT_EQ(Ui().ErrorReport->inputText()->text(), "Fights & runes + more");
  ASSERT_TRUE(player->TapNamed("errorSend"));

  ASSERT_EQ(platform.links.opened.size(), 1u);
  const std::string& mail = platform.links.opened[0];
  EXPECT_TRUE(mail.starts_with("mailto:help@guild.example?subject=Player%20Feedback&body=Game%20version%3A%201.4"))
      << mail;
  EXPECT_NE(mail.find("%0A%0AFights%20%26%20runes%20%2B%20more%0A%0A"), std::string::npos) << mail;
  EXPECT_FALSE(Ui().ErrorReport->active());
}

TEST_F(ShareRoad, WithoutASupportAddressTheOptionsOfferNoFeedback) {
  ScopedSettings none{WithSupportAddress("")};
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  ASSERT_TRUE(OpenWindow());
  OpenAbout();
  EXPECT_TRUE(player->Named(QStringLiteral("redeemButton"))) << "the section is drawn";
  EXPECT_FALSE(player->Named(QStringLiteral("feedbackButton")));
}

TEST_F(ShareRoad, AnErrorOpensTheReportOverTheGameWithItsTextAsWritten) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  ASSERT_TRUE(OpenWindow());
  Log::Error("Could not read <b>SaveFile</b>", "at SaveLoad::Read()");
  errors.clear();  // logged on purpose
  player->Settle(5);
  ASSERT_TRUE(Ui().ErrorReport->active());
  QQuickItem* condition = player->Named(QStringLiteral("errorCondition"));
  ASSERT_TRUE(condition);
  EXPECT_EQ(condition->property("text").toString(), "\"Could not read <b>SaveFile</b>\"");
  EXPECT_EQ(condition->property("textFormat").toInt(), 0) << "plain text";
  QQuickItem* trace = player->Named(QStringLiteral("errorTrace"));
  ASSERT_TRUE(trace);
  EXPECT_EQ(trace->property("text").toString(), "Could not read <b>SaveFile</b>\n\nat SaveLoad::Read()");
  EXPECT_FALSE(player->Named(QStringLiteral("errorSend"))) << "no support address, no send button";

  // A press on the shade beside the card closes it.
  player->Hold(QPointF(6, 6), 1);
  EXPECT_FALSE(Ui().ErrorReport->active());
}

}  // namespace
}  // namespace zv::test
