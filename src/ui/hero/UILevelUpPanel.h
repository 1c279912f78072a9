#pragma once
// The path screen of the hero page's hero: three paths of up to four nodes, each node taking up to ten
// path points. Points are placed on the nodes first and only change the hero when confirmed, which
// rebuilds the hero's path bonuses and equips the path rewards; unconfirmed points can be taken back,
// and confirmed ones reset for gold. A node is described in a popup on its first tap and takes points
// on the next ones; holding it keeps adding.
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/roster/UIStatField.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Adventurer;
struct AdventurerPathNode;
class UILevelUpPanel;

class UILevelUpButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PathNodeState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Label, bonusPointsText)
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Widget, availableBackground)
  ZV_WIDGET(zv::Widget, selectedBackground)
  ZV_WIDGET(zv::Widget, lockedBackground)
  ZV_WIDGET(zv::Pointer, pointer)

 public:
  static constexpr int kMaxPoints = 10;
  // The first repeat of a held node, and the point past which every second frame repeats.
  static constexpr float kFirstRepeat = 0.5f;
  static constexpr float kRepeat = 0.566f;

  UILevelUpButton(UILevelUpPanel& panel, int pathID, int nodeID);

  int BonusPoints() const { return bonusPoints_; }
  void SetBonusPoints(int points);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  bool Available() const { return available_; }
  void SetSelected(bool selected) { selectedBackground_.SetShown(selected); }
  const AdventurerPathNode* PathNode = nullptr;
  int PathID = 0;
  int NodeID = 0;
  int RequiredPoints = 0;

  void OnClicked();

 protected:
  void Update(float dt) override;

 private:
  UILevelUpPanel& panel_;
  int bonusPoints_ = 0;
  bool locked_ = true;
  bool available_ = false;
  bool isDown_ = false;
  float repeatTimer_ = 0;
  std::vector<Connection> presses_;
};

// What the screen shows of one path.
class PathState : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(PathState)
  QML_UNCREATABLE("owned by the path screen")
  Q_PROPERTY(QVariantList nodes READ nodes CONSTANT)
  Q_PROPERTY(zv::UIItemIcon* reward READ reward CONSTANT)
  ZV_WIDGET(zv::Label, name)
  ZV_WIDGET(zv::Label, bonusValue)
  ZV_WIDGET(zv::Button, guideButton)
  ZV_WIDGET(zv::Widget, highlightFrame)
  ZV_WIDGET(zv::Widget, recommendedText)
 public:
  PathState() = default;
  QVariantList nodes() const;
  UIItemIcon* reward() const { return reward_; }
  std::vector<UILevelUpButton*> buttons;
  UIItemIcon* reward_ = nullptr;
};

// The node description: a popup with the node's stat lines.
class PathDescriptionPopup : public zv::HeroPagePopup {
  Q_OBJECT
  QML_NAMED_ELEMENT(PathDescriptionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QVariantList fields READ fields CONSTANT)
 public:
  static constexpr int kFields = 6;
  PathDescriptionPopup();
  UIStatField& Field(int k) { return *fields_.at(static_cast<std::size_t>(k)); }
  QVariantList fields() const;

 private:
  std::vector<UIStatField*> fields_;
};

class UILevelUpPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PathScreenState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList paths READ paths CONSTANT)
  Q_PROPERTY(zv::PathDescriptionPopup* descriptionPanel READ descriptionPanel CONSTANT)
  Q_PROPERTY(zv::HeroPagePopup* resetPanel READ resetPanel CONSTANT)
  Q_PROPERTY(zv::HeroPagePopup* guidePanel READ guidePanel CONSTANT)
  ZV_WIDGET(zv::Button, resetButton)
  ZV_WIDGET(zv::Widget, resetButtonTextReset)
  ZV_WIDGET(zv::Widget, resetButtonTextCancel)
  ZV_WIDGET(zv::Widget, resetButtonGoldIcon)
  ZV_WIDGET(zv::Label, resetGoldCost)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Label, nameText)
  ZV_WIDGET(zv::Label, pointsRemainingText)
  ZV_WIDGET(zv::ScrollView, scroll)
  ZV_WIDGET(zv::Button, backButton)

 public:
  static constexpr int kPaths = 3;
  static constexpr int kNodes = 4;

  explicit UILevelUpPanel(UIAdventurerPage& page);
  ~UILevelUpPanel() override;

  UIBackableObject* screen() { return &backable_; }
  PathDescriptionPopup* descriptionPanel() { return &descriptionPanel_; }
  HeroPagePopup* resetPanel() { return &resetPanel_; }
  HeroPagePopup* guidePanel() { return &guidePanel_; }
  QVariantList paths() const;
  PathState& Path(int p) { return *paths_.at(static_cast<std::size_t>(p)); }
  UILevelUpButton& Node(int p, int i) { return *Path(p).buttons.at(static_cast<std::size_t>(i)); }

  Adventurer* CurrentAdventurer() const { return adventurer_; }
  int PointsRemaining() const { return pointsRemaining_; }
  int TotalPoints() const { return totalPoints_; }
  void SetTotalPoints(int points) { totalPoints_ = points; }
  // The node described, while the description shows.
  UILevelUpButton* CurrentlySelectedButton() const;
  // The gold a reset costs now.
  int ResetCost() const;

  void Refresh();
  void RefreshPanel();
  void OnIconClicked(int pathID);
  void ActivateStatPanel(UILevelUpButton& selectedButton);
  void ActivateStatPanel(UIItemIcon& icon);
  void OpenUnavailable(int requiredPoints);
  void RefreshStatPanel(bool unavailable);
  void RefreshPathBonus(int pathID);
  void Confirm();
  void OnResetButtonPress();
  void ResetLevels();
  void SetupResetButton(bool canReset);
  void DeselectIcon();
  void OnGuideTapped(int guideNumber);

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

 private:
  void UnequipBonuses();
  int PathPointsPlaced(int p) const;
  void OnScroll(double x);

  UIAdventurerPage& page_;
  UIBackableObject backable_;
  PathDescriptionPopup descriptionPanel_;
  HeroPagePopup resetPanel_;
  HeroPagePopup guidePanel_;
  std::array<std::unique_ptr<PathState>, kPaths> paths_;
  Adventurer* adventurer_ = nullptr;
  int pointsRemaining_ = 0;
  int totalPoints_ = 0;
  bool hasSpentPoints_ = false;
  UILevelUpButton* currentlySelectedButton_ = nullptr;
  bool dragRight_ = false;
  bool dragLeft_ = false;
  std::vector<Connection> taps_;
};

}  // namespace zv
