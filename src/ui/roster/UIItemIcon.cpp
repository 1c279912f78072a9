/*
 * Draws one item as a tile and passes taps on to the owning screen. SetItem stores the item and
 * fills in the picture, marks and corner text, with ClearIcon giving the empty look. Frame and
 * background come from virtual getters that read the stored item, so a derived tile can change
 * them without repeating the drawing. Selection swaps the frame's picture, while the pulse sets
 * its tint and the tile's scale on each Update.
 */
#include "ui/roster/UIItemIcon.h"

#include "core/settings/UISettings.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

bool IsAmplifier(const InventoryItem* item) { return dynamic_cast<const Amplifier*>(item) != nullptr; }

// An absent picture is passed on as a default PictureRef rather than skipped.
void Show(Picture& picture, const std::optional<PictureRef>& ref) { ShowPicture(picture, ref.value_or(PictureRef{})); }

}  // namespace

UIItemIcon::UIItemIcon(QString name, bool active) : Node(std::move(name), active) {
  tapped_ = button_.Clicked.Subscribe([this] { OnClick(); });
}

UIItemIcon::~UIItemIcon() = default;

// The amplifier test comes before rarity, so an amplifier has the fancy frame whatever its rarity.
// An empty tile is framed as Common.
std::optional<PictureRef> UIItemIcon::GetBorderSprite() const {
  const UISettings& ui = UISettings::Instance();
  if (IsAmplifier(item_.get())) return ui.fancyItemBorder;
  return ui.GetTileBorderByRarity(item_ ? item_->Rarity() : ItemRarity::Common);
}

std::optional<PictureRef> UIItemIcon::GetHighlightSprite() const {
  const UISettings& ui = UISettings::Instance();
  return IsAmplifier(item_.get()) ? ui.fancyItemBorderHighlight : ui.highlightBorder;
}

std::optional<PictureRef> UIItemIcon::GetBackgroundSprite() const {
  const UISettings& ui = UISettings::Instance();
  if (IsAmplifier(item_.get())) return ui.fancyItemBackground;
  if (item_ && item_->Rarity() == ItemRarity::Reflection) return ui.itemBackgroundReflection;
  if (item_ && item_->Rarity() == ItemRarity::VoidReflection) return ui.itemBackgroundVoidReflection;
  return ui.itemBackground;
}

void UIItemIcon::SetItem(std::shared_ptr<InventoryItem> item) {
  // Stored before any drawing, because the sprite getters choose by item_.
  item_ = std::move(item);
  if (!item_) {
    ClearIcon();
  } else {
    itemIcon_.SetShown(true);
    ShowPicture(itemIcon_, PictureRef::Parse(item_->Icon()));
    if (useDefaultSprites) {
      Show(border_, GetBorderSprite());
      Show(background_, GetBackgroundSprite());
    }
    luckyItemImage_.SetShown(item_->LuckyDrop());
    const auto* equipment = dynamic_cast<const EquippableItem*>(item_.get());
    equippedImage_.SetShown(equipment && equipment->Wearer());
    if (equipment) {
      // Level 3 reads "+3"; level 0 leaves the corner blank.
      multiplierText_.SetText(equipment->UpgradeLevel() > 0 ? "+" + std::to_string(equipment->UpgradeLevel())
                                                            : std::string());
    } else {
      // A stack of 2 reads "2"; a single item shows no number.
      multiplierText_.SetText(item_->StackedQuantity() >= 2 ? std::to_string(item_->StackedQuantity()) : std::string());
    }
  }
  // Runs for an empty tile too, so an override must cope with a null item.
  OnSetItem();
}

void UIItemIcon::ClearIcon() {
  Show(background_, GetBackgroundSprite());
  Show(border_, GetBorderSprite());
  itemIcon_.SetShown(false);
  luckyItemImage_.SetShown(false);
  equippedImage_.SetShown(false);
  multiplierText_.SetText("");
}

// Drawn here rather than in the constructor, where the virtual getters would not reach a derived
// class's overrides.
void UIItemIcon::OnCreate() {
  if (!useDefaultSprites) return;
  if (!item_) {
    ClearIcon();
  } else {
    Show(border_, GetBorderSprite());
    Show(background_, GetBackgroundSprite());
  }
}

void UIItemIcon::SetSelected(bool value) {
  selected_ = value;
  RefreshBorder();
}

void UIItemIcon::RefreshBorder() {
  Show(border_, selected_ ? GetHighlightSprite() : GetBorderSprite());
  // Selecting or deselecting therefore also ends a pulse begun by SetRed or SetGreen.
  pulse_.Stop();
}

void UIItemIcon::SetIcon(const PictureRef& picture) { ShowPicture(itemIcon_, picture); }

void UIItemIcon::OnClick() { OnClickedEvent(*this); }

void UIItemIcon::Update(float dt) {
  const GlowPulse::Look look = pulse_.Step(dt);
  SetBorderColor(look.border);
  SetScale(look.scale);
}

}  // namespace zv
