#pragma once
// A player who plays a new Classic guild from its first start to the end of what is authored, through
// the screens' own operations (the buttons and the calls the views make), without a window and with no
// developer switch. It comes back a few times a day at hours drawn from its seed, takes the day's gold
// and gem adverts but never the adverts that rest heroes or hurry timers, and quits the game at the end
// of every visit, so each visit starts from the saved files.
//
// Its rules are plain:
// - Areas: buy the next area once the last one's guardian is down.
// - Heroes: recruit while a team of four is not full or a hero is cheap against the purse; put path
//   points into the hero's recommended path.
// - Gear: follow each hero's recommended gear (crafting the best recommended piece of each slot that
//   the workshop can make now and that beats the one worn, wearing the best one held), then upgrade the
//   worn gear furthest behind, but no piece the workshop is making or can make a better one for (buying
//   the enhancement materials the workshop lacks, as its ingredient lines offer), open workshop slots
//   with the gold left over, wear the runes that fit, and spend the workshop's level points in its tree
//   (the stats of the worn slots first, then cheaper and quicker work).
// - Gems: buy the store's lasting upgrades (quest speed, then rest) while no reflection waits to be
//   bought; once ten areas are open, buy the daily reflections with the gems the days brought.
// - Quests: claim every completed daily quest, on the card that comes up or on the quest page.
// - Fights: fight the first arena not yet won with the strongest team; farm the won ones with the rest
//   (where the materials the workshop waits for drop), only where a team as strong has won and no team
//   as strong has lost since; try a lost arena again once the team has grown or a day has passed (an aspect, whose foes
//   keep what they lose, as long as each fight wears it down); take a won first stage on to the second
//   with the same heroes, and give the run up (on the second stage's setup) once the second stage is
//   lost twice or its heroes are worn out, trying the first stage again only with a stronger team;
//   rest wounded heroes.
// It plays on until a void portal and a reflection have fallen too.
// Its visits and saves are in CampaignPlayer.cpp, its rounds of the guild's screens in CampaignGuild.cpp,
// its fights in CampaignFights.cpp, its guardian checks in CampaignGuardian.cpp, and its workshop and
// gear rules in CampaignGear.cpp.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CampaignWorld.h"
#include "core/Enums.h"
#include "core/Random.h"

namespace zv {
class Adventurer;
class EquippableItem;
class Arena;
class UIAdventurerPage;
class UIArenaIcon;
class UIEquipmentSelectionPanel;
class UIFightSetupPanel;
class UIInventoryIconsPanel;
class MapScreens;
}  // namespace zv

namespace zv::test {

// A piece of gear as a hero wore it.
struct WornPiece {
  EquipmentSlot slot = EquipmentSlot::NONE;
  int id = 0;
  int upgradeLevel = 0;
  int rarityUpgrades = 0;
};

// What the player saw of one area, from the day it was bought to its guardian's fall.
struct AreaLog {
  int area = 0;
  double boughtAt = -1;  // seconds of the campaign on the wall clock
  double clearedAt = -1;
  double playAtClear = -1;  // seconds spent in visits until the guardian fell
  int fights = 0;
  int losses = 0;
  int guildLevel = 0;
  std::string team;
  int guildLevelOnArrival = 0;
  // The team that walked in, as it stood, against the guardian: the share of seeded fights it won.
  std::optional<double> arrivalWinRate;
  // The gear each hero wore when it walked into the area (on the purchase, or on joining later).
  std::map<int, std::vector<WornPiece>> arrivalGear;  // by hero identifier
  // Against the guardian at its fall, in seeded fights: the heroes who beat it, with their path points,
  // once in the gear and runes they arrived with and once in those they won in.
  std::optional<double> keptGearWinRate;
  std::optional<double> ownGearWinRate;
  std::string boss;
};

struct CampaignOptions {
  std::uint64_t seed = 1;
  int maxDays = 70;
  // Where the saves of areas 2, 5 and 9 and of the end go; none when empty.
  std::string savesFolder;
  // The game mode of the guild played. Any other than Classic is begun as a new guild on the save-slot
  // panel of the first start's Classic guild, once that guild has what opens every mode.
  GameMode mode = GameMode::Classic;
  // The last area played; 0 for all that are authored, the void portal and the reflection after them.
  int lastArea = 0;
};

class CampaignPlayer {
 public:
  explicit CampaignPlayer(CampaignOptions options);
  ~CampaignPlayer();

  // Plays until the last authored area's guardian falls, the player is stuck or the days run out.
  void Play();

  // ---- What happened ---------------------------------------------------------------------------
  const std::vector<AreaLog>& Areas() const { return areas_; }
  std::optional<double> FirstVictoryPlaySeconds() const { return firstVictoryPlay_; }
  std::optional<double> FirstBossSeconds() const { return firstBossAt_; }
  int AuthoredAreas() const { return authoredAreas_; }
  int ClearedAreas() const;
  bool VoidPortalCleared() const { return voidCleared_; }
  bool ReflectionCleared() const { return reflectionCleared_; }
  std::optional<double> VevizSeconds() const { return vevizAt_; }
  double PlaySeconds() const { return playSeconds_; }
  double WallSeconds() const;
  int Visits() const { return visits_; }
  int TotalFights() const { return totalFights_; }
  int GoldAdverts() const { return goldAdverts_; }
  int GemAdverts() const { return gemAdverts_; }
  int PathPointsSpent() const { return pathPoints_; }
  int QuestsClaimed() const { return questsClaimed_; }
  int RunsGivenUp() const { return runsGivenUp_; }
  // Areas authored after a gap in the numbering, which the campaign cannot reach yet.
  const std::vector<int>& UnreachableAreas() const { return unreachable_; }
  // Why the player stopped short, when it did.
  const std::string& Stuck() const { return stuck_; }
  const std::vector<std::string>& Errors() const { return world_->errors; }
  // The game modes of the guilds the visits found running, the first start's aside.
  const std::set<GameMode>& ModesPlayed() const { return modesPlayed_; }
  std::string Journal() const;

 private:
  // ---- Visits ----------------------------------------------------------------------------------
  bool StartGuild();
  bool Visit(double seconds);
  double NextGap();
  void Step(float seconds);
  void Turn();
  void Idle();
  void LeaveForNow();
  void NoteDay();

  // ---- The screens' operations -----------------------------------------------------------------
  void ClosePopups();
  void TakeDailyAdverts();
  void CollectFights();
  void CollectHarvests();
  void CollectWorkshop();
  void BuyArea();
  void BuyReflections();
  void Recruit();
  void SpendPathPoints();
  void Craft();
  void CraftRunes();
  void Equip();
  void Upgrade();
  void UnlockWorkshopSlot();
  std::int64_t Reserve();
  void StartFights();
  void RestHeroes(float threshold);
  void ClaimQuests();
  void BuyStoreUpgrades();
  void SpendWorkshopPoints();
  UIFightSetupPanel* OpenSetup(UIArenaIcon& button, bool throughInformation);
  bool GiveUp(UIArenaIcon& button);
  bool BuyShortEnhancements(std::int64_t keep);

  bool StartFight(UIArenaIcon& button, const std::vector<Adventurer*>& team);
  void WearFromSlot(UIAdventurerPage& page, UIEquipmentSelectionPanel& selection, EquipmentSlot slot,
                    const EquippableItem& piece, bool recommended);
  void NoteArrival(const Adventurer& hero);
  double GuardianWinRate(const Arena& boss, const std::vector<Adventurer*>& team, const AreaLog* keptGear);
  static std::vector<std::pair<Adventurer*, CombatPosition>> Placed(const std::vector<Adventurer*>& team,
                                                                    const Arena& arena);
  bool CraftItem(int itemID);
  void ScrollToRow(UIInventoryIconsPanel& list, int index);
  std::vector<const EquippableItem*> Upgrades(Adventurer& hero, EquipmentSlot slot);
  const EquippableItem* Replacement(Adventurer& hero, EquipmentSlot slot, bool making);
  double PieceValue(const Adventurer& hero, const EquippableItem& piece) const;
  void OnVictory(Arena& arena, const std::vector<Adventurer*>& team);

  // ---- What the player looks at ----------------------------------------------------------------
  MapScreens& Map();
  std::vector<UIArenaIcon*> Buttons(int area);
  std::vector<Adventurer*> StrongestHeroes(std::size_t most = SIZE_MAX) const;
  std::vector<Adventurer*> FreeHeroes();
  std::vector<Adventurer*> PickTeam(std::vector<Adventurer*>& free, const Arena& arena);
  std::vector<UIArenaIcon*> Frontiers();
  std::set<int> WantedMaterials();
  UIArenaIcon* FarmingGround(const std::vector<UIArenaIcon*>& taken, const std::set<int>& wanted,
                             const std::vector<Adventurer*>& free);
  double Strength(const Adventurer& hero) const;
  void SaveArtifact(const std::string& name);
  double Elapsed() const;
  bool Done() const;
  void Note(const std::string& line);

  CampaignOptions options_;
  std::mt19937_64 random_;
  // Every roll of the game (fights, rewards, quests) comes from the seed.
  SeededRandom rolls_;
  ScopedRandom scopedRolls_{rolls_};
  std::unique_ptr<CampaignWorld> world_;
  DateTime start_;
  std::vector<AreaLog> areas_;
  int authoredAreas_ = 0;
  std::optional<double> firstVictoryPlay_;
  std::optional<double> firstBossAt_;
  std::optional<double> vevizAt_;
  bool voidCleared_ = false;
  bool reflectionCleared_ = false;
  bool voidAuthored_ = false;
  bool reflectionsAuthored_ = false;
  double playSeconds_ = 0;
  int visits_ = 0;
  int totalFights_ = 0;
  int goldAdverts_ = 0;
  int gemAdverts_ = 0;
  int pathPoints_ = 0;
  std::vector<int> unreachable_;
  std::string stuck_;
  std::vector<std::string> journal_;
  // A lost arena is tried again only once the team is stronger than when it lost.
  std::map<std::string, double> lostAtStrength_;
  std::map<std::string, int> lossesAt_;
  // When each arena was last lost: a day later it is tried again, grown or not.
  std::map<std::string, double> lostAt_;
  // What the foes of an aspect had left after its last lost fight (their health ratios, summed).
  std::map<std::string, double> eternalHealth_;
  // The line-ups tried at an arena after its losses: which of the strongest five stayed out.
  std::map<std::string, std::set<int>> triedLineups_;
  // The weakest team that won each arena; a farming team goes only where one as strong has won.
  std::map<std::string, double> wonAtStrength_;
  // The strongest team that lost at each arena, for the farming teams (kept after later wins; it
  // holds them off for a day after the last loss there).
  std::map<std::string, double> farmLostAt_;
  // Second stages lost in the run now held, by the first stage's identifier.
  std::map<std::string, int> secondStageLosses_;
  int questsClaimed_ = 0;
  int runsGivenUp_ = 0;
  std::vector<int> savedAreas_;
  int lastNotedDay_ = 0;
  std::set<GameMode> modesPlayed_;
};

}  // namespace zv::test
