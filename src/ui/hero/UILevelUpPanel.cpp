/*
 * Runs the path screen as a working copy laid over the hero's confirmed points. RefreshPanel loads
 * that copy from the hero into the node buttons, taps and holds then raise the counts on the
 * buttons and move points from pointsRemaining_ to totalPoints_, and Confirm writes the result
 * back to the hero, equips the rewards and saves. Cancelling is simply another RefreshPanel, since
 * the hero has not been touched until then. hasSpentPoints_ tells the two states apart and decides
 * whether the reset button cancels pending points or offers the paid reset. The description popup
 * is shared by nodes and reward icons, and currentlySelectedButton_ records which node it
 * describes, if one.
 */
#include "ui/hero/UILevelUpPanel.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "core/Format.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "flow/GameManager.h"
#include "platform/Platform.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

// The instance is dereferenced without a check, so the game manager has to exist before the
// functions here run.
GameManager& Game() { return *GameManager::Instance(); }

constexpr const char* kGreen = "<color=#7BC56CFF>";
// Guild levels above this open no further nodes. With the rule below, node 1 opens at guild level
// 6 (10 < 11) and not at 5 (10 < 10), and node 3 opens at 26.
constexpr int kMaxPathLevel = 50;
// Indexed by path: the reward of path p goes to slot p, so the order here must follow the order of
// the hero's paths.
constexpr std::array<EquipmentSlot, 3> kRewardSlots{EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2,
                                                    EquipmentSlot::PassiveRune3};

// Node i of every path exists for the guild once 10 x i is below its level (at most 50) plus 5.
bool NodeUnlocked(int node, int guildLevel) { return 10 * node < std::min(kMaxPathLevel, guildLevel) + 5; }

// The factor the rules give path bonuses in the current mode.
float ModeFactor(int guildLevel) {
  // Used for the numbers in a node's description; Confirm sums the bonuses without it. In Endless
  // at guild level 60 it is 1 + 10 x 0.05 = 1.5, while at level 50 or below it stays 1.
  const GameMode mode = Game().SavedState().CurrentGameMode();
  if (mode == GameMode::Solo) return 2.0f;
  if (mode == GameMode::Endless && guildLevel > kMaxPathLevel)
    return 1.0f + static_cast<float>(guildLevel - kMaxPathLevel) * 0.05f;
  return 1.0f;
}

// A negative value gets no prefix here. Zero gets a plus only on request, which lets a line
// compare "+0" with what the next reward gives.
std::string Signed(std::int64_t value, bool plusAtZero) {
  return (value > 0 || (plusAtZero && value == 0) ? "+" : "") + FormatGrouped(value);
}

// A reward's bonus as the description writes it: "+12" or "+5%".
std::string RewardValue(const BonusAttribute& bonus, bool plusAtZero) {
  return Signed(bonus.BonusValue(), plusAtZero) + (bonus.GetIsPercentBased() ? "%" : "");
}

// The reward of index i of a path, or none when the path has fewer.
const EquippableItem* Reward(const AdventurerPath& path, int i) {
  // The pointer is borrowed from the path, so it must not outlive it. A negative or too large
  // index gives null, which callers test for.
  const auto& rewards = path.Bonuses();
  return i >= 0 && i < static_cast<int>(rewards.size()) ? rewards[static_cast<std::size_t>(i)].get() : nullptr;
}

ScreenSettings Screen() {
  ScreenSettings settings;
  // Over the hero page, which stays open beneath it.
  settings.tab = Tabs::Global;
  settings.tipCategory = TipCategory::LevelUp;
  return settings;
}

}  // namespace

// ---- Node --------------------------------------------------------------------------------------

UILevelUpButton::UILevelUpButton(UILevelUpPanel& panel, int pathID, int nodeID)
    : Node(QStringLiteral("Node%1_%2").arg(pathID).arg(nodeID)), PathID(pathID), NodeID(nodeID), panel_(panel) {
  // The press itself counts as the first tap, without waiting for the release. The timer restarts
  // from zero so that a hold has to last the full first delay before it repeats.
  presses_.push_back(pointer_.Down.Subscribe([this] {
    OnClicked();
    isDown_ = true;
    repeatTimer_ = 0;
  }));
  // Leaving the node ends the hold just like letting go; otherwise a finger that slid away would
  // keep spending points.
  for (Event<>* release : {&pointer_.Up, &pointer_.Exit}) {
    presses_.push_back(release->Subscribe([this] {
      isDown_ = false;
      repeatTimer_ = 0;
    }));
  }
  // A new node is locked and ignores taps until RefreshPanel has given it its data and unlocked
  // it.
  SetLocked(true);
  SetSelected(false);
  availableBackground_.SetShown(false);
}

// Sets the count and its text and nothing else. The panel's totals are the caller's to adjust, and
// the limit of ten is checked in OnClicked before a point is added.
void UILevelUpButton::SetBonusPoints(int points) {
  bonusPoints_ = points;
  bonusPointsText_.SetText(points >= kMaxPoints ? std::string(kGreen) + "10/10</color>"
                                                : std::to_string(points) + "/10");
}

// Locking also withdraws availability, because Update skips locked nodes and would leave the
// available background showing. Unlocking does not grant it: the next Update or tap works it out
// from the points placed.
void UILevelUpButton::SetLocked(bool locked) {
  locked_ = locked;
  lockedBackground_.SetShown(locked);
  icon_.SetGrey(locked);
  if (locked) {
    available_ = false;
    availableBackground_.SetShown(false);
  }
}

// The first tap selects and describes the node, and later ones each spend a point while its
// description is open. Once the popup is closed CurrentlySelectedButton gives null, so the next
// tap describes the node again instead of spending.
void UILevelUpButton::OnClicked() {
  if (locked_) return;
  // Worked out afresh, since points placed on other nodes may have changed the total since the
  // last Update.
  available_ = panel_.TotalPoints() >= RequiredPoints;
  if (panel_.CurrentlySelectedButton() != this) {
    panel_.ActivateStatPanel(*this);
    // Has to follow ActivateStatPanel, which fills the popup with the ordinary values and blanks
    // its text; in the other order the message about missing points would be lost.
    if (!available_) panel_.OpenUnavailable(RequiredPoints);
    SetSelected(true);
    return;
  }
  if (!available_ || panel_.PointsRemaining() <= 0 || bonusPoints_ >= kMaxPoints) return;
  // The node's own count goes up first, because the calls below read it: OnIconClicked sums the
  // path from its buttons, and RefreshStatPanel shows the current and next value. One point more
  // in the total and one less remaining keep their sum, on which ResetCost relies, unchanged.
  SetBonusPoints(bonusPoints_ + 1);
  panel_.SetTotalPoints(panel_.TotalPoints() + 1);
  panel_.OnIconClicked(PathID);
  panel_.RefreshStatPanel(false);
}

// A hold runs through one timer. The tap repeats once when it reaches 0.5, then the timer climbs
// past 0.566: with frames of 0.02 it goes 0.52, 0.54, 0.56, 0.58, and the frame after that repeats
// and puts it back to 0.566. From there one frame lifts it over the mark and the next one repeats,
// so the pace follows the frame rate.
void UILevelUpButton::Update(float dt) {
  if (!locked_) {
    available_ = panel_.TotalPoints() >= RequiredPoints;
    availableBackground_.SetShown(available_);
  }
  if (!isDown_) return;
  const float t = repeatTimer_;
  if (t < kFirstRepeat) {
    repeatTimer_ += dt;
    if (repeatTimer_ >= kFirstRepeat) OnClicked();
  } else if (t > kRepeat) {
    repeatTimer_ = kRepeat;
    OnClicked();
  } else {
    repeatTimer_ += dt;
  }
}

QVariantList PathState::nodes() const {
  // The cast makes each variant hold a plain QObject pointer, which QML can read. The property is
  // declared CONSTANT, so the buttons have to be in place before a view first reads it.
  QVariantList out;
  for (auto* button : buttons) out.push_back(QVariant::fromValue(static_cast<QObject*>(button)));
  return out;
}

PathDescriptionPopup::PathDescriptionPopup() : HeroPagePopup(QStringLiteral("PathDescription")) {
  // All six lines are made once and reused; a description with fewer attributes hides the rest.
  for (int k = 0; k < kFields; ++k)
    fields_.push_back(&Make<UIStatField>(AttributeType::NONE, StatFieldParts{}, QStringLiteral("Field%1").arg(k)));
}

QVariantList PathDescriptionPopup::fields() const {
  QVariantList out;
  for (auto* field : fields_) out.push_back(QVariant::fromValue(static_cast<QObject*>(field)));
  return out;
}

// ---- Screen ------------------------------------------------------------------------------------

UILevelUpPanel::UILevelUpPanel(UIAdventurerPage& page)
    : zv::Node(QStringLiteral("LevelUpPanel"), false),
      page_(page),
      backable_(*this, Screen()),
      resetPanel_(QStringLiteral("ResetPanel")),
      guidePanel_(QStringLiteral("PathGuidePanel")) {
  // The full grid of 3 x 4 nodes is built once, whoever the hero is. Paths or nodes that a hero
  // lacks are not removed but kept locked by RefreshPanel.
  for (int p = 0; p < kPaths; ++p) {
    auto& path = paths_[static_cast<std::size_t>(p)];
    path = std::make_unique<PathState>();
    for (int i = 0; i < kNodes; ++i) path->buttons.push_back(&Make<UILevelUpButton>(*this, p, i));
    path->reward_ = &Make<UIItemIcon>(QStringLiteral("PathReward%1").arg(p));
    path->reward_->PathID = p;
    taps_.push_back(path->reward_->OnClickedEvent.Subscribe([this](UIItemIcon& icon) { ActivateStatPanel(icon); }));
    // The path number is captured by value, as the loop variable is gone by the time the button is
    // tapped.
    taps_.push_back(path->guideButton()->Clicked.Subscribe([this, p] { OnGuideTapped(p); }));
  }
  Adopt(descriptionPanel_);
  Adopt(resetPanel_);
  Adopt(guidePanel_);
  taps_.push_back(descriptionPanel_.close()->Clicked.Subscribe([this] { DeselectIcon(); }));
  taps_.push_back(resetPanel_.confirm()->Clicked.Subscribe([this] { ResetLevels(); }));
  taps_.push_back(resetButton_.Clicked.Subscribe([this] { OnResetButtonPress(); }));
  taps_.push_back(confirmButton_.Clicked.Subscribe([this] { Confirm(); }));
  // The view reports the offset of its viewport: the content sits at its opposite.
  taps_.push_back(scroll_.PositionChanged.Subscribe([this](double x, double) { OnScroll(-x); }));
  // The screen's own back button closes it, whatever holds the back key (a guided overlay does).
  taps_.push_back(backButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
  scroll_.SetHorizontal(true);
  scroll_.SetVertical(false);
  resetPanel_.title()->SetText("Reset the paths?");
}

UILevelUpPanel::~UILevelUpPanel() = default;

QVariantList UILevelUpPanel::paths() const {
  QVariantList out;
  for (const auto& path : paths_) out.push_back(QVariant::fromValue(static_cast<QObject*>(path.get())));
  return out;
}

UILevelUpButton* UILevelUpPanel::CurrentlySelectedButton() const {
  // The stored pointer can outlast the popup, as after DeselectIcon, so it counts only while the
  // description is active.
  return descriptionPanel_.active() ? currentlySelectedButton_ : nullptr;
}

int UILevelUpPanel::PathPointsPlaced(int p) const {
  // Summed from the buttons rather than the hero, so points not yet confirmed are included.
  int n = 0;
  for (const UILevelUpButton* button : paths_[static_cast<std::size_t>(p)]->buttons) n += button->BonusPoints();
  return n;
}

// Starts the screen afresh for the page's current hero and drops pending points. Popups and
// selection are cleared before the nodes are reloaded, and SetupResetButton comes last because its
// price depends on the point counts that RefreshPanel sets.
void UILevelUpPanel::Refresh() {
  adventurer_ = page_.CurrentAdventurer();
  confirmButton_.SetInteractable(false);
  if (resetPanel_.active()) resetPanel_.screen()->Disable(false, true, true, true);
  if (descriptionPanel_.active()) descriptionPanel_.screen()->Disable(false, true, true, true);
  if (currentlySelectedButton_) currentlySelectedButton_->SetSelected(false);
  currentlySelectedButton_ = nullptr;
  hasSpentPoints_ = false;
  // The saved value is a bit mask of heroes that follow recommendations. For those the guide
  // buttons are hidden and the recommended path is highlighted instead.
  const bool on =
      adventurer_ && (Game().SavedState().AdventurersUsingRecommendations() & adventurer_->AdventurerBit()) != 0;
  for (int p = 0; p < kPaths; ++p) {
    PathState& path = Path(p);
    path.guideButton()->SetShown(!on);
    const bool recommended = on && adventurer_ && p == adventurer_->RecommendedPathIndex();
    path.highlightFrame()->SetShown(recommended);
    path.recommendedText()->SetShown(recommended);
  }
  RefreshPanel();
  SetupResetButton(true);
}

// Reloads nodes and totals from what the hero has confirmed, which is also how pending points are
// cancelled. It leaves hasSpentPoints_, the confirm button and currentlySelectedButton_ alone, so
// callers settle those themselves. Without a hero it returns and the old contents stay.
void UILevelUpPanel::RefreshPanel() {
  Adventurer* hero = adventurer_;
  if (!hero) return;
  const int guildLevel = Game().GuildLevel();
  totalPoints_ = 0;
  const auto& heroPaths = hero->Paths();
  for (int p = 0; p < kPaths; ++p) {
    PathState& path = Path(p);
    const AdventurerPath* authored =
        p < static_cast<int>(heroPaths.size()) ? heroPaths[static_cast<std::size_t>(p)].get() : nullptr;
    for (int i = 0; i < kNodes; ++i) {
      UILevelUpButton& button = *path.buttons[static_cast<std::size_t>(i)];
      button.SetSelected(false);
      // A node the hero's path does not author stays locked like one the guild has not reached.
      const bool exists = authored && i < static_cast<int>(authored->Nodes().size());
      // A node skipped here keeps its former PathNode and RequiredPoints, which may be null or
      // belong to another hero. Code that reads them must check Locked first, as Confirm does.
      if (!exists || !NodeUnlocked(i, guildLevel)) {
        button.SetLocked(true);
        button.SetBonusPoints(0);
        continue;
      }
      const auto& confirmed = hero->PathBonuses();
      const int points = p < static_cast<int>(confirmed.size())
                             ? confirmed[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)]
                             : 0;
      button.SetBonusPoints(points);
      // Only unlocked nodes count towards the total that decides availability and the reset price.
      totalPoints_ += points;
      // Borrowed from the hero's path, not copied, so it has to be set again whenever the hero
      // changes.
      button.PathNode = &authored->Nodes()[static_cast<std::size_t>(i)];
      ShowPicture(*button.icon(), button.PathNode->icon);
      button.SetLocked(false);
      // Measured against the points placed on all three paths together: the first node needs none,
      // the fourth needs 30, wherever those were spent.
      button.RequiredPoints = 10 * i;
      button.PathID = p;
      button.NodeID = i;
    }
    path.name()->SetText(authored ? authored->PathName() : std::string());
    // The icon shows the reward being worked towards: with 0 to 9 points the first, 10 to 19 the
    // second, and from 20 on the third, where the index is capped.
    const int n = PathPointsPlaced(p);
    const EquippableItem* next = authored ? Reward(*authored, std::min(n / 10, 2)) : nullptr;
    path.reward()->SetItem(next ? next->Clone() : nullptr);
    RefreshPathBonus(p);
  }
  // The working copy of the hero's unspent points. Taps lower this one, and Confirm writes it
  // back.
  pointsRemaining_ = hero->PathPoints;
  nameText_.SetText(hero->Record().entityName + "'s path");
  pointsRemainingText_.SetText("~ " + std::to_string(pointsRemaining_) + " points remaining ~");
  resetButton_.SetInteractable(totalPoints_ > 0);
}

// Called after the button has raised its own count, with the check for remaining points already
// made in OnClicked. From here on the reset button means cancel.
void UILevelUpPanel::OnIconClicked(int pathID) {
  --pointsRemaining_;
  pointsRemainingText_.SetText("Points remaining: " + std::to_string(pointsRemaining_));
  confirmButton_.SetInteractable(true);
  resetButton_.SetInteractable(true);
  hasSpentPoints_ = true;
  RefreshPathBonus(pathID);
  SetupResetButton(false);
}

void UILevelUpPanel::RefreshPathBonus(int pathID) {
  PathState& path = Path(pathID);
  // The goal moves with the points: 7 reads "7/10", 14 reads "14/20" and 20 reads "20/30". The
  // reward stays grey below 10, before the first one is earned.
  const int n = PathPointsPlaced(pathID);
  std::string text;
  if (n >= 30)
    text = std::string(kGreen) + "30/30</color>";
  else if (n >= 20)
    text = std::to_string(n) + "/30";
  else if (n >= 10)
    text = std::to_string(n) + "/20";
  else
    text = std::to_string(n) + "/10";
  path.bonusValue()->SetText(text);
  const QColor tint = n < 10 ? QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1) : QColor(Qt::white);
  path.reward()->background()->SetColors(tint, tint);
}

// ---- Descriptions ------------------------------------------------------------------------------

void UILevelUpPanel::ActivateStatPanel(UILevelUpButton& selectedButton) {
  // Opens the popup before the test for the same node, so that tapping the selected node again
  // after closing the description brings it back.
  if (!descriptionPanel_.active()) descriptionPanel_.Open();
  if (currentlySelectedButton_ == &selectedButton) return;
  if (currentlySelectedButton_) currentlySelectedButton_->SetSelected(false);
  // The conditional yields a temporary vector, kept alive by the reference until the function
  // ends. A missing hero thus becomes an empty list and an empty name.
  const auto& heroPaths = adventurer_ ? adventurer_->Paths() : std::vector<std::shared_ptr<const AdventurerPath>>{};
  const std::string name = selectedButton.PathID < static_cast<int>(heroPaths.size())
                               ? heroPaths[static_cast<std::size_t>(selectedButton.PathID)]->PathName()
                               : std::string();
  descriptionPanel_.title()->SetText(name + " - Tier " + std::to_string(selectedButton.NodeID + 1));
  currentlySelectedButton_ = &selectedButton;
  RefreshStatPanel(false);
}

void UILevelUpPanel::OpenUnavailable(int requiredPoints) {
  // The refresh blanks the text, so the message is written after it. With 20 points required and
  // 13 placed it asks for 7 more.
  RefreshStatPanel(true);
  descriptionPanel_.text()->SetText("Spend - " + std::to_string(requiredPoints - totalPoints_) +
                                    " - more points to unlock.");
}

// Writes the value at the present count and, in green below it, the value with one more point. A
// bonus of 3 with 4 points and factor 1 reads "+12" and "+15"; a full node shows "+30" alone, and
// an unavailable one shows "+3", the worth of a single point.
void UILevelUpPanel::RefreshStatPanel(bool unavailable) {
  descriptionPanel_.text()->SetText("");
  const UILevelUpButton* node = currentlySelectedButton_;
  // With no node selected the count is zero and all lines are hidden. Attributes beyond the sixth
  // have no line to appear on.
  const std::size_t count = node && node->PathNode ? node->PathNode->bonusAttributes.size() : 0;
  const float f = ModeFactor(Game().GuildLevel());
  for (int k = 0; k < PathDescriptionPopup::kFields; ++k) {
    UIStatField& field = descriptionPanel_.Field(k);
    if (static_cast<std::size_t>(k) >= count) {
      field.SetActive(false);
      continue;
    }
    field.SetActive(true);
    const BonusAttribute& bonus = node->PathNode->bonusAttributes[static_cast<std::size_t>(k)];
    field.SetAttributeType(bonus.GetAttributeType());
    const float v = bonus.bonusValue;
    const std::string sign = v > 0 ? "+" : "";
    const bool full = node->BonusPoints() >= UILevelUpButton::kMaxPoints;
    const int m = unavailable ? 1 : full ? UILevelUpButton::kMaxPoints : node->BonusPoints();
    std::string text = sign + FormatGrouped(RoundToInt64(f * v * static_cast<float>(m)));
    if (!unavailable && !full) {
      text += "\n" + std::string(kGreen) + sign +
              FormatGrouped(RoundToInt64(f * v * static_cast<float>(node->BonusPoints() + 1))) + "</color>";
    }
    if (Label* number = field.NumberField()) number->SetText(text);
    field.Refresh();
  }
}

void UILevelUpPanel::ActivateStatPanel(UIItemIcon& icon) {
  descriptionPanel_.text()->SetText("");
  // Dropping the selected node matters beyond its frame: the popup now describes a reward, and a
  // node tapped next must be described before it takes points.
  if (currentlySelectedButton_) currentlySelectedButton_->SetSelected(false);
  currentlySelectedButton_ = nullptr;
  if (!descriptionPanel_.active()) descriptionPanel_.Open();
  const int p = icon.PathID;
  const auto& heroPaths = adventurer_ ? adventurer_->Paths() : std::vector<std::shared_ptr<const AdventurerPath>>{};
  const AdventurerPath* path =
      p >= 0 && p < static_cast<int>(heroPaths.size()) ? heroPaths[static_cast<std::size_t>(p)].get() : nullptr;
  const int n = p >= 0 && p < kPaths ? PathPointsPlaced(p) : 0;
  // From 10 to 29 points one reward is earned and another lies ahead, so both are compared: 14
  // points pair the first with the second, 25 the second with the third. Below 10 the first is
  // shown alone as a preview, and from 30 on the third.
  const bool between = n >= 10 && n < 30;
  const EquippableItem* current =
      path ? Reward(*path, between ? std::min(n / 10 - 1, 2) : std::min(n / 10, 2)) : nullptr;
  const EquippableItem* next = path && between ? Reward(*path, std::min(n / 10, 2)) : nullptr;
  const auto& bonuses = current ? current->BonusAttributes() : std::vector<BonusAttribute>{};
  for (int k = 0; k < PathDescriptionPopup::kFields; ++k) {
    UIStatField& field = descriptionPanel_.Field(k);
    const bool has = static_cast<std::size_t>(k) < bonuses.size();
    const BonusAttribute* bonus = has ? &bonuses[static_cast<std::size_t>(k)] : nullptr;
    // A zero bonus is normally hidden, but between two rewards it stays as "+0" so that the green
    // line beneath can show what the next one brings.
    if (!bonus || (!between && bonus->BonusValue() == 0)) {
      field.SetActive(false);
      continue;
    }
    field.SetActive(true);
    field.SetAttributeType(bonus->GetAttributeType());
    std::string text = RewardValue(*bonus, between);
    // The two rewards are matched by position, not by attribute type, so a path's rewards need to
    // list their attributes in the same order.
    if (next && static_cast<std::size_t>(k) < next->BonusAttributes().size()) {
      const BonusAttribute& after = next->BonusAttributes()[static_cast<std::size_t>(k)];
      if (after.BonusValue() != bonus->BonusValue())
        text += "\n" + std::string(kGreen) + RewardValue(after, true) + "</color>";
    }
    if (Label* number = field.NumberField()) number->SetText(text);
    field.Refresh();
  }
  descriptionPanel_.title()->SetText(icon.Item() ? icon.Item()->ItemName() : std::string());
}

void UILevelUpPanel::DeselectIcon() {
  // The pointer itself is kept; CurrentlySelectedButton hides it once the popup is no longer
  // active.
  if (currentlySelectedButton_) currentlySelectedButton_->SetSelected(false);
  descriptionPanel_.Close();
}

void UILevelUpPanel::OnGuideTapped(int guideNumber) {
  // There are always three guide buttons, while a hero may have fewer paths, so the index is
  // checked before use.
  if (!adventurer_ || guideNumber < 0 || guideNumber >= static_cast<int>(adventurer_->Paths().size())) return;
  const AdventurerPath& path = *adventurer_->Paths()[static_cast<std::size_t>(guideNumber)];
  guidePanel_.title()->SetText(path.PathName() + " guide");
  guidePanel_.text()->SetText(path.PathGuide());
  guidePanel_.Open();
}

void UILevelUpPanel::OnDisable() {
  // Pending points need no handling here, because OnEnable runs Refresh, which reloads the
  // confirmed ones.
  if (descriptionPanel_.active()) descriptionPanel_.screen()->Disable(false, true, true, true);
  if (currentlySelectedButton_) currentlySelectedButton_->SetSelected(false);
  currentlySelectedButton_ = nullptr;
}

void UILevelUpPanel::OnScroll(double x) {
  // A swipe here only clears the screen's popups: the hero stays the hero page's.
  const bool swiped = (x <= UIAdventurerPage::kSwipe && dragRight_) || (x >= -UIAdventurerPage::kSwipe && dragLeft_);
  // The flags remember that the content was beyond the swipe distance on the previous report, and
  // a swipe counts when it comes back within it. They are therefore updated after the test, which
  // also makes one drag count once.
  dragRight_ = x > UIAdventurerPage::kSwipe;
  dragLeft_ = x < -UIAdventurerPage::kSwipe;
  if (!swiped) return;
  if (resetPanel_.active()) resetPanel_.Close();
  if (descriptionPanel_.active()) descriptionPanel_.Close();
  if (currentlySelectedButton_) currentlySelectedButton_->SetSelected(false);
  currentlySelectedButton_ = nullptr;
}

// ---- Confirming and resetting --------------------------------------------------------------------

void UILevelUpPanel::UnequipBonuses() {
  // Needs a hero, which Confirm has checked.
  Adventurer& hero = *adventurer_;
  for (EquipmentSlot slot : {EquipmentSlot::CharacterRune, EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2,
                             EquipmentSlot::PassiveRune3}) {
    // This shared pointer keeps the item alive after the slot lets go of it, so it can still be
    // passed to the inventory. Removing it there matters because each confirmation adds fresh
    // clones, which would otherwise pile up.
    std::shared_ptr<EquippableItem> worn = hero.SharedEquippedItem(slot);
    if (!worn) continue;
    hero.UnEquipItem(slot, false, false, false, false);
    Game().RemoveItemFromPlayerInventory(*worn);
  }
}

void UILevelUpPanel::Confirm() {
  Adventurer* hero = adventurer_;
  if (!hero) return;
  GameManager& game = Game();
  const int guildLevel = game.GuildLevel();
  const int divisor = std::min(kMaxPathLevel, guildLevel);
  // Everything the confirmation will write is worked out first, from the nodes and the authored
  // paths; a fault in the authored data stops it here and leaves the hero as it was.
  std::vector<std::array<int, AdventurerPath::kNodes>> pathBonuses = hero->PathBonuses();
  std::map<AttributeType, BonusAttribute> levelUpBonuses;
  std::array<std::shared_ptr<EquippableItem>, kPaths> rewards{};
  std::map<std::string, std::string> entries;
  try {
    // Makes room for all three paths; added rows start at zero, and rows already stored are kept.
    pathBonuses.resize(std::max<std::size_t>(pathBonuses.size(), kPaths));
    for (int p = 0; p < kPaths; ++p) {
      for (int i = 0; i < kNodes; ++i) {
        const UILevelUpButton& button = Node(p, i);
        // A locked node keeps the points stored for it and adds no bonus. The check also guards
        // the use of PathNode below, which may be null here.
        if (button.Locked()) continue;
        pathBonuses[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] = button.BonusPoints();
        // The bonuses are rebuilt from nothing, summing nodes that raise the same attribute: 3 x
        // 10 points on one and 2 x 4 on another give 38. The saturating arithmetic stops at the
        // limit instead of wrapping on extreme values.
        for (const BonusAttribute& bonus : button.PathNode->bonusAttributes) {
          const AttributeType type = bonus.GetAttributeType();
          const auto it = levelUpBonuses.find(type);
          const std::int64_t before = it == levelUpBonuses.end() ? 0 : it->second.BonusValue();
          levelUpBonuses[type] = BonusAttribute(
              false, SaturatingAdd(before, SaturatingMul(bonus.BonusValue(), button.BonusPoints())), type);
        }
      }
      // A hero with fewer authored paths has no nodes there to confirm.
      if (p >= static_cast<int>(hero->Paths().size())) continue;
      const int n = PathPointsPlaced(p);
      const AdventurerPath& path = *hero->Paths()[static_cast<std::size_t>(p)];
      // No index means no reward earned yet. If the path authors fewer rewards than the index asks
      // for, at() throws and the handler below ends the confirmation. The hero is given a clone,
      // so the authored item stays out of the inventory.
      if (const auto index = AdventurerPath::RewardIndex(n)) {
        const auto& authored = path.Bonuses().at(static_cast<std::size_t>(std::min(*index, 2)));
        rewards[static_cast<std::size_t>(p)] = std::dynamic_pointer_cast<EquippableItem>(authored->Clone());
        if (!rewards[static_cast<std::size_t>(p)]) throw std::runtime_error("a path reward is no equipment");
      }
      // The points as a whole percentage of the capped guild level, for analytics: 15 points at
      // guild level 30 give 50. A level of zero gives 0 rather than a division by zero.
      if (hero->AdventurerType() != AdventurerType::Veviz)
        entries[path.PathName()] = std::to_string(divisor > 0 ? n * 100 / divisor : 0);
    }
  } catch (const std::exception& error) {
    // The pending points stay on the nodes and hasSpentPoints_ stays set, so the player can still
    // cancel them.
    Log::Error(std::string("The path choice of ") + hero->GetName() + " could not be confirmed: " + error.what());
    return;
  }

  // From here the hero changes, and the order counts: old bonuses come off before their map is
  // replaced, and the new ones are applied once points and rewards are in place.
  hero->RemoveLevelUpBonuses();
  hero->LevelUpBonuses() = std::move(levelUpBonuses);
  hasSpentPoints_ = false;
  // Must run before the rewards are equipped, since it empties the same slots and would take the
  // new ones away. A path without a reward is left with an empty slot.
  UnequipBonuses();
  hero->PathBonuses() = std::move(pathBonuses);
  for (int p = 0; p < kPaths; ++p) {
    const auto& reward = rewards[static_cast<std::size_t>(p)];
    if (!reward) continue;
    hero->EquipItem(reward, kRewardSlots[static_cast<std::size_t>(p)], false, true);
    game.AddItemToPlayerInventory(reward, false, true);
  }
  // Written before the refreshes below, which read the remaining points back from the hero. Saving
  // comes last so that it covers the whole change.
  hero->PathPoints = pointsRemaining_;
  hero->ApplyLevelUpBonuses();
  hero->VerifyAttunement();
  hero->VerifyTitan();
  if (IAnalytics* analytics = Platform::Current().analytics) analytics->CustomEvent("Path_Chosen", entries);
  confirmButton_.SetInteractable(false);
  SetupResetButton(true);
  if (descriptionPanel_.active()) descriptionPanel_.Close();
  page_.Refresh();
  Refresh();
  game.Save(false);
}

int UILevelUpPanel::ResetCost() const {
  // The price is the placed share of all points: 20 placed and 20 remaining cost half of
  // PlantGold, everything placed costs all of it. With no points at all it is 0, which also avoids
  // dividing by zero.
  const int all = pointsRemaining_ + totalPoints_;
  if (all <= 0) return 0;
  return RoundToInt(static_cast<float>(totalPoints_) / static_cast<float>(all) *
                    static_cast<float>(GlobalSettings::Instance().PlantGold()));
}

// True dresses the button as a paid reset with its price, false as a free cancel without one. The
// price and whether it can be paid are taken at the moment of the call, so call it again after
// points or gold change.
void UILevelUpPanel::SetupResetButton(bool canReset) {
  resetButtonGoldIcon_.SetShown(canReset);
  resetButtonTextReset_.SetShown(canReset);
  resetButtonTextCancel_.SetShown(!canReset);
  if (!canReset) {
    resetGoldCost_.SetText("");
    resetPanel_.text()->SetText("");
    return;
  }
  const int cost = ResetCost();
  resetGoldCost_.SetText(GuildUtils::GoldCost(cost, true));
  resetPanel_.text()->SetText("Every point placed comes back, for " + GuildUtils::GoldCost(cost, true) + " gold.");
  resetPanel_.confirm()->SetInteractable(Game().PlayerGold() >= cost && cost > 0);
}

void UILevelUpPanel::OnResetButtonPress() {
  if (currentlySelectedButton_) currentlySelectedButton_->SetSelected(false);
  // With nothing pending, the press asks before resetting, and the popup's price is brought up to
  // date first. With points pending it takes them back at once, free of charge, by reloading the
  // hero's confirmed ones.
  if (!hasSpentPoints_) {
    SetupResetButton(true);
    resetPanel_.Open();
    return;
  }
  hasSpentPoints_ = false;
  RefreshPanel();
  confirmButton_.SetInteractable(false);
  SetupResetButton(true);
}

void UILevelUpPanel::ResetLevels() {
  Adventurer* hero = adventurer_;
  // Pending points have to be confirmed or cancelled first, since they would raise the placed
  // share and with it the price.
  if (!hero || hasSpentPoints_) return;
  GameManager& game = Game();
  // Taken before the reset, because RefreshPanel recounts the placed points from which the price
  // is derived.
  const int cost = ResetCost();
  // The confirmation refuses what the player cannot pay, however it was pressed.
  if (cost <= 0 || game.PlayerGold() < cost) return;
  resetButton_.SetInteractable(false);
  game.SetPlayerGold(game.PlayerGold() - cost);
  hero->ResetLevels();
  // Reads the hero's points back after the reset and sets the reset button again according to
  // whether points are still placed.
  RefreshPanel();
  SetupResetButton(true);
  resetPanel_.Close();
  page_.Refresh();
  game.Save(false);
}

}  // namespace zv
