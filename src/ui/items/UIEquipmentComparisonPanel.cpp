/*
 * Lists what heroes wear of one kind and carries out the swap when a row is tapped. Activate hands
 * the piece, its slot filter and the equipping flag to the list before refreshing it. RefreshIcons
 * gathers and filters the items, then RefreshInfiniteScroll pairs them with heroes. FillItem gives
 * each card its item and hero, and OnIconClicked reads the hero back from the card, moves the
 * piece and closes the screen. Items and currentAdventurers_ are parallel while equipping is
 * allowed, so a row added to one must be added to the other at the same index.
 */
#include "ui/items/UIEquipmentComparisonPanel.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/items/EquippableItem.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInventoryFilterButton.h"
#include "ui/items/WornItems.h"

namespace zv {

namespace {

GameManager& Game() { return *GameManager::Instance(); }

ScreenSettings ComparisonSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

}  // namespace

// ===== The list =================================================================================

UIInventoryComparisonPanel::UIInventoryComparisonPanel(UIEquipmentComparisonPanel& owner)
    : UIInventoryIconsPanel(QStringLiteral("ComparisonList")), owner_(owner) {}

void UIInventoryComparisonPanel::RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition, bool) {
  // The field itself is overwritten, so later refreshes also work with Weapon1h.
  if (CurrentFilter == InventoryFilter::Weapon2h) CurrentFilter = InventoryFilter::Weapon1h;
  const GameManager& game = Game();
  ItemList items =
      game.GetPlayerInventorySortedItems(CurrentSort(), CurrentFilter, CurrentTierFilter, true, remainingAttunement,
                                         CurrentAdventurer, AttributeType::NONE, true, nullptr);
  // A two-hander can occupy the off-hand as well, so its wearer belongs in the off-hand list with
  // that weapon.
  if (CurrentFilter == InventoryFilter::Offhand) {
    ItemList twoHanded =
        game.GetPlayerInventorySortedItems(CurrentSort(), InventoryFilter::Weapon2h, CurrentTierFilter, true,
                                           remainingAttunement, CurrentAdventurer, AttributeType::NONE, true, nullptr);
    // A Titan's two-hander is left out, since a Titan can carry a separate off-hand beside it.
    std::erase_if(twoHanded, [](const ItemPtr& item) {
      const auto* piece = dynamic_cast<const EquippableItem*>(item.get());
      return piece && piece->Wearer() && piece->Wearer()->IsTitan();
    });
    items.insert(items.end(), twoHanded.begin(), twoHanded.end());
  }
  // Stored before the call below, which reads it to decide at which end the empty rows go.
  reversed_ = reverseSort;
  // The fetched order is turned round when the option is off. Off-hands a, b followed by a
  // two-hander c then appear as c, b, a.
  if (!reverseSort) std::ranges::reverse(items);
  // The pieces that heroes wear.
  std::erase_if(items, [](const ItemPtr& item) {
    // Dropping whatever is not equippable here also lets RefreshInfiniteScroll cast each item to a
    // reference without throwing.
    const auto* piece = dynamic_cast<const EquippableItem*>(item.get());
    return !piece || !piece->WearingHero();
  });
  RefreshInfiniteScroll(std::move(items), resetPosition);
}

void UIInventoryComparisonPanel::RefreshInfiniteScroll(ItemList items, bool refreshPosition) {
  currentAdventurers_.clear();
  if (AllowEquipping) {
    std::vector<Adventurer*> left;
    for (const auto& hero : Game().RecruitedAdventurers()) left.push_back(hero.get());
    for (const ItemPtr& item : items) {
      Adventurer* wearer = WearerOf(dynamic_cast<const EquippableItem&>(*item));
      currentAdventurers_.push_back(wearer);
      // A hero with two matching pieces gets two rows; the second erase finds nothing to remove.
      std::erase(left, wearer);
    }
    // A hero who wears nothing of the kind gets an empty row: first, or last with the reverse option.
    if (reversed_) {
      // Walking backwards makes this the mirror of the other branch. With A, B and C recruited and
      // only B wearing a piece, the rows are B, C, A here and A, C, B there.
      for (auto it = left.rbegin(); it != left.rend(); ++it) {
        items.push_back(nullptr);
        currentAdventurers_.push_back(*it);
      }
    } else {
      items.insert(items.begin(), left.size(), nullptr);
      currentAdventurers_.insert(currentAdventurers_.begin(), left.begin(), left.end());
    }
  }
  UIInventoryIconsPanel::RefreshInfiniteScroll(std::move(items), refreshPosition);
}

void UIInventoryComparisonPanel::FillItem(int index, EquipmentCardBase& view) {
  if (!AllowEquipping) {
    UIInventoryIconsPanel::FillItem(index, view);
    return;
  }
  const auto i = static_cast<std::size_t>(index);
  if (i >= CurrentItems().size()) return;
  view.SetActive(true);
  // A null item with a hero makes the card draw that hero's empty slot; without a hero the card
  // closes.
  view.Refresh(CurrentItems()[i], i < currentAdventurers_.size() ? currentAdventurers_[i] : nullptr);
}

Adventurer* UIInventoryComparisonPanel::HeroOfRow(const EquipmentCardBase& card) const {
  return dynamic_cast<Adventurer*>(card.CurrentEntity());
}

void UIInventoryComparisonPanel::OnIconClicked(EquipmentCardBase& icon) {
  // With equipping off the hero stays null, so the swap is skipped and the tap only closes the
  // screen.
  Adventurer* hero = AllowEquipping ? HeroOfRow(icon) : nullptr;
  const std::shared_ptr<EquippableItem> equip = CurrentEquip;
  auto* shown = dynamic_cast<EquippableItem*>(icon.Item().get());
  const EquipmentSlot worn = hero && shown ? SlotWorn(*hero, *shown) : EquipmentSlot::NONE;
  EquipmentSlot target = EquipmentSlot::NONE;
  if (equip) target = equip->Slot() == EquipmentSlot::Weapon2h ? EquipmentSlot::Weapon : equip->Slot();
  // A rune takes the place of the rune it is compared with.
  if (GuildUtils::IsSlotActiveRuneSlot(worn) && GuildUtils::IsSlotActiveRuneSlot(target)) target = worn;

  // Asked before anything comes off, so a refusal leaves every hero's gear as it was.
  if (hero && equip && hero->CanEquipItem(*equip, target)) {
    if (shown && worn != EquipmentSlot::NONE) {
      // One object in both hands is a two-handed grip, and both slots have to be emptied for it.
      const bool twoHanded = hero->GetEquippedItem(EquipmentSlot::Weapon) == shown &&
                             hero->GetEquippedItem(EquipmentSlot::Offhand) == shown;
      if ((shown->Slot() == EquipmentSlot::Offhand || shown->Slot() == EquipmentSlot::Weapon2h) && twoHanded) {
        hero->UnEquipItem(EquipmentSlot::Weapon, false, false, false, false);
        hero->UnEquipItem(EquipmentSlot::Offhand, false, false, false, false);
      } else {
        // By the slot it is worn in; a Titan's real off-hand stays when its two-hander comes off.
        hero->UnEquipItem(worn, false, false, false, false);
      }
    }
    // The piece leaves the hero who wore it, so that it is never worn twice.
    if (Adventurer* before = WearerOf(*equip)) before->UnEquipItem(SlotWorn(*before, *equip), false, true, false, true);
    // An active rune slot falls back to the default rune: free it for the piece.
    if (GuildUtils::IsSlotActiveRuneSlot(target)) hero->UnEquipItem(target, true, false, false, true);
    // The row's piece may have come off a slot other than the target, so whatever still sits in
    // the target is removed here.
    if (hero->GetEquippedItem(target)) hero->UnEquipItem(target, false, false, false, true);
    hero->EquipItem(equip, target, false, true);
    // Checked last, on the final set of gear, not on the half-emptied slots in between.
    hero->VerifyAttunement();
  }
  owner_.Close();
}

// ===== The screen ===============================================================================

UIEquipmentComparisonPanel::UIEquipmentComparisonPanel()
    : Node(QStringLiteral("EquipmentComparisonPanel"), false), backable_(*this, ComparisonSettings()) {
  itemCard_ = &Make<UIEquipmentDescriptionPanel>(QStringLiteral("ItemToCraftCard"), false);
  inventory_ = &Make<UIInventoryComparisonPanel>(*this);
  connections_.push_back(reverseOrderToggle_.ValueChanged.Subscribe([this](bool) {
    // Before the first Activate there is no piece to compare, so the toggle only changes its own
    // state.
    if (currentEquip_) RefreshList();
  }));
  connections_.push_back(closeButton_.Clicked.Subscribe([this] { Close(); }));
}

UIEquipmentComparisonPanel::~UIEquipmentComparisonPanel() = default;

void UIEquipmentComparisonPanel::Activate(const std::shared_ptr<EquippableItem>& equip, bool allowEquipping) {
  // This also makes Refresh do nothing before the first piece is set.
  if (!equip) return;
  currentEquip_ = equip;
  if (allowEquipping_ != allowEquipping) {
    // Assigned before the signal, so that a handler reading the property gets the new value.
    allowEquipping_ = allowEquipping;
    Q_EMIT allowEquippingChanged();
  }
  backable_.Enable(false, false, false);
  itemCard_->Refresh(equip, WorkMode::Crafting, false, true, false);
  // RefreshIcons and RefreshInfiniteScroll read these fields, so they are set before RefreshList.
  inventory_->AllowEquipping = allowEquipping;
  inventory_->CurrentFilter = UIInventoryFilterButton::SlotToFilter(equip->Slot());
  inventory_->CurrentEquip = equip;
  RefreshList();
}

void UIEquipmentComparisonPanel::RefreshList() {
  inventory_->Refresh(true, -1, reverseOrderToggle_.isOn(), true, true);
}

}  // namespace zv
