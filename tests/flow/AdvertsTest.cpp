// Rewarded adverts: charges, the reward off a phone and with a ticket, the two networks taking turns
// on a phone, and results that must not pay twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "flow/AdvertNetworks.h"

namespace zv::tables_test {
namespace {

// The reward dialog as the game manager opens it, with the gem charges it saw when it opened.
struct FakeRewardDialog : RewardScreens {
  struct Shown {
    PostAdMode mode;
    bool canWatchAgain;
    int gemChargesSeen;
    bool operator==(const Shown&) const = default;
  };
  void ShowReward(PostAdMode mode, int /*gems*/, bool canWatchAgain) override {
    shown.push_back({mode, canWatchAgain, data ? data->GemCharges : -1});
  }
  const SaveData_New* data = nullptr;
  std::vector<Shown> shown;
};

class Adverts : public TablesTest {
 protected:
  Adverts() {
    Start();
    networks = std::make_unique<AdvertNetworks>(*game, &platform.videoAdverts, &platform.interstitialAdverts);
    GameHooks hooks;
    hooks.achievements = &achievements;
    hooks.adverts = networks.get();
    game->ConnectHooks(hooks);
    Data().GoldAdCharges() = 2;
    Data().GemCharges = 3;
    GameScreens screens = game->Screens();
    dialog.data = &Data();
    screens.rewards = &dialog;
    game->ConnectScreens(screens);
  }
  ~Adverts() override { game.reset(); }  // it stops listening to the networks as it goes

  // A phone whose networks have an advert each.
  void OnAPhone() {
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

  game->SetFightBoostTimer(100);
  game->ShowAd(AdType::Timers);
  EXPECT_EQ(game->FightBoostTimer(), 900.0f) << "replaces what was left";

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
    EXPECT_EQ(game->CurrentAd(), type);
  }
  platform.Pump();
  EXPECT_EQ(game->PlayerGems(), gems);
  EXPECT_TRUE(platform.videoAdverts.shown.empty());
  EXPECT_TRUE(platform.interstitialAdverts.shown.empty());
  EXPECT_EQ(Watched(), 0);
  EXPECT_EQ(dialog.shown, (std::vector<Shown>{{PostAdMode::Nothing, true, 0}, {PostAdMode::Nothing, true, 0}}));
}

TEST_F(Adverts, AFinishedWorkshopAdvertBoostsTheJobThenShowsTheDialog) {
  bool boosted = false;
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

  game->ShowAd(AdType::Gold);
  EXPECT_EQ(platform.interstitialAdverts.shown.size(), 1u) << "the interstitial network's turn";
  EXPECT_EQ(platform.videoAdverts.shown.size(), 1u);
  platform.Pump();
  EXPECT_EQ(game->PlayerGold(), gold + 2 * plant);
  EXPECT_EQ(Data().GoldAdCharges(), 0);
  EXPECT_EQ(Watched(), 2);
}

TEST_F(Adverts, ASkippedOrFailedAdvertGrantsNothingAndNoReadyNetworkShowsNothing) {
  OnAPhone();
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
  platform.interstitialAdverts.fill = false;
  networks = std::make_unique<AdvertNetworks>(*game, &platform.videoAdverts, &platform.interstitialAdverts);
  GameHooks hooks;
  hooks.adverts = networks.get();
  game->ConnectHooks(hooks);
  networks->InitializeNetworks();
  platform.Pump();
  const std::size_t requests = platform.interstitialAdverts.requested.size();
  game->ShowAd(AdType::Timers);
  EXPECT_FALSE(game->ShowingAd());
  EXPECT_EQ(platform.interstitialAdverts.requested.size(), requests + 1);
  EXPECT_EQ(Watched(), 0);
  EXPECT_EQ(dialog.shown.back(), (Shown{PostAdMode::NotReady, true, 3}));
}

}  // namespace
}  // namespace zv::tables_test
