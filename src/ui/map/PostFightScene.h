#pragma once
// The post-fight panel in the main scene: built on the map tab, opened by the map's collected fights,
// with the links through which it reaches the calculating panel, the tabs and the tutorials.
namespace zv {

class MapScreens;
class UIManager;
class UIPostFightPanel;

UIPostFightPanel& BuildPostFightScreens(UIManager& ui, MapScreens& map);

}  // namespace zv
