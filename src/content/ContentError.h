#pragma once
// One fault found while loading the authored records: where it is and what is wrong.
#include <string>
#include <vector>

namespace zv {

struct ContentError {
  std::string file;    // as in the repository, such as "data/settings/tuning.json"
  std::string record;  // the record's name or identifier; empty for a fault of the whole file
  std::string field;   // the path inside the record, such as "AreaNames[3]" or "statIconPower.icon"
  std::string message;

  // "file: record: field: message", leaving out the parts that are empty.
  std::string Text() const;
};

using ContentErrors = std::vector<ContentError>;

}  // namespace zv
