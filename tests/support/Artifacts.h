#pragma once
// Where tests put the pictures, saves and reports they make: the build's artifacts folder, or the folder
// ZV_ARTIFACTS_DIR names, so that runs side by side (the campaign's seeds, say) keep their reports apart.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zv::test {

inline std::filesystem::path ArtifactPath(const std::string& relative) {
  const char* folder = std::getenv("ZV_ARTIFACTS_DIR");
  std::filesystem::path path = std::filesystem::path(folder && *folder ? folder : ZV_ARTIFACTS_DIR) / relative;
  std::filesystem::create_directories(path.parent_path());
  return path;
}

// Writes the bytes to a file, making its folder first.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a file stream takes the bytes as chars
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zv::test
