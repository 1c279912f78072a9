/*
 * Fills the share card from one hero and switches its screen on and off. Activate enables the
 * screen, passes the hero to the stats and equipment panels, then walks the fixed path rows. Their
 * labels are built once in the constructor and afterwards only change text and visibility. Close
 * touches the screen alone, so the labels keep their contents until the next Activate.
 */
#include "ui/hero/UISharePanel.h"

#include <numeric>
#include <string>

#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerPath.h"

namespace zv {

namespace {

template <typename Labels>
QVariantList Objects(const Labels& labels) {
  QVariantList list;
  // QML gets bare QObject pointers; the labels stay owned by the unique_ptr arrays.
  for (const auto& label : labels) list.append(QVariant::fromValue(static_cast<QObject*>(label.get())));
  return list;
}

}  // namespace

UISharePanel::UISharePanel()
    : Node(QStringLiteral("SharePanel"), false),
      // Shown for one frame while it is captured: on no stack, and it takes no input.
      backable_(*this, {.tab = Tabs::Global, .enableBackButton = false, .useRaycastBlocker = false}),
      statsPanel_(QStringLiteral("ShareHeroCard"), true, ScreenSettings::OnNoStack()) {
  Adopt(statsPanel_);
  Adopt(equipmentPanel_);
  for (int i = 0; i < kPathRows; ++i) {
    pathNames_[static_cast<std::size_t>(i)] = std::make_unique<Label>();
    pathScores_[static_cast<std::size_t>(i)] = std::make_unique<Label>();
  }
}

UISharePanel::~UISharePanel() = default;

QVariantList UISharePanel::pathNames() const { return Objects(pathNames_); }
QVariantList UISharePanel::pathScores() const { return Objects(pathScores_); }

void UISharePanel::Activate(Adventurer& adventurer) {
  backable_.Enable(false, true, false);
  statsPanel_.Init(&adventurer, false, false);
  equipmentPanel_.card()->Init(&adventurer, false, false);
  equipmentPanel_.Refresh(&adventurer);
  const auto& paths = adventurer.Paths();
  const auto& bonuses = adventurer.PathBonuses();
  for (std::size_t i = 0; i < pathNames_.size(); ++i) {
    // The bounds test comes before the null test; a hero with one path fills row 0 and hides rows
    // 1 and 2.
    const bool has = i < paths.size() && paths[i];
    pathNames_[i]->SetShown(has);
    pathScores_[i]->SetShown(has);
    if (!has) continue;
    // Point lists are summed, so {2, 1, 3} shows 6; a path without a list shows 0.
    const int score = i < bonuses.size() ? std::accumulate(bonuses[i].begin(), bonuses[i].end(), 0) : 0;
    pathNames_[i]->SetText(QString::fromStdString(paths[i]->PathName()));
    pathScores_[i]->SetText(QString::number(score));
  }
}

void UISharePanel::Close() {
  if (active()) backable_.Disable(false, true, true, true);
}

}  // namespace zv
