// The tour of the daily-quest screens and the codex: the quest page with cards of every state, the
// new-quests popup, the completed-quest card over a harvest reward and over the post-fight panel, and
// each tab of the codex.
#include <string>
#include <vector>

#include "TourFixture.h"
#include "TourMap.h"
#include "flow/DailyQuest.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "save/SaveLoad.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIAreaPage.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIPurificationPanel.h"
#include "ui/meta/UICodexPage.h"
#include "ui/meta/UIQuestPage.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

class QuestsTour : public ScreenTour {};

// Looks the manager up on each call, so the stops whose lambdas capture nothing can reach it too.
QuestManager& Quests() { return GameManager::Instance()->QuestManagerValue(); }

// Builds one stored quest and hands it to the manager as a list of one. The first stop calls this
// seven times after a single ClearQuests, so it counts on LoadQuests adding to the quests already
// there. Progress is passed on unclamped: 48'250 of 48'000 goes in as it is.
void AddQuest(QuestType type, std::int64_t max, std::int64_t progress, QuestReward reward,
              QuestDifficulty difficulty = QuestDifficulty::Easy, std::string target = "") {
  StoredDailyQuest stored;
  stored.maxProgress = max;
  stored.currentProgress = progress;
  stored.difficulty = difficulty;
  stored.questType = type;
  stored.questReward = reward;
  stored.target = std::move(target);
  Quests().LoadQuests({stored});
}

// Loops over its own copy of the screen list, because disabling a screen can change what the
// manager holds. It makes no exception for a main screen.
void CloseGlobalPopups() {
  const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
  for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
}

// The stops form one chain: each starts from the screens, quests and save data the one before
// left, so moving or dropping one changes what the later ones find.
TEST_P(QuestsTour, OpensTheQuestScreensAndTheCodex) {
  ASSERT_TRUE(OpenWindow());
  GameManager& game = *GameManager::Instance();
  game.SavedState().GuildLevel() = 12;
  game.SavedState().PaidAreas() = 1;
  // Leaves the day's reroll unspent, for the stop that presses a card's rewind button.
  game.SavedState().WasDailyQuestRerolled() = false;
  game.RecruitAdventurer(1, false);
  game.RecruitAdventurer(game.AvailableAdventurers().front()->AdventurerID(), false);
  // The first stop's lambda captures this string by reference, which holds because Walk runs the
  // stops before this body returns.
  const std::string arena = game.GetUnlockedArenas().front()->ID();

  const std::vector<Stop> stops{
      {"quest-page",
       [&](UIManager& ui) {
         ui.Introduction->confirm()->click();
         ui.TutorialPanel->Close();
         Quests().ClearQuests();
         // Between them the seven quests cover a goal partly done (1 of 3), passed (48'250 of
         // 48'000), untouched (0 of 2) and met exactly (3 of 3).
         AddQuest(QuestType::Defeat, 3, 1, QuestReward::Gold, QuestDifficulty::Easy, arena);
         AddQuest(QuestType::Damage, 48'000, 48'250, QuestReward::Gems, QuestDifficulty::Hard);
         AddQuest(QuestType::Upgrade, 2, 0, QuestReward::Gems, QuestDifficulty::Medium);
         AddQuest(QuestType::Ad, 3, 1, QuestReward::Gold, QuestDifficulty::Legendary);
         AddQuest(QuestType::Gold, 2'500'000, 1'240'000, QuestReward::Gold, QuestDifficulty::Legendary);
         AddQuest(QuestType::Healing, 9'000, 2'100, QuestReward::Gems);
         AddQuest(QuestType::Harvest, 3, 3, QuestReward::Gold, QuestDifficulty::Medium);
         dynamic_cast<UIQuestPage&>(ui.QuestPage->Panel()).Open();
       }},
      {"quest-page-rerolled",
       [](UIManager& ui) {
         auto& page = dynamic_cast<UIQuestPage&>(ui.QuestPage->Panel());
         // Index 2 needs at least three cards on the page, which the seven quests of the stop
         // before provide.
         page.Cards()[2]->rewindButton()->click();
       }},
      {"quest-page-empty",
       [](UIManager& ui) {
         Quests().ClearQuests();
         // The page is still open from the earlier stops, so it is refreshed in place after the
         // quests are cleared beneath it.
         dynamic_cast<UIQuestPage&>(ui.QuestPage->Panel()).Refresh();
       }},
      {"new-quests",
       [](UIManager&) {
         // Back to the value set before the walk, since the reroll stop has pressed the rewind
         // button in between.
         GameManager::Instance()->SavedState().WasDailyQuestRerolled() = false;
         Quests().AddDailyQuests(2, true);
       }},
      {"quest-card-harvest",
       [](UIManager& ui) {
         CloseGlobalPopups();
         dynamic_cast<UIQuestPage&>(ui.QuestPage->Panel()).screen()->Disable(false, true, true, false);
         // Alone, so that the harvest completes it rather than a quest of the new day.
         Quests().ClearQuests();
         // With a goal of 1 and progress 0, a single harvest is enough to finish it.
         AddQuest(QuestType::Harvest, 1, 0, QuestReward::Gems, QuestDifficulty::Hard);
         ui.InitTabButtons();  // the area paid for opens the map
         ui.MapTabButton->button()->click();
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         // Setting the state directly spares the fights that would lead up to a harvest. The first
         // click then starts the harvest, the large timer cut ends its wait, and the second click
         // collects it, so these calls must keep their order.
         first.GetArena()->SetState(ArenaState::ReadyHarvest);
         first.OnClicked();
         first.ReduceTimer(1'000'000);
         // Lets the pending save finish writing before the second click goes on to change the
         // game.
         GameManager::Instance()->SaveService().WaitForWriter();
         first.OnClicked();
         ui.TutorialPanel->Close();
         // The recipes the harvest taught wait behind their popup; the reward and the card show.
         if (ui.NewRecipePanel->Panel().activeInHierarchy()) ui.NewRecipePanel->Disable(false, true, true, false);
       }},
      {"quest-card-post-fight",
       [](UIManager& ui) {
         CloseGlobalPopups();
         // The purification panel is answered through its own button, and only if the harvest left
         // it up. The sweep that follows catches popups raised by that press.
         if (MapOf(ui).purification()->activeInHierarchy()) MapOf(ui).purification()->mainButton()->click();
         CloseGlobalPopups();
         ui.TutorialPanel->Close();
         Quests().ClearQuests();  // the harvest's quest, claimed
         // A goal of 1 means that one point of damage completes the quest, however weak the hero
         // is.
         AddQuest(QuestType::Damage, 1, 0, QuestReward::Gold, QuestDifficulty::Medium);
         // The hero needs a place in the team before the arena's fight is collected.
         GameManager::Instance()->RecruitedAdventurers().front()->CurrentCombatPosition = CombatPosition::TopFront;
         CollectFirstArena(ui);
         ui.TutorialPanel->Close();
         if (ui.NewRecipePanel->Panel().activeInHierarchy()) ui.NewRecipePanel->Disable(false, true, true, false);
       }},
      {"codex-heroes",
       [](UIManager& ui) {
         CloseGlobalPopups();
         ui.GoToGuildTab();
         // A bit mask with one bit per tip. The assignment replaces the whole mask, so exactly
         // these three count as seen when the tips tab is opened two stops later.
         GameManager::Instance()->SavedState().AutoTutorialsSeen =
             static_cast<std::int32_t>(AutoTutorials::Resting) | static_cast<std::int32_t>(AutoTutorials::Boosting) |
             static_cast<std::int32_t>(AutoTutorials::Purification);
         dynamic_cast<UICodexPage&>(ui.Codex->Panel()).Open();
       }},
      {"codex-arenas",
       [](UIManager& ui) {
         // The arena fought and harvested on the way here, at a level the codex does not name.
         Arena& fought = *GameManager::Instance()->GetUnlockedArenas().front();
         // Derived from the arena's own frequency: one of 10 would give 20 kills. It is set before
         // the tab is pressed, so the list is filled with the new count.
         fought.SetKillCount(2 * fought.HarvestFrequency());
         dynamic_cast<UICodexPage&>(ui.Codex->Panel()).TabButton(UICodexPage::Arenas).button()->click();
       }},
      {"codex-tips",
       [](UIManager& ui) {
         dynamic_cast<UICodexPage&>(ui.Codex->Panel()).TabButton(UICodexPage::Tips).button()->click();
       }},
      {"codex-glossary",
       [](UIManager& ui) {
         auto& codex = dynamic_cast<UICodexPage&>(ui.Codex->Panel());
         codex.TabButton(UICodexPage::Glossary).button()->click();
         // The glossary tab has to be chosen first, as the row comes from the list it fills. The
         // reference cast throws std::bad_cast if that row is not a codex entry.
         dynamic_cast<UICodexEntry&>(codex.list()->View(1)).button()->click();
       }},
      {"codex-tips-empty",
       [](UIManager& ui) {
         // Cleared while the glossary is showing, so the press below is a real change of tab and
         // the tips are listed from the empty mask.
         GameManager::Instance()->SavedState().AutoTutorialsSeen = 0;
         dynamic_cast<UICodexPage&>(ui.Codex->Panel()).TabButton(UICodexPage::Tips).button()->click();
       }},
  };
  Walk(stops);
}

ZV_TOUR_HEIGHTS(QuestsTour);

}  // namespace
}  // namespace zv::test
