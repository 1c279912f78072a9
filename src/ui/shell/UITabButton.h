#pragma once
// One button of the tab bar: whether its tab is selected, available or still locked, a badge counting
// what waits on that tab, a pulse when it becomes available, and the press handed to the interface root,
// which does the switching.
#include <QString>

#include "core/Enums.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class UIManager;

enum class UITabButtonState : int { Enabled = 0, Disabled = 1, Selected = 2 };

class UITabButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TabButtonState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(int state READ stateValue NOTIFY stateChanged)
  Q_PROPERTY(QString caption READ caption CONSTANT)
  Q_PROPERTY(QString iconName READ iconName CONSTANT)
  ZV_WIDGET(zv::Button, button)
  ZV_WIDGET(zv::Label, notificationText)
  ZV_WIDGET(zv::Widget, notificationIcon)
  ZV_WIDGET(zv::Pose, pose)

 public:
  static constexpr const char* kPulseClip = "TabButtonPulse";
  static constexpr const char* kBlankClip = "TabButtonBlank";

  UITabButton(Tabs tab, UIManager& root, QString caption, QString iconName);

  Tabs Tab() const { return tab_; }
  UITabButtonState State() const { return state_; }
  int stateValue() const { return static_cast<int>(state_); }
  const QString& caption() const { return caption_; }
  const QString& iconName() const { return iconName_; }

  int NotificationCount() const { return notificationCount_; }
  // 0 or less hides the badge; 1 to 9 shows the number; 10 or more shows "...".
  void SetNotificationCount(int count);
  void AddNotification(int change) { SetNotificationCount(notificationCount_ + change); }

  void SetState(UITabButtonState state);
  // The state at the start of a game, from the heroes recruited and the recipes found.
  void Initialize();
  // The button's press; ignored while it shows its disabled picture.
  void Press();

  ClipPlayer& Animation() { return animation_; }
  bool WasDisabled() const { return wasDisabled_; }

 Q_SIGNALS:
  void stateChanged();

 private:
  void Pulse();

  Tabs tab_;
  UIManager& root_;
  QString caption_;
  QString iconName_;
  ClipPlayer animation_{QStringLiteral("Animation")};
  UITabButtonState state_ = UITabButtonState::Disabled;
  bool wasDisabled_ = false;
  int notificationCount_ = 0;
  Connection clicked_;
};

}  // namespace zv
