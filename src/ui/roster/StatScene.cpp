/*
 * Makes the two stat popups under the popup root, records their screens on UIManager and adds a
 * view for each. Both are also installed globally, so callers can reach them without a UIManager.
 */
#include "ui/roster/StatScene.h"

#include <QVariant>

#include "ui/roster/UINewStatPanel.h"
#include "ui/roster/UIStatDescriptionPanel.h"
#include "ui/shell/UIManager.h"

namespace zv {

void BuildStatPopups(UIManager& ui) {
  auto& description = ui.Popups().Make<UIStatDescriptionPanel>();
  auto& newStat = ui.Popups().Make<UINewStatPanel>();
  ui.StatDescriptionPanel = description.screen();
  ui.NewStatPanel = newStat.screen();
  ui.TagDisableOnStart(*description.screen());
  ui.TagDisableOnStart(*newStat.screen());
  // The panels take themselves off when they go.
  UIStatDescriptionPanel::Install(&description);
  NewStatPopup::Install(&newStat);
  // Each view receives its panel's address, so the panel has to exist before the view is added.
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Roster/UIStatDescriptionPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&description)}});
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Roster/UINewStatPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&newStat)}});
}

}  // namespace zv
