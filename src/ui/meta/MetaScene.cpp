#include <QVariantMap>

#include "ui/meta/Meta.h"
#include "ui/meta/UIStorePanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Meta/");

}  // namespace

void BuildMetaScreens(Scene& /*scene*/, UIManager& ui) {
  auto& store = ui.StoreTab().Make<UIStorePanel>();
  // The tab's page is not tagged: the tab's main screen registers it and shows it with the tab.
  ui.TabScreen(Tabs::Store).SetTabChild(store.screen());
  ui.StorePage = store.screen();
  for (UIStoreCard* card : {store.questSpeed(), store.empower(), store.rest()}) {
    ui.Bind(card->getGemsButton()->button()->Clicked, [&ui] {
      if (ui.GemAd) ui.GemAd->Open();
    });
  }
  // Gems that arrive (an advert, a reward) may bring back a card's buy button.
  ui.hooks.refreshGetGemsButton = [previous = ui.hooks.refreshGetGemsButton, &store] {
    if (previous) previous();
    if (store.activeInHierarchy()) store.RefreshAll();
  };
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("StoreScreen.qml"),
             {{QStringLiteral("page"), QVariant::fromValue(&store)}});

  auto& confirm = ui.StoreTab().Make<UIStoreConfirmPanel>();
  store.SetConfirmation(confirm);
  ui.TagDisableOnStart(*confirm.screen());
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("StoreConfirmPopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&confirm)}});
}

}  // namespace zv
