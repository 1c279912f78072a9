#include "ui/shell/UIGetGemsButton.h"

#include "save/SaveLoad.h"

namespace zv {

namespace {

int PlayerGems() {
  SaveLoad* save = SaveLoad::Instance();
  return save ? save->Data().Gems : 0;
}

}  // namespace

UIGetGemsButton::UIGetGemsButton(QString name, Widget& originalButton, Event<>* gemsPurchased)
    : Node(std::move(name), false), originalButton_(originalButton) {
  if (gemsPurchased) ListenTo(*gemsPurchased);
}

void UIGetGemsButton::ListenTo(Event<>& gemsPurchased) {
  gemsPurchased_ = gemsPurchased.Subscribe([this] { OnGemsPurchased(); });
}

void UIGetGemsButton::Init(int gemCost) {
  lastCost_ = gemCost;
  const bool shortOfGems = PlayerGems() < gemCost;
  originalButton_.SetShown(!shortOfGems);
  SetActive(shortOfGems);
}

void UIGetGemsButton::OnGemsPurchased() {
  // Checked against the last price shown: a small gift must not bring back a buy button the gems
  // still do not cover.
  if (lastCost_) {
    Init(*lastCost_);
    return;
  }
  originalButton_.SetShown(true);
  SetActive(false);
}

}  // namespace zv
