#pragma once
// The interface root of the main scene: it holds every panel, tab root, tab button, bar and counter so
// that any screen finds any other through it, knows the current tab and switches tabs, finishes the
// interface's own set-up on the first frame on which the game is initialised, and each frame drives the
// input blocker, the fight counter, the ticket counts and the map's top bar. It forwards gold, gem and
// experience changes to the counters and bars.
//
// It is what the game manager and the screen stacks ask of the interface (ShellScreens, WalletScreens,
// StateScreens, ClockScreens, NavigationRoot). Screens of the other modules are registered by their build
// functions (BuildMapScreens, ...): each adds its panels under the tab roots or the popup layer, fills
// the fields below that are its own, tags the panels that start hidden, lists its arena buttons and adds
// its views. What the root must ask of those screens goes through `hooks`; a hook left empty is skipped.
//
//   void BuildMapScreens(Scene& scene, UIManager& ui) {
//     auto& world = ui.MapTab().Make<WorldMapPage>(...);   // under the map tab's root
//     ui.MapTabScreen().SetTabChild(&world.Screen());
//     ui.WorldMap = &world.Screen();
//     ui.TagDisableOnStart(world.Screen());
//     ui.AddView(ViewLayer::Tab, "qrc:/qt/qml/Zv/Map/WorldMap.qml", {{"page", QVariant::fromValue(&world)}});
//   }
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "clock/ClockServices.h"
#include "core/Enums.h"
#include "core/Event.h"
#include "core/Singleton.h"
#include "flow/GameScreens.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/NavigationRoot.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Adventurer;
class BackButtonManager;
class Entity;
class GuidedTutorial;
class InventoryItem;
class ParticleAttractor;
class ScreenshotShare;
class SimplePanel;
class TopBarMeter;
class UIErrorPanel;
class UIExpBar;
class UIGuildMainMenu;
class UIKittyCat;
class UITabButton;
class UIPostAdScreen;
class UITutorialPanel;

// Where a view is stacked in the window, bottom first. Views of one layer keep the order they were added.
enum class ViewLayer : int {
  Tab = 0,       // tab roots and the pages and screens opened on a tab
  Bars = 10,     // the top bar and the tab bar
  Page = 15,     // Global pages that open over any tab between its bars (the hero page and its paths)
  Popup = 20,    // the Global popups
  Overlay = 30,  // guided tutorials, the tip panel, particles that fly over everything
  Blocker = 40,  // the input blocker of transitions
};

// The map slot of one daily reflection kind, as the root calls it: set up at load, switched on each new
// day of the slot, and switched again by the post-fight panel after a switch it held back.
class DailyArenaHolder {
 public:
  virtual ~DailyArenaHolder() = default;
  virtual DailyArenaType ArenaType() const = 0;
  virtual void Initialize() = 0;
  virtual void OnNewDay() = 0;
};

// What the root asks of the screens of the other modules. Each may be left empty.
struct UIManagerHooks {
  // Tab changes and the Map button.
  std::function<void()> refreshCrafting;  // the crafting screen before the workshop tab shows
  std::function<bool(ArenaButton&)> arenaTimerEnded;
  // The button's tap: collects its finished fight or harvest.
  std::function<void(ArenaButton&)> collectArena;
  std::function<void()> hideArenaParticles;
  std::function<void()> openFirstAdventurer;  // the hero page of the first roster tile
  // The hero page of a hero; `closed` runs once when the page reports its closing.
  std::function<void(Adventurer&, std::function<void()> closed)> openHeroPage;
  // The card of an item the player does not hold; the card draws a copy of its own.
  std::function<void(const InventoryItem&)> showItemCard;
  // The game manager's calls into screens that other modules own.
  std::function<void()> refreshHeroPages;
  std::function<void()> refreshRecruitButtons;
  std::function<void()> refreshGetGemsButton;
  std::function<void()> refreshLevelUpImage;
  std::function<void()> refreshQuestPage;
  // The completed-quest card offers the first completed quest, or closes.
  std::function<void()> initQuestCard;
  // The crafting screen in upgrade mode (a quest card's way to an upgrade).
  std::function<void()> openUpgrading;
  std::function<void()> initRosterPage;
  std::function<std::vector<RosterTile*>()> rosterTiles;
  // The roster page heals one hero at once and pays: `cost` gold, or a rest ticket when negative.
  std::function<void(Entity&, int cost)> useHealingPotion;
  std::function<void()> saveWorkshopIcons;
  std::function<void()> loadWorkshopIcons;
  std::function<void()> initInventories;  // the item lists' one-time set-up
  std::function<void(bool)> setGamesServiceToggle;
  // Watches a rewarded advert of the kind (the game manager's adverts).
  std::function<void(AdType)> showAd;
  // The program ends (after the game manager saved and waited for the writer).
  std::function<void()> quitApp;
  // The guild hall's ways to the daily-quest page and the codex; the hall hides the button of a screen
  // that is not there.
  std::function<void()> openQuestPage;
  std::function<void()> openCodex;
};

class UIManager final : public Node,
                        public Singleton<UIManager>,
                        public NavigationRoot,
                        public ShellScreens,
                        public WalletScreens,
                        public StateScreens,
                        public ClockScreens {
  Q_OBJECT
  QML_NAMED_ELEMENT(InterfaceRoot)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QVariantList views READ views NOTIFY viewsChanged)
  Q_PROPERTY(bool blocking READ blocking NOTIFY blockingChanged)
  Q_PROPERTY(zv::Node* topBarNode READ TopBar CONSTANT)
  Q_PROPERTY(zv::Node* botBarNode READ BotBar CONSTANT)
  Q_PROPERTY(zv::TopBarMeter* goldMeter READ goldMeter CONSTANT)
  Q_PROPERTY(zv::TopBarMeter* gemMeter READ gemMeter CONSTANT)
  Q_PROPERTY(zv::UIExpBar* guildExp READ guildExp CONSTANT)
  Q_PROPERTY(zv::UIExpBar* guildExpBig READ guildExpBig CONSTANT)
  Q_PROPERTY(zv::UITabButton* guildTabButton READ guildTabButton CONSTANT)
  Q_PROPERTY(zv::UITabButton* rosterTabButton READ rosterTabButton CONSTANT)
  Q_PROPERTY(zv::UITabButton* mapTabButton READ mapTabButton CONSTANT)
  Q_PROPERTY(zv::UITabButton* workshopTabButton READ workshopTabButton CONSTANT)
  Q_PROPERTY(zv::UITabButton* storeTabButton READ storeTabButton CONSTANT)
  Q_PROPERTY(zv::ParticleEmitter* helpParticles READ helpParticles CONSTANT)
  Q_PROPERTY(zv::ParticleEmitter* goldParticles READ goldParticles CONSTANT)
  Q_PROPERTY(QVariantList questPapers READ questPapers CONSTANT)
  Q_PROPERTY(zv::ParticleEmitter* fireflies READ fireflies CONSTANT)
  Q_PROPERTY(zv::ParticleEmitter* hearthSparks READ hearthSparks CONSTANT)
  Q_PROPERTY(zv::Node* guildTabNode READ guildTabNode CONSTANT)
  Q_PROPERTY(zv::ParticleEmitter* gemParticles READ gemParticles CONSTANT)
  Q_PROPERTY(QPointF goldOrigin READ goldOrigin NOTIFY originsChanged)
  Q_PROPERTY(QPointF gemOrigin READ gemOrigin NOTIFY originsChanged)
  Q_MOC_INCLUDE("ui/shell/Counters.h")
  Q_MOC_INCLUDE("ui/shell/UITabButton.h")
  ZV_WIDGET(zv::Label, fightCounter)
  ZV_WIDGET(zv::Label, restTicketCount)
  ZV_WIDGET(zv::Label, adTicketCount)
  ZV_WIDGET(zv::Widget, restTicketObject)  // shown while the player holds instant-rest tickets
  ZV_WIDGET(zv::Widget, adTicketObject)    // shown while the player holds advert tickets
  // The map's top bar: the area's name and the fight-boost block, drawn by the map's bar.
  ZV_WIDGET(zv::Label, mapTopBarAreaName)
  ZV_WIDGET(zv::Label, mapTopBarTimerText)
  ZV_WIDGET(zv::Widget, mapTopBarSpeedBoostObject)
  ZV_WIDGET(zv::Button, mapTopBarAdButton)
  ZV_WIDGET(zv::Label, serverText)
  ZV_WIDGET(zv::Widget, autoSaveImage)
  ZV_WIDGET(zv::Widget, mapPortal)
  ZV_WIDGET(zv::Button, mapPortalButton)  // the portal's tap: the Map tab
  // The on-screen back button (the back key's twin), shown on the other tabs' own pages.
  ZV_WIDGET(zv::Button, backButton)
  // The guild's level on the top bar: home to the guild hall from anywhere.
  ZV_WIDGET(zv::Button, guildLevelButton)
  // Props of the guild hall that lead elsewhere: the table to the roster, the hero's chair to the first
  // hero's page (while there is a hero), the chest to the store.
  ZV_WIDGET(zv::Button, rosterTableButton)
  ZV_WIDGET(zv::Button, heroChairButton)
  ZV_WIDGET(zv::Button, storeChestButton)
  // The top bar's options button: hidden until the options screen is built.
  ZV_WIDGET(zv::Button, optionsButton)

 public:
  using Singleton<UIManager>::Instance;

  // Builds the tab roots, the bars, the tab buttons, the counters and bars, the tip panel, the particles
  // and the panels without a class of their own; `back` is the run's screen stacks, whose root this
  // becomes.
  explicit UIManager(BackButtonManager& back);
  ~UIManager() override;

  // ===== Assembly (the build functions of the screen modules) ================================
  // The node under which a tab's screens sit; Global gives the popup layer.
  Node& TabRoot(Tabs tab);
  Node& GuildTab() { return TabRoot(Tabs::Guild); }
  Node& RosterTab() { return TabRoot(Tabs::Roster); }
  Node& MapTab() { return TabRoot(Tabs::Map); }
  Node& WorkshopTab() { return TabRoot(Tabs::Workshop); }
  Node& StoreTab() { return TabRoot(Tabs::Store); }
  Node& Popups() { return TabRoot(Tabs::Global); }
  // A tab root's screen component (the tab's main screen; the guild's is on no stack).
  UIBackableObject& TabScreen(Tabs tab);
  // A module that builds a tab's root itself hands it over: it replaces the plain root (which stays
  // hidden and unregistered) for the tab changes, and TabRoot gives its panel. Call while building,
  // before start-up; a main screen of that tab, registered at start-up.
  void UseTabRoot(Tabs tab, UIBackableObject& root);
  UIBackableObject& MapTabScreen() { return TabScreen(Tabs::Map); }
  UIBackableObject& RosterTabScreen() { return TabScreen(Tabs::Roster); }
  // Start-up registers the panel with its tab's stack and hides it (the scene's "DisableOnStart").
  void TagDisableOnStart(UIBackableObject& screen);
  // An arena button of the map, in the order of the scene.
  void AddArenaButton(ArenaButton& button) { arenaButtons_.push_back(&button); }
  // A QML view of the scene, made from `url` with `properties` (name → state object). `shownBy` is the
  // node it draws: the program's window makes the view at once when that node is shown, and otherwise in
  // the background after the main scene's first frame, a view of a tab's own screen only while its tab
  // is chosen or was a short while ago (SceneView.qml). Left out, `shownBy` is the one node among the
  // properties, if there is just one; a view of no node or of several is made with the scene.
  void AddView(ViewLayer layer, const QString& url, const QVariantMap& properties, Node* shownBy = nullptr);
  QVariantList views() const { return views_; }

  UIManagerHooks hooks;
  // The bindings the scene makes between buttons and what they do; they end with the root.
  std::vector<Connection> bindings;
  void Bind(Event<>& event, std::function<void()> action) { bindings.push_back(event.Subscribe(std::move(action))); }
  // Raised after the player's gems grew: the get-gems buttons of open screens look at their price again.
  Event<> GemsGained;
  // The game manager's other screen interfaces, implemented by the modules that own those screens.
  MapAreaScreens* mapScreens = nullptr;
  QuestScreens* questScreens = nullptr;
  NewRecipeScreens* newRecipeScreens = nullptr;

  // ===== Panels and parts held for every screen ==============================================
  // Built here.
  UITabButton* GuildTabButton = nullptr;
  UITabButton* RosterTabButton = nullptr;
  UITabButton* MapTabButton = nullptr;
  UITabButton* WorkshopTabButton = nullptr;
  UITabButton* StoreTabButton = nullptr;
  TopBarMeter* GoldMeter = nullptr;
  TopBarMeter* GemMeter = nullptr;
  UIExpBar* GuildExp = nullptr;
  UIExpBar* GuildExpBig = nullptr;
  UIExpBar* WorkshopExp = nullptr;
  UITutorialPanel* TutorialPanel = nullptr;
  // The panels without a class of their own (their texts and buttons are bound by the scene).
  SimplePanel* ExitGame = nullptr;
  SimplePanel* Introduction = nullptr;
  SimplePanel* PatchNotesPanel = nullptr;
  SimplePanel* DailyRewards = nullptr;
  SimplePanel* RateUs = nullptr;
  SimplePanel* LowFocus = nullptr;
  SimplePanel* NoTitan = nullptr;
  SimplePanel* PreGoldAd = nullptr;
  SimplePanel* PreTimerAd = nullptr;
  SimplePanel* GoldAd = nullptr;
  SimplePanel* GemAd = nullptr;
  UIErrorPanel* ErrorReport = nullptr;
  // Their screen components, as the other screens reach them.
  UIBackableObject* ExitGamePanelScreen = nullptr;
  UIBackableObject* IntroductionPanel = nullptr;
  UIBackableObject* PatchNotes = nullptr;
  UIBackableObject* DailyRewardsPanel = nullptr;
  UIBackableObject* PleaseRateUsWindow = nullptr;
  UIBackableObject* LowFocusPanel = nullptr;
  UIBackableObject* NoTitanPanel = nullptr;
  UIBackableObject* PreGoldAdPanel = nullptr;
  UIBackableObject* PreTimerAdPanel = nullptr;
  UIBackableObject* GoldAdPanel = nullptr;  // opened from the gold counter
  UIBackableObject* GemAdPanel = nullptr;   // opened from the gem counter and by get-gems buttons
  ParticleEmitter* GoldParticles = nullptr;
  ParticleEmitter* GemParticles = nullptr;
  ParticleEmitter* HelpParticles = nullptr;
  std::vector<ParticleEmitter*> ParticleEffects;  // the guild hall's ambient particles
  // The guided overlays of the automatic tutorials (Part of the tips) and their input blocker.
  UIBackableObject* CombatTutorial = nullptr;
  UIBackableObject* CombatTutorialStep6 = nullptr;
  UIBackableObject* CombatTutorialStep7 = nullptr;
  UIBackableObject* CombatTutorialStep9 = nullptr;
  UIBackableObject* CraftingTutorial = nullptr;
  UIBackableObject* CraftingTutorialStep2 = nullptr;
  UIBackableObject* CraftingTutorialStep3 = nullptr;
  UIBackableObject* PathTutorial = nullptr;
  Widget CombatTutorialRaycastBlocker;
  // The three overlays whose screens these are.
  GuidedTutorial* CombatGuide = nullptr;
  GuidedTutorial* CraftingGuide = nullptr;
  GuidedTutorial* PathGuide = nullptr;

  // Set by the modules that build them.
  std::vector<UIBackableObject*> MapAreas;
  std::vector<DailyArenaHolder*> RandomArenas;  // the daily reflection slots, one per kind
  UIBackableObject* WorldMap = nullptr;
  UIBackableObject* PreFightPanel = nullptr;
  UIBackableObject* EnemyDescriptionPanel = nullptr;
  UIBackableObject* UnlockAreaPanel = nullptr;
  UIBackableObject* Purification = nullptr;
  UIBackableObject* FightSetupPanel = nullptr;
  // Over everything while a fight is computed; every start of a fight shows this one.
  UIBackableObject* CalculatingFightPanel = nullptr;
  UIBackableObject* StatsDescriptionPanel = nullptr;
  UIBackableObject* PostFightPanel = nullptr;
  UIBackableObject* ReplayPanel = nullptr;
  UIBackableObject* RecentFightsPanel = nullptr;
  Button* ShowRecentFightsButton = nullptr;  // the map's opener of the recent fights
  UIBackableObject* ShareFightPanel = nullptr;
  UIBackableObject* SharePanel = nullptr;  // the hero's share card
  ScreenshotShare* Screenshots = nullptr;  // the share step of fights and heroes
  UIBackableObject* NewHeroPanel = nullptr;
  UIBackableObject* RosterPage = nullptr;
  UIBackableObject* StorePage = nullptr;
  UIBackableObject* AdventurerPage = nullptr;
  UIBackableObject* RecruitementPage = nullptr;
  UIBackableObject* AbilityPanel = nullptr;
  UIBackableObject* ItemDescriptionPanel = nullptr;
  UIBackableObject* EquipmentPanel = nullptr;
  UIBackableObject* InfusionDescriptionPanel = nullptr;
  UIBackableObject* StatDescriptionPanel = nullptr;
  UIBackableObject* NewStatPanel = nullptr;
  UIBackableObject* StatSelectionPanel = nullptr;
  UIBackableObject* EquipmentSelectionPanel = nullptr;
  UIBackableObject* EquipmentComparisonPanel = nullptr;
  UIBackableObject* InfusionPanel = nullptr;
  UIBackableObject* CraftingPanel = nullptr;
  UIBackableObject* WorkshopPanel = nullptr;
  UIBackableObject* BuyEnhancementPanel = nullptr;
  UIBackableObject* WorkshopLevelUpPanel = nullptr;
  UIBackableObject* PostCraftingPanel = nullptr;
  UIBackableObject* UpgradeFromRosterPanel = nullptr;
  UIBackableObject* NewRecipePanel = nullptr;
  UIBackableObject* CraftFromRosterPanel = nullptr;
  UIBackableObject* PostAdPanel = nullptr;
  UIPostAdScreen* PostAdDialog = nullptr;  // the reward dialog itself
  UIGuildMainMenu* GuildPage = nullptr;    // the guild hall
  UIKittyCat* KittyCat = nullptr;          // the guild hall's cat
  // The guild hall closes these when it is hidden.
  UIBackableObject* QuestPage = nullptr;
  UIBackableObject* Codex = nullptr;
  // The save slots; the guild hall's button opens it with Enable(false, true, false).
  UIBackableObject* SaveSlotPanel = nullptr;
  // The new-quests popup and the completed-quest card over other screens.
  UIBackableObject* NewQuestsPanel = nullptr;
  UIBackableObject* QuestCompletedPanel = nullptr;
  UIBackableObject* ErrorPanel = nullptr;
  UIBackableObject* OptionsMenu = nullptr;
  UIBackableObject* ReflectionsUI = nullptr;    // the hidden reflection tools
  std::vector<UIBackableObject*> FilterPanels;  // closed by any touch on an item list
  // The quest papers pinned to the guild hall's board.
  static constexpr int kQuestPapers = 5;
  std::array<Picture, kQuestPapers> QuestPapers;

  // ===== Operations ==========================================================================
  Tabs CurrentTab() const override { return currentTab_; }
  bool blocking() const { return blocking_; }
  TopBarMeter* goldMeter() const { return GoldMeter; }
  TopBarMeter* gemMeter() const { return GemMeter; }
  UIExpBar* guildExp() const { return GuildExp; }
  UIExpBar* guildExpBig() const { return GuildExpBig; }
  UITabButton* guildTabButton() const { return GuildTabButton; }
  UITabButton* rosterTabButton() const { return RosterTabButton; }
  UITabButton* mapTabButton() const { return MapTabButton; }
  UITabButton* workshopTabButton() const { return WorkshopTabButton; }
  UITabButton* storeTabButton() const { return StoreTabButton; }
  ParticleEmitter* helpParticles() const { return HelpParticles; }
  ParticleEmitter* goldParticles() const { return GoldParticles; }
  QVariantList questPapers();
  ParticleEmitter* fireflies() const { return ParticleEffects.at(0); }
  ParticleEmitter* hearthSparks() const { return ParticleEffects.at(1); }
  Node* guildTabNode() const;
  ParticleEmitter* gemParticles() const { return GemParticles; }
  QPointF goldOrigin() const { return goldOrigin_; }
  QPointF gemOrigin() const { return gemOrigin_; }
  // Where the counters sit on the canvas: gold and gems fly there.
  static constexpr QPointF kGoldCounter{185, 26};
  static constexpr QPointF kGemCounter{268, 26};
  // The help button of the top bar: the tip of the screen on top.
  Q_INVOKABLE void help();
  // Switches tab; refused (false) while a Global popup is on top, which it closes.
  bool ChangeTab(Tabs tab);
  void RefreshTabs(Tabs tab);
  void OnMapTabButtonPressed();
  void OnCraftingOrRosterTabButtonPressed(Tabs tab);
  void GoToGuildTab();
  void ChangeTabStore() { ChangeTab(Tabs::Store); }
  void OpenRoster();
  void OpenFirstAdventurer();
  void Clear();
  void ResetMapTab();
  void AddGold(std::int64_t initialGold, std::int64_t finalGold, float delay);
  void AddGems(int initial, int final, float delay);
  void AddGuildExp(int finalExp, int levelUps);
  void AddWorkshopExp(int finalExp, int levelUps);
  void RefreshRandomArena(DailyArenaType type);
  bool Initialised() const { return init_; }

  // ===== NavigationRoot ======================================================================
  bool TryChangeTab(Tabs tab) override { return ChangeTab(tab); }
  void SetIsFading() override;
  void ShowParticles() override;
  void HideParticles() override;
  // The hall's ambient particles, once shown, play for kAmbientSeconds each time the hall comes into
  // view or is tapped, then die out: a hall left alone draws no frames.
  static constexpr float kAmbientSeconds = 8.0f;
  void WakeAmbientParticles();
  ParticleEmitter* TutorialParticles() override { return HelpParticles; }
  Node* TopBar() override { return &topBar_; }
  Node* BotBar() override { return &botBar_; }
  UIBackableObject* ExitGamePanel() override { return ExitGamePanelScreen; }
  bool CombatTutorialBlocking() const override { return CombatTutorialRaycastBlocker.shown(); }
  std::vector<UIBackableObject*> ListFilterPanels() override { return FilterPanels; }

  // ===== ShellScreens ========================================================================
  bool GuildExpBarExists() const override { return GuildExp != nullptr; }
  bool ShowErrorPanel(const std::string& errorText, const std::string& condition) override;
  std::vector<ArenaButton*> DisableTaggedObjects() override;
  void InitTabButtons() override;
  void RefreshGuildPage() override;
  void OpenPatchNotes() override;
  RewardOrigin PostAdRewardOrigin() const override;
  void SetGamesServiceToggle(bool on) override;
  void RefreshHeroPages() override;
  void ShowAutoSaveImage(bool shown) override { autoSaveImage_.SetShown(shown); }
  void QuitApp() override;

  // ===== WalletScreens =======================================================================
  void AnimateGold(std::int64_t from, std::int64_t to, float delay) override { AddGold(from, to, delay); }
  void AnimateGems(std::int32_t from, std::int32_t to, float delay) override { AddGems(from, to, delay); }
  void PlayGoldParticles(RewardOrigin origin, float delay, std::optional<int> burstCount) override;
  void PlayGemParticles(RewardOrigin origin, float delay) override;
  void ShowGuildExp(int finalExp, int levelUps) override { AddGuildExp(finalExp, levelUps); }
  void ShowWorkshopExp(int finalExp, int levelUps) override { AddWorkshopExp(finalExp, levelUps); }
  void RefreshRecruitButtons() override;
  void RefreshGetGemsButton() override;
  void RefreshLevelUpImage() override;
  void OpenRateUs() override;
  void ShowTutorial(AutoTutorials tutorial) override;

  // ===== StateScreens ========================================================================
  void ClearExpBars() override;
  void RefreshQuestPapers() override;
  void InitRosterPage() override;
  std::vector<RosterTile*> RosterTiles() override;
  void InitializeRandomArenas() override;
  void SaveWorkshopIcons() override;
  void LoadWorkshopIcons() override;
  bool WorkshopTabDisabled() const override;
  void EnableWorkshopTab() override;

  // ===== ClockScreens ========================================================================
  void SetServerText(const std::string& text) override;
  void RefreshRandomArenas() override;
  void RefreshQuestPage() override;
  void ShowDailyRewards(const std::string& adTicketsText, const std::string& restTicketsText) override;

 Q_SIGNALS:
  void viewsChanged();
  void originsChanged();
  void blockingChanged();

 protected:
  void Update(float dt) override;

 private:
  void Initialize();
  void BuildPanels();
  void SetBlocking(bool blocking);
  SimplePanel& MakePopup(const QString& name, ScreenSettings settings);
  ParticleEmitter& MakeParticles(Node& parent, const QString& name, const QColor& color);

  BackButtonManager& back_;
  Tabs currentTab_ = Tabs::Guild;
  bool currentlyFading_ = false;
  bool wasCurrentlyFading_ = false;
  bool blocking_ = false;
  bool ambientShown_ = false;  // ShowParticles, until HideParticles
  float ambientLeft_ = 0;      // seconds the ambient particles go on playing
  bool init_ = false;
  std::array<SimplePanel*, kTabCount> tabs_{};
  std::array<UIBackableObject*, kTabCount> tabScreens_{};
  Node popups_{QStringLiteral("Popups")};
  Node overlays_{QStringLiteral("Overlays")};
  std::vector<UIBackableObject*> tagged_;
  std::vector<ArenaButton*> arenaButtons_;
  QVariantList views_;
  QPointF goldOrigin_{202, 360};
  QPointF gemOrigin_{202, 360};
  // Draw the flying gold and gems to their counters.
  ParticleAttractor* goldFlight_ = nullptr;
  ParticleAttractor* gemFlight_ = nullptr;
  Node topBar_{QStringLiteral("TopBar")};
  Node botBar_{QStringLiteral("BotBar")};
};

}  // namespace zv
