#pragma once
// The fake files behind a lock, for tests where the save writer uses them from its own thread.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "FakePlatform.h"

namespace zv::test {

// The fake files behind a lock: the save writer uses them from its own thread.
class LockedFiles final : public IFileSystem {
 public:
  explicit LockedFiles(FakeFiles& inner) : inner_(inner) {}

  bool Exists(Folder folder, std::string_view name) const override {
    std::lock_guard lock(mutex_);
    return inner_.Exists(folder, name);
  }
  std::optional<Bytes> Read(Folder folder, std::string_view name) const override {
    if (onRead) onRead(name);
    std::lock_guard lock(mutex_);
    return inner_.Read(folder, name);
  }
  bool WriteAtomic(Folder folder, std::string_view name, const Bytes& bytes) override {
    if (beforeWrite) beforeWrite(name);
    std::lock_guard lock(mutex_);
    return inner_.WriteAtomic(folder, name, bytes);
  }
  bool Copy(Folder folder, std::string_view from, std::string_view to) override {
    std::lock_guard lock(mutex_);
    return inner_.Copy(folder, from, to);
  }
  bool Remove(Folder folder, std::string_view name) override {
    std::lock_guard lock(mutex_);
    return inner_.Remove(folder, name);
  }
  std::string PathOf(Folder folder, std::string_view name) const override { return inner_.PathOf(folder, name); }

  std::optional<Bytes> Get(std::string_view name) const { return Read(Folder::Data, name); }
  void Put(std::string_view name, Bytes bytes) {
    std::lock_guard lock(mutex_);
    inner_.files[{Folder::Data, std::string(name)}] = std::move(bytes);
  }
  void SetFailWrites(bool fail) {
    std::lock_guard lock(mutex_);
    inner_.failWrites = fail;
  }

  // Run outside the lock, on the thread that reads or writes: before a file is read, before one is
  // written.
  std::function<void(std::string_view)> onRead;
  std::function<void(std::string_view)> beforeWrite;

 private:
  FakeFiles& inner_;
  mutable std::mutex mutex_;
};

}  // namespace zv::test
