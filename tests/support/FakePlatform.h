#pragma once
// In-memory stand-ins for the platform services, for tests of every layer.
#include <map>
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
  bool failWrites = false;  // a full disk: every write fails and leaves the old file

  bool Exists(Folder folder, std::string_view name) const override {
    return files.contains({folder, std::string(name)});
  }
  std::optional<Bytes> Read(Folder folder, std::string_view name) const override {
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

}  // namespace zv::test
