// The scripted player's days: its visits and what it does on each, the journal it keeps, and the saves
// it leaves.
#include "CampaignPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "Artifacts.h"
#include "CampaignScreens.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/fight/HitCalculator.h"
#include "rules/items/EquippableItem.h"
#include "ui/meta/UISaveSlotPanel.h"

namespace zv::test {

CampaignPlayer::CampaignPlayer(CampaignOptions options)
    : options_(std::move(options)), random_(options_.seed), rolls_(options_.seed * 7919 + 17) {
  // The first start is on a morning, at a minute the seed picks.
  const int minute = std::uniform_int_distribution<int>(7 * 60, 10 * 60)(random_);
  start_ = DateTime::FromCivil(2026, 3, 2, 0, 0, 0, DateTimeKind::Utc).AddSeconds(minute * 60.0);
  world_ = std::make_unique<CampaignWorld>(start_);
  areas_.resize(kAreas);
  for (int i = 0; i < kAreas; ++i) areas_[static_cast<std::size_t>(i)].area = i + 1;
  std::set<int> zones;
  for (const auto& arena : CampaignContent().records.arenas) {
    if (arena->ZoneID() >= 1 && arena->ZoneID() <= kAreas) zones.insert(arena->ZoneID());
    if (arena->ZoneID() >= 1 && arena->ZoneID() <= kAreas && arena->IsBoss())
      areas_[static_cast<std::size_t>(arena->ZoneID() - 1)].boss = arena->ID();
    if (arena->Void()) voidAuthored_ = true;
    if (arena->IsReflection()) reflectionsAuthored_ = true;
  }
  // Areas are authored in order: the first gap ends the campaign.
  while (zones.contains(authoredAreas_ + 1)) ++authoredAreas_;
  for (int zone : zones)
    if (zone > authoredAreas_) unreachable_.push_back(zone);
  // A shorter road ends at its last area.
  if (options_.lastArea > 0 && options_.lastArea < authoredAreas_) {
    authoredAreas_ = options_.lastArea;
    unreachable_.clear();
  }
}

CampaignPlayer::~CampaignPlayer() {
  world_->Close();
  HitCalculator::SetRandom(nullptr);
  Fight::SetRandom(nullptr);
}

// Every authored area cleared and, once the last area is there, a void portal and a reflection too.
bool CampaignPlayer::Done() const {
  if (authoredAreas_ == 0 || areas_[static_cast<std::size_t>(authoredAreas_ - 1)].clearedAt < 0) return false;
  if (authoredAreas_ < kAreas || options_.lastArea > 0) return true;
  return (!voidAuthored_ || voidCleared_) && (!reflectionsAuthored_ || reflectionCleared_);
}

double CampaignPlayer::Elapsed() const { return world_->Now().SecondsSince(start_); }
double CampaignPlayer::WallSeconds() const { return Elapsed(); }

int CampaignPlayer::ClearedAreas() const {
  int cleared = 0;
  for (const AreaLog& area : areas_)
    if (area.clearedAt >= 0) ++cleared;
  return cleared;
}

void CampaignPlayer::Note(const std::string& line) {
  // Days as the calendar counts them from the first start.
  const int day = static_cast<int>(std::lround(world_->Now().Date().SecondsSince(start_.Date()) / kDay)) + 1;
  char when[32];
  std::snprintf(when, sizeof when, "day %d %02d:%02d", day, world_->Now().Hour(), world_->Now().Minute());
  journal_.push_back(std::string(when) + "  " + line);
}

// Once a day, on the first visit: the guild as it stands.
void CampaignPlayer::NoteDay() {
  const int day = static_cast<int>(std::lround(world_->Now().Date().SecondsSince(start_.Date()) / kDay)) + 1;
  if (day == lastNotedDay_) return;
  lastNotedDay_ = day;
  GameManager& game = world_->Game();
  std::vector<Adventurer*> heroes = StrongestHeroes(4);
  std::ostringstream line;
  line << "guild level " << game.GuildLevel() << ", " << game.PlayerGold() << " gold, " << game.PlayerGems()
       << " gems; the four strongest (gear tiers):";
  for (const Adventurer* hero : heroes) {
    line << " " << hero->GetName() << " ";
    for (EquipmentSlot slot : kGearSlots) {
      const EquippableItem* item = hero->GetEquippedItem(slot);
      if (slot == EquipmentSlot::Offhand && item == hero->GetEquippedItem(EquipmentSlot::Weapon)) continue;
      line << (item ? std::to_string(item->ItemLevel() + 1) : std::string("-"));
    }
  }
  Note(line.str());
}

std::string CampaignPlayer::Journal() const {
  std::string text;
  for (const std::string& line : journal_) text += line + "\n";
  return text;
}

// ---- Visits ---------------------------------------------------------------------------------------

void CampaignPlayer::Play() {
  HitCalculator::SetRandom(&rolls_);
  Fight::SetRandom(&rolls_);
  if (options_.mode != GameMode::Classic && !StartGuild()) {
    stuck_ = "no new guild of the mode was begun";
    return;
  }
  // A first sitting long enough to meet the first guardian; then a few short visits a day.
  double length = std::uniform_real_distribution<double>(35 * 60, 45 * 60)(random_);
  while (Elapsed() < options_.maxDays * kDay) {
    if (!Visit(length)) return;
    if (Done()) break;
    world_->Away(NextGap());
    length = std::uniform_real_distribution<double>(3 * 60, 12 * 60)(random_);
  }
  if (ClearedAreas() < authoredAreas_) {
    const int area = ClearedAreas() + 1;
    std::ostringstream why;
    why << "after " << options_.maxDays << " days the guardian of area " << area << " still stands";
    if (!lossesAt_.empty()) {
      why << "; losses by arena:";
      for (const auto& [id, count] : lossesAt_) why << " " << id << " x" << count;
    }
    stuck_ = why.str();
    Note(stuck_);
  }
  SaveArtifact("end");
}

// The time until the next visit: four to six visits a day between seven in the morning and half past
// eleven at night, the night slept through.
double CampaignPlayer::NextGap() {
  const int perDay = std::uniform_int_distribution<int>(4, 6)(random_);
  const double waking = (23.5 - 7.0) * 3600;
  const double mean = waking / perDay;
  double gap = std::uniform_real_distribution<double>(0.5 * mean, 1.5 * mean)(random_);
  const DateTime next = world_->Now().AddSeconds(gap);
  const double hour = next.Hour() + next.Minute() / 60.0;
  if (hour >= 23.5 || hour < 7.0) {
    // To the next morning, between seven and nine.
    DateTime morning = next.Date().AddSeconds(7 * 3600.0);
    if (hour >= 23.5) morning = morning.AddDays(1);
    morning = morning.AddSeconds(std::uniform_real_distribution<double>(0, 2 * 3600)(random_));
    gap = morning.SecondsSince(world_->Now());
  }
  return gap;
}

// A guild of another mode, begun as a player begins one: the first start's Classic guild is given the
// victories that open every mode (Veviz beaten in the Hard mode and in another, a reflection beaten),
// and on its save-slot panel an empty slot, the mode's button and the description's confirmation make
// the new guild; the game starts again in it. The Classic guild is left as it was made.
bool CampaignPlayer::StartGuild() {
  if (!world_->Open()) return false;
  ClosePopups();
  SaveData_New& data = world_->Data();
  data.DefeatedVeviz = true;
  data.DefeatedHardVeviz = true;
  data.CurrentSlot().ReflectionDefeated = true;
  auto* panel = PanelOf<UISaveSlotPanel>(world_->Ui().SaveSlotPanel);
  if (!panel) return false;
  panel->Open();
  world_->Frames(2, 0.25f);
  const std::size_t empty = data.Slots.size();
  if (empty >= panel->Buttons().size()) return false;
  panel->Buttons()[empty]->button()->click();
  UIModeButton* mode = panel->ModeMenu().ButtonFor(options_.mode);
  if (!mode) return false;
  mode->button()->click();
  panel->ModeDescriptionPanel().confirmButton()->click();
  // The change waits for the save under way; then the game starts again in the new slot.
  for (int i = 0; i < 100 && world_->Game().SlotChangePending(); ++i) world_->Frames(1, 0.1f);
  if (!world_->Started() || world_->Data().CurrentGameMode() != options_.mode) return false;
  world_->Close();
  return true;
}

bool CampaignPlayer::Visit(double seconds) {
  if (!world_->Open()) {
    stuck_ = "the game did not start";
    return false;
  }
  modesPlayed_.insert(world_->Data().CurrentGameMode());
  ++visits_;
  NoteDay();
  // Collected fights go straight to their results, as the options allow.
  world_->Data().CurrentReplayOptions = ReplayOptions::AlwaysHide;
  const double end = Elapsed() + seconds;
  const double playedBefore = playSeconds_;
  const double began = Elapsed();
  while (Elapsed() < end) {
    Turn();
    playSeconds_ = playedBefore + (Elapsed() - began);
    if (Done()) break;
    Step(5);
  }
  playSeconds_ = playedBefore + (Elapsed() - began);
  LeaveForNow();
  world_->Close();
  return true;
}

void CampaignPlayer::Step(float seconds) {
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  world_->Frames(frames, seconds / static_cast<float>(frames));
}

void CampaignPlayer::Idle() {
  // A save being written holds the game for a moment; taps wait for it as a player waits for the
  // busy marker to go.
  GameManager& game = world_->Game();
  game.SaveService().WaitForWriter();
  for (int i = 0; i < 40 && game.Locked(); ++i) {
    world_->Frames(1, 0.05f);
    game.SaveService().WaitForWriter();
  }
}

void CampaignPlayer::Turn() {
  ClosePopups();
  TakeDailyAdverts();
  CollectFights();
  CollectHarvests();
  CollectWorkshop();
  ClaimQuests();
  BuyArea();
  BuyReflections();
  BuyStoreUpgrades();
  Recruit();
  SpendPathPoints();
  SpendWorkshopPoints();
  Equip();
  Craft();
  Upgrade();
  CraftRunes();
  UnlockWorkshopSlot();
  RestHeroes(0.6f);
  StartFights();
  ClosePopups();
}

void CampaignPlayer::LeaveForNow() {
  ClosePopups();
  CollectFights();
  CollectHarvests();
  CollectWorkshop();
  StartFights();
  RestHeroes(0.05f);
  Idle();
}

// ---- Saves ----------------------------------------------------------------------------------------

void CampaignPlayer::SaveArtifact(const std::string& name) {
  if (options_.savesFolder.empty()) return;
  if (world_->IsOpen()) {
    // A save asked for now is written by the next frame; the one that counts is written here, after
    // whatever the writer was busy with.
    world_->Game().SaveService().WaitForWriter();
    world_->Game().ForceSave();
    world_->Game().SaveService().WaitForWriter();
  }
  const Bytes bytes = world_->SaveFileBytes();
  if (bytes.empty()) return;
  WriteBytes(std::filesystem::path(options_.savesFolder) / (name + ".dqx"), bytes);
}

}  // namespace zv::test
