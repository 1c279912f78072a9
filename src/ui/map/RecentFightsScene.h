#pragma once
// The recent-fight list and the fight's share picture in the main scene: the list on the map tab with
// its opener, filled by the post-fight panel and reopening fights on it; the share layout over every
// tab, and the share step that the post-fight panel and the team setup start. Built right after the
// map, so that the list lies over the map and under the screens a fight opens over it (the post-fight
// panel among them), and before the screens before a fight, whose share button it serves.
namespace zv {

class MapScreens;
class UIManager;

void BuildRecentFightScreens(UIManager& ui, MapScreens& map);

}  // namespace zv
