/*
 * Turns data files into finished content, or into a list of faults and no content. Settings are
 * read straight into the settings set, while records of the other kinds are first kept as raw
 * JSON. The builders then make objects from them in a shared BuildContext, where a later kind can
 * look up an earlier one. Faults from every step gather in one list, and the load goes on past
 * them, so one run can report many.
 */
#include "content/ContentLoader.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/EmbeddedData.h"
#include "content/FieldReader.h"
#include "content/IconList.h"
#include "content/RecordKinds.h"
#include "content/SettingsContract.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/CyberEntity.h"
#include "rules/world/Arena.h"

namespace zv {

namespace {

using nlohmann::json;

constexpr std::string_view kIconList = "data/icons.txt";
constexpr std::string_view kSettingsFolder = "data/settings/";
// The position here is the kind's index into records_ and recordIds_. Load uses the same positions
// as plain numbers, so a new order must be made in both places.
constexpr RecordKind kKinds[] = {kAbilityKind, kItemKind, kHeroKind, kEnemyKind, kArenaKind};
constexpr std::size_t kKindCount = std::size(kKinds);

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
bool EndsWith(std::string_view text, std::string_view end) {
  // Without the size check, a text shorter than the ending would wrap the subtraction and make
  // substr throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Parses one file, reporting a key given twice in one object (which JSON readers otherwise settle by
// keeping the last) with the path to it.
std::optional<json> ParseStrict(const DataFile& file, ContentErrors& errors) {
  // One open object or array. From outermost to innermost, the frames spell the path to the
  // current spot: an object adds its latest key, an array its index.
  struct Frame {
    bool object;
    std::set<std::string> keys;
    std::string key;
    long index = -1;
  };
  std::vector<Frame> frames;
  const std::string path(file.path);
  // The outermost key is the record, the rest the field: in {"a": {"effects": [{"x": 1, "x": 2}]}}
  // the second x gives record "a" and field "effects[0].x".
  const auto where = [&] {
    std::string record;
    std::string field;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const Frame& f = frames[i];
      if (i == 0 && f.object) {
        record = f.key;
        continue;
      }
      if (f.object)
        field += (field.empty() ? "" : ".") + f.key;
      else
        field += "[" + std::to_string(f.index) + "]";
    }
    return std::pair{record, field};
  };
  const json::parser_callback_t callback = [&](int, json::parse_event_t event, json& parsed) {
    const bool startsElement = event == json::parse_event_t::value || event == json::parse_event_t::object_start ||
                               event == json::parse_event_t::array_start;
    // Must run before a frame is pushed, while the last frame is still the array holding the new
    // element. Counting starts at -1, so the first element gets 0.
    if (startsElement && !frames.empty() && !frames.back().object) ++frames.back().index;
    switch (event) {
      case json::parse_event_t::object_start:
        frames.push_back({true, {}, {}});
        break;
      case json::parse_event_t::array_start:
        frames.push_back({false, {}, {}});
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        frames.pop_back();
        break;
      case json::parse_event_t::key: {
        Frame& f = frames.back();
        f.key = parsed.get<std::string>();
        if (!f.keys.insert(f.key).second) {
          auto [record, field] = where();
          if (field.empty())
            errors.push_back({path, record, "", "given twice in this file"});
          else
            errors.push_back({path, record, field, "the key is given twice"});
        }
        break;
      }
      case json::parse_event_t::value:
        break;
    }
    // Keeps the element; false would drop it from the result. A repeated key does not stop the
    // parse, so later faults are still found.
    return true;
  };
  try {
    return json::parse(file.bytes.begin(), file.bytes.end(), callback);
  } catch (const json::parse_error& e) {
    // The library's text starts with a tag such as "[json.exception.parse_error.101] "; only what
    // follows it is kept.
    std::string message = e.what();
    if (const auto at = message.find("] "); at != std::string::npos) message.erase(0, at + 2);
    errors.push_back({path, "", "", "not valid JSON: " + message});
    return std::nullopt;
  }
}

class Loader {
 public:
  ContentLoad Load(std::span<const DataFile> files) {
    // Needs its own pass: routing reads settings records with icons_, and the icon list may come
    // after them in files.
    for (const DataFile& file : files)
      if (file.path == kIconList) icons_ = ParseIconList(file.bytes);
    for (const DataFile& file : files) Route(file);
    // A file that is not JSON would only add a missing record for each it holds.
    VisitSettingsRecords(set_, [&](const char* name, auto&) {
      if (!unreadable_ && !recordFiles_.contains(name))
        errors_.push_back({std::string(kSettingsFolder), name, "", "not authored: every settings record is needed"});
    });
    // False after any fault so far, also one in a record file. The checks across settings and
    // their resolving are then skipped, but the builders below still run to report their own
    // faults.
    const bool settingsRead = errors_.empty();
    if (settingsRead) CheckSettingsContract(set_, recordFiles_, errors_);

    BuildContext context(icons_, errors_, set_);
    // Arenas look up items and enemies in the context, so both must be built before them.
    BuildAbilities(records_[0], context);
    BuildItems(records_[1], context);
    BuildHeroes(records_[2], context);
    BuildEnemies(records_[3], context);
    BuildArenas(records_[4], context);
    LoadedContent content;
    if (settingsRead) ResolveSettingsRecords(context, recordFiles_, content);

    ContentLoad result;
    result.errors = std::move(errors_);
    if (!result.errors.empty()) return result;
    content.settings = std::move(set_);
    for (auto& [id, ability] : context.abilities) content.abilities.emplace(id, std::move(ability));
    for (auto& [id, item] : context.items) content.records.items.push_back(std::move(item));
    for (auto& [name, hero] : context.heroes) content.records.adventurers.push_back(std::move(hero));
    // Heroes come out of the map in the order of its keys, so they are sorted by identifier here;
    // the other lists keep their map's order.
    std::sort(content.records.adventurers.begin(), content.records.adventurers.end(),
              [](const auto& a, const auto& b) { return a->AdventurerID() < b->AdventurerID(); });
    for (auto& [name, enemy] : context.enemies) content.records.enemies.push_back(std::move(enemy));
    for (auto& [id, arena] : context.arenas) content.records.arenas.push_back(std::move(arena));
    result.content = std::move(content);
    return result;
  }

 private:
  void Route(const DataFile& file) {
    const std::string path(file.path);
    if (file.path == kIconList) return;
    if (StartsWith(file.path, kSettingsFolder) && EndsWith(file.path, ".json")) return ReadSettings(file);
    for (std::size_t k = 0; k < kKindCount; ++k)
      if (StartsWith(file.path, kKinds[k].folder) && EndsWith(file.path, ".json")) return ReadRecords(file, k);
    errors_.push_back({path, "", "", "no loader reads this file (records go in data/<kind>/*.json)"});
  }

  // A file of one kind: an object of records by identifier.
  void ReadRecords(const DataFile& file, std::size_t kind) {
    const std::string path(file.path);
    std::optional<json> parsed = ParseStrict(file, errors_);
    if (!parsed) return;
    if (!parsed->is_object())
      return errors_.push_back({path, "", "",
                                "expected an object of " + std::string(kKinds[kind].what) +
                                    " records by identifier, found " + std::string(parsed->type_name())});
    // The raw records point into this parse, so parsed_ owns it until the builders have read them.
    const json& records = *parsed_.emplace_back(std::make_unique<json>(std::move(*parsed)));
    for (const auto& [id, value] : records.items()) {
      if (id.empty()) {
        errors_.push_back({path, "", "", "a record needs an identifier"});
        continue;
      }
      // Identifiers are unique within a kind, across its files; two kinds may share one. The first
      // record stays, and a later one is left out.
      if (const auto [it, fresh] = recordIds_[kind].emplace(id, path); !fresh) {
        if (it->second != path) errors_.push_back({path, id, "", "given again; first given in " + it->second});
        continue;
      }
      records_[kind].push_back({path, id, &value});
    }
  }

  void ReadSettings(const DataFile& file) {
    const std::string path(file.path);
    const std::optional<json> parsed = ParseStrict(file, errors_);
    if (!parsed) {
      unreadable_ = true;
      return;
    }
    if (!parsed->is_object())
      return errors_.push_back(
          {path, "", "", "expected an object of settings records, found " + std::string(parsed->type_name())});
    for (const auto& item : parsed->items()) {
      const std::string& name = item.key();
      const nlohmann::json& value = item.value();
      bool known = false;
      VisitSettingsRecords(set_, [&](const char* recordName, auto& record) {
        if (name != recordName) return;
        known = true;
        // Entered before the fields are read, so a record with bad fields still counts as authored
        // and is not reported as missing too. A second file's copy is reported and never
        // overwrites the first.
        if (const auto [it, fresh] = recordFiles_.emplace(name, path); !fresh) {
          if (it->second != path) errors_.push_back({path, name, "", "given again; first given in " + it->second});
          return;
        }
        FieldReader(path, name, icons_, errors_).ReadRecord(value, record);
      });
      if (!known) errors_.push_back({path, name, "", "no settings record has this name"});
    }
  }

  SettingsSet set_;
  RecordFiles recordFiles_;
  std::vector<std::unique_ptr<json>> parsed_;
  std::array<std::vector<RawRecord>, kKindCount> records_;
  std::array<std::map<std::string, std::string, std::less<>>, kKindCount> recordIds_;
  IconNames icons_;
  ContentErrors errors_;
  bool unreadable_ = false;
};

}  // namespace

// Load moves the settings and errors out of its Loader, so each load gets a new one.
ContentLoad LoadContent(std::span<const DataFile> files) { return Loader().Load(files); }

ContentLoad LoadEmbeddedContent() { return LoadContent(EmbeddedDataFiles()); }

}  // namespace zv
