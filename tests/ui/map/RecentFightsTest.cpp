/*
 * Runs the list of recent fights and the sharing of pictures on real panels in a test scene, with
 * files, share sheet and screen grab replaced by fakes. A collected fight travels from the map
 * button to the post-fight panel, which hands it through the installed PostFightLinks to the list;
 * clicking a kept fight leads back to the same panel and on to the replay. Three fixtures build on
 * one another: the fight panels, then the share layout, then the capture step. A share tap only
 * opens the layout or card; the picture is cropped, written and posted on the next scene tick, so
 * those tests tap first and tick afterwards. Links and screen grab are installed globally, so the
 * fixture that installs one also removes it.
 */
#include "ui/map/UIRecentFightsPanel.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "MapFixture.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "platform/Files.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/map/PostFightLinks.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/map/UIFightReplayPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/map/UIShareFightPanel.h"
#include "ui/shell/ShareNotice.h"

namespace zv::test {
namespace {

// What the scene connects: the post-fight panel keeps its fights in the list and plays its replay.
class SceneLinks final : public PostFightLinks {
 public:
  SceneLinks(UIRecentFightsPanel& recent, UIFightReplayPanel& replay) : recent_(recent), replay_(replay) {}
  void AddRecentFight(const FightResults& results, UIArenaIcon* button, Arena& arena,
                      const std::vector<CombatPosition>& heroPlaces) override {
    recent_.AddFightResult(results, button, arena, heroPlaces);
  }
  bool OffersReplay() const override { return true; }
  void ShowReplay(UIArenaIcon& button, const FightResults& results, Arena& arena,
                  const std::vector<CombatPosition>* heroPlaces) override {
    replay_.StartReplay(&button, results, false, &arena, heroPlaces);
  }

 private:
  UIRecentFightsPanel& recent_;
  UIFightReplayPanel& replay_;
};

class RecentFights : public ::testing::Test {
 protected:
  // The scene must be started before a panel is made under its root, and the post-fight panel
  // comes before the replay panel, which takes a pointer to it. Guild level and option are set so
  // that a fight in the first slot is kept: the level sits exactly on the threshold, and up to
  // three fights stay in the list.
  RecentFights() {
    map.StartScene();
    postFight = &map.scene->Root().Make<UIPostFightPanel>();
    replay = &map.scene->Root().Make<UIFightReplayPanel>(postFight);
    recent = &map.scene->Root().Make<UIRecentFightsPanel>();
    // The lambda reads the member when it is called, so the list opens its fights on whichever
    // panel postFight points to at that moment.
    recent->postFightPanel = [this] { return postFight; };
    links = std::make_unique<SceneLinks>(*recent, *replay);
    PostFightLinks::Install(links.get());
    Data().GuildLevel() = UIRecentFightsPanel::kFirstSlotGuildLevel;
    Data().RecentFights = 3;
  }
  // The destructor body runs before the members are destroyed, so the global pointer is cleared
  // while the links still exist. Without this the next test would start with a pointer to a freed
  // object.
  ~RecentFights() override { PostFightLinks::Install(nullptr); }

  SaveData_New& Data() { return map.Game().SavedState(); }
  // A fight of these heroes, collected and paid on the post-fight panel as the player does.
  FightResults Collect(UIArenaIcon& button, const std::vector<Entity*>& heroes) {
    // The large timer cut ends the fight at once, and the click then collects it. Results are
    // cloned from the button, so the caller can keep them and add them to the list again under
    // other arenas. Closing the panel at the end lets a test check that a later click is what
    // opens it.
    map.Fight(button, heroes);
    button.ReduceTimer(1'000'000);
    map.Settle();
    button.OnClicked();
    FightResults results = button.CurrentResults()->Clone();
    postFight->Activate(&button, results, true, nullptr);
    postFight->BackableObject().Disable(false, true, true, true);
    map.Settle();
    return results;
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> arenas;
    // Walks the buttons from the first to the last, so the order of the names is the order on
    // screen. Hidden buttons are left out, which makes the vector's length the number of fights
    // shown.
    for (int i = 0; i < UIRecentFightsPanel::kMaxFights; ++i)
      if (recent->FightButton(i).shown()) arenas.push_back(recent->FightButton(i).arenaName()->text().toStdString());
    return arenas;
  }

  // Declared first and so destroyed last: the raw panel pointers below refer to objects made under
  // this scene's root, while the links are destroyed before it.
  MapWorld map;
  UIPostFightPanel* postFight = nullptr;
  UIFightReplayPanel* replay = nullptr;
  UIRecentFightsPanel* recent = nullptr;
  std::unique_ptr<SceneLinks> links;
};

TEST_F(RecentFights, TheNewestFightsStayUpToTheOptionNewestFirst) {
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = Collect(map.Button(0), {&hero});
  ASSERT_EQ(recent->Fights().size(), 1u);
  EXPECT_TRUE(recent->opener()->shown());
  EXPECT_EQ(recent->Fights()[0].icon, &map.Button(0));

  // Three more, on other arenas: the first one kept is pushed out.
  for (const char* id : {"area_01_fight_02", "area_01_fight_03", "area_02_fight_01"})
    recent->AddFightResult(results, &map.Button(0), map.ArenaOf(id), {CombatPosition::TopFront});
  // Four fights were added with the option at 3, so the one collected on area_01_fight_01 is gone
  // and the last one added stands on top.
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Arena area_02_fight_01", "Arena area_01_fight_03", "Arena area_01_fight_02"}));
  EXPECT_TRUE(recent->FightButton(0).result()->text().contains("Victory"));

  // An arena that levels up since keeps its old name on the fights already kept.
  Arena& levelled = map.ArenaOf("area_01_fight_03");
  // Kills of twice the harvest frequency give level 2, which the live arena now shows as +2. The
  // assertion below proves that the name did change, so the later check cannot pass by accident.
  levelled.SetKillCount(levelled.HarvestFrequency() * 2);
  ASSERT_EQ(levelled.Name(), "Arena area_01_fight_03 +2");
  // The same arena is added a second time and gets its own entry. The list becomes
  // area_02_fight_01 twice, then area_01_fight_03, which has moved from index 1 to index 2 and
  // still lacks the +2.
  recent->AddFightResult(results, &map.Button(0), map.ArenaOf("area_02_fight_01"), {CombatPosition::TopFront});
  EXPECT_EQ(Shown()[2], "Arena area_01_fight_03");

  // A lower option shortens the list at the next fight kept, a higher one never beyond the buttons.
  Data().RecentFights = 1;
  recent->AddFightResult(results, &map.Button(0), map.ArenaOf("area_01_fight_01"), {});
  EXPECT_EQ(Shown(), std::vector<std::string>{"Arena area_01_fight_01"});
  Data().RecentFights = 50;
  // One fight is already kept, so twelve more offer thirteen in all. The list can only be seen to
  // stop at the button limit while kMaxFights is at most 13.
  for (int i = 0; i < 12; ++i) recent->AddFightResult(results, &map.Button(0), map.ArenaOf("area_01_fight_02"), {});
  EXPECT_EQ(recent->Fights().size(), static_cast<std::size_t>(UIRecentFightsPanel::kMaxFights));
}

// The cases sit on both sides of the threshold: level 14 keeps nothing in slot 0, level 15 does,
// and slot 1 keeps a fight even at level 1. An option of zero or below turns the list off whatever
// the level, so a negative value must not be taken as a length.
TEST_F(RecentFights, TheFirstSlotKeepsNothingBeforeGuildLevel15AndNoSlotWithTheOptionOff) {
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = Collect(map.Button(0), {&hero});
  // Two of the cases select slot 1, which needs a second entry in the slots.
  if (Data().Slots.size() < 2) Data().Slots.resize(2);
  struct Case {
    int slot;
    int guildLevel;
    int option;
    bool kept;
  };
  for (const Case& c : {Case{0, 14, 3, false}, Case{0, 15, 3, true}, Case{1, 1, 3, true}, Case{1, 20, 0, false},
                        Case{0, 20, -2, false}}) {
    // A fresh panel for each case starts with an empty list and a hidden opener. Otherwise the
    // fight kept by the second case would still be there in the fourth, which expects none.
    map.scene->Root().Remove(*recent);
    recent = &map.scene->Root().Make<UIRecentFightsPanel>();
    Data().CurrentSaveSlot = c.slot;
    Data().GuildLevel() = c.guildLevel;
    Data().RecentFights = c.option;
    recent->AddFightResult(results, &map.Button(0), *map.Button(0).GetArena(), {});
    EXPECT_EQ(recent->Fights().size(), c.kept ? 1u : 0u) << c.slot << " " << c.guildLevel << " " << c.option;
    EXPECT_EQ(recent->opener()->shown(), c.kept) << "the opener stays as it was when nothing is kept";
  }
  Data().CurrentSaveSlot = 0;
}

TEST_F(RecentFights, AReopenedFightGrantsNothingAndShowsWhatTheHeroesDidThen) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::BotFront);
  Collect(button, {&hero});
  // This is the text stored with the fight, not a value read from the hero. It is the reference
  // for the panel before and after the hero's own statistics change.
  const std::string dealt = recent->Fights()[0].stats[0].damageDoneSimple;
  ASSERT_EQ(postFight->HeroRow(0).damage()->text().toStdString(), dealt);

  // The hero stands elsewhere now, and its fight statistics are those of a later fight.
  hero.CurrentCombatPosition = CombatPosition::TopBack;
  hero.AddDamageDealt(123'456);
  // Guards the test itself: if the hero's current text still equalled the stored one, the check
  // after reopening would also pass for a panel that reads the hero.
  ASSERT_NE(UIPostFightPanel::CreateStats(hero).damageDoneSimple, dealt);

  GameManager& game = map.Game();
  // Gold, guild experience and kills are noted after the first collection has paid out, so any
  // difference after the click would be a second payment.
  const std::int64_t gold = game.PlayerGold();
  const int exp = game.GuildExp();
  const int kills = button.GetArena()->KillCount();
  recent->FightButton(0).button()->click();
  ASSERT_TRUE(postFight->active());
  EXPECT_TRUE(postFight->IsRecentFight());
  EXPECT_EQ(postFight->arenaName()->text().toStdString(), button.GetArena()->Name());
  EXPECT_EQ(postFight->HeroRow(0).damage()->text().toStdString(), dealt) << "the texts kept with the fight";
  EXPECT_EQ(game.PlayerGold(), gold);
  EXPECT_EQ(game.GuildExp(), exp);
  EXPECT_EQ(button.GetArena()->KillCount(), kills);
  EXPECT_EQ(recent->Fights().size(), 1u) << "a fight shown again is not kept again";

  // Its replay puts the hero where it fought, on the bottom front bar, and moves no hero.
  postFight->replayButton()->click();
  ASSERT_TRUE(replay->active());
  // Index 1 is the bottom front place where the hero fought, and index 2 the top back place where
  // it stands now. Checking both shows that the replay uses the places kept with the fight and not
  // CurrentCombatPosition.
  EXPECT_EQ(replay->LeftIcon(1).GetEntity(), &hero);
  EXPECT_FALSE(replay->LeftIcon(2).active()) << "not where it stands now";
  EXPECT_EQ(hero.CurrentCombatPosition, CombatPosition::TopBack);
}

TEST_F(RecentFights, AFirstStageWinIsKeptWithTheSecondStageAndItsPlaces) {
  UIArenaIcon& chain = map.Button(3);
  Adventurer& hero = map.Recruit(1, CombatPosition::BotBack);
  map.Fight(chain, {&hero});
  chain.ReduceTimer(1'000'000);
  map.Settle();
  chain.OnClicked();
  postFight->Activate(&chain, chain.CurrentResults()->Clone(), true, nullptr);
  // Nothing here adds to the list directly: activating the panel is enough, as it reaches the list
  // through the installed links.
  ASSERT_EQ(recent->Fights().size(), 1u);
  EXPECT_EQ(recent->Fights()[0].arena->ID(), "area_02_fight_02");
  EXPECT_EQ(recent->Fights()[0].heroPlaces, std::vector<CombatPosition>{CombatPosition::BotBack});
}

// ---- The share layout ---------------------------------------------------------------------------

class ShareLayout : public RecentFights {
 protected:
  // The base fixture's constructor has already run, so the scene is started and its root can take
  // the layout.
  ShareLayout() { layout = &map.scene->Root().Make<UIShareFightPanel>(); }

  // A reflection arena of today's kind, outside the map.
  Arena& Reflection(DailyArenaType type) {
    ArenaRecord record;
    record.arenaID = "reflection";
    record.arenaName = "Mirror";
    record.zoneID = 11 + static_cast<int>(type);
    record.harvestFrequency = 3;
    // The fixture owns the arena, and each call replaces and frees the one before. A returned
    // reference is therefore good only until the next call.
    reflection = std::make_unique<Arena>(std::move(record));
    reflection->SetDailyArenaType(type);
    return *reflection;
  }

  UIShareFightPanel* layout = nullptr;
  std::unique_ptr<Arena> reflection;
};

TEST_F(ShareLayout, TheArenaLineShowsTheLevelBeforeTheFightOrTheReflectionsStrength) {
  Arena& arena = map.ArenaOf("area_01_fight_01");
  arena.Record().harvestFrequency = 3;
  arena.Record().arenaName = "Raiders' Ford";
  arena.SetKillCount(7);
  // After a fight the kill it brought is already counted, so the line takes one off first: (7 - 1)
  // / 3 = 2 in whole numbers.
  EXPECT_EQ(UIShareFightPanel::ArenaLine(arena, true, 0), "Raiders' Ford +2");
  arena.SetKillCount(3);
  EXPECT_EQ(UIShareFightPanel::ArenaLine(arena, true, 0), "Raiders' Ford ") << "(3 - 1) / 3 = 0";
  EXPECT_EQ(UIShareFightPanel::ArenaLine(arena, false, 4), "Raiders' Ford +1\u03B54");

  struct Case {
    GameMode mode;
    DailyArenaType type;
    int count;
    const char* line;
  };
  // Outside Endless a count is worth 1.5 percent, held between -10 and 25: 10 gives 15, 40 would
  // give 60 and stops at 25, -20 would give -30 and stops at -10. The plus sign is fixed text,
  // hence "+-10%". The Endless lines have no such cap and fit a tenfold strength per 100 counts:
  // 10^0.1 is about 1.26, so +26%, and 10^1 gives +900%.
  const std::vector<Case> cases{
      {GameMode::Classic, DailyArenaType::AspectReflection, 10, "Mirror (+15%)"},
      {GameMode::Classic, DailyArenaType::VoidReflection, 40, "Mirror (+25%)"},
      {GameMode::Hard, DailyArenaType::VevizReflection, -20, "Mirror (+-10%)"},
      {GameMode::Endless, DailyArenaType::AspectReflection, 10, "Mirror (+26%)"},
      {GameMode::Endless, DailyArenaType::VoidReflection, 0, "Mirror (+0%)"},
      {GameMode::Endless, DailyArenaType::VevizReflection, 100, "Mirror (+900%)"},
  };
  for (const Case& c : cases) {
    Data().CurrentGameMode() = c.mode;
    // The two other kinds get 99, so a line built from the wrong counter shows a wrong number. For
    // the Void kind it is the Endless case that tells them apart, since 99 in Classic also stops
    // at +25%.
    Data().CurrentReflectionScalingCount() = c.type == DailyArenaType::AspectReflection ? c.count : 99;
    Data().CurrentVoidReflectionScalingCount() = c.type == DailyArenaType::VoidReflection ? c.count : 99;
    Data().CurrentVevizReflectionScalingCount() = c.type == DailyArenaType::VevizReflection ? c.count : 99;
    EXPECT_EQ(UIShareFightPanel::ArenaLine(Reflection(c.type), true, 0), c.line) << c.count;
  }
  Data().CurrentGameMode() = GameMode::Classic;
}

TEST_F(ShareLayout, ASpeedrunArenaThatHarvestsEveryKillHasNoLevel) {
  SettingsSet settings = Settings::Current();
  // The multiplier brings the harvest frequency down to 0, as the assertion below confirms. The
  // level is a division by that frequency, so ArenaLine has to handle 0 before dividing; it then
  // shows the name and its trailing space without a level.
  settings.gameModes.SpeedRunRewardMultiplier = 4;
  ScopedSettings scoped(settings);
  Data().CurrentGameMode() = GameMode::Speedrun;
  Arena& arena = map.ArenaOf("area_01_fight_01");
  arena.SetKillCount(9);
  ASSERT_EQ(arena.HarvestFrequency(), 0);
  EXPECT_EQ(UIShareFightPanel::ArenaLine(arena, true, 0), "Arena area_01_fight_01 ");
  Data().CurrentGameMode() = GameMode::Classic;
}

TEST_F(ShareLayout, TheLayoutShowsACardPerHeroAndTheResultOnlyAfterAFight) {
  Adventurer& first = map.Recruit(1, CombatPosition::TopFront);
  Adventurer& second = map.Recruit(2, CombatPosition::BotFront);
  Arena& arena = map.ArenaOf("area_01_fight_01");
  // The turn argument counts from zero, so 11 is shown as 12 turns.
  layout->Activate({&first, &second}, arena, true, true, 11, 0);
  ASSERT_TRUE(layout->active());
  EXPECT_EQ(layout->StatsPanel(0).GetEntity(), &first);
  EXPECT_EQ(layout->StatsPanel(1).GetEntity(), &second);
  EXPECT_FALSE(layout->StatsPanel(2).active());
  EXPECT_EQ(layout->victoryText()->text(), "<color=#7BC56CFF>Victory!</color>");
  EXPECT_EQ(layout->durationText()->text(), "(12 turns)");
  EXPECT_FALSE(layout->gameModeImage()->shown()) << "no mark for the classic mode";

  // A team before its fight, in a harder mode, after a larger team: fewer cards, no result.
  Data().CurrentGameMode() = GameMode::Hard;
  // The second card still holds a hero from the call before. Activate must hide the cards beyond
  // the new team and clear the result texts, or the picture would mix two fights.
  layout->Activate({&second}, arena, false, false, 0, 0);
  EXPECT_TRUE(layout->StatsPanel(0).active());
  EXPECT_FALSE(layout->StatsPanel(1).active());
  EXPECT_TRUE(layout->victoryText()->text().isEmpty());
  EXPECT_TRUE(layout->durationText()->text().isEmpty());
  EXPECT_TRUE(layout->gameModeImage()->shown());
  layout->Activate({&second}, arena, true, false, 3, 0);
  EXPECT_EQ(layout->victoryText()->text(), "<color=#FF6864>Defeat!</color>");
  Data().CurrentGameMode() = GameMode::Classic;
}

// ---- The share step -----------------------------------------------------------------------------

TEST(ShareCapture, TheCentreOfTheScreenThatTheLayoutCovers) {
  // The spare room is halved from the lower-left corner, so an odd row left over goes to the top.
  struct Case {
    QSize screen;
    QSize layout;
    float scale{};
    QRect rect;
  };
  // First case: 900 x 1.125 = 1012.5 becomes 1012, and 1000 x 1.125 = 1125. The spare width is 68,
  // so x is 34; the spare height is 795, of which 397 go below and 398 above. In the second case
  // the spare width of 15 leaves 7 on the left and 8 on the right.
  for (const Case& c :
       {Case{{1080, 1920}, {900, 1000}, 1.125f, {34, 398, 1012, 1125}},
        Case{{405, 720}, {390, 600}, 1.0f, {7, 60, 390, 600}}, Case{{406, 721}, {390, 601}, 1.0f, {8, 60, 390, 601}}}) {
    EXPECT_EQ(ScreenshotShare::CaptureRect(c.screen, c.layout, c.scale), c.rect) << c.screen.width();
  }
  // The scale is the smaller of width / 405 and height / 720. A window of 810 by 900 gives 2.0 and
  // 1.25, so 1.25 is used and the layout still fits in height.
  EXPECT_FLOAT_EQ(ScreenshotShare::CanvasScale({810, 1440}), 2.0f);
  EXPECT_FLOAT_EQ(ScreenshotShare::CanvasScale({810, 900}), 1.25f) << "the height limits a wide window";
}

TEST(ShareCapture, AnArenaNameNeverLeavesTheCacheFolder) {
  EXPECT_EQ(ScreenshotShare::ScreenshotName("Raiders' Ford"), "Raiders' Ford.png");
  // These names hold folder separators, a drive prefix, a parent folder, a line break or nothing
  // at all. Each must still give a usable plain file name, because the picture is written under
  // it.
  for (const char* name : {"../../save", "Deep/Cave", "C:\\Temp\\x", "..", "a\nb", ""}) {
    const std::string file = ScreenshotShare::ScreenshotName(name);
    EXPECT_TRUE(IsPlainFileName(file)) << name;
    EXPECT_EQ(file.find_first_of("/\\:\n"), std::string::npos) << name;
  }
}

class ShareStep : public ShareLayout {
 protected:
  ShareStep() {
    share = &map.scene->Root().Make<ScreenshotShare>(*layout);
    // The fake screen is 810 by 1440, a canvas scale of 2. The layout of 390 by 600 covers 780 by
    // 1200 from (15, 120), and the card of 300 by 500 covers 600 by 1000 from (105, 220). Each
    // area has its own colour, so the corner pixels of a picture reveal a crop that is off by even
    // one pixel.
    ScreenshotShare::InstallScreenGrab([this] {
      ++grabs;
      // The window at twice the canvas, with the layout's part marked in the middle.
      QImage screen(810, 1440, QImage::Format_ARGB32);
      screen.fill(Qt::black);
      // The colour is chosen at the moment of the grab: orange while the layout is open, blue once
      // it has closed.
      for (int y = 120; y < 1320; ++y)
        for (int x = 15; x < 795; ++x) screen.setPixel(x, y, layout->active() ? 0xFFF0AE3C : 0xFF0000FF);
      // The hero card, smaller, in the middle of it.
      if (card.open)
        for (int y = 220; y < 1220; ++y)
          for (int x = 105; x < 705; ++x) screen.setPixel(x, y, 0xFF6CC46A);
      return screen;
    });
  }
  // The installed function captures this fixture, so it must be removed before the fixture is
  // gone.
  ~ShareStep() override { ScreenshotShare::InstallScreenGrab(nullptr); }

  FakePlatform& Platform() { return map.world.platform; }
  // One frame is enough to finish a capture that a tap has begun.
  void Tick() { map.scene->Tick(1.0f / 60); }

  // The hero card as the hero screens give it: 300 by 500 units, open or not.
  struct Card final : QObject, IShareCard {
    void Activate(Adventurer& adventurer) override {
      open = true;
      shown = &adventurer;
    }
    // The hero pointer stays set after closing, so a test can still ask whom the card showed last.
    void Close() override { open = false; }
    QSize LayoutSize() const override { return {300, 500}; }
    bool open = false;
    Adventurer* shown = nullptr;
  };
  // The hero page shows `pageHero`.
  void GiveHeroCard() {
    // The page's hero is asked for at each tap, so a test may change pageHero after this call. The
    // second function is how the page hears that the card has closed.
    share->SetHeroCard(
        &card, [this] { return pageHero; }, [this] { ++cardClosed; });
  }

  ScreenshotShare* share = nullptr;
  int grabs = 0;
  Card card;
  Adventurer* pageHero = nullptr;
  int cardClosed = 0;
};

TEST_F(ShareStep, OneCaptureWritesTheLayoutAsAPictureAndHandsItToTheShareSheet) {
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  Arena& arena = map.ArenaOf("area_01_fight_01");
  arena.Record().arenaName = "Raiders' Ford";
  arena.SetKillCount(5);
  share->OnShareFightButtonClick({&hero}, arena, true, true, 11, 2);
  // The second tap arrives while the first capture is still waiting for its frame and must be
  // ignored.
  share->OnShareFightButtonClick({&hero}, arena, true, true, 11, 2);
  EXPECT_TRUE(share->Processing());
  EXPECT_TRUE(layout->active());
  // Five kills at a harvest frequency of 2 give (5 - 1) / 2 = 2 for the level; the 2 at the very
  // end is the last argument.
  EXPECT_EQ(layout->arenaName()->text().toStdString(), "Raiders' Ford +2\u03B52");
  Tick();
  // A second frame would reveal a capture queued by the second tap.
  Tick();
  EXPECT_EQ(grabs, 1) << "two taps in one frame: one capture";
  EXPECT_FALSE(share->Processing());
  EXPECT_FALSE(layout->active()) << "the layout closes once captured";

  // The file is named after the arena alone, without the level that the layout shows beside it.
  const auto file = Platform().files.files.find({Folder::Cache, "Raiders' Ford.png"});
  ASSERT_NE(file, Platform().files.files.end());
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(file->second.data(), static_cast<int>(file->second.size()), "PNG"));
  EXPECT_EQ(picture.size(), QSize(780, 1200)) << "the layout's size at the canvas scale";
  // The grabbed image has an alpha channel, so it must have been dropped on the way to the file.
  EXPECT_FALSE(picture.hasAlphaChannel());
  EXPECT_EQ(picture.pixel(0, 0), 0xFFF0AE3C) << "taken while the layout showed";
  // The far corner at 780 - 1 and 1200 - 1 shows that the crop ends with the layout; one pixel
  // further is black.
  EXPECT_EQ(picture.pixel(779, 1199), 0xFFF0AE3C);
  ASSERT_EQ(Platform().share.posts.size(), 1u);
  EXPECT_EQ(Platform().share.posts[0].path, Platform().files.PathOf(Folder::Cache, "Raiders' Ford.png"));
  EXPECT_EQ(Platform().share.posts[0].subject, "Zivarevovazo");
  EXPECT_EQ(Platform().share.posts[0].text, "My setup for Raiders' Ford");

  // The next tap captures again.
  share->OnShareFightButtonClick({&hero}, arena, false, false, 0, 0);
  Tick();
  EXPECT_EQ(grabs, 2);
  EXPECT_EQ(Platform().share.posts.size(), 2u);
}

TEST_F(ShareStep, AFailedWriteSharesNothingAndTheNextTapTriesAgain) {
  std::vector<std::string> errors;
  // The listener writes into the vector, which is declared before it and so outlives it.
  ScopedLogListener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  });
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  Platform().files.failWrites = true;
  share->OnShareFightButtonClick({&hero}, map.ArenaOf("area_01_fight_01"), false, false, 0, 0);
  Tick();
  // A failed write must log one error, post nothing and still end the capture. If Processing
  // stayed true, the tap below would be ignored.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Platform().share.posts.empty());
  EXPECT_FALSE(share->Processing());
  Platform().files.failWrites = false;
  share->OnShareFightButtonClick({&hero}, map.ArenaOf("area_01_fight_01"), false, false, 0, 0);
  Tick();
  EXPECT_EQ(Platform().share.posts.size(), 1u);
}

TEST_F(ShareStep, TheHeroPageSharesItsHeroOnTheCardUnderTheHerosName) {
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const std::string name = hero.GetName();
  // The notice is not handed to the share step, yet it receives the message, so it has to exist
  // before the capture.
  ShareNotice notice;
  GiveHeroCard();
  // With no hero the tap must return before it marks a capture as running, or the real taps below
  // would be ignored.
  share->OnShareButtonClick();
  EXPECT_FALSE(share->Processing()) << "no hero on the page: nothing to share";
  pageHero = &hero;
  share->OnShareButtonClick();
  share->OnShareButtonClick();
  EXPECT_TRUE(card.open);
  EXPECT_EQ(card.shown, &hero);
  Tick();
  Tick();
  EXPECT_EQ(grabs, 1) << "two taps in one frame: one capture";
  EXPECT_FALSE(card.open) << "the card closes once captured";
  EXPECT_EQ(cardClosed, 1) << "and the page hears of it";
  EXPECT_FALSE(share->Processing());

  const std::optional<Bytes> file = Platform().files.Read(Folder::Cache, name + ".png");
  ASSERT_TRUE(file);
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(file->data(), static_cast<int>(file->size()), "PNG"));
  EXPECT_EQ(picture.size(), QSize(600, 1000)) << "the card's size at the canvas scale";
  // Green at both corners means the crop followed the card's size; the larger crop of the layout
  // would begin outside the card.
  EXPECT_EQ(picture.pixel(0, 0), 0xFF6CC46A) << "only the card";
  EXPECT_EQ(picture.pixel(599, 999), 0xFF6CC46A);
  ASSERT_EQ(Platform().share.posts.size(), 1u);
  EXPECT_EQ(Platform().share.posts[0].path, Platform().files.PathOf(Folder::Cache, name + ".png"));
  EXPECT_EQ(Platform().share.posts[0].subject, "Zivarevovazo");
  EXPECT_EQ(Platform().share.posts[0].text, "Check out " + name + "'s stats!");
  EXPECT_EQ(notice.message()->text().toStdString(),
            ShareNotice::Text(Platform().files.PathOf(Folder::Cache, name + ".png"), true, ""));
  EXPECT_TRUE(notice.active()) << "the player is told where the picture is";
}

// However a capture ends, the next tap captures again.
TEST_F(ShareStep, EveryWayACaptureFailsLeavesSharingAlive) {
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  });
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  pageHero = &hero;
  GiveHeroCard();
  ShareNotice notice;
  // Run after each failure: sharing must be idle, the fakes work again, and one tap must add
  // exactly one post. The posts are counted afresh each time because earlier rounds leave theirs
  // behind.
  const auto again = [&] {
    EXPECT_FALSE(share->Processing());
    const std::size_t posts = Platform().share.posts.size();
    Platform().files.failWrites = false;
    Platform().share.takes = true;
    share->OnShareButtonClick();
    Tick();
    EXPECT_EQ(Platform().share.posts.size(), posts + 1) << "the next tap shared";
  };

  // No picture could be taken.
  ScreenshotShare::InstallScreenGrab([] { return QImage(); });
  share->OnShareButtonClick();
  Tick();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(card.open);
  // Replaces the empty grab for the rest of the test with a plain picture of the usual size, so
  // the crop still lies inside it.
  ScreenshotShare::InstallScreenGrab([] {
    QImage screen(810, 1440, QImage::Format_RGB32);
    screen.fill(Qt::gray);
    return screen;
  });
  again();

  // The file could not be written.
  Platform().files.failWrites = true;
  share->OnShareButtonClick();
  Tick();
  EXPECT_EQ(errors.size(), 2u);
  again();

  // No program took the file: it is still written, and the player is told where.
  Platform().share.takes = false;
  share->OnShareButtonClick();
  Tick();
  EXPECT_NE(notice.message()->text().indexOf("no program could open it"), -1);
  again();

  // The step stops in the middle of a capture, as its owner goes away for a moment.
  share->OnShareButtonClick();
  EXPECT_TRUE(share->Processing());
  // Switching the step off before its frame comes must undo what the tap began, the open card and
  // the running mark, since the capture will not finish on its own.
  share->SetActive(false);
  EXPECT_FALSE(share->Processing());
  EXPECT_FALSE(card.open) << "the card it opened closes with it";
  share->SetActive(true);
  again();
  EXPECT_EQ(errors.size(), 2u);
}

TEST(ShareNoticeText, SaysWhereTheFileIsAndWhetherAProgramTookIt) {
  struct Case {
    const char* path;
    bool opened;
    const char* home;
    const char* text;
  };
  // The home folder is shortened to ~ only in front of a path inside it. A neighbouring folder
  // whose name merely begins with the same letters stays in full, as do the home folder itself and
  // any path when no home is given.
  for (const Case& c : {
           Case{"/home/ana/.cache/zivarevovazo/Cave.png", true, "/home/ana", "Saved to ~/.cache/zivarevovazo/Cave.png"},
           Case{"/home/anabel/Cave.png", true, "/home/ana", "Saved to /home/anabel/Cave.png"},
           Case{"/tmp/Cave.png", false, "/home/ana", "Saved to /tmp/Cave.png; no program could open it"},
           Case{"/home/ana", true, "/home/ana", "Saved to /home/ana"},
           Case{"/tmp/Cave.png", true, "", "Saved to /tmp/Cave.png"},
       }) {
    EXPECT_EQ(ShareNotice::Text(c.path, c.opened, c.home), c.text) << c.path;
  }
}

}  // namespace
}  // namespace zv::test
