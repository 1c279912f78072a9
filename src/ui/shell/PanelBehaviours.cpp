/*
 * Small nodes that do their work from their own activation, deactivation or frame update, so a
 * panel needs no calls of its own to get the effect.
 */
#include "ui/shell/PanelBehaviours.h"

#include "core/Random.h"

namespace zv {

UIIconsSizeFitter::UIIconsSizeFitter(QString name, std::vector<Node*> icons, int rowHeight, int baseHeight)
    : Node(std::move(name)), icons_(std::move(icons)), rowHeight_(rowHeight), baseHeight_(baseHeight) {
  SetContentHeight(baseHeight);
}

void UIIconsSizeFitter::Update(float) {
  int active = 0;
  for (const Node* icon : icons_)
    if (icon && icon->active()) ++active;
  // Division rounded up: 7 active icons give (7 + 5) / 6 = 2 rows, and none give 0, which leaves
  // the base height.
  const int rows = (active + kIconsPerRow - 1) / kIconsPerRow;
  SetContentHeight(baseHeight_ + rows * rowHeight_);
}

HideObjectsOnEnable::HideObjectsOnEnable(QString name, std::vector<Node*> objectsToHide, bool hide)
    : Node(std::move(name)), hide_(hide), objects_(std::move(objectsToHide)) {}

void HideObjectsOnEnable::OnEnable() {
  // The flag picks one direction only: objects hidden on opening are not shown again here on
  // closing.
  if (!hide_) return;
  for (Node* object : objects_)
    if (object) object->SetActive(false);
}

void HideObjectsOnEnable::OnDisable() {
  if (hide_) return;
  for (Node* object : objects_)
    if (object) object->SetActive(true);
}

ResetPositionOnDisabled::ResetPositionOnDisabled(QString name, ScrollView& target, bool resetVertical,
                                                 bool resetHorizontal)
    : Node(std::move(name)), target_(target), resetVertical_(resetVertical), resetHorizontal_(resetHorizontal) {}

void ResetPositionOnDisabled::OnDisable() {
  // An axis that is not reset is given its current offset, since both are set in one call.
  target_.SetPosition(resetHorizontal_ ? 0.0 : target_.contentX(), resetVertical_ ? 0.0 : target_.contentY());
}

UIRandomImageSelector::UIRandomImageSelector(QString name) : Node(std::move(name)) {}

void UIRandomImageSelector::OnEnable() {
  // The upper bound is exclusive, so the + 1 lets kLast be drawn.
  const int k = SharedRandom().Range(kFirst, kLast + 1);
  SetBackground(k);
  SetResource(QStringLiteral("Images/LoadingScreens/UI_Background_MainMenu_%1").arg(k));
}

}  // namespace zv
