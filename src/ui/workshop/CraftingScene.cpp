#include <QVariantMap>

#include "rules/items/EquippableItem.h"
#include "ui/items/ItemScreens.h"
#include "ui/map/MapScreens.h"
#include "ui/shell/UIManager.h"
#include "ui/workshop/Crafting.h"
#include "ui/workshop/UINewRecipePanel.h"
#include "ui/workshop/UIPostCraftingPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"
#include "ui/workshop/Workshop.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Workshop/");

}  // namespace

void BuildCraftingScreens(Scene& /*scene*/, UIManager& ui, WorkshopScreens& workshop) {
  // The job results, and the same popup as the upgrade offer of the equipment screens.
  auto& results = ui.Popups().Make<UIPostCraftingPanel>(QStringLiteral("PostCrafting"));
  auto& offer = ui.Popups().Make<UIPostCraftingPanel>(QStringLiteral("UpgradeFromRoster"));
  ui.PostCraftingPanel = results.screen();
  ui.UpgradeFromRosterPanel = offer.screen();
  for (UIPostCraftingPanel* popup : {&results, &offer}) {
    ui.TagDisableOnStart(*popup->screen());
    ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("PostCraftingPopup.qml"),
               {{QStringLiteral("popup"), QVariant::fromValue(popup)}});
  }
  workshop.links.showJobResult = [&results](UIWorkshopItemIcon& slot) { results.Refresh(slot); };
  workshop.links.showDoubleUpgrade = [&results] { results.autoFade()->StartFade(QStringLiteral("Double Upgrade!")); };
  workshop.links.showRefund = [&results](UIWorkshopItemIcon& slot, const ItemList& ingredients, int gold) {
    results.RefreshCancel(slot.CurrentMode, ingredients, gold);
  };
  workshop.links.resultGoldOrigin = [] { return UIPostCraftingPanel::kGoldOrigin; };
  workshop.links.refreshIngredientScreens = [&results, &offer] {
    results.RefreshIngredients();
    offer.RefreshIngredients();
  };

  // Recipes found in fights and harvests.
  auto& recipes = ui.Popups().Make<UINewRecipePanel>();
  ui.NewRecipePanel = recipes.screen();
  ui.newRecipeScreens = &recipes;
  ui.TagDisableOnStart(*recipes.screen());
  // The item screens sit among the popups, built before these.
  if (auto* items = dynamic_cast<ItemScreens*>(ui.Popups().Find(QStringLiteral("ItemScreens"))))
    recipes.showCard = [items](const ItemPtr& item) { items->ShowItemCard(item->Clone()); };
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("NewRecipePopup.qml"),
             {{QStringLiteral("popup"), QVariant::fromValue(&recipes)}});
  if (auto* map = dynamic_cast<MapScreens*>(ui.mapScreens)) {
    map->hooks.refreshNewRecipes = [&recipes] { recipes.Refresh(); };
    map->hooks.refreshAfterHarvest = [&recipes, before = map->hooks.refreshAfterHarvest] {
      if (before) before();
      recipes.Refresh();
    };
  }

  auto& tree = ui.WorkshopTab().Make<UIWorkshopLevelUpPanel>();
  ui.WorkshopLevelUpPanel = tree.screen();
  ui.TagDisableOnStart(*tree.screen());
  ui.TagDisableOnStart(*tree.descriptionPanel());
  workshop.links.openWorkshopTree = [&tree] { tree.screen()->Enable(false, true, false); };
  workshop.links.workshopTreePoints = [] { return UIWorkshopLevelUpPanel::PointsTotal(); };
  tree.onConfirmed = [&workshop] { workshop.page.RefreshLevelUpImage(); };
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("WorkshopTree.qml"),
             {{QStringLiteral("tree"), QVariant::fromValue(&tree)}});
}

}  // namespace zv
