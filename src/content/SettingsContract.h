#pragma once
// What the game's code assumes of the authored settings beyond their types: table lengths, values in
// range, identifiers given. Each breach is an error in the file that holds the record.
#include <map>
#include <string>

#include "content/ContentError.h"
#include "core/settings/Settings.h"

namespace zv {

// Areas of the map, heroes one can recruit, workshop slots, speed-up levels, arena rarities that
// purification prices, quest difficulties, zones with a round-time scaling, upgrade levels and guild
// levels.
inline constexpr std::size_t kAreaCount = 9;
inline constexpr std::size_t kRecruitCount = 22;
inline constexpr std::size_t kWorkshopSlotCount = 8;
inline constexpr std::size_t kSpeedUpLevelCount = 5;
inline constexpr std::size_t kPurifyRarityCount = 3;
inline constexpr std::size_t kQuestDifficultyCount = 4;
inline constexpr std::size_t kZoneCount = 13;
inline constexpr std::size_t kUpgradeLevelCount = 18;
inline constexpr std::size_t kGuildLevelCount = 50;

// record name -> the file that gives it
using RecordFiles = std::map<std::string, std::string, std::less<>>;

void CheckSettingsContract(const SettingsSet& settings, const RecordFiles& files, ContentErrors& errors);

}  // namespace zv
