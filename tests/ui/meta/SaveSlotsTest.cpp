// The save slots over the real main scene: the slot buttons as the saved state has them, the second
// page and its price, the modes a new guild may take, deleting a guild, and changing to another guild
// or a new one, which saves the running game (once Locked is down) and starts the chosen slot.
#include <gtest/gtest.h>

#include <QPointer>
#include <string>

#include "../scene/GameSceneFixture.h"
#include "core/ExtensionMethods.h"
#include "core/settings/UISettings.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveLoad.h"
#include "save/SaveStream.h"
#include "ui/meta/UISaveSlotPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIGuildMainMenu.h"

namespace zv::test {
namespace {

// Runs the save slot panel inside a started game and changes the saved data directly to set up
// each case. The panel reads that data on Open or Refresh, so a change made behind an open panel
// needs a Refresh. Changing the slot tears the whole main scene down and builds it again. Panel
// and Button therefore look their objects up on each call, and a reference taken before such a
// change must not be used after it.
class SaveSlots : public GameScene {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  // The game in its slot, the introduction out of the way.
  ::testing::AssertionResult Start() {
    // Passes the failure of StartGame on with its message. Being an AssertionResult, it serves
    // both SetUp and Restarted, which needs the introduction closed again in each new scene.
    if (auto started = StartGame(); !started) return started;
    Ui().Introduction->Close();
    return ::testing::AssertionSuccess();
  }
  UISaveSlotPanel& Panel() { return dynamic_cast<UISaveSlotPanel&>(Ui().SaveSlotPanel->Panel()); }
  // The index is that of the slot, counted through both pages: button 9 belongs to the second
  // page.
  UISaveSlotButton& Button(int index) { return *Panel().Buttons()[static_cast<std::size_t>(index)]; }
  void Open() {
    Panel().Open();
    Frames(2);
    ASSERT_TRUE(Panel().activeInHierarchy());
  }
  // Slots added behind the running one, each told apart by its guild level.
  void AddSlots(int count, GameMode mode = GameMode::Classic) {
    for (int i = 0; i < count; ++i) {
      SavedSlot slot;
      slot.CurrentGameMode = mode;
      // The size before the slot is added is the index it will get, so slot 1 has level 101 and
      // slot 2 level 102. A guild can be recognised by its level even after a deletion has moved
      // it.
      slot.GuildLevel = 100 + static_cast<int>(Data().Slots.size());
      Data().Slots.push_back(slot);
    }
  }
  // Runs frames until a new main scene has started, the old interface root gone. The change waits for
  // the save writer, which the frames here give no time: each frame waits for it first.
  ::testing::AssertionResult Restarted(const QPointer<UIManager>& before) {
    // The pointer turns null by itself once the old interface is destroyed, which is the sign that
    // the scene was replaced. Ten frames are the limit, so a change that never comes ends in a
    // failure and not in an endless loop.
    for (int i = 0; i < 10 && !before.isNull(); ++i) {
      Game().SaveService().WaitForWriter();
      Frames(1);
    }
    if (!before.isNull()) return ::testing::AssertionFailure() << "the main scene was not built again";
    return Start();
  }
  std::string Text(const Label* label) { return label->text().toStdString(); }
};

TEST_F(SaveSlots, EachButtonShowsItsGuild) {
  Data().GuildLevel() = 12;
  Data().UnlockedAreas() = 10;
  // Any known adventurer would do, as long as the slot and the expected portrait use the same one.
  const Adventurer& hero = *Game().AllAdventurers().at(1);
  SavedSlot solo;
  solo.CurrentGameMode = GameMode::Solo;
  solo.GuildLevel = 3;
  solo.Adventurers.emplace_back().ID = hero.AdventurerID();
  // The order makes the buttons: the running guild on 0, Solo on 1, Hard on 2, and 3 as the first
  // empty one.
  Data().Slots.push_back(solo);
  AddSlots(1, GameMode::Hard);
  Open();

  UISaveSlotButton& first = Button(0);
  EXPECT_EQ(Text(first.slotText()), "Classic");
  EXPECT_EQ(Text(first.guildLevelText()), "12");
  EXPECT_TRUE(first.completedImage()->shown()) << "past the ninth area";
  EXPECT_FALSE(first.deleteImage()->shown()) << "the first guild, and the running one, stay";
  EXPECT_TRUE(first.current());
  EXPECT_EQ(first.backgroundImage()->top(),
            QColor(QString::fromStdString(UISettings::Instance().buttonSpriteHighlight.primary)));

  UISaveSlotButton& second = Button(1);
  EXPECT_EQ(Text(second.slotText()), "Solo");
  EXPECT_EQ(second.modeImage()->icon().toStdString(), PictureRef::Parse(hero.SpritePortrait()).icon)
      << "a Solo guild shows its hero";
  EXPECT_FALSE(second.completedImage()->shown());
  EXPECT_TRUE(second.deleteImage()->shown());
  EXPECT_FALSE(second.current());
  EXPECT_EQ(Button(2).modeImage()->icon().toStdString(), UISettings::Instance().modeHard.icon);

  UISaveSlotButton& empty = Button(3);
  EXPECT_EQ(Text(empty.slotText()), "Empty");
  EXPECT_FALSE(empty.guildLevel()->shown());
  EXPECT_FALSE(empty.modeImage()->shown());
  EXPECT_FALSE(empty.deleteImage()->shown());

  // A Solo guild whose hero nobody knows keeps the picture it had.
  Data().Slots[1].Adventurers.front().ID = 9999;
  // Refresh looks the hero up again and finds none for this ID. The earlier picture must stay, not
  // turn blank.
  Panel().Refresh();
  EXPECT_EQ(second.modeImage()->icon().toStdString(), PictureRef::Parse(hero.SpritePortrait()).icon);
}

TEST_F(SaveSlots, TheGuildHallsButtonOpensThePanelOnceThereIsASecondGuildOrAFifthArea) {
  UIGuildMainMenu& hall = *Ui().GuildPage;
  hall.Refresh();
  EXPECT_FALSE(hall.saveSlots()->shown()) << "one guild in its first area";
  Data().UnlockedAreas() = 5;
  hall.Refresh();
  EXPECT_TRUE(hall.saveSlots()->shown());
  // Back to one area, so that the second guild alone has to bring the button up. Each of the two
  // conditions is tested without the other.
  Data().UnlockedAreas() = 1;
  AddSlots(1);
  hall.Refresh();
  ASSERT_TRUE(hall.saveSlots()->shown());
  hall.saveSlots()->click();
  Frames(2);
  EXPECT_TRUE(Panel().activeInHierarchy());
  EXPECT_EQ(Text(Button(1).slotText()), "Classic");
}

TEST_F(SaveSlots, TheSecondPageIsOfferedAtEightGuildsAndBoughtOnceForItsPrice) {
  // With the running guild this makes seven, one short of the eight that fill the first page. The
  // next call adds the eighth.
  AddSlots(6);
  Open();
  EXPECT_FALSE(Panel().nextPageButton()->shown()) << "seven guilds: no button";
  AddSlots(1);
  Panel().Refresh();
  ASSERT_TRUE(Panel().nextPageButton()->shown());
  EXPECT_EQ(Text(Panel().nextPageText()), "Buy Slots");

  // Short of gems: the get-gems button stands in, and the confirm button refuses all the same.
  Data().Gems = UISaveSlotPanel::kExtraSlotsCost - 1;
  Panel().nextPageButton()->click();
  UISaveSlotPurchasePanel& purchase = Panel().ConfirmationPanel();
  ASSERT_TRUE(purchase.active());
  EXPECT_TRUE(purchase.getGemsButton()->active());
  EXPECT_FALSE(purchase.confirmButton()->shown());
  EXPECT_NE(Text(purchase.text()).find(std::to_string(UISaveSlotPanel::kExtraSlotsCost) + " gems"), std::string::npos)
      << "the price shows with the buy button hidden";
  // Called directly because the confirm button is hidden. The purchase itself has to check the
  // gems, and a refusal must leave both the flag and the balance as they were.
  Panel().BuyExtraSlots();
  EXPECT_FALSE(Data().ExtraSaveSlotsPurchased);
  EXPECT_EQ(Data().Gems, UISaveSlotPanel::kExtraSlotsCost - 1);

  Data().Gems = 600;
  Panel().Refresh();
  ASSERT_TRUE(purchase.confirmButton()->shown());
  purchase.confirmButton()->click();
  EXPECT_TRUE(Data().ExtraSaveSlotsPurchased);
  // 600 less the price of 500. The amount is above the price so that the check shows a subtraction
  // and not a balance set to zero.
  EXPECT_EQ(Data().Gems, 100);
  EXPECT_EQ(platform.analytics.Count("Gem_Spent"), 1);
  // The purchase has to be the latest event, with the price written as text under the name of what
  // was bought.
  EXPECT_EQ(platform.analytics.events.back().values, (std::map<std::string, std::string>{{"Save Slots", "500"}}));
  EXPECT_FALSE(purchase.active());
  EXPECT_TRUE(Panel().page2()->shown()) << "the bought page shows";
  EXPECT_EQ(Text(Panel().nextPageText()), "Next Page");

  // Bought once: a second confirm takes nothing, and the button moves between the pages.
  Data().Gems = 600;
  // There are again enough gems, so only the flag of the earlier purchase can stop a second
  // charge.
  Panel().BuyExtraSlots();
  EXPECT_EQ(Data().Gems, 600);
  Panel().nextPageButton()->click();
  EXPECT_TRUE(Panel().page1()->shown());
  EXPECT_FALSE(Panel().page2()->shown());
  EXPECT_FALSE(purchase.active());
}

TEST_F(SaveSlots, AGuildBeyondTheFirstEightOpensTheSecondPage) {
  Data().ExtraSaveSlotsPurchased = true;
  AddSlots(9);
  // Ten guilds give the indexes 0 to 9, and the first page holds 0 to 7. The index has to be set
  // before Open, which chooses the page by it; writing it here does not load that guild.
  Data().CurrentSaveSlot = 9;
  Open();
  EXPECT_TRUE(Panel().page2()->shown());
  EXPECT_FALSE(Panel().page1()->shown());
  EXPECT_TRUE(Button(9).current());
}

TEST_F(SaveSlots, EachModeOpensByItsVictoryAndEndlessByAReflectionInAnySlot) {
  Open();
  // Button 1 must still be empty for the mode menu to open, so the second guild is added only
  // later, with the menu already up.
  Button(1).button()->click();
  UIModeMenu& menu = Panel().ModeMenu();
  ASSERT_TRUE(menu.active()) << "an empty button opens the mode menu";
  EXPECT_EQ(menu.Buttons().size(), 9u) << "every mode but the after-race Classic";
  EXPECT_EQ(menu.ButtonFor(GameMode::PostSpeedrun), nullptr);
  UIModeDescriptionPanel& description = Panel().ModeDescriptionPanel();
  const UISettings& texts = UISettings::Instance();

  // A mode, the victories it is tried with, and whether it must be open. The text points into the
  // shared settings, so locked and open wording are compared with what the game itself reads.
  struct Case {
    GameMode mode;
    bool veviz, hardVeviz, reflection, open;
    const std::string* text;
  };
  // The rows try each lock from both sides. Hard and Custom open by the first flag and share one
  // locked text. Nightmare stays locked with that flag alone and needs the second. Endless stays
  // locked with both and needs only the reflection.
  const Case cases[] = {
      {GameMode::Classic, false, false, false, true, &texts.modeClassicDescription},
      {GameMode::GL1, false, false, false, true, &texts.modeGL1Description},
      {GameMode::Hard, false, false, false, false, &texts.modeHardLockedDescription},
      {GameMode::Hard, true, false, false, true, &texts.modeHardDescription},
      {GameMode::Custom, false, false, false, false, &texts.modeHardLockedDescription},
      {GameMode::Custom, true, false, false, true, &texts.modeCustomDescription},
      {GameMode::Speedrun, true, false, false, true, &texts.modeSpeedDescription},
      {GameMode::Nightmare, true, false, false, false, &texts.modeNightmareLockedDescription},
      {GameMode::Nightmare, false, true, false, true, &texts.modeNightmareDescription},
      {GameMode::Endless, true, true, false, false, &texts.modeEndlessLockedDescription},
      {GameMode::Endless, false, false, true, true, &texts.modeEndlessDescription},
  };
  // The loop writes the reflection into slot 1, which has to exist by then.
  AddSlots(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(ExtensionMethods::GetDescription(c.mode) + (c.open ? " open" : " locked"));
    Data().DefeatedVeviz = c.veviz;
    Data().DefeatedHardVeviz = c.hardVeviz;
    // The reflection was beaten in the other guild, not in the running one.
    Data().Slots[1].ReflectionDefeated = c.reflection;
    // The victories were changed behind the open panel; the covers follow on Refresh, and the
    // description on the press of the mode button.
    Panel().Refresh();
    menu.ButtonFor(c.mode)->button()->click();
    ASSERT_TRUE(description.active());
    EXPECT_EQ(Text(description.title()), ExtensionMethods::GetDescription(c.mode));
    EXPECT_EQ(Text(description.text()), *c.text);
    EXPECT_EQ(description.confirmButton()->interactable(), c.open);
    // Not each button has a cover, so the pointer is tested before it is read.
    if (UIModeButton* button = menu.ButtonFor(c.mode); button->cover()) {
      EXPECT_EQ(button->cover()->shown(), !c.open);
    }
  }
  EXPECT_EQ(menu.ButtonFor(GameMode::Custom)->cover(), nullptr) << "Custom has no cover";

  // A locked mode makes no guild, whatever presses its button.
  Data().DefeatedVeviz = false;
  menu.ButtonFor(GameMode::Hard)->button()->click();
  // The confirm button is disabled, so the creation is called directly. The three frames would
  // give a wrongly started change time to show itself.
  Panel().CreateNewSaveFile();
  Frames(3);
  EXPECT_EQ(Data().Slots.size(), 2u);
  EXPECT_FALSE(Game().SlotChangePending());
}

TEST_F(SaveSlots, ANewGuildNeedsRoomInTheSlotsBought) {
  AddSlots(7);
  Open();
  // All eight buttons of the page are taken, so no empty one can open the menu; the mode is chosen
  // through the handler.
  Panel().OnModeButtonClicked(GameMode::Classic);
  EXPECT_FALSE(Panel().ModeDescriptionPanel().confirmButton()->interactable()) << "eight of eight";
  Panel().CreateNewSaveFile();
  Frames(3);
  EXPECT_EQ(Data().Slots.size(), 8u);
  // The game refuses on its own as well, below the panel, so another caller cannot pass the limit
  // either.
  EXPECT_FALSE(Game().CreateSaveSlot(GameMode::Classic));

  Data().ExtraSaveSlotsPurchased = true;
  // The mode is pressed again because the description works out the state of its button when it is
  // opened. The limit is now sixteen.
  Panel().OnModeButtonClicked(GameMode::Classic);
  EXPECT_TRUE(Panel().ModeDescriptionPanel().confirmButton()->interactable()) << "eight of sixteen";
}

TEST_F(SaveSlots, DeletingTakesOnlyAnotherGuildAndTheRunningOneKeepsItsPlace) {
  AddSlots(6);
  // Seven guilds with the running one at index 5, in the middle, so that a deletion below it has
  // to move its index. Its level, 105, identifies it afterwards.
  Data().CurrentSaveSlot = 5;
  const int running = Data().Slots[5].GuildLevel;
  Open();
  // Neither the first guild nor the running one offers its delete control, nor deletes by other means.
  Panel().OnDeleteClicked(0);
  Panel().OnDeleteClicked(5);
  EXPECT_FALSE(Panel().DeletePanel().active());
  // Nothing chosen, the first guild, the running guild, the index just past the last (0 to 6
  // exist) and one far beyond. Each must delete nothing and still clear the choice.
  for (int choice : {-1, 0, 5, 7, 40}) {
    SCOPED_TRACE(choice);
    Panel().CurrentDeleteSelection = choice;
    Panel().DeleteSaveFile();
    EXPECT_EQ(Data().Slots.size(), 7u);
    EXPECT_EQ(Panel().CurrentDeleteSelection, -1);
  }

  Button(2).deleteImage()->click();
  UISaveSlotDeletePanel& deletion = Panel().DeletePanel();
  ASSERT_TRUE(deletion.active());
  EXPECT_EQ(Panel().CurrentDeleteSelection, 2);
  EXPECT_EQ(Text(deletion.text()),
            "The Classic guild at level 102 will be gone for good, with all its heroes and items.");
  deletion.confirmButton()->click();
  EXPECT_FALSE(deletion.active());
  ASSERT_EQ(Data().Slots.size(), 6u);
  // Guild 2 lay below the running one, so 5 becomes 4. Left at 5, the index would point at the
  // guild of level 106. The one at level 103 has moved into the gap at 2.
  EXPECT_EQ(Data().CurrentSaveSlot, 4);
  EXPECT_EQ(Data().Slots[4].GuildLevel, running) << "the same guild, one place down";
  EXPECT_EQ(Data().Slots[2].GuildLevel, 103);
  EXPECT_EQ(Panel().CurrentDeleteSelection, -1);
  // A second confirm has nothing chosen: the guild that moved into that place stays.
  deletion.confirmButton()->click();
  EXPECT_EQ(Data().Slots.size(), 6u);
  EXPECT_TRUE(Button(4).current());

  // Cancelling forgets the choice too.
  Button(1).deleteImage()->click();
  deletion.cancelButton()->click();
  EXPECT_EQ(Panel().CurrentDeleteSelection, -1);
  EXPECT_FALSE(deletion.active());
}

TEST_F(SaveSlots, ADeletionWhileTheGameIsHeldIsWrittenOnceItIsFree) {
  // Locked is also up while the writer puts a save on disk.
  const auto slotsOnDisk = [this] {
    Game().SaveService().WaitForWriter();
    return ReadSaveData(*files.Read(Folder::Data, SaveLoad::kSaveFileName)).Slots.size();
  };
  AddSlots(2);
  Open();
  // Called only for its wait: the writer must be finished, and Locked down with it, before the
  // save is forced.
  slotsOnDisk();
  Game().ForceSave();
  ASSERT_EQ(slotsOnDisk(), 3u);
  Game().SetLocked(true);
  Button(2).deleteImage()->click();
  Panel().DeletePanel().confirmButton()->click();
  // The guild leaves the data in memory at once. What has to wait is the write, so memory says two
  // while the file still says three.
  EXPECT_EQ(Data().Slots.size(), 2u);
  Frames(3);
  EXPECT_EQ(slotsOnDisk(), 3u) << "nothing is written while Locked is up";
  Game().SetLocked(false);
  // One frame is enough, which shows that the pending save is looked at in each frame and does not
  // wait for some later regular save.
  Frames(1);
  EXPECT_EQ(slotsOnDisk(), 2u) << "the deletion waited for the first free frame";
}

TEST_F(SaveSlots, WithTheNextPageButtonGoneTheFirstPageComesBack) {
  Data().ExtraSaveSlotsPurchased = true;
  AddSlots(7);
  Open();
  // The slots are already bought and there are eight guilds, so the button goes straight to the
  // second page without the purchase panel.
  Panel().nextPageButton()->click();
  ASSERT_TRUE(Panel().page2()->shown());
  EXPECT_EQ(Text(Panel().pageText()), "Page 2 of 2");
  // Seven guilds left: no button leads between the pages, so the one that holds them all shows.
  Panel().CurrentDeleteSelection = 3;
  Panel().DeleteSaveFile();
  ASSERT_EQ(Data().Slots.size(), 7u);
  EXPECT_FALSE(Panel().nextPageButton()->shown());
  EXPECT_TRUE(Panel().page1()->shown());
  EXPECT_FALSE(Panel().page2()->shown());
}

TEST_F(SaveSlots, ASwitchWaitsForTheGameToBeFreeAndKeepsWhatWasPlayed) {
  AddSlots(1);
  Game().SaveService().WaitForWriter();
  // Puts both guilds on disk and lets the writer finish, so that the gold set next exists only in
  // memory. If the change did not save first, that gold would be lost.
  Game().ForceSave();
  Game().SaveService().WaitForWriter();
  Open();
  // Played since the last save, while a save or a fight holds the game.
  Game().SetPlayerGold(4321);
  Game().SetLocked(true);
  // Watches the interface root: it stays set as long as the old scene lives and becomes null when
  // the scene is replaced.
  const QPointer<UIManager> before(&Ui());
  Button(1).button()->click();
  Frames(5);
  ASSERT_FALSE(before.isNull()) << "no reload while Locked is up";
  EXPECT_TRUE(Game().SlotChangePending());
  EXPECT_TRUE(platform.device.busy);
  EXPECT_TRUE(Panel().busyIndicator()->shown());
  // Three further requests while the first one waits: the same guild again, an empty slot, and the
  // game asked directly. None may replace or double the change, and slot 1 is still the one that
  // starts.
  Button(1).button()->click();
  Panel().OnButtonClicked(2);
  EXPECT_FALSE(Game().ChangeSaveSlot(1)) << "one change at a time";

  Game().SetLocked(false);
  ASSERT_TRUE(Restarted(before));
  EXPECT_FALSE(platform.device.busy);
  EXPECT_EQ(Data().CurrentSaveSlot, 1);
  EXPECT_EQ(Data().Slots[0].PlayerGoldLong, 4321) << "the first guild was saved before the switch";
  EXPECT_EQ(Data().GuildLevel(), 101);

  // Tapping the running guild does nothing; tapping the first one plays it again, gold and all.
  Open();
  // Taken anew, because the first pointer is null since the restart and could not show whether
  // this tap reloads anything.
  const QPointer<UIManager> second(&Ui());
  Button(1).button()->click();
  Frames(2);
  ASSERT_FALSE(second.isNull());
  EXPECT_FALSE(Game().SlotChangePending());
  Button(0).button()->click();
  ASSERT_TRUE(Restarted(second));
  EXPECT_EQ(Data().CurrentSaveSlot, 0);
  EXPECT_EQ(Game().PlayerGold(), 4321);
}

TEST_F(SaveSlots, AResetAskedForWhileTheChangeWaitsWins) {
  AddSlots(1);
  Open();
  Game().SetLocked(true);
  Button(1).button()->click();
  ASSERT_TRUE(Game().SlotChangePending());
  const QPointer<UIManager> before(&Ui());
  // Both the change and the reset are now waiting for Locked to fall. If the change went first, it
  // would save the old game with its two guilds, and the single slot expected below would not come
  // about.
  Game().ResetData();
  Game().SetLocked(false);
  ASSERT_TRUE(Restarted(before));
  EXPECT_FALSE(platform.device.busy);
  EXPECT_EQ(Data().Slots.size(), 1u) << "the fresh state, with nothing of the old game saved over it";
  EXPECT_EQ(Data().CurrentSaveSlot, 0);
}

TEST_F(SaveSlots, EveryModeStartsAGuildFromTheMenu) {
  // Opens the modes that need a victory. The flags have to hold in each new guild too, since the
  // next mode is chosen from there; the reflection counts although it stays in the first slot.
  Data().DefeatedVeviz = true;
  Data().DefeatedHardVeviz = true;
  Data().Slots.front().ReflectionDefeated = true;
  // The nine modes of the menu and the first guild make ten, more than the eight slots there are
  // without the purchase.
  Data().ExtraSaveSlotsPurchased = true;
  for (GameMode mode : UIModeMenu::kModes) {
    SCOPED_TRACE(ExtensionMethods::GetDescription(mode));
    // The number of guilds is also the index of the first empty button, and later the index of the
    // new guild.
    const std::size_t before = Data().Slots.size();
    Open();
    Button(static_cast<int>(before)).button()->click();
    ASSERT_TRUE(Panel().ModeMenu().active());
    Panel().ModeMenu().ButtonFor(mode)->button()->click();
    // Taken in each round just before the confirm, as every new guild replaces the interface root.
    const QPointer<UIManager> old(&Ui());
    Panel().ModeDescriptionPanel().confirmButton()->click();
    ASSERT_TRUE(Restarted(old));
    ASSERT_EQ(Data().Slots.size(), before + 1);
    EXPECT_EQ(Data().CurrentSaveSlot, static_cast<int>(before)) << "the new guild is the last";
    EXPECT_EQ(Data().CurrentGameMode(), mode);
    EXPECT_EQ(Data().GuildLevel(), 1);
  }
}

TEST_F(SaveSlots, CreatedSwitchedAndDeletedGuildsAreThereAfterARestart) {
  // A level that a new guild does not have, so that the first slot can be recognised at the end.
  Data().GuildLevel() = 7;
  Open();
  Button(1).button()->click();
  Panel().ModeMenu().ButtonFor(GameMode::Limited)->button()->click();
  QPointer<UIManager> before(&Ui());
  Panel().ModeDescriptionPanel().confirmButton()->click();
  ASSERT_TRUE(Restarted(before));
  Open();
  Button(2).button()->click();
  Panel().ModeMenu().ButtonFor(GameMode::GL1)->button()->click();
  // The pointer went null with the first restart and has to be aimed at the new root before the
  // next change is asked for.
  before = &Ui();
  Panel().ModeDescriptionPanel().confirmButton()->click();
  ASSERT_TRUE(Restarted(before));
  ASSERT_EQ(Data().CurrentSaveSlot, 2);
  // Back to the Limited guild, and the GL1 one deleted from there.
  Open();
  before = &Ui();
  // The running guild cannot be deleted, so the game first goes back to slot 1. That makes slot 2
  // a guild whose delete control works.
  Button(1).button()->click();
  ASSERT_TRUE(Restarted(before));
  Open();
  Button(2).deleteImage()->click();
  Panel().DeletePanel().confirmButton()->click();
  Game().SaveService().WaitForWriter();

  // The program ends and starts again over the same files.
  Game().OnApplicationQuit();
  // Destroyed in a step of its own. With the assignment alone the new scenes would be built while
  // the old ones still existed, both over the same scene.
  scenes.reset();
  scenes = std::make_unique<GameScenes>(scene, GameContent());
  scenes->Start();
  ASSERT_TRUE(Start());
  ASSERT_EQ(Data().Slots.size(), 2u);
  // The deleted guild lay above the running one, so its index stays 1, and the restarted game
  // comes up in the Limited guild and not in the first.
  EXPECT_EQ(Data().CurrentSaveSlot, 1);
  EXPECT_EQ(Data().CurrentGameMode(), GameMode::Limited);
  EXPECT_EQ(Data().Slots[0].CurrentGameMode, GameMode::Classic);
  EXPECT_EQ(Data().Slots[0].GuildLevel, 7);
  EXPECT_TRUE(Ui().GuildPage->saveSlots()->shown()) << "the hall's door to the slots, with two guilds";
}

}  // namespace
}  // namespace zv::test
