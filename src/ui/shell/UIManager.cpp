/*
 * Builds the frame of the game's interface, that is the tab roots, bars, popups, guided overlays
 * and flying particles, and runs tab changes and the per-frame display. BuildPanels fills pointers
 * that other methods use without a check, so it runs in the constructor. A tab change goes through
 * ChangeTab, which gives way to an open popup, and RefreshTabs, which disables the other tabs'
 * screens before enabling the chosen one; the back manager holds the stacks. Update calls
 * Initialize until the game is ready and shows nothing from the saved state before then.
 */
#include "ui/shell/UIManager.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Random.h"
#include "core/settings/UISettings.h"
#include "flow/GameManager.h"
#include "flow/QuestManager.h"
#include "flow/ZoneManager.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/Routine.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Counters.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/ParticleAttractor.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIErrorPanel.h"
#include "ui/shell/UIGuildMainMenu.h"
#include "ui/shell/UIPostAdScreen.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/shell/ViewKeeping.h"

namespace zv {

namespace {

// Global is left out: it has no root panel of its own and its screens live under popups_. tabs_
// and tabScreens_ are indexed by the enum value, so the order here need not match the enum.
constexpr std::array<Tabs, 5> kTabRoots{Tabs::Guild, Tabs::Roster, Tabs::Map, Tabs::Workshop, Tabs::Store};
// The screen component of a panel: the panel itself, or the component among its children.
const UIBackableObject* ScreenOf(const Node* panel) {
  // Looks at the panel and its direct children and takes the first screen found; one nested deeper
  // gives null.
  if (!panel) return nullptr;
  if (const auto* screen = qobject_cast<const UIBackableObject*>(panel)) return screen;
  for (const Node* child : panel->Children()) {
    if (const auto* screen = qobject_cast<const UIBackableObject*>(child)) return screen;
  }
  return nullptr;
}
// GoToGuildTab tries this often, each refusal closing one popup.
constexpr int kGuildTabTries = 11;

QString TabName(Tabs tab) {
  switch (tab) {
    case Tabs::Guild:
      return QStringLiteral("GuildTab");
    case Tabs::Roster:
      return QStringLiteral("RosterTab");
    case Tabs::Map:
      return QStringLiteral("MapTab");
    case Tabs::Workshop:
      return QStringLiteral("WorkshopTab");
    case Tabs::Store:
      return QStringLiteral("StoreTab");
    case Tabs::Global:
      return QStringLiteral("Popups");
  }
  return {};
}

GameManager* Game() { return GameManager::Instance(); }

// The pull on a flying reward, in pixels per second per second, and how much it grows each second of
// the flight; the rewards gather within this radius of their counter.
constexpr float kFlightPull = 1200;
constexpr float kFlightPullGrowth = 4000;
constexpr float kFlightSpread = 4;

// With a delay of 0 or less the burst goes out without a wait. The emitter is held by reference
// across the wait, so it has to outlive the routine.
Routine PlayBurst(ParticleEmitter& particles, float delay, int count) {
  if (delay > 0) co_await WaitSeconds(delay);
  particles.Emit(count);
}

}  // namespace

UIManager::UIManager(BackButtonManager& back) : Node(QStringLiteral("UIManager")), back_(back) {
  back_.SetRoot(this);
  autoSaveImage_.SetShown(false);
  serverText_.SetShown(false);
  backButton_.SetShown(false);
  optionsButton_.SetShown(false);
  BuildPanels();
}

UIManager::~UIManager() {
  // Another manager may have made itself the root since; its registration must stay.
  if (back_.Root() == this) back_.SetRoot(nullptr);
}

SimplePanel& UIManager::MakePopup(const QString& name, ScreenSettings settings) {
  return popups_.Make<SimplePanel>(name, settings);
}

ParticleEmitter& UIManager::MakeParticles(Node& parent, const QString& name, const QColor& color) {
  auto& particles = parent.Make<ParticleEmitter>(name);
  particles.SetLook(color);
  return particles;
}

// The order matters: the experience bars and ambient particles are children of tab roots and the
// flights need their emitters, so those come first. Other methods use pointers set here, such as
// GoldMeter and goldFlight_, without a null check.
void UIManager::BuildPanels() {
  // The tab roots. The guild's is shown from the start and is on no stack; the others are main screens
  // registered at start-up.
  for (Tabs tab : kTabRoots) {
    ScreenSettings settings;
    settings.tab = tab;
    settings.mainScreen = true;
    settings.useRaycastBlocker = false;
    if (tab == Tabs::Guild) settings.tipCategory = TipCategory::Guild;
    auto& root = Make<SimplePanel>(TabName(tab), settings);
    root.close()->SetShown(false);
    root.confirm()->SetShown(false);
    // tabs_ keeps the plain panel made here, tabScreens_ the screen in use. UseTabRoot replaces
    // the second and leaves the first.
    tabs_[static_cast<std::size_t>(tab)] = &root;
    tabScreens_[static_cast<std::size_t>(tab)] = &root.Screen();
    if (tab == Tabs::Guild)
      root.SetActive(true);
    else
      TagDisableOnStart(root.Screen());
  }
  GuildExpBig = &GuildTab().Make<UIExpBar>(QStringLiteral("GuildExpBig"), ExpType::Guild, true);
  WorkshopExp = &WorkshopTab().Make<UIExpBar>(QStringLiteral("WorkshopExp"), ExpType::Workshop, false);
  // Index 0 is a slow drift in all directions over a wide area, index 1 a faster, narrow stream.
  // Both go into ParticleEffects, the list that waking, the countdown and hiding work on.
  for (int i = 0; i < 2; ++i) {
    ParticleEmitter& ambient =
        MakeParticles(GuildTab(), i == 0 ? QStringLiteral("Fireflies") : QStringLiteral("Hearth"),
                      i == 0 ? QColor(0xE8, 0xD4, 0x7A) : QColor(0xF0, 0x8A, 0x3C));
    EmitterSettings& s = ambient.Settings();
    s.rate = i == 0 ? 3 : 9;
    s.lifeMin = i == 0 ? 3 : 1;
    s.lifeMax = i == 0 ? 5 : 2;
    s.speedMin = i == 0 ? 4 : 18;
    s.speedMax = i == 0 ? 12 : 36;
    s.direction = -90;
    s.spread = i == 0 ? 360 : 30;
    s.sizeMin = 2;
    s.sizeMax = i == 0 ? 4 : 5;
    s.endSize = 0.3f;
    s.width = i == 0 ? 340 : 60;
    s.height = i == 0 ? 260 : 10;
    // The caps lie above rate times longest life, 3 * 5 = 15 and 9 * 2 = 18, so steady emission
    // does not run into them.
    s.maxParticles = i == 0 ? 16 : 30;
    ParticleEffects.push_back(&ambient);
  }

  // The top bar and the tab bar.
  Adopt(topBar_);
  GoldMeter = &topBar_.Make<TopBarMeter>(QStringLiteral("GoldMeter"), true);
  GemMeter = &topBar_.Make<TopBarMeter>(QStringLiteral("GemMeter"), false);
  GuildExp = &topBar_.Make<UIExpBar>(QStringLiteral("GuildExp"), ExpType::Guild, false);
  Adopt(botBar_);
  GuildTabButton = &botBar_.Make<UITabButton>(Tabs::Guild, *this, QStringLiteral("Guild"), QStringLiteral("castle"));
  RosterTabButton =
      &botBar_.Make<UITabButton>(Tabs::Roster, *this, QStringLiteral("Roster"), QStringLiteral("visored-helm"));
  MapTabButton = &botBar_.Make<UITabButton>(Tabs::Map, *this, QStringLiteral("Map"), QStringLiteral("treasure-map"));
  WorkshopTabButton =
      &botBar_.Make<UITabButton>(Tabs::Workshop, *this, QStringLiteral("Workshop"), QStringLiteral("anvil"));
  StoreTabButton = &botBar_.Make<UITabButton>(Tabs::Store, *this, QStringLiteral("Store"), QStringLiteral("swap-bag"));

  // Popups over any tab.
  Adopt(popups_);
  ScreenSettings popup;
  popup.tab = Tabs::Global;
  ExitGame = &MakePopup(QStringLiteral("ExitGamePanel"), popup);
  Introduction = &MakePopup(QStringLiteral("IntroductionPanel"), popup);
  PatchNotesPanel = &MakePopup(QStringLiteral("PatchNotes"), popup);
  DailyRewards = &MakePopup(QStringLiteral("DailyRewardsPanel"), popup);
  RateUs = &MakePopup(QStringLiteral("PleaseRateUsWindow"), popup);
  LowFocus = &MakePopup(QStringLiteral("LowFocusPanel"), popup);
  NoTitan = &MakePopup(QStringLiteral("NoTitanPanel"), popup);
  PreGoldAd = &MakePopup(QStringLiteral("PreGoldAdPanel"), popup);
  PreTimerAd = &MakePopup(QStringLiteral("PreTimerAdPanel"), popup);
  GoldAd = &MakePopup(QStringLiteral("GoldAdPanel"), popup);
  GemAd = &MakePopup(QStringLiteral("GemAdPanel"), popup);
  ErrorReport = &popups_.Make<UIErrorPanel>();
  TagDisableOnStart(ErrorReport->Screen());
  for (SimplePanel* panel : {ExitGame, Introduction, PatchNotesPanel, DailyRewards, RateUs, LowFocus, NoTitan,
                             PreGoldAd, PreTimerAd, GoldAd, GemAd})
    TagDisableOnStart(panel->Screen());
  ExitGamePanelScreen = &ExitGame->Screen();
  IntroductionPanel = &Introduction->Screen();
  PatchNotes = &PatchNotesPanel->Screen();
  DailyRewardsPanel = &DailyRewards->Screen();
  PleaseRateUsWindow = &RateUs->Screen();
  LowFocusPanel = &LowFocus->Screen();
  NoTitanPanel = &NoTitan->Screen();
  PreGoldAdPanel = &PreGoldAd->Screen();
  PreTimerAdPanel = &PreTimerAd->Screen();
  GoldAdPanel = &GoldAd->Screen();
  GemAdPanel = &GemAd->Screen();
  ErrorPanel = &ErrorReport->Screen();
  TutorialPanel = &popups_.Make<UITutorialPanel>(*this);
  TagDisableOnStart(TutorialPanel->Screen());
  PostAdDialog = &popups_.Make<UIPostAdScreen>();
  PostAdPanel = &PostAdDialog->Screen();
  TagDisableOnStart(*PostAdPanel);

  // The guided overlays sit over everything and on no stack: they end by themselves when the screen
  // they live on goes away, and the screens that run their steps move them on.
  Adopt(overlays_);
  // Steps are counted from 1, so Step(9) is the last of nine and Step(3) the last of three.
  CombatGuide = &overlays_.Make<GuidedTutorial>(QStringLiteral("CombatTutorial"), 9, CombatTutorialRaycastBlocker);
  CraftingGuide = &overlays_.Make<GuidedTutorial>(QStringLiteral("CraftingTutorial"), 3, CombatTutorialRaycastBlocker);
  PathGuide = &overlays_.Make<GuidedTutorial>(QStringLiteral("PathTutorial"), 2, CombatTutorialRaycastBlocker);
  GuidedTutorial::ShareBlocker({CombatGuide, CraftingGuide, PathGuide});
  CombatTutorial = &CombatGuide->Screen();
  CombatTutorialStep6 = &CombatGuide->Step(6).Screen();
  CombatTutorialStep7 = &CombatGuide->Step(7).Screen();
  CombatTutorialStep9 = &CombatGuide->Step(9).Screen();
  CraftingTutorial = &CraftingGuide->Screen();
  CraftingTutorialStep2 = &CraftingGuide->Step(2).Screen();
  CraftingTutorialStep3 = &CraftingGuide->Step(3).Screen();
  PathTutorial = &PathGuide->Screen();
  CombatTutorialRaycastBlocker.SetShown(false);
  for (Picture& paper : QuestPapers) paper.SetShown(false);

  // Particles that fly over everything.
  GoldParticles = &MakeParticles(overlays_, QStringLiteral("GoldParticles"), QColor(0xF5, 0xC8, 0x4B));
  GemParticles = &MakeParticles(overlays_, QStringLiteral("GemParticles"), QColor(0x8F, 0xD8, 0xF0));
  HelpParticles = &MakeParticles(overlays_, QStringLiteral("HelpParticles"), QColor(0xF5, 0xE6, 0x9A));
  for (ParticleEmitter* flying : {GoldParticles, GemParticles}) {
    EmitterSettings& s = flying->Settings();
    // A life of at least 0.8 seconds outlasts the flight of about half a second, so the rewards
    // reach the counter before they run out.
    s.lifeMin = 0.8f;
    s.lifeMax = 1.1f;
    s.speedMin = 120;
    s.speedMax = 260;
    s.sizeMin = 7;
    s.sizeMax = 11;
    s.endSize = 0.6f;
    s.radius = 12;
    s.maxParticles = 60;
  }
  // Each flying reward is drawn to its counter ever faster: about half a second from the middle of the
  // screen, whatever way its burst threw it.
  const auto flight = [](float seconds) { return kFlightPull + kFlightPullGrowth * std::max(0.0f, seconds); };
  // The target is relative to the burst's origin, hence the subtraction. The max in the pull
  // covers times below zero: -0.5 seconds would give 1200 - 2000 = -800 and push the rewards away,
  // where now the pull stays at 1200.
  goldFlight_ = &overlays_.Make<ParticleAttractor>(QStringLiteral("GoldFlight"), *GoldParticles,
                                                   kGoldCounter - goldOrigin_, flight, kFlightSpread);
  gemFlight_ = &overlays_.Make<ParticleAttractor>(QStringLiteral("GemFlight"), *GemParticles, kGemCounter - gemOrigin_,
                                                  flight, kFlightSpread);
  EmitterSettings& help = HelpParticles->Settings();
  help.rate = 10;
  help.lifeMin = 0.6f;
  help.lifeMax = 1.0f;
  help.speedMin = 10;
  help.speedMax = 30;
  help.sizeMin = 3;
  help.sizeMax = 5;
  help.radius = 16;
  help.maxParticles = 20;
}

// ===== Assembly ================================================================================

Node& UIManager::TabRoot(Tabs tab) {
  // popups_ is the parent for Global; for a tab this is the panel of the screen in use, which
  // UseTabRoot may have replaced.
  if (tab == Tabs::Global) return popups_;
  return tabScreens_[static_cast<std::size_t>(tab)]->Panel();
}

UIBackableObject& UIManager::TabScreen(Tabs tab) {
  // Global falls back to the guild's screen, which lets AddView ask for a popup's tab too.
  if (tab == Tabs::Global) tab = Tabs::Guild;
  return *tabScreens_[static_cast<std::size_t>(tab)];
}

void UIManager::UseTabRoot(Tabs tab, UIBackableObject& root) {
  // The guild's root cannot be swapped: it is shown from the start, and guildTabNode hands out the
  // plain panel.
  if (tab == Tabs::Global || tab == Tabs::Guild) return;
  SimplePanel& plain = *tabs_[static_cast<std::size_t>(tab)];
  // The plain root leaves the start-up list and is hidden before the new one is added, or both
  // would be registered for the same tab.
  std::erase(tagged_, &plain.Screen());
  plain.SetActive(false);
  tabScreens_[static_cast<std::size_t>(tab)] = &root;
  TagDisableOnStart(root);
}

void UIManager::TagDisableOnStart(UIBackableObject& screen) {
  if (std::ranges::find(tagged_, &screen) == tagged_.end()) tagged_.push_back(&screen);
}

void UIManager::AddView(ViewLayer layer, const QString& url, const QVariantMap& properties, Node* shownBy) {
  // Without a given node, the view belongs to the one Node among its properties. With two or more
  // it is unclear which one shows it, so none is taken; plain values are not counted.
  if (!shownBy) {
    int nodes = 0;
    for (const QVariant& value : properties) {
      if (auto* node = qobject_cast<Node*>(value.value<QObject*>())) {
        shownBy = node;
        ++nodes;
      }
    }
    if (nodes != 1) shownBy = nullptr;
  }
  // A screen on the stack of the roster, the map, the workshop or the store (not the tab's main screen
  // nor the page shown with it, which a tab button opens) is reached only from its tab: the window keeps
  // its view made while that tab is chosen or was a short while ago, as the tab's button shows it
  // selected. The tab's page is named before its view is added.
  // A popup marked with the one tab that opens it is kept the same way (ViewKeeping.h).
  Tabs keptWith = Tabs::Global;
  const UIBackableObject* screen = ScreenOf(shownBy);
  if (screen && !screen->MainScreen() && TabScreen(screen->Tab()).TabChild() != screen) keptWith = screen->Tab();
  if (const std::optional<Tabs> marked = shownBy ? ViewKeptWithTab(*shownBy) : std::nullopt) keptWith = *marked;
  UITabButton* tabButton = nullptr;
  // Guild and Global are not in this list, so such a view gets a null tabButton and is not tied to
  // a tab.
  for (UITabButton* button : {RosterTabButton, MapTabButton, WorkshopTabButton, StoreTabButton}) {
    if (button && button->Tab() == keptWith) tabButton = button;
  }
  QVariantMap view;
  view.insert(QStringLiteral("shownBy"), QVariant::fromValue(static_cast<QObject*>(shownBy)));
  view.insert(QStringLiteral("tabButton"), QVariant::fromValue(static_cast<QObject*>(tabButton)));
  view.insert(QStringLiteral("opener"),
              QVariant::fromValue(static_cast<QObject*>(shownBy ? ViewKeptWithScreen(*shownBy) : nullptr)));
  view.insert(QStringLiteral("layer"), static_cast<int>(layer));
  view.insert(QStringLiteral("order"), static_cast<int>(views_.size()));
  view.insert(QStringLiteral("url"), url);
  view.insert(QStringLiteral("properties"), properties);
  views_.append(view);
  Q_EMIT viewsChanged();
}

// ===== Tabs ====================================================================================

bool UIManager::ChangeTab(Tabs tab) {
  // A popup on top refuses the change: this call closes it and returns false, with currentTab_
  // untouched. Callers that must reach the tab have to call again, as GoToGuildTab does.
  UIBackableObject* current = back_.GetCurrentScreen();
  if (current && current->Tab() == Tabs::Global) {
    current->Disable(false, true, true, false);
    return false;
  }
  currentTab_ = tab;
  if (tab == Tabs::Workshop && hooks.refreshCrafting) hooks.refreshCrafting();
  RefreshTabs(tab);
  back_.RefreshTopAndBotBars();
  return true;
}

void UIManager::RefreshTabs(Tabs tab) {
  for (UITabButton* button : {GuildTabButton, RosterTabButton, StoreTabButton, MapTabButton, WorkshopTabButton}) {
    // A locked map or workshop button keeps its Disabled state; setting it here would unlock the
    // tab's button.
    const bool lockable = button == MapTabButton || button == WorkshopTabButton;
    if (lockable && button->State() == UITabButtonState::Disabled) continue;
    button->SetState(button->Tab() == tab ? UITabButtonState::Selected : UITabButtonState::Enabled);
  }
  // The other tabs' screens are disabled before the chosen one is enabled. For Global all five are
  // disabled and none is enabled.
  for (Tabs other : kTabRoots) {
    if (other != tab) TabScreen(other).Disable(false, true, true, false);
  }
  if (tab != Tabs::Global) TabScreen(tab).Enable(false, true, false);
}

// A press does one of three things: it switches to the map as it was left, it goes to an arena
// whose timer has ended, or, when the map is already open, it resets the tab. With notifications
// pending the second wins over the others.
void UIManager::OnMapTabButtonPressed() {
  bool justSwitched = false;
  if (currentTab_ != Tabs::Map) {
    // ChangeTab may just have closed a popup; the press then ends here.
    if (!ChangeTab(Tabs::Map)) return;
    const auto showing = [](UIBackableObject* panel) { return panel && panel->Panel().activeInHierarchy(); };
    // A fight being set up or its result is still in view, so it is left in place.
    if (showing(FightSetupPanel) || showing(PostFightPanel)) return;
    justSwitched = true;
  }
  ZoneManager* zones = ZoneManager::Instance();
  if (MapTabButton->NotificationCount() > 0) {
    GameManager* game = Game();
    if (!game || !hooks.arenaTimerEnded) return;
    ArenaButton* ended = nullptr;
    for (ArenaButton* button : game->ArenaIcons()) {
      if (button && hooks.arenaTimerEnded(*button)) {
        ended = button;
        break;
      }
    }
    if (!ended) return;
    Arena* arena = ended->StageArena();
    const int area = arena ? arena->GetZoneIDSafeForAspects() : -1;
    if (area == -1) return;
    // Read before ResetTab, so the comparison below uses the area open when the tab was pressed.
    // If area 3 was open and the arena is in area 3, it is selected again only after a switch from
    // another tab.
    const int remembered = zones ? zones->CurrentArea() : -1;
    back_.ResetTab(Tabs::Map, false);
    if ((area != remembered || justSwitched) && zones) zones->SelectArea(area, false);
    return;
  }
  // A second press resets the tab; a press that has just switched to it leaves its screens as they
  // were.
  if (!justSwitched) back_.ResetTab(Tabs::Map, false);
}

void UIManager::OnCraftingOrRosterTabButtonPressed(Tabs tab) {
  if (tab == currentTab_)
    back_.ResetTab(tab, false);
  else
    ChangeTab(tab);
}

void UIManager::GoToGuildTab() {
  if (currentTab_ == Tabs::Guild) return;
  back_.ResetTab(currentTab_, false);
  // Ten open popups take ten refusals, and the eleventh try changes the tab.
  for (int i = 0; i < kGuildTabTries; ++i) {
    if (ChangeTab(Tabs::Guild)) return;
  }
}

void UIManager::OpenRoster() {
  const auto shown = [](UIBackableObject* panel) { return panel && panel->Panel().activeInHierarchy(); };
  if (!RosterPage || shown(RosterPage) || shown(AdventurerPage)) return;
  RosterPage->Enable(false, true, false);
}

void UIManager::OpenFirstAdventurer() {
  // Goes past ChangeTab, so an open popup is not closed and cannot refuse the switch.
  currentTab_ = Tabs::Roster;
  RefreshTabs(Tabs::Roster);
  if (hooks.openFirstAdventurer) hooks.openFirstAdventurer();
}

void UIManager::Clear() {
  ChangeTab(Tabs::Guild);
  GameManager* game = Game();
  // The portal shows from the fifth area on, the same test as in Initialize; without a game it is
  // hidden.
  mapPortal_.SetShown(game && game->SavedState().UnlockedAreas() > 4);
  ClearExpBars();
}

void UIManager::ResetMapTab() {
  // The popups, the bottom one first.
  const std::vector<UIBackableObject*> popups = back_.GetCurrentScreens(Tabs::Global);
  for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
  // Both lists are copies, since disabling a screen can change the stack being walked.
  const std::vector<UIBackableObject*> map = back_.GetCurrentScreens(Tabs::Map);
  for (UIBackableObject* screen : map) {
    const QString& name = screen->Panel().name();
    // Screens are kept by name, so a zone or world map panel that is not a main screen has to
    // carry "Zone_" or "WorldMap" in its name to stay open here.
    if (name.contains(QStringLiteral("Zone_")) || name.contains(QStringLiteral("WorldMap")) || screen->MainScreen())
      continue;
    screen->Disable(false, true, true, false);
  }
  if (ZoneManager* zones = ZoneManager::Instance()) zones->SetCurrentArea(-1);
}

Node* UIManager::guildTabNode() const { return tabs_[static_cast<std::size_t>(Tabs::Guild)]; }

QVariantList UIManager::questPapers() {
  QVariantList papers;
  for (Picture& paper : QuestPapers) papers.append(QVariant::fromValue(&paper));
  return papers;
}

void UIManager::RefreshQuestPapers() {
  for (Picture& paper : QuestPapers) paper.SetShown(false);
  QuestManager* quests = QuestManager::Instance();
  const int active = quests ? static_cast<int>(quests->ActiveQuests().size()) : 0;
  // The limit keeps the loop below finite: it draws places at random and draws again when one is
  // taken, so there must be a hidden paper for each one left.
  int left = std::min(kQuestPapers, active);
  const std::vector<PictureRef>& pictures = UISettings::Instance().QuestPapers;
  RandomSource& random = SharedRandom();
  while (left > 0) {
    Picture& paper = QuestPapers[static_cast<std::size_t>(random.Range(0, kQuestPapers))];
    if (paper.shown()) continue;
    const PictureRef look =
        pictures.empty() ? PictureRef{"scroll-unfurled", "", ""}
                         : pictures[static_cast<std::size_t>(random.Range(0, static_cast<int>(pictures.size())))];
    // An empty icon falls back to the scroll, while an empty color leaves the paper with the one
    // it has.
    paper.SetIcon(QString::fromStdString(look.icon.empty() ? std::string("scroll-unfurled") : look.icon));
    if (!look.primary.empty()) paper.SetTop(QColor(QString::fromStdString(look.primary)));
    if (!look.secondary.empty()) paper.SetBottom(QColor(QString::fromStdString(look.secondary)));
    paper.SetShown(true);
    --left;
  }
  if (GuildPage) GuildPage->RefreshBanner();
}

void UIManager::help() { TutorialPanel->OnButtonClicked(); }

// ===== Counters and bars =======================================================================

void UIManager::AddGold(std::int64_t initialGold, std::int64_t finalGold, float delay) {
  GoldMeter->AddValue(initialGold, finalGold, delay);
}

void UIManager::AddGems(int initial, int final, float delay) { GemMeter->AddValue(initial, final, delay); }

void UIManager::AddGuildExp(int finalExp, int levelUps) {
  // Two bars show the same guild experience, one in the top bar and one on the guild's tab, so
  // both get each gain.
  GuildExp->AddExp(finalExp, levelUps);
  GuildExpBig->AddExp(finalExp, levelUps);
}

void UIManager::AddWorkshopExp(int finalExp, int levelUps) { WorkshopExp->AddExp(finalExp, levelUps); }

void UIManager::ClearExpBars() {
  for (UIExpBar* bar : {GuildExp, GuildExpBig, WorkshopExp}) bar->Clear();
}

void UIManager::PlayGoldParticles(RewardOrigin origin, float delay, std::optional<int> burstCount) {
  GameManager* game = Game();
  if (game && game->SavedState().LightMode) return;
  goldOrigin_ = QPointF(origin.x, origin.y);
  Q_EMIT originsChanged();
  // The target is relative to the origin, so it has to be worked out again for each burst. From an
  // origin at (200, 300), a counter at (50, 20) lies at (-150, -280).
  goldFlight_->SetTarget(kGoldCounter - goldOrigin_);
  // Flight time starts when the burst goes out, not at this call, so the delay is added.
  goldFlight_->refTime = static_cast<float>(GetScene() ? GetScene()->Time() : 0.0) + delay;
  StartRoutine(PlayBurst(*GoldParticles, delay, burstCount.value_or(12)));
}

void UIManager::PlayGemParticles(RewardOrigin origin, float delay) {
  GameManager* game = Game();
  if (game && game->SavedState().LightMode) return;
  gemOrigin_ = QPointF(origin.x, origin.y);
  Q_EMIT originsChanged();
  gemFlight_->SetTarget(kGemCounter - gemOrigin_);
  gemFlight_->refTime = static_cast<float>(GetScene() ? GetScene()->Time() : 0.0) + delay;
  StartRoutine(PlayBurst(*GemParticles, delay, 10));
}

// ===== Set-up and the frame ====================================================================

void UIManager::Initialize() {
  GameManager* game = Game();
  // Update calls this on each frame; init_ lets the set-up through once, on the first frame with
  // an initialised game.
  if (init_ || !game || !game->Initialized()) return;
  init_ = true;
  RefreshTabs(Tabs::Guild);
  if (hooks.initInventories) hooks.initInventories();
  SaveData_New& data = game->SavedState();
  mapPortal_.SetShown(data.UnlockedAreas() > 4);
  if (data.TipsSeen == 0) IntroductionPanel->Enable(false, true, false);
}

// One call keeps blocking on for two updates: the first clears wasCurrentlyFading_, the second
// clears currentlyFading_, and the third finds both false. A fade that calls this every frame
// stays blocked without a gap.
void UIManager::SetIsFading() {
  currentlyFading_ = true;
  wasCurrentlyFading_ = true;
}

void UIManager::SetBlocking(bool blocking) {
  if (blocking_ == blocking) return;
  blocking_ = blocking;
  Q_EMIT blockingChanged();
}

void UIManager::Update(float dt) {
  // The ambient particles stop emitting; those in the air fade out as they would.
  if (ambientLeft_ > 0 && (ambientLeft_ -= dt) <= 0) {
    // Reached once per countdown: afterwards ambientLeft_ is 0 or less and the first test fails
    // until the particles are woken.
    for (ParticleEmitter* particles : ParticleEffects) particles->Stop(false);
  }
  Initialize();
  if (!init_) return;
  GameManager* game = Game();
  SaveData_New& data = game->SavedState();

  SetBlocking(currentlyFading_ || wasCurrentlyFading_);
  if (wasCurrentlyFading_)
    wasCurrentlyFading_ = false;
  else
    currentlyFading_ = false;

  fightCounter_.SetText(QStringLiteral("Fights: ") + QString::number(data.FightCount()));
  const GameMode mode = data.CurrentGameMode();
  fightCounter_.SetShown(mode == GameMode::Speedrun || mode == GameMode::PostSpeedrun);

  restTicketCount_.SetText(QStringLiteral("x") + QString::fromStdString(FormatGrouped(data.InstantRestTickets)));
  adTicketCount_.SetText(QStringLiteral("x") + QString::fromStdString(FormatGrouped(data.InstantAdTicket)));
  restTicketObject_.SetShown(data.InstantRestTickets > 0);
  adTicketObject_.SetShown(data.InstantAdTicket > 0);
  // On a tab's own page; the screens and popups opened over it carry their own way back.
  const std::vector<UIBackableObject*>& stack = back_.GetCurrentScreens(currentTab_);
  const UIBackableObject* top = stack.empty() ? nullptr : stack.back();
  backButton_.SetShown(currentTab_ != Tabs::Guild && back_.GetCurrentScreens(Tabs::Global).empty() &&
                       (!top || top->MainScreen() || top == TabScreen(currentTab_).TabChild()));
  heroChairButton_.SetInteractable(!game->RecruitedAdventurers().empty());

  // The boost appears from the second area on. This return skips what follows, so anything needed
  // for all players belongs above it.
  if (data.UnlockedAreas() <= 1) {
    mapTopBarSpeedBoostObject_.SetShown(false);
    return;
  }
  mapTopBarSpeedBoostObject_.SetShown(true);
  const bool boosted = game->FightsBoosted();
  mapTopBarAdButton_.SetShown(!boosted);
  mapTopBarTimerText_.SetShown(boosted);
  if (boosted) mapTopBarTimerText_.SetText(Timer::GetTimeRemaining(RoundToInt(game->FightBoostTimer()), true));
}

void UIManager::ShowParticles() {
  ambientShown_ = true;
  WakeAmbientParticles();
}

void UIManager::WakeAmbientParticles() {
  if (!ambientShown_) return;
  ambientLeft_ = kAmbientSeconds;
  for (ParticleEmitter* particles : ParticleEffects) {
    // An emitter still running is left alone; for it, only the countdown is renewed.
    if (!particles->IsPlaying()) particles->Play();
  }
}

void UIManager::HideParticles() {
  // With the flag down, taps in the hall cannot wake the particles until ShowParticles is called.
  ambientShown_ = false;
  ambientLeft_ = 0;
  for (ParticleEmitter* particles : ParticleEffects) particles->Stop(true);
  if (hooks.hideArenaParticles) hooks.hideArenaParticles();
}

void UIManager::RefreshRandomArena(DailyArenaType type) {
  for (DailyArenaHolder* holder : RandomArenas) {
    // Stops at the first holder of the type, so the type is expected once in the list.
    if (holder->ArenaType() == type) {
      holder->OnNewDay();
      return;
    }
  }
}

}  // namespace zv
