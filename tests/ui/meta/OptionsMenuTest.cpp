// The options screen over the real main scene: what it shows of a new saved state, each option written
// into the shared state as it changes (and nothing written while the screen fills its controls), the
// code panel with its answers, the online buttons, the reset's confirmation and the hidden tools.
#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "core/settings/RedemptionSettings.h"
#include "core/settings/UISettings.h"
#include "rules/combatants/Adventurer.h"
#include "ui/map/UIRandomArenaIconHolder.h"
#include "ui/map/UIRecentFightsPanel.h"
#include "ui/meta/UIOptionsMenu.h"
#include "ui/meta/UIReflectionsPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIPostAdScreen.h"

namespace zv::test {
namespace {

// Each test opens the screen with the button a player would press, operates its controls and then
// looks at the shared state, the platform or another panel for the effect. State that the screen
// should show is set before it opens, because opening is what fills the controls. Effects that
// need the scene to run are read after some frames, while options are written during the call that
// changes the control. The code panel answers through its own input field, so tests of codes
// compare the text left there and then check separately what was granted.
class OptionsMenu : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    ASSERT_NE(Ui().OptionsMenu, nullptr);
    // Throws if the panel is of another type, so the tests can use menu without a check.
    menu = &dynamic_cast<UIOptionsMenu&>(Ui().OptionsMenu->Panel());
  }
  // The top bar's button opens the screen.
  void Open() {
    ASSERT_TRUE(Ui().optionsButton()->shown());
    Ui().optionsButton()->click();
    Frames(2);
    ASSERT_TRUE(menu->activeInHierarchy());
  }
  void Close() {
    menu->closeButton()->click();
    Frames(2);
    ASSERT_FALSE(menu->activeInHierarchy());
  }
  // Returns what the input field holds after confirming: empty for a redeemed code, otherwise the
  // message that refuses it. The caller needs the screen open already.
  std::string Redeem(const std::string& code) {
    menu->redeemButton()->click();
    Frames(2);
    // Not an ASSERT, since gtest's fatal assertions can only be used in functions that return
    // void.
    EXPECT_TRUE(menu->RedeemPanel()->activeInHierarchy());
    menu->RedeemPanel()->input()->SetText(QString::fromStdString(code));
    menu->RedeemPanel()->confirmButton()->click();
    Frames(2);
    return menu->RedeemPanel()->input()->text().toStdString();
  }
  // The first code of the authored table that grants gems, with its bit.
  const RedemptionCode& GemCode() {
    for (const RedemptionCode& entry : RedemptionSettings::Instance().Codes)
      if (entry.Bit != 25) return entry;
    throw std::runtime_error("the table holds no gem code");
  }

  // Belongs to the scene SetUp found. A reset builds a new scene and nothing updates this pointer,
  // so it is not used after one.
  UIOptionsMenu* menu = nullptr;
};

TEST_F(OptionsMenu, ANewSavedStateShowsItsDefaults) {
  Open();
  EXPECT_TRUE(menu->arenaNotificationsToggle()->isOn());
  EXPECT_TRUE(menu->restNotificationsToggle()->isOn());
  EXPECT_TRUE(menu->questNotificationsToggle()->isOn());
  EXPECT_TRUE(menu->durationToggle()->isOn());
  EXPECT_TRUE(menu->autoSaveToggle()->isOn());
  EXPECT_FALSE(menu->performanceToggle()->isOn());
  EXPECT_TRUE(menu->gamesServiceToggle()->isOn());
  EXPECT_EQ(menu->replayDropdown()->value(), 0);
  EXPECT_EQ(menu->introDropdown()->value(), 3);
  EXPECT_EQ(menu->replayDropdown()->options().size(), 4);
  EXPECT_EQ(menu->introDropdown()->options().size(), 4);
  EXPECT_EQ(menu->recentFightsSlider()->maximum(), static_cast<float>(UIRecentFightsPanel::kMaxFights));
  EXPECT_EQ(menu->recentFightsCount()->text().toStdString(), "0");
  EXPECT_FLOAT_EQ(menu->musicSlider()->value(), 0.5f);
  // The row depends on bought levels; the speed test below buys two before it opens the screen.
  EXPECT_FALSE(menu->speedOption()->shown()) << "no speed level bought yet";
  EXPECT_EQ(menu->versionText()->text().toStdString(), "Current Version: 1.4");
  EXPECT_EQ(menu->section(), UIOptionsMenu::Settings);
}

TEST_F(OptionsMenu, TheSectionTabsChooseTheSectionAndColourTheirLabels) {
  Open();
  menu->aboutTab()->click();
  EXPECT_EQ(menu->section(), UIOptionsMenu::About);
  // The chosen label takes the colour of its tab's border, so the test compares the two instead of
  // naming a colour.
  EXPECT_EQ(menu->aboutText()->color(), menu->aboutBorder()->top());
  EXPECT_NE(menu->aboutText()->color(), menu->settingsText()->color());
  EXPECT_EQ(menu->settingsText()->color(), menu->gameplayText()->color());
  // Kept from the about tab to show that the same colour moves on to the next tab chosen, while
  // the about label goes back to the plain one.
  const QColor chosen = menu->aboutText()->color();
  menu->gameplayTab()->click();
  EXPECT_EQ(menu->section(), UIOptionsMenu::Gameplay);
  EXPECT_EQ(menu->gameplayText()->color(), chosen);
  EXPECT_EQ(menu->aboutText()->color(), menu->settingsText()->color());
}

TEST_F(OptionsMenu, FillingTheControlsWritesNothingBack) {
  // Set before the screen opens, and each value unlike that of a new game, so that filling the
  // controls really has to change them.
  Data().EnabledNotifications = 1 | 4;  // quests off
  Data().ShowSkillDuration = false;
  Data().RecentFights = 7;
  Open();
  EXPECT_TRUE(menu->arenaNotificationsToggle()->isOn());
  EXPECT_TRUE(menu->restNotificationsToggle()->isOn());
  EXPECT_FALSE(menu->questNotificationsToggle()->isOn());
  EXPECT_FALSE(menu->durationToggle()->isOn());
  EXPECT_EQ(menu->recentFightsCount()->text().toStdString(), "7");
  // Every control changed from its first value, so every handler ran; none wrote.
  EXPECT_EQ(Data().EnabledNotifications, 1 | 4);
  EXPECT_FALSE(Data().ShowSkillDuration);
  EXPECT_EQ(Data().RecentFights, 7);
}

TEST_F(OptionsMenu, EachNotificationToggleFlipsOnlyItsOwnBit) {
  Open();
  // Each toggle with the bit it owns in EnabledNotifications. The order here differs from the
  // order of the toggles on the screen, and the bits are what count.
  const std::pair<Toggle*, int> kinds[] = {{menu->arenaNotificationsToggle(), 1},
                                           {menu->questNotificationsToggle(), 2},
                                           {menu->restNotificationsToggle(), 4}};
  for (const auto& [toggle, bit] : kinds) {
    toggle->SetIsOn(false);
    // A new game has every bit set, which is -1. Switching off quests, bit 2, must leave ~2 = -3:
    // the bits that no toggle owns stay set too.
    EXPECT_EQ(Data().EnabledNotifications, ~bit) << "from every bit, only " << bit << " goes";
    toggle->SetIsOn(true);
    EXPECT_EQ(Data().EnabledNotifications, -1) << bit;
  }
}

TEST_F(OptionsMenu, TheSpeedRowShowsTheBoughtLevelsAndStoresTheOneChosen) {
  // Two levels bought means three buttons, 0 to 2, as level 0 is there without buying. Button 3
  // stays hidden.
  Data().BonusSpeedCount = 2;
  Data().SelectedSpeedCount = 2;
  Open();
  EXPECT_TRUE(menu->speedOption()->shown());
  const UISettings& pictures = UISettings::Instance();
  for (int level = 0; level < UIOptionsMenu::kSpeedButtons; ++level)
    EXPECT_EQ(menu->SpeedButton(level).activeInHierarchy(), level <= 2) << level;
  EXPECT_EQ(menu->SpeedButton(2).image()->top(),
            QColor(QString::fromStdString(pictures.smallButtonSpriteLight.primary)));
  // Choosing a level must do three things at once: store it, light its button and darken the one
  // lit before.
  menu->SpeedButton(0).button()->click();
  EXPECT_EQ(Data().SelectedSpeedCount, 0);
  EXPECT_EQ(menu->SpeedButton(0).image()->top(),
            QColor(QString::fromStdString(pictures.smallButtonSpriteLight.primary)));
  EXPECT_EQ(menu->SpeedButton(2).image()->top(),
            QColor(QString::fromStdString(pictures.smallButtonSpriteDark.primary)));
  // A click sent from code reaches the widget even when a player couldn't see it, so the hidden
  // button itself has to leave the stored level at 0.
  menu->SpeedButton(3).button()->click();
  EXPECT_EQ(Data().SelectedSpeedCount, 0) << "a level not bought has no button to press";
}

TEST_F(OptionsMenu, TheRecentFightsSliderRoundsHalvesToEven) {
  Open();
  // 7.5 and 6.5 are exact in binary, so both are true ties: 7.5 goes up to 8 and 6.5 down to 6,
  // where rounding halves up would give 7. 3.2 simply rounds to 3, and 12.0 is held at the
  // slider's maximum of 10.
  for (const auto& [value, stored] : {std::pair{7.5f, 8}, {6.5f, 6}, {3.2f, 3}, {12.0f, 10}}) {
    menu->recentFightsSlider()->SetValue(value);
    EXPECT_EQ(Data().RecentFights, stored) << value;
    EXPECT_EQ(menu->recentFightsCount()->text().toStdString(), std::to_string(stored)) << value;
  }
}

TEST_F(OptionsMenu, TheOtherControlsWriteTheirOptions) {
  Open();
  // The position in the dropdown selects the option, so reordering its entries would change what a
  // choice stores.
  menu->replayDropdown()->SetValue(2);
  EXPECT_EQ(Data().CurrentReplayOptions, ReplayOptions::MajorFights);
  menu->introDropdown()->SetValue(1);
  EXPECT_EQ(Data().CurrentIntroOptions, FightIntroOptions::AlwaysHide);
  menu->durationToggle()->SetIsOn(false);
  EXPECT_FALSE(Data().ShowSkillDuration);
  menu->autoSaveToggle()->SetIsOn(false);
  EXPECT_FALSE(Data().AutoSave);
  menu->performanceToggle()->SetIsOn(true);
  EXPECT_TRUE(Data().LightMode);
  // The frame rate follows the toggle at once, 30 with light mode on and 60 with it off, without
  // closing the screen.
  EXPECT_EQ(platform.device.targetFrameRate, 30);
  menu->performanceToggle()->SetIsOn(false);
  EXPECT_EQ(platform.device.targetFrameRate, 60);
  menu->musicSlider()->SetValue(0.8f);
  EXPECT_FLOAT_EQ(Data().MusicVolume, 0.8f);
  menu->gamesServiceToggle()->SetIsOn(false);
  // The toggle has two effects to check: the stored option, and the service itself, which must not
  // be signed in.
  EXPECT_FALSE(Data().EnableGPG);
  EXPECT_FALSE(platform.gamesService.IsSignedIn());
}

TEST_F(OptionsMenu, ClosingTheScreenClosesTheCodePanelAndSaves) {
  Open();
  menu->redeemButton()->click();
  Frames(2);
  ASSERT_TRUE(menu->RedeemPanel()->activeInHierarchy());
  // Gives the save something to carry: a new game has this option on, so finding it off in the
  // file proves that the file was written afterwards.
  menu->durationToggle()->SetIsOn(false);
  Frames(200);  // the throttle of save requests has run out
  // Any write already under way ends here, so the save that closing asks for meets neither the
  // throttle nor a busy writer.
  Game().SaveService().WaitForWriter();
  Close();
  EXPECT_FALSE(menu->RedeemPanel()->activeInHierarchy());
  // The frames let the request made by closing be taken up; only then is there a write to wait
  // for.
  Frames(2);
  Game().SaveService().WaitForWriter();
  // A second reader takes its data from the file. The shared state would show the option off even
  // if nothing had been saved.
  SaveLoad reader;
  EXPECT_FALSE(reader.Data().ShowSkillDuration) << "the file holds the change";
}

TEST_F(OptionsMenu, ACodeGrantsItsGemsOnceWhateverItsCase) {
  const RedemptionCode& code = GemCode();
  const int gems = Data().Gems;
  Open();
  // Sent in capitals here and as authored further down. The second try must still count as used,
  // so both spellings lead to the same code.
  EXPECT_EQ(Redeem(QString::fromStdString(code.Code).toUpper().toStdString()), "")
      << "a redeemed code clears the field";
  // Each code owns one bit of this mask, and a new game has none set, so the mask equals exactly
  // the bit of this code.
  EXPECT_EQ(Data().CodesRedeemed, 1 << code.Bit);
  // The reward depends on the bit: 300 gems for bits 0 and 27, 100 for bit 26 and 200 for the
  // others. A change of the rewards has to be made here as well.
  const int reward = code.Bit == 0 || code.Bit == 27 ? 300 : code.Bit == 26 ? 100 : 200;
  EXPECT_EQ(Data().Gems, gems + reward);
  ASSERT_TRUE(Ui().PostAdDialog->activeInHierarchy());
  EXPECT_EQ(Ui().PostAdDialog->Mode(), PostAdMode::Gems);
  // The reward dialog has to be gone before the code panel is used again.
  Ui().PostAdDialog->screen()->Disable(false, true, true, false);
  Frames(2);

  EXPECT_EQ(Redeem(code.Code), UIOptionsMenu::kCodeUsed);
  EXPECT_EQ(Data().Gems, gems + reward);
  EXPECT_EQ(Data().CodesRedeemed, 1 << code.Bit);
}

// The skin code gives Solas's third look, shows no dialog and grants no gems; a recruited Solas puts it
// on, and without one no hero's look changes.
TEST_F(OptionsMenu, TheSkinCodeGivesSolasHisLookWithoutADialog) {
  const auto& codes = RedemptionSettings::Instance().Codes;
  // Looked up by its bit, so the test doesn't depend on the code's text or its place in the table.
  const auto skin = std::find_if(codes.begin(), codes.end(), [](const RedemptionCode& c) { return c.Bit == 25; });
  ASSERT_NE(skin, codes.end()) << "the table holds the skin code";
  // Hero ids start at 1 while PurchasedSkins starts at 0, so the looks of hero 10 are found at
  // index 9.
  constexpr int kSolas = 10;
  // The round without Solas has to come first, because the second one recruits him and the same
  // game serves both.
  for (const bool recruited : {false, true}) {
    SCOPED_TRACE(recruited ? "Solas recruited" : "Solas not recruited");
    // Forgets the redemption, otherwise the second round would be told that the code was used.
    Data().CodesRedeemed = 0;
    // Takes back the look won in the round before. The list can still be too short to have his
    // place, hence the check of its size.
    if (Data().PurchasedSkins.size() >= kSolas) Data().PurchasedSkins[kSolas - 1] = {0};
    std::shared_ptr<Adventurer> solas = recruited ? Game().RecruitAdventurer(kSolas, false) : nullptr;
    if (recruited) {
      ASSERT_NE(solas, nullptr);
    }
    std::vector<int> looks;
    // Noted before the code is redeemed, in the order of the recruited heroes. The loop below
    // walks the same list, so position i is the same hero in both.
    for (const auto& hero : Game().RecruitedAdventurers()) looks.push_back(hero->CurrentSkin());
    const int gems = Data().Gems;

    Open();
    EXPECT_EQ(Redeem(skin->Code), "");
    EXPECT_EQ(Data().CodesRedeemed, 1 << 25);
    EXPECT_EQ(Data().Gems, gems);
    EXPECT_FALSE(Ui().PostAdDialog->activeInHierarchy());
    // Holds in both rounds: the code must make room for his looks even when he isn't recruited.
    ASSERT_GE(Data().PurchasedSkins.size(), static_cast<std::size_t>(kSolas));
    const std::vector<std::int32_t>& owned = Data().PurchasedSkins[kSolas - 1];
    EXPECT_NE(std::find(owned.begin(), owned.end(), 3), owned.end());
    std::size_t i = 0;
    for (const auto& hero : Game().RecruitedAdventurers()) {
      // Without Solas the pointer is null and equals no recruited hero, so everyone is expected to
      // keep the look noted before.
      const int expected = hero == solas ? 3 : looks[i];
      EXPECT_EQ(hero->CurrentSkin(), expected) << hero->GetName();
      ++i;
    }
    // The next round opens the screen again from the top bar, so it has to be closed here.
    Close();
  }
}

TEST_F(OptionsMenu, UnknownAndHiddenInputsAnswerCodeInvalid) {
  const RedemptionSettings& table = RedemptionSettings::Instance();
  ASSERT_FALSE(table.ReflectionsInput.empty());
  ASSERT_FALSE(table.EndlessInput.empty());
  const int gems = Data().Gems;
  Open();
  EXPECT_EQ(Redeem("no such code"), UIOptionsMenu::kCodeInvalid);
  EXPECT_EQ(Redeem(""), UIOptionsMenu::kCodeInvalid);
  // Checked before the right input is tried, so that the panel's showing afterwards can only come
  // from that input.
  EXPECT_FALSE(Ui().ReflectionsUI->Panel().activeInHierarchy());

  // The field answers just as it does for an unknown code; only the panel that opens tells the
  // difference.
  EXPECT_EQ(Redeem(table.ReflectionsInput), UIOptionsMenu::kCodeInvalid);
  EXPECT_TRUE(Ui().ReflectionsUI->Panel().activeInHierarchy()) << "the hidden tools show";
  dynamic_cast<UIReflectionsPanel&>(Ui().ReflectionsUI->Panel()).Close();
  Frames(2);

  // The defeat must still be open here, or the check after the input would pass without the input
  // doing anything.
  ASSERT_FALSE(Data().ReflectionDefeated());
  EXPECT_EQ(Redeem(table.EndlessInput), UIOptionsMenu::kCodeInvalid);
  EXPECT_TRUE(Data().ReflectionDefeated());
  EXPECT_EQ(Data().CodesRedeemed, 0) << "no hidden input is recorded as a code";
  EXPECT_EQ(Data().Gems, gems);
}

TEST_F(OptionsMenu, TheHiddenToolsMoveAReflectionCountAndTheTenButtonsMoveIt25) {
  auto& tools = dynamic_cast<UIReflectionsPanel&>(Ui().ReflectionsUI->Panel());
  // There is one row of tools for each random arena, in the same order, which is why the first row
  // is checked against the first arena below.
  ASSERT_EQ(tools.Levels().size(), Ui().RandomArenas.size());
  ASSERT_FALSE(tools.Levels().empty());
  tools.Open();
  Frames(2);
  UITestReflectionLevels& level = *tools.Levels().front();
  auto& holder = dynamic_cast<UIRandomArenaIconHolder&>(*Ui().RandomArenas.front());
  const int start = holder.CurrentReflectionScalingCount();
  level.plus10()->click();
  level.plus5()->click();
  level.minus1()->click();
  // The ten button adds 25, so the clicks come to 25 + 5 - 1 = 29. The way back takes 25 off again
  // and leaves 4.
  EXPECT_EQ(holder.CurrentReflectionScalingCount(), start + 29);
  // The count changes with the click, but the label is only read after a frame has passed.
  Frames(1);
  EXPECT_EQ(level.text()->text().toStdString(), "Void Ref Kills: " + std::to_string(start + 29));
  level.minus10()->click();
  EXPECT_EQ(holder.CurrentReflectionScalingCount(), start + 4);
}

TEST_F(OptionsMenu, TheCloudAndAchievementButtonsWaitForTheGamesService) {
  Open();
  // The sign-in hasn't been answered yet, and until it is these buttons must not react.
  EXPECT_FALSE(menu->cloudSaveButton()->interactable());
  EXPECT_FALSE(menu->cloudLoadButton()->interactable());
  EXPECT_FALSE(menu->achievementsButton()->interactable());
  platform.Pump();  // the silent sign-in of start-up answers
  // The buttons follow the service on the next frame, not in the moment of the answer.
  Frames(1);
  ASSERT_TRUE(platform.gamesService.IsSignedIn());
  EXPECT_TRUE(menu->cloudSaveButton()->interactable());
  EXPECT_TRUE(menu->cloudLoadButton()->interactable());
  menu->achievementsButton()->click();
  EXPECT_EQ(platform.gamesService.achievementListsShown, 1);
  // The cloud load asks first.
  menu->cloudLoadButton()->click();
  Frames(2);
  EXPECT_TRUE(Ui().Popups().Find(QStringLiteral("CloudLoadConfirmation"))->activeInHierarchy());
}

TEST_F(OptionsMenu, ALinkShowsOnlyWithAnAddressAndOpensIt) {
  const auto shown = [this](const char* name) {
    for (UIOptionLink* link : menu->Links())
      if (link->objectName() == QLatin1String(name)) return link->activeInHierarchy();
    // A misspelt name is reported as a failure of its own; returning false alone would look like a
    // link that is rightly hidden.
    ADD_FAILURE() << "no link " << name;
    return false;
  };
  Open();
  EXPECT_FALSE(shown("WebsiteLink")) << "the game authors no address for it";
  // The screen decides on its links as it opens, so it is closed before the settings change and
  // opened again after.
  Close();

  SettingsSet withSite = GameContent().settings;
  // The address goes into a copy of the settings, so the content the tests share keeps the link
  // empty.
  withSite.links.WebsiteLink = "https://guild.example/news";
  ScopedSettings installed(withSite);
  Open();
  ASSERT_TRUE(shown("WebsiteLink"));
  // Each link goes by its own address: giving one to the website must not bring up the others.
  EXPECT_FALSE(shown("CommunityLink"));
  for (UIOptionLink* link : menu->Links())
    if (link->objectName() == QLatin1String("WebsiteLink")) link->button()->click();
  ASSERT_EQ(platform.links.opened.size(), 1u);
  EXPECT_EQ(platform.links.opened.front(), "https://guild.example/news");
}

TEST_F(OptionsMenu, TheResetAsksFirstAndThenStartsAFreshGame) {
  // An amount unlike that of a new game, so that both a kept and an erased state can be told from
  // it.
  Data().Gems = 1234;
  Open();
  menu->resetButton()->click();
  Frames(2);
  SimplePanel& confirm = *menu->ResetConfirmation();
  ASSERT_TRUE(confirm.activeInHierarchy());
  EXPECT_EQ(Data().Gems, 1234) << "nothing is erased before the player confirms";
  // Closing the question is the way to decline, and it must leave the state as it was. The second
  // round below then confirms.
  confirm.close()->click();
  Frames(2);
  EXPECT_FALSE(confirm.activeInHierarchy());
  EXPECT_EQ(Data().Gems, 1234);

  menu->resetButton()->click();
  Frames(2);
  // A QPointer turns null when its object is destroyed, which tells the loop below that the old
  // scene is really gone.
  QPointer<UIManager> old = &Ui();
  confirm.confirm()->click();
  // Waits up to 600 frames for three things: the old UI gone, a new one there and that one
  // initialised. Without the first, the loop would end at once on the old scene, which is
  // initialised too. The check of scenes->ui() has to stand before Ui(), since between the scenes
  // there is no UI to ask.
  for (int i = 0; i < 600 && (old || !scenes->ui() || !Ui().Initialised()); ++i) Frames(1);
  ASSERT_TRUE(scenes->ui() && Ui().Initialised()) << "the game starts again";
  // Compared with freshly made save data, so a change of the starting gems needs no change here.
  EXPECT_EQ(Data().Gems, SaveData_New().Gems);
}

}  // namespace
}  // namespace zv::test
