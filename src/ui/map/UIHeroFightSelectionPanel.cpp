/*
 * Fills a fixed set of hero icons with candidates and reports the chosen one to the owner through
 * callbacks. Activate opens the screen, hands out the candidates and counts them; a tap goes
 * through OnIconClicked to onPicked and then Hide. The closing may be noticed in Hide or in
 * OnDisable, so both share notifyClose_, which lets onClosed run once per opening.
 */
#include "ui/map/UIHeroFightSelectionPanel.h"

#include "rules/combatants/Entity.h"
#include "ui/map/PreFightGame.h"

namespace zv {

UIHeroFightSelectionPanel::UIHeroFightSelectionPanel(QString name, HeroSelectionMode mode, PreFightGame& game,
                                                     ScreenSettings settings)
    : Node(std::move(name), false), backable_(*this, settings), mode_(mode), game_(game) {
  for (int i = 0; i < kEntries; ++i) {
    auto& icon = Make<UIEntityIcon>(QStringLiteral("Hero%1").arg(i), false, CombatPosition::NONE);
    icon.SetActive(false);
    clicks_.push_back(icon.OnClickedEvent.Subscribe([this](UIEntityIcon& tapped) { OnIconClicked(tapped); }));
    icons_.push_back(&icon);
  }
}

QVariantList UIHeroFightSelectionPanel::entryObjects() const {
  QVariantList out;
  for (UIEntityIcon* icon : icons_) out.push_back(QVariant::fromValue(static_cast<QObject*>(icon)));
  return out;
}

void UIHeroFightSelectionPanel::Activate(CombatPosition position, const std::vector<Entity*>& lockedAdventurers,
                                         bool openFor1Hero) {
  backable_.Enable(false, true, false);
  notifyClose_ = true;
  position_ = position;
  // An empty locked list means all recruited heroes are candidates. Locked heroes are offered even
  // when they are not available.
  const std::vector<Entity*> candidates = lockedAdventurers.empty() ? game_.RecruitedHeroes() : lockedAdventurers;
  shown_ = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    UIEntityIcon& icon = *icons_[i];
    icon.Init(nullptr, false, false, true, false);
    icon.SetActive(false);
    Entity* pick = nullptr;
    if (mode_ == HeroSelectionMode::Fight) {
      // Fight mode closes the gaps: with A busy and B and C free, the first icon gets B and the
      // second C. The other mode keeps the candidate's own index and does not ask for
      // availability.
      while (next < candidates.size() && !pick) {
        Entity* candidate = candidates[next++];
        if (candidate && (!lockedAdventurers.empty() || candidate->IsAvailable())) pick = candidate;
      }
    } else if (i < candidates.size()) {
      pick = candidates[i];
    }
    if (!pick) continue;
    icon.Init(pick, false, false, true, false);
    ++shown_;
  }
  SetShownEntries(shown_);
  if (onOpened) onOpened();
  if (shown_ == 0) {
    Hide(false);
    if (onNoHeroes) onNoHeroes();
  } else if (shown_ == 1 && openFor1Hero) {
    // The picker closes before the automatic pick, so here onClosed comes before onPicked. The
    // later Hide(true) then finds nothing left to report.
    Hide(false);
    for (UIEntityIcon* icon : icons_)
      if (icon->active()) {
        OnIconClicked(*icon);
        break;
      }
  }
}

void UIHeroFightSelectionPanel::OnIconClicked(UIEntityIcon& icon) {
  if (onPicked) onPicked(position_, icon.GetEntity());
  Hide(true);
}

void UIHeroFightSelectionPanel::Hide(bool animated) {
  if (active()) backable_.Disable(animated, true, true, false);
  // Hidden at once, or already hidden: the owner hears now; a fade-out tells it when it ends.
  if (!active() && notifyClose_) {
    // Cleared before the call, so a callback that closes the picker again is not told twice.
    notifyClose_ = false;
    if (onClosed) onClosed();
  }
}

void UIHeroFightSelectionPanel::OnDisable() {
  if (!notifyClose_) return;
  notifyClose_ = false;
  if (onClosed) onClosed();
}

}  // namespace zv
