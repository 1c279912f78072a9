// The scripted player's rounds of the guild: the popups, the day's adverts and quests, the store and
// the reflections, the harvests and the workshop's finished work, the areas it buys, the heroes it
// recruits and rests, and their path points.
#include "CampaignPlayer.h"

#include <algorithm>

#include <QVariant>

#include "CampaignScreens.h"
#include "flow/QuestManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIPurificationPanel.h"
#include "ui/map/UIRandomArenaIconHolder.h"
#include "ui/map/UIUnlockAreaPanel.h"
#include "ui/meta/UIQuestPage.h"
#include "ui/meta/UIQuestPanel.h"
#include "ui/meta/UIStorePanel.h"
#include "ui/roster/UIAdventurerRecruitementPanel.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/Counters.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UIWorkshopItemIcon.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv::test {

// ---- The screens' operations ----------------------------------------------------------------------

void CampaignPlayer::ClosePopups() {
  UIManager& ui = world_->Ui();
  // Three passes, since shutting one popup can let another come up: whatever appears during the
  // frame run at the end of a pass is met by the next one.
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
        // A claim is recognised by the list of active quests getting shorter. If the tap leaves
        // the count as it was, the loop ends and nothing is added to the tally, so a card that
        // will not pay cannot hold the player here.
        const std::size_t before = quests->ActiveQuests().size();
        card->mainButton()->click();
        world_->Frames(1, 0.1f);
        if (quests->ActiveQuests().size() >= before) break;
        ++questsClaimed_;
      }
    // These are shut outright, after the panels above have had their own buttons pressed. The
    // completed-quest card is listed again because the loop above can end with it still open.
    for (UIBackableObject* popup :
         {ui.NewRecipePanel, ui.NewHeroPanel, ui.PostAdPanel, ui.NewQuestsPanel, ui.QuestCompletedPanel,
          ui.NewStatPanel, ui.DailyRewardsPanel, ui.PleaseRateUsWindow, ui.PatchNotes, ui.LowFocusPanel,
          ui.NoTitanPanel, ui.PostCraftingPanel, ui.ItemDescriptionPanel, ui.EquipmentPanel})
      Shut(popup);
    world_->Frames(1, 0.1f);
  }
  // Waits out any save the taps set off, so a caller can tap again as soon as this returns.
  Idle();
}

// Spends the gold adverts and then the gem adverts, one charge a pass and at most ten passes each.
// The charge count, not the tap, proves that an advert was taken: with 3 charges the tally rises
// by 3 and the fourth check ends the loop, while a tap that uses no charge ends it at once.
void CampaignPlayer::TakeDailyAdverts() {
  UIManager& ui = world_->Ui();
  SaveData_New& data = world_->Data();
  for (int i = 0; i < 10 && data.GoldAdCharges() > 0 && ui.GoldMeter; ++i) {
    const int before = data.GoldAdCharges();
    ui.GoldMeter->openPanel()->click();
    ui.GoldMeter->adsButton()->click();
    // Half a second of game time for the advert to pay out before its popups are closed and the
    // charges are read again.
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
  // Leaves before any tap when no quest is complete, so a turn with nothing to claim spends no
  // game time here.
  if (!quests || !page || !quests->GetFirstCompletedQuest()) return;
  Idle();
  ui.ChangeTab(Tabs::Guild);
  page->Open();
  world_->Frames(1, 0.1f);
  // One claim a round at most, and no more rounds than the page has cards.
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
    // A round that claimed nothing would find the same cards next time, so the page is left.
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
  // One kind of reflection still unbought is enough to hold back both upgrades; once each kind is
  // owned, the store is open to the player again.
  if (world_->Data().PaidAreas() >= kAreas - 1)
    for (UIRandomArenaIconHolder* holder : Map().RandomArenas())
      if (!holder->ReflectionsPurchased()) return;
  // The order is the priority. The first upgrade that can be bought is tried and the call then
  // returns, whether or not the purchase went through, so a turn buys one level at most and the
  // next turn looks at quest speed first again.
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
    // Shut even if the purchase failed, so the question does not stay open over the screens used
    // next.
    Shut(store->Confirmation()->screen());
    // The level is compared with the one read before the tap, so the journal records only
    // purchases that took effect.
    if (UIStorePanel::Level(upgrade) > before)
      Note(std::string(upgrade == StoreUpgrade::QuestSpeed ? "buys quest speed " : "buys rest ") +
           std::to_string(UIStorePanel::Level(upgrade)));
    ClosePopups();
    return;
  }
}

// The cast is to a reference, so a map of another type throws instead of giving null; callers use
// the result without a test.
MapScreens& CampaignPlayer::Map() { return dynamic_cast<MapScreens&>(*world_->Ui().mapScreens); }

// Areas count from 1 here and pages from 0, so area 3 reads page 2. An area outside the bought
// ones gives an empty list, and arenas still hidden are left out.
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
    // Returns instead of trying the next kind: a later, cheaper kind must not take the gems being
    // saved for this one.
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
    // One attempt a call, successful or not; the next turn goes on from the first kind still
    // unbought.
    return;
  }
}

// Handles two states: a harvest whose timer has run out is tapped and its panel tapped through,
// and an arena ready for harvest with no countdown running is tapped once. Arenas in other states
// are left alone.
void CampaignPlayer::CollectHarvests() {
  UIManager& ui = world_->Ui();
  for (int area = 1; area <= world_->Data().PaidAreas(); ++area) {
    // The list is built before the first tap, so changes the taps make to the map do not disturb
    // the loop; each arena's state is read when its turn comes.
    for (UIArenaIcon* button : Buttons(area)) {
      Arena* arena = button->GetArena();
      if (arena->State() == ArenaState::Harvesting && button->TimerEnded()) {
        Idle();
        ui.ChangeTab(Tabs::Map);
        button->button()->click();
        world_->Frames(3, 0.5f);
        UIPurificationPanel& harvest = *Map().purification();
        // The panel may need more than one tap; the loop stops as soon as it closes, and after
        // three taps in any case.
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

// Collects slot by slot, closing popups after each, so the panel one finished piece brings up is
// gone before the next slot is tapped.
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
  // The number of areas owned is also the zero-based index of the next one. With 2 paid, areas_[1]
  // is the log of area 2, whose guardian must have fallen, while the cost and zone button at index
  // 2 belong to area 3, the one being bought.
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
  // The count of paid areas decides whether the purchase happened. If it has not moved, the panel
  // is shut and nothing is logged.
  if (data.PaidAreas() == paid) {
    Shut(unlock.screen());
    return;
  }
  ClosePopups();
  const int area = paid + 1;
  AreaLog& log = areas_[static_cast<std::size_t>(area - 1)];
  // Must be set before the heroes' gear is noted below, because NoteArrival passes over areas that
  // have no purchase time.
  log.boughtAt = Elapsed();
  Note("buys area " + std::to_string(area));

  for (const auto& hero : game.RecruitedAdventurers()) NoteArrival(*hero);

  // The team that walks in meets the area's guardian, made afresh as it stands now, in seeded fights.
  std::vector<Adventurer*> team;
  for (const auto& hero : game.RecruitedAdventurers()) team.push_back(hero.get());
  // Strongest first, so that cutting the list to four keeps the best team.
  std::sort(team.begin(), team.end(), [&](auto* a, auto* b) { return Strength(*a) > Strength(*b); });
  if (team.size() > 4) team.resize(4);
  log.guildLevelOnArrival = game.GuildLevel();
  // With no kept gear passed, the fights use what the heroes wear at this moment, which is also
  // what was just noted. The rate moves in steps of 0.05: 13 wins in 20 fights give 0.65.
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
  // True while the newest area's guardian has fallen and another area is left to buy, which is
  // when BuyArea is waiting only for gold.
  const bool saving = paid < authoredAreas_ && paid > 0 && areas_[static_cast<std::size_t>(paid - 1)].clearedAt >= 0;
  // Neither limit applies below four heroes. From four on, a hero costing 300 is passed over with
  // 800 gold, since 900 is more than 800, and hired with 900.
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
    // Heroes paid in gems are skipped, as the purse was checked in gold only.
    if (UIAdventurerRecruitementPanel::PaidInGems(hero) || !hero.Recruitable()) continue;
    icon->button()->click();
    world_->Frames(1, 0.1f);
    // The tap counts only if the panel now shows this very hero and its button can be pressed;
    // otherwise the next entry is tried.
    if (panel->Selected() == &hero && panel->recruitButton()->shown() && panel->recruitButton()->interactable()) {
      picked = true;
      break;
    }
  }
  if (picked) {
    // Copied before the tap, since the selection may no longer be this hero once the recruitment
    // is done.
    const std::string name = panel->Selected()->GetName();
    panel->recruitButton()->click();
    world_->Frames(3, 0.25f);
    Idle();
    if (static_cast<int>(game.RecruitedAdventurers().size()) > count) {
      Note("recruits " + name);
      // Relies on a new hero being added at the end of the list. The heroes present when an area
      // was bought were noted then; one who joins later is noted here.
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
    // The panel is looked up by its object name beside the hero's page, so renaming it would make
    // this skip the hero.
    auto* paths = dynamic_cast<UILevelUpPanel*>(page->Parent()->Find(QStringLiteral("LevelUpPanel")));
    if (!paths || !paths->activeInHierarchy()) {
      Shut(ui.AdventurerPage);
      continue;
    }
    // Keeps the index within the three paths: -1 becomes 0 and 5 becomes 2.
    const int p = std::clamp(hero.RecommendedPathIndex(), 0, 2);
    for (int guard = 0; guard < 60 && paths->PointsRemaining() > 0; ++guard) {
      // The node of the path with the fewest points that takes one more.
      UILevelUpButton* best = nullptr;
      for (int i = 0; i < 4; ++i) {
        UILevelUpButton& node = paths->Node(p, i);
        if (node.Locked() || paths->TotalPoints() < node.RequiredPoints ||
            node.BonusPoints() >= UILevelUpButton::kMaxPoints)
          continue;
        // The strict comparison gives ties to the earlier node: with 3, 1, 1 and 2 points the
        // second node is taken. Four points on four empty open nodes therefore end as one each.
        if (!best || node.BonusPoints() < best->BonusPoints()) best = &node;
      }
      if (!best) break;
      const int before = best->BonusPoints();
      best->OnClicked();
      if (best->BonusPoints() == before) best->OnClicked();  // the first tap describes the node
      // Neither tap added a point, so the node will not take one and trying again would only
      // repeat that.
      if (best->BonusPoints() == before) break;
    }
    const int before = hero.PathPoints;
    paths->confirmButton()->click();
    // Counted from the hero's own points across the confirmation, so points placed on the panel
    // but not accepted are left out of the tally.
    pathPoints_ += std::max(0, before - hero.PathPoints);
    world_->Frames(2, 0.1f);
    Shut(paths->screen());
    Shut(ui.AdventurerPage);
    ClosePopups();
  }
}

// Sends to rest the idle heroes whose wounds are at or above the threshold. Turn passes 0.6, so
// lighter wounds do not keep a hero from fighting during a visit; LeaveForNow passes 0.05, so
// nearly any wound is rested while the player is away.
void CampaignPlayer::RestHeroes(float threshold) {
  UIManager& ui = world_->Ui();
  bool roster = false;
  for (RosterTile* tile : ui.RosterTiles()) {
    auto* icon = dynamic_cast<UIAdventurerRosterIcon*>(tile);
    Adventurer* hero = icon ? dynamic_cast<Adventurer*>(icon->CurrentAdventurer()) : nullptr;
    if (!hero || hero->IsInCombat() || hero->IsResting() || hero->CurrentWounds() < threshold) continue;
    if (!icon->restButton()->shown() || !icon->restButton()->interactable()) continue;
    // The roster is opened at the first hero who needs rest and only once, so a call that rests
    // nobody changes no tab and runs no frames.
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

}  // namespace zv::test
