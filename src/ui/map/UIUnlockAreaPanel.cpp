/*
 * Sells one area in two steps. Activate stores the area's index and fills the dialog from the
 * settings and the save; OnClicked finds the price again by that index, takes the gold, adds the
 * gems, unlocks and then selects the area. Before the first Activate the index is -1 and a tap
 * does nothing. The gems shown and the gems given both come from GemReward, so the two agree.
 */
#include "ui/map/UIUnlockAreaPanel.h"

#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "rules/items/ItemGuildUtils.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/PanelClips.h"

namespace zv {

namespace {

constexpr int kAllAspects = ToInt(Aspects::A1) | ToInt(Aspects::A2) | ToInt(Aspects::A3) | ToInt(Aspects::A4);

// Gives null for an index outside the list, so each caller chooses what a missing entry means. The
// pointer leads into the list itself and holds only while the list is unchanged.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// Where the gem particles start: the dialog, in the middle of the canvas.
constexpr RewardOrigin kDialogOrigin{202.5f, 360.0f};

}  // namespace

UIUnlockAreaPanel::UIUnlockAreaPanel()
    : Node(QStringLiteral("UnlockAreaPanel"), false),
      clips_(QStringLiteral("Clips")),
      backable_(*this, {.tab = Tabs::Global}, &clips_) {
  Adopt(clips_);
  AddPopupClips(clips_, *backable_.group(), pose_);
  unlockTapped_ = unlockButton_.Clicked.Subscribe([this] { OnClicked(); });
  closeTapped_ = closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

int UIUnlockAreaPanel::GemReward() const {
  const SaveData_New& data = GameManager::Instance()->SavedState();
  if (data.CurrentSaveSlot != 0) return 0;
  const IAPSettings& iap = IAPSettings::Instance();
  // The index 0 is area 1; every later area gives the other bonus.
  return zoneID_ == 0 ? iap.Tier1GemsBonus : iap.Tier2PlusGemsBonus;
}

void UIUnlockAreaPanel::Activate(int zoneID) {
  // Areas are numbered from 1 and the settings lists from 0, so area 9 is kept as 8, the value
  // tested below.
  zoneID_ = zoneID - 1;
  const UISettings& ui = UISettings::Instance();
  const SaveData_New& data = GameManager::Instance()->SavedState();
  const std::string* name = At(ui.AreaNames, zoneID_);
  title_.SetText(name ? *name : std::string());
  const std::string* text = At(ui.AreaDescriptions, zoneID_);
  const std::string areaText = text ? *text : std::string();
  if (zoneID_ == 8) {
    // All four bits must be set; other bits in the save are masked out and do not matter.
    const bool allAspects = (data.AspectsDefeated() & kAllAspects) == kAllAspects;
    description_.SetText(allAspects ? areaText : std::string(kAspectsMissing));
    unlockButton_.SetInteractable(allAspects);
  } else {
    description_.SetText(areaText);
    // Needed on each opening, since a purchase or a refused area 9 leaves the button disabled.
    unlockButton_.SetInteractable(true);
  }
  const int* cost = At(GlobalSettings::Instance().AreaCosts, zoneID_);
  goldCost_.SetText(GuildUtils::GoldCost(cost ? *cost : 0, true));
  if (const PictureRef* picture = At(ui.AreaUnlockBackgrounds, zoneID_)) ShowPicture(background_, *picture);
  gemsReward_.SetText("Reward: " + std::to_string(GemReward()));
  backable_.Enable(false, true, false);
}

void UIUnlockAreaPanel::OnClicked() {
  if (zoneID_ < 0 || !unlockButton_.interactable()) return;
  GameManager& game = *GameManager::Instance();
  const int* cost = At(GlobalSettings::Instance().AreaCosts, zoneID_);
  // An area without a price shows 0 in the dialog but cannot be bought.
  if (!cost) return;
  if (game.PlayerGold() < *cost) return;
  game.SetPlayerGold(game.PlayerGold() - *cost);
  if (game.SavedState().CurrentSaveSlot == 0) game.AddGems(GemReward(), kDialogOrigin, 0);
  game.ZoneManagerValue().UnlockArea();
  // A second tap while the dialog closes buys nothing more.
  unlockButton_.SetInteractable(false);
  backable_.Disable(false, true, true, false);
  game.ZoneManagerValue().SelectArea(zoneID_, false);
}

}  // namespace zv
