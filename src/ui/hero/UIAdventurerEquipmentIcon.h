#pragma once
// One equipment or rune slot of a hero's card: the worn item with its infusion slots and the
// recommendation mark, the slot's placeholder while it is empty, rune items in the skill frame of the
// slot's place in the rune row. A tap opens the equipment selection for the slot, the item card of an
// amplifier, or, on the team setup, first the ability popup of the worn piece.
//
// HeroEquipmentSlots holds the slots of one card, in the order the card draws them.
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"

namespace zv {

class Adventurer;
class EquippableItem;
class UIEntityStatsPanel;

// One infusion slot of a worn piece: the slot shows while the piece has it, the picture while it is
// filled.
class InfusionSlotState : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(InfusionSlotState)
  QML_UNCREATABLE("owned by an equipment slot")
  ZV_WIDGET(zv::Widget, slot)
  ZV_WIDGET(zv::Picture, picture)
 public:
  using QObject::QObject;
};

class UIAdventurerEquipmentIcon : public zv::UIItemIcon {
  Q_OBJECT
  QML_NAMED_ELEMENT(EquipmentSlotState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QVariantList infusionSlots READ infusionSlotObjects CONSTANT)
  Q_PROPERTY(bool rune READ rune CONSTANT)
  ZV_WIDGET(zv::Widget, newRecommendationImage)

 public:
  static constexpr int kInfusionSlots = 3;

  UIAdventurerEquipmentIcon(EquipmentSlot slot, SkillIconPosition position, QString name);

  EquipmentSlot Slot() const { return slot_; }
  SkillIconPosition Position() const { return position_; }
  bool rune() const;
  Adventurer* CurrentAdventurer() const { return adventurer_; }
  void SetCurrentAdventurer(Adventurer* hero) { adventurer_ = hero; }
  UIEntityStatsPanel* StatsPanel = nullptr;

  void RefreshInfusionSlots(const EquippableItem* equip);
  void RefreshRecommandations();
  void OnClick() override;

  InfusionSlotState& InfusionSlot(int k) { return *infusionSlots_.at(static_cast<std::size_t>(k)); }
  QVariantList infusionSlotObjects() const;

 protected:
  void OnSetItem() override;
  std::optional<PictureRef> GetBorderSprite() const override;
  std::optional<PictureRef> GetHighlightSprite() const override;
  std::optional<PictureRef> GetBackgroundSprite() const override;

 private:
  bool WearsRune() const;

  EquipmentSlot slot_;
  SkillIconPosition position_;
  Adventurer* adventurer_ = nullptr;
  std::array<std::unique_ptr<InfusionSlotState>, kInfusionSlots> infusionSlots_;
};

// The slots of one hero card: seven for gear, the active runes, the hero's own rune and the three
// path rewards. Refresh shows a hero's worn items in all of them.
class HeroEquipmentSlots : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(HeroEquipmentSlotsState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QVariantList gear READ gear CONSTANT)
  Q_PROPERTY(QVariantList runes READ runes CONSTANT)
  Q_PROPERTY(QVariantList passives READ passives CONSTANT)

 public:
  // `runeSlots` is 4 or 5: the fifth active rune slot shows on cards that have room for it.
  explicit HeroEquipmentSlots(int runeSlots = 5, QString name = QStringLiteral("EquipmentSlots"));

  void Refresh(Adventurer* hero, UIEntityStatsPanel* card);
  void RefreshRecommandations();
  UIAdventurerEquipmentIcon* SlotIcon(EquipmentSlot slot) const;
  const std::vector<UIAdventurerEquipmentIcon*>& All() const { return all_; }

  QVariantList gear() const { return List(gear_); }
  QVariantList runes() const { return List(runes_); }
  QVariantList passives() const { return List(passives_); }

 private:
  static QVariantList List(const std::vector<UIAdventurerEquipmentIcon*>& icons);
  UIAdventurerEquipmentIcon& Add(std::vector<UIAdventurerEquipmentIcon*>& row, EquipmentSlot slot,
                                 SkillIconPosition position);

  std::vector<UIAdventurerEquipmentIcon*> gear_, runes_, passives_, all_;
};

}  // namespace zv
