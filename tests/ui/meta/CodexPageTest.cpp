// The codex over the real main scene: what each tab lists, and how the selection follows taps, tab
// changes and rows that scroll into view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "core/settings/TutorialSettings.h"
#include "core/settings/UISettings.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "ui/meta/UICodexPage.h"
#include "ui/shell/SimplePanel.h"

namespace zv::test {
namespace {

// Tests first arrange the saved state, then open the page or change its tab, and compare what it
// lists with the settings and game objects it draws from. A tab's content can be read in two
// places: the entries, which hold everything the tab lists, and the row views, a smaller pool that
// is reused as the list scrolls. A row's highlight therefore depends on the entry its view shows
// at that moment, not on the view's place in the pool. The selection is one for the whole page,
// and a change of tab sets it anew.
class Codex : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    ASSERT_NE(Ui().Codex, nullptr);
    // The reference cast throws if the panel is of another type, so page is never null in a test
    // body.
    page = &dynamic_cast<UICodexPage&>(Ui().Codex->Panel());
    // Gives the heroes tab something to list, so that a page just opened has a selected entry.
    // Whoever is first among the available heroes will do; no test counts on a particular one.
    Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  }
  void Open() {
    page->Open();
    Frames(2);
    ASSERT_TRUE(page->activeInHierarchy());
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const auto& entry : page->Entries()) titles.push_back(entry->Title);
    return titles;
  }
  // Takes a position in the pool of views, not an index of an entry. The two agree only while the
  // list stands at its top.
  UICodexEntry& Row(int view) { return dynamic_cast<UICodexEntry&>(page->list()->View(view)); }
  std::string Text(const Label* label) { return label->text().toStdString(); }
  static QColor Color(const std::string& hex) { return QColor(QString::fromStdString(hex)); }

  UICodexPage* page = nullptr;
};

TEST_F(Codex, TheHeroesTabListsTheRecruitedHeroesAndOpensOnTheFirst) {
  // A second recruit, so that there is a row that must not be highlighted beside the selected one.
  Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  page->ChangeTab(UICodexPage::Glossary);  // each showing starts on the heroes, whatever was shown last
  Open();
  EXPECT_EQ(page->currentTab(), UICodexPage::Heroes);
  std::vector<std::string> names;
  for (const auto& hero : Game().RecruitedAdventurers()) names.push_back(hero->GetName());
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(Titles(), names);
  const Adventurer& first = *Game().RecruitedAdventurers().front();
  EXPECT_EQ(Text(page->selectedTitle()), first.GetName());
  EXPECT_EQ(Text(page->selectedText()), first.Record().description);
  EXPECT_TRUE(Row(0).selected());
  // The expected colours are read from the settings, so a new palette needs no change here.
  EXPECT_EQ(Row(0).borderImage()->bottom(), Color(UISettings::Instance().heroBorderHighlight.secondary));
  EXPECT_FALSE(Row(1).selected());
  EXPECT_EQ(page->TabButton(UICodexPage::Heroes).picture()->top(),
            Color(UISettings::Instance().tabIconHiglight.primary));
  // The glossary was the last tab chosen before the page opened, so this also shows that its
  // highlight was taken back.
  EXPECT_EQ(page->TabButton(UICodexPage::Glossary).picture()->top(), Color(UISettings::Instance().tabIcon.primary));
}

TEST_F(Codex, TheArenasTabListsArenasFoughtOrPurified) {
  // Has to come before the arenas are fetched: the paid areas decide how many are unlocked, and
  // the test needs two.
  Data().PaidAreas() = 3;
  std::vector<Arena*> arenas = Game().GetUnlockedArenas();
  ASSERT_GE(arenas.size(), 2u);
  // Takes away both reasons for being listed, kills and purification, so that each can be given
  // back to one arena alone.
  for (Arena* arena : arenas) {
    arena->SetKillCount(0);
    arena->SetWasPurified(false);
  }
  arenas[1]->SetWasPurified(true);  // level 0, but purified
  Open();
  page->ChangeTab(UICodexPage::Arenas);
  EXPECT_EQ(Titles(), (std::vector<std::string>{arenas[1]->NameNoPlus()}))
      << "a level-0 arena never purified is left out";
  EXPECT_EQ(Text(page->selectedText()), arenas[1]->HarvestDescription());

  // This arena was never purified, so it now gets in by its level alone.
  arenas[0]->SetKillCount(arenas[0]->HarvestFrequency());  // level 1
  // The page is already on this tab; choosing it again has to rebuild the entries from the current
  // state.
  page->ChangeTab(UICodexPage::Arenas);
  // Once an arena has a level its two names differ. Were they equal, the next check couldn't tell
  // which one the codex uses.
  ASSERT_NE(arenas[0]->Name(), arenas[0]->NameNoPlus());
  // The order is that of the unlocked arenas, not of qualifying: the first arena came in last and
  // still stands on top.
  EXPECT_EQ(Titles(), (std::vector<std::string>{arenas[0]->NameNoPlus(), arenas[1]->NameNoPlus()}))
      << "the codex names the arena, not its level";
}

TEST_F(Codex, TheTipsTabListsOnlyTheTutorialsMetInTheirFixedOrder) {
  // Three tutorials are marked as seen, one bit each, but only two of them are expected in the
  // list.
  Data().AutoTutorialsSeen = static_cast<std::int32_t>(AutoTutorials::Resting) |
                             static_cast<std::int32_t>(AutoTutorials::Aspects) |
                             static_cast<std::int32_t>(AutoTutorials::CombatSetup);
  Open();
  page->ChangeTab(UICodexPage::Tips);
  std::vector<std::string> expected;
  for (const Tutorial& tip : TutorialSettings::Instance().GetUnlockedAutoTips()) expected.push_back(tip.Title);
  ASSERT_EQ(expected.size(), 2u) << "a tutorial the help screen does not offer again is not listed";
  EXPECT_EQ(Titles(), expected);
  EXPECT_EQ(page->Entries()[0]->Image.icon, UISettings::Instance().HelpButton.icon);
}

TEST_F(Codex, AnEmptyTabSaysWhyAndShowsNoEntryOfTheTabBefore) {
  // With no bit set, no tutorial counts as met, which leaves the tips tab empty.
  Data().AutoTutorialsSeen = 0;
  Open();
  // The heroes tab must have filled the title first, or finding it blank after the change would
  // prove nothing.
  ASSERT_FALSE(Text(page->selectedTitle()).empty());
  EXPECT_FALSE(page->emptyText()->shown());
  page->ChangeTab(UICodexPage::Tips);
  EXPECT_TRUE(page->Entries().empty());
  EXPECT_TRUE(page->emptyText()->shown());
  EXPECT_EQ(Text(page->selectedTitle()), "");
  EXPECT_EQ(Text(page->selectedText()), "");
  EXPECT_EQ(page->SelectedEntry(), nullptr);
}

TEST_F(Codex, TheSelectionFollowsTapsAndOnlyTheRowShowingItIsHighlighted) {
  Open();
  page->ChangeTab(UICodexPage::Glossary);
  const std::vector<CodexEntry>& glossary = TutorialSettings::Instance().glossaryEntries;
  // With more entries than views, scrolling has to reuse views, which the highlight check further
  // down depends on.
  ASSERT_GT(glossary.size(), static_cast<std::size_t>(page->list()->PoolSize()))
      << "the glossary is longer than the list's views";
  ASSERT_EQ(page->Entries().size(), glossary.size());
  EXPECT_EQ(Text(page->selectedTitle()), glossary[0].Title);

  // Nothing has scrolled yet, so view 2 shows entry 2.
  Row(2).button()->click();
  EXPECT_EQ(Text(page->selectedTitle()), glossary[2].Title);
  EXPECT_EQ(Text(page->selectedText()), glossary[2].Value);
  EXPECT_TRUE(Row(2).selected());
  EXPECT_FALSE(Row(0).selected());

  // Tapping the selected entry again changes nothing.
  page->selectedText()->SetText("unchanged");
  Row(2).button()->click();
  EXPECT_EQ(Text(page->selectedText()), "unchanged");

  // Scrolled to the end, the views show other entries: none of them is highlighted.
  InfiniteScroll& list = *page->list();
  list.Content().SetContentY(list.contentHeight());
  Frames(2);
  for (int i = 0; i < list.PoolSize(); ++i) {
    // A negative index means that the view shows no entry at present, so its highlight says
    // nothing.
    if (list.ShownIndex(i) < 0) continue;
    // Compares by entry, not by view. View 2 was highlighted before the scroll and must lose that
    // once it shows another entry, and the check still holds should some view show entry 2.
    EXPECT_EQ(Row(i).selected(), list.ShownIndex(i) == 2) << "view " << i << " shows " << list.ShownIndex(i);
  }

  // Another tab moves the selection to its first entry.
  page->ChangeTab(UICodexPage::Heroes);
  EXPECT_EQ(page->SelectedEntry(), page->Entries().front());
  // The glossary was left scrolled to its end, so the change of tab must also bring view 0 back to
  // the first entry.
  EXPECT_TRUE(Row(0).selected());
}

}  // namespace
}  // namespace zv::test
