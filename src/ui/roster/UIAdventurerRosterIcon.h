#pragma once
// One roster tile: a recruited hero's portrait, name, health and stamina, what the hero is doing, and
// the hero's rest. The rest lives here, not in the hero: the tile holds the rest timer, heals the
// wounds on each of its ticks and ends the rest. A tap on the timer of a resting hero offers the
// instant rest of that one hero (gold, a ticket or an advert); on the timer of a fighting hero it goes
// to the fight. The move buttons reorder the roster, hero and tile together, so a running rest stays
// with its hero.
#include <vector>

#include "clock/Timer.h"
#include "core/Event.h"
#include "flow/GameScreens.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/Counters.h"

namespace zv {

class Adventurer;
class UIAdventurerRosterPage;

class UIAdventurerRosterIcon : public zv::Node, public RosterTile {
  Q_OBJECT
  QML_NAMED_ELEMENT(RosterTileState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Picture, portrait)
  ZV_WIDGET(zv::Button, portraitButton)
  ZV_WIDGET(zv::Label, nameText)
  Q_PROPERTY(zv::UISlidingBar* healthBar READ healthBar CONSTANT)
  Q_PROPERTY(zv::UISlidingBar* staminaBar READ staminaBar CONSTANT)
  ZV_WIDGET(zv::Picture, overlay)     // rest or fight picture over the portrait
  ZV_WIDGET(zv::Widget, levelUpPlus)  // path points wait to be spent
  ZV_WIDGET(zv::Button, timerButton)  // the timer group
  ZV_WIDGET(zv::Label, timerText)
  ZV_WIDGET(zv::Button, restButton)
  ZV_WIDGET(zv::Button, moveButton)  // the move group
  ZV_WIDGET(zv::Label, moveText)
  ZV_WIDGET(zv::Button, moveUpArrow)
  ZV_WIDGET(zv::Button, moveDownArrow)

 public:
  UIAdventurerRosterIcon(UIAdventurerRosterPage& page, QString name);

  void Init(Adventurer& adventurer);
  UISlidingBar* healthBar() { return &healthBar_; }
  UISlidingBar* staminaBar() { return &staminaBar_; }

  // RosterTile
  Adventurer* CurrentAdventurer() const override { return currentAdventurer_; }
  float RemainingTime() const override { return restTimer_.TimeRemainingf(); }
  void StartRest(int restTime) override;
  void HealHero() override;

  void StartRest(bool save);
  int CalculateRestTime() const;
  void OnRestEnded(bool instantRest);
  void TimerButtonPressed();
  void InstantRestHero();
  void InstantRestHeroTicket();
  void OnMoveButtonPressed();
  void StartMove();
  void StopMove();
  void MoveUp();
  void MoveDown();
  void OnHeroPortraitClicked();

  bool IsMoving() const { return isMoving_; }
  bool Resting() const { return restTimer_.Started(); }
  float HealingRate() const { return healingRate_; }
  // The gold that rests this hero at once: what resting all would charge for this hero alone.
  int InstantRestPrice() const;

 protected:
  void Update(float dt) override;
  void OnDisable() override;

 private:
  void TickTimer(float dt);
  void OnAdventurerPageClosed();
  void RefreshOverlay();
  void RefreshHealthBar();
  void RefreshRestButton();
  void RefreshMoveArrows();
  void RefreshCombatTimer();
  void RefreshInstantRestPopup();
  int Index() const;

  UIAdventurerRosterPage& page_;
  Timer restTimer_;
  Adventurer* currentAdventurer_ = nullptr;
  float healingRate_ = 0;
  bool isMoving_ = false;
  std::vector<Connection> taps_;
  UISlidingBar healthBar_{QStringLiteral("HealthBar"), {}};
  UISlidingBar staminaBar_{QStringLiteral("StaminaBar"), {.isHealthBar = false}};
};

}  // namespace zv
