/*
 * Frames a saved game's data with a checked header and settles which of several files for one game
 * counts. Open decodes the candidates through Load and returns the winner's details without its
 * data, which Read fetches by loading the file again. The copies listed by Open go back in through
 * Commit, which compares them with the disk before removing them. The object itself remembers no
 * versions between calls, so the caller must carry that list from Open to Commit.
 */
#include "app/desktop/CloudFolder.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "core/Log.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "ZIVAREVOVAZO CLOUD SAVE 1\n";
constexpr std::size_t kMaxHeaderBytes = std::size_t{64} * 1024;

std::string Sha256(const std::uint8_t* data, std::size_t size) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the file's bytes, as the hash reads them
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  // The digest is lowercase hex, and Decode compares it as text, so a header with uppercase digits
  // would not match.
  return hash.result().toHex().toStdString();
}

bool EndsWith(const std::string& text, std::string_view end) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The saved game's own file, or a copy a sync tool made of it: the name, then anything that does not
// go on with the name itself ("SaveFile (2)", not "SaveFileOld").
bool IsVersionOf(const std::string& file, const std::string& name) {
  if (file.empty() || file[0] == '.' || !EndsWith(file, CloudFolder::kExtension)) return false;
  if (file.compare(0, name.size(), name) != 0) return false;
  // The prefix matched, so this index is at most the string's length, where std::string yields a
  // null character.
  const char next = file[name.size()];
  return file.size() == name.size() + std::string_view(CloudFolder::kExtension).size() || next == ' ' || next == '.' ||
         next == '-' || next == '_' || next == '(';
}

}  // namespace

// The path has been moved out of the parameter, so files_ is built from folder_. That works
// because folder_ is declared before files_ and is initialised first.
CloudFolder::CloudFolder(fs::path folder) : folder_(std::move(folder)), files_({folder_, folder_}) {}

Bytes CloudFolder::Encode(const Bytes& data, double playedSeconds, const std::string& description) {
  const QJsonObject header{{"playedSeconds", playedSeconds},
                           {"description", QString::fromStdString(description)},
                           {"length", static_cast<qint64>(data.size())},
                           {"sha256", QString::fromStdString(Sha256(data.data(), data.size()))}};
  // Compact JSON stays on one line and escapes a newline inside the description, so the first raw
  // newline after the format line ends the header.
  const QByteArray line = QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n';
  Bytes file(kMagic.size() + static_cast<std::size_t>(line.size()) + data.size());
  std::uint8_t* at = std::copy(kMagic.begin(), kMagic.end(), file.data());
  at = std::copy(line.begin(), line.end(), at);
  std::copy(data.begin(), data.end(), at);
  return file;
}

std::optional<CloudFolder::Decoded> CloudFolder::Decode(const Bytes& file) {
  if (file.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), file.begin())) return std::nullopt;
  const auto headerBegin = file.begin() + static_cast<std::ptrdiff_t>(kMagic.size());
  const auto headerEnd = std::find(headerBegin, file.end(), std::uint8_t('\n'));
  // This must precede the dereference of headerBegin below: once a newline is found, there is a
  // byte to point at even when the header is empty.
  if (headerEnd == file.end() || headerEnd - headerBegin > static_cast<std::ptrdiff_t>(kMaxHeaderBytes))
    return std::nullopt;
  QJsonParseError error{};
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the header's bytes, read as text
  const QByteArray headerText(reinterpret_cast<const char*>(&*headerBegin),
                              static_cast<qsizetype>(headerEnd - headerBegin));
  const QJsonDocument document = QJsonDocument::fromJson(headerText, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject header = document.object();

  const auto dataBegin = headerEnd + 1;
  const auto length = static_cast<double>(file.end() - dataBegin);
  const double played = header.value("playedSeconds").toDouble(-1);
  // A missing or non-numeric field reads as -1, which equals no length and fails the played time
  // test. With 10 data bytes after the header, only a stated length of 10 passes, so a cut or
  // extended file is refused before hashing.
  if (header.value("length").toDouble(-1) != length || !std::isfinite(played) || played < 0) return std::nullopt;
  const std::string sha = Sha256(file.data() + (dataBegin - file.begin()), static_cast<std::size_t>(length));
  if (header.value("sha256").toString().toStdString() != sha) return std::nullopt;

  Decoded decoded;
  decoded.playedSeconds = played;
  decoded.description = header.value("description").toString().toStdString();
  decoded.sha256 = sha;
  decoded.data.assign(dataBegin, file.end());
  return decoded;
}

std::optional<CloudFolder::Decoded> CloudFolder::Load(const std::string& file) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(folder_ / file, error);
  // The size is checked before the read, so an oversized file is not pulled into memory.
  if (error || size > kMaxFileBytes) return std::nullopt;
  const std::optional<Bytes> bytes = files_.Read(Folder::Data, file);
  return bytes ? Decode(*bytes) : std::nullopt;
}

std::optional<CloudFolder::Opened> CloudFolder::Open(const std::string& name) const {
  if (!IsPlainFileName(name + kExtension)) return std::nullopt;
  std::error_code error;
  // A folder that does not exist gives an empty new game, while a failure to find out gives none,
  // so the caller can tell the two apart.
  if (!fs::exists(folder_, error)) return error ? std::nullopt : std::optional<Opened>(Opened{});

  const std::string own = name + kExtension;
  std::vector<std::string> candidates;
  fs::directory_iterator it(folder_, error);
  if (error) return std::nullopt;
  for (const fs::directory_entry& entry : it) {
    const std::string file = entry.path().filename().string();
    if (IsVersionOf(file, name) && entry.is_regular_file(error)) candidates.push_back(file);
  }
  // The saved game's own file first, so that it wins a tie.
  std::sort(candidates.begin(), candidates.end(),
            [&](const std::string& a, const std::string& b) { return (a == own) != (b == own) ? a == own : a < b; });

  Opened opened;
  bool found = false;
  for (const std::string& file : candidates) {
    const std::optional<Decoded> version = Load(file);
    if (!version) {
      Log::Plain("Cloud copy " + file + " is not whole; it is left as it is");
      continue;
    }
    // A copy is listed even when it wins, because Commit writes to the game's own file. With 100
    // seconds in the own file and 250 in a copy, the copy wins and is also due for removal.
    if (file != own) opened.resolved.push_back({file, version->playedSeconds, version->sha256});
    // The found flag lets a first version with 0 seconds be taken, since the default time is 0
    // too. The strict comparison keeps the earlier candidate on a tie, so the sort order decides.
    if (!found || version->playedSeconds > opened.version.playedSeconds) {
      opened.version = {file, version->playedSeconds, version->description};
      found = true;
    }
  }
  return opened;
}

std::optional<Bytes> CloudFolder::Read(const Version& version) const {
  // An empty file name is Open's answer for a new game, so it yields empty data and not a failure.
  if (version.file.empty()) return Bytes{};
  std::optional<Decoded> decoded = Load(version.file);
  if (!decoded) return std::nullopt;
  return std::move(decoded->data);
}

bool CloudFolder::Commit(const std::string& name, const Bytes& data, double playedSeconds,
                         const std::string& description, const std::vector<Copy>& resolved) {
  const std::string own = name + kExtension;
  // Decode refuses times that are negative or not finite. The latter are rejected here and the
  // former stored as 0, so -5 becomes 0 and the file can be opened again.
  if (!IsPlainFileName(own) || !std::isfinite(playedSeconds)) return false;
  // The write comes before any removal, so a failure here leaves the conflict copies in place.
  if (!files_.WriteAtomic(Folder::Data, own, Encode(data, std::max(0.0, playedSeconds), description))) return false;
  for (const Copy& copy : resolved) {
    // The own file now holds the new data and must not be removed, and a listed name that does not
    // belong to this game is ignored.
    if (copy.file == own || !IsVersionOf(copy.file, name)) continue;
    // The sync tool may have put another version under that name since the open: only the copy that
    // lost goes.
    const std::optional<Decoded> now = Load(copy.file);
    if (!now) continue;
    if (now->sha256 != copy.sha256 || now->playedSeconds != copy.playedSeconds) {
      Log::Plain("Cloud copy " + copy.file + " changed since it was read; it is left as it is");
      continue;
    }
    // The result does not depend on this removal: true means the game was written. A copy that
    // remains is a candidate again at the next Open.
    files_.Remove(Folder::Data, copy.file);
  }
  return true;
}

}  // namespace zv
