#pragma once
// The game's two scenes over one scene tree: the loading scene, whose persistent holder loads the
// authored records once per start and then asks for the main scene, and the main scene: the game
// manager, the interface root and every screen module, connected to one another. A failed load
// sends the game back to the loading scene, which builds a new main scene after its wait.
//
// Scene changes asked for during a frame (the holder's, the game manager's recovery) are carried out
// after that frame (AfterFrame), never inside the call that asked, so nothing is destroyed while it runs.
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "content/ContentLoader.h"
#include "flow/AchievementManager.h"
#include "flow/DontDestroyHolder.h"
#include "flow/GameHooks.h"
#include "ui/kit/Node.h"

namespace zv {

class AudioManager;
class BackButtonManager;
class GameManager;
class SaveLoad;
class UIManager;

// One main scene: what a reload replaces.
struct MainScene {
  MainScene();
  ~MainScene();
  std::unique_ptr<BackButtonManager> back;
  std::unique_ptr<AudioManager> audio;  // the music; its volume slider is on the options screen
  Node* driver = nullptr;               // runs the game manager's frame before the screens'
  UIManager* ui = nullptr;
  std::unique_ptr<GameAdverts> adverts;              // outlives the game manager, which stops listening to it
  std::unique_ptr<GameNotifications> notifications;  // the game manager calls it on pause and resume
  std::unique_ptr<GameManager> game;
};

// Builds the main scene under `parent`: the interface root, the screens of every module (each module's
// build function), the game manager connected to them and to the run's achievements. The caller starts
// the game manager and then the music.
std::unique_ptr<MainScene> BuildMainScene(Scene& scene, Node& parent, SaveLoad& save, DontDestroyHolder& holder,
                                          const LoadedContent& content, GameAchievements* achievements);
// Takes a main scene down: the game manager first, then the screens it talks to.
void DestroyMainScene(Node& parent, std::unique_ptr<MainScene> scene);

class GameScenes final : public QObject, public HolderScenes, public AuthoredContent {
  Q_OBJECT
  Q_PROPERTY(zv::UIManager* ui READ ui NOTIFY mainSceneChanged)
  Q_MOC_INCLUDE("ui/shell/UIManager.h")

 public:
  static constexpr const char* kLoadingScene = "LoadingScene";

  // The records come from `content`; the scenes are built in `scene`.
  GameScenes(Scene& scene, LoadedContent content);
  ~GameScenes() override;

  // The loading scene starts: the holder is made (once per run) and counts down to the records.
  void Start();
  // After each frame: carries out the scene change asked for during it.
  void AfterFrame();
  // The main scene's interface root; null while the loading scene shows, and while the main scene has no
  // saved game in memory to show.
  UIManager* ui() const;
  GameManager* Game() const;
  MainScene* Main() const { return main_.get(); }
  DontDestroyHolder* Holder() const { return holder_.get(); }
  const AchievementManager& Achievements() const { return achievements_; }
  SaveLoad* Save() const { return save_.get(); }
  // What the interface's quit asks the program to do.
  std::function<void()> quit;

  // HolderScenes
  std::string ActiveSceneName() const override { return active_; }
  void KeepAcrossSceneLoads(DontDestroyHolder&) override {}
  void Destroy(DontDestroyHolder&) override {}
  void LoadScene(const std::string& name) override { pending_ = name; }
  void LoadSceneAsync(const std::string& name) override { pending_ = name; }
  // AuthoredContent
  AuthoredRecords LoadAll() override { return content_.records; }

 Q_SIGNALS:
  void mainSceneChanged();

 private:
  // Tells the views the main scene is gone, then takes it down.
  void TakeDownMainScene();
  void Enter(const std::string& name);
  // Tells the views of the main scene once the saved game is in memory, and starts its music.
  void ShowMainSceneOnceLoaded();

  Scene& scene_;
  LoadedContent content_;
  Node* loading_ = nullptr;  // the loading scene's node: it runs the holder
  std::unique_ptr<DontDestroyHolder> holder_;
  std::unique_ptr<SaveLoad> save_;
  // Lives for the run, so its once-per-run reports stay sent across reloads of the main scene.
  AchievementManager achievements_;
  std::unique_ptr<MainScene> main_;
  bool shown_ = false;  // the views were told of the main scene
  std::string active_ = kLoadingScene;
  std::string pending_;
};

}  // namespace zv
