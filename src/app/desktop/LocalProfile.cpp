/*
 * Turns the profile into JSON and back, and applies achievement reports to it. Reading rejects the
 * whole profile only when its outer structure is wrong; a bad achievement entry is skipped by
 * itself. The reporting methods create an entry on the first mention of an id and return whether
 * anything changed, which tells the caller whether there is something new to save.
 */
#include "app/desktop/LocalProfile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace zv {

namespace {

constexpr int kVersion = 1;

// The limit counts bytes, not characters, and holds for reports as for loading: 200 bytes pass,
// 201 do not.
bool UsableId(const std::string& id) { return !id.empty() && id.size() <= LocalProfile::kMaxIdLength; }

}  // namespace

Bytes LocalProfile::ToJson() const {
  QJsonObject list;
  for (const auto& [id, a] : achievements) {
    list.insert(QString::fromStdString(id),
                QJsonObject{{"revealed", a.revealed}, {"unlocked", a.unlocked}, {"steps", a.steps}});
  }
  const QJsonObject root{{"version", kVersion}, {"signedIn", signedIn}, {"achievements", list}};
  const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
  return Bytes(text.begin(), text.end());
}

std::optional<LocalProfile> LocalProfile::FromJson(const Bytes& bytes) {
  QJsonParseError error{};
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the file's bytes, read as text
  const QByteArray text(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  // The types are checked first because the conversions below do not fail: a missing signedIn
  // would quietly read as false and sign the player out.
  if (!root.value("signedIn").isBool() || !root.value("achievements").isObject()) return std::nullopt;

  LocalProfile profile;
  profile.signedIn = root.value("signedIn").toBool();
  const QJsonObject list = root.value("achievements").toObject();
  for (auto it = list.begin(); it != list.end(); ++it) {
    const std::string id = it.key().toStdString();
    if (!UsableId(id) || !it.value().isObject()) continue;
    const QJsonObject entry = it.value().toObject();
    const double steps = entry.value("steps").toDouble(0);
    // Keeps the cast to int below within range, as int ends at 2,147,483,647. Missing steps read
    // as 0 and pass; a fraction such as 12.7 is cut to 12.
    if (!(steps >= 0 && steps <= 2'000'000'000)) continue;
    AchievementProgress a;
    a.id = id;
    a.unlocked = entry.value("unlocked").toBool(false);
    // Restores the rule that unlocked implies revealed, even if the file says otherwise.
    a.revealed = a.unlocked || entry.value("revealed").toBool(false);
    a.steps = static_cast<int>(steps);
    profile.achievements[id] = a;
  }
  return profile;
}

bool LocalProfile::Complete(const std::string& id) {
  if (!UsableId(id)) return false;
  AchievementProgress& a = achievements[id];
  a.id = id;
  // Compared before the flags are set, so completing the same achievement a second time returns
  // false.
  const bool changed = !a.unlocked || !a.revealed;
  a.unlocked = a.revealed = true;
  return changed;
}

bool LocalProfile::SetSteps(const std::string& id, int steps) {
  if (!UsableId(id)) return false;
  // Must be asked before the lookup below, which inserts a missing id.
  const bool known = achievements.contains(id);
  AchievementProgress& a = achievements[id];
  a.id = id;
  // With 12 steps kept, a report of 10 changes nothing and returns false, while 15 is stored. For
  // a new id the entry itself is the change, so the answer is true even when the steps do not
  // rise.
  if (steps <= a.steps) return !known;
  a.steps = steps;
  return true;
}

bool LocalProfile::Reveal(const std::string& id) {
  if (!UsableId(id)) return false;
  AchievementProgress& a = achievements[id];
  a.id = id;
  const bool changed = !a.revealed;
  a.revealed = true;
  return changed;
}

std::vector<AchievementProgress> LocalProfile::Progress() const {
  std::vector<AchievementProgress> list;
  list.reserve(achievements.size());
  for (const auto& [id, a] : achievements) list.push_back(a);
  return list;
}

}  // namespace zv
