#include <QVariantMap>

#include "ui/shell/UIManager.h"
#include "ui/workshop/Crafting.h"
#include "ui/workshop/UIWorkshopLevelUpPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"
#include "ui/workshop/Workshop.h"
#include "ui/workshop/WorkshopLinks.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Workshop/");

}  // namespace

void BuildCraftingScreens(Scene& /*scene*/, UIManager& ui, WorkshopScreens& workshop) {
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
