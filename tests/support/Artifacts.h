#pragma once
// Where tests put the pictures, saves and reports they make.
#include <filesystem>
#include <string>

namespace zv::test {

inline std::filesystem::path ArtifactPath(const std::string& relative) {
  std::filesystem::path path = std::filesystem::path(ZV_ARTIFACTS_DIR) / relative;
  std::filesystem::create_directories(path.parent_path());
  return path;
}

}  // namespace zv::test
