#pragma once
// The stats card of one combatant, item or ability: name, portrait, path points, innate stats, the
// stat fields that apply, a hero's equipment, and the health and stamina bars, which follow the
// combatant every frame. It opens and closes through its screen component.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QVariantList>

#include "core/Enums.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/Counters.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Ability;
class Adventurer;
class EquippableItem;
class Entity;
class UIEntityStatsPanel;

// One equipment slot on a hero's card: the item the hero wears there, or, for a hero not yet recruited,
// the starting item meant for it.
class UIStatsCardEquipmentIcon : public zv::UIItemIcon {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatsCardEquipmentIconState)
  QML_UNCREATABLE("owned by a card")
 public:
  UIStatsCardEquipmentIcon(EquipmentSlot slot, QString name);
  EquipmentSlot Slot() const { return slot_; }
  Adventurer* CurrentAdventurer() const { return adventurer_; }
  void SetCurrentAdventurer(Adventurer* hero) { adventurer_ = hero; }
  UIEntityStatsPanel* StatsPanel = nullptr;

 protected:
  // Everything on a hero's card is the hero's own: the worn mark would say nothing.
  void OnSetItem() override { equippedImage()->SetShown(false); }

 private:
  EquipmentSlot slot_;
  Adventurer* adventurer_ = nullptr;
};

// One stat line of the card: the stat's picture and name, or its value.
class StatFieldState : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(StatFieldState)
  QML_UNCREATABLE("owned by a card")
  ZV_WIDGET(zv::Widget, line)
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Label, title)
 public:
  explicit StatFieldState(AttributeType type, QObject* parent = nullptr);
  AttributeType Type() const { return type_; }
  void SetType(AttributeType type);
  // Picture and name of the stat.
  void Refresh();

 private:
  AttributeType type_ = AttributeType::NONE;
};

class UIEntityStatsPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(EntityStatsState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList fields READ fieldObjects CONSTANT)
  Q_PROPERTY(QVariantList gearIcons READ gearIconObjects CONSTANT)
  Q_PROPERTY(QVariantList runeIcons READ runeIconObjects CONSTANT)
  // The regular rune layout: the rune slots without the fifth active rune, which only the Spellweave
  // layout shows.
  Q_PROPERTY(QVariantList regularRuneIcons READ regularRuneIconObjects CONSTANT)
  ZV_WIDGET(zv::Label, nameField)
  ZV_WIDGET(zv::Label, pathPointsField)
  ZV_WIDGET(zv::Picture, portrait)
  ZV_WIDGET(zv::Picture, characterImage)
  ZV_WIDGET(zv::Widget, runeTip)
  ZV_WIDGET(zv::Widget, weaponTip)
  ZV_WIDGET(zv::Widget, targetingTip)
  ZV_WIDGET(zv::Label, targetingText)
  ZV_WIDGET(zv::Widget, bonusDamageTip)
  ZV_WIDGET(zv::Widget, runeSetRegular)
  ZV_WIDGET(zv::Widget, runeSetSpellweave)
  // The health bar shows the maximum health, and after a fight the lowest health reached; the stamina
  // bar follows the rest while the hero rests.
  Q_PROPERTY(zv::UISlidingBar* healthBar READ healthBar CONSTANT)
  Q_PROPERTY(zv::UISlidingBar* staminaBar READ staminaBar CONSTANT)
  ZV_WIDGET(zv::Button, removeRunesButton)
  ZV_WIDGET(zv::Button, removeItemsButton)
  // What the card shows: a combatant's card carries bars, portrait and equipment; an item's or an
  // ability's card only the stats that it touches.
  ZV_STATE(bool, describesCombatant, SetDescribesCombatant, false)
  // The card's close control, where it opens as a popup of its own.
  ZV_WIDGET(zv::Button, closeButton)
  // The equipment slots a hero's card shows, when a higher module gives them, and the view that draws
  // them.
  Q_PROPERTY(QObject* equipmentSlots READ equipmentSlots CONSTANT)
  Q_PROPERTY(QString equipmentSlotsView READ equipmentSlotsView CONSTANT)

 public:
  // `displayFieldsName`: the stat fields show the stat's name rather than a value.
  explicit UIEntityStatsPanel(QString name, bool displayFieldsName = true, ScreenSettings settings = {});

  void Init(Entity* entity, bool showLowestHealth, bool eternal);
  void Init(EquippableItem* item);
  void Init(Ability* ability);
  void Refresh();
  void RefreshFields();
  void RefreshEquipmentIcons();
  void RefreshBars();
  void RemoveAllRunes();
  void RemoveAllItems();

  Entity* GetEntity() const { return entity_; }
  UISlidingBar* healthBar() { return &healthBar_; }
  UISlidingBar* staminaBar() { return &staminaBar_; }
  EquippableItem* Equipment() const { return equipment_; }
  Ability* GetAbility() const { return ability_; }
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& BackableObject() { return backable_; }
  // Offers an automatic tutorial (the game's WalletScreens::ShowTutorial).
  std::function<void(AutoTutorials)> showTutorial;
  // Shows the card's combatant in the equipment slots, when the card has them. The slots and their
  // view are given while the scene is built, before any view loads.
  std::function<void(UIEntityStatsPanel&)> refreshEquipmentSlots;
  void SetEquipmentSlots(QObject* slots, QString view) {
    equipmentSlots_ = slots;
    equipmentSlotsView_ = std::move(view);
  }
  QObject* equipmentSlots() const { return equipmentSlots_; }
  const QString& equipmentSlotsView() const { return equipmentSlotsView_; }
  // Whether the hero is in the player's guild; a hero that is not shows its starting items. Unset, the
  // game's recruited heroes are asked.
  std::function<bool(const Adventurer&)> isRecruited;

  // The card's equipment slots: gear first, then the active runes, the hero's own rune and the
  // passive runes.
  const std::vector<UIStatsCardEquipmentIcon*>& EquipmentIcons() const { return equipmentIcons_; }
  UIStatsCardEquipmentIcon* EquipmentIcon(EquipmentSlot slot) const;
  QVariantList gearIconObjects() const;
  QVariantList runeIconObjects() const;
  QVariantList regularRuneIconObjects() const;

  const std::vector<std::unique_ptr<StatFieldState>>& Fields() const { return fields_; }
  QVariantList fieldObjects() const;
  Q_PROPERTY(QObject* innateStat READ innateStatObject CONSTANT)
  Q_PROPERTY(QObject* innateStat2 READ innateStat2Object CONSTANT)
  QObject* innateStatObject() const { return innate_[0].get(); }
  QObject* innateStat2Object() const { return innate_[1].get(); }

 protected:
  void Update(float dt) override;

 private:
  void ShowCard();
  bool Recruited(const Adventurer& hero) const;
  void RefreshHeroEquipmentIcons(Adventurer& hero);

  UIBackableObject backable_;
  bool displayFieldsName_;
  Entity* entity_ = nullptr;
  EquippableItem* equipment_ = nullptr;
  Ability* ability_ = nullptr;
  UISlidingBar healthBar_{QStringLiteral("HealthBar"), {.showMaxValue = true}};
  UISlidingBar staminaBar_{QStringLiteral("StaminaBar"), {.isHealthBar = false}};
  std::vector<std::unique_ptr<StatFieldState>> fields_;
  std::array<std::unique_ptr<StatFieldState>, 2> innate_;
  std::vector<UIStatsCardEquipmentIcon*> equipmentIcons_;
  std::size_t gearCount_ = 0;
  Connection removeRunes_, removeItems_, close_;
  QObject* equipmentSlots_ = nullptr;
  QString equipmentSlotsView_;
};

// The stat's name as players read it ("Critical Damage").
QString StatName(AttributeType type);

}  // namespace zv
