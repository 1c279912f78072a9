// The error report and feedback form: what it shows of an error, what the mail it opens carries, and
// that without a support address it opens no mail at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePlatform.h"
#include "ShellFixture.h"
#include "core/Log.h"
#include "ui/shell/UIErrorPanel.h"

namespace zv::test {
namespace {

SettingsSet WithSupport(std::string address) {
  SettingsSet set;
  // With no fade time, a test can check that the panel has closed without running any frames.
  set.ui.fadeTime = 0;
  set.links.SupportMailAddress = std::move(address);
  return set;
}

class ErrorPanel : public Shell {
 protected:
  ErrorPanel() {
    scene.Root().Adopt(panel);
    // The panel is registered with the shell and then hidden, so each test starts with a closed
    // panel and opens it through Activate or ActivateFeedback.
    panel.Screen().Init();
    panel.SetActive(false);
  }
  FakePlatform platform;
  // Holds for the whole fixture; a test that needs other settings puts a second ScopedSettings on
  // top for the rest of its body.
  ScopedSettings mail{WithSupport("help@guild.example")};
  UIErrorPanel panel;
};

// A space becomes %20 and a literal plus becomes %2B, so the two cannot be confused when the link
// is decoded. The function is static and needs no panel, hence the plain TEST.
TEST(ErrorPanelEscape, EncodesAsFormDataWithSpacesAsSpaces) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  for (const Case& c : {
           Case{"It broke & then + more", "It%20broke%20%26%20then%20%2B%20more"},
           Case{"Keep-these_.*", "Keep-these_.*"},
           Case{"a\nb\r\n?=#%", "a%0Ab%0D%0A%3F%3D%23%25"},
           Case{"caf\xC3\xA9 \xE2\x9C\x93", "caf%C3%A9%20%E2%9C%93"},  // UTF-8 bytes, each escaped
           Case{"<b>\"x\"</b>", "%3Cb%3E%22x%22%3C%2Fb%3E"},
           Case{"", ""},
       }) {
    EXPECT_EQ(UIErrorPanel::MyEscapeURL(c.text), c.escaped) << c.text;
  }
}

TEST_F(ErrorPanel, ShowsTheErrorAsItWasLoggedAndLogsItAsAPlainLine) {
  std::vector<LogEntry> lines;
  ScopedLogListener listener([&](const LogEntry& entry) { lines.push_back(entry); });
  // The first argument is the full text with its trace, the second the short condition. The panel
  // puts quotation marks around the condition, while the full text goes unchanged to both the
  // panel and the log.
  panel.Activate("Bad <b>save</b>\n\nat Load()", "Bad <b>save</b>");
  EXPECT_TRUE(panel.active());
  EXPECT_EQ(panel.Subject(), "Error Report");
  // The texts stay as they came: the view shows them as plain text, markup and all.
  EXPECT_EQ(panel.conditionText()->text(), "\"Bad <b>save</b>\"");
  EXPECT_EQ(panel.errorText()->text(), "Bad <b>save</b>\n\nat Load()");
  EXPECT_EQ(panel.versionText()->text(), "Current version: 1.4");
  EXPECT_TRUE(panel.sendButton()->shown());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Plain) << "a plain line, which the error listener passes over";
  EXPECT_EQ(lines[0].message, "Bad <b>save</b>\n\nat Load()");
}

TEST_F(ErrorPanel, FeedbackAfterAnErrorSendsThePlayersTextWithTheError) {
  panel.Activate("Oops\n\nat Fight()", "Oops");
  panel.Close();
  panel.ActivateFeedback();
  EXPECT_TRUE(panel.active());
  EXPECT_EQ(panel.Subject(), "Player Feedback");
  EXPECT_EQ(panel.conditionText()->text(), "\"Oops\"") << "the error's texts stay";
  panel.inputText()->SetText(QStringLiteral("Love it & the cat + the hall"));
  // The parts are version, platform, the player's words, the quoted condition and the full error,
  // with a blank line between each.
  EXPECT_EQ(panel.ReportBody(),
            "Game version: 1.4\n\nPlatform: Linux\n\nLove it & the cat + the hall\n\n\"Oops\"\n\nOops\n\nat Fight()");

  panel.sendButton()->click();
  ASSERT_EQ(platform.links.opened.size(), 1u);
  // Subject and body are escaped separately while the address stays readable. Each blank line of
  // the body arrives as %0A%0A, and the brackets of Fight() as %28%29.
  EXPECT_EQ(platform.links.opened[0],
            "mailto:help@guild.example?subject=Player%20Feedback&body=Game%20version%3A%201.4%0A%0APlatform%3A%20Linux"
            "%0A%0ALove%20it%20%26%20the%20cat%20%2B%20the%20hall%0A%0A%22Oops%22%0A%0AOops%0A%0Aat%20Fight%28%29");
  EXPECT_FALSE(panel.active()) << "the mail program takes it from there";
}

TEST_F(ErrorPanel, FeedbackWithoutAnErrorCarriesEmptyErrorTexts) {
  panel.ActivateFeedback();
  panel.inputText()->SetText(QStringLiteral("Hi"));
  // With no condition there are no quotation marks either. The four line breaks at the end are the
  // two separators around the empty condition and the empty error text.
  EXPECT_EQ(panel.ReportBody(), "Game version: 1.4\n\nPlatform: Linux\n\nHi\n\n\n\n");
}

TEST_F(ErrorPanel, WithoutASupportAddressThereIsNoSendButtonAndNoMail) {
  // A first round with an address set shows the normal form, so that the differences below come
  // from the settings alone.
  panel.Activate("Oops\n\nat Fight()", "Oops");
  EXPECT_TRUE(panel.inputText()->shown());
  EXPECT_EQ(panel.prompt()->text().toStdString().find("no support address"), std::string::npos);
  panel.Close();

  ScopedSettings none{WithSupport("")};
  panel.Activate("Oops\n\nat Fight()", "Oops");
  EXPECT_TRUE(panel.active()) << "the error still shows";
  EXPECT_EQ(panel.conditionText()->text(), "\"Oops\"");
  EXPECT_FALSE(panel.sendButton()->shown());
  EXPECT_FALSE(panel.inputText()->shown()) << "no field for words that nothing could send";
  EXPECT_NE(panel.prompt()->text().toStdString().find("no support address"), std::string::npos)
      << "the panel says why the report stays here";
  EXPECT_TRUE(panel.MailLink().empty());
  // Called directly because the hidden button cannot stand for this path: sending must itself do
  // nothing when the link is empty.
  panel.SendReport();
  EXPECT_TRUE(platform.links.opened.empty());
}

}  // namespace
}  // namespace zv::test
