/*
 * Fills and shows one dialog for the outcomes of a rewarded advert. The constructor builds the
 * opening and closing clips and binds the two buttons. Activate opens the screen, clears what the
 * last opening left, and picks the texts, amount, picture and watch-again button from the mode. It
 * keeps the mode in mode_, which WatchAgain later turns into the kind of advert to request. The
 * save is only read here, for the charges left.
 */
#include "ui/shell/UIPostAdScreen.h"

#include <optional>
#include <string>

#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

ScreenSettings DialogSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

// Null when there is no SaveLoad instance; Activate then counts both charges as 0, which keeps
// watch-again greyed for gems and gold.
const SaveData_New* SavedState() {
  SaveLoad* save = SaveLoad::Instance();
  return save ? &save->Data() : nullptr;
}

QString Number(long long value) { return QString::number(value); }

}  // namespace

// clips_ is declared before backable_ in the class, so it is already built when backable_ receives
// its address; keep the two fields in that order.
UIPostAdScreen::UIPostAdScreen(QString name)
    : Node(std::move(name), false), backable_(*this, DialogSettings(), &clips_) {
  Adopt(clips_);
  Adopt(goldText_);
  Adopt(gemsText_);
  // A small pop: the card grows into place as it fades in, and shrinks a little as it fades out.
  Clip open;
  open.name = UIBackableObject::kEnableClip;
  open.length = 0.24f;
  open.tracks.push_back(track::Alpha(*backable_.group(), {{0, 0}, {0.18f, 1}}, Ease::Out));
  // The scale overshoots to 1.04 at 0.16 s and settles at 1 by 0.24 s, while the fade is done at
  // 0.18 s, so the card is opaque before it comes to rest.
  open.tracks.push_back(track::Scale(pose_, {{0, 0.85f}, {0.16f, 1.04f}, {0.24f, 1}}, Ease::Out));
  clips_.AddClip(std::move(open));
  Clip close;
  close.name = UIBackableObject::kDisableClip;
  close.length = 0.16f;
  close.tracks.push_back(track::Alpha(*backable_.group(), {{0, 1}, {0.16f, 0}}, Ease::InOut));
  close.tracks.push_back(track::Scale(pose_, {{0, 1}, {0.16f, 0.94f}}, Ease::InOut));
  clips_.AddClip(std::move(close));

  goldImage_.SetIcon(QStringLiteral("two-coins"));
  potionImage_.SetIcon(QStringLiteral("cut-diamond"));
  timerImage_.SetIcon(QStringLiteral("hourglass"));
  workshopImage_.SetIcon(QStringLiteral("anvil"));
  for (Picture* picture : {&goldImage_, &potionImage_, &timerImage_, &workshopImage_}) picture->SetShown(false);
  watchAgainButton_.SetInteractable(false);

  watchAgainClicked_ = watchAgainButton_.Clicked.Subscribe([this] { WatchAgain(); });
  closeClicked_ = closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

void UIPostAdScreen::Activate(PostAdMode mode, int gems, bool canWatchAgain) {
  backable_.Enable(false, true, false);
  // Both amounts are emptied on each opening, because a mode fills at most one and the other would
  // keep the number of an earlier reward.
  goldText_.Initialize(QString());
  gemsText_.Initialize(QString());
  watchAgainButton_.SetInteractable(false);
  // Reset here because the picture loop near the end handles only the other three pictures.
  workshopImage_.SetShown(false);
  mode_ = mode;

  const SaveData_New* data = SavedState();
  const long long gemCharges = data ? data->GemCharges : 0;
  const long long goldCharges = data ? data->GoldAdCharges() : 0;
  Picture* shown = nullptr;
  bool watchAgain = false;
  switch (mode) {
    case PostAdMode::Gems: {
      // The charge of the advert just rewarded is taken after the dialog opens.
      const long long left = gemCharges - 1;
      title_.SetText("Thank You!");
      // Below 1 means an advert paid the gems. With GemCharges at 3, left is 2, so the text reads
      // "Ads left: 2" and watch-again can be pressed; at 1, left is 0 and the button is greyed.
      if (gems < 1) {
        description_.SetText("Ads left: " + std::to_string(left));
        gemsText_.Initialize(Number(IAPSettings::Instance().GetAdsGemValue()));
      } else {
        description_.SetText("");
        gemsText_.Initialize(Number(gems));
      }
      shown = &potionImage_;
      watchAgain = canWatchAgain && left > 0;
      break;
    }
    case PostAdMode::Gold:
      title_.SetText("Thank You!");
      description_.SetText("Ads left: " + std::to_string(goldCharges));
      goldText_.Initialize(Number(GlobalSettings::Instance().PlantGold()));
      shown = &goldImage_;
      watchAgain = canWatchAgain && goldCharges > 0;
      break;
    case PostAdMode::Nothing:
      title_.SetText("Come Back Later!");
      description_.SetText("No ads remaining.");
      shown = &goldImage_;
      break;
    case PostAdMode::NotReady:
      title_.SetText("Ad Loading");
      description_.SetText("Try again later!");
      break;
    case PostAdMode::Timers: {
      const IAPSettings& iap = IAPSettings::Instance();
      description_.SetText("Timers are now " + std::to_string(RoundToInt(iap.FightBoostTimerFactor)) + "x faster for " +
                           std::to_string(iap.VIPFightBoostDuration / 60) + " minutes.");
      title_.SetText("Thank You!");
      shown = &timerImage_;
      watchAgain = canWatchAgain;
      break;
    }
    case PostAdMode::Failed:
      title_.SetText("Ad Failed or skipped");
      description_.SetText("Try again later!");
      break;
    case PostAdMode::Workshop:
      title_.SetText("Thank You!");
      description_.SetText("The item is now boosted!");
      workshopImage_.SetShown(true);
      break;
  }
  // When shown is still null, as in NotReady, Failed and Workshop, no pointer matches and all
  // three are hidden.
  for (Picture* picture : {&goldImage_, &potionImage_, &timerImage_}) picture->SetShown(picture == shown);
  // Offered only for the kinds that repeat, and greyed once none is left today.
  const bool repeats = mode == PostAdMode::Gems || mode == PostAdMode::Gold || mode == PostAdMode::Timers;
  watchAgainButton_.SetShown(repeats && canWatchAgain);
  watchAgainButton_.SetInteractable(watchAgain);
  // Raised last, so listeners find the texts, amount and buttons already set.
  if (mode == PostAdMode::Gems) OnGemsPurchased();
}

void UIPostAdScreen::WatchAgain() {
  // Worked out before the dialog closes and kept in a local, since a reward arriving during the
  // request can run Activate and overwrite mode_. It stays empty for modes with no advert to
  // repeat, and those only close.
  std::optional<AdType> kind;
  switch (mode_) {
    case PostAdMode::Gems:
      kind = AdType::Gems;
      break;
    case PostAdMode::Gold:
      kind = AdType::Gold;
      break;
    case PostAdMode::Timers:
      kind = AdType::Timers;
      break;
    default:
      break;
  }
  // Closed first, at once and off the stack: a reward that comes while the request is being made
  // opens the dialog again, and nothing may hide it after.
  backable_.Disable(false, true, true, true);
  if (kind && requestAdvert) requestAdvert(*kind);
}

}  // namespace zv
