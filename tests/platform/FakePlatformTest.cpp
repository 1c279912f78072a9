#include "FakePlatform.h"

#include <gtest/gtest.h>

namespace zv::test {
namespace {

TEST(FakePlatform, InstallsItselfAndPutsBackThePreviousPlatform) {
  IWallClock* before = Platform::Current().clock;
  {
    FakePlatform fakes;
    EXPECT_EQ(Platform::Current().clock, &fakes.clock);
    EXPECT_EQ(Platform::Current().links, &fakes.links);
    {
      // Nested instances behave like a stack: the end of this scope has to bring back the outer
      // fakes, not the platform that was current before both.
      FakePlatform inner;
      EXPECT_EQ(Platform::Current().gamesService, &inner.gamesService);
    }
    EXPECT_EQ(Platform::Current().gamesService, &fakes.gamesService);
  }
  EXPECT_EQ(Platform::Current().clock, before);
}

TEST(FakePlatform, AnswersComeOnALaterPumpAndAnswersGivenWhilePumpingWaitForTheNext) {
  FakePlatform fakes;
  std::vector<std::string> seen;
  fakes.gamesService.SignIn(true, [&](bool ok) {
    seen.emplace_back(ok ? "signed in" : "refused");
    // A caller that asks again from inside an answer hears back a frame later.
    fakes.gamesService.OpenSavedGame("SaveFile", [&](IGamesService::Status status, const IGamesService::SavedGame&) {
      seen.emplace_back(status == IGamesService::Status::Success ? "opened" : "not opened");
    });
  });
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(fakes.gamesService.IsSignedIn());
  EXPECT_EQ(fakes.Pump(), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"signed in"}));
  // The first Pump left the request made inside the sign-in answer in the queue, so that request
  // is the one delivery counted here. Delivering it in the same round would have made the first
  // count 2.
  EXPECT_EQ(fakes.Pump(), 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"signed in", "opened"}));
  EXPECT_EQ(fakes.Pump(), 0);
}

TEST(FakeGamesService, KeepsCommittedSavesAndRefusesWhenSignedOutOrFailing) {
  FakeGamesService service;
  using Status = IGamesService::Status;
  std::vector<Status> statuses;
  auto record = [&](Status s) { statuses.push_back(s); };

  // Asked before signing in, so it is refused with NotAuthenticated and is not counted: commits
  // ends at 1 although two are asked for.
  service.CommitSavedGame({"SaveFile", 0, ""}, {1, 2, 3}, 90, "Saved at: now", record);
  // The commit after the next Pump succeeds, so signing in works with false as the first argument
  // and without a callback.
  service.SignIn(false, nullptr);
  service.Pump();
  service.CommitSavedGame({"SaveFile", 0, ""}, {1, 2, 3}, 90, "Saved at: now", record);
  Bytes read;
  service.ReadSavedGame({"SaveFile", 0, ""}, [&](Status s, Bytes b) {
    record(s);
    read = std::move(b);
  });
  // An outcome is settled when the request is made: the commit and the read above still report
  // Success although failWith changes before the last Pump, and the read below gets TimedOut.
  service.failWith = Status::TimedOut;
  service.ReadSavedGame({"SaveFile", 0, ""}, [&](Status s, const Bytes&) { record(s); });
  service.Pump();

  EXPECT_EQ(statuses,
            (std::vector<Status>{Status::NotAuthenticated, Status::Success, Status::Success, Status::TimedOut}));
  EXPECT_EQ(read, (Bytes{1, 2, 3}));
  EXPECT_EQ(service.cloud.at("SaveFile").game.totalPlayedSeconds, 90);
  EXPECT_EQ(service.commits, 1);
}

TEST(FakeAdverts, ReportReadinessFillAndRewardsOnLaterFrames) {
  FakePlatform fakes;
  std::vector<std::string> seen;
  fakes.videoAdverts.ready = {"rewardedVideo"};
  fakes.videoAdverts.nextResult = IRewardedVideoNetwork::Result::Skipped;
  fakes.videoAdverts.Initialize(
      "game",
      {.ready = [&](const std::string& p) { seen.push_back("ready " + p); },
       .error = nullptr,
       .started = [&](const std::string& p) { seen.push_back("started " + p); },
       .finished =
           [&](const std::string& p, IRewardedVideoNetwork::Result r) {
             seen.push_back("finished " + p + (r == IRewardedVideoNetwork::Result::Skipped ? " skipped" : " other"));
           }});
  fakes.videoAdverts.Show("rewardedVideo");
  // This placement is not in ready, so it gets no started callback and finishes with something
  // other than the Skipped that nextResult gives the ready one.
  fakes.videoAdverts.Show("elsewhere");

  fakes.interstitialAdverts.fill = false;
  fakes.interstitialAdverts.Configure("app", "zone", {.userId = "user", .custom = {}, .privacy = {{"GDPR", true, "1"}}},
                                      {.requestFilled = [&](const std::string& z) { seen.push_back("filled " + z); },
                                       .requestNotFilled = [&](const std::string& z) { seen.push_back("empty " + z); },
                                       .expiring = nullptr,
                                       .rewardGranted = nullptr});
  fakes.interstitialAdverts.Request("zone");
  EXPECT_TRUE(seen.empty());
  fakes.Pump();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"ready rewardedVideo", "started rewardedVideo", "finished rewardedVideo skipped",
                                      "finished elsewhere other", "empty zone"}));
  EXPECT_EQ(fakes.interstitialAdverts.configuration->options.privacy[0].consent, "1");
}

TEST(FakeAudio, LetsATestFollowASourceAfterItsOwnerDropsIt) {
  FakeAudio audio;
  audio.lengths["Intro"] = 12.5f;
  {
    auto intro = audio.CreateSource("Intro", false);
    EXPECT_EQ(intro->Length(), 12.5f);
    intro->PlayDelayed(2);
    intro->SetVolume(0.25f);
    // A delayed start counts as playing at once, before the delay has passed.
    EXPECT_TRUE(audio.Source("Intro")->playing);
  }
  // The fake keeps its record of a source after the owner has let go of it, with the last delay
  // and volume still readable. A name that was not created gives null.
  const auto* intro = audio.Source("Intro");
  EXPECT_TRUE(intro->destroyed);
  EXPECT_FALSE(intro->playing);
  EXPECT_EQ(intro->delay, 2);
  EXPECT_EQ(intro->volume, 0.25f);
  EXPECT_EQ(audio.Source("Loop"), nullptr);
}

}  // namespace
}  // namespace zv::test
