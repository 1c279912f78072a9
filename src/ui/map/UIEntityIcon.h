#pragma once
// The portrait slot: one combatant, hero or enemy, at one combat position or in a list. It shows the
// portrait, background, border, health bar and, when empty at a position, a plus mark; it can be
// locked, highlighted and marked red, and reports taps to its listeners.
//
// A slot tied to a position writes that position into the entity it shows, so slots of lists (picker
// entries, result rows, roster tiles, descriptions) are made with CombatPosition::NONE.
#include "core/Enums.h"
#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/Counters.h"

namespace zv {

class Entity;

class UIEntityIcon : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(EntityIconState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Picture, background)
  ZV_WIDGET(zv::Picture, entityIcon)
  ZV_WIDGET(zv::Picture, border)
  ZV_WIDGET(zv::Picture, deadImage)
  ZV_WIDGET(zv::Picture, plusImage)
  ZV_WIDGET(zv::Button, button)
  // The view's state flags: what the border and background pictures stand for, as colours.
  ZV_STATE(bool, locked, SetLockedState, false)
  ZV_STATE(bool, highlighted, SetHighlightedState, false)
  ZV_STATE(bool, red, SetRedState, false)
  Q_PROPERTY(bool isEnemy READ IsEnemy CONSTANT)
  Q_PROPERTY(int position READ PositionNumber CONSTANT)
  // The health bar: its front value, and the trailing fill a timed change leaves behind it.
  Q_PROPERTY(zv::UISlidingBar* healthBar READ healthBar CONSTANT)

 public:
  using ClickAction = Event<UIEntityIcon&>;

  UIEntityIcon(QString name, bool isEnemy, CombatPosition position, bool hasHealthBar = true);

  // Shows the entity, or nothing. `showStaminaBar` is for slots that derive from this one.
  virtual void Init(Entity* entity, bool showFullIcon, bool hideNoHPEntity, bool showStaminaBar, bool eternal);
  void Lock();
  void SetHighlight(bool value);
  void SetRed(bool value);
  // The slot's button: ignored while locked, else every listener hears of this slot.
  void OnClicked();

  ClickAction OnClickedEvent;

  CombatPosition Position() const { return position_; }
  int PositionNumber() const { return static_cast<int>(position_); }
  Entity* GetEntity() const { return entity_; }
  bool IsLocked() const { return isLocked_; }
  bool IsHighlighted() const { return isHighlighted_; }
  bool IsEnemy() const { return isEnemy_; }
  std::size_t ListenersCount() const { return OnClickedEvent.Count(); }
  UISlidingBar* healthBar() { return &healthBar_; }

 private:
  bool isEnemy_;
  CombatPosition position_;
  bool hasHealthBar_;
  Entity* entity_ = nullptr;
  bool isHighlighted_ = false;
  bool isLocked_ = false;
  Connection clicked_;
  UISlidingBar healthBar_{QStringLiteral("HealthBar"), {}};
};

}  // namespace zv
