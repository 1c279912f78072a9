#pragma once
// The reward dialog: what came of a rewarded advert (gold, gems, faster fights, a boosted workshop job),
// that no advert is left today or none is ready, or that one failed; it also announces the gems of a
// redeemed code. It grants nothing: the game manager grants the reward and then opens it in the
// matching mode. Its watch-again button asks for another advert of the kind, for the kinds that repeat.
//
// The dialog closes through its screen component before it asks for the next advert, so a reward that
// comes at once (off a phone, or with an advert ticket) opens it again and stays shown.
#include <QPointF>
#include <functional>

#include "core/Enums.h"
#include "core/Event.h"
#include "flow/GameScreens.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/Counters.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIPostAdScreen : public zv::Node, public RewardScreens {
  Q_OBJECT
  QML_NAMED_ELEMENT(RewardDialogState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIFontText* goldText READ goldText CONSTANT)
  Q_PROPERTY(zv::UIFontText* gemsText READ gemsText CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, description)
  ZV_WIDGET(zv::Picture, potionImage)
  ZV_WIDGET(zv::Picture, goldImage)
  ZV_WIDGET(zv::Picture, timerImage)
  ZV_WIDGET(zv::Picture, workshopImage)
  ZV_WIDGET(zv::Button, watchAgainButton)
  ZV_WIDGET(zv::Button, closeButton)
  ZV_WIDGET(zv::Pose, pose)  // what the opening and closing clips scale

 public:
  // Starts hidden, on the Global stack.
  explicit UIPostAdScreen(QString name = QStringLiteral("PostAdPanel"));

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }
  UIFontText* goldText() { return &goldText_; }
  UIFontText* gemsText() { return &gemsText_; }

  // Opens the dialog in a mode. `gems` counts only in Gems mode: below 1 the gem advert's own reward
  // is shown, otherwise that many gems (a redeemed code). `canWatchAgain` is the caller's leave to offer
  // another advert; the mode adds its own conditions.
  void Activate(PostAdMode mode, int gems, bool canWatchAgain);
  void ShowReward(PostAdMode mode, int gems, bool canWatchAgain) override { Activate(mode, gems, canWatchAgain); }
  // The watch-again button: closes the dialog at once, then asks for another advert of the mode's kind.
  void WatchAgain();

  PostAdMode Mode() const { return mode_; }
  // Where the gold picture is, in the window's stage: the point coin and gem bursts fly from.
  QPointF RewardTransform() const { return rewardPoint_; }
  // The view tells where it drew the gold picture.
  Q_INVOKABLE void placeReward(QPointF point) { rewardPoint_ = point; }

  // Raised whenever the dialog shows gems received.
  Event<> OnGemsPurchased;
  // Asks the game for an advert of the kind (the scene binds the game manager's adverts).
  std::function<void(AdType)> requestAdvert;

 private:
  ClipPlayer clips_{QStringLiteral("Animations")};
  UIBackableObject backable_;
  UIFontText goldText_{QStringLiteral("GoldText")};
  UIFontText gemsText_{QStringLiteral("GemsText")};
  Connection watchAgainClicked_;
  Connection closeClicked_;
  PostAdMode mode_ = PostAdMode::Nothing;
  QPointF rewardPoint_{202, 318};
};

}  // namespace zv
