#pragma once
// The get-gems button that stands in for a gem-cost buy button while the player has fewer gems than the
// price. What it does when pressed is bound by its screen (it opens the gem advert panel). When gems
// arrive through the reward dialog the price is checked again, so the buy button comes back only when
// the gems now cover it.
#include <optional>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class UIGetGemsButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(GetGemsButtonState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Button, button)

 public:
  // `originalButton` is the buy button it replaces; `gemsPurchased` the reward dialog's event of gems
  // received, when there is one.
  UIGetGemsButton(QString name, Widget& originalButton, Event<>* gemsPurchased = nullptr);

  void ListenTo(Event<>& gemsPurchased);
  // Shows the buy button when the player's gems reach the cost, else this button in its place.
  void Init(int gemCost);

 private:
  void OnGemsPurchased();

  Widget& originalButton_;
  Connection gemsPurchased_;
  std::optional<int> lastCost_;
};

}  // namespace zv
