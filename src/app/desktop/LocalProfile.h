#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/GamesService.h"

namespace zv {

// What the desktop's games service keeps of the player between runs: whether they chose to be signed
// in, and how far each achievement has come. A desktop has no account: signing in is the player's
// choice in the options, and this profile is where it is kept. It lives in the data folder as JSON:
//   {"version": 1, "signedIn": true,
//    "achievements": {"<id>": {"revealed": true, "unlocked": false, "steps": 12}, ...}}
struct LocalProfile {
  static constexpr const char* kFileName = "GamesProfile.json";
  static constexpr std::size_t kMaxIdLength = 200;

  bool signedIn = false;
  std::map<std::string, AchievementProgress> achievements;  // by id

  Bytes ToJson() const;
  // None for bytes that are no profile. Entries that make no sense (an empty or overlong id, steps
  // below 0) are left out; the rest is kept.
  static std::optional<LocalProfile> FromJson(const Bytes& bytes);

  // Each returns whether the profile changed. An unlocked achievement is also revealed; steps never
  // go down.
  bool Complete(const std::string& id);
  bool SetSteps(const std::string& id, int steps);
  bool Reveal(const std::string& id);

  // Every achievement the profile knows, by id.
  std::vector<AchievementProgress> Progress() const;
};

}  // namespace zv
