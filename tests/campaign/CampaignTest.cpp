// The whole campaign, played by the scripted player from a new Classic guild to the last authored
// guardian. It writes artifacts/playthrough.md and the saves of areas 2, 5 and 9 and of the end to
// artifacts/saves/.
//
// CI plays one seed. ZV_CAMPAIGN_SEEDS=3 (or a list, "4,9,11") plays more, and the report gives a table
// of them side by side. ZV_CAMPAIGN_DAYS sets how many days of the clock a seed may take (70 by default).
//
// The content of the whole road is there, and the test fails when a piece of it is missing: the nine
// areas, Veviz's arenas outside the reflections, a void portal in an ordinary area and the reflections.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "CampaignPlayer.h"
#include "rules/world/Arena.h"

namespace zv::test {
namespace {

constexpr double kDay = 86400;

std::vector<std::uint64_t> Seeds() {
  std::vector<std::uint64_t> seeds{1};
  const char* text = std::getenv("ZV_CAMPAIGN_SEEDS");
  if (!text || !*text) return seeds;
  const std::string value = text;
  if (value.find(',') == std::string::npos) {
    const int count = std::max(1, std::atoi(text));
    seeds.clear();
    for (int i = 1; i <= count; ++i) seeds.push_back(static_cast<std::uint64_t>(i));
    return seeds;
  }
  seeds.clear();
  std::stringstream list(value);
  for (std::string item; std::getline(list, item, ',');)
    if (!item.empty()) seeds.push_back(std::stoull(item));
  return seeds;
}

// What the road is missing of the authored content: each line a piece of it; none when it is whole.
std::vector<std::string> MissingContent() {
  std::set<int> areas;
  bool veviz = false;
  bool voidPortal = false;
  bool reflections = false;
  for (const auto& arena : CampaignContent().records.arenas) {
    if (arena->ZoneID() >= 1 && arena->ZoneID() <= 9) areas.insert(arena->ZoneID());
    if (arena->Veviz() && !arena->IsReflection()) veviz = true;
    if (arena->Void() && arena->ZoneID() >= 1 && arena->ZoneID() <= 10) voidPortal = true;
    if (arena->IsReflection()) reflections = true;
  }
  std::vector<std::string> missing;
  for (int area = 1; area <= 9; ++area)
    if (!areas.contains(area)) missing.emplace_back("area " + std::to_string(area));
  if (!veviz) missing.emplace_back("Veviz's arenas");
  if (!voidPortal) missing.emplace_back("a void portal");
  if (!reflections) missing.emplace_back("the reflections");
  return missing;
}

std::string Days(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds / kDay);
  return text;
}

std::string Percent(double share) { return std::to_string(std::lround(share * 100)) + "%"; }

struct SeedRun {
  std::uint64_t seed = 0;
  std::unique_ptr<CampaignPlayer> player;
  double runSeconds = 0;  // on the machine
};

// The time an area took: from the fall of the guardian before it (the first from the first start).
double AreaSpan(const CampaignPlayer& player, int area) {
  const auto& areas = player.Areas();
  const double end = areas[static_cast<std::size_t>(area - 1)].clearedAt;
  const double begin = area == 1 ? 0 : areas[static_cast<std::size_t>(area - 2)].clearedAt;
  return end - begin;
}

std::string Report(const std::vector<SeedRun>& runs) {
  std::ostringstream md;
  md << "# Playthrough\n\n"
     << "A new Classic guild, played by the scripted player: four to six visits a day, the day's gold and "
        "gem adverts taken, no free rests or boosts, saved and reloaded between visits.\n\n";
  for (const SeedRun& run : runs) {
    const CampaignPlayer& p = *run.player;
    md << "## Seed " << run.seed << "\n\n";
    md << "- areas cleared: " << p.ClearedAreas() << " of " << p.AuthoredAreas() << " authored in order";
    if (!p.UnreachableAreas().empty()) {
      md << " (also authored, after a gap, so not reached yet:";
      for (int area : p.UnreachableAreas()) md << " " << area;
      md << ")";
    }
    md << "\n";
    md << "- daily adverts taken: " << p.GoldAdverts() << " gold, " << p.GemAdverts()
       << " gems; path points spent: " << p.PathPointsSpent() << "; daily quests claimed: " << p.QuestsClaimed()
       << "; runs given up: " << p.RunsGivenUp() << "\n";
    md << "- visits: " << p.Visits() << ", fights: " << p.TotalFights()
       << ", days on the clock: " << Days(p.WallSeconds())
       << ", time in the game: " << static_cast<int>(p.PlaySeconds() / 60) << " min\n";
    if (p.FirstVictoryPlaySeconds())
      md << "- first victory after " << static_cast<int>(*p.FirstVictoryPlaySeconds()) << " s of play\n";
    if (p.FirstBossSeconds())
      md << "- first guardian down after " << static_cast<int>(*p.FirstBossSeconds() / 60) << " min\n";
    if (p.VevizSeconds()) md << "- Veviz down on day " << Days(*p.VevizSeconds()) << "\n";
    md << "- void portal cleared: " << (p.VoidPortalCleared() ? "yes" : "no")
       << ", reflection cleared: " << (p.ReflectionCleared() ? "yes" : "no") << "\n";
    md << "- the run took " << static_cast<int>(run.runSeconds) << " s on the machine\n";
    if (!p.Stuck().empty()) md << "- **stuck**: " << p.Stuck() << "\n";
    md << "\n| area | bought (day) | cleared (day) | days | fights | losses | guild level on arrival, at the guardian "
          "| the team that walked in won | at the guardian's level, gear kept / gear won in | team at the guardian "
          "|\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (const AreaLog& area : p.Areas()) {
      if (area.area > p.AuthoredAreas()) break;
      md << "| " << area.area << " | " << (area.boughtAt >= 0 ? Days(area.boughtAt) : "-") << " | "
         << (area.clearedAt >= 0 ? Days(area.clearedAt) : "-") << " | "
         << (area.clearedAt >= 0 ? Days(AreaSpan(p, area.area)) : "-") << " | " << area.fights << " | " << area.losses
         << " | " << (area.boughtAt >= 0 ? std::to_string(area.guildLevelOnArrival) : "-") << ", "
         << (area.clearedAt >= 0 ? std::to_string(area.guildLevel) : "-") << " | ";
      md << (area.arrivalWinRate ? Percent(*area.arrivalWinRate) : "-") << " | ";
      if (area.keptGearWinRate && area.ownGearWinRate)
        md << Percent(*area.keptGearWinRate) << " / " << Percent(*area.ownGearWinRate);
      else
        md << "-";
      md << " | " << area.team << " |\n";
    }
    md << "\n<details><summary>Journal</summary>\n\n```\n" << p.Journal() << "```\n</details>\n\n";
  }
  if (runs.size() > 1) {
    md << "## Seeds side by side (day each guardian fell)\n\n| area |";
    for (const SeedRun& run : runs) md << " seed " << run.seed << " |";
    md << "\n|---|";
    for (std::size_t i = 0; i < runs.size(); ++i) md << "---|";
    md << "\n";
    for (int area = 1; area <= runs.front().player->AuthoredAreas(); ++area) {
      md << "| " << area << " |";
      for (const SeedRun& run : runs) {
        const AreaLog& log = run.player->Areas()[static_cast<std::size_t>(area - 1)];
        md << " " << (log.clearedAt >= 0 ? Days(log.clearedAt) : "-") << " |";
      }
      md << "\n";
    }
    md << "| Veviz |";
    for (const SeedRun& run : runs)
      md << " " << (run.player->VevizSeconds() ? Days(*run.player->VevizSeconds()) : "-") << " |";
    md << "\n\n";
  }
  return md.str();
}

TEST(Campaign, ANewClassicGuildPlaysThroughEveryAuthoredArea) {
  for (const std::string& missing : MissingContent()) ADD_FAILURE() << "not authored: " << missing;
  const std::vector<std::uint64_t> seeds = Seeds();
  std::vector<SeedRun> runs;
  for (std::uint64_t seed : seeds) {
    SeedRun run;
    run.seed = seed;
    CampaignOptions options;
    options.seed = seed;
    if (const char* days = std::getenv("ZV_CAMPAIGN_DAYS"); days && std::atoi(days) > 0)
      options.maxDays = std::atoi(days);
    // The saves of the first seed only: they show one guild's road.
    if (runs.empty()) options.savesFolder = ArtifactPath("saves/.keep").parent_path().string();
    const auto began = std::chrono::steady_clock::now();
    run.player = std::make_unique<CampaignPlayer>(options);
    run.player->Play();
    run.runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("[campaign] seed %llu: %d of %d areas in %.1f days, %d fights, %.0f s on the machine\n",
                static_cast<unsigned long long>(seed), run.player->ClearedAreas(), run.player->AuthoredAreas(),
                run.player->WallSeconds() / kDay, run.player->TotalFights(), run.runSeconds);
    runs.push_back(std::move(run));
  }
  {
    std::ofstream out(ArtifactPath("playthrough.md"));
    out << Report(runs);
  }

  for (const SeedRun& run : runs) {
    const CampaignPlayer& p = *run.player;
    SCOPED_TRACE("seed " + std::to_string(run.seed));
    EXPECT_TRUE(p.Errors().empty()) << "the game logged: " << p.Errors().front();
    ASSERT_EQ(p.AuthoredAreas(), 9) << "the areas are authored in order, without a gap";
    // It goes on through every area that is authored.
    EXPECT_EQ(p.ClearedAreas(), p.AuthoredAreas()) << p.Stuck();
    ASSERT_TRUE(p.FirstVictoryPlaySeconds()) << "never won a fight";
    EXPECT_LE(*p.FirstVictoryPlaySeconds(), 120.0) << "the first victory comes within two minutes of play";
    ASSERT_TRUE(p.FirstBossSeconds()) << "the first guardian never fell";
    EXPECT_LE(*p.FirstBossSeconds(), 30 * 60.0) << "the first guardian falls within the first half hour";
    for (int area = 3; area <= p.ClearedAreas(); ++area)
      EXPECT_LE(AreaSpan(p, area), 3 * AreaSpan(p, area - 1))
          << "area " << area << " took " << Days(AreaSpan(p, area)) << " days against " << Days(AreaSpan(p, area - 1))
          << " for the one before";
    for (const AreaLog& area : p.Areas()) {
      if (area.area < 2 || area.area > p.ClearedAreas()) continue;
      // The guardian beats the team that walked in, in the gear it arrived with: the area has to be
      // played (its fights, its gear) before the guardian falls.
      ASSERT_TRUE(area.arrivalWinRate) << "area " << area.area << " was never met on arrival";
      EXPECT_LE(*area.arrivalWinRate, 0.5)
          << "the guardian of area " << area.area << " falls to the team that walked in with the gear it had";
      // And the levels the guild gains in the area are not enough by themselves: the same team, at the
      // level it beat the guardian with but in the gear it arrived with, still loses.
      ASSERT_TRUE(area.keptGearWinRate) << "area " << area.area << " has no fight of the gear it arrived with";
      EXPECT_LE(*area.keptGearWinRate, 0.5) << "the guardian of area " << area.area
                                            << " falls to the gear the team arrived with, at the guardian's level";
    }
    EXPECT_TRUE(p.VoidPortalCleared()) << "no void portal was cleared";
    EXPECT_TRUE(p.ReflectionCleared()) << "no reflection was cleared";
    ASSERT_TRUE(p.VevizSeconds()) << "Veviz never fell";
    EXPECT_GE(*p.VevizSeconds(), 14 * kDay);
    EXPECT_LE(*p.VevizSeconds(), 42 * kDay);
  }
}

}  // namespace
}  // namespace zv::test
