// The shell's part of the main scene: texts of the panels without a class, what their buttons do, and
// the views of the bars, the guild hall, the popups, the overlays, the particles and the input blocker.
#include <QVariant>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/Numbers.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/TutorialSettings.h"
#include "flow/GameManager.h"
#include "platform/Share.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/shell/Counters.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/Shell.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIErrorPanel.h"
#include "ui/shell/UIGuildMainMenu.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPostAdScreen.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv {

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Zv/Shell/");

QVariantMap With(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

void Texts(SimplePanel& panel, const char* title, const char* text, const char* confirm) {
  panel.title()->SetText(title);
  panel.text()->SetText(text);
  if (confirm) {
    panel.confirmText()->SetText(confirm);
  } else {
    panel.confirm()->SetShown(false);
  }
}

// The words of a guided overlay, step by step (steps counted from 1).
void Guide(GuidedTutorial& guide, const char* title, std::initializer_list<const char*> steps) {
  guide.title()->SetText(title);
  int n = 0;
  for (const char* text : steps) guide.Step(++n).text()->SetText(text);
}

// What the fight-boost advert offers, from the tuning of the boost.
std::string TimerAdvertText() {
  const IAPSettings& iap = IAPSettings::Instance();
  const int minutes = std::max(1, RoundToInt(static_cast<float>(iap.VIPFightBoostDuration) / 60.0f));
  return "Watch a short advert and every fight runs " + QString::number(iap.FightBoostTimerFactor).toStdString() +
         " times faster for " + std::to_string(minutes) + (minutes == 1 ? " minute." : " minutes.");
}

}  // namespace

void BuildShellScreens(Scene& /*scene*/, UIManager& ui) {
  // Texts of the panels without a class.
  Texts(*ui.ExitGame, "Leave the guild?", "Your heroes keep fighting and resting while you are away.", "Quit");
  const TutorialSettings& words = TutorialSettings::Instance();
  Texts(*ui.Introduction, "Welcome, Guildmaster", words.introduction.c_str(), "Show me around");
  Texts(*ui.PatchNotesPanel, "What's new", words.patchNotes.c_str(), nullptr);
  Texts(*ui.DailyRewards, "Daily rewards", "", "Collect");
  Texts(*ui.RateUs, "Enjoying the guild?", "A kind word in the store helps other guildmasters find us.",
        "Rate the game");
  ui.RateUs->doNotShowAgain()->SetShown(true);
  // The picture at the head of each of them.
  for (auto [panel, picture] : std::initializer_list<std::pair<SimplePanel*, const char*>>{
           {ui.ExitGame, "exit-door|#F3D69A|#B86E12"},
           {ui.Introduction, "castle|#F3D69A|#B86E12"},
           {ui.PatchNotesPanel, "scroll-unfurled|#EFE6D2|#A69CB3"},
           {ui.DailyRewards, "open-treasure-chest|#F3C24F|#B86E12"},
           {ui.RateUs, "round-star|#FFD27A|#F0AE3C"},
           {ui.LowFocus, "concentration-orb|#6FD3F0|#4F8FE0"},
           {ui.NoTitan, "gauntlet|#EFE6D2|#A69CB3"},
           {ui.PreGoldAd, "two-coins|#F3C24F|#B86E12"},
           {ui.PreTimerAd, "sprint|#6FD3F0|#4F8FE0"}})
    ShowPicture(*panel->picture(), picture);
  Texts(*ui.LowFocus, "Not enough focus",
        "This hero's focus cannot carry every rune it wears, so runes came off, from the first rune slot on. Raise "
        "focus with gear or paths to wear them again.",
        nullptr);
  Texts(*ui.NoTitan, "Too weak for a weapon",
        "This hero's Titan is below zero, and so weak a hero can hold no weapon: the weapon came off.", nullptr);
  Texts(*ui.PreGoldAd, "Gold for a moment", "Watch a short advert for a purse of gold.", "Watch");
  Texts(*ui.PreTimerAd, "Faster fights", "", "Watch");
  Texts(*ui.GoldAd, "Gold adverts", "", "Watch");
  Texts(*ui.GemAd, "Gem adverts", "", "Watch");

  // The guided overlays. The scene's rules say where each step points and when it is done.
  Guide(*ui.CombatGuide, "Your first fight",
        {"Tap an empty place on the left to put a hero in your team.", "Choose the hero who will fight.",
         "Tap your hero to see what it brings to the fight.", "Open your hero's page: a rune teaches it a new skill.",
         "Tap this rune slot to read its skill, then again to choose a new rune.", "Tap a rune to equip it.",
         "Your hero knows a new skill. Go back to the team.", "Tap an enemy to see what it can do.",
         "All set! Hold the button to start the fight."});
  Guide(*ui.CraftingGuide, "Your first craft",
        {"Here is a gift to start with: 40 gold and 3 monster skins. Tap a free slot to craft.",
         "Choose a recipe your gift pays for, then start crafting.",
         "Your item is on its way. Every fight you win moves it on: tap it when it is ready."});
  Guide(*ui.PathGuide, "Hero paths",
        {"Your hero has path points to spend. Open its paths.", "Tap a node to learn it."});

  // What the buttons do.
  const auto bind = [&ui](Event<>& event, std::function<void()> action) { ui.Bind(event, std::move(action)); };
  bind(ui.ExitGame->Confirmed, [] {
    if (GameManager* game = GameManager::Instance()) game->ExitGame();
  });
  bind(ui.Introduction->Confirmed, [&ui] {
    ui.Introduction->Close();
    ui.TutorialPanel->Activate(TipCategory::Guild);
  });
  bind(ui.DailyRewards->Confirmed, [&ui] { ui.DailyRewards->Close(); });
  // The store page is the one the options' rating link opens.
  bind(ui.RateUs->Confirmed, [&ui] {
    if (GameManager* game = GameManager::Instance()) game->OpenStorePage();
    ui.RateUs->Close();
  });
  // "Do not show again": the window is not offered at later levels (and is again if unticked).
  ui.bindings.push_back(ui.RateUs->doNotShowAgain()->ValueChanged.Subscribe([](bool on) {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    if (on) {
      game->DoNotShowAgain();
    } else {
      game->SavedState().ShowPleaseRateUs = true;
    }
  }));
  const auto watch = [&ui](SimplePanel& panel, AdType type) {
    return [&ui, &panel, type] {
      panel.Close();
      if (ui.hooks.showAd) ui.hooks.showAd(type);
    };
  };
  bind(ui.PreGoldAd->Confirmed, watch(*ui.PreGoldAd, AdType::Gold));
  bind(ui.PreTimerAd->Confirmed, watch(*ui.PreTimerAd, AdType::Timers));
  bind(ui.GoldAd->Confirmed, watch(*ui.GoldAd, AdType::Gold));
  bind(ui.GemAd->Confirmed, watch(*ui.GemAd, AdType::Gems));
  bind(ui.GoldMeter->adsButton()->Clicked, watch(*ui.GoldAd, AdType::Gold));
  bind(ui.GemMeter->adsButton()->Clicked, watch(*ui.GemAd, AdType::Gems));
  bind(ui.GoldMeter->openPanel()->Clicked, [&ui] { ui.GoldAd->Open(); });
  bind(ui.GemMeter->openPanel()->Clicked, [&ui] { ui.GemAd->Open(); });
  // The reward dialog's watch-again goes to the game's adverts like every other advert button.
  ui.PostAdDialog->requestAdvert = [&ui](AdType type) {
    if (ui.hooks.showAd) ui.hooks.showAd(type);
  };
  bind(ui.mapTopBarAdButton()->Clicked, [&ui] {
    ui.PreTimerAd->text()->SetText(TimerAdvertText());
    ui.PreTimerAd->Open();
  });

  // The controls that exist only in the scene.
  bind(ui.backButton()->Clicked, [] {
    if (GameManager* game = GameManager::Instance()) game->BackButton();
  });
  bind(ui.guildLevelButton()->Clicked, [&ui] { ui.GoToGuildTab(); });
  bind(ui.mapPortalButton()->Clicked, [&ui] { ui.OnMapTabButtonPressed(); });
  bind(ui.rosterTableButton()->Clicked, [&ui] {
    if (ui.ChangeTab(Tabs::Roster)) ui.OpenRoster();
  });
  bind(ui.heroChairButton()->Clicked, [&ui] { ui.OpenFirstAdventurer(); });
  bind(ui.storeChestButton()->Clicked, [&ui] { ui.ChangeTabStore(); });

  // The guild hall, the Guild tab's home.
  auto& hall = ui.GuildTab().Make<UIGuildMainMenu>(ui);
  ui.GuildPage = &hall;
  ui.KittyCat = hall.cat();

  // The views, bottom first.
  QVariantMap hallView = With("ui", &ui);
  hallView.insert(QStringLiteral("hall"), QVariant::fromValue(&hall));
  ui.AddView(ViewLayer::Tab, kViews + QStringLiteral("GuildHall.qml"), hallView);
  ui.AddView(ViewLayer::Bars, kViews + QStringLiteral("ShellBars.qml"), With("ui", &ui));
  for (SimplePanel* panel : {ui.ExitGame, ui.Introduction, ui.PatchNotesPanel, ui.DailyRewards, ui.RateUs, ui.LowFocus,
                             ui.NoTitan, ui.PreGoldAd, ui.PreTimerAd})
    ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("PopupView.qml"), With("panel", panel));
  for (auto [panel, meter] : {std::pair{ui.GoldAd, ui.GoldMeter}, std::pair{ui.GemAd, ui.GemMeter}}) {
    QVariantMap properties = With("panel", panel);
    properties.insert(QStringLiteral("meter"), QVariant::fromValue(meter));
    ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("AdPanelView.qml"), properties);
  }
  ui.AddView(ViewLayer::Popup, kViews + QStringLiteral("UIPostAdScreen.qml"), With("dialog", ui.PostAdDialog));
  ui.AddView(ViewLayer::Overlay, kViews + QStringLiteral("TutorialPanelView.qml"), With("tutorial", ui.TutorialPanel));
  for (GuidedTutorial* guide : {ui.CombatGuide, ui.CraftingGuide, ui.PathGuide})
    ui.AddView(ViewLayer::Overlay, kViews + QStringLiteral("GuidedTutorialView.qml"), With("tutorial", guide));
  ui.AddView(ViewLayer::Overlay, kViews + QStringLiteral("ShellParticles.qml"), With("ui", &ui));
  ui.AddView(ViewLayer::Overlay, kViews + QStringLiteral("ServerWord.qml"), With("ui", &ui));
  // The error report over every popup and guide: it may open in the middle of any of them.
  ui.AddView(ViewLayer::Overlay, kViews + QStringLiteral("UIErrorPanel.qml"), With("panel", ui.ErrorReport));
  ui.AddView(ViewLayer::Blocker, kViews + QStringLiteral("InputBlocker.qml"), With("ui", &ui));
}

}  // namespace zv
