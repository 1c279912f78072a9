#pragma once
// The files under data/, embedded in the program at build time (paths as in the repository, such as
// "data/settings/tuning.json").
#include <span>

#include "content/DataFile.h"

namespace zv {

// Sorted by path.
std::span<const DataFile> EmbeddedDataFiles();

}  // namespace zv
