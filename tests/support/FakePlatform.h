#pragma once
// In-memory stand-ins for the platform services, for tests of every layer. They record every call
// for tests to inspect. Where the real service answers later (advert networks, the games service),
// the fake queues its answer and delivers it on the next Pump(), as a later frame would.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "platform/Platform.h"

namespace zv::test {

class FakeClock final : public IWallClock {
 public:
  DateTime utc = DateTime::FromCivil(2026, 3, 14, 12, 0, 0, DateTimeKind::Utc);
  double localOffsetHours = 1;

  DateTime UtcNow() const override { return utc; }
  DateTime LocalNow() const override {
    return DateTime(utc.AddSeconds(localOffsetHours * 3600).Ticks(), DateTimeKind::Local);
  }
  void Advance(double seconds) { utc = utc.AddSeconds(seconds); }
};

class FakeDevice final : public IDevice {
 public:
  bool mobile = false;
  bool editor = false;
  bool android = false;
  float battery = 1.0f;
  std::string version = "1.4";
  int targetFrameRate = 0;
  bool runInBackground = false;
  bool busy = false;

  bool IsMobile() const override { return mobile; }
  bool IsEditor() const override { return editor; }
  bool IsAndroid() const override { return android; }
  std::string PlatformName() const override { return mobile ? "Android" : "Linux"; }
  float BatteryLevel() const override { return battery; }
  std::string ApplicationVersion() const override { return version; }
  std::string ApplicationIdentifier() const override { return "zivarevovazo"; }
  void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
  void SetRunInBackground(bool run) override { runInBackground = run; }
  void SetBusyIndicator(bool shown) override { busy = shown; }
};

class FakeFiles final : public IFileSystem {
 public:
  std::map<std::pair<Folder, std::string>, Bytes> files;
  bool failWrites = false;           // a full disk: every write fails and leaves the old file
  std::set<std::string> unreadable;  // files that exist but whose every read fails

  bool Exists(Folder folder, std::string_view name) const override {
    return files.contains({folder, std::string(name)});
  }
  std::optional<Bytes> Read(Folder folder, std::string_view name) const override {
    if (unreadable.contains(std::string(name))) return std::nullopt;
    auto it = files.find({folder, std::string(name)});
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool WriteAtomic(Folder folder, std::string_view name, const Bytes& bytes) override {
    if (failWrites || !IsPlainFileName(name)) return false;
    files[{folder, std::string(name)}] = bytes;
    return true;
  }
  bool Copy(Folder folder, std::string_view from, std::string_view to) override {
    auto source = Read(folder, from);
    return source && WriteAtomic(folder, to, *source);
  }
  bool Remove(Folder folder, std::string_view name) override { return files.erase({folder, std::string(name)}) > 0; }
  std::string PathOf(Folder folder, std::string_view name) const override {
    return std::string(folder == Folder::Data ? "data/" : "cache/") + std::string(name);
  }
};

// Plays back scripted draws; once the script runs out, every draw gives the low end of its range.
class ScriptedRandom final : public RandomSource {
 public:
  std::vector<int> ints;
  std::vector<float> floats;

  int Range(int minInclusive, int maxExclusive) override {
    ++intDraws;
    if (ints.empty() || maxExclusive <= minInclusive) return minInclusive;
    int v = ints.front();
    ints.erase(ints.begin());
    return v;
  }
  float Range(float min, float max) override {
    ++floatDraws;
    (void)max;
    if (floats.empty()) return min;
    float v = floats.front();
    floats.erase(floats.begin());
    return v;
  }
  int intDraws = 0;
  int floatDraws = 0;
};

// Answers queued for a later frame. Pump() delivers those queued before it; an answer queued while
// pumping waits for the next Pump().
class AnswerQueue {
 public:
  void Post(std::function<void()> answer) { pending_.push_back(std::move(answer)); }
  int Pump() {
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& answer : due) answer();
    return static_cast<int>(due.size());
  }
  std::size_t Pending() const { return pending_.size(); }

 private:
  std::vector<std::function<void()>> pending_;
};

class FakeAudioSource final : public IAudioSource {
 public:
  // What a test sees of a source; it outlives the source, so a test can look after the owner let go.
  struct State {
    std::string clip;
    bool loop = false;
    bool playing = false;
    float volume = 1.0f;
    float length = 0.0f;
    float delay = 0.0f;  // of the last PlayDelayed
    int plays = 0;       // Play and PlayDelayed
    int stops = 0;
    bool destroyed = false;
  };
  explicit FakeAudioSource(std::shared_ptr<State> state) : state_(std::move(state)) {}
  ~FakeAudioSource() override {
    state_->playing = false;
    state_->destroyed = true;
  }

  void Play() override { PlayDelayed(0.0f); }
  void PlayDelayed(float seconds) override {
    state_->delay = seconds;
    state_->playing = true;
    ++state_->plays;
  }
  void Stop() override {
    state_->playing = false;
    ++state_->stops;
  }
  void SetVolume(float volume) override { state_->volume = volume; }
  float Volume() const override { return state_->volume; }
  bool IsPlaying() const override { return state_->playing; }
  float Length() const override { return state_->length; }

 private:
  std::shared_ptr<State> state_;
};

class FakeAudio final : public IAudio {
 public:
  std::map<std::string, float> lengths;                          // seconds per clip; 0 when not listed
  std::vector<std::shared_ptr<FakeAudioSource::State>> sources;  // in order of creation

  std::unique_ptr<IAudioSource> CreateSource(const std::string& clip, bool loop) override {
    auto state = std::make_shared<FakeAudioSource::State>();
    state->clip = clip;
    state->loop = loop;
    auto it = lengths.find(clip);
    state->length = it == lengths.end() ? 0.0f : it->second;
    sources.push_back(state);
    return std::make_unique<FakeAudioSource>(state);
  }
  // The last source made for a clip, or none.
  FakeAudioSource::State* Source(const std::string& clip) const {
    for (auto it = sources.rbegin(); it != sources.rend(); ++it)
      if ((*it)->clip == clip) return it->get();
    return nullptr;
  }
};

// Keeps what is scheduled; a test reads it, and cancels, as the device's list would show them.
class FakeNotifications final : public INotifications {
 public:
  struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
  };
  std::map<std::string, NotificationChannel> channels;
  std::vector<std::string> channelOrder;  // identifiers, in the order they were registered
  std::vector<Notification> scheduled;    // not cancelled, in the order they were scheduled
  std::vector<int> cancelled;             // identifiers given to Cancel
  int cancelAlls = 0;

  void RegisterChannel(const NotificationChannel& channel) override {
    channels[channel.id] = channel;
    channelOrder.push_back(channel.id);
  }
  int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
               const DateTime& fireTime, const std::string& smallIcon) override {
    scheduled.push_back({++lastId_, channelId, title, text, fireTime, smallIcon});
    return lastId_;
  }
  void Cancel(int id) override {
    cancelled.push_back(id);
    std::erase_if(scheduled, [id](const Notification& n) { return n.id == id; });
  }
  void CancelAll() override {
    scheduled.clear();
    ++cancelAlls;
  }
  // The scheduled notification of a channel, or none.
  const Notification* On(const std::string& channelId) const {
    for (const Notification& n : scheduled)
      if (n.channelId == channelId) return &n;
    return nullptr;
  }

 private:
  int lastId_ = 0;
};

// Rewarded videos. Placements listed in `ready` are ready; Show answers started and finished with
// `nextResult` on the next Pump, or an error when the placement is not ready.
class FakeVideoNetwork final : public IRewardedVideoNetwork {
 public:
  std::string gameId;
  bool initialized = false;
  std::string initializeError;  // when set, Initialize answers this error instead of the ready placements
  std::set<std::string> ready;
  Result nextResult = Result::Finished;
  std::vector<std::string> shown;
  AnswerQueue answers;

  void Initialize(const std::string& id, Listener listener) override {
    gameId = id;
    initialized = true;
    listener_ = std::move(listener);
    if (!initializeError.empty()) {
      answers.Post([this, message = initializeError] {
        if (listener_.error) listener_.error(message);
      });
      return;
    }
    for (const std::string& placement : ready) MakeReady(placement);
  }
  bool IsReady(const std::string& placement) const override { return ready.contains(placement); }
  void Show(const std::string& placement) override {
    shown.push_back(placement);
    if (!IsReady(placement)) {
      answers.Post([this, placement] {
        if (listener_.finished) listener_.finished(placement, Result::Failed);
      });
      return;
    }
    answers.Post([this, placement, result = nextResult] {
      if (listener_.started) listener_.started(placement);
      if (listener_.finished) listener_.finished(placement, result);
    });
  }
  // The network reports a placement ready on the next Pump.
  void MakeReady(const std::string& placement) {
    answers.Post([this, placement] {
      ready.insert(placement);
      if (listener_.ready) listener_.ready(placement);
    });
  }
  int Pump() { return answers.Pump(); }

 private:
  Listener listener_;
};

// Interstitial adverts. Request answers filled (or not, per `fill`) on the next Pump; Show grants the
// reward with `nextRewardSuccess` on the next Pump.
class FakeInterstitialNetwork final : public IInterstitialNetwork {
 public:
  struct Configuration {
    std::string appId;
    std::string zoneId;
    Options options;
  };
  std::optional<Configuration> configuration;
  bool fill = true;
  bool nextRewardSuccess = true;
  std::vector<std::string> requested;
  std::vector<std::string> shown;
  AnswerQueue answers;

  void Configure(const std::string& appId, const std::string& zoneId, const Options& options,
                 Listener listener) override {
    configuration = Configuration{appId, zoneId, options};
    listener_ = std::move(listener);
  }
  void Request(const std::string& zoneId) override {
    requested.push_back(zoneId);
    answers.Post([this, zoneId, filled = fill] {
      auto& answer = filled ? listener_.requestFilled : listener_.requestNotFilled;
      if (answer) answer(zoneId);
    });
  }
  void Show(const std::string& zoneId) override {
    shown.push_back(zoneId);
    answers.Post([this, zoneId, success = nextRewardSuccess] {
      if (listener_.rewardGranted) listener_.rewardGranted(zoneId, success);
    });
  }
  // A filled advert expires on the next Pump.
  void Expire(const std::string& zoneId) {
    answers.Post([this, zoneId] {
      if (listener_.expiring) listener_.expiring(zoneId);
    });
  }
  int Pump() { return answers.Pump(); }

 private:
  Listener listener_;
};

// Sign-in, achievements and cloud saves held in memory. Every answer comes on the next Pump. While not
// signed in the saved-game calls answer NotAuthenticated; `failWith` makes them answer that status.
class FakeGamesService final : public IGamesService {
 public:
  bool silentSignInSucceeds = true;
  bool interactiveSignInSucceeds = true;
  std::optional<Status> failWith;
  int silentSignIns = 0;
  int interactiveSignIns = 0;
  std::set<std::string> completed;
  std::map<std::string, int> steps;
  std::set<std::string> revealed;
  int achievementListsShown = 0;
  struct Cloud {
    SavedGame game;
    Bytes bytes;
  };
  std::map<std::string, Cloud> cloud;  // by name
  int commits = 0;
  AnswerQueue answers;

  void SignIn(bool silent, std::function<void(bool)> done) override {
    ++(silent ? silentSignIns : interactiveSignIns);
    bool succeeds = silent ? silentSignInSucceeds : interactiveSignInSucceeds;
    answers.Post([this, succeeds, done = std::move(done)] {
      if (succeeds) signedIn_ = true;
      if (done) done(succeeds);
    });
  }
  bool IsSignedIn() const override { return signedIn_; }
  void SignOut() override { signedIn_ = false; }

  // Reports are kept as they come; each answer (whether the player was signed in) comes on Pump().
  void CompleteAchievement(const std::string& id, std::function<void(bool)> done) override {
    completed.insert(id);
    Answer(std::move(done));
  }
  void SetAchievementSteps(const std::string& id, int count, std::function<void(bool)> done) override {
    steps[id] = std::max(steps[id], count);
    Answer(std::move(done));
  }
  void RevealAchievement(const std::string& id, std::function<void(bool)> done) override {
    revealed.insert(id);
    Answer(std::move(done));
  }
  // Signed in, the list shows (handed to the registered list view, when there is one) and the answer is
  // Success (or `failWith`); otherwise NotAuthenticated.
  void ShowAchievements(std::function<void(Status)> done) override {
    Status status = Outcome();
    if (status == Status::Success) ++achievementListsShown;
    answers.Post([this, status, done = std::move(done)] {
      if (status == Status::Success && listView) listView->ShowAchievementList(Progress());
      if (done) done(status);
    });
  }
  void SetAchievementListView(IAchievementListView* view) override { listView = view; }
  IAchievementListView* listView = nullptr;
  // What it keeps, as a service hands it to its list.
  std::vector<AchievementProgress> Progress() const {
    std::set<std::string> ids = completed;
    ids.insert(revealed.begin(), revealed.end());
    for (const auto& [id, count] : steps) ids.insert(id);
    std::vector<AchievementProgress> progress;
    for (const std::string& id : ids) {
      const auto it = steps.find(id);
      progress.push_back({id, revealed.contains(id), completed.contains(id), it == steps.end() ? 0 : it->second});
    }
    return progress;
  }

  void OpenSavedGame(const std::string& name, std::function<void(Status, SavedGame)> done) override {
    Status status = Outcome();
    SavedGame game;
    game.name = name;
    if (auto it = cloud.find(name); it != cloud.end()) game = it->second.game;
    answers.Post([status, game, done = std::move(done)] { done(status, game); });
  }
  void ReadSavedGame(const SavedGame& game, std::function<void(Status, Bytes)> done) override {
    Status status = Outcome();
    Bytes bytes;
    if (auto it = cloud.find(game.name); status == Status::Success && it != cloud.end()) bytes = it->second.bytes;
    answers.Post([status, bytes, done = std::move(done)] { done(status, bytes); });
  }
  void CommitSavedGame(const SavedGame& game, const Bytes& bytes, double totalPlayedSeconds,
                       const std::string& description, std::function<void(Status)> done) override {
    Status status = Outcome();
    if (status == Status::Success) {
      ++commits;
      cloud[game.name] = {{game.name, totalPlayedSeconds, description}, bytes};
    }
    answers.Post([status, done = std::move(done)] {
      if (done) done(status);
    });
  }
  int Pump() { return answers.Pump(); }

 private:
  void Answer(std::function<void(bool)> done) {
    if (done) answers.Post([taken = signedIn_, done = std::move(done)] { done(taken); });
  }
  Status Outcome() const {
    if (!signedIn_) return Status::NotAuthenticated;
    return failWith.value_or(Status::Success);
  }
  bool signedIn_ = false;
};

class FakeAnalytics final : public IAnalytics {
 public:
  enum class Kind { Custom, GameStart, LevelStart, LevelComplete, LevelFail };
  struct Event {
    Kind kind;
    std::string name;
    std::map<std::string, std::string> values;
  };
  std::vector<Event> events;

  void CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    events.push_back({Kind::Custom, name, values});
  }
  void GameStart() override { events.push_back({Kind::GameStart, {}, {}}); }
  void LevelStart(const std::string& name) override { events.push_back({Kind::LevelStart, name, {}}); }
  void LevelComplete(const std::string& name) override { events.push_back({Kind::LevelComplete, name, {}}); }
  void LevelFail(const std::string& name) override { events.push_back({Kind::LevelFail, name, {}}); }

  // How many custom events of a name were sent.
  int Count(const std::string& name) const {
    int n = 0;
    for (const Event& e : events) n += e.kind == Kind::Custom && e.name == name;
    return n;
  }
};

class FakeShareSheet final : public IShareSheet {
 public:
  struct Post {
    std::string path;
    std::string subject;
    std::string text;
  };
  std::vector<Post> posts;
  // What the sheet answers: false plays a desktop on which no program takes the file.
  bool takes = true;
  bool ShareFile(const std::string& path, const std::string& subject, const std::string& text) override {
    posts.push_back({path, subject, text});
    return takes;
  }
};

class FakeLinks final : public ILinks {
 public:
  std::vector<std::string> opened;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

// Every fake, installed as the current platform for the fixture's life; the one before comes back after.
struct FakePlatform {
  FakeClock clock;
  FakeDevice device;
  FakeFiles files;
  FakeAudio audio;
  FakeNotifications notifications;
  FakeVideoNetwork videoAdverts;
  FakeInterstitialNetwork interstitialAdverts;
  FakeGamesService gamesService;
  FakeAnalytics analytics;
  FakeShareSheet share;
  FakeLinks links;

  FakePlatform() : previous_(Platform::Current()) {
    Platform::Install({&clock, &device, &files, &audio, &notifications, &videoAdverts, &interstitialAdverts,
                       &gamesService, &analytics, &share, &links});
  }
  ~FakePlatform() { Platform::Install(previous_); }
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  // One later frame for every service that answers late; the number of answers delivered.
  int Pump() { return videoAdverts.Pump() + interstitialAdverts.Pump() + gamesService.Pump(); }

 private:
  Platform previous_;
};

}  // namespace zv::test
