/*
 * Shows one panel for two uses, a logged error or the player's feedback, and turns its contents
 * into a mail link. Both ways in set the subject and texts first and then go through Open, which
 * shows the field and send button only when there is a support address. Sending runs the other
 * way: SendReport takes the link from MailLink, which joins the subject and ReportBody, both
 * percent-encoded. The labels and the input field are themselves the store for the report, so the
 * body is read from them at the moment of sending.
 */
#include "ui/shell/UIErrorPanel.h"

#include "core/Log.h"
#include "core/settings/LinkSettings.h"
#include "platform/Platform.h"

namespace zv {

namespace {

// This platform's line separator.
constexpr std::string_view kLine = "\n";

std::string Version() {
  const IDevice* device = Platform::Current().device;
  return device ? device->ApplicationVersion() : std::string();
}

std::string PlatformName() {
  const IDevice* device = Platform::Current().device;
  return device ? device->PlatformName() : std::string();
}

ScreenSettings PanelSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

}  // namespace

UIErrorPanel::UIErrorPanel() : Node(QStringLiteral("ErrorPanel"), false), backable_(*this, PanelSettings()) {
  inputText_.SetCharacterLimit(kInputLimit);
  sendClicked_ = sendButton_.Clicked.Subscribe([this] { SendReport(); });
  closeClicked_ = closeButton_.Clicked.Subscribe([this] { Close(); });
}

void UIErrorPanel::Activate(const std::string& errorText, const std::string& condition) {
  conditionText_.SetText(QString::fromStdString("\"" + condition + "\""));
  errorText_.SetText(QString::fromStdString(errorText));
  // Set before Open, which picks the field's placeholder by the subject.
  subject_ = kErrorSubject;
  // A plain line, which the game's listener of errors passes over: the report cannot report itself.
  Log::Plain(errorText);
  title_.SetText("Something went wrong");
  prompt_.SetText(CanSend() ? "The game carries on. If you tell us what you were doing, we can mend it."
                            : "The game carries on. This copy of the game has no support address, so this report "
                              "cannot be sent from here.");
  Open();
}

void UIErrorPanel::ActivateFeedback() {
  subject_ = kFeedbackSubject;
  title_.SetText("Send feedback");
  prompt_.SetText("Tell us what you like, what you miss and what went wrong.");
  Open();
}

bool UIErrorPanel::CanSend() { return LinkSettings::Instance().HasAddress(Link::SupportMail); }

void UIErrorPanel::Open() {
  versionText_.SetText("Current version: " + Version());
  inputText_.SetPlaceholder(subject_ == kFeedbackSubject ? QStringLiteral("Your thoughts on the game")
                                                         : QStringLiteral("What were you doing?"));
  // Words typed where nothing can send them would be lost: without an address there is no field either.
  const bool canSend = CanSend();
  inputText_.SetShown(canSend);
  sendButton_.SetShown(canSend);
  backable_.Enable(false, true, false);
}

void UIErrorPanel::Close() {
  // Does nothing on a hidden panel, so SendReport can call it whether or not the panel is open.
  if (active()) backable_.Disable(false, true, true, false);
}

std::string UIErrorPanel::ReportBody() const {
  std::string body = "Game version: " + Version();
  body += kLine;
  body += kLine;
  body += "Platform: " + PlatformName();
  // An empty text still adds its two line breaks, so the blocks keep their order and spacing.
  for (const QString& part : {inputText_.text(), conditionText_.text(), errorText_.text()}) {
    body += kLine;
    body += kLine;
    body += part.toStdString();
  }
  return body;
}

std::string UIErrorPanel::MailLink() const {
  const LinkSettings& links = LinkSettings::Instance();
  if (!links.HasAddress(Link::SupportMail)) return {};
  return "mailto:" + links.Address(Link::SupportMail) + "?subject=" + MyEscapeURL(subject_) +
         "&body=" + MyEscapeURL(ReportBody());
}

void UIErrorPanel::SendReport() {
  const std::string link = MailLink();
  if (link.empty()) return;
  if (ILinks* opener = Platform::Current().links) opener->OpenUrl(link);
  Close();
}

// Works in two passes: "a b+c" first becomes "a+b%2Bc", then "a%20b%2Bc". A plus in the input is
// already "%2B" by the second pass, so each "+" found there stands for a space.
std::string UIErrorPanel::MyEscapeURL(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string form;
  form.reserve(url.size() * 3);
  for (const char c : url) {
    // A plain char may be signed, and a UTF-8 byte above 0x7F would then give a negative index
    // into kHex. As unsigned, 0xC3 splits into 12 and 3 and is written "%C3".
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '*';
    if (plain) {
      form.push_back(c);
    } else if (c == ' ') {
      form.push_back('+');
    } else {
      form.push_back('%');
      form.push_back(kHex[byte >> 4]);
      form.push_back(kHex[byte & 0x0F]);
    }
  }
  // Form data writes a space as "+", which a mail program shows as it is; "%20" it reads as a space.
  std::string escaped;
  escaped.reserve(form.size());
  for (const char c : form) {
    if (c == '+')
      escaped += "%20";
    else
      escaped.push_back(c);
  }
  return escaped;
}

}  // namespace zv
