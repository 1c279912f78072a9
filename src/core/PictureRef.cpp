/*
 * Turns a picture into its one-text form and back, splitting at the first two bars.
 */
#include "core/PictureRef.h"

namespace zv {

std::string PictureRef::Text() const {
  if (primary.empty() && secondary.empty()) return icon;
  return icon + "|" + primary + "|" + secondary;
}

PictureRef PictureRef::Parse(std::string_view text) {
  PictureRef picture;
  const std::size_t first = text.find('|');
  // Without a bar, first is npos and substr takes the whole text.
  picture.icon = std::string(text.substr(0, first));
  if (first == std::string_view::npos) return picture;
  const std::string_view rest = text.substr(first + 1);
  const std::size_t second = rest.find('|');
  picture.primary = std::string(rest.substr(0, second));
  // Further bars stay in secondary: "a|b|c|d" gives "c|d".
  if (second != std::string_view::npos) picture.secondary = std::string(rest.substr(second + 1));
  return picture;
}

}  // namespace zv
