/*
 * Pairs the progress a games service reports with the authored achievements, works out how each
 * one stands, and writes the result into rows made once in the constructor. A row object keeps its
 * place on the list; what changes between fills is the achievement it shows. The constructor fills
 * the rows with no progress, and every later delivery through ShowAchievementList refills them
 * before the list opens.
 */
#include "ui/meta/UIAchievementsPanel.h"

#include <algorithm>
#include <string>

#include "core/Format.h"
#include "core/settings/AchievementSettings.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

constexpr const char* kSecretName = "Hidden Achievement";
constexpr const char* kSecretText = "Revealed by the achievement before it.";
const PictureRef kSecretIcon{"padlock", "#A69CB3", ""};

// The player's progress with one achievement, by its service identifier; none is no progress yet.
AchievementProgress ProgressOf(const std::vector<AchievementProgress>& progress, const std::string& id) {
  for (const AchievementProgress& entry : progress)
    if (entry.id == id) return entry;
  AchievementProgress none;
  none.id = id;
  return none;
}

// How the player stands with one achievement. An incremental one that reached its steps counts as
// unlocked even when the service has not said so; a secret shows nothing of itself.
struct Standing {
  int steps = 0;
  int target = 0;
  bool unlocked = false;
  bool secret = false;
};

Standing StandingOf(const AchievementEntry& entry, const AchievementProgress& state) {
  Standing standing;
  // A negative step count becomes 0, which means no steps. It also keeps the upper bound of the
  // clamp below from dropping under 0, which std::clamp does not allow.
  standing.target = std::max(0, entry.steps);
  standing.steps = std::clamp(state.steps, 0, standing.target);
  // The target must be above 0, or an achievement without steps would pass as 0 >= 0 and show as
  // unlocked at once.
  standing.unlocked = state.unlocked || (standing.target > 0 && state.steps >= standing.target);
  // Unlocking lifts the secret even if the service never reported it as revealed, so unlocked and
  // secret are never both true.
  standing.secret = entry.hidden && !state.revealed && !standing.unlocked;
  return standing;
}

}  // namespace

void AchievementRow::Show(const AchievementEntry& entry, const AchievementProgress& state) {
  const Standing standing = StandingOf(entry, state);
  achievement_ = entry.achievement;
  SetUnlocked(standing.unlocked);
  SetSecret(standing.secret);
  if (standing.secret) {
    name()->SetText(kSecretName);
    description()->SetText(kSecretText);
    ShowPicture(*icon(), kSecretIcon, false);
    progress()->SetText("Secret");
    // A secret gives no fraction even when it has steps, so the row does not give away that it is
    // incremental.
    SetFraction(-1.0);
    return;
  }
  name()->SetText(entry.name);
  description()->SetText(entry.description);
  ShowPicture(*icon(), entry.icon, !standing.unlocked);
  if (standing.unlocked) {
    progress()->SetText("Unlocked");
    // Unlocked counts as full whatever the steps say: 3 of 10 with the service's unlocked flag
    // still gives 1.0.
    SetFraction(standing.target > 0 ? 1.0 : -1.0);
  } else if (standing.target > 0) {
    progress()->SetText(FormatGrouped(standing.steps) + " / " + FormatGrouped(standing.target));
    // The target is above 0 in this branch, and the casts keep the division from truncating: 7 of
    // 10 gives 0.7, not 0.
    SetFraction(static_cast<double>(standing.steps) / static_cast<double>(standing.target));
  } else {
    progress()->SetText("Locked");
    SetFraction(-1.0);
  }
}

UIAchievementsPanel::UIAchievementsPanel(IGamesService* service)
    : Node(QStringLiteral("AchievementsPanel"), false),
      backable_(*this, {.tab = Tabs::Global, .tipCategory = TipCategory::None}),
      service_(service) {
  for (std::size_t i = 0; i < AchievementSettings::Instance().achievements.size(); ++i)
    rows_.push_back(std::make_unique<AchievementRow>());
  Fill({});
  Adopt(resetScroll_);
  bindings_.push_back(closeButton_.Clicked.Subscribe([this] { Close(); }));
  if (service_) service_->SetAchievementListView(this);
}

UIAchievementsPanel::~UIAchievementsPanel() {
  if (service_) service_->SetAchievementListView(nullptr);
}

QVariantList UIAchievementsPanel::rows() const {
  QVariantList list;
  for (const auto& row : rows_) list.append(QVariant::fromValue(row.get()));
  return list;
}

int UIAchievementsPanel::UnlockedCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const auto& row) { return row->unlocked(); }));
}

void UIAchievementsPanel::Fill(const std::vector<AchievementProgress>& progress) {
  const std::vector<AchievementEntry>& entries = AchievementSettings::Instance().achievements;
  const GamesServiceIds& ids = GamesServiceIds::Instance();
  // Each row shows the entry in its place: the unlocked ones first, then those still to earn, the
  // secrets last, each group in the authored order.
  std::vector<AchievementProgress> states;
  std::vector<int> groups;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // States and groups are indexed by authored position and only the order list is sorted, so
    // both still match their entries afterwards.
    states.push_back(ProgressOf(progress, ids.IdOf(entries[i].achievement)));
    const Standing standing = StandingOf(entries[i], states.back());
    groups.push_back(standing.unlocked ? 0 : standing.secret ? 2 : 1);
    order.push_back(i);
  }
  // The stable sort keeps authored order within a group: groups 1, 0, 2, 0 give the order 1, 3, 0,
  // 2.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return groups[a] < groups[b]; });
  const std::size_t count = std::min(entries.size(), rows_.size());
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = order[k];
    rows_[k]->Show(entries[i], states[i]);
  }
  // UnlockedCount reads the rows, so the summary has to come after they are refilled.
  summary_.SetText(std::to_string(UnlockedCount()) + " of " + std::to_string(rows_.size()) + " unlocked");
}

void UIAchievementsPanel::ShowAchievementList(const std::vector<AchievementProgress>& progress) {
  Fill(progress);
  // A delivery while the list is already open only refreshes the rows.
  if (!active()) backable_.Enable(false, true, false);
}

void UIAchievementsPanel::Close() {
  if (active()) backable_.Disable(false, true, true, false);
}

}  // namespace zv
