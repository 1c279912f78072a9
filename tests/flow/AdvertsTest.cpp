// Rewarded adverts: charges, the reward off a phone and with a ticket, the two networks taking turns
// on a phone, and results that must not pay twice.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "flow/AdvertNetworks.h"

namespace zv::tables_test {
namespace {

// The reward dialog as the game manager opens it, with the gem charges it saw when it opened.
struct FakeRewardDialog : RewardScreens {
  // One opening of the dialog. The defaulted comparison lets a test compare the whole history with
  // a literal list, so an extra, missing or reordered opening fails as well.
  struct Shown {
    PostAdMode mode;
    bool canWatchAgain;
    int gemChargesSeen;
    bool operator==(const Shown&) const = default;
  };
  // The charges are read through data at the moment of the call, so each record tells whether the
  // dialog opened before or after a charge was taken. A dialog that was given no save data records
  // -1.
  void ShowReward(PostAdMode mode, int /*gems*/, bool canWatchAgain) override {
    shown.push_back({mode, canWatchAgain, data ? data->GemCharges : -1});
  }
  // Not owned. The fixture points it at the save data of its game.
  const SaveData_New* data = nullptr;
  std::vector<Shown> shown;
};

// Joins the game to both fake networks and the recording dialog, with 2 gold and 3 gem charges in
// the save. On a phone ShowAd only starts an advert; its result arrives with platform.Pump(), so
// the tests check the state on both sides of that call.
class Adverts : public TablesTest {
 protected:
  // Start() has to come first, since the lines after it dereference the game.
  Adverts() {
    Start();
    networks = std::make_unique<AdvertNetworks>(*game, &platform.videoAdverts, &platform.interstitialAdverts);
    GameHooks hooks;
    hooks.achievements = &achievements;
    hooks.adverts = networks.get();
    game->ConnectHooks(hooks);
    Data().GoldAdCharges() = 2;
    Data().GemCharges = 3;
    // The current set of screens is fetched, changed in one place and handed back, so the screens
    // connected earlier stay as they were.
    GameScreens screens = game->Screens();
    dialog.data = &Data();
    screens.rewards = &dialog;
    game->ConnectScreens(screens);
  }
  // Members of this class are destroyed before those of the base, so without the reset the
  // networks would be gone while the game was still subscribed to them.
  ~Adverts() override { game.reset(); }  // it stops listening to the networks as it goes

  // A phone whose networks have an advert each.
  void OnAPhone() {
    // The device flag and the ready placement are set before the networks are initialized, and the
    // pump then delivers what the initialization asked for.
    platform.device.mobile = true;
    platform.videoAdverts.ready = {"rewardedVideo"};
    networks->InitializeNetworks();
    platform.Pump();
  }
  int Watched() const { return platform.analytics.Count("Ad_Watched"); }

  std::unique_ptr<AdvertNetworks> networks;
  FakeRewardDialog dialog;
};

using Shown = FakeRewardDialog::Shown;

TEST_F(Adverts, OffAPhoneEveryKindIsGrantedAtOnce) {
  SettingsSet set = TableSettings();
  // The three amounts differ so that the result shows which one was paid: with all 3 charges left
  // it is the first, 5.
  set.iap.AdsGemsBonuses = {5, 10, 20};
  set.iap.VIPFightBoostDuration = 900;
  ScopedSettings scoped(set);
  const std::int64_t gold = game->PlayerGold();

  game->ShowAd(AdType::Gold);
  EXPECT_EQ(game->PlayerGold(), gold + GlobalSettings::Instance().PlantGold());
  EXPECT_EQ(Data().GoldAdCharges(), 1);
  EXPECT_TRUE(game->PlantTimer().Started()) << "the charge comes back with time";

  const int gems = game->PlayerGems();
  game->ShowAd(AdType::Gems);
  EXPECT_EQ(game->PlayerGems(), gems + 5) << "the first of the day's three";
  EXPECT_EQ(Data().GemCharges, 2);

  // Starting from 100 tells replacing from adding, which would give 1000 rather than 900.
  game->SetFightBoostTimer(100);
  game->ShowAd(AdType::Timers);
  EXPECT_EQ(game->FightBoostTimer(), 900.0f) << "replaces what was left";

  // The rest reward goes to the hero of the tile in CurrentRosterIconAd, so the tile has to be in
  // place before ShowAd.
  test::FakeRosterTile tile;
  Adventurer hero;
  hero.SetIsResting(true);
  tile.hero = &hero;
  game->CurrentRosterIconAd = &tile;
  game->ShowAd(AdType::Rest);
  EXPECT_FALSE(hero.IsResting());

  EXPECT_EQ(Watched(), 4);
  EXPECT_TRUE(platform.videoAdverts.shown.empty()) << "no network off a phone";
  // The dialog follows every reward but the rest's; the gem dialog opens before its charge is taken.
  EXPECT_EQ(
      dialog.shown,
      (std::vector<Shown>{{PostAdMode::Gold, true, 3}, {PostAdMode::Gems, true, 3}, {PostAdMode::Timers, false, 2}}));
  EXPECT_EQ(Events().back(), "Ad_Watched Ad_Watched=Rest");
}

TEST_F(Adverts, WithoutAChargeNothingIsShownOrGranted) {
  OnAPhone();
  Data().GemCharges = 0;
  Data().GoldAdCharges() = 0;
  const int gems = game->PlayerGems();
  for (AdType type : {AdType::Gems, AdType::Gold}) {
    game->ShowAd(type);
    // The kind asked for is remembered even when the request is refused.
    EXPECT_EQ(game->CurrentAd(), type);
  }
  // An advert started by mistake would deliver its result here, before the checks below.
  platform.Pump();
  EXPECT_EQ(game->PlayerGems(), gems);
  EXPECT_TRUE(platform.videoAdverts.shown.empty());
  EXPECT_TRUE(platform.interstitialAdverts.shown.empty());
  EXPECT_EQ(Watched(), 0);
  EXPECT_EQ(dialog.shown, (std::vector<Shown>{{PostAdMode::Nothing, true, 0}, {PostAdMode::Nothing, true, 0}}));
}

TEST_F(Adverts, AFinishedWorkshopAdvertBoostsTheJobThenShowsTheDialog) {
  bool boosted = false;
  // The order of boost and dialog can only be seen from inside the callback. The flag proves that
  // the callback ran, as its own check would otherwise be passed over silently.
  game->boostWorkshopSlot = [&] {
    boosted = true;
    EXPECT_TRUE(dialog.shown.empty()) << "the job is boosted before the dialog says so";
  };
  game->ShowAd(AdType::Workshop);
  EXPECT_TRUE(boosted);
  EXPECT_EQ(dialog.shown, (std::vector<Shown>{{PostAdMode::Workshop, false, 3}}));
}

TEST_F(Adverts, AnAdvertTicketGrantsAtOnceOnAPhone) {
  OnAPhone();
  // Starting from 2 shows that one ticket is taken, not all of them. There is no pump in this
  // test: the reward has to be there when ShowAd returns.
  Data().InstantAdTicket = 2;
  game->ShowAd(AdType::Timers);
  EXPECT_TRUE(game->FightsBoosted());
  EXPECT_EQ(Data().InstantAdTicket, 1);
  EXPECT_TRUE(platform.videoAdverts.shown.empty());
  EXPECT_FALSE(game->ShowingAd());
}

TEST_F(Adverts, OnAPhoneTheNetworksTakeTurnsAndEachFinishedAdvertPaysOnce) {
  OnAPhone();
  ASSERT_TRUE(game->IsAdReady());
  const std::int64_t gold = game->PlayerGold();
  const int plant = GlobalSettings::Instance().PlantGold();

  game->ShowAd(AdType::Gold);
  EXPECT_EQ(platform.videoAdverts.shown, std::vector<std::string>{"rewardedVideo"});
  EXPECT_TRUE(game->ShowingAd());
  EXPECT_EQ(game->PlayerGold(), gold) << "not before the network's answer";
  platform.Pump();
  EXPECT_EQ(game->PlayerGold(), gold + plant);
  // A second answer for the same advert finds none being shown.
  game->HandleShowResult(AdResult::Finished);
  EXPECT_EQ(game->PlayerGold(), gold + plant);

  // The turn passes on after each advert shown, so the counts are checked for both networks: one
  // more for the interstitial, still one for the video.
  game->ShowAd(AdType::Gold);
  EXPECT_EQ(platform.interstitialAdverts.shown.size(), 1u) << "the interstitial network's turn";
  EXPECT_EQ(platform.videoAdverts.shown.size(), 1u);
  platform.Pump();
  EXPECT_EQ(game->PlayerGold(), gold + std::int64_t{2} * plant);
  // Both of the fixture's gold charges are spent, one for each paid advert; the repeated answer
  // took none.
  EXPECT_EQ(Data().GoldAdCharges(), 0);
  EXPECT_EQ(Watched(), 2);
}

TEST_F(Adverts, ASkippedOrFailedAdvertGrantsNothingAndNoReadyNetworkShowsNothing) {
  OnAPhone();
  // The first advert goes to the video network and is skipped. The turn passes on all the same, so
  // the failure prepared further down is set on the interstitial network.
  platform.videoAdverts.nextResult = IRewardedVideoNetwork::Result::Skipped;
  game->ShowAd(AdType::Timers);
  platform.Pump();
  EXPECT_FALSE(game->FightsBoosted());
  EXPECT_FALSE(game->ShowingAd());
  EXPECT_EQ(dialog.shown, (std::vector<Shown>{{PostAdMode::Failed, true, 3}}));

  platform.interstitialAdverts.nextRewardSuccess = false;
  game->ShowAd(AdType::Timers);
  platform.Pump();
  EXPECT_FALSE(game->FightsBoosted());
  platform.Pump();  // the next interstitial advert, asked for after that one

  // Neither network has an advert now: the interstitial one is asked for another.
  platform.videoAdverts.ready.clear();
  // Set before the new networks are initialized, so that their first request brings no advert.
  platform.interstitialAdverts.fill = false;
  networks = std::make_unique<AdvertNetworks>(*game, &platform.videoAdverts, &platform.interstitialAdverts);
  GameHooks hooks;
  hooks.adverts = networks.get();
  game->ConnectHooks(hooks);
  networks->InitializeNetworks();
  platform.Pump();
  // Counted after the initialization has made its own request, so the one added below comes from
  // ShowAd alone.
  const std::size_t requests = platform.interstitialAdverts.requested.size();
  game->ShowAd(AdType::Timers);
  EXPECT_FALSE(game->ShowingAd());
  EXPECT_EQ(platform.interstitialAdverts.requested.size(), requests + 1);
  EXPECT_EQ(Watched(), 0);
  EXPECT_EQ(dialog.shown.back(), (Shown{PostAdMode::NotReady, true, 3}));
}

TEST_F(Adverts, TheNetworksAreSetUpWithTheGamesIdentifiersAndPrivacyChoices) {
  OnAPhone();
  EXPECT_EQ(platform.videoAdverts.gameId.size(), 7u);
  // Finding no character outside the digits gives npos, so the identifier is made of digits only.
  EXPECT_EQ(platform.videoAdverts.gameId.find_first_not_of("0123456789"), std::string::npos);
  const auto& configured = platform.interstitialAdverts.configuration;
  // Stops the test here if nothing was configured, because the lines below dereference it.
  ASSERT_TRUE(configured);
  const AdvertIdentifiers ids;
  EXPECT_EQ(configured->appId, ids.appId);
  EXPECT_EQ(configured->zoneId, ids.zoneId);
  // A fixed prefix and 18 hexadecimal digits each.
  EXPECT_EQ(ids.appId.substr(0, 3), "app");
  EXPECT_EQ(ids.zoneId.substr(0, 2), "vz");
  EXPECT_EQ(ids.appId.substr(3).find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(ids.appId.size() - 3, 18u);
  EXPECT_EQ(ids.zoneId.size() - 2, 18u);
  EXPECT_EQ(configured->options.userId, "Guild member");
  EXPECT_EQ(configured->options.custom, (std::map<std::string, std::string>{{"test", "test_string"}}));
  using Privacy = IInterstitialNetwork::Privacy;
  EXPECT_EQ(configured->options.privacy, (std::vector<Privacy>{{"GDPR", true, "1"}, {"CCPA", true, "0"}}));
  // The first advert is asked for at once; an expired one is replaced for its zone.
  EXPECT_EQ(platform.interstitialAdverts.requested, std::vector<std::string>{ids.zoneId});
  ASSERT_TRUE(networks->InterstitialLoaded());
  platform.interstitialAdverts.Expire(ids.zoneId);
  platform.Pump();
  EXPECT_EQ(platform.interstitialAdverts.requested.size(), 2u);
}

TEST_F(Adverts, TheGoldRechargeCreditsWholePeriodsUpToTheCap) {
  // The overrun is how many seconds ago the timer ended. With a period of 3600, an overrun of 4000
  // credits one charge for the period that ended and one for the whole period inside the overrun;
  // the remaining 400 shorten the next one to 3200. An overrun of 8000 is worth 1 + 2 = 3 charges,
  // which fills a cap of 3 and leaves the timer stopped.
  struct Case {
    const char* name;
    int cap;
    int charges;
    float overrun;
    int chargesAfter;
    float restartIn;  // 0: the recharge stays stopped
  };
  const Case cases[] = {
      {"two periods' worth below the cap", 5, 0, 4000, 2, 3200},
      {"enough to fill the cap", 3, 0, 8000, 3, 0},
      {"already full", 3, 3, 8000, 3, 0},
      {"on time", 5, 1, 0, 2, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsSet set = TableSettings();
    set.global.PlantTimer = 3600;
    set.global.PlantMaxCharges = c.cap;
    ScopedSettings scoped(set);
    // A timer left running by the case before would make Started() true whatever the call below
    // does.
    game->PlantTimer().StopTimer();
    Data().GoldAdCharges() = c.charges;
    game->OnPlantTimerFinished(c.overrun);
    EXPECT_EQ(Data().GoldAdCharges(), c.chargesAfter);
    EXPECT_EQ(game->PlantTimer().Started(), c.restartIn > 0);
    if (c.restartIn > 0) {
      EXPECT_FLOAT_EQ(game->PlantTimer().TimeRemainingf(), c.restartIn);
    }
  }
}

TEST_F(Adverts, AGoldAdvertRestartsAStoppedRechargeAndLeavesARunningOneAlone) {
  game->PlantTimer().StopTimer();
  game->ShowAd(AdType::Gold);
  ASSERT_TRUE(game->PlantTimer().Started());
  const auto period = static_cast<float>(GlobalSettings::Instance().PlantTimer);
  EXPECT_FLOAT_EQ(game->PlantTimer().TimeRemainingf(), period);
  // 100 is far from a full period, so a restart would show in the remaining time.
  game->PlantTimer().StartTimer(100, false);
  game->ShowAd(AdType::Gold);
  EXPECT_FLOAT_EQ(game->PlantTimer().TimeRemainingf(), 100) << "a running recharge is not started over";
  EXPECT_EQ(Data().GoldAdCharges(), 0);
  // A gold reward granted with no charge left (a late result) takes none below 0.
  game->ShowAd(AdType::Gold);
  // The refused request takes no charge but leaves Gold as the current advert, which is what
  // PostAdSuccess then rewards.
  EXPECT_EQ(dialog.shown.back(), (Shown{PostAdMode::Nothing, true, 3}));
  game->PostAdSuccess();
  EXPECT_EQ(Data().GoldAdCharges(), 0);
}

}  // namespace
}  // namespace zv::tables_test
