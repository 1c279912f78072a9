#pragma once
// The tab, or the screen, a popup's view is kept made with. A popup over every tab that only one tab's screens open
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

// A popup that one screen alone opens (the hero page's paths and share card) is kept the same way with
// that screen's panel: made while it shows, given back once it has been closed a while.
inline constexpr const char* kViewKeptWithScreen = "viewKeptWithScreen";

inline void KeepViewWithScreen(Node& panel, Node& opener) {
  panel.setProperty(kViewKeptWithScreen, QVariant::fromValue(static_cast<QObject*>(&opener)));
}

inline Node* ViewKeptWithScreen(const Node& panel) {
  return qobject_cast<Node*>(panel.property(kViewKeptWithScreen).value<QObject*>());
}

}  // namespace zv
