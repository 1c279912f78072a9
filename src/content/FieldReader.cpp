/*
 * Checks what a field table cannot express about a picture: that its icon is among the embedded
 * ones and that its colours are well formed.
 */
#include "content/FieldReader.h"

#include <cctype>

namespace zv {

bool IsColourText(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

void FieldReader::CheckPicture(const PictureRef& picture, const std::string& path) {
  const auto field = [&](const char* name) { return Join(path, name); };
  if (picture.IsSet() && !icons_.contains(picture.icon))
    Fail(field("icon"), "the icon '" + picture.icon + "' is not in data/icons.txt");
  // A picture left out entirely passes, since some fields are optional; records that need one test
  // IsSet themselves. Colours alone are an error, as there is nothing to tint.
  if (!picture.IsSet() && (!picture.primary.empty() || !picture.secondary.empty()))
    Fail(field("icon"), "colours without an icon");
  if (!picture.primary.empty() && !IsColourText(picture.primary))
    Fail(field("primary"), "'" + picture.primary + R"(' is not a colour "#RRGGBB" or "#RRGGBBAA")");
  if (!picture.secondary.empty() && !IsColourText(picture.secondary))
    Fail(field("secondary"), "'" + picture.secondary + R"(' is not a colour "#RRGGBB" or "#RRGGBBAA")");
}

}  // namespace zv
