// The tour of the options screen: each of its three sections, the code
// panel with an answer, the hidden reflection tools, and the reset's confirmation.
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <string>
#include <vector>

#include "TourFixture.h"
#include "core/settings/RedemptionSettings.h"
#include "save/SaveData_New.h"
#include "ui/meta/UIOptionsMenu.h"
#include "ui/meta/UIReflectionsPanel.h"
#include "ui/shell/SimplePanel.h"

namespace zv::test {
namespace {

UIOptionsMenu& Menu(UIManager& ui) { return dynamic_cast<UIOptionsMenu&>(ui.OptionsMenu->Panel()); }

class OptionsTour : public ScreenTour {};

TEST_P(OptionsTour, OpensEverySectionAndPanelOfTheOptions) {
  ASSERT_TRUE(OpenWindow());
  Ui().Introduction->Close();
  // A guild that bought fight speed shows the speed row too.
  Data().BonusSpeedCount = 4;
  Data().SelectedSpeedCount = 2;
  const std::vector<Stop> stops{
      {"options-settings", [](UIManager& ui) { ui.optionsButton()->click(); }},
      {"options-gameplay", [](UIManager& ui) { Menu(ui).gameplayTab()->click(); }},
      {"options-about", [](UIManager& ui) { Menu(ui).aboutTab()->click(); }},
      {"options-code",
       [](UIManager& ui) {
         UIOptionsMenu& menu = Menu(ui);
         menu.redeemButton()->click();
         menu.RedeemPanel()->input()->SetText(QStringLiteral("not a code"));
         menu.RedeemPanel()->confirmButton()->click();
       }},
      {"options-reflections",
       [](UIManager& ui) {
         UIOptionsMenu& menu = Menu(ui);
         menu.RedeemPanel()->input()->SetText(QString::fromStdString(RedemptionSettings::Instance().ReflectionsInput));
         menu.RedeemPanel()->confirmButton()->click();
       }},
      {"options-reset",
       [](UIManager& ui) {
         dynamic_cast<UIReflectionsPanel&>(ui.ReflectionsUI->Panel()).Close();
         UIOptionsMenu& menu = Menu(ui);
         menu.RedeemPanel()->Close();
         menu.resetButton()->click();
       }},
  };
  Walk(stops);
}

// The word of a cloud upload started from the About section shows over the screen, not under it.
TEST_P(OptionsTour, TheCloudUploadsWordShowsOverTheOptions) {
  ASSERT_TRUE(OpenWindow());
  Ui().Introduction->Close();
  Ui().optionsButton()->click();
  Menu(Ui()).aboutTab()->click();
  Game().SetConnectionStatus("Cloud Save Complete");
  ASSERT_TRUE(Picture("options-cloud-word" + Suffix()));

  std::function<QQuickItem*(QQuickItem*)> find = [&find](QQuickItem* item) -> QQuickItem* {
    if (item->objectName() == QStringLiteral("serverWord")) return item;
    for (QQuickItem* child : item->childItems())
      if (QQuickItem* found = find(child)) return found;
    return nullptr;
  };
  QQuickItem* word = find(Window().Window()->contentItem());
  ASSERT_NE(word, nullptr);
  ASSERT_TRUE(word->isVisible());
  // A point of the word's own fill, left of its text, shows the word's colour in the window.
  const QPointF edge = word->mapToScene(QPointF(4, word->height() / 2));
  const QImage picture = Window().Window()->grabWindow();
  const qreal scale = picture.width() / static_cast<qreal>(Window().Window()->width());
  const QColor shown = picture.pixelColor(static_cast<int>(edge.x() * scale), static_cast<int>(edge.y() * scale));
  EXPECT_EQ(shown.name(), word->property("color").value<QColor>().name());
}

ZV_TOUR_HEIGHTS(OptionsTour);

}  // namespace
}  // namespace zv::test
