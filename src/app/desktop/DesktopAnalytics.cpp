#include "app/desktop/DesktopAnalytics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSaveFile>

#include "core/DateTime.h"

namespace zv {

namespace {

QString IsoTime(const DateTime& utc) {
  const std::int64_t sinceEpoch = utc.Ticks() - DateTime::FromCivil(1970, 1, 1).Ticks();
  return QDateTime::fromMSecsSinceEpoch(sinceEpoch / (DateTime::kTicksPerSecond / 1000), Qt::UTC)
      .toString(Qt::ISODateWithMs);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file, const IWallClock& clock, qint64 bound)
    : file_(std::move(file)), clock_(clock), bound_(bound) {}

void DesktopAnalytics::CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  QJsonObject fields;
  for (const auto& [key, value] : values) fields.insert(Text(key), Text(value));
  Write({{"event", Text(name)}, {"values", fields}});
}

void DesktopAnalytics::GameStart() { Write({{"event", "game_start"}}); }
void DesktopAnalytics::LevelStart(const std::string& name) { Write({{"event", "level_start"}, {"level", Text(name)}}); }
void DesktopAnalytics::LevelComplete(const std::string& name) {
  Write({{"event", "level_complete"}, {"level", Text(name)}});
}
void DesktopAnalytics::LevelFail(const std::string& name) { Write({{"event", "level_fail"}, {"level", Text(name)}}); }

void DesktopAnalytics::Write(QJsonObject event) {
  event.insert(QStringLiteral("time"), IsoTime(clock_.UtcNow()));
  QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
  // An event larger than half the bound would empty the file to make room: it is left out instead.
  if (line.size() > bound_ / 2) return;

  const QString path = QString::fromStdString(file_.string());
  QDir().mkpath(QFileInfo(path).absolutePath());
  const qint64 size = QFileInfo(path).size();
  // The rewrite carries the new line; when it fails the line is lost rather than the bound.
  if (size + line.size() > bound_) {
    DropOlderHalf(line);
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return;
  // A line that a crash cut short is ended first, so that the next one stands on its own.
  if (!endChecked_) {
    endChecked_ = true;
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n") line.prepend('\n');
  }
  file.seek(file.size());
  file.write(line);
}

bool DesktopAnalytics::DropOlderHalf(const QByteArray& incoming) {
  const QString path = QString::fromStdString(file_.string());
  QFile old(path);
  QByteArray content;
  if (old.open(QIODevice::ReadOnly)) content = old.readAll();
  old.close();
  // Whole lines only: a cut last line goes.
  if (!content.isEmpty() && !content.endsWith('\n')) content.truncate(content.lastIndexOf('\n') + 1);
  const QList<QByteArray> lines = content.split('\n');
  QByteArray kept = incoming;
  // The last piece of the split is the empty one after the final newline.
  for (qsizetype i = lines.size() - 2; i >= 0; --i) {
    if (kept.size() + lines[i].size() + 1 > bound_ / 2) break;
    kept.prepend(lines[i] + '\n');
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(kept);
  endChecked_ = true;
  return file.commit();
}

}  // namespace zv
