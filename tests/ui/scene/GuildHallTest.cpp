// The guild hall over the real main scene: what it shows as the guild grows, its three buttons and
// their screens, the tap counts of the papers and the carpet with the cat's peek, the development
// shortcut that only the cheat switch opens, and the screens it closes when it is hidden.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "core/Enums.h"
#include "flow/QuestManager.h"
#include "rules/combatants/Adventurer.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Particles.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/HallDecorations.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIGuildMainMenu.h"

namespace zv::test {
namespace {

// Cases change the save data, the roster or the manager's hooks directly and then call for a
// refresh or switch tabs, because the hall is read only after one of these has run. The helpers
// set a roster size, spell the four props as a string of digits and record which screen hooks were
// called, in order. The hooks hold a pointer to the fixture, so they are cleared after each case,
// and the roster is cut back to at most one hero.
class GuildHall : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(2);
  }
  UIGuildMainMenu& Hall() { return *Ui().GuildPage; }
  // The roster holds `count` heroes (the authored ones over again, since only the count matters here).
  void Heroes(int count) {
    // This is a reference to the game's own roster, so resizing it changes what the hall counts.
    // An empty roster gets a real recruit first, since front() needs an entry to copy.
    auto& heroes = Game().RecruitedAdventurers();
    if (heroes.empty()) Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
    const auto first = heroes.front();
    // The roster is cut to one entry and refilled with copies of it, so Heroes(4) after Heroes(13)
    // shrinks as well as it grows: 13 goes to 1, then three copies are pushed.
    heroes.resize(1);
    while (static_cast<int>(heroes.size()) < count) heroes.push_back(first);
    // This only has an effect for a count of 0, where the entry kept above must go too.
    heroes.resize(static_cast<std::size_t>(count));
  }
  std::string PropsShown() {
    std::string shown;
    // One digit stands for each prop in index order, so "1110" means props 0 to 2 are active and
    // prop 3 is not.
    for (int i = 0; i < 4; ++i) shown += Hall().Prop(i).active() ? '1' : '0';
    return shown;
  }
  void InstallScreens() {
    Ui().hooks.openQuestPage = [this] { opened.emplace_back("quests"); };
    Ui().hooks.openCodex = [this] { opened.emplace_back("codex"); };
  }
  void CleanUp() {
    Ui().hooks.openQuestPage = nullptr;
    Ui().hooks.openCodex = nullptr;
    auto& heroes = Game().RecruitedAdventurers();
    if (heroes.size() > 1) heroes.resize(1);
  }
  void TearDown() override { CleanUp(); }

  std::vector<std::string> opened;
};

TEST_F(GuildHall, PropsArriveWithTheHeroes) {
  const struct {
    int heroes;
    const char* props;
  } cases[] = {{3, "0000"}, {4, "1000"}, {10, "1110"}, {12, "1110"}, {13, "1111"}};
  for (const auto& c : cases) {
    Heroes(c.heroes);
    Ui().RefreshGuildPage();
    EXPECT_EQ(PropsShown(), c.props) << c.heroes << " heroes";
  }
}

TEST_F(GuildHall, TheMapTheCatAndTheButtonsFollowTheGuildsProgress) {
  InstallScreens();
  SaveData_New& data = Data();
  const struct {
    int areas;
    int guildLevel;
    int slots;
    bool map, cat, codex, saveSlots;
  } cases[] = {
      {1, 1, 1, false, false, false, false}, {3, 4, 1, true, false, false, false},
      {4, 5, 1, true, false, true, false},   {1, 1, 2, false, false, false, true},  // a second slot, early
      {5, 5, 1, true, true, true, true},
  };
  for (const auto& c : cases) {
    data.UnlockedAreas() = c.areas;
    data.GuildLevel() = c.guildLevel;
    // Rows run in order on the same data, so this also shrinks the list. The last row goes back
    // from two slots to one, which shows that its save slot door comes from progress and not from
    // the row before.
    data.Slots.resize(static_cast<std::size_t>(c.slots), data.Slots.front());
    Ui().RefreshGuildPage();
    const std::string at = std::to_string(c.areas) + " areas, level " + std::to_string(c.guildLevel);
    EXPECT_EQ(Hall().mapDecoration()->shown(), c.map) << at;
    EXPECT_EQ(Hall().cat()->active(), c.cat) << at;
    // The manager's own pointer must name the hall's cat in every row, also while the cat is
    // hidden.
    EXPECT_EQ(Ui().KittyCat, Hall().cat());
    EXPECT_EQ(Hall().codex()->shown(), c.codex) << at;
    EXPECT_EQ(Hall().saveSlots()->shown(), c.saveSlots) << at;
    EXPECT_TRUE(Hall().questButton()->shown());
  }
  // The clicks wait until after the last row, the one in which all three buttons are shown.
  Hall().questButton()->click();
  Hall().codex()->click();
  EXPECT_EQ(opened, (std::vector<std::string>{"quests", "codex"}));
  Hall().saveSlots()->click();
  EXPECT_TRUE(Ui().SaveSlotPanel->Panel().activeInHierarchy()) << "the door opens the save slots";
}

TEST_F(GuildHall, AButtonWhoseScreenIsMissingStaysHidden) {
  Data().UnlockedAreas() = 5;
  Data().GuildLevel() = 12;
  // Progress is set high enough for all three buttons, so only the absent targets can hide them.
  // Exchange keeps each old value, so that it can be put back below.
  UIBackableObject* slots = std::exchange(Ui().SaveSlotPanel, nullptr);
  auto quests = std::exchange(Ui().hooks.openQuestPage, nullptr);
  auto codex = std::exchange(Ui().hooks.openCodex, nullptr);
  Ui().RefreshGuildPage();
  EXPECT_FALSE(Hall().questButton()->shown());
  EXPECT_FALSE(Hall().codex()->shown());
  EXPECT_FALSE(Hall().saveSlots()->shown());
  Ui().SaveSlotPanel = slots;
  Ui().hooks.openQuestPage = quests;
  Ui().hooks.openCodex = codex;
  // With the same progress and the targets restored, the buttons return, which ties their hiding
  // to the missing screens alone.
  Ui().RefreshGuildPage();
  EXPECT_TRUE(Hall().questButton()->shown());
  EXPECT_TRUE(Hall().codex()->shown()) << "from guild level 5";
}

TEST_F(GuildHall, TheBannerHangsWhileQuestsWaitAndTheHallRefreshesWhenShown) {
  Data().GuildLevel() = 12;  // daily quests come with the guild's growth
  // The board is emptied after the level is raised, so that the banner starts down and the quests
  // added next are the only reason for it to go up.
  Game().QuestManagerValue().ClearQuests();
  Ui().RefreshGuildPage();
  EXPECT_FALSE(Hall().questBanner()->active());
  Game().QuestManagerValue().AddDailyQuests(1, false);
  Ui().RefreshQuestPapers();  // as after every quest added or completed
  EXPECT_TRUE(Hall().questBanner()->active()) << "the board's papers and the banner go up together";

  // Heroes recruited on another tab show when the hall is shown again.
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Store));
  // The roster changes while the hall is hidden and no refresh is called, so the first prop can
  // only come from the tab change.
  Heroes(4);
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Guild));
  EXPECT_EQ(PropsShown(), "1000");
}

TEST_F(GuildHall, TheHelpSparklesPlayUntilTheGuildTipIsSeen) {
  ParticleEmitter& help = *Ui().HelpParticles;
  for (bool seen : {false, true}) {
    // The emitter is stopped before each round, so that playing afterwards is the refresh's doing
    // and not left over from the round before.
    help.Stop(true);
    Data().TipsSeen = seen ? static_cast<int>(TipCategory::Guild) : 0;
    Ui().RefreshGuildPage();
    EXPECT_EQ(help.IsPlaying(), !seen);
  }
}

TEST_F(GuildHall, EveryFifthCarpetTapBringsTheCatToPeekOnceInItsCooldown) {
  Data().UnlockedAreas() = 5;
  Ui().RefreshGuildPage();
  ClipPlayer& clips = *Hall().cat()->Animation();
  UICarpet& carpet = *Hall().carpet();
  // Four taps only raise the count. The fifth sets it back to 0 and starts the peek, so the count
  // never reads 5.
  for (int i = 0; i < 4; ++i) carpet.pointerDown(200, 540);
  EXPECT_EQ(Hall().carpetPressed, 4);
  EXPECT_FALSE(clips.IsPlaying(UIKittyCat::kPeek));
  carpet.pointerDown(200, 540);
  EXPECT_EQ(Hall().carpetPressed, 0);
  EXPECT_TRUE(clips.IsPlaying(UIKittyCat::kPeek));

  Frames(180);  // three seconds: the peek is over, its cooldown is not
  // A full round of five taps during the cooldown still returns the count to 0, so these taps are
  // spent and not saved up for a later peek.
  for (int i = 0; i < 5; ++i) carpet.pointerDown(200, 540);
  EXPECT_EQ(Hall().carpetPressed, 0) << "the taps count again";
  EXPECT_FALSE(clips.IsPlaying(UIKittyCat::kPeek));
}

TEST_F(GuildHall, PapersCountTheirTapsAndTheShortcutWaitsForTheCheatSwitch) {
  Hall().paper1()->pointerDown();
  Hall().paper2()->pointerDown();
  Hall().paper2()->pointerDown();
  Hall().OnPressed(UIGuildMainMenu::kShortcut);
  Hall().OnPressed(7);  // no decoration's number
  EXPECT_EQ(Hall().paper1Pressed, 1);
  EXPECT_EQ(Hall().paper2Pressed, 2) << "with the switch off in play, the counts stay";
  EXPECT_FALSE(Game().developer.newDay);

  Game().developer.enableCheats = true;
  // The counts are written directly to leave exactly one tap on the second paper, whatever the
  // taps above added up to.
  Hall().paper1Pressed = 0;
  Hall().paper2Pressed = 1;
  Hall().OnPressed(UIGuildMainMenu::kShortcut);
  EXPECT_TRUE(Game().developer.newDay) << "one tap of the second paper runs a new day";
  // Running the shortcut clears the counts of all three papers, where the refused one above left
  // them alone.
  EXPECT_EQ(Hall().paper1Pressed + Hall().paper2Pressed + Hall().paper3Pressed, 0);
  Game().developer.enableCheats = false;
  Frames(1);
}

TEST_F(GuildHall, HidingTheHallClosesTheQuestPageAndTheCodex) {
  auto& quests = Ui().GuildTab().Make<SimplePanel>(QStringLiteral("QuestPage"), ScreenSettings{.tab = Tabs::Guild});
  // The codex sits in the popup layer, outside the guild tab's node, so hiding the tab would not
  // hide it. Both panels are registered for the guild tab, which is why two screens are expected
  // there.
  auto& codex = Ui().Popups().Make<SimplePanel>(QStringLiteral("Codex"), ScreenSettings{.tab = Tabs::Guild});
  Ui().QuestPage = &quests.Screen();
  Ui().Codex = &codex.Screen();
  quests.Open();
  codex.Open();
  BackButtonManager& back = *BackButtonManager::Instance();
  ASSERT_EQ(back.GetCurrentScreens(Tabs::Guild).size(), 2u);

  ASSERT_TRUE(Ui().ChangeTab(Tabs::Roster));
  EXPECT_TRUE(back.GetCurrentScreens(Tabs::Guild).empty());
  EXPECT_FALSE(codex.active()) << "the codex, wherever it sits, is closed with the hall";
  Ui().QuestPage = nullptr;
  Ui().Codex = nullptr;
}

// The fireflies and the hearth's sparks play while the hall is new to the eye, then rest, so a hall left
// alone draws nothing; showing the hall again or tapping it wakes them. Hidden, they stay hidden.
TEST_F(GuildHall, AmbientParticlesRestWhenTheHallIsLeftAloneAndWakeWhenItIsShownOrTapped) {
  Ui().ShowParticles();
  ParticleEmitter& fireflies = *Ui().fireflies();
  ParticleEmitter& sparks = *Ui().hearthSparks();
  ASSERT_TRUE(fireflies.IsPlaying() && sparks.IsPlaying());
  // Frames are counted at sixty a second. The checks fall half a second before the limit and half
  // a second after it.
  const int frames = static_cast<int>(UIManager::kAmbientSeconds * 60);
  Frames(frames - 30);
  EXPECT_TRUE(fireflies.IsPlaying());
  Frames(60);
  EXPECT_FALSE(fireflies.IsPlaying() || sparks.IsPlaying());
  Frames(6 * 60);  // those in the air fade out
  // An emitter that has stopped playing can still have particles in flight, so IsAlive is the
  // stricter check that nothing is left to draw.
  EXPECT_FALSE(fireflies.IsAlive() || sparks.IsAlive());

  Hall().OnPressed(UIGuildMainMenu::kPaper1);
  EXPECT_TRUE(fireflies.IsPlaying() && sparks.IsPlaying());
  // The emitters are left to rest again first, so that the tab change below is what restarts them
  // and not the tap.
  Frames(frames + 30);
  EXPECT_FALSE(fireflies.IsPlaying());
  Ui().ChangeTab(Tabs::Roster);
  Frames(30);
  Ui().ChangeTab(Tabs::Guild);
  Frames(30);
  EXPECT_TRUE(fireflies.IsPlaying() && sparks.IsPlaying());

  Ui().HideParticles();
  Ui().ChangeTab(Tabs::Roster);
  Frames(30);
  Ui().ChangeTab(Tabs::Guild);
  Frames(30);
  EXPECT_FALSE(fireflies.IsAlive() || sparks.IsAlive());
}

TEST_F(GuildHall, LeftAloneTheHallComesToRestAndATapWakesEverythingInIt) {
  // Thirteen heroes bring all four props and five areas bring the cat, so everything that can move
  // is present.
  Heroes(13);
  Data().UnlockedAreas() = 5;
  Ui().RefreshGuildPage();
  Ui().ShowParticles();
  // Leaving and returning shows the hall afresh, so its waking time starts here.
  Ui().ChangeTab(Tabs::Roster);
  Frames(2);
  Ui().ChangeTab(Tabs::Guild);
  Frames(2);
  UIKittyCat& cat = *Hall().cat();
  ASSERT_TRUE(cat.activeInHierarchy() && Hall().Prop(3).activeInHierarchy());
  const ClipPlayer& breaths = *cat.Animation();
  EXPECT_TRUE(breaths.IsPlaying(UIKittyCat::kIdle));

  // What the view reads of the living things, counted as it changes.
  int changes = 0;
  std::vector<QMetaObject::Connection> watches;
  for (int i = 0; i < 4; ++i) {
    watches.push_back(QObject::connect(&Hall().Prop(i), &Hover::xChanged, [&] { ++changes; }));
    watches.push_back(QObject::connect(&Hall().Prop(i), &Hover::yChanged, [&] { ++changes; }));
  }
  watches.push_back(QObject::connect(cat.pose(), &Pose::scaleChanged, [&] { ++changes; }));
  Frames(60);
  EXPECT_GT(changes, 60) << "shown, the props bob and the cat breathes";

  // The extra six seconds let the last bob, breath and airborne particles finish after the waking
  // time ends.
  Frames(static_cast<int>((kHallAwakeSeconds + 6) * 60));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Hall().Prop(i).Resting()) << "prop " << i;
  EXPECT_FALSE(breaths.IsPlaying());
  EXPECT_FLOAT_EQ(cat.pose()->scale(), 1.0f) << "the cat sits still at the end of a breath";
  EXPECT_FALSE(Ui().fireflies()->IsAlive() || Ui().hearthSparks()->IsAlive());
  // The count restarts once all is still, so a single change in the next five seconds fails the
  // test.
  changes = 0;
  Frames(5 * 60);
  EXPECT_EQ(changes, 0) << "a hall left alone changes nothing its view draws";

  Hall().OnPressed(UIGuildMainMenu::kPaper2);
  Frames(2);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Hall().Prop(i).Resting()) << "prop " << i;
  EXPECT_TRUE(breaths.IsPlaying(UIKittyCat::kIdle));
  EXPECT_TRUE(Ui().fireflies()->IsPlaying());
  // The lambdas write to a local counter while the props and the cat outlive this body, so the
  // connections must end before it does.
  for (const auto& watch : watches) QObject::disconnect(watch);
}

}  // namespace
}  // namespace zv::test
