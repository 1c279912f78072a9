#pragma once
// The workshop upgrade tree: every workshop level gives one point to spend on its 36 nodes, in four
// categories. Points are pending until confirmed as a whole (cancel drops them); confirmed points are
// stored per node in the save slot, where the rules read them. A tier of a category opens once five
// points per tier are confirmed in the category. In Endless the three upgrade limits are hidden and
// left out of the sums, and the connectors follow the other layout.
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/workshop/UIWorkshopLevelUpIcon.h"

namespace zv {

class UIWorkshopLevelUpPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(WorkshopTreeState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* descriptionPanel READ descriptionPanel CONSTANT)
  Q_PROPERTY(QVariantList icons READ icons CONSTANT)
  ZV_WIDGET(zv::Label, descriptionText)
  ZV_WIDGET(zv::Label, pointsRemainingText)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, cancelButton)
  ZV_WIDGET(zv::Button, backButton)   // back to the workshop, as the back key
  ZV_WIDGET(zv::Widget, infusions)    // the infusion category's column
  ZV_WIDGET(zv::Widget, normalLines)  // the connectors of the full tree
  ZV_WIDGET(zv::Widget, endlessLines)

 public:
  // The nodes as the installed tree authors them.
  UIWorkshopLevelUpPanel();

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject* descriptionPanel() { return &description_; }
  QVariantList icons() const;
  // The nodes of one tier of a category, in the authored order.
  Q_INVOKABLE QVariantList nodesAt(int category, int tier) const;
  const std::vector<UIWorkshopLevelUpIcon*>& Icons() const { return icons_; }
  UIWorkshopLevelUpIcon* Icon(WorkshopUpgrade upgrade) const;

  // Confirmed points per category, from the save slot; Endless leaves the upgrade limits out.
  static int CategoryPoints(WorkshopUpgradeCategory category);
  static int WeaponPoints() { return CategoryPoints(WorkshopUpgradeCategory::Weapon); }
  static int ArmorPoints() { return CategoryPoints(WorkshopUpgradeCategory::Armor); }
  static int RunePoints() { return CategoryPoints(WorkshopUpgradeCategory::Rune); }
  static int InfusionPoints() { return CategoryPoints(WorkshopUpgradeCategory::Infusions); }
  static int PointsTotal();
  // What the workshop level gives, less what is confirmed.
  static int PointsToSpend();

  int PointsRemaining() const { return pointsRemaining_; }
  // The node whose text shows, while its popup is open.
  UIWorkshopLevelUpIcon* CurrentlySelectedButton() const;

  void RefreshAll();
  void RefreshPoints();
  void RefreshAvailable();
  void ActivateStatPanel(UIWorkshopLevelUpIcon& icon);
  // A node took a pending point.
  void OnIconClicked();
  void UnselectIcon();
  void OnConfirm();
  void OnCancel();

  // Run after points were confirmed (the workshop's plus mark follows them).
  std::function<void()> onConfirmed;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshLayout();
  void SetPendingButtons(bool interactable);

  UIBackableObject backable_;
  Node descriptionNode_;
  UIBackableObject description_;
  std::vector<UIWorkshopLevelUpIcon*> icons_;  // its children
  int pointsRemaining_ = 0;
  UIWorkshopLevelUpIcon* selected_ = nullptr;
  Connection confirmTapped_;
  Connection cancelTapped_;
  Connection backTapped_;
};

}  // namespace zv
