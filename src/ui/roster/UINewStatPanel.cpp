/*
 * Queues stats the save has not recorded as seen and shows the front one; Continue drops the front
 * until one is left, then closes the popup.
 */
#include "ui/roster/UINewStatPanel.h"

#include <algorithm>

#include "save/SaveLoad.h"

namespace zv {

UINewStatPanel::UINewStatPanel()
    : Node(QStringLiteral("NewStatPanel"), false),
      backable_(*this, {.tab = Tabs::Global}),
      stat_(AttributeType::NONE, {.number = false, .description = true, .icon = true, .name = true},
            QStringLiteral("NewStat")) {
  Adopt(stat_);
  continued_ = next_.Clicked.Subscribe([this] { Continue(); });
}

// Uninstalls itself only while it is the installed popup, so a successor stays in place.
UINewStatPanel::~UINewStatPanel() {
  if (NewStatPopup::Instance() == this) NewStatPopup::Install(nullptr);
}

void UINewStatPanel::AddStat(AttributeType stat) {
  SaveLoad* save = SaveLoad::Instance();
  if (save == nullptr || stat == AttributeType::NONE) return;
  std::vector<AttributeType>& seen = save->Data().AttributesSeen;
  if (std::find(seen.begin(), seen.end(), stat) != seen.end()) return;
  // Stored with the next save.
  seen.push_back(stat);
  newStats_.push_back(stat);
  Refresh();
}

void UINewStatPanel::Refresh() {
  if (newStats_.empty()) return;
  // This line has no number, so the true flag does not lead back into AddStat.
  stat_.Refresh(newStats_.front(), true);
  // With one stat stepped past and two queued, the total is 3 and the counter reads "2 / 3".
  const int total = shown_ + static_cast<int>(newStats_.size());
  counter_.SetText(total > 1 ? QStringLiteral("%1 / %2").arg(shown_ + 1).arg(total) : QString());
  backable_.Enable(false, true, false);
}

void UINewStatPanel::Continue() {
  // The last stat stays queued here; OnDisable empties the queue.
  if (newStats_.size() < 2) {
    backable_.Disable(false, true, true, false);
    return;
  }
  newStats_.erase(newStats_.begin());
  ++shown_;
  Refresh();
}

void UINewStatPanel::OnDisable() {
  newStats_.clear();
  shown_ = 0;
}

}  // namespace zv
