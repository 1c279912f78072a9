/*
 * Draws one item on a card and turns taps on it into ItemLinks calls. The equipment card's Refresh
 * needs an entity: with an item it runs RefreshFields, which fills the name, infusion slots,
 * wearer, stat lines and ability text, and without one it shows the entity's empty slot. The
 * infusion card takes a shorter path that needs no entity. Drawing goes by clonedItem_, while
 * opening infusions or upgrading first looks the piece up in the player's inventory. Widgets
 * passed through EquipmentParts are optional, so each is tested before use.
 */
#include "ui/items/UIEquipmentDescriptionPanel.h"

#include <algorithm>
#include <list>

#include "core/Format.h"
#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/Entity.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Inventory.h"
#include "ui/items/ItemLinks.h"
#include "ui/items/UIInventoryFilterButton.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

namespace {

// One pointer for the whole process, not owned here; whoever installs links must remove them
// before they are destroyed.
ItemLinks* installed = nullptr;

template <typename F>
void WithLinks(F&& f) {
  if (installed) f(*installed);
}

// Both casts also give null for a null item, so callers need no test of their own.
const Weapon* AsWeapon(const InventoryItem* item) { return dynamic_cast<const Weapon*>(item); }
const EquippableRune* AsRune(const InventoryItem* item) { return dynamic_cast<const EquippableRune*>(item); }

// The shared copy of a piece the player holds, or none for a template, a preview or anything else.
std::shared_ptr<EquippableItem> HeldCopy(const EquippableItem* piece) {
  GameManager* game = GameManager::Instance();
  if (!game || !piece || piece->IsPreviewItem()) return nullptr;
  for (const ItemPtr& item : game->PlayerInventory().EquippableItems()) {
    // Matched by address, not by ID or stats: a clone of a held piece, such as the map's rows pass
    // in, does not count as held.
    if (item.get() == piece) return std::static_pointer_cast<EquippableItem>(item);
  }
  return nullptr;
}

// The percent sign goes inside the colour, so 12 with both flags set reads as a green 12%.
std::string StatNumber(std::int64_t value, bool percent, bool green) {
  std::string text = FormatGrouped(value) + (percent ? "%" : "");
  return green ? "<color=#7BC56CFF>" + text + "</color>" : text;
}

// A flat and a percent bonus to the same attribute are different kinds: 5 and 5% cannot be added
// into one number.
bool SameKind(const BonusAttribute& a, const BonusAttribute& b) {
  return a.GetAttributeType() == b.GetAttributeType() && a.GetIsPercentBased() == b.GetIsPercentBased();
}

}  // namespace

ItemLinks* ItemLinks::Current() { return installed; }
void ItemLinks::Install(ItemLinks* links) { installed = links; }

EquipmentCardBase::EquipmentCardBase(QString name, bool popup, int statLines)
    : ItemCardBase(std::move(name), popup),
      equippedEntity_(QStringLiteral("EquippedEntity"), false, CombatPosition::NONE, false) {
  Adopt(equippedEntity_);
  // The number of lines is fixed here and caps what RefreshStatsFields can show. Lines are held by
  // pointer, so growing the vector does not move a line that was already adopted.
  for (int i = 0; i < statLines; ++i) {
    fields_.push_back(
        std::make_unique<UIStatField>(AttributeType::NONE, StatFieldParts{}, QStringLiteral("StatLine%1").arg(i)));
    Adopt(*fields_.back());
  }
  for (auto& slot : infusionSlots_) slot = std::make_unique<CardInfusionSlotState>(this);
  for (Widget* mark : std::initializer_list<Widget*>{&lockedInCombatImage_, &newIcon_}) mark->SetShown(false);
  SetParts({.totalQuantity = &totalQuantity_, .background = &background_});
  buttons_.push_back(itemIcon_.OnClickedEvent.Subscribe([this](UIItemIcon& icon) { OnIconClicked(icon); }));
}

EquipmentCardBase::~EquipmentCardBase() = default;

// Call it once per card: each call adds subscriptions and removes none, so repeating it with the
// same buttons would make one tap act twice.
void EquipmentCardBase::SetEquipmentParts(const EquipmentParts& parts) {
  equipmentParts_ = parts;
  for (Widget* mark : std::initializer_list<Widget*>{parts.attunementIcon, parts.bigEntityIcon})
    if (mark) mark->SetShown(false);
  if (parts.helpImage) buttons_.push_back(parts.helpImage->Clicked.Subscribe([this] { OnHelpClicked(); }));
  if (parts.infusionClickable)
    buttons_.push_back(parts.infusionClickable->Clicked.Subscribe([this] { OnInfusionClicked(); }));
  if (parts.upgradeButton) buttons_.push_back(parts.upgradeButton->Clicked.Subscribe([this] { UpgradeItem(); }));
}

UIEquipmentDescriptionPanel::UIEquipmentDescriptionPanel(QString name, bool popup, int statLines)
    : EquipmentCardBase(std::move(name), popup, statLines) {
  // The base constructor has already set its own parts; they are named again here together with
  // the parts that only this card has.
  SetParts({.doubleFirstLine = &doubleFirstLine_,
            .totalQuantity = totalQuantity(),
            .background = background(),
            .iconTypeImage = &iconTypeImage_});
  SetEquipmentParts({.attunementIcon = &attunementIcon_,
                     .rpCost = &rpCost_,
                     .infusionClickable = &infusionClickable_,
                     .helpImage = &helpImage_,
                     .bigEntityIcon = &bigEntityIcon_,
                     .upgradeButton = &upgradeButton_});
}

QVariantList EquipmentCardBase::fieldObjects() const {
  QVariantList list;
  for (const auto& field : fields_) list.push_back(QVariant::fromValue(field.get()));
  return list;
}

QVariantList EquipmentCardBase::infusionSlotObjects() const {
  QVariantList list;
  for (const auto& slot : infusionSlots_) list.push_back(QVariant::fromValue(slot.get()));
  return list;
}

Adventurer* EquipmentCardBase::CurrentAdventurer() const { return dynamic_cast<Adventurer*>(currentEntity_); }

// Null for a material or an empty card, which is how the tap handlers know there is nothing to act
// on.
EquippableItem* EquipmentCardBase::DrawnPiece() const { return dynamic_cast<EquippableItem*>(clonedItem_.get()); }

void EquipmentCardBase::OnCreate() {
  // Nothing is drawn until the first refresh: no stray lines or slots.
  if (!clonedItem_) {
    // Skipped when a refresh came first and set clonedItem_, since this would wipe what it drew.
    HideAllLines();
    for (auto& slot : infusionSlots_) slot->frame()->SetShown(false);
  }
}

// The ability line, the rune cost and its icon are written later only under conditions, so a
// reused card would keep the previous item's values without this.
void EquipmentCardBase::ClearDescription() {
  SetDescription("");
  if (equipmentParts_.rpCost) equipmentParts_.rpCost->SetText("");
  secondLineShort_.SetText("");
  if (equipmentParts_.attunementIcon) equipmentParts_.attunementIcon->SetShown(false);
}

// Equipment always shows its description, never where it is found.
void EquipmentCardBase::RefreshFields(bool /*locationDescription*/) {
  ClearDescription();
  itemIcon_.SetItem(clonedItem_);
  itemName()->SetText(clonedItem_->ItemName());
  SetRarity(static_cast<int>(clonedItem_->Rarity()));
  newIcon_.SetShown(false);
  const bool weapon = AsWeapon(clonedItem_.get()) != nullptr;
  // These grid settings come before RefreshStatsFields, which may raise the count to 4 for a
  // weapon with many lines.
  SetGridByRows(weapon);
  SetGridCount(weapon ? 3 : 2);
  itemIcon_.SetClickable(weapon);

  const EquippableItem* piece = DrawnPiece();
  // An item level of 3 gives "Tier 3", a dot and the label of the piece's filter; a material gets
  // an empty line.
  kindLine_.SetText(piece ? "Tier " + std::to_string(piece->ItemLevel()) + " \u00B7 " +
                                UIInventoryFilterButton::Label(UIInventoryFilterButton::EquipmentToFilter(*piece))
                          : std::string());
  // Tests the same item that UpgradeItem looks up, so the button is offered only where a tap on it
  // can proceed.
  if (Button* upgrade = equipmentParts_.upgradeButton)
    upgrade->SetShown(HeldCopy(dynamic_cast<const EquippableItem*>(currentItem_.get())) != nullptr);
  if (piece) {
    RefreshInfusionSlots(*piece);
    RefreshCurrentlyEquipped(*piece);
    RefreshStatsFields(*piece);
    SetDescription("");
  } else {
    // A recycled row that shows a material keeps nothing of the piece it showed before.
    HideAllLines();
    for (auto& slot : infusionSlots_) slot->frame()->SetShown(false);
    equippedEntity_.SetActive(false);
    lockedInCombatImage_.SetShown(false);
  }
  // The weapon and rune branches dereference piece, so both classes have to be kinds of
  // EquippableItem.
  if (weapon) {
    RefreshFieldsWeapon(*piece);
  } else if (AsRune(clonedItem_.get())) {
    RefreshFieldsRune(*piece);
  } else {
    RefreshFieldsItem(false);
  }
}

// The piece's own bonuses come first, each with the matching infusions added; other infusion
// bonuses then get one line per kind, and unused lines hide. A piece with 10 of one attribute, an
// infusion with 3 of the same and two with 4 of another shows 13 and 8.
void EquipmentCardBase::RefreshStatsFields(const EquippableItem& equip) {
  std::list<const Infusion*> infusions;
  for (int s = 0; s < equip.InfusionSlots(); ++s) {
    const Infusion* infusion = equip.GetInfusion(s);
    // Empty slots give null, and infusions without a bonus are left out because front() is called
    // on the bonus list below.
    if (infusion && !infusion->BonusAttributes().empty()) infusions.push_back(infusion);
  }
  // The infusions whose first bonus is of this kind leave the collection, adding their values.
  auto takeSameKind = [&infusions](const BonusAttribute& kind) {
    std::int64_t sum = 0;
    for (auto it = infusions.begin(); it != infusions.end();) {
      const BonusAttribute& first = (*it)->BonusAttributes().front();
      if (SameKind(first, kind)) {
        sum += (*it)->GetUpgradedBonusAttributeValue(first);
        // Removing the infusion keeps its value from being counted on a later line too; erase
        // returns the next element, so the loop goes on from there.
        it = infusions.erase(it);
      } else {
        ++it;
      }
    }
    return sum;
  };

  const auto& bonuses = equip.BonusAttributes();
  int shown = 0;
  // The loop ends with the card's lines, so kinds beyond that number are not listed.
  for (std::size_t j = 0; j < fields_.size(); ++j) {
    UIStatField& line = *fields_[j];
    if (j < bonuses.size()) {
      const BonusAttribute& bonus = bonuses[j];
      line.Refresh(bonus.GetAttributeType(), true);
      const std::int64_t value = std::int64_t{equip.GetUpgradedBonusAttributeValue(bonus)} + takeSameKind(bonus);
      const AttributeType type = bonus.GetAttributeType();
      // Green marks the values of a preview piece, except for Titan and Hybrid; lines that come
      // from infusions alone are not coloured.
      const bool green = equip.IsPreviewItem() && type != AttributeType::Titan && type != AttributeType::Hybrid;
      if (Label* number = line.NumberField()) number->SetText(StatNumber(value, bonus.GetIsPercentBased(), green));
    } else if (!infusions.empty()) {
      const Infusion* infusion = infusions.front();
      // Taken out before takeSameKind runs, or it would match itself and a lone 4 would show as 8.
      infusions.pop_front();
      const BonusAttribute& first = infusion->BonusAttributes().front();
      line.Refresh(first.GetAttributeType(), true);
      const std::int64_t value = std::int64_t{infusion->GetUpgradedBonusAttributeValue(first)} + takeSameKind(first);
      if (Label* number = line.NumberField()) number->SetText(StatNumber(value, first.GetIsPercentBased(), false));
    } else {
      line.Hide();
      continue;
    }
    line.Show();
    ++shown;
  }
  SetLineCount(shown);
  // Six lines keep full size, and a seventh shrinks them all to 0.75.
  if (shown > 6) {
    SetStatsScale(0.75f);
    if (equip.Slot() == EquipmentSlot::Weapon || equip.Slot() == EquipmentSlot::Weapon2h) SetGridCount(4);
  } else {
    // Set back explicitly, because a reused card may still be shrunk from the piece before.
    SetStatsScale(1.0f);
  }
}

void EquipmentCardBase::HideAllLines() {
  for (auto& line : fields_) line->Hide();
  SetLineCount(0);
}

void EquipmentCardBase::RefreshInfusionSlots(const EquippableItem& equip) {
  const int slots = equip.InfusionSlots();
  // Only a piece the player holds takes infusions, so only its infusion area answers a tap.
  if (Button* tap = equipmentParts_.infusionClickable) tap->SetInteractable(slots > 0 && HeldCopy(&equip));
  for (int s = 0; s < static_cast<int>(infusionSlots_.size()); ++s) {
    CardInfusionSlotState& slot = *infusionSlots_[static_cast<std::size_t>(s)];
    // The card has a fixed set of slot frames; those beyond the piece's own count are hidden.
    if (s >= slots) {
      slot.frame()->SetShown(false);
      continue;
    }
    slot.lock()->SetShown(false);
    slot.frame()->SetShown(true);
    if (const Infusion* infusion = equip.GetInfusion(s)) {
      ShowPicture(*slot.image(), PictureRef::Parse(infusion->Icon()));
      slot.image()->SetShown(true);
    } else {
      // The picture is emptied as well as hidden, so a reused slot holds no icon of an earlier
      // infusion.
      slot.image()->SetIcon(QString());
      slot.image()->SetShown(false);
    }
  }
}

void EquipmentCardBase::RefreshCurrentlyEquipped(const EquippableItem& equip) {
  // A wearer comes before a combat lock, so the lock mark appears only on a piece that has no
  // wearer but is held by an entity in combat.
  if (Entity* wearer = equip.Wearer()) {
    equippedEntity_.Init(wearer, false, false, true, false);
    lockedInCombatImage_.SetShown(false);
  } else if (equip.LockingInCombatEntity) {
    equippedEntity_.Init(&equip.LockingInCombatEntity->WearerEntity(), false, false, true, false);
    lockedInCombatImage_.SetShown(true);
  } else {
    equippedEntity_.SetActive(false);
    lockedInCombatImage_.SetShown(false);
  }
}

void EquipmentCardBase::RefreshFieldsWeapon(const EquippableItem& weapon) {
  const Ability* ability = weapon.AbilityValue();
  // The hint needs a short stat list: two bonuses and one infusion still show it, while two and
  // two leave the line as ClearDescription left it, empty.
  if (ability && static_cast<int>(weapon.BonusAttributes().size()) + weapon.InfusionCount() <= 3) {
    secondLineShort_.SetText(ability->AbilityName() + " (Tap icon for details)");
  }
}

void EquipmentCardBase::RefreshFieldsRune(const EquippableItem& rune) {
  const Ability* ability = rune.AbilityValue();
  if (!ability) return;
  // The card's hero reads the description; the rune's own ability keeps whoever casts it.
  SetDescription(currentEntity_ ? ability->Clone(currentEntity_)->GetDescription() : ability->GetDescription());
  // At a cost of 0 the number and icon stay cleared.
  if (ability->Cost() > 0) {
    if (equipmentParts_.rpCost) equipmentParts_.rpCost->SetText(std::to_string(ability->Cost()));
    if (equipmentParts_.attunementIcon) equipmentParts_.attunementIcon->SetShown(true);
  }
}

void EquipmentCardBase::Refresh(std::shared_ptr<InventoryItem> item, Entity* currentEntity) {
  currentItem_ = std::move(item);
  currentEntity_ = currentEntity;
  Refresh();
}

void EquipmentCardBase::Refresh() {
  // The entity is required even when there is an item, since the empty state takes its name and
  // portrait from it.
  if (!currentEntity_) {
    Close();
    return;
  }
  Open();
  if (currentItem_) {
    // No copy is made here, so HeldCopy can still find the drawn piece by its address when the
    // infusion area is tapped.
    clonedItem_ = currentItem_;
    itemIcon_.SetActive(true);
    RefreshFields(false);
    // Visibility was settled in RefreshFields; this only decides whether the button answers.
    if (const EquippableItem* piece = DrawnPiece(); piece && equipmentParts_.upgradeButton)
      equipmentParts_.upgradeButton->SetInteractable(piece->GetUpgradeable(true, false));
    RefreshTypeIcon();
    if (equipmentParts_.bigEntityIcon) equipmentParts_.bigEntityIcon->SetShown(false);
    return;
  }
  // With no drawn piece, taps on the icon, the help button or the infusion area do nothing.
  clonedItem_ = nullptr;
  ClearDescription();
  RefreshTypeIcon();
  itemIcon_.SetActive(false);
  itemName()->SetText(currentEntity_->GetName());
  SetDescription("        No item currently equipped.");
  HideAllLines();
  for (auto& slot : infusionSlots_) slot->frame()->SetShown(false);
  // The portrait stands in for the item icon and is hidden again by the next refresh that has an
  // item.
  if (Picture* portrait = equipmentParts_.bigEntityIcon) {
    ShowPicture(*portrait, PictureRef::Parse(currentEntity_->SpritePortrait()));
    portrait->SetShown(true);
  }
}

void EquipmentCardBase::OnIconClicked(UIItemIcon&) {
  const EquippableItem* piece = DrawnPiece();
  // The links take the ability by reference, so a piece without one has to stop here.
  if (!piece || !(AsWeapon(piece) || AsRune(piece)) || !piece->AbilityValue()) return;
  WithLinks([&](ItemLinks& links) { links.ShowAbility(*piece->AbilityValue()); });
}

void EquipmentCardBase::OnHelpClicked() {
  EquippableItem* piece = DrawnPiece();
  if (!piece) return;
  // Help on a rune is about its ability; a rune without one gets the help for the piece, like
  // other equipment.
  if (AsRune(piece) && piece->AbilityValue()) {
    WithLinks([&](ItemLinks& links) { links.ShowStatsHelp(*piece->AbilityValue()); });
  } else {
    WithLinks([&](ItemLinks& links) { links.ShowStatsHelp(*piece); });
  }
}

void EquipmentCardBase::OnInfusionClicked() {
  const EquippableItem* piece = DrawnPiece();
  // A piece locked in combat does not open the infusion screen.
  if (!piece || piece->LockingInCombatEntity) return;
  // Only a piece the player holds takes infusions: never a template, a preview or a suggestion.
  std::shared_ptr<EquippableItem> held = HeldCopy(piece);
  if (!held) return;
  WithLinks([&](ItemLinks& links) { links.OpenInfusions(held); });
}

void EquipmentCardBase::UpgradeItem() {
  std::shared_ptr<EquippableItem> held = HeldCopy(dynamic_cast<const EquippableItem*>(currentItem_.get()));
  if (!held) return;
  // The card's screen closes before the workshop opens, so it does not stay on top; a card without
  // a screen skips this step. The local shared pointer keeps the piece alive throughout.
  if (UIBackableObject* screen = BackableObject()) screen->Disable(false, false, true, false);
  const bool upgradeable = held->GetUpgradeable(true, false);
  WithLinks([&](ItemLinks& links) { links.UpgradeInWorkshop(held, upgradeable); });
}

void EquipmentCardBase::OnNewClicked() {
  if (!newIcon_.shown() || !currentItem_) return;
  // Every entry with this ID is erased, duplicates included, so RefreshNewIcon will not bring the
  // mark back for it.
  if (GameManager* game = GameManager::Instance()) std::erase(game->NewRecipesIDs(), currentItem_->ItemID());
  newIcon_.SetShown(false);
}

void EquipmentCardBase::RefreshNewIcon() {
  GameManager* game = GameManager::Instance();
  // The mark is hidden when there is no game or no item; both tests also guard the lookups that
  // follow.
  newIcon_.SetShown(game && currentItem_ &&
                    std::ranges::find(game->NewRecipesIDs(), currentItem_->ItemID()) != game->NewRecipesIDs().end());
}

// ---- The infusion card --------------------------------------------------------------------------

UIInfusionDescriptionPanel::UIInfusionDescriptionPanel(QString name, bool popup)
    : EquipmentCardBase(std::move(name), popup, 1), infusedItemIcon_(QStringLiteral("InfusedItemIcon")) {
  Adopt(infusedItemIcon_);
}

// Fits the common card signature to the overload below: only the item and the selection matter,
// and the null entity is fine because that overload ignores it.
void UIInfusionDescriptionPanel::Refresh(std::shared_ptr<InventoryItem> item, WorkMode, bool selected, bool, bool) {
  SetSelected(selected);
  Refresh(std::move(item), nullptr);
}

void UIInfusionDescriptionPanel::Refresh(std::shared_ptr<InventoryItem> item, Entity*) {
  // The item moves into clonedItem_ first and currentItem_ copies the pointer from there, so both
  // refer to the same object.
  currentItem_ = clonedItem_ = std::move(item);
  const EquippableItem* infusion = DrawnPiece();
  // Here the piece decides whether the card opens, not the entity: a null item or a material
  // closes it.
  if (!infusion) {
    Close();
    return;
  }
  Open();
  itemIcon_.SetItem(clonedItem_);
  itemName()->SetText(infusion->ItemName());
  SetRarity(static_cast<int>(infusion->Rarity()));
  RefreshCurrentlyEquipped(*infusion);
  // The card is built with a single stat line, so it shows the infusion's first bonus and no
  // other.
  RefreshStatsFields(*infusion);
}

void UIInfusionDescriptionPanel::RefreshCurrentlyEquipped(const EquippableItem& equip) {
  // An infusion is worn through the piece it is set in: that piece and its wearer's portrait stand for
  // the wearer's square of the equipment card.
  equippedEntity_.SetActive(false);
  lockedInCombatImage()->SetShown(false);
  const auto* infusion = dynamic_cast<const Infusion*>(&equip);
  // Null while the infusion is not set in a piece, which hides the host's icon below.
  const EquippableItem* host = infusion ? infusion->InfusedItem : nullptr;
  if (host) {
    // The host as the player holds it; a host outside the inventory is drawn from a copy.
    std::shared_ptr<EquippableItem> held = HeldCopy(host);
    infusedItemIcon_.SetItem(held ? ItemPtr(held) : host->Clone());
    infusedItemIcon_.SetActive(true);
  } else {
    infusedItemIcon_.SetActive(false);
  }
  // Decided apart from the host: an infusion with a host but no wearer shows the piece and hides
  // the portrait frame.
  if (Entity* wearer = equip.Wearer()) {
    ShowPicture(adventurerPortrait_, PictureRef::Parse(wearer->SpritePortrait()));
    portraitFrame_.SetShown(true);
  } else {
    portraitFrame_.SetShown(false);
  }
}

}  // namespace zv
