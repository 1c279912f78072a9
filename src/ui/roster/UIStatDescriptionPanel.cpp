/*
 * Keeps one stat line in a popup and fills it for whichever stat was tapped; stat lines reach the
 * popup through a static pointer.
 */
#include "ui/roster/UIStatDescriptionPanel.h"

namespace zv {

namespace {
// Not owned: the destructor clears it if it still points to the dying panel, so Current() does not
// return a dangling pointer.
UIStatDescriptionPanel* installed = nullptr;
}  // namespace

UIStatDescriptionPanel::UIStatDescriptionPanel()
    : Node(QStringLiteral("StatDescriptionPanel"), false),
      backable_(*this, {.tab = Tabs::Global}),
      field_(AttributeType::NONE, {.number = false, .description = true, .icon = true, .name = true},
             QStringLiteral("StatDescription")) {
  Adopt(field_);
  closed_ = close_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); });
}

UIStatDescriptionPanel::~UIStatDescriptionPanel() {
  if (installed == this) installed = nullptr;
}

void UIStatDescriptionPanel::Activate(AttributeType type) {
  // Filled before opening, so the popup does not open on the previous stat.
  field_.Refresh(type, true);
  backable_.Enable(false, true, false);
}

UIStatDescriptionPanel* UIStatDescriptionPanel::Current() { return installed; }
void UIStatDescriptionPanel::Install(UIStatDescriptionPanel* panel) { installed = panel; }

}  // namespace zv
