#pragma once
// The popup of a slot that holds a running or queued job: its progress, a boost for gems or by a
// rewarded advert (a boosted job gains several times the arena experience from every fight until it
// ends), and the cancel button, which gives back what a running craft or upgrade cost, or just takes
// a queued job out of the queue. For a queued job it lists the gold and materials still missing, with
// the buy marks of the enhancement materials.
//
// The popup remembers its slot from opening until a boost uses it, so an advert that ends after the
// popup was closed still boosts that slot.
#include <QVariantList>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/workshop/UIIngredientDescription.h"

namespace zv {

class UIWorkshopItemIcon;

class UIWorkshopIconTappedPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(BusySlotState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList ingredients READ ingredients CONSTANT)
  ZV_WIDGET(zv::Button, boostSlotButton)
  ZV_WIDGET(zv::Button, boostAdButton)
  ZV_WIDGET(zv::Picture, itemIcon)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, progress)
  ZV_WIDGET(zv::Label, boostText)
  ZV_WIDGET(zv::Label, boostedGemCost)
  ZV_WIDGET(zv::Label, cancelText)
  ZV_WIDGET(zv::Button, cancelButton)
  ZV_WIDGET(zv::Button, closeButton)
  ZV_WIDGET(zv::Widget, boostObject)
  ZV_WIDGET(zv::Widget, largeBackground)
  ZV_WIDGET(zv::Widget, ingredientsPanel)
  ZV_WIDGET(zv::Label, goldCost)

 public:
  // A recipe's materials and four more for an upgrade.
  static constexpr int kLines = 8;

  UIWorkshopIconTappedPanel();
  ~UIWorkshopIconTappedPanel() override;

  UIBackableObject* screen() { return &backable_; }
  QVariantList ingredients() const;
  const std::vector<std::unique_ptr<UIIngredientDescription>>& Lines() const { return lines_; }
  UIWorkshopItemIcon* CurrentIcon() const { return currentIcon_; }

  void Activate(UIWorkshopItemIcon& icon);
  void Refresh();
  void Close() { backable_.Disable(false, true, true, false); }
  // The gem price of boosting the rest of the slot's job.
  static int BoostPrice(const UIWorkshopItemIcon& icon);
  void BoostIcon() { BoostIcon(true); }
  // With `spendGems` false it is the reward of a workshop advert.
  void BoostIcon(bool spendGems);
  void WatchAd();
  void CancelIcon();

 private:
  UIBackableObject backable_;
  std::vector<std::unique_ptr<UIIngredientDescription>> lines_;
  UIWorkshopItemIcon* currentIcon_ = nullptr;
  std::vector<Connection> taps_;
};

// The shortest decimal form of a factor: 5 reads "5", 2.5 reads "2.5".
std::string ShortDecimal(float value);

}  // namespace zv
