/*
 * Moves the player's options between the menu's widgets and the live save data, and redeems codes
 * for gems or a skin. Refresh copies saved values into the widgets, and the widgets' handlers
 * write changes back to the data in memory; OnDisable then saves the game. While Refresh sets the
 * toggles and sliders it holds lockToggles_, so their handlers do not take its changes for the
 * player's. Save data is reached through Game(), which gives null until the game manager is
 * initialised. The redeem panel, the reset confirmation and the links are attached from outside
 * after construction.
 */
#include "ui/meta/UIOptionsMenu.h"

#include <algorithm>

#include "core/Enums.h"
#include "core/Numbers.h"
#include "core/settings/RedemptionSettings.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "platform/Platform.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/UIRecentFightsPanel.h"
#include "ui/meta/UIStorePanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPostAdScreen.h"

namespace zv {

namespace {

// Treats a game manager that is not initialised yet like none at all, so callers need a single
// null check before they touch the save data.
GameManager* Game() {
  GameManager* game = GameManager::Instance();
  return game && game->Initialized() ? game : nullptr;
}

// The chosen section tab and the other two.
const QColor kTextYellow(0xF0, 0xAE, 0x3C);
const QColor kTextGray(0xA6, 0x9C, 0xB3);

// The bits of the notification kinds in EnabledNotifications.
constexpr int kArenaBit = NotificationBit(NotificationTypes::Arena);
constexpr int kQuestBit = NotificationBit(NotificationTypes::Quest);
constexpr int kRestBit = NotificationBit(NotificationTypes::Rest);

ScreenSettings MenuSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

// Having no games service counts as signed out.
bool SignedIn() {
  const IGamesService* service = Platform::Current().gamesService;
  return service && service->IsSignedIn();
}

bool InEditor() {
  const IDevice* device = Platform::Current().device;
  return device && device->IsEditor();
}

// The gems of a code, by its bit.
int CodeGems(int bit) {
  if (bit == 0 || bit == 27) return 300;
  if (bit == 26) return 100;
  return 200;  // 1 to 24, and 28
}

// This bit grants a skin, not gems. GrantCode handles it before asking CodeGems, which would
// otherwise answer 200 for it.
constexpr int kSkinCodeBit = 25;

}  // namespace

UIOptionSpeedButton::UIOptionSpeedButton(int level)
    : Node(QStringLiteral("SpeedButton") + QString::number(level)), level_(level) {}

UIRedeemPanel::UIRedeemPanel() : Node(QStringLiteral("RedeemPanel"), false), backable_(*this, MenuSettings()) {
  input_.SetPlaceholder(QStringLiteral("Type a code"));
  input_.SetCharacterLimit(32);
  closeClicked_ = closeButton_.Clicked.Subscribe([this] { Close(); });
}

UIOptionLink::UIOptionLink(QString name, const std::string& caption) : Node(std::move(name)) { text_.SetText(caption); }

// Captions, choices and ranges are set before the handlers are subscribed, so nothing this setup
// raises can reach a handler and write to the save data.
UIOptionsMenu::UIOptionsMenu() : Node(QStringLiteral("OptionsMenu"), false), backable_(*this, MenuSettings()) {
  settingsText_.SetText("Settings");
  gameplayText_.SetText("Gameplay");
  aboutText_.SetText("About");
  for (int level = 0; level < kSpeedButtons; ++level) {
    // Buttons are made in level order, so a button's place in the list equals its level.
    auto& button = Make<UIOptionSpeedButton>(level);
    button.text()->SetText(UIStorePanel::CalculateSpeedMultiplier(level));
    connections_.push_back(button.button()->Clicked.Subscribe([this, level] { OnSpeedOptionTapped(level); }));
    speedButtons_.push_back(&button);
  }
  // In the order of the choices' numbers.
  replayDropdown_.SetOptions({QStringLiteral("Always Show"), QStringLiteral("Always Hide"),
                              QStringLiteral("Major Fights"), QStringLiteral("Show Defeats")});
  // The handler casts the chosen index straight to the saved option, so reordering these texts
  // would change what existing saves mean.
  introDropdown_.SetOptions({QStringLiteral("Always Show"), QStringLiteral("Always Hide"), QStringLiteral("Once"),
                             QStringLiteral("Once Per Day")});
  recentFightsSlider_.SetRange(0.0f, static_cast<float>(UIRecentFightsPanel::kMaxFights));
  musicSlider_.SetRange(0.0f, 1.0f);
  // The service is used unless the player turned it off: the game manager sets the toggle at start-up,
  // and only a change runs its handler.
  gamesServiceToggle_.SetIsOnWithoutNotify(true);

  connections_.push_back(settingsTab_.Clicked.Subscribe([this] { OnSettingsTapped(); }));
  connections_.push_back(gameplayTab_.Clicked.Subscribe([this] { OnGameplayTapped(); }));
  connections_.push_back(aboutTab_.Clicked.Subscribe([this] { OnAboutTapped(); }));
  connections_.push_back(closeButton_.Clicked.Subscribe([this] { ToggleEnable(); }));
  connections_.push_back(replayDropdown_.ValueChanged.Subscribe([this](int value) { OnReplayDropdownChanged(value); }));
  connections_.push_back(introDropdown_.ValueChanged.Subscribe([this](int value) { OnIntroDropdownChanged(value); }));
  connections_.push_back(arenaNotificationsToggle_.ValueChanged.Subscribe([this](bool) { OnArenaToggleChanged(); }));
  connections_.push_back(restNotificationsToggle_.ValueChanged.Subscribe([this](bool) { OnRestToggleChanged(); }));
  connections_.push_back(questNotificationsToggle_.ValueChanged.Subscribe([this](bool) { OnQuestToggleChanged(); }));
  connections_.push_back(durationToggle_.ValueChanged.Subscribe([this](bool) { OnDurationToggleChanged(); }));
  connections_.push_back(autoSaveToggle_.ValueChanged.Subscribe([this](bool) { OnAutoSaveToggleChanged(); }));
  connections_.push_back(performanceToggle_.ValueChanged.Subscribe([this](bool) { OnPerformanceToggleChanged(); }));
  connections_.push_back(recentFightsSlider_.ValueChanged.Subscribe([this](float) { OnRecentFightSliderChanged(); }));
  // This asks for the game manager directly and not through Game(), so a change of the toggle
  // reaches it even before initialisation is done.
  connections_.push_back(gamesServiceToggle_.ValueChanged.Subscribe([](bool on) {
    if (GameManager* game = GameManager::Instance()) game->OnGamesServiceToggled(on);
  }));
  connections_.push_back(musicSlider_.ValueChanged.Subscribe([this](float value) {
    if (lockToggles_) return;
    // With an audio manager the change is left to it, and this handler writes nothing itself.
    // Without one the value goes straight into the save data.
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->OnVolumeChanged();
    } else if (GameManager* game = Game()) {
      game->SavedState().MusicVolume = value;
    }
  }));
  connections_.push_back(cloudSaveButton_.Clicked.Subscribe([] {
    if (GameManager* game = Game()) game->SaveToCloud();
  }));
  connections_.push_back(achievementsButton_.Clicked.Subscribe([] {
    if (GameManager* game = Game()) game->ShowAchievements();
  }));
  connections_.push_back(refreshClockButton_.Clicked.Subscribe([] {
    if (GameManager* game = Game()) game->RefreshNetworkTimers();
  }));
  connections_.push_back(feedbackButton_.Clicked.Subscribe([this] {
    if (activateFeedback) activateFeedback();
  }));
  connections_.push_back(redeemButton_.Clicked.Subscribe([this] {
    if (!redeem_) return;
    // RedeemCode writes its answers into this same field, so the last one is cleared before the
    // panel opens again.
    redeem_->input()->SetText(QString());
    redeem_->Open();
  }));
  if (AudioManager* audio = AudioManager::Instance()) audio->SetVolumeSlider(&volume_);
}

UIOptionsMenu::~UIOptionsMenu() {
  // The audio manager was given a pointer to a member of this menu, so it is taken back before
  // that member is destroyed.
  if (AudioManager* audio = AudioManager::Instance()) audio->SetVolumeSlider(nullptr);
}

QVariantList UIOptionsMenu::speedButtons() const {
  QVariantList list;
  for (UIOptionSpeedButton* button : speedButtons_) list.append(QVariant::fromValue(button));
  return list;
}

QVariantList UIOptionsMenu::links() const {
  QVariantList list;
  for (UIOptionLink* link : links_) list.append(QVariant::fromValue(link));
  return list;
}

// Until this runs, the redeem button does nothing. Call it once: each call adds a subscription, so
// a second one with the same panel would run RedeemCode twice per tap.
void UIOptionsMenu::SetRedeemPanel(UIRedeemPanel& panel) {
  redeem_ = &panel;
  connections_.push_back(panel.confirmButton()->Clicked.Subscribe([this] { RedeemCode(); }));
}

// The reset button gets its handler only here, after the panel is stored, which is why the handler
// can use the pointer without a check. Like SetRedeemPanel, it is meant to be called once.
void UIOptionsMenu::SetResetConfirmation(SimplePanel& panel) {
  resetConfirm_ = &panel;
  connections_.push_back(resetButton_.Clicked.Subscribe([this] { resetConfirm_->Open(); }));
  connections_.push_back(panel.Confirmed.Subscribe([this] {
    resetConfirm_->Close();
    if (GameManager* game = Game()) game->ResetData();
  }));
}

UIOptionLink& UIOptionsMenu::AddLink(QString name, const std::string& caption, std::function<bool()> available,
                                     const std::function<void()>& open) {
  auto& link = Make<UIOptionLink>(std::move(name), caption);
  // The callback is captured by copy because the reference passed in may not outlive this call.
  connections_.push_back(link.button()->Clicked.Subscribe([open] {
    if (open) open();
  }));
  links_.push_back(&link);
  // The availability checks and the links are matched by index in RefreshLinks, so both lists must
  // grow together.
  linkAvailable_.push_back(std::move(available));
  return link;
}

// Choosing a section at creation gives all three tabs their colours before the player has tapped
// one.
void UIOptionsMenu::OnCreate() { OnSettingsTapped(); }

void UIOptionsMenu::OnEnable() {
  // Set ahead of the early returns, so that OnDisable does its closing and saving even when the
  // rest of this method is skipped.
  wasVisible_ = true;
  // The dropdowns and the version are loaded once, after which the dropdowns' own handlers keep
  // the save data in step. If the game is not ready, the flag stays false and the next showing
  // tries again.
  if (shown_) return;
  GameManager* game = Game();
  if (!game) return;
  shown_ = true;
  const SaveData_New& data = game->SavedState();
  replayDropdown_.SetValue(static_cast<int>(data.CurrentReplayOptions));
  introDropdown_.SetValue(static_cast<int>(data.CurrentIntroOptions));
  const IDevice* device = Platform::Current().device;
  versionText_.SetText("Current Version: " + (device ? device->ApplicationVersion() : std::string()));
}

void UIOptionsMenu::OnDisable() {
  // A disable that follows no enable stops here, so a menu that was never shown does not trigger a
  // save.
  if (!wasVisible_) return;
  wasVisible_ = false;
  if (redeem_) redeem_->Close();
  if (resetConfirm_) resetConfirm_->Close();
  if (GameManager* game = Game()) game->Save(false);
}

// Signing in or out can happen while the menu is open, so the buttons that depend on it are
// checked on every update.
void UIOptionsMenu::Update(float /*dt*/) { RefreshOnlineButtons(); }

void UIOptionsMenu::OnSettingsTapped() { ShowSection(Settings); }
void UIOptionsMenu::OnGameplayTapped() { ShowSection(Gameplay); }
void UIOptionsMenu::OnAboutTapped() { ShowSection(About); }

void UIOptionsMenu::ShowSection(Section section) {
  // The loop compares the index with the section's number, so this table must stay in the order of
  // the Section values.
  const std::pair<Label*, Picture*> tabs[] = {
      {&settingsText_, &settingsBorder_}, {&gameplayText_, &gameplayBorder_}, {&aboutText_, &aboutBorder_}};
  for (int i = 0; i < 3; ++i) {
    const QColor& color = i == section ? kTextYellow : kTextGray;
    tabs[i].first->SetColor(color);
    tabs[i].second->SetColors(color, color);
  }
  // The signal goes out only on a real change, while the refresh below runs on every tap.
  if (section_ != section) {
    section_ = section;
    Q_EMIT sectionChanged();
  }
  Refresh();
}

void UIOptionsMenu::ToggleEnable() {
  if (activeInHierarchy()) {
    backable_.Disable(false, true, true, false);
  } else {
    backable_.Enable(false, true, false);
    // OnEnable loads its values just once, so the other widgets are brought up to date here on
    // each opening.
    Refresh();
  }
}

void UIOptionsMenu::Refresh() {
  GameManager* game = Game();
  if (!game) return;
  const SaveData_New& data = game->SavedState();
  const UISettings& pictures = UISettings::Instance();

  speedOption_.SetShown(data.BonusSpeedCount > 0);
  for (UIOptionSpeedButton* button : speedButtons_) {
    const int i = button->level();
    // Level 0 comes on top of the levels bought: a count of 2 shows the buttons 0, 1 and 2.
    button->SetActive(data.BonusSpeedCount >= i);
    ShowPicture(*button->image(),
                i == data.SelectedSpeedCount ? pictures.smallButtonSpriteLight : pictures.smallButtonSpriteDark);
  }

  // The lock matters most for the notification toggles, whose handlers flip a saved bit. Without
  // it, a change made by this refresh would flip the bit it was just read from.
  lockToggles_ = true;
  arenaNotificationsToggle_.SetIsOn((data.EnabledNotifications & kArenaBit) != 0);
  questNotificationsToggle_.SetIsOn((data.EnabledNotifications & kQuestBit) != 0);
  restNotificationsToggle_.SetIsOn((data.EnabledNotifications & kRestBit) != 0);
  durationToggle_.SetIsOn(data.ShowSkillDuration);
  autoSaveToggle_.SetIsOn(data.AutoSave);
  performanceToggle_.SetIsOn(data.LightMode);
  recentFightsSlider_.SetValue(static_cast<float>(data.RecentFights));
  // The text is taken from the slider and not from the save data, so it agrees with what the
  // slider shows.
  recentFightsCount_.SetText(std::to_string(RoundToInt(recentFightsSlider_.value())));
  musicSlider_.SetValue(data.MusicVolume);
  lockToggles_ = false;

  feedbackButton_.SetShown(static_cast<bool>(activateFeedback));
  RefreshLinks();
  RefreshOnlineButtons();
}

void UIOptionsMenu::RefreshOnlineButtons() {
  const bool signedIn = SignedIn();
  for (Button* button : {&cloudLoadButton_, &achievementsButton_}) button->SetInteractable(signedIn);
  GameManager* game = Game();
  // Saving to the cloud asks for more than the other two buttons: a game that is ready, a save
  // service that is not in its reset state, and not running in the editor.
  cloudSaveButton_.SetInteractable(game && !game->SaveService().IsReset() && !InEditor() && signedIn);
}

void UIOptionsMenu::RefreshLinks() {
  // A link without an availability check stays hidden. Testing for it first also avoids calling an
  // empty std::function, which would throw.
  for (std::size_t i = 0; i < links_.size(); ++i) links_[i]->SetActive(linkAvailable_[i] && linkAvailable_[i]());
}

void UIOptionsMenu::OnSpeedOptionTapped(int id) {
  GameManager* game = Game();
  if (!game || id < 0 || id >= kSpeedButtons) return;
  SaveData_New& data = game->SavedState();
  // Only the levels bought have a button.
  if (id > data.BonusSpeedCount) return;
  const UISettings& pictures = UISettings::Instance();
  // The saved level is checked before it is used to pick a button, as it may lie outside the
  // buttons that exist.
  if (data.SelectedSpeedCount >= 0 && data.SelectedSpeedCount < kSpeedButtons)
    ShowPicture(*SpeedButton(data.SelectedSpeedCount).image(), pictures.smallButtonSpriteDark);
  // Lighting comes after dimming, so tapping the level already selected leaves its button lit.
  ShowPicture(*SpeedButton(id).image(), pictures.smallButtonSpriteLight);
  data.SelectedSpeedCount = id;
}

void UIOptionsMenu::OnReplayDropdownChanged(int value) {
  // No lock is needed here: when OnEnable sets the dropdown from the save data, the handler writes
  // the same value back.
  if (GameManager* game = Game()) game->SavedState().CurrentReplayOptions = static_cast<ReplayOptions>(value);
}

void UIOptionsMenu::OnIntroDropdownChanged(int value) {
  if (GameManager* game = Game()) game->SavedState().CurrentIntroOptions = static_cast<FightIntroOptions>(value);
}

void UIOptionsMenu::FlipNotification(int bit) {
  GameManager* game = Game();
  if (lockToggles_ || !game) return;
  // The bit is flipped without reading the toggle, so the two must agree beforehand, which Refresh
  // sees to. With a mask of 4, a value of 5 becomes 1 and the next change makes it 5 again.
  game->SavedState().EnabledNotifications ^= bit;
}

void UIOptionsMenu::OnArenaToggleChanged() { FlipNotification(kArenaBit); }
void UIOptionsMenu::OnRestToggleChanged() { FlipNotification(kRestBit); }
void UIOptionsMenu::OnQuestToggleChanged() { FlipNotification(kQuestBit); }

void UIOptionsMenu::OnDurationToggleChanged() {
  GameManager* game = Game();
  if (lockToggles_ || !game) return;
  game->SavedState().ShowSkillDuration = durationToggle_.isOn();
}

void UIOptionsMenu::OnAutoSaveToggleChanged() {
  GameManager* game = Game();
  if (lockToggles_ || !game) return;
  game->SavedState().AutoSave = autoSaveToggle_.isOn();
}

void UIOptionsMenu::OnPerformanceToggleChanged() {
  GameManager* game = Game();
  if (lockToggles_ || !game) return;
  const bool light = performanceToggle_.isOn();
  game->SavedState().LightMode = light;
  // The new frame rate applies at once, without waiting for the menu to close.
  if (IDevice* device = Platform::Current().device) device->SetTargetFrameRate(light ? 30 : 60);
}

void UIOptionsMenu::OnRecentFightSliderChanged() {
  GameManager* game = Game();
  if (lockToggles_ || !game) return;
  // The slider moves in fractions but the setting is a whole number: 7.6 is saved and shown as 8.
  const int count = RoundToInt(recentFightsSlider_.value());
  game->SavedState().RecentFights = count;
  recentFightsCount_.SetText(std::to_string(count));
}

void UIOptionsMenu::RedeemCode() {
  GameManager* game = Game();
  if (!game || !redeem_) return;
  TextInput& input = *redeem_->input();
  // Outer spaces and letter case are ignored, so " ABC " is looked up as "abc". The hidden inputs
  // are compared with this lowered text and can match only if the table holds them in lower case.
  const std::string typed = input.text().trimmed().toLower().toStdString();
  const RedemptionSettings& table = RedemptionSettings::Instance();
  SaveData_New& data = game->SavedState();
  const RedemptionCode* entry = table.Find(typed);
  // The range is checked before the bit is used as a shift below, since shifting a 32-bit value by
  // a negative amount or by 32 or more is undefined.
  if (!entry || entry->Bit < 0 || entry->Bit > RedemptionSettings::kLastBit) {
    // The two hidden inputs act, and answer as an unknown code does.
    if (!typed.empty() && typed == table.ReflectionsInput) {
      if (showReflections) showReflections();
    } else if (!typed.empty() && typed == table.EndlessInput) {
      data.ReflectionDefeated() = true;
    }
    input.SetText(QString::fromUtf8(kCodeInvalid));
    game->Save(false);
    return;
  }
  // The shift is done unsigned and then converted to the signed type of the saved field. Bit 3
  // gives a mask of 8, so a saved value of 9 means the code was already used.
  const auto mask = static_cast<std::int32_t>(std::uint32_t{1} << entry->Bit);
  if ((data.CodesRedeemed & mask) != 0) {
    input.SetText(QString::fromUtf8(kCodeUsed));
    game->Save(false);
    return;
  }
  input.SetText(QString());
  // The code is marked as used before its reward is given. AddSolasSkin saves the game itself, and
  // this order puts the mark into that save too.
  data.CodesRedeemed |= mask;
  GrantCode(entry->Bit);
  game->Save(false);
}

void UIOptionsMenu::GrantCode(int bit) {
  GameManager* game = Game();
  if (!game) return;
  if (bit == kSkinCodeBit) {
    AddSolasSkin();
    return;
  }
  const int gems = CodeGems(bit);
  UIManager* ui = UIManager::Instance();
  // Without a UI manager the gems are still added, just with no origin on the screen, and the
  // dialog below is skipped.
  game->AddGems(gems, ui ? std::optional<RewardOrigin>(ui->PostAdRewardOrigin()) : std::nullopt, 0.2f);
  if (ui && ui->PostAdDialog) ui->PostAdDialog->Activate(PostAdMode::Gems, gems, false);
}

void UIOptionsMenu::AddSolasSkin() {
  GameManager* game = Game();
  if (!game) return;
  const auto& heroes = game->AllAdventurers();
  // The search covers all heroes and not only the recruited ones, so the skin is owned even if
  // this hero joins later.
  const auto solas = std::find_if(heroes.begin(), heroes.end(), [](const std::shared_ptr<Adventurer>& hero) {
    return hero && hero->AdventurerType() == AdventurerType::Solas;
  });
  if (solas == heroes.end()) return;
  auto& lists = game->SavedState().PurchasedSkins;
  // Identifiers count from 1 and the lists from 0, so hero 3 uses index 2. An identifier of 0 or
  // less falls back to index 0.
  const auto index = static_cast<std::size_t>(std::max(0, (*solas)->AdventurerID() - 1));
  while (lists.size() <= index) lists.push_back({0});
  // The lists were padded up to this index first, each new one starting with skin 0. The reference
  // is taken only now because growing the outer vector could have invalidated it.
  std::vector<std::int32_t>& owned = lists[index];
  // The skin is added only if it is missing, so the list holds no second copy of it.
  if (std::find(owned.begin(), owned.end(), kCodeSkin) == owned.end()) owned.push_back(kCodeSkin);
  for (const auto& hero : game->RecruitedAdventurers()) {
    if (hero && hero->AdventurerType() == AdventurerType::Solas) {
      // If the hero is already recruited, the skin is also put on at once, for the first match
      // only.
      hero->SetCurrentSkin(kCodeSkin);
      break;
    }
  }
  game->Save(false);
}

}  // namespace zv
