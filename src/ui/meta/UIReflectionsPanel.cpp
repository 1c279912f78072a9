/*
 * Builds one row for each arena holder it is given and lets the row's six buttons step that
 * holder's reflection scaling count. A row keeps no count of its own: it reads the holder, writes
 * the sum back and has the holder refresh. Rows refer to their holders, so the holders must
 * outlive the panel.
 */
#include "ui/meta/UIReflectionsPanel.h"

#include <array>
#include <utility>

#include "ui/map/UIRandomArenaIconHolder.h"

namespace zv {

namespace {

ScreenSettings PanelSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

// A type outside these three gets an empty name.
QString KindName(DailyArenaType type) {
  switch (type) {
    case DailyArenaType::AspectReflection:
      return QStringLiteral("Aspect reflection");
    case DailyArenaType::VoidReflection:
      return QStringLiteral("Void reflection");
    case DailyArenaType::VevizReflection:
      return QStringLiteral("Veviz reflection");
  }
  return {};
}

}  // namespace

UITestReflectionLevels::UITestReflectionLevels(UIRandomArenaIconHolder& holder, QString kind)
    : Node(QStringLiteral("ReflectionLevels")), holder_(holder), kind_(std::move(kind)) {
  const std::array<std::pair<Button*, int>, 6> moves{
      {{&plus1_, 1}, {&plus5_, 5}, {&plus10_, 25}, {&minus1_, -1}, {&minus5_, -5}, {&minus10_, -25}}};
  // The step is copied into the handler, because the array is gone by the time a click comes.
  for (const auto& [button, by] : moves)
    clicks_.push_back(button->Clicked.Subscribe([this, step = by] { Move(step); }));
}

void UITestReflectionLevels::Update(float /*dt*/) {
  // Read again each frame, so a count changed elsewhere shows too.
  text_.SetText("Void Ref Kills: " + std::to_string(holder_.CurrentReflectionScalingCount()));
}

// The count is written before the refresh, so the refresh finds the new one: from 30, a step of
// -25 stores 5.
void UITestReflectionLevels::Move(int by) {
  holder_.SetCurrentReflectionScalingCount(holder_.CurrentReflectionScalingCount() + by);
  holder_.RefreshRef();
  text_.SetText("Void Ref Kills: " + std::to_string(holder_.CurrentReflectionScalingCount()));
}

UIReflectionsPanel::UIReflectionsPanel(const std::vector<UIRandomArenaIconHolder*>& holders)
    : Node(QStringLiteral("ReflectionsUI"), false), backable_(*this, PanelSettings()) {
  // Each holder is dereferenced here, so the list must hold no null.
  for (UIRandomArenaIconHolder* holder : holders)
    levels_.push_back(&Make<UITestReflectionLevels>(*holder, KindName(holder->ArenaType())));
  closeClicked_ = closeButton_.Clicked.Subscribe([this] { Close(); });
}

QVariantList UIReflectionsPanel::levels() const {
  QVariantList list;
  for (UITestReflectionLevels* level : levels_) list.append(QVariant::fromValue(level));
  return list;
}

}  // namespace zv
