#pragma once
// The running main scene in the game's own window, with the player's hand on it: what every road walks
// through, and how a road quits the game and starts it again over the same files.
#include <gtest/gtest.h>

#include <memory>

#include "../scene/GameSceneFixture.h"
#include "../scene/GameWindow.h"
#include "Player.h"
#include "QmlWindow.h"

namespace zv::test {

class RoadScene : public GameScene {
 protected:
  // The window over the running main scene, and the player's hand on it.
  ::testing::AssertionResult OpenWindow() {
    window = std::make_unique<QmlWindow>(kGameWindow, std::initializer_list<QmlWindow::Property>{{"ui", &Ui()}},
                                         "Road.qml", &InstallGameScreens);
    if (auto ready = window->Ready(); !ready) return ready;
    // A busy game lets presses on the map go while its writer puts a save on disk, and a finger comes
    // long after that write on any machine: the hand waits for the writer before it presses (no frame
    // of the game passes meanwhile), so that a slow machine's late write takes no tap away.
    player = std::make_unique<Player>(
        *window->Window(), [this](int n) { Frames(n); },
        [this] {
          Game().SaveService().WaitForWriter();
          return !Ui().blocking();
        });
    player->Settle(10);
    return ::testing::AssertionSuccess();
  }
  // The game is closed as the window closes it, and started again over the same files.
  ::testing::AssertionResult Restart() {
    player.reset();
    window.reset();
    Game().OnApplicationQuit();
    scenes.reset();
    scenes = std::make_unique<GameScenes>(scene, GameContent());
    scenes->Start();
    if (auto started = StartGame(); !started) return started;
    return OpenWindow();
  }

  std::unique_ptr<QmlWindow> window;
  std::unique_ptr<Player> player;
};

}  // namespace zv::test
