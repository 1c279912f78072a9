/*
 * Refuses the dot names only as whole names: "..a" passes, "a/b" does not.
 */
#include "platform/Files.h"

namespace zv {

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

}  // namespace zv
