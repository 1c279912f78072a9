#pragma once
// The warnings and criticals Qt printed since the random player last looked.
#include <string>
#include <vector>

namespace zv::test {

inline std::vector<std::string>& QtMessages() {
  static std::vector<std::string> messages;
  return messages;
}

}  // namespace zv::test
