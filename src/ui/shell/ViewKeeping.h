#pragma once
// The tab a popup's view is kept made with. A popup over every tab that only one tab's screens open
// (the share card of a fight, a craft's results) is marked with that tab before its view is added: the
// program's window then makes its view while the tab is chosen and gives it back once the tab has been
// left a while, as it does for the tab's own screens (UIManager::AddView, SceneView.qml). Opened while
// another tab is chosen, the popup's view is made there and then.
#include <QVariant>
#include <optional>

#include "core/Enums.h"
#include "ui/kit/Node.h"

namespace zv {

inline constexpr const char* kViewKeptWithTab = "viewKeptWithTab";

inline void KeepViewWithTab(Node& panel, Tabs tab) { panel.setProperty(kViewKeptWithTab, static_cast<int>(tab)); }

inline std::optional<Tabs> ViewKeptWithTab(const Node& panel) {
  const QVariant tab = panel.property(kViewKeptWithTab);
  if (!tab.isValid()) return std::nullopt;
  return static_cast<Tabs>(tab.toInt());
}

}  // namespace zv
