#pragma once
// The options screen: three sections (Settings, Gameplay, About) chosen by section tabs, and the code
// panel. Every option is written into the saved state that all slots share the moment the player
// changes it; closing the screen requests a save. The screen keeps no option of its own: Refresh fills
// the controls from the saved state, with `lockToggles` up so that their change handlers write nothing.
//
// Settings: music volume, the three notification kinds, light mode, the games service and the
// automatic cloud upload. Gameplay: the fight speed level, the replay and fight-intro choices, skill
// durations and how many recent fights are kept. About: the version, the cloud copy (upload and load),
// the achievements, the links, feedback, the code panel, the clock refresh and the reset of all data
// (after a confirmation).
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "flow/AudioManager.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class SimplePanel;

// One button of the fight-speed row: its level's speed factor on a small button whose picture tells
// the level in use.
class UIOptionSpeedButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(OptionSpeedButtonState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(int level READ level CONSTANT)
  ZV_WIDGET(zv::Picture, image)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, button)

 public:
  explicit UIOptionSpeedButton(int level);
  int level() const { return level_; }

 private:
  int level_;
};

// The small panel where the player types a code.
class UIRedeemPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(RedeemPanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::TextInput, input)  // the code typed; also shows the answer
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  UIRedeemPanel();
  UIBackableObject* screen() { return &backable_; }
  void Open() { backable_.Enable(false, true, false); }
  void Close() { backable_.Disable(false, true, true, false); }

 private:
  UIBackableObject backable_;
  Connection closeClicked_;
};

// One link of the About section: a button shown only while its address is set.
class UIOptionLink : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(OptionLinkState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, button)

 public:
  UIOptionLink(QString name, const std::string& caption);
};

class UIOptionsMenu : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(OptionsMenuState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(int section READ section NOTIFY sectionChanged)
  Q_PROPERTY(QVariantList speedButtons READ speedButtons CONSTANT)
  Q_PROPERTY(QVariantList links READ links CONSTANT)
  // The section tabs: a label and a border each, yellow on the chosen one.
  ZV_WIDGET(zv::Button, settingsTab)
  ZV_WIDGET(zv::Label, settingsText)
  ZV_WIDGET(zv::Picture, settingsBorder)
  ZV_WIDGET(zv::Button, gameplayTab)
  ZV_WIDGET(zv::Label, gameplayText)
  ZV_WIDGET(zv::Picture, gameplayBorder)
  ZV_WIDGET(zv::Button, aboutTab)
  ZV_WIDGET(zv::Label, aboutText)
  ZV_WIDGET(zv::Picture, aboutBorder)
  ZV_WIDGET(zv::Button, closeButton)
  // Settings.
  ZV_WIDGET(zv::Slider, musicSlider)
  ZV_WIDGET(zv::Toggle, arenaNotificationsToggle)
  ZV_WIDGET(zv::Toggle, restNotificationsToggle)
  ZV_WIDGET(zv::Toggle, questNotificationsToggle)
  ZV_WIDGET(zv::Toggle, performanceToggle)
  ZV_WIDGET(zv::Toggle, gamesServiceToggle)
  ZV_WIDGET(zv::Toggle, autoSaveToggle)
  // Gameplay.
  ZV_WIDGET(zv::Widget, speedOption)  // the row of fight-speed buttons
  ZV_WIDGET(zv::DropDown, replayDropdown)
  ZV_WIDGET(zv::DropDown, introDropdown)
  ZV_WIDGET(zv::Toggle, durationToggle)
  ZV_WIDGET(zv::Slider, recentFightsSlider)
  ZV_WIDGET(zv::Label, recentFightsCount)
  // About.
  ZV_WIDGET(zv::Label, versionText)
  ZV_WIDGET(zv::Button, cloudSaveButton)
  ZV_WIDGET(zv::Button, cloudLoadButton)
  ZV_WIDGET(zv::Button, achievementsButton)
  ZV_WIDGET(zv::Button, feedbackButton)
  ZV_WIDGET(zv::Button, redeemButton)
  ZV_WIDGET(zv::Button, refreshClockButton)
  ZV_WIDGET(zv::Button, resetButton)

 public:
  enum Section { Settings = 0, Gameplay = 1, About = 2 };
  static constexpr int kSpeedButtons = 5;  // levels 0 to 4
  static constexpr const char* kCodeInvalid = "Code Invalid";
  static constexpr const char* kCodeUsed = "Code Used";
  // The skin that the skin code gives.
  static constexpr int kCodeSkin = 3;

  UIOptionsMenu();
  ~UIOptionsMenu() override;

  UIBackableObject* screen() { return &backable_; }
  int section() const { return section_; }
  QVariantList speedButtons() const;
  QVariantList links() const;
  UIOptionSpeedButton& SpeedButton(int level) { return *speedButtons_.at(static_cast<std::size_t>(level)); }
  const std::vector<UIOptionLink*>& Links() const { return links_; }

  // Built beside the screen: the code panel and the reset confirmation (both Global popups).
  void SetRedeemPanel(UIRedeemPanel& panel);
  UIRedeemPanel* RedeemPanel() const { return redeem_; }
  void SetResetConfirmation(SimplePanel& panel);
  SimplePanel* ResetConfirmation() const { return resetConfirm_; }
  // What the scene shows for the two hidden inputs of the code table, and the feedback form; each may
  // be left empty (the feedback button then hides).
  std::function<void()> showReflections;
  std::function<void()> activateFeedback;
  // A link button of the About section: shown while `available` says the link has an address, and
  // opened with `open`.
  UIOptionLink& AddLink(QString name, const std::string& caption, std::function<bool()> available,
                        const std::function<void()>& open);

  void OnSettingsTapped();
  void OnGameplayTapped();
  void OnAboutTapped();
  void ToggleEnable();
  void Refresh();

  void OnSpeedOptionTapped(int id);
  void OnReplayDropdownChanged(int value);
  void OnIntroDropdownChanged(int value);
  void OnArenaToggleChanged();
  void OnRestToggleChanged();
  void OnQuestToggleChanged();
  void OnDurationToggleChanged();
  void OnAutoSaveToggleChanged();
  void OnPerformanceToggleChanged();
  void OnRecentFightSliderChanged();
  void RedeemCode();
  void AddSolasSkin();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  // The music slider as the audio manager reads and sets it.
  class VolumeSlider final : public IVolumeSlider {
   public:
    explicit VolumeSlider(Slider& slider) : slider_(slider) {}
    float Value() const override { return slider_.value(); }
    void SetValue(float value) override { slider_.SetValue(value); }

   private:
    Slider& slider_;
  };

  void ShowSection(Section section);
  void FlipNotification(int bit);
  void RefreshOnlineButtons();
  void RefreshLinks();
  void GrantCode(int bit);

 Q_SIGNALS:
  void sectionChanged();

 private:
  UIBackableObject backable_;
  int section_ = Settings;
  bool lockToggles_ = false;
  bool shown_ = false;       // shown at least once: the drop-downs and the version are filled
  bool wasVisible_ = false;  // the screen was shown since it was last hidden
  std::vector<UIOptionSpeedButton*> speedButtons_;
  std::vector<UIOptionLink*> links_;
  std::vector<std::function<bool()>> linkAvailable_;
  UIRedeemPanel* redeem_ = nullptr;
  SimplePanel* resetConfirm_ = nullptr;
  VolumeSlider volume_{musicSlider_};
  std::vector<Connection> connections_;
};

}  // namespace zv
