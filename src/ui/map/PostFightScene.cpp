#include "ui/map/PostFightScene.h"

#include <QVariant>

#include "ui/map/MapScreens.h"
#include "ui/map/PostFightLinks.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv {

namespace {

// What the root holds for the panel; the screens of later steps add the rest. It lives in the tree,
// so it goes with the scene, and takes itself off when it does.
class ScenePostFightLinks final : public Node, public PostFightLinks {
 public:
  explicit ScenePostFightLinks(UIManager& ui) : Node(QStringLiteral("PostFightLinks")), ui_(ui) {
    PostFightLinks::Install(this);
  }
  ~ScenePostFightLinks() override {
    if (PostFightLinks::Current() == this) PostFightLinks::Install(nullptr);
  }

  void ShowMapTab() override {
    if (ui_.CurrentTab() != Tabs::Map) ui_.TryChangeTab(Tabs::Map);
  }
  void SetCalculatingShown(bool shown) override {
    if (!ui_.CalculatingFight) return;
    if (shown) {
      ui_.CalculatingFight->Screen().Enable(false, true, false);
    } else {
      ui_.CalculatingFight->Screen().Disable(false, true, true, false);
    }
  }
  void OfferTutorial(AutoTutorials tutorial) override {
    if (ui_.TutorialPanel) ui_.TutorialPanel->Activate(tutorial);
  }

 private:
  UIManager& ui_;
};

}  // namespace

UIPostFightPanel& BuildPostFightScreens(UIManager& ui, MapScreens& map) {
  UIPostFightPanel& panel = ui.MapTab().Make<UIPostFightPanel>();
  ui.MapTab().Make<ScenePostFightLinks>(ui);
  ui.PostFightPanel = panel.screen();
  ui.TagDisableOnStart(*panel.screen());
  // Until the replay exists, a collected fight opens the panel at once.
  map.hooks.showFightResults = [&panel](UIArenaIcon& button, FightResults& results, bool) {
    panel.Activate(&button, results, true, nullptr);
  };
  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/UIPostFightPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&panel)}});
  return panel;
}

}  // namespace zv
