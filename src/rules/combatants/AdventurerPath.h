#pragma once
// The small records that hang off a hero: its level-up paths with their nodes and reward items, its looks
// and its recommended-item lists.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/combatants/Attribute.h"

namespace zv {

class EquippableItem;

// One node of a path: what each point spent on it gives.
struct AdventurerPathNode {
  std::vector<BonusAttribute> bonusAttributes;
  std::string icon;
};

// A level-up path: four nodes and three reward items, earned at 10, 20 and 30 points.
struct AdventurerPath {
  static constexpr int kNodes = 4;
  static constexpr int kRewards = 3;

  std::string pathName;
  std::vector<AdventurerPathNode> nodes;
  std::vector<std::shared_ptr<EquippableItem>> pathBonuses;  // the reward items, templates
  std::string pathGuide;

  const std::string& PathName() const { return pathName; }
  const std::vector<AdventurerPathNode>& Nodes() const { return nodes; }
  const std::vector<std::shared_ptr<EquippableItem>>& Bonuses() const { return pathBonuses; }
  const std::string& PathGuide() const { return pathGuide; }

  // The reward earned by a path holding that many points: 10-19 item 0, 20-29 item 1, 30 and more
  // item 2; none below 10.
  static std::optional<int> RewardIndex(int points);
};

// One look of a hero; entry 0 of a hero's looks is owned by every player.
struct AdventurerSkin {
  int skinID = 0;  // looks are identified by their index, not by this
  std::string portraitSprite;
  std::string fullSprite;
  int gemCost = 500;
};

// The recommended items of one equipment slot, the most preferred last.
struct RecommendedItemsSlot {
  std::string name;
  std::vector<std::shared_ptr<EquippableItem>> Items;

  // An index outside the list throws std::out_of_range.
  std::shared_ptr<EquippableItem>& operator[](int i) { return Items.at(static_cast<std::size_t>(i)); }
  const std::shared_ptr<EquippableItem>& operator[](int i) const { return Items.at(static_cast<std::size_t>(i)); }
};

// A hero of a custom team, as the game declares it; nothing builds one.
struct CustomAdventurer {
  int skinAdventurerID = 0;
  int skinID = 0;
  std::array<int, 3> pathIDs{};
  std::string customName;
};

}  // namespace zv
