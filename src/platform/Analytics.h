/*
 * Takes the game's reports of its course as one-way calls: none of them answers, so a caller
 * cannot learn whether an event was recorded.
 */
#pragma once
#include <map>
#include <string>

namespace zv {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
  virtual void GameStart() = 0;
  virtual void LevelStart(const std::string& name) = 0;
  virtual void LevelComplete(const std::string& name) = 0;
  virtual void LevelFail(const std::string& name) = 0;
};

}  // namespace zv
