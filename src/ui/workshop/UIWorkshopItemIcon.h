#pragma once
// One job slot of the workshop: an item picture that owns its job. A slot is locked, free, or holds
// one job (crafting an item, upgrading or dismantling an owned one) that is queued until it is paid,
// running, or finished and waiting to be collected. A job's length is counted in work points: every
// won fight that is not a practice takes that arena's experience off every running job.
//
//   state     Locked  Item  IsOnHold  TimerEnded  DurationLeft
//   Locked    yes     none  no        no          0
//   Free      no      none  no        no          0
//   Queued    no      job   yes       no          the whole work
//   Running   no      job   no        no          above 0
//   Finished  no      job   no        yes         0
#include <string>

#include "core/Enums.h"
#include "core/Event.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"

namespace zv {

class EquippableItem;

class UIWorkshopItemIcon : public zv::UIItemIcon {
  Q_OBJECT
  QML_NAMED_ELEMENT(WorkshopSlotState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(bool paid READ PaidIcon CONSTANT)
  ZV_WIDGET(zv::Label, timerText)
  ZV_WIDGET(zv::Label, costText)     // the unlock price of a locked slot
  ZV_WIDGET(zv::Picture, costImage)  // the currency beside it
  ZV_WIDGET(zv::Widget, lockImage)
  ZV_WIDGET(zv::Picture, whiteFill)   // the progress fill, tinted by the item's rarity
  ZV_WIDGET(zv::Picture, timerImage)  // behind the timer text; grey once the job is done
  ZV_WIDGET(zv::Widget, timerObject)  // the timer group, shown while the slot holds a job
  ZV_WIDGET(zv::Widget, boostedParticles)
  ZV_STATE(float, fillAmount, SetFillAmount, 0.0f)
  // A locked slot's price is within what the guild holds now (its price reads green, else red).
  ZV_STATE(bool, affordable, SetAffordable, false)

 public:
  // `paid`: a gem slot rather than a gold slot.
  UIWorkshopItemIcon(QString name, bool paid);
  ~UIWorkshopItemIcon() override;

  bool PaidIcon() const { return paid_; }
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked ? Lock() : Unlock(); }
  void Lock();
  void Unlock();
  bool IsOnHold() const { return onHold_; }
  void SetOnHold(bool onHold);
  bool TimerEnded() const { return timerEnded_; }
  int StartDuration() const { return startDuration_; }
  int DurationLeft() const { return durationLeft_; }
  // Stores the work left and drives the display; at 0 or below the job finishes (once).
  void SetDurationLeft(int value);
  // Work left over the whole work; 0 for a job of no work at all.
  float DurationRatio() const;
  // Free for a new job: unlocked, holding no job.
  bool Available() const { return !locked_ && !timerEnded_ && !onHold_ && durationLeft_ < 1 && !Item(); }
  EquippableItem* Equipment() const;

  // Subscribes the slot to the fights and to the gold and item gains (once, at set-up).
  void Init();
  void StartTimer(int time);
  void OnTimerEnded();
  // Leaves the finished state without finishing anything; the badge drops when asked.
  void StopTimerEnded(bool reduceNotifications);
  // A queued job is paid and starts when the gold and the materials are at hand.
  void RefreshOnHold();
  void OnArenaEnded(const std::string& id, int empowerLevel);
  // Empties the slot: no job, no work, not queued, not boosted, not finished (the badge untouched).
  void Release();
  // The workshop was hidden: the fill catches up from here when it shows again.
  void StoreLastDuration() { lastDuration_ = static_cast<float>(durationLeft_); }

  WorkMode CurrentMode = WorkMode::Crafting;
  int GoldCost = 0;              // the gold price of unlocking this gold slot
  ItemList DismantlingItems;     // what a dismantling job gives back (copies owned by the slot)
  int DismantlingGold = 0;       // and its gold
  bool IsDoubleUpgrade = false;  // the upgrade job raises the item by two steps
  int GrantedSteps = 0;          // how far a collection that failed part-way got
  bool Boosted = false;          // the job gains boosted progress until it ends

  // Raised when a job finishes (after the badge rose).
  Event<UIWorkshopItemIcon&> Finished;

 protected:
  void OnSetItem() override;
  void ClearIcon() override;
  void Update(float dt) override;

 private:
  bool paid_;
  bool locked_ = false;
  bool onHold_ = false;
  bool timerEnded_ = false;
  int startDuration_ = 0;
  int durationLeft_ = 0;
  float lastDuration_ = 0;
  Connection fightEnded_;
  Connection goldGained_;
  Connection itemAdded_;
};

// The workshop tree's values for an item: the upgrade level a freshly crafted copy starts at, and the
// roll of an upgrade that raises two steps at once (one percent per point of the item's node).
int GetBaseUpgradeLevel(const EquippableItem& equip);
bool ShouldSkipUpgrade(const EquippableItem& equip);

}  // namespace zv
