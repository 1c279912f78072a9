#pragma once
// The game's texts carry a few rich-text tags: <b>, </b>, <color=#RRGGBB> or <color=#RRGGBBAA>, and
// </color>. Views draw Qt's styled text, which reads colours as #AARRGGBB and would also honour
// pictures and other markup. Everything that is not one of the game's tags is escaped and shown as it
// stands, so no text can load a picture or break the layout.
#include <QString>
#include <string_view>

namespace zv {

// The game's rich text as Qt styled text. Tags left open are closed at the end; a closing tag with
// nothing open is shown as written.
QString ToStyledText(const QString& text);
QString ToStyledText(std::string_view utf8);

}  // namespace zv
