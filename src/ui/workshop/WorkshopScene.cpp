#include <QVariantMap>

#include "flow/GameManager.h"
#include "ui/items/UIItemDescriptionPanel.h"
#include "ui/shell/Counters.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/workshop/UIBuyEnhancementPanel.h"
#include "ui/workshop/UIWorkshopIconTappedPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"
#include "ui/workshop/Workshop.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Workshop/");

// The scene's workshop links, owned by the workshop tab for as long as the main scene lives.
class WorkshopLinksNode final : public Node {
 public:
  WorkshopLinksNode() : Node(QStringLiteral("WorkshopLinks")) {
    hooks.fallbackTreePoints = [] { return UIWorkshopPanel::SavedTreePoints(); };
  }
  WorkshopHooks hooks;
};

}  // namespace

WorkshopScreens BuildWorkshopScreens(Scene& /*scene*/, UIManager& ui) {
  auto& links = ui.WorkshopTab().Make<WorkshopLinksNode>();
  auto& page = ui.WorkshopTab().Make<UIWorkshopPanel>();
  ui.TabScreen(Tabs::Workshop).SetTabChild(page.screen());
  // The tab's page is not tagged: the tab's main screen registers it and shows it with the tab.
  ui.WorkshopPanel = page.screen();
  ui.TagDisableOnStart(*page.unlockPanel()->screen());
  ui.TagDisableOnStart(*page.repeatAllPanel()->screen());

  auto& busy = ui.WorkshopTab().Make<UIWorkshopIconTappedPanel>();
  page.SetBoostSlotPanel(&busy);
  ui.TagDisableOnStart(*busy.screen());

  auto& buy = ui.Popups().Make<UIBuyEnhancementPanel>();
  ui.BuyEnhancementPanel = buy.screen();
  ui.TagDisableOnStart(*buy.screen());

  ui.hooks.saveWorkshopIcons = [&page] { page.SaveCurrentIcons(); };
  ui.hooks.loadWorkshopIcons = [&page] { page.LoadIcons(); };
  ui.hooks.refreshGetGemsButton = [&page] { page.RefreshGetGemsButton(); };
  ui.hooks.refreshLevelUpImage = [&page] { page.RefreshLevelUpImage(); };
  // A material's card draws a copy of its own, so nothing it offers reaches the catalogue's record.
  links.hooks.showMaterialCard = [&ui](const ItemPtr& item) {
    if (!item || !ui.ItemDescriptionPanel) return;
    if (auto* card = dynamic_cast<UIItemDescriptionPanel*>(&ui.ItemDescriptionPanel->Panel()))
      card->Refresh(item->Clone(), WorkMode::Crafting, false, true, true);
  };
  ui.Bind(page.unlockPanel()->getGemsButton()->button()->Clicked, [&ui] {
    if (ui.GemAd) ui.GemAd->Open();
  });

  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("WorkshopScreen.qml"),
             {{QStringLiteral("page"), QVariant::fromValue(&page)},
              {QStringLiteral("workshopExp"), QVariant::fromValue(ui.WorkshopExp)}});
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("BusySlotPopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&busy)}});
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("BuyEnhancementPopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&buy)}});
  return {page, busy, buy, links.hooks};
}

}  // namespace zv
