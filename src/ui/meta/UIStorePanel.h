#pragma once
// The Store tab's page: three permanent upgrades bought with gems (quest speed, empower, rest), each on
// a card with its level, what the next level brings, its price and a row of progress circles. A card's
// buy button opens the confirmation; its confirm button buys through the game manager and the page
// shows the new level. The levels live in the saved state that every slot shares; the page keeps none.
#include <QVariantList>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIGetGemsButton.h"

namespace zv {

enum class StoreUpgrade { QuestSpeed = 0, Empower = 1, Rest = 2 };

// One card of the page. `title` is empty on the empower card, which says it all in `text`.
class UIStoreCard : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(StoreCardState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(int upgrade READ upgrade CONSTANT)
  Q_PROPERTY(QVariantList circles READ circles CONSTANT)
  Q_PROPERTY(zv::UIGetGemsButton* getGemsButton READ getGemsButton CONSTANT)
  ZV_WIDGET(zv::Label, cost1)
  ZV_WIDGET(zv::Label, cost2)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Button, buyButton)

 public:
  UIStoreCard(StoreUpgrade upgrade, int circles);
  ~UIStoreCard() override;

  StoreUpgrade Upgrade() const { return upgrade_; }
  int upgrade() const { return static_cast<int>(upgrade_); }
  QVariantList circles() const;
  UIGetGemsButton* getGemsButton() { return &getGems_; }
  const std::vector<std::unique_ptr<Picture>>& Circles() const { return circles_; }

  // Fills `filled` circles of the row (every one when `all`); circles from index 5 on show only
  // while the level is above 4.
  void ShowCircles(int level, bool all);

 private:
  StoreUpgrade upgrade_;
  std::vector<std::unique_ptr<Picture>> circles_;
  UIGetGemsButton getGems_;
};

// The confirmation of one purchase: what it brings, its price, confirm and cancel.
class UIStoreConfirmPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(StoreConfirmState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Label, cost)
  ZV_WIDGET(zv::Picture, icon)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, cancelButton)

 public:
  UIStoreConfirmPanel();
  UIBackableObject* screen() { return &backable_; }
  void Close() { backable_.Disable(false, true, true, false); }

 private:
  UIBackableObject backable_;
};

class UIStorePanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(StorePageState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIStoreCard* questSpeed READ questSpeed CONSTANT)
  Q_PROPERTY(zv::UIStoreCard* empower READ empower CONSTANT)
  Q_PROPERTY(zv::UIStoreCard* rest READ rest CONSTANT)

 public:
  // The circles of each card: one per level up to its cap.
  static constexpr int kQuestSpeedCircles = 4;
  static constexpr int kEmpowerCircles = 5;
  static constexpr int kRestCircles = 5;
  static constexpr int kMaxSpeedGate = 50;

  UIStorePanel();
  ~UIStorePanel() override;

  UIBackableObject* screen() { return &backable_; }
  UIStoreCard* questSpeed() { return questSpeed_; }
  UIStoreCard* empower() { return empower_; }
  UIStoreCard* rest() { return rest_; }
  UIStoreCard& Card(StoreUpgrade upgrade);
  // Built beside the page, on the Global stack; the page fills and answers it.
  void SetConfirmation(UIStoreConfirmPanel& confirm);
  UIStoreConfirmPanel* Confirmation() const { return confirm_; }

  void RefreshAll();
  void ToggleEnable();
  // The speed factor of quest-speed level `count`: "x1.25", "x2"; empty for a level the tuning lacks.
  static std::string CalculateSpeedMultiplier(int count);
  // The guild level the next quest-speed level needs, at quest-speed level `level`; 0 for none.
  static int SpeedGate(int level);

  // The price and cap of each upgrade, and whether the player may buy one more level now: enough
  // gems, below the cap and, for quest speed, at the guild level it needs.
  static int Cost(StoreUpgrade upgrade);
  static int Level(StoreUpgrade upgrade);
  static int Max(StoreUpgrade upgrade);
  static bool CanBuy(StoreUpgrade upgrade);

  // A card's buy button: the confirmation for that upgrade.
  void OpenConfirmation(StoreUpgrade upgrade);
  // The confirmation's confirm button: buys when it still may, refreshes the page and closes.
  void Confirm();
  StoreUpgrade Pending() const { return pending_; }

 protected:
  void OnEnable() override { RefreshAll(); }

 private:
  void RefreshQuestSpeed();
  void RefreshEmpower();
  void RefreshRest();
  // The card's price texts and its get-gems button; a card at its cap has nothing to buy gems for.
  void PriceCard(UIStoreCard& card, int cost, bool atCap);

  UIBackableObject backable_;
  UIStoreCard* questSpeed_ = nullptr;
  UIStoreCard* empower_ = nullptr;
  UIStoreCard* rest_ = nullptr;
  UIStoreConfirmPanel* confirm_ = nullptr;
  StoreUpgrade pending_ = StoreUpgrade::QuestSpeed;
  std::vector<Connection> taps_;
};

}  // namespace zv
