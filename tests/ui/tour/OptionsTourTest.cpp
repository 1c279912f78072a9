// The tour of the options screen: each of its three sections, the code
// panel with an answer, the hidden reflection tools, and the reset's confirmation.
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

ZV_TOUR_HEIGHTS(OptionsTour);

}  // namespace
}  // namespace zv::test
