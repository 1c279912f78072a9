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
  worker_.waitForDone();
  // A change of this last turn of the event loop is written now.
  if (profileWriteQueued_ && !data_.WriteAtomic(Folder::Data, LocalProfile::kFileName, profile_.ToJson()))
    Log::Plain("The games profile could not be written");
}

void DesktopGamesService::Post(std::function<void()> answer) {
  QMetaObject::invokeMethod(&context_, std::move(answer), Qt::QueuedConnection);
}

void DesktopGamesService::Background(std::function<void()> job) { worker_.start(std::move(job)); }

void DesktopGamesService::ProfileChanged() {
  if (profileWriteQueued_) return;
  profileWriteQueued_ = true;
  Post([this] {
    profileWriteQueued_ = false;
    WriteProfile({});
  });
}

void DesktopGamesService::WriteProfile(std::function<void(bool)> written) {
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
  // The player asked: the choice counts once it is kept.
  const bool before = profile_.signedIn;
  profile_.signedIn = true;
  WriteProfile([this, before, done = std::move(done)](bool kept) {
    if (kept) {
      signedIn_ = true;
    } else {
      profile_.signedIn = before;
    }
    if (done) done(kept);
  });
}

void DesktopGamesService::SignOut() {
  signedIn_ = false;
  if (!profile_.signedIn) return;
  profile_.signedIn = false;
  ProfileChanged();
}

// ---------------------------------------------------------------------------------------------------
// Achievements

void DesktopGamesService::CompleteAchievement(const std::string& id) {
  if (signedIn_ && profile_.Complete(id)) ProfileChanged();
}

void DesktopGamesService::SetAchievementSteps(const std::string& id, int steps) {
  if (signedIn_ && profile_.SetSteps(id, steps)) ProfileChanged();
}

void DesktopGamesService::RevealAchievement(const std::string& id) {
  if (signedIn_ && profile_.Reveal(id)) ProfileChanged();
}

void DesktopGamesService::ShowAchievements(std::function<void(Status)> done) {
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
      const SavedGame game{name, opened->version.playedSeconds, opened->version.description};
      opened_[name] = *opened;
      done(Status::Success, game);
    });
  });
}

void DesktopGamesService::ReadSavedGame(const SavedGame& game, std::function<void(Status, Bytes)> done) {
  const auto it = opened_.find(game.name);
  if (!signedIn_ || it == opened_.end()) {
    const Status status = signedIn_ ? Status::Failed : Status::NotAuthenticated;
    Post([status, done = std::move(done)] { done(status, {}); });
    return;
  }
  Background([this, version = it->second.version, done = std::move(done)]() mutable {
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
  const auto it = opened_.find(game.name);
  if (!signedIn_ || it == opened_.end()) {
    const Status status = signedIn_ ? Status::Failed : Status::NotAuthenticated;
    Post([status, done = std::move(done)] {
      if (done) done(status);
    });
    return;
  }
  std::vector<std::string> resolved = std::move(it->second.resolved);
  opened_.erase(it);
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
