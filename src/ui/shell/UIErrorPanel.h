#pragma once
// The error and feedback panel. It opens by itself over any screen whenever the game logs an error or
// an exception, with the message and where it came from, and the game carries on behind it. The same
// panel is the player's feedback form (from the options). Its send button opens a mail to the support
// address in the desktop's mail program, filled with the version, the platform, what the player typed
// and the last error; the player sends it from there, so nothing leaves the machine by itself. Without
// a support address there is neither a field nor a send button, and the panel says why.
//
// What it shows of an error and of the player's text is plain text: a message with markup in it shows
// the markup as written.
#include <string>
#include <string_view>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIErrorPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ErrorPanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  // "Something went wrong" or "Send feedback", with a line on what the form is for.
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, prompt)
  // The message between double quotes, and the message with where it came from.
  ZV_WIDGET(zv::Label, conditionText)
  ZV_WIDGET(zv::Label, errorText)
  ZV_WIDGET(zv::TextInput, inputText)
  ZV_WIDGET(zv::Label, versionText)
  ZV_WIDGET(zv::Button, sendButton)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  static constexpr const char* kErrorSubject = "Error Report";
  static constexpr const char* kFeedbackSubject = "Player Feedback";
  // What the player may type.
  static constexpr int kInputLimit = 2000;

  // Starts hidden, over every tab.
  UIErrorPanel();

  // Shows a logged error: `condition` is its message, `errorText` the message, two line breaks and
  // where it came from.
  void Activate(const std::string& errorText, const std::string& condition);
  // The feedback form; the last error's texts stay, and are sent with the feedback.
  void ActivateFeedback();
  // Opens the mail to the support address; nothing without one.
  void SendReport();
  void Close();

  // Percent-encodes a text as form data does (UTF-8 bytes; letters, digits and "-_.*" as they are), with
  // spaces as "%20" so that they arrive as spaces in the mail.
  static std::string MyEscapeURL(std::string_view url);
  // The mail's body and the whole link that SendReport opens (empty without a support address).
  std::string ReportBody() const;
  std::string MailLink() const;
  const std::string& Subject() const { return subject_; }

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }

 private:
  // Whether the game has a support address to mail to.
  static bool CanSend();
  void Open();

  UIBackableObject backable_;
  std::string subject_ = kErrorSubject;
  Connection sendClicked_;
  Connection closeClicked_;
};

}  // namespace zv
