/*
 * Offers sign-in, achievements and saved games from a local profile and a cloud folder. Once
 * constructed, the service hands its file work to a single worker thread, apart from a last write
 * in the destructor; answers come back through Post to the thread of context_, where the service's
 * own state is changed. signedIn_ gates achievements and saved games alike. A saved game must be
 * opened first: its handle leads a read or a commit to the version found, and a commit uses the
 * handle up.
 */
#include "app/desktop/DesktopGamesService.h"

#include <QMetaObject>
#include <memory>
#include <utility>

#include "core/Log.h"

namespace zv {

namespace {

constexpr const char* kUnreadableProfile = "GamesProfileUnreadable.json";

}  // namespace

DesktopGamesService::DesktopGamesService(IFileSystem& data, std::filesystem::path cloudFolder)
    : data_(data), cloud_(std::move(cloudFolder)) {
  // One thread runs the jobs one by one in the order queued, so a later profile write lands after
  // an earlier one and no two jobs use cloud_ at once.
  worker_.setMaxThreadCount(1);
  if (std::optional<Bytes> bytes = data_.Read(Folder::Data, LocalProfile::kFileName)) {
    if (std::optional<LocalProfile> profile = LocalProfile::FromJson(*bytes)) {
      profile_ = std::move(*profile);
    } else {
      // Kept aside, never lost: the next write of the profile would replace it.
      data_.Copy(Folder::Data, LocalProfile::kFileName, kUnreadableProfile);
      Log::Plain(std::string("The games profile could not be read; it was kept as ") + kUnreadableProfile +
                 " and a new one begins");
    }
  }
}

DesktopGamesService::~DesktopGamesService() {
  // The jobs hold this, so they must end before the members go. Waiting first also keeps an older
  // queued write from landing on top of the last one below.
  worker_.waitForDone();
  // A change of this last turn of the event loop is written now.
  if (profileWriteQueued_ && !data_.WriteAtomic(Folder::Data, LocalProfile::kFileName, profile_.ToJson()))
    Log::Plain("The games profile could not be written");
}

// The queued connection runs the answer in a later turn of the event loop, even when posted from
// the same thread, so a callback does not run inside the call that asked for it.
void DesktopGamesService::Post(std::function<void()> answer) {
  QMetaObject::invokeMethod(&context_, std::move(answer), Qt::QueuedConnection);
}

void DesktopGamesService::Background(std::function<void()> job) { worker_.start(std::move(job)); }

void DesktopGamesService::ProfileChanged() {
  // Changes made in one turn share one write: three achievements completed in a row give one file
  // write, and all three callbacks receive its result.
  if (profileWriteQueued_) return;
  profileWriteQueued_ = true;
  Post([this] {
    // Cleared before the profile is captured for writing, so a change made after this turn queues
    // a write of its own.
    profileWriteQueued_ = false;
    WriteProfile([waiting = std::move(reportsWaiting_)](bool ok) {
      for (const auto& done : waiting) done(ok);
    });
    // A moved-from container is promised to be valid but not empty, so it is emptied before new
    // callbacks gather.
    reportsWaiting_.clear();
  });
}

void DesktopGamesService::WriteProfile(std::function<void(bool)> written) {
  // The JSON is made here, on the calling thread, so the worker writes a fixed snapshot while
  // profile_ may go on changing.
  Background([this, bytes = profile_.ToJson(), written = std::move(written)]() mutable {
    const bool ok = data_.WriteAtomic(Folder::Data, LocalProfile::kFileName, bytes);
    Post([ok, written = std::move(written)] {
      if (!ok) Log::Plain("The games profile could not be written");
      if (written) written(ok);
    });
  });
}

// ---------------------------------------------------------------------------------------------------
// Sign-in

void DesktopGamesService::SignIn(bool silent, std::function<void(bool)> done) {
  if (silent) {
    // A kept sign-in holds at once, as a phone's cached one does: start-up may turn to the cloud copy
    // in the same frame, before the answer comes.
    const bool kept = profile_.signedIn;
    if (kept) signedIn_ = true;
    Post([kept, done = std::move(done)] {
      if (done) done(kept);
    });
    return;
  }
  // The player asked: the choice counts once it is kept, unless the player signed out meanwhile (the
  // sign-out is kept after this write, and holds).
  const bool before = profile_.signedIn;
  // Compared again when the write is done: 0 now and 1 then means that a sign-out came in between,
  // and the caller hears false.
  const std::uint64_t signOuts = signOuts_;
  profile_.signedIn = true;
  WriteProfile([this, before, signOuts, done = std::move(done)](bool kept) {
    if (signOuts != signOuts_) {
      if (done) done(false);
      return;
    }
    if (kept) {
      signedIn_ = true;
    } else {
      // The choice was not kept, so the profile goes back to what it said before; signedIn_ was
      // not touched.
      profile_.signedIn = before;
    }
    if (done) done(kept);
  });
}

void DesktopGamesService::SignOut() {
  signedIn_ = false;
  ++signOuts_;
  // While a SignIn waits for its write the profile already says true, so a sign-out at that moment
  // passes this check and queues its false behind that write.
  if (!profile_.signedIn) return;
  profile_.signedIn = false;
  ProfileChanged();
}

// ---------------------------------------------------------------------------------------------------
// Achievements

void DesktopGamesService::Report(bool changed, std::function<void(bool)> done) {
  // With nothing changed there is nothing to write. The caller still gets an answer through Post:
  // true when signed in, as the achievement already stands, and false when signed out.
  if (!signedIn_ || !changed) {
    if (done) Post([taken = signedIn_, done = std::move(done)] { done(taken); });
    return;
  }
  if (done) reportsWaiting_.push_back(std::move(done));
  ProfileChanged();
}

void DesktopGamesService::CompleteAchievement(const std::string& id, std::function<void(bool)> done) {
  // The sign-in test stands first so that the profile is not changed while signed out.
  Report(signedIn_ && profile_.Complete(id), std::move(done));
}

void DesktopGamesService::SetAchievementSteps(const std::string& id, int steps, std::function<void(bool)> done) {
  Report(signedIn_ && profile_.SetSteps(id, steps), std::move(done));
}

void DesktopGamesService::RevealAchievement(const std::string& id, std::function<void(bool)> done) {
  Report(signedIn_ && profile_.Reveal(id), std::move(done));
}

void DesktopGamesService::ShowAchievements(std::function<void(Status)> done) {
  // The checks run in the queued turn, so the sign-in and the view of that moment count, not those
  // at the call.
  Post([this, done = std::move(done)] {
    Status status = Status::Success;
    if (!signedIn_) {
      status = Status::NotAuthenticated;
    } else if (view_ == nullptr) {
      status = Status::Failed;
    } else {
      view_->ShowAchievementList(profile_.Progress());
    }
    if (done) done(status);
  });
}

// ---------------------------------------------------------------------------------------------------
// Saved games

void DesktopGamesService::OpenSavedGame(const std::string& name, std::function<void(Status, SavedGame)> done) {
  // Opening and reading call done without testing it, so the caller must pass a real function; the
  // result has no other way out.
  if (!signedIn_) {
    Post([name, done = std::move(done)] { done(Status::NotAuthenticated, SavedGame{name, 0, {}}); });
    return;
  }
  Background([this, name, done = std::move(done)]() mutable {
    std::optional<CloudFolder::Opened> opened = cloud_.Open(name);
    Post([this, name, opened = std::move(opened), done = std::move(done)] {
      if (!opened) {
        Log::Plain("The cloud folder " + cloud_.Path().string() + " cannot be read");
        done(Status::Failed, SavedGame{name, 0, {}});
        return;
      }
      const SavedGame game{name, opened->version.playedSeconds, opened->version.description, ++lastHandle_};
      // Each opening gets a higher handle and the map is sorted by handle, so the trim below drops
      // the oldest opening first. Find then no longer knows that handle.
      opened_[game.handle] = {name, *opened};
      while (opened_.size() > kMaxOpened) opened_.erase(opened_.begin());
      done(Status::Success, game);
    });
  });
}

// A handle counts only together with the name it was given for. One that was trimmed, committed or
// paired with another name gives end().
std::map<std::uint64_t, DesktopGamesService::OpenGame>::iterator DesktopGamesService::Find(const SavedGame& game) {
  const auto it = opened_.find(game.handle);
  return it != opened_.end() && it->second.name == game.name ? it : opened_.end();
}

void DesktopGamesService::ReadSavedGame(const SavedGame& game, std::function<void(Status, Bytes)> done) {
  const auto it = Find(game);
  if (!signedIn_ || it == opened_.end()) {
    const Status status = signedIn_ ? Status::Failed : Status::NotAuthenticated;
    Post([status, done = std::move(done)] { done(status, {}); });
    return;
  }
  // The version is copied into the job, so it holds even if the entry is dropped before the job
  // runs. The entry itself stays, and the same handle can be read again or committed.
  Background([this, version = it->second.opened.version, done = std::move(done)]() mutable {
    std::optional<Bytes> bytes = cloud_.Read(version);
    Post([bytes = std::move(bytes), done = std::move(done)]() mutable {
      if (bytes)
        done(Status::Success, std::move(*bytes));
      else
        done(Status::Failed, {});
    });
  });
}

void DesktopGamesService::CommitSavedGame(const SavedGame& game, const Bytes& bytes, double totalPlayedSeconds,
                                          const std::string& description, std::function<void(Status)> done) {
  const auto it = Find(game);
  if (!signedIn_ || it == opened_.end()) {
    const Status status = signedIn_ ? Status::Failed : Status::NotAuthenticated;
    Post([status, done = std::move(done)] {
      if (done) done(status);
    });
    return;
  }
  // Taken out before the erase, which destroys the entry. The handle is spent as soon as the
  // commit is queued, not when it succeeds: after a failed write the game must be opened again,
  // and a second commit with this handle answers Failed.
  std::vector<CloudFolder::Copy> resolved = std::move(it->second.opened.resolved);
  opened_.erase(it);
  // Name, content and description are copied into the job, because the caller's references may be
  // gone by the time it runs.
  Background([this, name = game.name, bytes, totalPlayedSeconds, description, resolved = std::move(resolved),
              done = std::move(done)]() mutable {
    const bool written = cloud_.Commit(name, bytes, totalPlayedSeconds, description, resolved);
    Post([this, written, done = std::move(done)] {
      if (!written) Log::Plain("The cloud copy could not be written to " + cloud_.Path().string());
      if (done) done(written ? Status::Success : Status::Failed);
    });
  });
}

}  // namespace zv
