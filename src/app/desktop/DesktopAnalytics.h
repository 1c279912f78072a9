#pragma once
// Analytics that stay on this machine: every event is one JSON object on a line of its own in the data
// folder's "analytics.jsonl", with the time it happened (UTC). The file is bounded: when the next line
// would take it past its bound, the older half is dropped — the newest lines that fit in half the bound
// are kept — and the file is written anew in one atomic step, so it never holds a cut line of ours.
// Between two such steps a line is appended; a line cut by a crash is ended before the next one.
#include <QString>
#include <filesystem>

#include "platform/Analytics.h"
#include "platform/WallClock.h"

class QJsonObject;

namespace zv {

class DesktopAnalytics final : public IAnalytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr qint64 kDefaultBound = qint64{512} * 1024;  // bytes

  DesktopAnalytics(std::filesystem::path file, const IWallClock& clock, qint64 bound = kDefaultBound);

  void CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  void GameStart() override;
  void LevelStart(const std::string& name) override;
  void LevelComplete(const std::string& name) override;
  void LevelFail(const std::string& name) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  void Write(QJsonObject event);
  // Keeps the newest whole lines that leave room for `incoming` bytes within half the bound.
  bool DropOlderHalf(const QByteArray& incoming);

  std::filesystem::path file_;
  const IWallClock& clock_;
  qint64 bound_;
  bool endChecked_ = false;
};

}  // namespace zv
