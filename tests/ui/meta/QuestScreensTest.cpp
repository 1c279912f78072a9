// The daily-quest screens over the real main scene: the page and its cards, claiming and re-rolling,
// the new-quests popup, the completed-quest card that comes up after play, and that a card pays only a
// quest that is still active.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "clock/TimerManager.h"
#include "core/AbbrevationUtility.h"
#include "core/settings/QuestsSettings.h"
#include "core/settings/UISettings.h"
#include "flow/DailyQuest.h"
#include "rules/world/Arena.h"
#include "ui/meta/UIQuestPage.h"
#include "ui/meta/UIQuestPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"

namespace zv::test {
namespace {

// Starts a real game for each test, raises the guild level and empties the quest list, so that a
// test begins with no quests. Tests put quests in with Add, which changes only the manager's list.
// A screen picks them up on Open, Refresh, Init or Activate, so one of these has to follow before
// a card is read. The three panels share that one list, which is why a claim on one shows on the
// others.
class QuestScreens : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Data().GuildLevel() = 10;
    Data().PaidAreas() = 1;
    // The cast is to a reference, so a panel of another type throws here instead of leaving a null
    // pointer for the tests. The interface owns the panels; these pointers only borrow them.
    page = &dynamic_cast<UIQuestPage&>(Ui().QuestPage->Panel());
    popup = &dynamic_cast<UINewQuestPanel&>(Ui().NewQuestsPanel->Panel());
    card = &dynamic_cast<UIQuestPanel&>(Ui().QuestCompletedPanel->Panel());
    // Last, so that quests which came with the start are gone too. The tests address cards by
    // index and count the list from zero.
    Quests().ClearQuests();
  }
  QuestManager& Quests() { return Game().QuestManagerValue(); }
  // Builds the quest from its stored form, so any progress can be set without playing for it. The
  // manager puts it at the end of the list, where back() finds it. The shared pointer lets a test
  // still read the reward after a claim has taken the quest off the list.
  std::shared_ptr<DailyQuest> Add(QuestType type, std::int64_t max, std::int64_t progress = 0,
                                  QuestReward reward = QuestReward::Gold, std::string target = "",
                                  QuestDifficulty difficulty = QuestDifficulty::Easy) {
    StoredDailyQuest stored;
    stored.maxProgress = max;
    stored.currentProgress = progress;
    stored.difficulty = difficulty;
    stored.questType = type;
    stored.questReward = reward;
    stored.target = std::move(target);
    Quests().LoadQuests({stored});
    return Quests().ActiveQuests().back();
  }
  // The front of the unlocked arenas gives a Defeat quest a target that the game knows and that
  // can be fought. The list must not be empty.
  std::string ArenaId() { return Game().GetUnlockedArenas().front()->ID(); }
  // Must return void, as ASSERT_TRUE does in a helper. The two frames let the opened page settle
  // before its state in the hierarchy is read.
  void OpenPage() {
    page->Open();
    Frames(2);
    ASSERT_TRUE(page->activeInHierarchy());
  }
  // Cards without a quest stay in the list and are merely inactive, so the length of the list says
  // nothing about how many quests are shown.
  int ShownCards(const std::vector<UIQuestPanel*>& cards) {
    int shown = 0;
    for (UIQuestPanel* each : cards) shown += each->active() ? 1 : 0;
    return shown;
  }
  static std::string Text(const Label* label) { return label->text().toStdString(); }
  std::int64_t Gold() { return Data().PlayerGoldLong(); }

  UIQuestPage* page = nullptr;
  UINewQuestPanel* popup = nullptr;
  UIQuestPanel* card = nullptr;
};

TEST_F(QuestScreens, ThePageShowsACardPerActiveQuestAndTheCountAgainstTheCap) {
  // The cap is pinned first because the count texts in these tests spell it out, as in "3/15".
  ASSERT_EQ(UIQuestPage::kCards, 15);
  OpenPage();
  EXPECT_EQ(ShownCards(page->Cards()), 0);
  EXPECT_EQ(Text(page->countText()), "") << "no quest, no count";

  for (int i = 0; i < 3; ++i) Add(QuestType::Harvest, 5);
  page->Refresh();
  EXPECT_EQ(ShownCards(page->Cards()), 3);
  EXPECT_EQ(Text(page->countText()), "3/15");
  // Cards follow the order of the active list, which the other tests rely on when they press a
  // card by its index.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(page->Cards()[i]->Quest(), Quests().ActiveQuests()[i]);

  TimerManager::Instance()->networkFailed = true;
  page->Refresh();
  EXPECT_EQ(Text(page->timerText()), "") << "no network time, no timer line";
  // The flag belongs to the shared TimerManager and stays up until it is lowered; the timer line
  // expected next needs it down.
  TimerManager::Instance()->networkFailed = false;
  page->Refresh();
  // Only the wording and the number are spelled out. The duration is asked of the game, so the
  // check does not depend on how much time is left.
  EXPECT_EQ(Text(page->timerText()), "5 more quests in " + Game().GemsRemainingDuration());
  EXPECT_FALSE(page->emptyText()->shown());
}

// An empty page says why: all claimed for today, or a guild too young for quests, to which a new day
// brings none, so no line promises them.
TEST_F(QuestScreens, AnEmptyPageSaysWhenQuestsCome) {
  OpenPage();
  EXPECT_TRUE(page->emptyText()->shown());
  EXPECT_EQ(Text(page->emptyText()), UIQuestPage::kNoQuestsToday);
  EXPECT_NE(Text(page->timerText()), "");

  // One level below the minimum is the edge case. The page is already open, so Refresh alone has
  // to change both texts.
  Data().GuildLevel() = QuestManager::kMinimumGuildLevel - 1;
  page->Refresh();
  EXPECT_EQ(Text(page->emptyText()), UIQuestPage::kQuestsFromLevel5);
  EXPECT_EQ(Text(page->timerText()), "");
}

// A Defeat quest without a target, or whose arena the game does not know (an identifier is never shown
// to the player), cannot be shown: the page drops it, and so does the completed-quest card.
TEST_F(QuestScreens, APageDropsADefeatQuestWithoutTargetAndTheNextQuestTakesItsCard) {
  Add(QuestType::Harvest, 5);
  Add(QuestType::Defeat, 0, 0, QuestReward::Gems, "");
  Add(QuestType::Defeat, 2, 0, QuestReward::Gems, "arena_nobody_authored");
  auto gold = Add(QuestType::Gold, 1000);
  OpenPage();
  // Four quests went in and the two Defeat quests are gone from the manager's own list, not just
  // hidden. So the gold quest moves from place 3 to place 1, and no gap is left among the cards.
  ASSERT_EQ(Quests().ActiveQuests().size(), 2u);
  EXPECT_EQ(page->Cards()[1]->Quest(), gold);
  EXPECT_EQ(ShownCards(page->Cards()), 2);
  EXPECT_EQ(Text(page->countText()), "2/15") << "the count is of the quests shown";

  Add(QuestType::Defeat, 0, 0, QuestReward::Gems, "");  // 0 of 0: completed
  auto done = Add(QuestType::Harvest, 2, 2);
  // The list now holds Harvest 0/5, Gold, the Defeat quest without a target, and the finished
  // Harvest quest. Init passes over the first two, drops the third although it counts as
  // completed, and takes the fourth, which leaves three.
  ASSERT_TRUE(card->Init());
  EXPECT_EQ(card->Quest(), done);
  EXPECT_EQ(Quests().ActiveQuests().size(), 3u);
}

TEST_F(QuestScreens, EachKindOfQuestShowsItsTaskPictureAndReward) {
  const UISettings& pictures = UISettings::Instance();
  const std::string arena = ArenaId();
  Arena& raised = *Game().GetArenaByID(arena);
  // Enough kills to raise the arena, so that its name carries a plus. Without this Name and
  // NameNoPlus would be equal, and the description check could not tell which of them the card
  // uses.
  raised.SetKillCount(2 * raised.HarvestFrequency());
  ASSERT_NE(raised.Name(), raised.NameNoPlus()) << "the level shows on the map, not in the quest";
  // One quest and the texts its card must show. An empty portrait means the picture is not
  // checked; an empty mainText means that the main button must be hidden.
  struct Case {
    QuestType type;
    std::int64_t max;
    QuestDifficulty difficulty;
    std::string target;
    std::string description;
    std::string portrait;
    std::string mainText;
  };
  // The two Upgrade rows differ only in difficulty, which picks the range of levels in the text:
  // +4 to +6 for Easy, +13 or higher for Legendary. The type alone does not settle the
  // description.
  const Case cases[] = {
      {QuestType::Upgrade, 2, QuestDifficulty::Easy, "", "Upgrade items to +4, +5 or +6", pictures.workshopIcon.icon,
       "Upgrade"},
      {QuestType::Upgrade, 2, QuestDifficulty::Legendary, "", "Upgrade items to +13 or higher",
       pictures.workshopIcon.icon, "Upgrade"},
      {QuestType::Defeat, 3, QuestDifficulty::Easy, arena, "Clear " + raised.NameNoPlus(), "", "Fight"},
      {QuestType::Harvest, 4, QuestDifficulty::Easy, "", "Harvest enemies", pictures.purifyIconGray.icon, ""},
      {QuestType::Damage, 40, QuestDifficulty::Hard, "", "Deal damage", pictures.fightInProgressIconGray.icon, ""},
      {QuestType::Healing, 40, QuestDifficulty::Easy, "", "Heal adventurers in combat", pictures.HealingIcon.icon, ""},
      {QuestType::Gold, 9876, QuestDifficulty::Easy, "", "Obtain gold from defeating enemies",
       pictures.goldSpriteCircleGray.icon, ""},
      {QuestType::Ad, 1, QuestDifficulty::Hard, "", "Watch an ad", pictures.WatchAdIcon.icon, "Watch"},
      {QuestType::Ad, 3, QuestDifficulty::Legendary, "", "Watch three ads", pictures.WatchAdIcon.icon, "Watch"},
  };
  // One card takes every case in turn, so anything a previous quest left on it, such as a button
  // or a text, would show up as a failure in the next.
  UIQuestPanel& shown = *page->Cards()[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    auto quest = Add(c.type, c.max, 0, QuestReward::Gems, c.target, c.difficulty);
    ASSERT_TRUE(shown.Init(quest));
    EXPECT_EQ(Text(shown.description()), c.description);
    if (!c.portrait.empty()) {
      EXPECT_EQ(shown.portrait()->icon().toStdString(), c.portrait);
    }
    // The expected number comes from the same AbbreviateNumber the game has, so this checks the
    // layout of the line. The shortened form itself is checked by the literal text for the big
    // gold quest below.
    EXPECT_EQ(Text(shown.progress()), "Progress: 0/" + AbbrevationUtility::AbbreviateNumber(static_cast<float>(c.max)));
    EXPECT_EQ(Text(shown.rewardValue()), "+" + std::to_string(quest->RewardValue()));
    EXPECT_EQ(shown.rewardIcon()->icon().toStdString(), pictures.gemSpriteFancy.icon);
    EXPECT_TRUE(shown.rewardIcon()->grey()) << "the reward is grey until the quest is completed";
    EXPECT_EQ(Text(shown.mainText()), c.mainText);
    EXPECT_EQ(shown.mainButton()->shown(), !c.mainText.empty()) << "no button that would lead nowhere";
  }
  // Large numbers are abbreviated; a completed quest says so and pays in colour.
  auto big = Add(QuestType::Gold, 2'500'000, 1'200'000);
  ASSERT_TRUE(shown.Init(big));
  // Thousands are kept as the unit even above a million: 1,200,000 of 2,500,000 reads
  // 1,200K/2,500K.
  EXPECT_EQ(Text(shown.progress()), "Progress: 1,200K/2,500K");
  // Add pays Gold unless told otherwise, so the card that has shown gems up to the big quest must
  // now carry the gold picture, and in colour.
  auto done = Add(QuestType::Harvest, 4, 4);
  ASSERT_TRUE(shown.Init(done));
  EXPECT_EQ(Text(shown.progress()), "Completed!");
  EXPECT_FALSE(shown.rewardIcon()->grey());
  EXPECT_TRUE(shown.CompletionPlaying());
  EXPECT_EQ(Text(shown.mainText()), "Claim");
  EXPECT_EQ(shown.rewardIcon()->icon().toStdString(), pictures.goldSpriteCircleFancy.icon);
}

TEST_F(QuestScreens, ClaimingOnThePagePaysRemovesTheQuestAndLowersTheGuildBadge) {
  auto done = Add(QuestType::Harvest, 4, 4, QuestReward::Gold);
  Add(QuestType::Damage, 100);
  // The badge is set by hand, not counted from the quests: only one quest here is completed. The
  // check is therefore that a claim takes one off, 2 to 1, and not that the badge is counted anew.
  Ui().GuildTabButton->SetNotificationCount(2);
  OpenPage();
  const std::int64_t before = Gold();
  page->Cards()[0]->mainButton()->click();
  // The reward is read after the claim from the test's own pointer, since the quest has left the
  // active list by then.
  EXPECT_EQ(Gold(), before + done->RewardValue());
  ASSERT_EQ(Quests().ActiveQuests().size(), 1u);
  EXPECT_EQ(Quests().ActiveQuests()[0]->GetQuestType(), QuestType::Damage);
  EXPECT_EQ(ShownCards(page->Cards()), 1) << "the page follows at once";
  EXPECT_EQ(Ui().GuildTabButton->NotificationCount(), 1);

  auto gems = Add(QuestType::Gold, 10, 10, QuestReward::Gems, "", QuestDifficulty::Hard);
  page->Refresh();
  const int gemsBefore = Data().Gems;
  // The gem quest was added behind the Damage quest that remained, so it sits on card 1. The gem
  // amount goes to a different balance than the gold of the first claim.
  page->Cards()[1]->mainButton()->click();
  EXPECT_EQ(Data().Gems, gemsBefore + gems->RewardValue());
  // A Hard quest takes entry 2 of the gem rewards, so the entries must stay in the order of
  // difficulty.
  EXPECT_EQ(gems->RewardValue(), QuestsSettings::Instance().QuestGemsRewards[2]);
}

TEST_F(QuestScreens, OneRerollADayOnlyForQuestsNotCompletedAndNotAdverts) {
  Add(QuestType::Harvest, 5);
  Add(QuestType::Harvest, 5, 5);
  Add(QuestType::Ad, 1);
  // The flag is part of the game's data. It has to be down before the page opens, because once it
  // is up no card offers a re-roll, as the loop further down checks.
  Data().WasDailyQuestRerolled() = false;
  OpenPage();
  const auto& cards = page->Cards();
  EXPECT_TRUE(cards[0]->rewindButton()->shown());
  EXPECT_FALSE(cards[1]->rewindButton()->shown()) << "completed";
  EXPECT_FALSE(cards[2]->rewindButton()->shown()) << "an advert quest";

  // A bare pointer, kept only to compare identity. It is not followed after the click, when the
  // list no longer holds that quest.
  const DailyQuest* old = Quests().ActiveQuests()[0].get();
  cards[0]->rewindButton()->click();
  ASSERT_EQ(Quests().ActiveQuests().size(), 3u);
  // Taken after the click, because it refers to the entry in the list: the new quest must stand
  // where the old one stood, with the list still three long.
  const auto& rolled = Quests().ActiveQuests()[0];
  EXPECT_NE(rolled.get(), old);
  EXPECT_NE(rolled->GetQuestType(), QuestType::Harvest) << "another type, at the same place";
  EXPECT_EQ(rolled->Reward(), QuestReward::Gold);
  EXPECT_TRUE(Data().WasDailyQuestRerolled());
  EXPECT_EQ(cards[0]->Quest(), rolled) << "the page shows the new quest";
  for (UIQuestPanel* each : cards) EXPECT_FALSE(each->rewindButton()->shown());

  // A second re-roll the same day does nothing, even when asked for directly.
  const DailyQuest* second = rolled.get();
  // The button is hidden by now, so the handler is called directly. The limit of one a day has to
  // hold in the handler as well as in what the card shows.
  cards[0]->OnRerollPressed();
  EXPECT_EQ(Quests().ActiveQuests()[0].get(), second);
}

TEST_F(QuestScreens, ANewDayOpensThePopupWithTheQuestsItBrought) {
  Data().GuildLevel() = 5;
  // What is drawn can vary, so no exact number is expected. Two pairs and an advert make five, and
  // one Defeat quest dropped for want of an arena leaves four, hence the lower bound.
  Quests().AddDailyQuests(2, true);
  Frames(2);
  ASSERT_TRUE(popup->activeInHierarchy());
  EXPECT_EQ(Text(popup->title()), "You have new quests waiting for you!");
  // Read once the popup is up, so that the number of active cards can be compared with the quests
  // that are really in the list.
  const std::size_t added = Quests().ActiveQuests().size();
  EXPECT_GE(added, 4u) << "two pairs and an advert quest, less a Defeat quest that found no arena";
  int shown = 0;
  for (UIQuestPanel* each : popup->Cards()) {
    if (!each->active()) continue;
    ++shown;
    EXPECT_FALSE(each->rewindButton()->shown()) << "the popup offers no re-roll";
    EXPECT_FALSE(each->Quest()->GetQuestType() == QuestType::Defeat && each->Quest()->Target().empty());
  }
  EXPECT_EQ(shown, static_cast<int>(added));
  popup->closeButton()->click();
  EXPECT_FALSE(popup->active());
}

TEST_F(QuestScreens, APopupCardOfAQuestNoLongerActivePaysNothing) {
  // A Defeat quest that found no arena counts as completed (0 of 0); the page drops it, and even a card
  // that still holds it pays nothing.
  auto targetless = Add(QuestType::Defeat, 0, 0, QuestReward::Gems, "");
  auto harvest = Add(QuestType::Harvest, 2, 2);
  // The popup keeps places: the first quest leaves card 0 inactive and the harvest quest stays on
  // card 1. The page closes the gap, so there the same quest is on card 0.
  popup->Activate({targetless, harvest});
  EXPECT_FALSE(popup->Cards()[0]->active()) << "a quest that cannot be shown leaves no card";
  page->Refresh();
  ASSERT_EQ(Quests().ActiveQuests().size(), 1u);
  const int gems = Data().Gems;
  ASSERT_TRUE(popup->Cards()[0]->Init(targetless) == false);
  // The card is hidden, so its handler is called directly. The quest counts as completed and
  // promises gems, and only its absence from the active list keeps it from paying.
  popup->Cards()[0]->OnMainButtonPressed();
  EXPECT_EQ(Data().Gems, gems);

  // Claimed on the page, then tapped on the popup: paid once.
  const std::int64_t gold = Gold();
  page->Cards()[0]->mainButton()->click();
  EXPECT_EQ(Gold(), gold + harvest->RewardValue());
  // Pressed twice, since the popup card was given the quest before the claim. Each press has to
  // find that the quest is no longer active.
  popup->Cards()[1]->mainButton()->click();
  popup->Cards()[1]->mainButton()->click();
  EXPECT_EQ(Gold(), gold + harvest->RewardValue());
}

TEST_F(QuestScreens, TheCompletedQuestCardOffersEachCompletedQuestInTurnAndCloses) {
  Add(QuestType::Damage, 100);
  auto first = Add(QuestType::Harvest, 2, 2);
  // 41 of 40 counts as completed too: progress may run past the target.
  auto second = Add(QuestType::Healing, 40, 41);
  EXPECT_TRUE(card->Init());
  Frames(1);
  ASSERT_TRUE(card->activeInHierarchy());
  // The Damage quest at 0 of 100 comes first in the list but is passed over, as the card takes
  // completed quests only.
  EXPECT_EQ(card->Quest(), first);
  const std::int64_t gold = Gold();
  card->mainButton()->click();
  EXPECT_EQ(Gold(), gold + first->RewardValue());
  EXPECT_EQ(card->Quest(), second) << "the next completed quest";
  EXPECT_TRUE(card->active());
  card->mainButton()->click();
  EXPECT_FALSE(card->active()) << "none left: the card closes";
  EXPECT_EQ(Gold(), gold + first->RewardValue() + second->RewardValue());
  // With no completed quest left, Init reports false and there is nothing to open for.
  EXPECT_FALSE(card->Init());
}

// A quest claimed on the page leaves the completed-quest card and the new-quests popup at once: no Claim
// button stays for a quest already paid.
TEST_F(QuestScreens, AQuestClaimedOnThePageLeavesTheCompletedQuestCardAndThePopup) {
  auto done = Add(QuestType::Harvest, 2, 2);
  auto next = Add(QuestType::Damage, 40, 40);
  popup->Activate({done, next});
  ASSERT_TRUE(card->Init());
  ASSERT_EQ(card->Quest(), done);
  OpenPage();
  const std::int64_t gold = Gold();
  page->Cards()[0]->mainButton()->click();
  ASSERT_EQ(Gold(), gold + done->RewardValue());
  EXPECT_EQ(card->Quest(), next) << "the card moves on to the next completed quest";
  EXPECT_FALSE(popup->Cards()[0]->active());
  EXPECT_TRUE(popup->Cards()[1]->active());

  // Card 0 again: the page moved the remaining quest up after the first claim, while the popup
  // still has it on card 1.
  page->Cards()[0]->mainButton()->click();
  EXPECT_FALSE(card->active()) << "none left: the card closes";
  EXPECT_FALSE(popup->Cards()[1]->active());
  EXPECT_EQ(Gold(), gold + done->RewardValue() + next->RewardValue());
}

TEST_F(QuestScreens, TheCompletedQuestCardCountsFromHalfTheTargetToCompleted) {
  Add(QuestType::Damage, 40, 40);
  ASSERT_TRUE(card->Init());
  // A step of almost no time shows where the count starts: half of 40 is 20. The steps add up to
  // 0.0001, 0.3751, 0.7351 and 0.7451 seconds, which give 20, 30, 40 and then the word. The count
  // thus reads 40/40 for a moment before "Completed!" replaces it.
  Frames(1, 0.0001f);
  EXPECT_EQ(Text(card->progress()), "Progress: 20/40");
  Frames(1, 0.375f);  // halfway
  EXPECT_EQ(Text(card->progress()), "Progress: 30/40");
  Frames(1, 0.36f);  // 98.7 percent
  EXPECT_EQ(Text(card->progress()), "Progress: 40/40");
  Frames(1, 0.01f);
  EXPECT_EQ(Text(card->progress()), "Completed!");
  // More frames must neither restart the count nor bring the numbers back.
  Frames(3);
  EXPECT_EQ(Text(card->progress()), "Completed!");
}

TEST_F(QuestScreens, AFightsQuestCardComesUpWhenAFightCompletedAQuest) {
  auto defeat = Add(QuestType::Defeat, 1, 0, QuestReward::Gold, ArenaId());
  ASSERT_TRUE(Ui().hooks.initQuestCard);
  // The hook is called by hand, so no fight has to be played. The first call, with the quest at 0
  // of 1, shows that it opens nothing by itself.
  Ui().hooks.initQuestCard();
  EXPECT_FALSE(card->active()) << "nothing completed yet";
  // The quest only advances for its own target, so the same arena is named here as in Add; one
  // defeat takes it from 0 to 1 of 1.
  Quests().OnEnemyDefeated(ArenaId());
  ASSERT_TRUE(defeat->Completed());
  Ui().hooks.initQuestCard();
  EXPECT_TRUE(card->active());
  EXPECT_EQ(card->Quest(), defeat);
}

TEST_F(QuestScreens, TheMainButtonLeadsWhereAQuestIsDone) {
  // The order of adding fixes the cards used through the whole test: the advert on 0, the upgrade
  // on 1 and, later, the Defeat quest on 2.
  auto ad = Add(QuestType::Ad, 1);
  auto upgrade = Add(QuestType::Upgrade, 2);
  OpenPage();
  page->Cards()[0]->mainButton()->click();
  EXPECT_TRUE(Ui().PreGoldAdPanel->Panel().active()) << "the gold advert's offer";
  // The offer must be gone before the next press, since a popup that is still up would make the
  // game refuse the tab change.
  Ui().PreGoldAdPanel->Disable(false, true, true, false);

  auto defeat = Add(QuestType::Defeat, 2, 0, QuestReward::Gold, ArenaId());
  page->Refresh();
  ASSERT_TRUE(page->Cards()[2]->mainButton()->interactable()) << "its arena is ready to fight";
  page->Cards()[2]->mainButton()->click();
  Frames(2);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Map);
  EXPECT_TRUE(Ui().PreFightPanel->Panel().activeInHierarchy()) << "the arena's information, as a tap on it opens";
  EXPECT_FALSE(page->active()) << "leaving the Guild tab closes the page";
  Ui().PreFightPanel->Disable(false, true, true, false);
  // The press led to the Map tab and closed the page, so both the tab and the page have to be
  // brought back before the next card.
  Ui().GoToGuildTab();
  OpenPage();

  page->Cards()[1]->mainButton()->click();
  Frames(2);
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Workshop);
  EXPECT_TRUE(Ui().CraftingPanel->Panel().activeInHierarchy());

  // With a popup still up the tab change is refused (the popup closes instead): nothing else happens.
  Ui().GoToGuildTab();
  OpenPage();
  // Only the cards whose button changes the tab. The popup is raised anew in each round because
  // the refused press closes it.
  for (int card : {1, 2}) {
    SCOPED_TRACE(card);
    Ui().PreGoldAdPanel->Enable(false, true, false);
    Frames(1);
    page->Cards()[card]->mainButton()->click();
    Frames(2);
    EXPECT_EQ(Ui().CurrentTab(), Tabs::Guild);
    EXPECT_FALSE(Ui().PreGoldAdPanel->Panel().activeInHierarchy());
    EXPECT_FALSE(Ui().CraftingPanel->Panel().activeInHierarchy());
    EXPECT_FALSE(Ui().PreFightPanel->Panel().activeInHierarchy());
    EXPECT_TRUE(page->activeInHierarchy());
  }

  // A tutorial quest, completed, pays nothing.
  auto tutorial = std::make_shared<DailyQuest>(1, QuestDifficulty::Easy, QuestType::Tutorial, QuestReward::Gold, "");
  tutorial->SetCurrentProgress(1);
  ASSERT_TRUE(page->Cards()[3]->Init(tutorial));
  EXPECT_FALSE(page->Cards()[3]->mainButton()->shown());
  const std::int64_t gold = Gold();
  page->Cards()[3]->OnMainButtonPressed();
  EXPECT_EQ(Gold(), gold);
  (void)ad;
  (void)upgrade;
  (void)defeat;
}

}  // namespace
}  // namespace zv::test
