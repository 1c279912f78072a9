#pragma once
// A picture as the content describes it: an icon of the icon set and the two colours it is drawn in.
// An empty icon name is "no picture".
#include <string>
#include <string_view>

namespace zv {

struct PictureRef {
  std::string icon;
  std::string primary;    // "#RRGGBB" or "#RRGGBBAA"; empty takes the theme's colour
  std::string secondary;  // the second colour of two-tone icons

  bool IsSet() const { return !icon.empty(); }

  // The one-text form records keep in their picture fields: "icon", or "icon|primary|secondary" when a
  // colour is given. Parse reads either back; a text without "|" is an icon name alone.
  std::string Text() const;
  static PictureRef Parse(std::string_view text);
  bool operator==(const PictureRef&) const = default;

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("icon", self.icon);
    visit("primary", self.primary);
    visit("secondary", self.secondary);
  }
};

}  // namespace zv
