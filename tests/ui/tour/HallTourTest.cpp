// The tour of the guild hall: a new guild's room, the room of a grown guild with every prop, and the
// reactions of its props, papers, carpet and cat to a tap.
#include <string>
#include <vector>

#include "TourFixture.h"
#include "flow/QuestManager.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveData_New.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIGuildMainMenu.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

class HallTour : public ScreenTour {};

TEST_P(HallTour, ShowsTheHallAsItGrowsAndAsItIsTapped) {
  ASSERT_TRUE(OpenWindow());

  const std::vector<Stop> stops{
      {"hall-new",
       [](UIManager& ui) {
         ui.Introduction->confirm()->click();
         ui.TutorialPanel->Close();
         ui.RefreshGuildPage();
       }},
      {"hall-grown",
       [this](UIManager& ui) {
         GameManager& game = Game();
         game.RecruitAdventurer(game.AvailableAdventurers().front()->AdventurerID(), false);
         auto& heroes = game.RecruitedAdventurers();
         while (heroes.size() < 13) heroes.push_back(heroes.front());  // only the count shows here
         SaveData_New& data = game.SavedState();
         data.GuildLevel() = 12;
         data.UnlockedAreas() = 5;
         data.Slots.push_back(data.Slots.front());
         game.QuestManagerValue().AddDailyQuests(1, false);
         ui.GuildTabButton->SetNotificationCount(3);  // the quests waiting
         ui.Clear();
         ui.RefreshQuestPapers();
         ui.RefreshGuildPage();
       }},
      {"hall-props-tapped",
       [](UIManager& ui) {
         UIGuildMainMenu& hall = *ui.GuildPage;
         for (int i = 0; i < 4; ++i) hall.Prop(i).pointerDown();
         hall.questBanner()->pointerDown();
       }},
      {"hall-papers-tapped",
       [](UIManager& ui) {
         UIGuildMainMenu& hall = *ui.GuildPage;
         for (UIParticleTrigger* paper : {hall.paper1(), hall.paper2(), hall.paper3()}) paper->pointerDown();
       }},
      {"hall-cat-peeks",
       [](UIManager& ui) {
         for (int i = 0; i < UIGuildMainMenu::kCarpetTapsPerPeek; ++i) ui.GuildPage->carpet()->pointerDown(150, 560);
       }},
      {"hall-cat-yawns", [](UIManager& ui) { ui.GuildPage->cat()->button()->click(); }},
  };
  Walk(stops);
  Game().RecruitedAdventurers().resize(1);
}

ZV_TOUR_HEIGHTS(HallTour);

}  // namespace
}  // namespace zv::test
