#include "content/ContentLoader.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/EmbeddedData.h"
#include "content/FieldReader.h"
#include "content/IconList.h"
#include "content/SettingsContract.h"

namespace zv {

namespace {

using nlohmann::json;

constexpr std::string_view kIconList = "data/icons.txt";
constexpr std::string_view kSettingsFolder = "data/settings/";
// Kinds whose records have no loader yet: a file of theirs is an error rather than silently unread.
constexpr std::string_view kLaterKinds[] = {"data/heroes/", "data/enemies/", "data/arenas/", "data/items/",
                                            "data/abilities/"};

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Parses one file, reporting a key given twice in one object (which JSON readers otherwise settle by
// keeping the last) with the path to it.
std::optional<json> ParseStrict(const DataFile& file, ContentErrors& errors) {
  struct Frame {
    bool object;
    std::set<std::string> keys;
    std::string key;
    long index = -1;
  };
  std::vector<Frame> frames;
  const std::string path(file.path);
  const auto where = [&] {
    std::string record, field;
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
    return true;
  };
  try {
    return json::parse(file.bytes.begin(), file.bytes.end(), callback);
  } catch (const json::parse_error& e) {
    std::string message = e.what();
    if (const auto at = message.find("] "); at != std::string::npos) message.erase(0, at + 2);
    errors.push_back({path, "", "", "not valid JSON: " + message});
    return std::nullopt;
  }
}

class Loader {
 public:
  ContentLoad Load(std::span<const DataFile> files) {
    for (const DataFile& file : files)
      if (file.path == kIconList) icons_ = ParseIconList(file.bytes);
    for (const DataFile& file : files) Route(file);
    // A file that is not JSON would only add a missing record for each it holds.
    VisitSettingsRecords(set_, [&](const char* name, auto&) {
      if (!unreadable_ && !recordFiles_.contains(name))
        errors_.push_back({std::string(kSettingsFolder), name, "", "not authored: every settings record is needed"});
    });
    if (errors_.empty()) CheckSettingsContract(set_, recordFiles_, errors_);
    ContentLoad result;
    result.errors = std::move(errors_);
    if (result.errors.empty()) result.content = LoadedContent{std::move(set_)};
    return result;
  }

 private:
  void Route(const DataFile& file) {
    const std::string path(file.path);
    if (file.path == kIconList) return;
    if (StartsWith(file.path, kSettingsFolder) && EndsWith(file.path, ".json")) return ReadSettings(file);
    for (std::string_view kind : kLaterKinds)
      if (StartsWith(file.path, kind))
        return errors_.push_back({path, "", "", "records of this kind cannot be loaded yet"});
    errors_.push_back({path, "", "", "no loader reads this file (settings go in data/settings/*.json)"});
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
    for (const auto& [name, value] : parsed->items()) {
      bool known = false;
      VisitSettingsRecords(set_, [&](const char* recordName, auto& record) {
        if (name != recordName) return;
        known = true;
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
  IconNames icons_;
  ContentErrors errors_;
  bool unreadable_ = false;
};

}  // namespace

ContentLoad LoadContent(std::span<const DataFile> files) { return Loader().Load(files); }

ContentLoad LoadEmbeddedContent() { return LoadContent(EmbeddedDataFiles()); }

}  // namespace zv
