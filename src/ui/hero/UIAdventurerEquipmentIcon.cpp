/*
 * Turns one equipment or rune slot into what the card draws and decides what a tap on it does.
 * OnSetItem is the display path: it reads the worn item, updates the infusion slots, recomputes
 * the recommendation mark and then picks between the item's own colours and a dimmed placeholder.
 * The frame sprites follow the worn item's type, while the placeholder follows the slot.
 * HeroEquipmentSlots builds the icons once in its constructor and later pushes a hero, a stats
 * panel and the worn item into each; the hero goes in before the item, since the recommendation
 * pass reads it.
 */
#include "ui/hero/UIAdventurerEquipmentIcon.h"

#include "core/ExtensionMethods.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "save/SaveData_New.h"
#include "ui/hero/HeroLinks.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

// What an empty slot shows: the outline of what goes there. Runes, passives and the hero's own rune
// show nothing.
std::optional<PictureRef> Placeholder(EquipmentSlot slot) {
  const UISettings& ui = UISettings::Instance();
  switch (slot) {
    case EquipmentSlot::Head:
      return ui.itemSlotHead;
    case EquipmentSlot::Chest:
      return ui.itemSlotChest;
    case EquipmentSlot::Hands:
      return ui.itemSlotHands;
    case EquipmentSlot::Feet:
      return ui.itemSlotFeet;
    case EquipmentSlot::Aura:
      return ui.itemSlotAura;
    case EquipmentSlot::Weapon:
      return ui.itemSlotWeapon1h;
    case EquipmentSlot::Offhand:
      return ui.itemSlotOffhand;
    default:
      return std::nullopt;
  }
}

bool ShowsSkillDuration() {
  GameManager* game = GameManager::Instance();
  return game && game->SavedState().ShowSkillDuration;
}

// An empty slot's outline is drawn in the dim tone of a card's edge, a worn item in its own colours.
const QColor kEmptyTint(0x4A, 0x3F, 0x52);

}  // namespace

UIAdventurerEquipmentIcon::UIAdventurerEquipmentIcon(EquipmentSlot slot, SkillIconPosition position, QString name)
    : UIItemIcon(std::move(name)), slot_(slot), position_(position) {
  for (auto& infusion : infusionSlots_) {
    // The states are created once and then shown or hidden, which lets the infusionSlots property
    // stay CONSTANT: its objects don't change when the item does.
    infusion = std::make_unique<InfusionSlotState>();
    infusion->slot()->SetShown(false);
  }
  newRecommendationImage_.SetShown(false);
}

// Answers for the slot's kind, so it holds for an empty slot too; WearsRune asks about the item
// instead.
bool UIAdventurerEquipmentIcon::rune() const {
  return ExtensionMethods::IsActiveRune(slot_) || ExtensionMethods::IsPassiveRune(slot_) ||
         slot_ == EquipmentSlot::CharacterRune;
}

QVariantList UIAdventurerEquipmentIcon::infusionSlotObjects() const {
  QVariantList out;
  for (const auto& infusion : infusionSlots_) out.push_back(QVariant::fromValue(static_cast<QObject*>(infusion.get())));
  return out;
}

// The cast yields null for an empty slot, so the three sprite overrides fall back to the base
// class both there and for gear.
bool UIAdventurerEquipmentIcon::WearsRune() const { return dynamic_cast<const EquippableRune*>(Item().get()); }

std::optional<PictureRef> UIAdventurerEquipmentIcon::GetBorderSprite() const {
  return WearsRune() ? UISettings::Instance().GetSkillBorder(position_) : UIItemIcon::GetBorderSprite();
}

std::optional<PictureRef> UIAdventurerEquipmentIcon::GetHighlightSprite() const {
  return WearsRune() ? UISettings::Instance().GetSkillBorderHighlight(position_) : UIItemIcon::GetHighlightSprite();
}

std::optional<PictureRef> UIAdventurerEquipmentIcon::GetBackgroundSprite() const {
  return WearsRune() ? UISettings::Instance().GetSkillBackground(position_) : UIItemIcon::GetBackgroundSprite();
}

void UIAdventurerEquipmentIcon::OnSetItem() {
  auto* equipment = dynamic_cast<EquippableItem*>(Item().get());
  // A slot of a hero's card always holds what the hero wears: the worn mark would say nothing here.
  equippedImage()->SetShown(false);
  RefreshInfusionSlots(equipment);
  // Shown again on each pass because an earlier pass may have hidden the icon for a slot without a
  // placeholder.
  itemIcon()->SetShown(true);
  RefreshRecommandations();
  if (Item()) {
    itemIcon()->SetColors(Qt::white, Qt::white);
    return;
  }
  if (const auto placeholder = Placeholder(slot_)) {
    ShowPicture(*itemIcon(), *placeholder);
  } else {
    itemIcon()->SetShown(false);
  }
  itemIcon()->SetColors(kEmptyTint, kEmptyTint);
}

void UIAdventurerEquipmentIcon::RefreshInfusionSlots(const EquippableItem* equip) {
  for (int k = 0; k < kInfusionSlots; ++k) {
    InfusionSlotState& slot = *infusionSlots_[static_cast<std::size_t>(k)];
    // The null test comes first, so an empty slot hides all three. A piece with 2 infusion slots
    // shows k = 0 and 1 and hides k = 2; of those two, one without an infusion stays visible but
    // hides its picture.
    const bool has = equip && k < equip->InfusionSlots();
    slot.slot()->SetShown(has);
    if (!has) continue;
    const Infusion* infusion = equip->GetInfusion(k);
    slot.picture()->SetShown(infusion != nullptr);
    if (infusion) ShowPicture(*slot.picture(), PictureRef::Parse(infusion->Icon()));
  }
}

void UIAdventurerEquipmentIcon::RefreshRecommandations() {
  if (!adventurer_) return;
  GameManager* game = GameManager::Instance();
  const bool on = game && (game->SavedState().AdventurersUsingRecommendations() & adventurer_->AdventurerBit()) != 0;
  auto* worn = dynamic_cast<EquippableItem*>(Item().get());
  // A two-handed weapon can be what the offhand slot holds. If the hero recommends it, the mark
  // stays off whatever GetRecommendedItem would name for the offhand.
  if (slot_ == EquipmentSlot::Offhand && worn && worn->Slot() == EquipmentSlot::Weapon2h &&
      adventurer_->IsItemRecommended(*worn)) {
    newRecommendationImage_.SetShown(false);
    return;
  }
  if (!on) {
    newRecommendationImage_.SetShown(false);
    return;
  }
  const std::shared_ptr<EquippableItem> rec = adventurer_->GetRecommendedItem(slot_);
  // The mark needs a recommended item and a reason to change: nothing worn, a lower item level, or
  // a worn piece that isn't recommended. With a level 20 recommendation, a recommended level 18
  // piece gets the mark and a recommended level 20 piece doesn't.
  newRecommendationImage_.SetShown(
      rec && (!worn || worn->ItemLevel() < rec->ItemLevel() || !adventurer_->IsItemRecommended(*worn)));
}

void UIAdventurerEquipmentIcon::OnClick() {
  const HeroLinks& links = HeroLinks::Current();
  InventoryItem* item = Item().get();
  // The path rewards and the hero's own rune are put on by the path screen alone: their slots describe
  // what they hold and never offer the selection, which would put any piece there.
  const bool pathSlot = IsStackingBonusSlot(slot_);
  // Amplifiers are tested by item type and path slots by slot kind; an empty path slot passes this
  // test and is stopped by the next return.
  if (dynamic_cast<Amplifier*>(item) || (pathSlot && item)) {
    if (links.showItemCard) links.showItemCard(Item());
    return;
  }
  if (pathSlot) return;
  auto* equipment = dynamic_cast<EquippableItem*>(item);
  if (equipment && equipment->AbilityValue() && links.fightSetupShown && links.fightSetupShown() &&
      ShowsSkillDuration()) {
    if (UIAbilityDescriptionPanel* popup = UIAbilityDescriptionPanel::Current()) {
      // A first tap opens the popup and stops here. A second tap on the same icon closes it and
      // runs on to open the selection, so the selection stays reachable while the popup is in use.
      if (popup->CurrentItemIcon() == this) {
        popup->Close();
      } else {
        popup->Show(equipment->AbilityValue(), this);
        return;
      }
    }
  }
  if (adventurer_ && links.openEquipmentSelection)
    links.openEquipmentSelection(*this, *adventurer_, StatsPanel, ExtensionMethods::IsActiveRune(slot_));
}

HeroEquipmentSlots::HeroEquipmentSlots(int runeSlots, QString name) : Node(std::move(name)) {
  for (EquipmentSlot slot : {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Hands, EquipmentSlot::Feet,
                             EquipmentSlot::Aura, EquipmentSlot::Weapon, EquipmentSlot::Offhand})
    Add(gear_, slot, SkillIconPosition::Neutral);
  const std::array<EquipmentSlot, 5> active{EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2,
                                            EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4,
                                            EquipmentSlot::ActiveRune5};
  // A count outside 1 to 5 is pulled into range, since it indexes the five entries of active: 7
  // gives 5 and 0 gives 1.
  const int count = std::clamp(runeSlots, 1, 5);
  for (int i = 0; i < count; ++i) {
    // With five slots the frames run Left, Middle, Middle, Middle, Right. The test for 0 comes
    // first, so a single slot gets Left.
    const SkillIconPosition position = i == 0           ? SkillIconPosition::Left
                                       : i == count - 1 ? SkillIconPosition::Right
                                                        : SkillIconPosition::Middle;
    Add(runes_, active[static_cast<std::size_t>(i)], position);
  }
  for (EquipmentSlot slot : {EquipmentSlot::CharacterRune, EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2,
                             EquipmentSlot::PassiveRune3})
    Add(passives_, slot, SkillIconPosition::Neutral);
}

UIAdventurerEquipmentIcon& HeroEquipmentSlots::Add(std::vector<UIAdventurerEquipmentIcon*>& row, EquipmentSlot slot,
                                                   SkillIconPosition position) {
  auto& icon = Make<UIAdventurerEquipmentIcon>(slot, position, QStringLiteral("Slot%1").arg(ToInt(slot)));
  row.push_back(&icon);
  all_.push_back(&icon);
  return icon;
}

QVariantList HeroEquipmentSlots::List(const std::vector<UIAdventurerEquipmentIcon*>& icons) {
  QVariantList out;
  for (auto* icon : icons) out.push_back(QVariant::fromValue(static_cast<QObject*>(icon)));
  return out;
}

void HeroEquipmentSlots::Refresh(Adventurer* hero, UIEntityStatsPanel* card) {
  for (UIAdventurerEquipmentIcon* icon : all_) {
    icon->SetCurrentAdventurer(hero);
    icon->StatsPanel = card;
    std::shared_ptr<EquippableItem> worn = hero ? hero->SharedEquippedItem(icon->Slot()) : nullptr;
    // The hero's own rune fills the empty active rune slots; the slot shows it like any rune.
    icon->SetItem(std::move(worn));
  }
  // The fifth rune slot is there for heroes with Spellweave.
  if (UIAdventurerEquipmentIcon* fifth = SlotIcon(EquipmentSlot::ActiveRune5))
    fifth->SetActive(hero && hero->GetAttributeValue(AttributeType::Spellweave, false) > 0);
}

void HeroEquipmentSlots::RefreshRecommandations() {
  for (UIAdventurerEquipmentIcon* icon : all_) icon->RefreshRecommandations();
}

UIAdventurerEquipmentIcon* HeroEquipmentSlots::SlotIcon(EquipmentSlot slot) const {
  // Null is a normal answer: a card built with four rune slots has no ActiveRune5, hence the test
  // in Refresh.
  for (UIAdventurerEquipmentIcon* icon : all_)
    if (icon->Slot() == slot) return icon;
  return nullptr;
}

}  // namespace zv
