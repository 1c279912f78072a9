#pragma once
// One authored file as the loader reads it: its path in the repository and its bytes. The loader keeps
// neither beyond the call.
#include <string_view>

namespace zv {

struct DataFile {
  std::string_view path;  // such as "data/settings/tuning.json"
  std::string_view bytes;
};

}  // namespace zv
