#pragma once
// One node of the workshop upgrade tree. A tap selects it and shows its text; a tap on the selected node
// puts one pending point into it, and holding it repeats the tap (the first repeat after half a second,
// then every second frame). Its points, saved plus pending, show as "points/max", green when full.
#include <string>

#include "core/Enums.h"
#include "core/Event.h"
#include "core/settings/WorkshopTreeSettings.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class UIWorkshopLevelUpPanel;

// What a node says for its points: the marker "$" and its digit v become what the points give now and,
// in green after an arrow, what one more gives; at the maximum the value alone. Nodes of the limit tier
// count groups of five points and end their text at the marker. A locked node starts with a red line
// naming the points still missing in its category.
std::string WorkshopNodeText(const std::string& authored, int tier, int points, int maxPoints, bool available,
                             int missingPoints);

class UIWorkshopLevelUpIcon : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(WorkshopNodeState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(int upgrade READ upgrade CONSTANT)
  Q_PROPERTY(int category READ category CONSTANT)
  Q_PROPERTY(int tier READ tier CONSTANT)
  Q_PROPERTY(bool available READ Available NOTIFY availableChanged)
  ZV_WIDGET(zv::Label, countText)
  ZV_WIDGET(zv::Widget, availableBackground)
  ZV_WIDGET(zv::Widget, selectedBackground)
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Pointer, pointer)

 public:
  static constexpr float kFirstRepeatDuration = 0.5f;
  static constexpr float kRepeatDuration = 0.066f;

  UIWorkshopLevelUpIcon(UIWorkshopLevelUpPanel& panel, const WorkshopTreeNode& node);

  WorkshopUpgrade UpgradeType() const { return upgrade_; }
  WorkshopUpgradeCategory Category() const { return UpgradeToCategory(upgrade_); }
  int Tier() const { return tier_; }
  int RequiredPoints() const { return tier_ * kWorkshopPointsPerTier; }
  int MaxPoints() const { return WorkshopUpgradeMaxPoints(upgrade_); }
  // Points still to be confirmed in the category before the node opens; 0 for no category.
  int MissingPoints() const;
  std::string NodeDescription() const;

  int BonusPoints() const { return bonusPoints_; }
  void SetBonusPoints(int points);
  bool Available() const { return available_; }
  void SetAvailable(bool available);
  void SetSelected(bool selected);
  // Available when the category's confirmed points reach the tier's need; a node of no category keeps
  // its state.
  void RefreshAvailable();
  // Hidden in Endless when it raises an upgrade limit.
  void RefreshLayout();

  // A tap: selects the node, or adds a point to the selected one.
  void OnClicked();
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();

  int upgrade() const { return static_cast<int>(upgrade_); }
  int category() const { return static_cast<int>(Category()); }
  int tier() const { return tier_; }

 Q_SIGNALS:
  void availableChanged();

 protected:
  void OnCreate() override;
  void Update(float dt) override;

 private:
  UIWorkshopLevelUpPanel& panel_;
  WorkshopUpgrade upgrade_;
  int tier_;
  std::string description_;
  int bonusPoints_ = 0;
  bool available_ = false;
  bool isDown_ = false;
  float repeatTimer_ = 0;
  Connection down_;
  Connection up_;
  Connection exit_;
};

}  // namespace zv
