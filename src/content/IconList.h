#pragma once
// The names of the pictures the game embeds, as data/icons.txt lists them: one name a line, "#" starts a
// comment, blank lines are skipped. A picture of the content must name one of them.
#include <set>
#include <string>
#include <string_view>

namespace zv {

std::set<std::string, std::less<>> ParseIconList(std::string_view text);

}  // namespace zv
