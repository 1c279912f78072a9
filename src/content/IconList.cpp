/*
 * Walks the text line by line as views, copying just the trimmed names into a set, where
 * duplicates merge.
 */
#include "content/IconList.h"

namespace zv {

std::set<std::string, std::less<>> ParseIconList(std::string_view text) {
  std::set<std::string, std::less<>> names;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // On a last line without a newline, npos + 1 would wrap to 0 and repeat that line forever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // Trimming "\r" makes Windows line endings yield the same names.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    const auto last = line.find_last_not_of(" \t\r");
    names.emplace(line.substr(first, last - first + 1));
  }
  return names;
}

}  // namespace zv
