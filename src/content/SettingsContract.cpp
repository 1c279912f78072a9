/*
 * Holds every authored settings record against what the game code assumes of it and appends one
 * error per breach to the caller's list. CheckSettingsContract passes a single Checker through one
 * function per record. Each function first tells the Checker which record it is on, because Fail
 * uses that name to label the error and to look up its file. A breach does not end the run, so one
 * load reports faults from several records together. Identifiers are tested for their form here,
 * not for whether a record of that name exists.
 */
#include "content/SettingsContract.h"

#include "content/FieldReader.h"
#include "rules/items/InventoryItem.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zv {

namespace {

// Carries the error list, the file lookup and the name of the current record, so a check only has
// to name a field and a bound. It keeps references to the map and the list, which must outlive it.
class Checker {
 public:
  Checker(const RecordFiles& files, ContentErrors& errors) : files_(files), errors_(errors) {}

  // The name stays in force until the next call, so a check function that skipped this would
  // report its breaches under the record checked before it.
  void For(const char* record) { record_ = record; }

  void Fail(const std::string& field, std::string message) {
    // A record that has no entry in the map still gets its error, with an empty file name, instead
    // of the breach being dropped.
    const auto it = files_.find(record_);
    errors_.push_back({it == files_.end() ? std::string() : it->second, record_, field, std::move(message)});
  }

  // The result lets a caller look at the entries only when the length is right. With 21 costs for
  // 22 heroes the list gets "needs 22 entries, has 21" and nothing about single entries.
  template <typename T>
  bool Length(const char* field, const std::vector<T>& table, std::size_t length) {
    if (table.size() == length) return true;
    Fail(field, "needs " + std::to_string(length) + " entries, has " + std::to_string(table.size()));
    return false;
  }

  template <typename T>
  bool NotEmpty(const char* field, const std::vector<T>& table) {
    if (!table.empty()) return true;
    Fail(field, "needs at least one entry");
    return false;
  }

  // Each entry above `low`, or at or above it when `orEqual`.
  template <typename T>
  void EachAbove(const char* field, const std::vector<T>& table, T low, bool orEqual) {
    // Each bad entry gets its own error with its index. For low 0, an entry of 0 passes when
    // orEqual is set and fails when it is not, while -1 fails both ways. T is deduced from the
    // table and from low alike, so the literal must match the element type: 0 for int, 0.0f for
    // float.
    for (std::size_t i = 0; i < table.size(); ++i)
      if (orEqual ? table[i] < low : table[i] <= low)
        Fail(std::string(field) + "[" + std::to_string(i) + "]",
             std::string("must be ") + (orEqual ? "at least " : "above ") + Number(low));
  }

  // Tests only that something is given. Whether the identifier names a built record can be told
  // only after all kinds are built, in ResolveSettingsRecords.
  void Identifier(const std::string& field, const std::string& id) {
    if (id.empty()) Fail(field, "needs an identifier");
  }

  // The item rules read these as numbers, and one that is not a number reads as no item at all.
  void ItemIdentifier(const std::string& field, const std::string& id) {
    if (id.empty()) return Fail(field, "needs an item identifier");
    int number = 0;
    // Text that is no number arrives as an exception and becomes an ordinary error, so the
    // remaining checks still run. Text that parses to 0 or less is caught by the test after the
    // block and gets the same message.
    try {
      number = ParseItemIdentifier(id);
    } catch (const std::invalid_argument&) {
      return Fail(field, "'" + id + "' is not an item identifier (a whole number above 0)");
    }
    if (number <= 0) Fail(field, "'" + id + "' is not an item identifier (a whole number above 0)");
  }

  template <typename T>
  void Above(const char* field, T value, T low) {
    // Written as a negated comparison, so that a NaN fails as well. Both arguments share T and
    // must have the same type.
    if (!(value > low)) Fail(field, "must be above " + Number(low));
  }

  template <typename T>
  void AtLeast(const char* field, T value, T low) {
    if (value < low) Fail(field, "must be at least " + Number(low));
  }

 private:
  template <typename T>
  static std::string Number(T value) {
    // std::to_string writes a float with six decimals. 0.5 comes as "0.500000" and is cut to
    // "0.5"; 100 comes as "100.000000", is cut to "100." and then loses the point. Whole-number
    // types must skip this, or 10 would turn into "1".
    std::string text = std::to_string(value);
    if constexpr (std::is_floating_point_v<T>) {
      text.erase(text.find_last_not_of('0') + 1);
      if (text.back() == '.') text.pop_back();
    }
    return text;
  }

  // The map is only read; the list may already hold errors from earlier steps, and new ones go at
  // its end.
  const RecordFiles& files_;
  ContentErrors& errors_;
  std::string record_;
};

void CheckGlobal(const GlobalSettings& g, Checker& c) {
  c.For("GlobalSettings");
  c.ItemIdentifier("monsterSkin", g.monsterSkin);
  c.Identifier("DefaultAbility", g.DefaultAbility);
  c.Identifier("Cybermancy", g.Cybermancy);
  c.Identifier("CyberEntity", g.CyberEntity);
  c.Above("PlantTimer", g.PlantTimer, 0);
  c.AtLeast("PlantMaxCharges", g.PlantMaxCharges, 0);
  // The gold-advert curve takes the logarithm of (max - min) / min.
  c.Above("MinPlantGold", g.MinPlantGold, 0);
  // Equal bounds would ask for the logarithm of 0, and a minimum of 0 would divide by zero. With
  // 100 and 300 the curve gets the logarithm of 2.
  c.Above("MaxPlantGold", g.MaxPlantGold, g.MinPlantGold);
  c.AtLeast("ReflectionMaxScaling", g.ReflectionMaxScaling, g.ReflectionMinScaling);
  c.Above("VoidPhase1HarvestCount", g.VoidPhase1HarvestCount, 0);
  // Each phase is compared with the one before it, so the counts must rise strictly. Counts of 10,
  // 20, 20, 30 give one error, at phase 3.
  c.Above("VoidPhase2HarvestCount", g.VoidPhase2HarvestCount, g.VoidPhase1HarvestCount);
  c.Above("VoidPhase3HarvestCount", g.VoidPhase3HarvestCount, g.VoidPhase2HarvestCount);
  c.Above("VoidPhase4HarvestCount", g.VoidPhase4HarvestCount, g.VoidPhase3HarvestCount);
  c.AtLeast("StartingGold", g.StartingGold, 0);
  // These three cost tables may hold 0, which makes an entry free; a negative cost is refused.
  if (c.Length("AdventurerCosts", g.AdventurerCosts, kRecruitCount))
    c.EachAbove("AdventurerCosts", g.AdventurerCosts, 0, true);
  if (c.Length("AreaCosts", g.AreaCosts, kAreaCount)) c.EachAbove("AreaCosts", g.AreaCosts, 0, true);
  if (c.Length("CraftingIconCosts", g.CraftingIconCosts, kWorkshopSlotCount))
    c.EachAbove("CraftingIconCosts", g.CraftingIconCosts, 0, true);
  // Here 0 is refused too: each guild level needs a positive cost and a positive rest time.
  if (c.Length("ExpCosts", g.ExpCosts, kGuildLevelCount)) c.EachAbove("ExpCosts", g.ExpCosts, 0, false);
  if (c.Length("RestTimers", g.RestTimers, kGuildLevelCount)) c.EachAbove("RestTimers", g.RestTimers, 0, false);
  if (c.Length("ZoneTimerScaling", g.ZoneTimerScaling, kZoneCount))
    c.EachAbove("ZoneTimerScaling", g.ZoneTimerScaling, 0.0f, false);
}

void CheckIAP(const IAPSettings& s, Checker& c) {
  c.For("IAPSettings");
  // Equal costs are allowed; only a maximum below the minimum is a breach.
  c.AtLeast("CostMaxPurify", s.CostMaxPurify, s.CostMinPurify);
  c.Length("PurifyRarityScalings", s.PurifyRarityScalings, kPurifyRarityCount);
  if (c.NotEmpty("AdsGemsBonuses", s.AdsGemsBonuses)) c.EachAbove("AdsGemsBonuses", s.AdsGemsBonuses, 0, false);
  if (c.Length("SpeedBonusValues", s.SpeedBonusValues, kSpeedUpLevelCount)) {
    // A speed-up of 100 percent or more would leave a fight no time at all.
    c.EachAbove("SpeedBonusValues", s.SpeedBonusValues, 0.0f, true);
    // EachAbove knows only a lower bound, so the upper one is tested here. 99.5 passes and 100
    // fails.
    for (std::size_t i = 0; i < s.SpeedBonusValues.size(); ++i)
      if (!(s.SpeedBonusValues[i] < 100.0f)) c.Fail("SpeedBonusValues[" + std::to_string(i) + "]", "must be below 100");
  }
  c.Above("FightBoostTimerFactor", s.FightBoostTimerFactor, 0.0f);
  c.Above("PracticeFightRoundLimit", s.PracticeFightRoundLimit, 0);
}

void CheckGameModes(const GameModeSettings& s, Checker& c) {
  c.For("GameModeSettings");
  c.Above("ClassicRoundLimit", s.ClassicRoundLimit, 0);
  c.Above("HardRoundLimit", s.HardRoundLimit, 0);
  c.Above("NightmareRoundLimit", s.NightmareRoundLimit, 0);
  // The list may have whatever length the author wants as long as it is not empty, and an error
  // names the entry by its index.
  if (c.NotEmpty("SoloModeStartingInventory", s.SoloModeStartingInventory))
    for (std::size_t i = 0; i < s.SoloModeStartingInventory.size(); ++i)
      c.ItemIdentifier("SoloModeStartingInventory[" + std::to_string(i) + "]", s.SoloModeStartingInventory[i]);
  c.Above("SpeedRunRewardMultiplier", s.SpeedRunRewardMultiplier, 0);
}

void CheckQuests(const QuestsSettings& s, Checker& c) {
  c.For("QuestsSettings");
  // One entry per quest difficulty; the defeat quests index theirs by the arena's rarity.
  QuestsSettings::VisitFields(s, [&](const char* name, const auto& field) {
    // Any vector field the visitor reaches must have one entry per difficulty, so a vector added
    // to QuestsSettings and its VisitFields falls under this rule without a change here. The test
    // has to be if constexpr, because Length does not compile for a field that is no vector.
    if constexpr (IsVector<std::decay_t<decltype(field)>>::value) c.Length(name, field, kQuestDifficultyCount);
  });
}

void CheckUpgrades(const UpgradeSettings& s, Checker& c) {
  c.For("UpgradeSettings");
  c.Length("craftingTimeCostRatios", s.craftingTimeCostRatios, kZoneCount);
  c.ItemIdentifier("commonRarityUpgradeMaterial", s.commonRarityUpgradeMaterial);
  c.ItemIdentifier("rareRarityUpgradeMaterial", s.rareRarityUpgradeMaterial);
  c.ItemIdentifier("epicRarityUpgradeMaterial", s.epicRarityUpgradeMaterial);
  c.ItemIdentifier("tier1UpgradeIngredient", s.tier1UpgradeIngredient);
  c.ItemIdentifier("tier2UpgradeIngredient", s.tier2UpgradeIngredient);
  c.ItemIdentifier("tier3UpgradeIngredient", s.tier3UpgradeIngredient);
  c.ItemIdentifier("tier4UpgradeIngredient", s.tier4UpgradeIngredient);
  c.Above("commonRarityUpgradeMaterialQty", s.commonRarityUpgradeMaterialQty, 0);
  c.Above("rareRarityUpgradeMaterialQty", s.rareRarityUpgradeMaterialQty, 0);
  c.Above("epicRarityUpgradeMaterialQty", s.epicRarityUpgradeMaterialQty, 0);
  // One entry per upgrade level exactly, unlike the tables further down, whose length is free.
  c.Length("tier1Materials", s.tier1Materials, kUpgradeLevelCount);
  c.Length("tier2Materials", s.tier2Materials, kUpgradeLevelCount);
  c.Length("tier3Materials", s.tier3Materials, kUpgradeLevelCount);
  c.Length("tier4Materials", s.tier4Materials, kUpgradeLevelCount);
  c.Length("baseStatScaling", s.baseStatScaling, kUpgradeLevelCount);
  // These go on past their last entry, which therefore has to exist.
  c.NotEmpty("timeBase", s.timeBase);
  c.NotEmpty("timeScaling", s.timeScaling);
  c.NotEmpty("goldBase", s.goldBase);
  c.NotEmpty("goldScaling", s.goldScaling);
  c.NotEmpty("commonMaterialsScaling", s.commonMaterialsScaling);
  c.NotEmpty("rareMaterialsScaling", s.rareMaterialsScaling);
  c.NotEmpty("epicMaterialsScaling", s.epicMaterialsScaling);
  c.NotEmpty("godlyMaterialsScaling", s.godlyMaterialsScaling);
  // Shares of what the item cost; 0, the fresh value, would make dismantling return nothing.
  const auto share = [&](const char* field, float value) {
    // A share of 1 gives back everything the item cost. 0.5 passes; 0 and 1.2 fail.
    if (!(value > 0.0f && value <= 1.0f)) c.Fail(field, "must be above 0 and at most 1");
  };
  share("dismantleTimeRatio", s.dismantleTimeRatio);
  share("dismantleGoldRatio", s.dismantleGoldRatio);
  share("dismantleCommonItemRatio", s.dismantleCommonItemRatio);
  share("dismantleRareItemRatio", s.dismantleRareItemRatio);
  share("dismantleLegendaryItemRatio", s.dismantleLegendaryItemRatio);
}

void CheckUI(const UISettings& s, Checker& c) {
  c.For("UISettings");
  c.AtLeast("fadeTime", s.fadeTime, 0.0f);
  // The three area tables must each cover every area, so that one area number can index them all.
  c.Length("AreaNames", s.AreaNames, kAreaCount);
  c.Length("AreaDescriptions", s.AreaDescriptions, kAreaCount);
  c.Length("AreaUnlockBackgrounds", s.AreaUnlockBackgrounds, kAreaCount);
}

void CheckTexts(const TextSettings& s, Checker& c) {
  c.For("TextSettings");
  // Indices may have gaps and come in any order; only a repeat is an error, reported at the later
  // entry. For 3, 5, 3 that is EntityNames[2].
  std::set<int> seen;
  for (std::size_t i = 0; i < s.EntityNames.size(); ++i)
    if (!seen.insert(s.EntityNames[i].Index).second)
      c.Fail("EntityNames[" + std::to_string(i) + "].Index",
             "the index " + std::to_string(s.EntityNames[i].Index) + " is given twice");
}

// An address opens on the player's desktop as it stands: a plain mail address (nothing that would add
// a header or a second recipient to the mail), and web pages over https only.
void CheckLinks(const LinkSettings& s, Checker& c) {
  c.For("LinkSettings");
  // Refuses blanks, control characters, quotes and angle brackets. The cast matters where char is
  // signed: bytes of 128 and up would be negative there and count as below a blank. Empty text
  // passes, so the callers deal with that case themselves.
  auto plain = [](const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char ch) {
      return static_cast<unsigned char>(ch) <= ' ' || ch == '\x7f' || ch == '"' || ch == '<' || ch == '>';
    });
  };
  const std::string& mail = s.SupportMailAddress;
  const std::size_t at = mail.find('@');
  // An empty address is allowed. Otherwise there must be text on both sides of exactly one @ and
  // none of the listed separators on either side. The last comparison relies on npos being larger
  // than any position, so finding no separator passes.
  if (!mail.empty() &&
      (!plain(mail) || at == 0 || at == std::string::npos || at + 1 == mail.size() ||
       mail.find_first_of("?&#:/,;@", at + 1) != std::string::npos || mail.find_first_of("?&#:/,;") < at))
    c.Fail("SupportMailAddress", "\"" + mail + "\" is not a plain mail address");
  for (const auto& [field, link] : {std::pair<const char*, const std::string*>{"StorePageLink", &s.StorePageLink},
                                    {"WebsiteLink", &s.WebsiteLink},
                                    {"CommunityLink", &s.CommunityLink}}) {
    if (link->empty()) continue;
    // rfind from position 0 can match only at the start, which makes it a prefix test. The prefix
    // is 8 characters long, so a link of that size is the bare scheme with no host.
    if (!plain(*link) || link->rfind("https://", 0) != 0 || link->size() == 8)
      c.Fail(field, "\"" + *link + "\" is not an https link");
  }
}

void CheckStartingInventory(const StartingInventory& s, Checker& c) {
  c.For("StartingInventory");
  for (std::size_t i = 0; i < s.StartingItems.size(); ++i) {
    const std::string at = "StartingItems[" + std::to_string(i) + "]";
    c.ItemIdentifier(at + ".item", s.StartingItems[i].item);
    // The same item may be listed more than once; only the form of its identifier and its quantity
    // are tested.
    if (s.StartingItems[i].quantity < 1) c.Fail(at + ".quantity", "must be at least 1");
  }
}

// The tree's nodes: each once, with a tier the screen can lay out and a text it can fill in. The limit
// tier holds exactly the four nodes whose texts count groups of five points, and every tier can be
// opened with the points its category's lower tiers take (Endless, which hides the upgrade limits, too).
void CheckWorkshopTree(const WorkshopTreeSettings& s, Checker& c) {
  c.For("WorkshopTreeSettings");
  // For each node number, the index of the first entry that gives it, or -1 while none has. It
  // serves both the message about a repeat and the search for missing nodes.
  std::array<int, kWorkshopUpgradeCount> seen{};
  seen.fill(-1);
  for (std::size_t i = 0; i < s.nodes.size(); ++i) {
    const WorkshopTreeNode& n = s.nodes[i];
    const std::string at = "nodes[" + std::to_string(i) + "]";
    const int number = static_cast<int>(n.node);
    // Must come before seen is indexed, since the number comes from the settings. A rejected entry
    // marks nothing as seen, so the node it was meant to be is reported as lacking too.
    if (number < 0 || number >= kWorkshopUpgradeCount) {
      c.Fail(at + ".node", "needs a node of the tree");
      continue;
    }
    if (seen[number] >= 0) {
      c.Fail(at + ".node", "the node is given twice; first at nodes[" + std::to_string(seen[number]) + "]");
      continue;
    }
    seen[number] = static_cast<int>(i);
    // Infusion_MaxSlots is not covered by IsMaxUpgradesNode but shares the limit tier. The
    // difference counts again below, where Endless leaves out only the nodes that function names.
    const bool limitNode = IsMaxUpgradesNode(n.node) || n.node == WorkshopUpgrade::Infusion_MaxSlots;
    if (n.tier < 0 || n.tier > kWorkshopLimitTier)
      c.Fail(at + ".tier", "must be 0 to " + std::to_string(kWorkshopLimitTier));
    else if ((n.tier == kWorkshopLimitTier) != limitNode)
      c.Fail(at + ".tier", limitNode ? "a limit node belongs to tier 4" : "tier 4 holds only the limit nodes");
    // "Adds $5 gold" passes. "Adds $" fails because nothing follows the marker, which is tested
    // before the next character is read, and "Adds $0" fails because the digit must be 1 to 9.
    const std::size_t marker = n.description.find('$');
    if (marker == std::string::npos || marker + 1 >= n.description.size() || n.description[marker + 1] < '1' ||
        n.description[marker + 1] > '9')
      c.Fail(at + ".description", "needs the marker $ followed by the digit one point gives");
    else if (n.description.find('$', marker + 1) != std::string::npos)
      c.Fail(at + ".description", "holds the marker $ more than once");
  }
  for (int number = 0; number < kWorkshopUpgradeCount; ++number)
    if (seen[number] < 0) c.Fail("nodes", "lacks node " + std::to_string(number));

  // The sums are taken twice, because Endless drops the upgrade-limit nodes and the points they
  // could take. Tier 0 is open from the start and is skipped.
  for (const bool endless : {false, true}) {
    for (std::size_t i = 0; i < s.nodes.size(); ++i) {
      const WorkshopTreeNode& n = s.nodes[i];
      if (n.tier <= 0 || (endless && IsMaxUpgradesNode(n.node))) continue;
      int below = 0;
      for (const WorkshopTreeNode& other : s.nodes)
        if (UpgradeToCategory(other.node) == UpgradeToCategory(n.node) && other.tier >= 0 && other.tier < n.tier &&
            !(endless && IsMaxUpgradesNode(other.node)))
          below += WorkshopUpgradeMaxPoints(other.node);
      // If a tier took 5 points, a tier 2 node would need 10; lower nodes of its category that
      // take 5 and 4 give 9, and the node is reported. One that falls short in the normal tree and
      // also exists in Endless is reported for both.
      if (below < n.tier * kWorkshopPointsPerTier)
        c.Fail("nodes[" + std::to_string(i) + "].tier",
               std::string("cannot be reached") + (endless ? " in Endless" : "") + ": the lower tiers take " +
                   std::to_string(below) + " points of the " + std::to_string(n.tier * kWorkshopPointsPerTier) +
                   " it needs");
    }
  }
}

// Every achievement has an identifier of its own, which the games service knows it by.
void CheckGamesServiceIds(const GamesServiceIds& s, Checker& c) {
  c.For("GamesServiceIds");
  // Identifier to the field that gave it first. Empty ones return before they are entered, so two
  // missing identifiers are not also reported as duplicates.
  std::map<std::string, std::string> seen;
  GamesServiceIds::VisitAchievements(s, [&](const char* name, const std::string& id) {
    if (id.empty()) return c.Fail(name, "needs an identifier");
    if (const auto [it, fresh] = seen.emplace(id, name); !fresh)
      c.Fail(name, "the identifier '" + id + "' is already " + it->second + "'s");
  });
}

// The game's list shows every achievement once, with a name, a text and a picture; an incremental
// achievement counts its steps up from 0.
void CheckAchievements(const AchievementSettings& s, Checker& c) {
  c.For("AchievementSettings");
  const GamesServiceIds fields;  // only the names of its fields are read
  // Achievement name to the index of its first entry. Only known names get in, so a misspelt one
  // causes two errors: the unknown name at its entry, and the real achievement as lacking at the
  // end.
  std::map<std::string, std::size_t> listed;
  for (std::size_t i = 0; i < s.achievements.size(); ++i) {
    const AchievementEntry& entry = s.achievements[i];
    const std::string at = "achievements[" + std::to_string(i) + "]";
    bool known = false;
    // The visitor goes through all names without stopping, so a match once found has to be kept
    // while the later names are compared.
    GamesServiceIds::VisitAchievements(
        fields, [&](const char* name, const std::string&) { known = known || entry.achievement == name; });
    if (!known) {
      c.Fail(at + ".achievement", "'" + entry.achievement + "' is no achievement of GamesServiceIds");
    } else if (const auto [it, fresh] = listed.emplace(entry.achievement, i); !fresh) {
      c.Fail(at + ".achievement", "listed twice; first at achievements[" + std::to_string(it->second) + "]");
    }
    if (entry.name.empty()) c.Fail(at + ".name", "needs a name");
    if (entry.description.empty()) c.Fail(at + ".description", "needs a text");
    if (!entry.icon.IsSet()) c.Fail(at + ".icon", "needs a picture");
    // 0 is a valid count; only negative steps are refused.
    if (entry.steps < 0) c.Fail(at + ".steps", "must be at least 0");
  }
  GamesServiceIds::VisitAchievements(fields, [&](const char* name, const std::string&) {
    if (!listed.contains(name)) c.Fail("achievements", std::string("lacks ") + name);
  });
}

// The code table: each code lower case (what is typed is lower-cased before it is compared) and given
// once, each bit within 0 to 28 and given once, and the two hidden inputs lower case and no code.
void CheckRedemption(const RedemptionSettings& s, Checker& c) {
  c.For("RedemptionSettings");
  // Looks at the letters A to Z only; digits, signs and other bytes count as lower case.
  const auto lowerCase = [](const std::string& text) {
    for (const char ch : text)
      if (ch >= 'A' && ch <= 'Z') return false;
    return true;
  };
  std::set<std::string> codes;
  std::set<int> bits;
  for (std::size_t i = 0; i < s.Codes.size(); ++i) {
    const RedemptionCode& entry = s.Codes[i];
    const std::string at = "Codes[" + std::to_string(i) + "]";
    if (entry.Code.empty() || !lowerCase(entry.Code)) c.Fail(at + ".Code", "needs a code in lower case");
    if (!codes.insert(entry.Code).second) c.Fail(at + ".Code", "the code '" + entry.Code + "' is given twice");
    // The range is tested first, so a bit outside it is not recorded as taken and a repeat of it
    // gets the range error again.
    if (entry.Bit < 0 || entry.Bit > RedemptionSettings::kLastBit)
      c.Fail(at + ".Bit", "must be 0 to " + std::to_string(RedemptionSettings::kLastBit));
    else if (!bits.insert(entry.Bit).second)
      c.Fail(at + ".Bit", "the bit " + std::to_string(entry.Bit) + " is given twice");
  }
  // Runs after the table has been read, because it compares against the full set of codes. An
  // empty input is left unchecked.
  for (const auto& [field, input] : {std::pair<const char*, const std::string&>{"ReflectionsInput", s.ReflectionsInput},
                                     std::pair<const char*, const std::string&>{"EndlessInput", s.EndlessInput}}) {
    if (input.empty()) continue;
    if (!lowerCase(input)) c.Fail(field, "must be lower case");
    if (codes.contains(input)) c.Fail(field, "is a code of the table too");
  }
  // Two empty inputs are not a clash, so the comparison needs the test for emptiness.
  if (!s.ReflectionsInput.empty() && s.ReflectionsInput == s.EndlessInput)
    c.Fail("EndlessInput", "is the same input as ReflectionsInput");
}

}  // namespace

// The checks do not depend on each other; their order only sets the order of the errors. A new
// settings record needs its own check function and a call here, or its values go untested. Whether
// errors were found is read from the list, as nothing is returned.
void CheckSettingsContract(const SettingsSet& settings, const RecordFiles& files, ContentErrors& errors) {
  Checker c(files, errors);
  CheckGlobal(settings.global, c);
  CheckIAP(settings.iap, c);
  CheckGameModes(settings.gameModes, c);
  CheckQuests(settings.quests, c);
  CheckUpgrades(settings.upgrades, c);
  CheckUI(settings.ui, c);
  CheckTexts(settings.texts, c);
  CheckStartingInventory(settings.startingInventory, c);
  CheckWorkshopTree(settings.workshopTree, c);
  CheckLinks(settings.links, c);
  CheckGamesServiceIds(settings.gamesServiceIds, c);
  CheckAchievements(settings.achievements, c);
  CheckRedemption(settings.redemption, c);
}

}  // namespace zv
