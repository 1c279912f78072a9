/*
 * Fills the parts a stat line was built with and leaves the others alone. Refresh is the central
 * step: it stores the stat, which a later tap then hands to the description popup or, in a
 * picker's line, to the picker.
 */
#include "ui/roster/UIStatField.h"

#include "core/settings/UISettings.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/combatants/NewStatPopup.h"
#include "ui/roster/StatPictures.h"
#include "ui/roster/UIStatDescriptionPanel.h"
#include "ui/roster/UIStatSelectionPanel.h"

namespace zv {

UIStatField::UIStatField(zv::AttributeType type, StatFieldParts parts, QString name)
    : Node(std::move(name)),
      attType_(type),
      hasNumber_(parts.number),
      hasDescription_(parts.description),
      hasIcon_(parts.icon),
      hasName_(parts.name) {
  number_.SetShown(hasNumber_);
  text_.SetShown(hasDescription_);
  image_.SetShown(hasIcon_);
  statName_.SetShown(hasName_);
  // The lambda calls the virtual OnClicked, so a picker's line needs no subscription of its own.
  clicked_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

// False here keeps a newly made line from announcing its stat.
void UIStatField::OnCreate() { Refresh(attType_, false); }

void UIStatField::Refresh(zv::AttributeType type, bool checkNewStat) {
  attType_ = type;
  const UISettings& settings = UISettings::Instance();
  if (hasIcon_) ShowStatPicture(image_, settings.GetStatIcon(type));
  if (hasName_) statName_.SetText(GuildUtils::GetDescription(type));
  // A stat with no description empties the text, so the previous stat's words do not remain.
  if (hasDescription_) text_.SetText(settings.GetStatDescription(type).value_or(std::string()));
  if (hasNumber_ && checkNewStat) {
    // Without an installed popup the introduction is skipped.
    if (NewStatPopup* popup = NewStatPopup::Instance()) popup->AddStat(type);
  }
}

// Show brings back only the icon; the name and description return with the next Refresh, and the
// number is the caller's to set.
void UIStatField::Hide() {
  if (hasIcon_) image_.SetShown(false);
  if (hasName_) statName_.SetText(QString());
  if (hasDescription_) text_.SetText(QString());
  if (hasNumber_) number_.SetText(QString());
}

void UIStatField::Show() {
  if (hasIcon_) image_.SetShown(true);
}

void UIStatField::OnClicked() {
  if (UIStatDescriptionPanel* popup = UIStatDescriptionPanel::Current()) popup->Activate(attType_);
}

UIStatSelectionField::UIStatSelectionField(UIStatSelectionPanel& panel, zv::AttributeType type)
    : UIStatField(type, {.number = false, .description = false, .icon = true, .name = true},
                  QStringLiteral("StatChoice")),
      panel_(panel) {}

void UIStatSelectionField::OnClicked() { panel_.OnStatClicked(GetAttributeType()); }

}  // namespace zv
