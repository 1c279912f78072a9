#pragma once
// The stat picker over the workshop's crafting list or the infusion screen's list: one line per stat;
// a tap closes the picker and filters the list by that stat.
#include <QVariantList>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIStatField.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

// A list that can be filtered by a stat (the crafting screen, the infusion screen).
class StatFilterTarget {
 public:
  virtual ~StatFilterTarget() = default;
  virtual void ChangeStatFilter(AttributeType stat) = 0;
};

class UIStatSelectionPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatSelectionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList stats READ stats CONSTANT)
  ZV_WIDGET(zv::Button, close)

 public:
  // One line per stat, in order; `craftingPanel`: the picker filters the crafting list, else the
  // infusion list. Starts closed.
  UIStatSelectionPanel(const std::vector<AttributeType>& stats, bool craftingPanel,
                       QString name = QStringLiteral("StatPicker"));

  // Refreshes every line with its own stat (the control that opens the picker calls it).
  void Activate();
  // Activate, then open the picker.
  void Open();
  void OnStatClicked(AttributeType statType);

  // The screens the picker filters; the scene sets them once they exist.
  void SetTargets(StatFilterTarget* crafting, StatFilterTarget* infusion) {
    crafting_ = crafting;
    infusion_ = infusion;
  }

  bool CraftingPanel() const { return craftingPanel_; }
  const std::vector<std::unique_ptr<UIStatSelectionField>>& Stats() const { return stats_; }
  QVariantList stats() const;
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }

 private:
  UIBackableObject backable_;
  std::vector<std::unique_ptr<UIStatSelectionField>> stats_;
  bool craftingPanel_;
  StatFilterTarget* crafting_ = nullptr;
  StatFilterTarget* infusion_ = nullptr;
  Connection closed_;
};

}  // namespace zv
