/*
 * Builds one line per stat, and a tapped line calls back into OnStatClicked, which closes the
 * picker and passes the stat to the chosen list.
 */
#include "ui/roster/UIStatSelectionPanel.h"

#include <QVariant>

namespace zv {

UIStatSelectionPanel::UIStatSelectionPanel(const std::vector<AttributeType>& stats, bool craftingPanel, QString name)
    : Node(std::move(name), false), backable_(*this, {.tab = Tabs::Global}), craftingPanel_(craftingPanel) {
  for (AttributeType type : stats) {
    stats_.push_back(std::make_unique<UIStatSelectionField>(*this, type));
    // stats_ owns the line, which holds a reference back to this panel.
    Adopt(*stats_.back());
  }
  closed_ = close_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

void UIStatSelectionPanel::Activate() {
  for (auto& field : stats_) field->Refresh(field->GetAttributeType(), true);
}

void UIStatSelectionPanel::Open() {
  Activate();
  backable_.Enable(false, true, false);
}

void UIStatSelectionPanel::OnStatClicked(AttributeType statType) {
  backable_.Disable(false, true, true, false);
  // craftingPanel_ picks the target; if that one is unset, the tap just closes the picker.
  if (StatFilterTarget* target = craftingPanel_ ? crafting_ : infusion_) target->ChangeStatFilter(statType);
}

QVariantList UIStatSelectionPanel::stats() const {
  QVariantList out;
  // QML receives raw pointers; ownership stays with stats_.
  for (const auto& field : stats_) out.push_back(QVariant::fromValue(field.get()));
  return out;
}

}  // namespace zv
