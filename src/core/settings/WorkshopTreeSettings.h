#pragma once
// The workshop upgrade tree: 36 nodes in four categories, each taking a fixed number of points. The
// categories and limits are the game's own; where a node sits (its tier within its category) and what it
// says are authored. A node's text holds one marker "$" followed by one digit, the value one point gives
// (for the limit nodes of tier 4, what every five points give).
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/PictureRef.h"

namespace zv {

enum class WorkshopUpgradeCategory : int { NONE = 0, Weapon = 1, Armor = 2, Rune = 3, Infusions = 4 };

// The category of a node; numbers outside the tree give NONE.
constexpr WorkshopUpgradeCategory UpgradeToCategory(WorkshopUpgrade upgrade) {
  const int n = static_cast<int>(upgrade);
  if (n < 0) return WorkshopUpgradeCategory::NONE;
  if (n <= 7) return WorkshopUpgradeCategory::Weapon;
  if (n <= 17) return WorkshopUpgradeCategory::Armor;
  if (n <= 26) return WorkshopUpgradeCategory::Rune;
  if (n <= 35) return WorkshopUpgradeCategory::Infusions;
  return WorkshopUpgradeCategory::NONE;
}

// The most points a node takes: 15 for the three upgrade limits, 10 for the infusion slots, else 5.
constexpr int WorkshopUpgradeMaxPoints(WorkshopUpgrade upgrade) {
  switch (upgrade) {
    case WorkshopUpgrade::Weapon_MaxUpgrades:
    case WorkshopUpgrade::Armor_MaxUpgrades:
    case WorkshopUpgrade::Rune_MaxUpgrades:
      return 15;
    case WorkshopUpgrade::Infusion_MaxSlots:
      return 10;
    default:
      return 5;
  }
}

// The three upgrade-limit nodes, which Endless hides and leaves out of the sums.
constexpr bool IsMaxUpgradesNode(WorkshopUpgrade upgrade) {
  return upgrade == WorkshopUpgrade::Weapon_MaxUpgrades || upgrade == WorkshopUpgrade::Armor_MaxUpgrades ||
         upgrade == WorkshopUpgrade::Rune_MaxUpgrades;
}

// The points a tier needs confirmed in its category before its nodes open.
constexpr int kWorkshopPointsPerTier = 5;
// The tier whose texts count whole groups of five points.
constexpr int kWorkshopLimitTier = 4;

struct WorkshopTreeNode {
  WorkshopUpgrade node = WorkshopUpgrade::NONE;
  int tier = -1;
  std::string description;
  PictureRef icon;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("node", s.node);
    v("tier", s.tier);
    v("description", s.description);
    v("icon", s.icon);
  }
};

struct WorkshopTreeSettings {
  std::vector<WorkshopTreeNode> nodes;  // in the order the tree shows them

  // The authored node, or nullptr.
  const WorkshopTreeNode* Find(WorkshopUpgrade upgrade) const {
    for (const WorkshopTreeNode& n : nodes)
      if (n.node == upgrade) return &n;
    return nullptr;
  }

  static const WorkshopTreeSettings& Instance();

  template <typename Self, typename Visitor>
  static void VisitFields(Self& s, Visitor&& v) {
    v("nodes", s.nodes);
  }
};

}  // namespace zv
