#include "CampaignPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include <QVariant>

#include "Artifacts.h"
#include "CampaignScreens.h"
#include "core/Random.h"
#include "flow/QuestManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/fight/HitCalculator.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Inventory.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInventoryPanel.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIAreaPage.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIHeroFightSelectionPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/map/UIPreFightPanel.h"
#include "ui/map/UIPurificationPanel.h"
#include "ui/map/UIRandomArenaIconHolder.h"
#include "ui/map/UIStartFightButton.h"
#include "ui/map/UIUnlockAreaPanel.h"
#include "ui/map/UIZoneIcon.h"
#include "ui/meta/UIQuestPage.h"
#include "ui/meta/UIQuestPanel.h"
#include "ui/meta/UIStorePanel.h"
#include "ui/roster/UIAdventurerRecruitementPanel.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/Counters.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/InfiniteScroll.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UICraftingPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopPanel.h"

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
}

CampaignPlayer::~CampaignPlayer() {
  world_->Close();
  HitCalculator::SetRandom(nullptr);
  Fight::SetRandom(nullptr);
}

// Every authored area cleared and, once the last area is there, a void portal and a reflection too.
bool CampaignPlayer::Done() const {
  if (authoredAreas_ == 0 || areas_[static_cast<std::size_t>(authoredAreas_ - 1)].clearedAt < 0) return false;
  if (authoredAreas_ < kAreas) return true;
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

bool CampaignPlayer::Visit(double seconds) {
  if (!world_->Open()) {
    stuck_ = "the game did not start";
    return false;
  }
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
  Upgrade();
  Craft();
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

// ---- The screens' operations ----------------------------------------------------------------------

void CampaignPlayer::ClosePopups() {
  UIManager& ui = world_->Ui();
  for (int round = 0; round < 3; ++round) {
    if (ui.Introduction && ui.Introduction->activeInHierarchy()) ui.Introduction->confirm()->click();
    if (ui.TutorialPanel && ui.TutorialPanel->activeInHierarchy()) ui.TutorialPanel->Close();
    for (GuidedTutorial* guide : {ui.CombatGuide, ui.CraftingGuide, ui.PathGuide})
      if (guide && guide->activeInHierarchy()) guide->skip()->click();
    // The completed-quest card pays its quest on its main button, and moves on to the next one.
    if (auto* card = PanelOf<UIQuestPanel>(ui.QuestCompletedPanel))
      for (int i = 0; i < 8 && card->activeInHierarchy() && card->Quest() && card->Quest()->Completed(); ++i) {
        QuestManager* quests = QuestManager::Instance();
        if (!quests) break;
        const std::size_t before = quests->ActiveQuests().size();
        card->mainButton()->click();
        world_->Frames(1, 0.1f);
        if (quests->ActiveQuests().size() >= before) break;
        ++questsClaimed_;
      }
    for (UIBackableObject* popup :
         {ui.NewRecipePanel, ui.NewHeroPanel, ui.PostAdPanel, ui.NewQuestsPanel, ui.QuestCompletedPanel,
          ui.NewStatPanel, ui.DailyRewardsPanel, ui.PleaseRateUsWindow, ui.PatchNotes, ui.LowFocusPanel,
          ui.NoTitanPanel, ui.PostCraftingPanel, ui.ItemDescriptionPanel, ui.EquipmentPanel})
      Shut(popup);
    world_->Frames(1, 0.1f);
  }
  Idle();
}

void CampaignPlayer::TakeDailyAdverts() {
  UIManager& ui = world_->Ui();
  SaveData_New& data = world_->Data();
  for (int i = 0; i < 10 && data.GoldAdCharges() > 0 && ui.GoldMeter; ++i) {
    const int before = data.GoldAdCharges();
    ui.GoldMeter->openPanel()->click();
    ui.GoldMeter->adsButton()->click();
    world_->Frames(2, 0.25f);
    ClosePopups();
    Shut(ui.GoldAdPanel);
    if (data.GoldAdCharges() >= before) break;
    ++goldAdverts_;
  }
  for (int i = 0; i < 10 && data.GemCharges > 0 && ui.GemMeter; ++i) {
    const int before = data.GemCharges;
    ui.GemMeter->openPanel()->click();
    ui.GemMeter->adsButton()->click();
    world_->Frames(2, 0.25f);
    ClosePopups();
    Shut(ui.GemAdPanel);
    if (data.GemCharges >= before) break;
    ++gemAdverts_;
  }
}

// The quest page, opened from the guild hall, pays every completed quest on its card.
void CampaignPlayer::ClaimQuests() {
  QuestManager* quests = QuestManager::Instance();
  UIManager& ui = world_->Ui();
  auto* page = PanelOf<UIQuestPage>(ui.QuestPage);
  if (!quests || !page || !quests->GetFirstCompletedQuest()) return;
  Idle();
  ui.ChangeTab(Tabs::Guild);
  page->Open();
  world_->Frames(1, 0.1f);
  for (int round = 0; round < UIQuestPage::kCards && quests->GetFirstCompletedQuest(); ++round) {
    bool claimed = false;
    for (UIQuestPanel* card : page->Cards()) {
      if (!card->activeInHierarchy() || !card->Quest() || !card->Quest()->Completed()) continue;
      const std::size_t before = quests->ActiveQuests().size();
      card->mainButton()->click();
      world_->Frames(1, 0.1f);
      if (quests->ActiveQuests().size() < before) {
        ++questsClaimed_;
        claimed = true;
      }
      // The page fills its cards afresh after a claim.
      break;
    }
    if (!claimed) break;
  }
  Shut(ui.QuestPage);
  ClosePopups();
}

// The store's lasting upgrades, with the gems the days brought: quest speed first, then rest. Once
// the reflections are in sight (the eighth area bought), gems wait for them instead.
void CampaignPlayer::BuyStoreUpgrades() {
  UIManager& ui = world_->Ui();
  auto* store = PanelOf<UIStorePanel>(ui.StorePage);
  if (!store || !store->Confirmation()) return;
  if (world_->Data().PaidAreas() >= kAreas - 1)
    for (UIRandomArenaIconHolder* holder : Map().RandomArenas())
      if (!holder->ReflectionsPurchased()) return;
  for (StoreUpgrade upgrade : {StoreUpgrade::QuestSpeed, StoreUpgrade::Rest}) {
    if (!UIStorePanel::CanBuy(upgrade)) continue;
    const int before = UIStorePanel::Level(upgrade);
    Idle();
    ui.ChangeTab(Tabs::Store);
    world_->Frames(1, 0.1f);
    store->Card(upgrade).buyButton()->click();
    world_->Frames(1, 0.1f);
    if (store->Confirmation()->screen()->Panel().active()) store->Confirmation()->confirmButton()->click();
    world_->Frames(2, 0.1f);
    Idle();
    Shut(store->Confirmation()->screen());
    if (UIStorePanel::Level(upgrade) > before)
      Note(std::string(upgrade == StoreUpgrade::QuestSpeed ? "buys quest speed " : "buys rest ") +
           std::to_string(UIStorePanel::Level(upgrade)));
    ClosePopups();
    return;
  }
}

MapScreens& CampaignPlayer::Map() { return dynamic_cast<MapScreens&>(*world_->Ui().mapScreens); }

std::vector<UIArenaIcon*> CampaignPlayer::Buttons(int area) {
  std::vector<UIArenaIcon*> buttons;
  if (area < 1 || area > world_->Data().PaidAreas()) return buttons;
  for (UIArenaIcon* button : Map().Area(area - 1).ArenaButtons())
    if (button->GetArena() && button->GetArena()->State() != ArenaState::Hidden) buttons.push_back(button);
  // The last area's page holds the daily reflections: the variant each bought kind shows today.
  if (area == kAreas)
    for (UIRandomArenaIconHolder* holder : Map().RandomArenas())
      for (UIArenaIcon* button : holder->Variants())
        if (button->active() && button->GetArena() && button->GetArena()->State() != ArenaState::Hidden)
          buttons.push_back(button);
  return buttons;
}

// Once ten areas are open, the reflections are bought with the gems the days brought, kind after kind.
void CampaignPlayer::BuyReflections() {
  GameManager& game = world_->Game();
  if (world_->Data().PaidAreas() < kAreas) return;
  for (UIRandomArenaIconHolder* holder : Map().RandomArenas()) {
    if (holder->ReflectionsPurchased()) continue;
    if (!holder->CanBeBought() || game.PlayerGems() < holder->GemCost()) return;
    Idle();
    world_->Ui().ChangeTab(Tabs::Map);
    holder->RefreshSlot();
    if (!holder->unlockIcon()->shown()) return;
    holder->unlockIcon()->click();
    world_->Frames(2, 0.25f);
    if (holder->unlockPanel()->screen()->Panel().active()) holder->unlockPanel()->buyButton()->click();
    world_->Frames(2, 0.25f);
    Idle();
    Shut(holder->unlockPanel()->screen());
    if (holder->ReflectionsPurchased()) Note("buys the reflections of kind " + std::to_string(holder->arenaType()));
    return;
  }
}

void CampaignPlayer::CollectFights() {
  UIManager& ui = world_->Ui();
  for (int area = 1; area <= world_->Data().PaidAreas(); ++area) {
    for (UIArenaIcon* button : Buttons(area)) {
      Arena* arena = button->GetArena();
      if (!button->TimerEnded() || arena->State() != ArenaState::Fighting || !button->CurrentResults()) continue;
      const bool won = button->CurrentResults()->winningSide == LeftRight::Left;
      const bool secondStage = button->IsSecondStage();
      const std::string run = button->Arenas().empty() ? arena->ID() : button->Arenas().front()->ID();
      std::vector<Adventurer*> team;
      for (Entity* entity : button->CurrentFightingEntities())
        if (auto* hero = dynamic_cast<Adventurer*>(entity)) team.push_back(hero);
      Idle();
      ui.ChangeTab(Tabs::Map);
      button->button()->click();
      world_->Frames(4, 0.5f);
      auto* results = PanelOf<UIPostFightPanel>(ui.PostFightPanel);
      if (!results || !results->active()) {
        std::string open;
        for (auto [name, screen] : {std::pair{"post-fight", ui.PostFightPanel},
                                    {"setup", ui.FightSetupPanel},
                                    {"information", ui.PreFightPanel},
                                    {"new hero", ui.NewHeroPanel},
                                    {"replay", ui.ReplayPanel},
                                    {"quest", ui.QuestCompletedPanel}})
          if (screen && screen->Panel().active()) open += std::string(" ") + name;
        Note("a finished fight at " + arena->Name() + " did not open its results; locked " +
             std::to_string(world_->Game().Locked()) + ", open:" + open + ", state " +
             std::to_string(static_cast<int>(arena->State())) + " ended " + std::to_string(button->TimerEnded()));
        continue;
      }
      ClosePopups();
      results->closeButton()->click();
      world_->Frames(2, 0.5f);
      Idle();
      ++totalFights_;
      // An area's count runs until its guardian falls.
      AreaLog& log = areas_[static_cast<std::size_t>(std::max(AreaOf(*arena), 1) - 1)];
      const bool counting = log.clearedAt < 0;
      if (counting) ++log.fights;
      double strength = 0;
      for (const Adventurer* hero : team) strength += Strength(*hero);
      if (won) {
        OnVictory(*arena, team);
        lostAtStrength_.erase(arena->ID());
        if (secondStage) secondStageLosses_.erase(run);
        const auto weakest = wonAtStrength_.find(arena->ID());
        if (weakest == wonAtStrength_.end() || strength < weakest->second) wonAtStrength_[arena->ID()] = strength;
      } else {
        if (counting) ++log.losses;
        ++lossesAt_[arena->ID()];
        lostAtStrength_[arena->ID()] = strength;
        lostAt_[arena->ID()] = Elapsed();
        farmLostAt_[arena->ID()] = std::max(farmLostAt_[arena->ID()], strength);
        if (secondStage) ++secondStageLosses_[run];
        if (arena->Eternal()) {
          // Its foes keep what they lost: a fight that wore them down is worth another.
          double health = 0;
          for (const auto& foe : arena->Enemies()) health += foe->CurrentHealthRatio();
          const auto before = eternalHealth_.find(arena->ID());
          if (before == eternalHealth_.end() || health < before->second - 0.02) lostAtStrength_.erase(arena->ID());
          eternalHealth_[arena->ID()] = health;
        }
      }
    }
  }
}

void CampaignPlayer::OnVictory(Arena& arena, const std::vector<Adventurer*>& team) {
  if (!firstVictoryPlay_) {
    firstVictoryPlay_ = playSeconds_;
    Note("first victory, at " + arena.Name());
  }
  if (arena.Void()) voidCleared_ = true;
  if (arena.IsReflection()) reflectionCleared_ = true;
  if (arena.Veviz() && arena.IsBoss() && !vevizAt_) {
    vevizAt_ = Elapsed();
    Note("Veviz falls");
  }
  const int area = AreaOf(arena);
  if (area == 0 || !arena.IsBoss()) return;
  AreaLog& log = areas_[static_cast<std::size_t>(area - 1)];
  if (log.clearedAt >= 0) return;
  log.clearedAt = Elapsed();
  log.playAtClear = playSeconds_;
  log.guildLevel = world_->Game().GuildLevel();
  std::vector<Adventurer*> all;
  for (const auto& hero : world_->Game().RecruitedAdventurers()) all.push_back(hero.get());
  std::sort(all.begin(), all.end(), [&](auto* a, auto* b) { return Strength(*a) > Strength(*b); });
  if (all.size() > 4) all.resize(4);
  log.team = Names(all);
  if (area == 1) firstBossAt_ = log.clearedAt;
  Note("the guardian of area " + std::to_string(area) + " falls: " + arena.Name() + ", to " + Names(team));
  {
    // Where the area held the guild up.
    std::string held;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "area_%02d_", area);
    for (const auto& [id, count] : lossesAt_)
      if (id.rfind(prefix, 0) == 0) held += " " + id.substr(5) + " x" + std::to_string(count);
    if (!held.empty()) Note("  losses in the area so far:" + held);
  }
  if (area >= 2 && !team.empty()) {
    log.keptGearWinRate = GuardianWinRate(arena, team, &log);
    log.ownGearWinRate = GuardianWinRate(arena, team, nullptr);
  }
}

void CampaignPlayer::CollectHarvests() {
  UIManager& ui = world_->Ui();
  for (int area = 1; area <= world_->Data().PaidAreas(); ++area) {
    for (UIArenaIcon* button : Buttons(area)) {
      Arena* arena = button->GetArena();
      if (arena->State() == ArenaState::Harvesting && button->TimerEnded()) {
        Idle();
        ui.ChangeTab(Tabs::Map);
        button->button()->click();
        world_->Frames(3, 0.5f);
        UIPurificationPanel& harvest = *Map().purification();
        for (int tap = 0; tap < 3 && harvest.activeInHierarchy(); ++tap) {
          harvest.mainButton()->click();
          world_->Frames(2, 0.5f);
        }
        ClosePopups();
      } else if (arena->State() == ArenaState::ReadyHarvest && !button->CountdownTimer().Started()) {
        Idle();
        ui.ChangeTab(Tabs::Map);
        button->button()->click();
        world_->Frames(1, 0.25f);
      }
    }
  }
}

void CampaignPlayer::CollectWorkshop() {
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  if (!workshop) return;
  for (UIWorkshopItemIcon* slot : workshop->AllIcons()) {
    if (!slot->TimerEnded() || !slot->Item()) continue;
    Idle();
    world_->Ui().ChangeTab(Tabs::Workshop);
    workshop->OnIconClicked(*slot);
    world_->Frames(2, 0.25f);
    ClosePopups();
  }
}

void CampaignPlayer::BuyArea() {
  GameManager& game = world_->Game();
  SaveData_New& data = game.SavedState();
  const int paid = data.PaidAreas();
  if (paid >= authoredAreas_) return;
  // The first area at once; each later one once the guardian of the one before has fallen.
  if (paid > 0 && areas_[static_cast<std::size_t>(paid - 1)].clearedAt < 0) return;
  const auto& costs = GlobalSettings::Instance().AreaCosts;
  if (game.PlayerGold() < costs.at(static_cast<std::size_t>(paid))) return;
  // A first hero comes before the first area.
  if (paid == 0 && game.RecruitedAdventurers().empty()) return;
  Idle();
  UIManager& ui = world_->Ui();
  ui.ChangeTab(Tabs::Map);
  Map().ZoneButtons().at(static_cast<std::size_t>(paid))->button()->click();
  world_->Frames(2, 0.25f);
  UIUnlockAreaPanel& unlock = *Map().unlockArea();
  if (!unlock.activeInHierarchy()) return;
  unlock.unlockButton()->click();
  world_->Frames(4, 0.5f);
  Idle();
  if (data.PaidAreas() == paid) {
    Shut(unlock.screen());
    return;
  }
  ClosePopups();
  const int area = paid + 1;
  AreaLog& log = areas_[static_cast<std::size_t>(area - 1)];
  log.boughtAt = Elapsed();
  Note("buys area " + std::to_string(area));

  for (const auto& hero : game.RecruitedAdventurers()) NoteArrival(*hero);

  // The team that walks in meets the area's guardian, made afresh as it stands now, in seeded fights.
  std::vector<Adventurer*> team;
  for (const auto& hero : game.RecruitedAdventurers()) team.push_back(hero.get());
  std::sort(team.begin(), team.end(), [&](auto* a, auto* b) { return Strength(*a) > Strength(*b); });
  if (team.size() > 4) team.resize(4);
  log.guildLevelOnArrival = game.GuildLevel();
  if (Arena* boss = log.boss.empty() ? nullptr : game.GetArenaByID(log.boss); boss && !team.empty())
    log.arrivalWinRate = GuardianWinRate(*boss, team, nullptr);
  if (area == 2 || area == 5 || area == 9) SaveArtifact("area" + std::to_string(area));
}

void CampaignPlayer::Recruit() {
  GameManager& game = world_->Game();
  SaveData_New& data = game.SavedState();
  const int count = static_cast<int>(game.RecruitedAdventurers().size());
  const std::int64_t gold = game.PlayerGold();
  const std::int64_t cost = game.CurrentAdventurerCost();
  if (cost <= 0 || gold < cost) return;
  // A team of four first; then a hero who costs no more than a third of the purse, once the next area
  // (if any is left to buy) is paid for.
  const int paid = data.PaidAreas();
  const bool saving = paid < authoredAreas_ && paid > 0 && areas_[static_cast<std::size_t>(paid - 1)].clearedAt >= 0;
  if (count >= 4 && (saving || cost * 3 > gold)) return;
  UIManager& ui = world_->Ui();
  auto* panel = PanelOf<UIAdventurerRecruitementPanel>(ui.RecruitementPage);
  if (!panel) return;
  Idle();
  ui.ChangeTab(Tabs::Roster);
  ui.RecruitementPage->Enable(false, true, false);
  world_->Frames(1, 0.25f);
  bool picked = false;
  for (const QVariant& entry : panel->entries()) {
    auto* icon = qobject_cast<UIAdventurerRecruitmentIcon*>(entry.value<QObject*>());
    if (!icon || !icon->active() || !icon->GetAdventurer()) continue;
    const Adventurer& hero = *icon->GetAdventurer();
    if (UIAdventurerRecruitementPanel::PaidInGems(hero) || !hero.Recruitable()) continue;
    icon->button()->click();
    world_->Frames(1, 0.1f);
    if (panel->Selected() == &hero && panel->recruitButton()->shown() && panel->recruitButton()->interactable()) {
      picked = true;
      break;
    }
  }
  if (picked) {
    const std::string name = panel->Selected()->GetName();
    panel->recruitButton()->click();
    world_->Frames(3, 0.25f);
    Idle();
    if (static_cast<int>(game.RecruitedAdventurers().size()) > count) {
      Note("recruits " + name);
      NoteArrival(*game.RecruitedAdventurers().back());
      // The hero's page offers to follow the recommended gear; the player takes it.
      Adventurer& hero = *game.RecruitedAdventurers().back();
      if ((data.AdventurersUsingRecommendations() & hero.AdventurerBit()) == 0) {
        auto* page = PanelOf<UIAdventurerPage>(ui.AdventurerPage);
        if (page) {
          page->Activate(hero);
          world_->Frames(1, 0.1f);
          page->useRecommendationsToggle()->SetIsOn(true);
          Shut(ui.AdventurerPage);
        }
      }
    }
  }
  Shut(ui.RecruitementPage);
  ClosePopups();
}

void CampaignPlayer::SpendPathPoints() {
  GameManager& game = world_->Game();
  UIManager& ui = world_->Ui();
  for (const auto& shared : game.RecruitedAdventurers()) {
    Adventurer& hero = *shared;
    if (hero.PathPoints <= 0 || hero.IsInCombat()) continue;
    auto* page = PanelOf<UIAdventurerPage>(ui.AdventurerPage);
    if (!page) return;
    Idle();
    ui.ChangeTab(Tabs::Roster);
    page->Activate(hero);
    world_->Frames(1, 0.1f);
    page->pathButton()->click();
    world_->Frames(2, 0.1f);
    auto* paths = dynamic_cast<UILevelUpPanel*>(page->Parent()->Find(QStringLiteral("LevelUpPanel")));
    if (!paths || !paths->activeInHierarchy()) {
      Shut(ui.AdventurerPage);
      continue;
    }
    const int p = std::clamp(hero.RecommendedPathIndex(), 0, 2);
    for (int guard = 0; guard < 60 && paths->PointsRemaining() > 0; ++guard) {
      // The node of the path with the fewest points that takes one more.
      UILevelUpButton* best = nullptr;
      for (int i = 0; i < 4; ++i) {
        UILevelUpButton& node = paths->Node(p, i);
        if (node.Locked() || paths->TotalPoints() < node.RequiredPoints ||
            node.BonusPoints() >= UILevelUpButton::kMaxPoints)
          continue;
        if (!best || node.BonusPoints() < best->BonusPoints()) best = &node;
      }
      if (!best) break;
      const int before = best->BonusPoints();
      best->OnClicked();
      if (best->BonusPoints() == before) best->OnClicked();  // the first tap describes the node
      if (best->BonusPoints() == before) break;
    }
    const int before = hero.PathPoints;
    paths->confirmButton()->click();
    pathPoints_ += std::max(0, before - hero.PathPoints);
    world_->Frames(2, 0.1f);
    Shut(paths->screen());
    Shut(ui.AdventurerPage);
    ClosePopups();
  }
}

void CampaignPlayer::RestHeroes(float threshold) {
  UIManager& ui = world_->Ui();
  bool roster = false;
  for (RosterTile* tile : ui.RosterTiles()) {
    auto* icon = dynamic_cast<UIAdventurerRosterIcon*>(tile);
    Adventurer* hero = icon ? dynamic_cast<Adventurer*>(icon->CurrentAdventurer()) : nullptr;
    if (!hero || hero->IsInCombat() || hero->IsResting() || hero->CurrentWounds() < threshold) continue;
    if (!icon->restButton()->shown() || !icon->restButton()->interactable()) continue;
    if (!roster) {
      Idle();
      ui.ChangeTab(Tabs::Roster);
      roster = true;
    }
    icon->restButton()->click();
    world_->Frames(1, 0.1f);
  }
  if (roster) Idle();
}

// ---- Fights ---------------------------------------------------------------------------------------

double CampaignPlayer::Strength(const Adventurer& hero) const {
  const auto value = [&](AttributeType type) { return static_cast<double>(hero.GetAttributeValue(type, false)); };
  return value(AttributeType::Health) / 10.0 + 2.0 * value(AttributeType::Power) + value(AttributeType::Defense) +
         value(AttributeType::Accuracy) + value(AttributeType::Evasion) + 5.0 * hero.UsedAttunement();
}

// The recruited heroes, strongest first; the first `most` of them.
std::vector<Adventurer*> CampaignPlayer::StrongestHeroes(std::size_t most) const {
  std::vector<Adventurer*> heroes;
  for (const auto& hero : world_->Game().RecruitedAdventurers()) heroes.push_back(hero.get());
  std::sort(heroes.begin(), heroes.end(), [&](auto* a, auto* b) { return Strength(*a) > Strength(*b); });
  if (heroes.size() > most) heroes.resize(most);
  return heroes;
}

std::vector<Adventurer*> CampaignPlayer::FreeHeroes() {
  std::vector<Adventurer*> free;
  for (const auto& hero : world_->Game().RecruitedAdventurers())
    if (hero->IsAvailable() && hero->CurrentWounds() < 0.6f) free.push_back(hero.get());
  std::sort(free.begin(), free.end(), [&](auto* a, auto* b) { return Strength(*a) > Strength(*b); });
  return free;
}

std::vector<Adventurer*> CampaignPlayer::PickTeam(std::vector<Adventurer*>& free, const Arena& arena) {
  int places = 0;
  for (bool open : {arena.TopFrontEnabled(), arena.BotFrontEnabled(), arena.TopBackEnabled(), arena.BotBackEnabled()})
    places += open ? 1 : 0;
  std::vector<Adventurer*> team(free.begin(), free.begin() + std::min<std::ptrdiff_t>(places, std::ssize(free)));
  free.erase(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(team.size()));
  return team;
}

// The arenas not yet won, along the roads in order: the areas' own, the aspects, the void portals, and
// today's reflections last.
std::vector<UIArenaIcon*> CampaignPlayer::Frontiers() {
  std::vector<UIArenaIcon*> open;
  for (int area = 1; area <= world_->Data().PaidAreas(); ++area)
    for (UIArenaIcon* button : Buttons(area)) {
      Arena* arena = button->GetArena();
      if (arena->State() != ArenaState::ReadyFight || button->IsSecondStage()) continue;
      // A reflection is shown only until it is beaten that day.
      if (arena->KillCount() == 0 || arena->IsReflection()) open.push_back(button);
    }
  std::stable_partition(open.begin(), open.end(), [](UIArenaIcon* b) { return !b->GetArena()->IsReflection(); });
  return open;
}

// The materials the workshop waits for: those short for the best piece each of the four strongest
// heroes could have made for each slot, where the recipe is known.
std::set<int> CampaignPlayer::WantedMaterials() {
  GameManager& game = world_->Game();
  std::set<int> wanted;
  std::vector<Adventurer*> heroes = StrongestHeroes(4);
  for (Adventurer* hero : heroes)
    for (EquipmentSlot slot : kGearSlots)
      for (const EquippableItem* piece : Upgrades(*hero, slot)) {
        const Recipe* recipe = game.GetRecipeByResultID(piece->ItemID());
        if (!recipe || !recipe->RecipeDiscovered()) continue;
        for (const auto& line : recipe->RecipeItems())
          if (line && game.GetPlayerInventoryQuantity(line->itemID) < line->AdjustedQuantity())
            wanted.insert(line->itemID);
        break;
      }
  return wanted;
}

// A won arena to fight again: the one that gives most of the materials the workshop waits for (as the
// arenas' drop lists and the materials' location lines tell), else of the newest area; the lowest level
// among equals.
UIArenaIcon* CampaignPlayer::FarmingGround(const std::vector<UIArenaIcon*>& taken, const std::set<int>& wanted,
                                           const std::vector<Adventurer*>& free) {
  UIArenaIcon* best = nullptr;
  int bestScore = -1;
  int bestArea = 0;
  for (int area = world_->Data().PaidAreas(); area >= 1; --area) {
    for (UIArenaIcon* button : Buttons(area)) {
      Arena* arena = button->GetArena();
      if (arena->State() != ArenaState::ReadyFight || arena->KillCount() == 0 || arena->IsReflection()) continue;
      if (button->IsSecondStage() || arena->Eternal()) continue;
      if (std::find(taken.begin(), taken.end(), button) != taken.end()) continue;
      // Only where a team as strong has won, and no team as strong has lost.
      {
        std::vector<Adventurer*> probe = free;
        double strength = 0;
        for (Adventurer* hero : PickTeam(probe, *arena)) strength += Strength(*hero);
        const auto won = wonAtStrength_.find(arena->ID());
        if (won == wonAtStrength_.end() || strength < won->second * 0.98) continue;
        if (const auto lost = farmLostAt_.find(arena->ID());
            lost != farmLostAt_.end() && strength <= lost->second * 1.05)
          continue;
      }
      std::set<int> gives{arena->HarvestedItem(), arena->HarvestedItem2()};
      for (const RewardItem& reward : arena->Rewards()) gives.insert(reward.Item);
      int score = 0;
      for (int item : gives)
        if (wanted.contains(item)) ++score;
      const bool better = score > bestScore || (score == bestScore && area == bestArea &&
                                                arena->ArenaLevel() < best->GetArena()->ArenaLevel());
      if (better) {
        best = button;
        bestScore = score;
        bestArea = area;
      }
    }
  }
  return best;
}

void CampaignPlayer::StartFights() {
  // The heroes who won a first stage go on to the second, as the setup offers only them.
  for (int area = 1; area <= world_->Data().PaidAreas(); ++area)
    for (UIArenaIcon* button : Buttons(area)) {
      if (!button->IsSecondStage() || button->GetArena()->State() != ArenaState::ReadyFight) continue;
      std::vector<Adventurer*> held;
      for (Entity* entity : button->CurrentFightingEntities())
        if (auto* hero = dynamic_cast<Adventurer*>(entity)) held.push_back(hero);
      if (held.empty()) continue;
      // Held heroes are not rested: a second stage lost twice, or with its heroes worn out, is given
      // up, and the first stage waits for a stronger team.
      const std::string run = button->Arenas().front()->ID();
      double wounds = 0;
      double strength = 0;
      for (const Adventurer* hero : held) {
        wounds += hero->CurrentWounds();
        strength += Strength(*hero);
      }
      const int lost = secondStageLosses_.contains(run) ? secondStageLosses_[run] : 0;
      if (lost >= 2 || (lost >= 1 && wounds / static_cast<double>(held.size()) >= 0.5)) {
        if (GiveUp(*button)) {
          secondStageLosses_.erase(run);
          lostAtStrength_[run] = std::max(lostAtStrength_[run], strength);
          ++runsGivenUp_;
          Note("gives up the run at " + button->GetArena()->Name() + " after " + std::to_string(lost) +
               " lost second stages");
        }
        continue;
      }
      StartFight(*button, held);
    }
  std::vector<Adventurer*> free = FreeHeroes();
  std::vector<UIArenaIcon*> taken;
  const std::vector<UIArenaIcon*> frontiers = Frontiers();
  const std::set<int> wanted = WantedMaterials();
  int lineup = -1;  // the one of the strongest five left out of a new line-up
  for (int team = 0; team < 6 && !free.empty(); ++team) {
    UIArenaIcon* target = nullptr;
    // The strongest team goes for the first arena not yet won where it did not lose, or lost and has
    // grown since (or, at an aspect, wore it down).
    if (team == 0)
      for (UIArenaIcon* frontier : frontiers) {
        const Arena& arena = *frontier->GetArena();
        std::vector<Adventurer*> probe = free;
        double strength = 0;
        for (Adventurer* hero : PickTeam(probe, arena)) strength += Strength(*hero);
        const auto lost = lostAtStrength_.find(arena.ID());
        if (lost == lostAtStrength_.end() || strength > lost->second * 1.02) {
          target = frontier;
          break;
        }
        // Lost twice with the strongest: another line-up, each leaving out one of the strongest five;
        // and a day after the last loss, another try whether the team has grown or not.
        const int losses = lossesAt_[arena.ID()];
        const bool nextDay = lostAt_.contains(arena.ID()) && Elapsed() - lostAt_[arena.ID()] >= kDay;
        if (losses >= 2 && std::ssize(free) >= 5) {
          const int out = losses % 5;
          if (triedLineups_[arena.ID()].insert(out).second || nextDay) {
            target = frontier;
            lineup = out;
            break;
          }
        }
        if (nextDay) {
          target = frontier;
          break;
        }
      }
    if (!target) target = FarmingGround(taken, wanted, free);
    // Nothing to farm: the first arena not yet won, tried again anyway.
    if (!target && team == 0 && !frontiers.empty()) target = frontiers.front();
    if (!target) return;
    if (lineup >= 0) {
      Adventurer* left = free[static_cast<std::size_t>(lineup)];
      free.erase(free.begin() + lineup);
      free.push_back(left);
      lineup = -1;
    }
    std::vector<Adventurer*> heroes = PickTeam(free, *target->GetArena());
    if (heroes.empty()) return;
    taken.push_back(target);
    if (!StartFight(*target, heroes)) return;
  }
}

// The second stage's setup holds a hold-to-abandon button: held, it gives the run up and frees its heroes.
bool CampaignPlayer::GiveUp(UIArenaIcon& button) {
  UIManager& ui = world_->Ui();
  if (UIFightSetupPanel* setup = OpenSetup(button, false)) {
    setup->abandonButton()->OnPointerDown();
    for (int i = 0; i < 40 && button.IsSecondStage(); ++i) world_->Frames(1, 0.1f);
    setup->abandonButton()->OnPointerUp();
  }
  Idle();
  Shut(ui.FightSetupPanel);
  Shut(ui.PreFightPanel);
  ClosePopups();
  return !button.IsSecondStage();
}

// The arena's setup, opened as a player opens it: the arena's button on the map, then the fight button
// of the information panel that comes up. With `throughInformation` false, a setup that came up without
// that panel is taken too. Null when the setup did not open.
UIFightSetupPanel* CampaignPlayer::OpenSetup(UIArenaIcon& button, bool throughInformation) {
  UIManager& ui = world_->Ui();
  auto* information = PanelOf<UIPreFightPanel>(ui.PreFightPanel);
  auto* setup = PanelOf<UIFightSetupPanel>(ui.FightSetupPanel);
  if (!information || !setup) return nullptr;
  Idle();
  ui.ChangeTab(Tabs::Map);
  button.button()->click();
  world_->Frames(1, 0.1f);
  if (information->active()) {
    information->fightButton()->click();
    world_->Frames(1, 0.1f);
  } else if (throughInformation) {
    return nullptr;
  }
  ClosePopups();
  return setup->active() ? setup : nullptr;
}

bool CampaignPlayer::StartFight(UIArenaIcon& button, const std::vector<Adventurer*>& team) {
  UIManager& ui = world_->Ui();
  UIFightSetupPanel* setup = OpenSetup(button, true);
  if (!setup) return false;

  // The sturdiest in front, the others behind, in the places the arena leaves open.
  std::vector<Adventurer*> order = team;
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) {
    const auto sturdy = [](const Adventurer& hero) {
      return static_cast<double>(hero.GetAttributeValue(AttributeType::Health, false)) +
             20.0 * static_cast<double>(hero.GetAttributeValue(AttributeType::Defense, false));
    };
    return sturdy(*a) > sturdy(*b);
  });
  constexpr CombatPosition kPlaces[] = {CombatPosition::TopFront, CombatPosition::BotFront, CombatPosition::TopBack,
                                        CombatPosition::BotBack};
  const Arena& arena = *button.GetArena();
  const bool openPlace[] = {arena.TopFrontEnabled(), arena.BotFrontEnabled(), arena.TopBackEnabled(),
                            arena.BotBackEnabled()};
  // Whoever the setup placed by itself steps out first.
  for (int i = 0; i < 4; ++i) {
    UIEntityIcon& icon = setup->LeftIcon(i);
    if (!icon.GetEntity()) continue;
    icon.button()->click();
    setup->removeHeroButton()->click();
  }
  std::size_t next = 0;
  for (int p = 0; p < 4 && next < order.size(); ++p) {
    if (!openPlace[p]) continue;
    UIEntityIcon* icon = nullptr;
    for (int i = 0; i < 4; ++i)
      if (setup->LeftIcon(i).Position() == kPlaces[p]) icon = &setup->LeftIcon(i);
    if (!icon) continue;
    Adventurer* hero = order[next++];
    icon->button()->click();
    world_->Frames(1, 0.05f);
    UIHeroFightSelectionPanel* picker = setup->picker();
    if (icon->GetEntity() != hero && picker && picker->active()) {
      for (int k = 0; k < picker->ShownCount() + 8; ++k) {
        UIEntityIcon& entry = picker->Entry(k);
        if (entry.active() && entry.GetEntity() == hero) {
          entry.button()->click();
          break;
        }
      }
      world_->Frames(1, 0.05f);
    }
    if (picker && picker->active()) picker->Hide(false);
  }
  if (setup->AdventurerCount() == 0) {
    Shut(ui.FightSetupPanel);
    Shut(ui.PreFightPanel);
    return false;
  }
  setup->StartFight();
  for (int i = 0; i < 10 && button.GetArena()->State() != ArenaState::Fighting; ++i) world_->Frames(1, 0.25f);
  Idle();
  ClosePopups();
  if (button.GetArena()->State() != ArenaState::Fighting) {
    Shut(ui.FightSetupPanel);
    Shut(ui.PreFightPanel);
    return false;
  }
  return true;
}

// ---- The guardian against the gear a team arrived with ----------------------------------------------

// The hero's gear is noted in every area it has walked into and whose guardian still stands.
void CampaignPlayer::NoteArrival(const Adventurer& hero) {
  std::vector<WornPiece> worn;
  for (EquipmentSlot slot : kGearSlots) {
    const EquippableItem* item = hero.GetEquippedItem(slot);
    if (!item) continue;
    if (slot == EquipmentSlot::Offhand && item == hero.GetEquippedItem(EquipmentSlot::Weapon)) continue;
    worn.push_back({slot, item->ItemID(), item->UpgradeLevel(), item->RarityUpgradesCount()});
  }
  for (AreaLog& log : areas_)
    if (log.boughtAt >= 0 && log.clearedAt < 0 && !log.arrivalGear.contains(hero.AdventurerID()))
      log.arrivalGear[hero.AdventurerID()] = worn;
}

// The heroes are made afresh from their records with the points they spent on their paths, the path
// rewards and runes they wear now, and either the gear they arrived with (`keptGear`) or the gear they
// wear now; the share of seeded fights they win against the guardian at its first level.
double CampaignPlayer::GuardianWinRate(const Arena& boss, const std::vector<Adventurer*>& team,
                                       const AreaLog* keptGear) {
  GameManager& game = world_->Game();
  const auto copyOf = [&](int id, int level, int rarity) {
    auto item = std::dynamic_pointer_cast<EquippableItem>(game.GetItemByID(id, true));
    if (item) {
      item->SetUpgradeLevel(level);
      item->SetRarityUpgradesCount(rarity);
    }
    return item;
  };
  constexpr int kFights = 20;
  int wins = 0;
  for (int i = 0; i < kFights; ++i) {
    SeededRandom rolls(static_cast<std::uint64_t>(i) + 1);
    HitCalculator::SetRandom(&rolls);
    Fight::SetRandom(&rolls);
    std::vector<std::unique_ptr<Adventurer>> heroes;
    std::vector<Entity*> left;
    for (Adventurer* hero : team) {
      const Adventurer* record = nullptr;
      for (const auto& authored : game.AllAdventurers())
        if (authored->AdventurerID() == hero->AdventurerID()) record = authored.get();
      if (!record) continue;
      std::unique_ptr<Adventurer> copy = record->CloneAdventurer();
      copy->LevelUpBonuses() = hero->LevelUpBonuses();
      copy->ApplyLevelUpBonuses();
      std::vector<WornPiece> gear;
      if (keptGear) {
        const auto it = keptGear->arrivalGear.find(hero->AdventurerID());
        if (it != keptGear->arrivalGear.end()) gear = it->second;
      } else {
        for (EquipmentSlot slot : kGearSlots) {
          const EquippableItem* item = hero->GetEquippedItem(slot);
          if (!item || (slot == EquipmentSlot::Offhand && item == hero->GetEquippedItem(EquipmentSlot::Weapon)))
            continue;
          gear.push_back({slot, item->ItemID(), item->UpgradeLevel(), item->RarityUpgradesCount()});
        }
      }
      for (const WornPiece& piece : gear)
        if (auto item = copyOf(piece.id, piece.upgradeLevel, piece.rarityUpgrades)) {
          const EquippableItem* weapon = copy->GetEquippedItem(EquipmentSlot::Weapon);
          if (piece.slot == EquipmentSlot::Offhand && weapon && weapon->TwoHanded()) continue;
          copy->UnEquipItem(piece.slot, true, true, false, true);
          copy->EquipItem(item, piece.slot, false, true);
        }
      for (EquipmentSlot slot : {EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2, EquipmentSlot::PassiveRune3,
                                 EquipmentSlot::PassiveRune4, EquipmentSlot::PassiveRune5})
        if (const EquippableItem* item = hero->GetEquippedItem(slot))
          if (auto reward = copyOf(item->ItemID(), item->UpgradeLevel(), item->RarityUpgradesCount())) {
            copy->UnEquipItem(slot, true, true, false, true);
            copy->EquipItem(reward, slot, false, true);
          }
      for (EquipmentSlot slot : kRuneSlots) {
        const EquippableItem* rune = hero->GetEquippedItem(slot);
        if (!rune || rune == hero->DefaultRune()) continue;
        auto item = copyOf(rune->ItemID(), rune->UpgradeLevel(), rune->RarityUpgradesCount());
        if (!item || !copy->CanEquipItem(*item, slot)) continue;
        copy->UnEquipItem(slot, true, false, false, true);
        copy->EquipItem(item, slot, false, true);
      }
      copy->CurrentCombatPosition = hero->CurrentCombatPosition;
      left.push_back(copy.get());
      heroes.push_back(std::move(copy));
    }
    std::unique_ptr<Arena> arena = boss.Clone(game);
    std::vector<Entity*> foes;
    for (const auto& enemy : arena->Enemies()) foes.push_back(enemy.get());
    Fight fight(left, foes, nullptr, 0, false);
    if (fight.StartFight(arena->RoundDuration(), 0, 0, false).winningSide == LeftRight::Left) ++wins;
  }
  HitCalculator::SetRandom(&rolls_);
  Fight::SetRandom(&rolls_);
  return static_cast<double>(wins) / kFights;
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
