// The game's own records, as the program embeds them: they load without a single error and give the
// opening and the tables the game is built around. A failure here fails CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameRecords.h"
#include "content/ContentLoader.h"
#include "content/EmbeddedData.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/combatants/Enemy.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/items/InventoryItem.h"
#include "rules/world/Arena.h"

namespace zv {
namespace {

using game::GameData;

TEST(GameData, LoadsWithoutErrors) {
  const ContentLoad load = LoadEmbeddedContent();
  std::string text;
  for (const ContentError& e : load.errors) text += "\n  " + e.Text();
  EXPECT_TRUE(load.Ok()) << text;
  const auto files = EmbeddedDataFiles();
  EXPECT_TRUE(
      std::is_sorted(files.begin(), files.end(), [](const DataFile& a, const DataFile& b) { return a.path < b.path; }));
  EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const DataFile& f) { return f.path == "data/icons.txt"; }));
}

TEST(GameData, TablesHaveTheirLengths) {
  const SettingsSet& s = GameData().settings;
  EXPECT_EQ(s.global.AreaCosts.size(), 9u);
  EXPECT_EQ(s.ui.AreaNames.size(), 9u);
  EXPECT_EQ(s.ui.AreaDescriptions.size(), 9u);
  EXPECT_EQ(s.ui.AreaUnlockBackgrounds.size(), 9u);
  EXPECT_EQ(s.global.ZoneTimerScaling.size(), 13u);
  EXPECT_EQ(s.upgrades.craftingTimeCostRatios.size(), 13u);
  for (const auto* table : {&s.upgrades.tier1Materials, &s.upgrades.tier2Materials, &s.upgrades.tier3Materials,
                            &s.upgrades.tier4Materials, &s.upgrades.baseStatScaling})
    EXPECT_EQ(table->size(), 18u);
  EXPECT_EQ(s.global.ExpCosts.size(), 50u);
  EXPECT_EQ(s.global.RestTimers.size(), 50u);
  EXPECT_TRUE(std::all_of(s.global.ExpCosts.begin(), s.global.ExpCosts.end(), [](int v) { return v > 0; }));
  EXPECT_TRUE(std::all_of(s.global.RestTimers.begin(), s.global.RestTimers.end(), [](int v) { return v > 0; }));
  EXPECT_EQ(s.global.AdventurerCosts.size(), 22u);
  EXPECT_EQ(s.global.CraftingIconCosts.size(), 8u);
  ASSERT_EQ(s.iap.SpeedBonusValues.size(), 5u);
  EXPECT_TRUE(
      std::all_of(s.iap.SpeedBonusValues.begin(), s.iap.SpeedBonusValues.end(), [](float v) { return v < 100; }));
  EXPECT_EQ(s.iap.PurifyRarityScalings.size(), 3u);
  EXPECT_FALSE(s.iap.AdsGemsBonuses.empty());
  QuestsSettings::VisitFields(s.quests, [](const char* name, const auto& field) {
    if constexpr (!std::is_same_v<std::decay_t<decltype(field)>, int>) {
      EXPECT_EQ(field.size(), 4u) << name;
    }
  });
  for (float ratio : {s.upgrades.dismantleTimeRatio, s.upgrades.dismantleGoldRatio, s.upgrades.dismantleCommonItemRatio,
                      s.upgrades.dismantleRareItemRatio, s.upgrades.dismantleLegendaryItemRatio})
    EXPECT_GT(ratio, 0.0f);
}

// A new guild can pay for its first hero and the first area at once, and the second hero soon after.
TEST(GameData, TheOpeningIsAffordable) {
  const GlobalSettings& g = GameData().settings.global;
  ASSERT_GE(g.AdventurerCosts.size(), 2u);
  ASSERT_FALSE(g.AreaCosts.empty());
  EXPECT_LE(g.AdventurerCosts[0] + g.AreaCosts[0], 100);
  EXPECT_LE(g.AdventurerCosts[0] + g.AreaCosts[0], g.StartingGold);
  EXPECT_LE(g.AdventurerCosts[1], 150);
  EXPECT_TRUE(std::is_sorted(g.AdventurerCosts.begin(), g.AdventurerCosts.end()));
  EXPECT_TRUE(std::is_sorted(g.AreaCosts.begin(), g.AreaCosts.end()));
  EXPECT_EQ(g.PlantGoldAt(50), g.MaxPlantGold);
}

// Every picture and text the screens show from the interface and tip records is authored. The number
// font is the exception: the icon set has no digits, and numbers are drawn in the text font.
TEST(GameData, ScreensFindEveryPictureAndText) {
  const SettingsSet& s = GameData().settings;
  const auto authored = [](const char* record) {
    return [record](const char* name, const auto& field) {
      using T = std::decay_t<decltype(field)>;
      if constexpr (std::is_same_v<T, PictureRef>) {
        EXPECT_TRUE(field.IsSet()) << record << "." << name;
      } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::string>> ||
                           std::is_same_v<T, std::vector<PictureRef>>) {
        EXPECT_FALSE(field.empty()) << record << "." << name;
      }
    };
  };
  UISettings::VisitFields(s.ui, authored("UISettings"));
  TutorialSettings::VisitFields(s.tutorials, authored("TutorialSettings"));
  EXPECT_FALSE(s.tutorials.glossaryEntries.empty());
  std::vector<std::string> names(s.ui.AreaNames);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "area names repeat";
}

// The player meets each stat under the name its stats card shows, in every text of the game. Some records
// keep an older word in their field names (statDescriptionAttunement describes Focus); the texts
// themselves use the shown names.
TEST(GameData, TextsNameStatsAsTheCardsShowThem) {
  const SettingsSet& s = GameData().settings;
  std::vector<std::pair<std::string, std::string>> texts;  // where, what it says
  const auto gather = [&texts](const char* record) {
    return [&texts, record](const char* name, const auto& field) {
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
        texts.emplace_back(std::string(record) + "." + name, field);
    };
  };
  UISettings::VisitFields(s.ui, gather("UISettings"));
  TutorialSettings::VisitFields(s.tutorials, gather("TutorialSettings"));
  for (const CodexEntry& entry : s.tutorials.glossaryEntries)
    texts.emplace_back("codex entry " + entry.Title, entry.Title + ": " + entry.Value);
  ASSERT_GT(texts.size(), 80u);
  // The heroes' stories and guides, the skills' and items' texts and the arenas' tips say the same words.
  const AuthoredRecords& records = GameData().records;
  for (const auto& hero : records.adventurers) {
    const std::string who = "hero " + hero->Entity::GetName();
    texts.emplace_back(who, hero->Record().description);
    texts.emplace_back(who, hero->HeroRecord().styleDescription);
    texts.emplace_back(who, hero->HeroRecord().characterGuide);
    for (const auto& path : hero->Paths()) texts.emplace_back(who + " path " + path->PathName(), path->PathGuide());
  }
  for (const auto& [id, ability] : GameData().abilities)
    texts.emplace_back("skill " + id, ability->SimpleDescription());
  for (const auto& item : records.items)
    texts.emplace_back("item " + std::to_string(item->ItemID()),
                       item->Description() + " " + item->LocationDescription());
  for (const auto& enemy : records.enemies)
    texts.emplace_back("enemy " + enemy->GetName(), enemy->Record().description);
  for (const auto& arena : records.arenas)
    texts.emplace_back("arena " + arena->ID(),
                       arena->Description() + " " + arena->Tip() + " " + arena->HarvestDescription());

  const std::vector<std::string> olderWords = {"Attunement",   "Rune Mastery", "Weapon Mastery",
                                               "Windfury",     "Cruelty",      "Intensity",
                                               "Regeneration", "Dampening",    "Critical Damage"};
  for (int type = 1; type <= 43; ++type) {
    const std::string shown = GuildUtils::GetDescription(static_cast<AttributeType>(type));
    EXPECT_EQ(std::find(olderWords.begin(), olderWords.end(), shown), olderWords.end()) << shown;
  }
  for (const auto& [where, text] : texts)
    for (const std::string& word : olderWords) EXPECT_EQ(text.find(word), std::string::npos) << where << ": " << text;
}

// The tree's texts show what one point does; the digit after the marker is the value per point the rules
// apply (for the limit nodes, per five points).
TEST(GameData, WorkshopTreeHoldsEveryNodeOnceAndEachCanBeReached) {
  const WorkshopTreeSettings& tree = GameData().settings.workshopTree;
  ASSERT_EQ(tree.nodes.size(), 36u);
  constexpr char kDigits[] =
      "43111511"
      "4311344441"
      "431122221"
      "321155551";
  for (int n = 0; n < kWorkshopUpgradeCount; ++n) {
    const auto upgrade = static_cast<WorkshopUpgrade>(n);
    const WorkshopTreeNode* node = tree.Find(upgrade);
    ASSERT_NE(node, nullptr) << n;
    const std::size_t marker = node->description.find('$');
    ASSERT_NE(marker, std::string::npos) << n;
    EXPECT_EQ(node->description[marker + 1], kDigits[n]) << n << ": " << node->description;
    const bool limit = n == 7 || n == 17 || n == 26 || n == 35;
    EXPECT_EQ(node->tier == 4, limit) << n;
  }

  for (const bool endless : {false, true}) {
    SCOPED_TRACE(endless ? "Endless" : "other modes");
    // Spend points as a player would: fill every open node, confirm, and see what opens next.
    std::map<WorkshopUpgradeCategory, int> confirmed;
    std::map<WorkshopUpgrade, int> points;
    for (bool grew = true; grew;) {
      grew = false;
      std::map<WorkshopUpgradeCategory, int> next = confirmed;
      for (const WorkshopTreeNode& node : tree.nodes) {
        if (endless && IsMaxUpgradesNode(node.node)) continue;
        const WorkshopUpgradeCategory category = UpgradeToCategory(node.node);
        if (points[node.node] > 0 || confirmed[category] < node.tier * kWorkshopPointsPerTier) continue;
        points[node.node] = WorkshopUpgradeMaxPoints(node.node);
        next[category] += points[node.node];
        grew = true;
      }
      confirmed = next;
    }
    int total = 0;
    for (const WorkshopTreeNode& node : tree.nodes) {
      if (endless && IsMaxUpgradesNode(node.node)) continue;
      EXPECT_GT(points[node.node], 0) << "node " << static_cast<int>(node.node) << " stays locked";
      total += points[node.node];
    }
    EXPECT_EQ(total, endless ? 170 : 215);
  }
}

}  // namespace
}  // namespace zv
