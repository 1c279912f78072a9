// Every option of the options screen, changed through its control, is still there after the game is
// quit and started again over the same files, both in the saved state and on the screen's controls.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "ui/meta/UIOptionsMenu.h"
#include "ui/shell/SimplePanel.h"

namespace zv::test {
namespace {

// Menu() and Ui() are asked afresh at every use, because Restart() destroys the scenes and with
// them the panels of the first run.
class OptionsRestart : public GameScene {
 protected:
  UIOptionsMenu& Menu() { return dynamic_cast<UIOptionsMenu&>(Ui().OptionsMenu->Panel()); }
  void Open() {
    Ui().optionsButton()->click();
    Frames(2);
    ASSERT_TRUE(Menu().activeInHierarchy());
  }
  // The game is quit as the window quits it, and started again over the same files.
  void Restart() {
    // The quit call has to come first, while the game it is made on still exists.
    Game().OnApplicationQuit();
    // This node hangs in the root of `scene`, which outlives `scenes`, so it is looked up before
    // the reset and taken out by hand after it. Left there, it would stand beside what the second
    // start builds.
    Node* loading = scene.Root().Find(QStringLiteral("DontDestroyHolder"));
    scenes.reset();
    if (loading) scene.Root().Remove(*loading);
    // Only the scenes are new. `scene` and `platform` carry on, so counts kept in `platform` run
    // over both starts.
    scenes = std::make_unique<GameScenes>(scene, GameContent());
    scenes->Start();
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(2);
  }
};

TEST_F(OptionsRestart, EveryOptionIsKeptAfterARestart) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Data().BonusSpeedCount = 3;  // bought in the store
  Open();
  UIOptionsMenu& menu = Menu();
  menu.OnGameplayTapped();
  menu.SpeedButton(1).button()->click();
  // The dropdowns work by index: 3 is read back below as ShowDefeats, and 2 on the next one as
  // Once.
  menu.replayDropdown()->SetValue(3);
  menu.introDropdown()->SetValue(2);
  menu.durationToggle()->SetIsOn(false);
  menu.recentFightsSlider()->SetValue(6.0f);
  menu.OnSettingsTapped();
  menu.musicSlider()->SetValue(0.25f);
  menu.arenaNotificationsToggle()->SetIsOn(false);
  menu.restNotificationsToggle()->SetIsOn(false);
  menu.questNotificationsToggle()->SetIsOn(false);
  menu.performanceToggle()->SetIsOn(true);
  menu.autoSaveToggle()->SetIsOn(false);
  menu.gamesServiceToggle()->SetIsOn(false);
  menu.closeButton()->click();
  Frames(2);

  Restart();
  EXPECT_EQ(Data().SelectedSpeedCount, 1);
  EXPECT_EQ(Data().CurrentReplayOptions, ReplayOptions::ShowDefeats);
  EXPECT_EQ(Data().CurrentIntroOptions, FightIntroOptions::Once);
  EXPECT_FALSE(Data().ShowSkillDuration);
  EXPECT_EQ(Data().RecentFights, 6);
  EXPECT_FLOAT_EQ(Data().MusicVolume, 0.25f);
  // The mask 7 is 1 + 2 + 4, the three lowest bits. With all three notification toggles off none
  // of them may be set; higher bits are not looked at.
  EXPECT_EQ(Data().EnabledNotifications & 7, 0);
  EXPECT_TRUE(Data().LightMode);
  EXPECT_FALSE(Data().AutoSave);
  EXPECT_FALSE(Data().EnableGPG);
  EXPECT_EQ(platform.device.targetFrameRate, 30) << "the game starts in light mode";

  Open();
  // A second reference is needed, since `menu` still names the panel of the run that was quit.
  UIOptionsMenu& again = Menu();
  EXPECT_EQ(again.replayDropdown()->value(), 3);
  EXPECT_EQ(again.introDropdown()->value(), 2);
  EXPECT_FALSE(again.durationToggle()->isOn());
  EXPECT_EQ(again.recentFightsCount()->text().toStdString(), "6");
  EXPECT_FLOAT_EQ(again.musicSlider()->value(), 0.25f);
  EXPECT_FALSE(again.arenaNotificationsToggle()->isOn());
  EXPECT_FALSE(again.restNotificationsToggle()->isOn());
  EXPECT_FALSE(again.questNotificationsToggle()->isOn());
  EXPECT_TRUE(again.performanceToggle()->isOn());
  EXPECT_FALSE(again.autoSaveToggle()->isOn());
  EXPECT_FALSE(again.gamesServiceToggle()->isOn());
  // Level 1 was chosen and level 0 was not, so their images must differ in top colour.
  EXPECT_NE(again.SpeedButton(1).image()->top(), again.SpeedButton(0).image()->top()) << "the chosen level is lit";
  // The counter has lived through the restart: the first start made it 1, and the second, with the
  // games service saved as off, must not add to it.
  EXPECT_EQ(platform.gamesService.silentSignIns, 1) << "only the first run signed in";
}

}  // namespace
}  // namespace zv::test
