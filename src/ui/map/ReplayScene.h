#pragma once
// The replay and the fight log in the main scene: built on the map tab over the post-fight panel. A
// fight collected with the replay option plays first and opens the post-fight panel when the replay
// closes; that panel's replay and log buttons open them for its fight.
namespace zv {

class MapScreens;
class UIManager;
class UIPostFightPanel;

void BuildReplayScreens(UIManager& ui, MapScreens& map, UIPostFightPanel& postFight);

}  // namespace zv
