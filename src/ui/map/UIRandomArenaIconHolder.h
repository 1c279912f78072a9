#pragma once
// The map slot of one daily reflection kind (aspect, void, Veviz). It holds the kind's variant arenas,
// one arena button each, and shows one of them a day once the kind is bought and ten areas are open:
// the variant of index (UTC day of the year) modulo (number of variants), so every player meets the
// same one on the same day. Each daily switch moves the kind's difficulty count, which the reflection
// foes read: down when yesterday's variant was left standing, up when it was beaten. A beaten variant
// stays hidden until the next switch.
//
// The kinds are bought with gems, in order (void after aspect, Veviz after void), through the buying
// dialog that the slot's buy marker opens; the get-gems button takes the buy button's place while the
// gems are short. The interface root calls the slot (DailyArenaHolder); the flags, the index and the
// count live in the save slot, the purchase in the whole save.
#include <QVariantList>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Event.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIGetGemsButton.h"
#include "ui/shell/UIManager.h"

namespace zv {

// The dialog that sells one reflection kind.
class UIReflectionBuyPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ReflectionBuyPanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIGetGemsButton* getGemsButton READ getGemsButton CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, description)
  ZV_WIDGET(zv::Label, gemCostText)  // "Cost: " and the price, red while the gems are short
  ZV_WIDGET(zv::Picture, picture)
  ZV_WIDGET(zv::Button, buyButton)
  ZV_WIDGET(zv::Button, closeButton)
  ZV_WIDGET(zv::Pose, pose)

 public:
  explicit UIReflectionBuyPanel(DailyArenaType type);

  UIBackableObject* screen() { return &backable_; }
  UIGetGemsButton* getGemsButton() { return &getGems_; }

 private:
  ClipPlayer clips_;
  UIBackableObject backable_;
  UIGetGemsButton getGems_;
  Connection closeTapped_;
};

class UIRandomArenaIconHolder : public zv::Node, public DailyArenaHolder {
  Q_OBJECT
  QML_NAMED_ELEMENT(RandomArenaHolderState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
  Q_PROPERTY(int arenaType READ arenaType CONSTANT)
  Q_PROPERTY(zv::UIReflectionBuyPanel* unlockPanel READ unlockPanel CONSTANT)
  Q_PROPERTY(bool purchased READ purchased NOTIFY purchasedChanged)
  ZV_WIDGET(zv::Button, unlockIcon)  // the buy marker: shown while the kind can be bought

 public:
  static constexpr int kDefaultGemCost = 1500;
  static constexpr int kAreasNeeded = 10;

  // One variant per arena identifier, in authored order.
  UIRandomArenaIconHolder(DailyArenaType type, const std::vector<std::string>& variantIDs,
                          int gemCost = kDefaultGemCost);

  // ---- DailyArenaHolder -----------------------------------------------------------------
  DailyArenaType ArenaType() const override { return type_; }
  // Start-up: listens to the won fights, tags the variants' arenas with the kind, hides every variant
  // and shows the stored one when its flag is set.
  void Initialize() override;
  // The daily switch.
  void OnNewDay() override;

  // A won fight that is no practice: today's variant, beaten, hides until the next switch.
  void OnFightCompleted(const std::string& arenaID, int empower);
  // The dialog's buy button: spends the price and runs the switch, so today's variant shows.
  void OnReflectionsUnlocked();
  // Today's variant refreshed as a reflection again, without a switch (the count was edited).
  void RefreshRef();
  // The dialog's price line, the buy marker and the get-gems button, as the map shows the slot.
  void RefreshSlot();

  // The difficulty count of the kind, in the save slot.
  int CurrentReflectionScalingCount() const;
  void SetCurrentReflectionScalingCount(int count);
  // The range the switch clamps the count to: the settings' bounds over the scaling per count,
  // rounded (ties to even); the top is 1,000,000 in Endless.
  static int MinScalingCount();
  static int MaxScalingCount();
  // The variant a date shows: (day of the year) modulo (number of variants).
  int VariantIndexOn(int dayOfYear) const;

  // Saved state of the kind: false or -1 for a value outside the three kinds.
  bool DailyArenaActive() const;
  int CurrentDailyArena() const;
  bool ReflectionsPurchased() const;
  // The marker shows: not bought, ten areas open, and the kind before it bought.
  bool CanBeBought() const;

  QVariantList buttons() const;
  int arenaType() const { return static_cast<int>(type_); }
  bool purchased() const { return ReflectionsPurchased(); }
  UIReflectionBuyPanel* unlockPanel() { return &unlockPanel_; }
  const std::vector<UIArenaIcon*>& Variants() const { return variants_; }
  UIArenaIcon* Variant(int index) const;
  int GemCost() const { return gemCost_; }
  Q_SIGNAL void purchasedChanged();

 protected:
  void OnEnable() override;

 private:
  void SetDailyArenaActive(bool active);
  void SetCurrentDailyArena(int index);
  void SetReflectionsPurchased();
  void HideAll();

  DailyArenaType type_;
  int gemCost_;
  std::vector<UIArenaIcon*> variants_;
  UIReflectionBuyPanel unlockPanel_;
  Connection combatFinished_;
  Connection buyTapped_;
};

}  // namespace zv
