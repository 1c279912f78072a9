#pragma once
// The card of a piece of equipment: the plain card's picture, name and line, plus its stat lines (the
// piece's bonuses at their upgraded values, with the infusions of the same stat added to them and
// the other infusions after), its infusion slots, the portrait of the hero wearing it, a rune's cost
// and the ability, help, infusion and upgrade buttons. It is also the row of every item list, and,
// given a hero, the card of what that hero wears in a slot.
//
// UIInfusionDescriptionPanel is the card of an infusion: its stat line, the piece it sits in and the
// hero wearing that piece. Both are rows of the item lists, on their shared base.
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "ui/items/UIItemDescriptionPanel.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/roster/UIStatField.h"

namespace zv {

class Adventurer;
class Entity;
class EquippableItem;

// One infusion slot of a card: its frame, the infusion's picture and the lock mark.
class CardInfusionSlotState : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(CardInfusionSlotState)
  QML_UNCREATABLE("owned by a card")
  ZV_WIDGET(zv::Widget, frame)
  ZV_WIDGET(zv::Picture, image)
  ZV_WIDGET(zv::Widget, lock)
 public:
  using QObject::QObject;
};

// What the equipment and infusion cards share, and what an item list's rows are: the stat lines, the
// infusion slots, the wearer's portrait, the selection look, the new-recipe mark and the row's tap.
// The equipment card's own parts (description line, slot picture, rune cost, help, infusion and upgrade
// buttons, the portrait of an empty slot) stay null on an infusion card, which has none of them.
class EquipmentCardBase : public zv::ItemCardBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(EquipmentCardBaseState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIEntityIcon* equippedEntity READ equippedEntity CONSTANT)
  Q_PROPERTY(QVariantList fields READ fieldObjects CONSTANT)
  Q_PROPERTY(QVariantList infusionSlots READ infusionSlotObjects CONSTANT)
  ZV_WIDGET(zv::Picture, background)  // carries the selection look
  ZV_WIDGET(zv::Button, tapped)       // a row's tap
  ZV_WIDGET(zv::Label, totalQuantity)
  ZV_WIDGET(zv::Widget, lockedInCombatImage)
  ZV_WIDGET(zv::Widget, newIcon)
  ZV_WIDGET(zv::Label, secondLineShort)
  ZV_WIDGET(zv::Label, kindLine)  // "Tier 2 · 1H Weapon": the piece's tier and what it is
  // The stat lines' arrangement: filled row by row (else column by column) with a fixed count of
  // columns (else rows), and the area's scale.
  ZV_STATE(bool, gridByRows, SetGridByRows, false)
  ZV_STATE(int, gridCount, SetGridCount, 2)
  ZV_STATE(float, statsScale, SetStatsScale, 1.0f)
  ZV_STATE(int, lineCount, SetLineCount, 0)

 public:
  // The most bonuses an authored piece carries (a content test holds the records to it); a card has
  // room for those and one line per infusion.
  static constexpr int kMostBonuses = 3;
  static constexpr int kStatLines = kMostBonuses + 3;

  ~EquipmentCardBase() override;

  using ItemCardBase::Refresh;
  // The piece (or none, for an empty slot) as it stands for this hero; no hero hides the card.
  virtual void Refresh(std::shared_ptr<InventoryItem> item, Entity* currentEntity);
  void Refresh();
  virtual void RefreshCurrentlyEquipped(const EquippableItem& equip);

  // Bound to the card's buttons.
  void OnIconClicked(UIItemIcon& icon);
  void OnHelpClicked();
  void OnInfusionClicked();
  void UpgradeItem();
  // For the lists: a tap on a row clears its new-recipe mark.
  void OnNewClicked();
  void RefreshNewIcon();

  Entity* CurrentEntity() const { return currentEntity_; }
  Adventurer* CurrentAdventurer() const;
  const std::vector<std::unique_ptr<UIStatField>>& Fields() const { return fields_; }
  CardInfusionSlotState& InfusionSlot(int i) { return *infusionSlots_[static_cast<std::size_t>(i)]; }
  // The lines shown by the last refresh.
  int ShownLines() const { return lineCount(); }

  UIEntityIcon* equippedEntity() { return &equippedEntity_; }
  QVariantList fieldObjects() const;
  QVariantList infusionSlotObjects() const;

 protected:
  // The equipment card's own parts.
  struct EquipmentParts {
    Widget* attunementIcon = nullptr;  // shown beside a rune's cost
    Label* rpCost = nullptr;           // a rune's cost
    Button* infusionClickable = nullptr;
    Button* helpImage = nullptr;
    Picture* bigEntityIcon = nullptr;  // the hero's portrait for an empty slot
    Button* upgradeButton = nullptr;
  };

  EquipmentCardBase(QString name, bool popup, int statLines);
  // Called once by each kind of card from its constructor; binds the buttons it has.
  void SetEquipmentParts(const EquipmentParts& parts);

  void OnCreate() override;
  void OnHide() override { currentEntity_ = nullptr; }
  void RefreshFields(bool locationDescription) override;
  void ClearDescription() override;
  void RefreshInfusionSlots(const EquippableItem& equip);
  void RefreshStatsFields(const EquippableItem& equip);
  void RefreshFieldsWeapon(const EquippableItem& weapon);
  void RefreshFieldsRune(const EquippableItem& rune);
  void HideAllLines();
  EquippableItem* DrawnPiece() const;

  Entity* currentEntity_ = nullptr;
  UIEntityIcon equippedEntity_;
  std::vector<std::unique_ptr<UIStatField>> fields_;
  std::array<std::unique_ptr<CardInfusionSlotState>, 3> infusionSlots_;
  EquipmentParts equipmentParts_;

 private:
  std::vector<Connection> buttons_;
};

// The equipment card: a popup, a row of an item list, or the card of what a hero wears in a slot.
class UIEquipmentDescriptionPanel final : public zv::EquipmentCardBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(EquipmentCardState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Label, doubleFirstLine)
  ZV_WIDGET(zv::Picture, iconTypeImage)
  ZV_WIDGET(zv::Widget, attunementIcon)
  ZV_WIDGET(zv::Label, rpCost)
  ZV_WIDGET(zv::Button, infusionClickable)
  ZV_WIDGET(zv::Button, helpImage)
  ZV_WIDGET(zv::Picture, bigEntityIcon)
  ZV_WIDGET(zv::Button, upgradeButton)

 public:
  UIEquipmentDescriptionPanel(QString name, bool popup, int statLines = kStatLines);
};

class UIInfusionDescriptionPanel final : public zv::EquipmentCardBase {
  Q_OBJECT
  QML_NAMED_ELEMENT(InfusionCardState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIItemIcon* infusedItemIcon READ infusedItemIcon CONSTANT)
  ZV_WIDGET(zv::Picture, adventurerPortrait)
  ZV_WIDGET(zv::Widget, portraitFrame)

 public:
  UIInfusionDescriptionPanel(QString name, bool popup);

  // Always opens: the work mode, `enable` and `locationDescription` play no part.
  void Refresh(std::shared_ptr<InventoryItem> item, WorkMode workmode, bool selected, bool enable,
               bool locationDescription) override;
  void Refresh(std::shared_ptr<InventoryItem> item, Entity* currentEntity) override;
  void RefreshCurrentlyEquipped(const EquippableItem& equip) override;

  UIItemIcon* infusedItemIcon() { return &infusedItemIcon_; }

 protected:
  void ClearDescription() override {}

 private:
  UIItemIcon infusedItemIcon_;
};

}  // namespace zv
