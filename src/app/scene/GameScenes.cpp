#include "app/scene/GameScenes.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/scene/GuidedTutorialsScene.h"
#include "core/settings/Settings.h"
#include "flow/AdvertNetworks.h"
#include "flow/AudioManager.h"
#include "flow/GameManager.h"
#include "flow/LocalNotifications.h"
#include "rules/combatants/CyberEntity.h"
#include "save/SaveLoad.h"
#include "ui/hero/Hero.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/items/ItemScreens.h"
#include "ui/items/Items.h"
#include "ui/items/UIEquipmentComparisonPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIEquipmentSelectionPanelScene.h"
#include "ui/map/FightScreens.h"
#include "ui/map/Map.h"
#include "ui/map/MapScreens.h"
#include "ui/map/PostFightScene.h"
#include "ui/map/RecentFightsScene.h"
#include "ui/map/ReplayScene.h"
#include "ui/meta/Meta.h"
#include "ui/roster/Roster.h"
#include "ui/roster/StatScene.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Counters.h"
#include "ui/shell/Shell.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPostAdScreen.h"
#include "ui/workshop/Crafting.h"
#include "ui/workshop/UIPostCraftingPanel.h"
#include "ui/workshop/UIWorkshopIconTappedPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"
#include "ui/workshop/Workshop.h"

namespace zv {

namespace {

// A node that runs a function each frame.
class FrameNode final : public Node {
 public:
  FrameNode(QString name, std::function<void(float)> frame) : Node(std::move(name)), frame_(std::move(frame)) {}

 protected:
  void Update(float dt) override { frame_(dt); }

 private:
  std::function<void(float)> frame_;
};

}  // namespace

MainScene::MainScene() = default;
MainScene::~MainScene() = default;

std::unique_ptr<MainScene> BuildMainScene(Scene& scene, Node& parent, SaveLoad& save, DontDestroyHolder& holder,
                                          const LoadedContent& content, GameAchievements* achievements) {
  auto main = std::make_unique<MainScene>();
  main->back = std::make_unique<BackButtonManager>();
  if (IAudio* audio = Platform::Current().audio)
    main->audio = std::make_unique<AudioManager>(*audio, [&save]() -> SaveData_New& { return save.Data(); });
  MainScene* self = main.get();
  // The game manager's frame comes first: start-up, saves, the back key and the clock, then the screens.
  main->driver = &parent.Make<FrameNode>(QStringLiteral("GameManager"), [self](float dt) {
    if (self->game) self->game->Update(dt);
  });
  main->ui = &parent.Make<UIManager>(*main->back);
  UIManager& ui = *main->ui;

  // Every screen module adds its panels, views and hooks: BuildXScreens(scene, ui), one line each.
  BuildShellScreens(scene, ui);
  BuildRosterScreens(scene, ui);
  MapScreens& map = BuildMapScreens(scene, ui, holder.ArenaList());
  BuildRecentFightScreens(ui, map);
  BuildReplayScreens(ui, map, BuildPostFightScreens(ui, map));
  FightScreens& fight = BuildFightScreens(ui, map);
  BuildStatPopups(ui);
  ItemScreens& items = BuildItemsScreens(scene, ui, map);
  BuildSelectionScreens(scene, ui, items);
  ui.hooks.showItemCard = [&map](const InventoryItem& item) {
    if (map.hooks.showItemCard) map.hooks.showItemCard(item);
  };
  const HeroPages heroes = BuildHeroScreens(scene, ui);
  // A weapon's or a rune's card shows its ability on the hero screens' popup.
  items.hooks.showAbility = [](Ability& ability) {
    if (UIAbilityDescriptionPanel* popup = UIAbilityDescriptionPanel::Current()) popup->Show(&ability, nullptr);
  };
  WorkshopScreens workshop = BuildWorkshopScreens(scene, ui);
  BuildCraftingScreens(scene, ui, workshop);
  BuildMetaScreens(scene, ui);
  // The equipment selection asks the workshop about its jobs and its free slots.
  auto& selection = dynamic_cast<UIEquipmentSelectionPanel&>(ui.EquipmentSelectionPanel->Panel());
  selection.links.isItemCurrentlyCrafting = [](int itemID) {
    return UIWorkshopPanel::Instance() && UIWorkshopPanel::Instance()->IsItemCurrentlyCrafting(itemID);
  };
  selection.links.workshopHasFreeSlot = [] {
    return UIWorkshopPanel::Instance() && UIWorkshopPanel::Instance()->FirstAvailableIcon() != nullptr;
  };
  auto& upgradeOffer = dynamic_cast<UIPostCraftingPanel&>(ui.UpgradeFromRosterPanel->Panel());
  selection.links.openUpgradeFromRoster = [&upgradeOffer](const std::shared_ptr<EquippableItem>& piece) {
    upgradeOffer.Refresh(piece);
  };
  // The job results put a piece on a hero through the comparison screen.
  auto& comparison = dynamic_cast<UIEquipmentComparisonPanel&>(ui.EquipmentComparisonPanel->Panel());
  for (UIBackableObject* popup : {ui.PostCraftingPanel, ui.UpgradeFromRosterPanel}) {
    dynamic_cast<UIPostCraftingPanel&>(popup->Panel()).openComparison =
        [&comparison](const std::shared_ptr<EquippableItem>& piece) { comparison.Activate(piece, true); };
  }
  ConnectGuidedTutorials(ui, fight, SceneGuideLinks(ui, heroes));

  main->game = std::make_unique<GameManager>(save, holder);
  GameManager& game = *main->game;
  const Platform& platform = Platform::Current();
  main->adverts = std::make_unique<AdvertNetworks>(game, platform.videoAdverts, platform.interstitialAdverts);
  main->notifications = std::make_unique<LocalNotifications>(game, platform.notifications);
  ui.hooks.showAd = [&game](AdType type) { game.ShowAd(type); };
  // The advert counters draw the reward while an advert can be watched: always off a phone, with an
  // advert ticket or on the iPhone (those count as watched at once), otherwise while a network has one.
  for (TopBarMeter* meter : {ui.GoldMeter, ui.GemMeter}) {
    meter->adReady = [&game] {
      const IDevice* device = Platform::Current().device;
      return !device || !device->IsMobile() || game.SavedState().InstantAdTicket > 0 || game.OnIPhone() ||
             game.IsAdReady();
    };
  }
  // A finished workshop advert boosts the slot of the workshop's busy-slot popup.
  game.boostWorkshopSlot = [&busy = workshop.busySlot] { busy.BoostIcon(false); };
  GameHooks hooks;
  hooks.adverts = main->adverts.get();
  hooks.notifications = main->notifications.get();
  hooks.achievements = achievements;
  hooks.fight.defaultAbility = content.defaultAbility.get();
  hooks.fight.cybermancy = content.cybermancy.get();
  hooks.fight.cyberEntity = content.cyberEntity.get();
  main->game->ConnectHooks(hooks);
  for (const auto& item : content.startingItems) main->game->startingItems.push_back(item->Clone());
  GameScreens screens;
  screens.shell = &ui;
  screens.wallet = &ui;
  screens.state = &ui;
  screens.back = main->back.get();
  screens.clock = &ui;
  screens.map = ui.mapScreens;
  screens.quests = ui.questScreens;
  screens.newRecipes = ui.newRecipeScreens;
  screens.rewards = ui.PostAdDialog;
  main->game->ConnectScreens(screens);
  return main;
}

void DestroyMainScene(Node& parent, std::unique_ptr<MainScene> scene) {
  if (!scene) return;
  scene->game.reset();
  parent.Remove(*scene->ui);
  parent.Remove(*scene->driver);
  scene.reset();
}

GameScenes::GameScenes(Scene& scene, LoadedContent content) : scene_(scene), content_(std::move(content)) {
  Settings::Install(content_.settings);
}

GameScenes::~GameScenes() {
  TakeDownMainScene();
  // The holder's frame goes too: the scene tree may outlive these scenes.
  if (loading_) scene_.Root().Remove(*loading_);
  if (save_) save_->WaitForWriter();
  save_.reset();
  holder_.reset();
}

void GameScenes::Start() {
  if (holder_) return;
  holder_ = std::make_unique<DontDestroyHolder>(*this, *this);
  holder_->OnCreate();
  save_ = std::make_unique<SaveLoad>();
  save_->SetRecovery(holder_.get());
  loading_ = &scene_.Root().Make<FrameNode>(QStringLiteral("DontDestroyHolder"), [this](float dt) {
    if (holder_) holder_->Update(dt);
  });
}

void GameScenes::AfterFrame() {
  ShowMainSceneOnceLoaded();
  if (pending_.empty()) return;
  const std::string name = std::move(pending_);
  pending_.clear();
  Enter(name);
}

void GameScenes::TakeDownMainScene() {
  if (!main_) return;
  std::unique_ptr<MainScene> old = std::move(main_);
  shown_ = false;
  // The views let go of the screens first, and the items they dropped go at once (they are deleted
  // later otherwise): a view that outlived its screen would read it gone.
  Q_EMIT mainSceneChanged();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  DestroyMainScene(scene_.Root(), std::move(old));
}

void GameScenes::Enter(const std::string& name) {
  TakeDownMainScene();
  active_ = name;
  if (name == holder_->sceneName) {
    main_ = BuildMainScene(scene_, scene_.Root(), *save_, *holder_, content_, &achievements_);
    // The exit panel's Quit ends the program, once the game manager has saved and waited for the writer.
    main_->ui->hooks.quitApp = [this] {
      if (quit) quit();
    };
    // The start-up reads the saved game first, so that a file that cannot be read goes to its recovery.
    main_->game->Start();
    // A game that did not start stays still: its screens, which read the saved game each frame, wait.
    if (!save_->IsLoaded() || main_->game->ReloadRequested()) main_->ui->SetActive(false);
    ShowMainSceneOnceLoaded();
  }
}

void GameScenes::ShowMainSceneOnceLoaded() {
  // Views and music read the saved game as they please. While none is in memory (a recovery waits for
  // the cloud copy) the loading screen stays, and a game that failed to load stays hidden until the
  // holder has replaced it.
  if (!main_ || shown_ || !save_->IsLoaded() || main_->game->ReloadRequested()) return;
  shown_ = true;
  main_->ui->SetActive(true);
  // The scene's first frame runs now, with no time passing, before any view is made: the start-up's
  // pending save, the tabs' first states and the counters' first values are set while no view answers
  // them, and the views are made from what that frame left, rather than made and then changed in the
  // middle of the next frame.
  scene_.Tick(0);
  if (main_->audio) main_->audio->Start();
  Q_EMIT mainSceneChanged();
}

UIManager* GameScenes::ui() const { return main_ && shown_ ? main_->ui : nullptr; }
GameManager* GameScenes::Game() const { return main_ ? main_->game.get() : nullptr; }

}  // namespace zv
