/*
 * Turns presses on one node of the upgrade tree into a selection or a pending point, and builds
 * the node's text from its points. The node keeps its own point count, while the panel holds the
 * selection and the points left: OnClicked asks the panel first and then reports a new point
 * through OnIconClicked. Whether the node is open follows the confirmed points of its category, so
 * a pending point opens no further tier.
 */
#include "ui/workshop/UIWorkshopLevelUpIcon.h"

#include "flow/GameManager.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"

namespace zv {

namespace {

constexpr const char* kGreen = "<color=#7BC56CFF>";
constexpr const char* kEnd = "</color>";

std::string LockedLine(int missingPoints) {
  return std::string("<color=#FF6864>") + "Spend - " + std::to_string(missingPoints) + " - more points to unlock." +
         "\n" + kEnd;
}

}  // namespace

std::string WorkshopNodeText(const std::string& authored, int tier, int points, int maxPoints, bool available,
                             int missingPoints) {
  const std::size_t marker = authored.find('$');
  // The content guarantees the marker and its digit; a text without them is shown as it stands.
  if (marker == std::string::npos || marker + 1 >= authored.size()) return authored;
  // One character is read, so the authored value is a single digit. On an open node with 3 of 5
  // points, "Gain $2% damage" reads "Gain 6→8% damage", colour tags aside.
  const int v = authored[marker + 1] - '0';
  const std::string locked = available ? std::string() : LockedLine(missingPoints);
  const std::string before = authored.substr(0, marker);

  // Integer division counts full groups only: with v 1, 4 points read 0→1 and 5 points of a larger
  // maximum read 1→1. A node without points drops the marker but keeps the digit and the text
  // behind it.
  if (tier == kWorkshopLimitTier) {
    if (points == 0) return locked + before + authored.substr(marker + 1);
    if (points < maxPoints)
      return before + std::to_string(v * (points / kWorkshopPointsPerTier)) + kGreen + "→" +
             std::to_string(v * ((points + 1) / kWorkshopPointsPerTier)) + kEnd + ".";
    return before + std::to_string((v * points) / kWorkshopPointsPerTier) + ".";
  }
  const std::string after = authored.substr(marker + 2);
  if (points < maxPoints)
    return locked + before + std::to_string(v * points) + kGreen + "→" + std::to_string(v * (points + 1)) + kEnd +
           after;
  return locked + before + std::to_string(v * points) + after;
}

UIWorkshopLevelUpIcon::UIWorkshopLevelUpIcon(UIWorkshopLevelUpPanel& panel, const WorkshopTreeNode& node)
    : Node(QString::fromStdString(std::string("Node_") + std::to_string(static_cast<int>(node.node)))),
      panel_(panel),
      upgrade_(node.node),
      tier_(node.tier),
      description_(node.description) {
  ShowPicture(icon_, node.icon);
  selectedBackground_.SetShown(false);
  down_ = pointer_.Down.Subscribe([this] { OnPointerDown(); });
  up_ = pointer_.Up.Subscribe([this] { OnPointerUp(); });
  exit_ = pointer_.Exit.Subscribe([this] { OnPointerExit(); });
  SetBonusPoints(0);
}

void UIWorkshopLevelUpIcon::OnCreate() { RefreshLayout(); }

void UIWorkshopLevelUpIcon::RefreshLayout() {
  // Endless has no upgrade limits to raise.
  if (!IsMaxUpgradesNode(upgrade_)) return;
  GameManager* game = GameManager::Instance();
  SetActive(!(game && game->SavedState().CurrentGameMode() == GameMode::Endless));
}

int UIWorkshopLevelUpIcon::MissingPoints() const {
  if (Category() == WorkshopUpgradeCategory::NONE) return 0;
  // A tier 3 node needs 15 points, so 11 confirmed ones leave 4. The result reaches 0 or less once
  // the tier is open, but the text uses it only while the node is locked.
  return RequiredPoints() - UIWorkshopLevelUpPanel::CategoryPoints(Category());
}

std::string UIWorkshopLevelUpIcon::NodeDescription() const {
  return WorkshopNodeText(description_, tier_, bonusPoints_, MaxPoints(), available_, MissingPoints());
}

void UIWorkshopLevelUpIcon::SetBonusPoints(int points) {
  bonusPoints_ = points;
  const std::string count = std::to_string(points) + "/" + std::to_string(MaxPoints());
  countText_.SetText(points == MaxPoints() ? std::string(kGreen) + count + kEnd : count);
}

void UIWorkshopLevelUpIcon::SetAvailable(bool available) {
  if (available_ == available) return;
  available_ = available;
  Q_EMIT availableChanged();
}

void UIWorkshopLevelUpIcon::SetSelected(bool selected) { selectedBackground_.SetShown(selected); }

void UIWorkshopLevelUpIcon::RefreshAvailable() {
  if (Category() == WorkshopUpgradeCategory::NONE) return;
  SetAvailable(UIWorkshopLevelUpPanel::CategoryPoints(Category()) >= RequiredPoints());
  availableBackground_.SetShown(available_);
}

void UIWorkshopLevelUpIcon::OnClicked() {
  // The panel reports no selection while the popup is closed, so the first tap after closing it
  // shows the text again and spends nothing.
  if (panel_.CurrentlySelectedButton() != this) {
    panel_.ActivateStatPanel(*this);
    return;
  }
  // A held press comes through here too, so these tests are what stops the repeat at the node's
  // maximum or at the last free point.
  if (!available_ || panel_.PointsRemaining() <= 0 || bonusPoints_ >= MaxPoints()) return;
  SetBonusPoints(bonusPoints_ + 1);
  // Called after the count has changed, because the panel rebuilds the text from it.
  panel_.OnIconClicked();
}

void UIWorkshopLevelUpIcon::OnPointerDown() {
  OnClicked();
  isDown_ = true;
  repeatTimer_ = 0;
}

void UIWorkshopLevelUpIcon::OnPointerUp() {
  isDown_ = false;
  repeatTimer_ = 0;
}

void UIWorkshopLevelUpIcon::OnPointerExit() { OnPointerUp(); }

void UIWorkshopLevelUpIcon::Update(float dt) {
  if (!isDown_) return;
  // The timer climbs to 0.5 and taps, climbs on past 0.566 and taps again, then is set back to
  // exactly 0.566. From there one frame adds time and the next one taps, so a long frame still
  // gives one tap at most.
  if (repeatTimer_ < kFirstRepeatDuration) {
    repeatTimer_ += dt;
    if (repeatTimer_ >= kFirstRepeatDuration) OnClicked();
  } else if (repeatTimer_ <= kFirstRepeatDuration + kRepeatDuration) {
    repeatTimer_ += dt;
  } else {
    repeatTimer_ = kFirstRepeatDuration + kRepeatDuration;
    OnClicked();
  }
}

}  // namespace zv
