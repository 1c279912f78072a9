// The save slots' tour: both pages with guilds of several modes, the mode menu with its locked modes,
// a mode's description, the purchase of the second page and the deletion of a guild.
#include <gtest/gtest.h>

#include "TourFixture.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveData_New.h"
#include "ui/meta/UISaveSlotPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"

namespace zv::test {
namespace {

class SlotsTour : public ScreenTour {};

UISaveSlotPanel& Slots(UIManager& ui) { return dynamic_cast<UISaveSlotPanel&>(ui.SaveSlotPanel->Panel()); }

// Guilds of the modes a player meets, the longest names among them, and a Solo guild with its hero.
void FillSlots(SaveData_New& data) {
  data.GuildLevel() = 27;
  data.UnlockedAreas() = 10;
  const GameMode modes[] = {GameMode::Solo,    GameMode::PostSpeedrun, GameMode::Limited, GameMode::Hard,
                            GameMode::Endless, GameMode::GL1,          GameMode::Custom,  GameMode::Nightmare};
  int level = 3;
  for (GameMode mode : modes) {
    SavedSlot slot;
    slot.CurrentGameMode = mode;
    slot.GuildLevel = level;
    slot.UnlockedAreas = level > 40 ? 11 : 3;
    level = level * 2 + 1;
    if (mode == GameMode::Solo)
      slot.Adventurers.emplace_back().ID = GameManager::Instance()->AllAdventurers().at(2)->AdventurerID();
    data.Slots.push_back(slot);
  }
}

TEST_P(SlotsTour, ShowsTheSaveSlots) {
  ASSERT_TRUE(OpenWindow());
  const std::vector<Stop> stops = {
      {"slots-page",
       [](UIManager& ui) {
         ui.Introduction->Close();
         // A hero of the running guild rested meanwhile: the roster's badge shows as it would.
         ui.RosterTabButton->SetNotificationCount(1);
         SaveData_New& data = GameManager::Instance()->SavedState();
         data.Gems = 120;
         FillSlots(data);
         Slots(ui).Open();
       }},
      {"slots-buy", [](UIManager& ui) { Slots(ui).nextPageButton()->click(); }},
      {"slots-page2",
       [](UIManager& ui) {
         Slots(ui).ConfirmationPanel().cancelButton()->click();
         GameManager::Instance()->SavedState().Gems = 900;
         Slots(ui).nextPageButton()->click();
         Slots(ui).ConfirmationPanel().confirmButton()->click();
       }},
      {"slots-modes",
       [](UIManager& ui) {
         GameManager::Instance()->SavedState().DefeatedVeviz = true;
         Slots(ui).Refresh();
         Slots(ui).Buttons()[12]->button()->click();
       }},
      {"slots-mode-description",
       [](UIManager& ui) { Slots(ui).ModeMenu().ButtonFor(GameMode::Speedrun)->button()->click(); }},
      {"slots-mode-locked",
       [](UIManager& ui) {
         Slots(ui).ModeDescriptionPanel().cancelButton()->click();
         Slots(ui).ModeMenu().ButtonFor(GameMode::Endless)->button()->click();
       }},
      {"slots-delete",
       [](UIManager& ui) {
         Slots(ui).ModeDescriptionPanel().cancelButton()->click();
         Slots(ui).ModeMenu().closeButton()->click();
         Slots(ui).NextPage();
         Slots(ui).Buttons()[2]->deleteImage()->click();
       }},
      {"slots-busy",
       [](UIManager& ui) {
         Slots(ui).DeletePanel().cancelButton()->click();
         // The game is busy: the change waits, under its cover, until the game is free.
         GameManager::Instance()->SetLocked(true);
         Slots(ui).Buttons()[1]->button()->click();
       }},
  };
  Walk(stops);
  GameManager::Instance()->SetLocked(false);
}

ZV_TOUR_HEIGHTS(SlotsTour);

}  // namespace
}  // namespace zv::test
