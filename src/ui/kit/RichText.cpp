/*
 * Converts the game's tagged text to Qt styled text in one left-to-right pass. ToStyledText tries
 * ReadTag at each '<'; what isn't a tag goes through AppendEscaped character by character, while
 * recognised tags are written as Qt elements. A stack of open tags decides what a closing tag
 * ends, and whatever is left on it is closed after the last character.
 */
#include "ui/kit/RichText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zv {

namespace {

enum class TagKind { Bold, Color };

struct Tag {
  TagKind kind = TagKind::Bold;
  bool closing = false;
  QString color;  // Qt's #AARRGGBB or #RRGGBB, for an opening colour tag
  // Characters the tag takes in the source, brackets included, so the caller can step over it.
  qsizetype length = 0;
};

bool IsHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Reads one of the game's tags at `at` (which holds '<'), or nothing.
std::optional<Tag> ReadTag(const QString& text, qsizetype at) {
  const QStringView rest = QStringView(text).mid(at);
  if (rest.startsWith(u"<b>", Qt::CaseInsensitive)) return Tag{TagKind::Bold, false, {}, 3};
  if (rest.startsWith(u"</b>", Qt::CaseInsensitive)) return Tag{TagKind::Bold, true, {}, 4};
  if (rest.startsWith(u"</color>", Qt::CaseInsensitive)) return Tag{TagKind::Color, true, {}, 8};
  if (!rest.startsWith(u"<color=#", Qt::CaseInsensitive)) return std::nullopt;
  // 8 is the length of the colour tag's opening up to and including '#'; the digits start there.
  qsizetype digits = 0;
  while (8 + digits < rest.size() && IsHex(rest[8 + digits])) ++digits;
  // The size check comes before the read of the closing bracket, as the text may end right after
  // the digits.
  if ((digits != 6 && digits != 8) || 8 + digits >= rest.size() || rest[8 + digits] != u'>') return std::nullopt;
  const QString hex = rest.mid(8, digits).toString().toUpper();
  // The game writes the alpha last; Qt wants it first.
  QString color = digits == 6 ? u'#' + hex : u'#' + hex.right(2) + hex.left(6);
  return Tag{TagKind::Color, false, color, 8 + digits + 1};
}

QString OpenElement(const Tag& tag) {
  return tag.kind == TagKind::Bold ? QStringLiteral("<b>") : QStringLiteral("<font color=\"%1\">").arg(tag.color);
}

QString CloseElement(TagKind kind) {
  return kind == TagKind::Bold ? QStringLiteral("</b>") : QStringLiteral("</font>");
}

void AppendEscaped(QString& out, QChar c) {
  switch (c.unicode()) {
    case u'<':
      out += QStringLiteral("&lt;");
      break;
    case u'>':
      out += QStringLiteral("&gt;");
      break;
    case u'&':
      out += QStringLiteral("&amp;");
      break;
    case u'"':
      out += QStringLiteral("&quot;");
      break;
    case u'\n':
      out += QStringLiteral("<br>");
      break;
    // Carriage returns are dropped, so a CR LF pair gives a single break.
    case u'\r':
      break;
    default:
      out += c;
  }
}

}  // namespace

QString ToStyledText(const QString& text) {
  QString out;
  out.reserve(text.size() + 16);
  std::vector<Tag> open;
  for (qsizetype i = 0; i < text.size();) {
    if (text[i] != u'<') {
      AppendEscaped(out, text[i]);
      ++i;
      continue;
    }
    std::optional<Tag> tag = ReadTag(text, i);
    if (!tag) {
      AppendEscaped(out, text[i]);
      ++i;
      continue;
    }
    if (!tag->closing) {
      out += OpenElement(*tag);
      open.push_back(*tag);
      i += tag->length;
      continue;
    }
    // A closing tag closes the innermost open tag of its kind; tags opened inside it are closed and
    // opened again after it, so the output stays well nested.
    auto match = std::find_if(open.rbegin(), open.rend(), [&](const Tag& t) { return t.kind == tag->kind; });
    if (match == open.rend()) {
      for (qsizetype k = 0; k < tag->length; ++k) AppendEscaped(out, text[i + k]);
      i += tag->length;
      continue;
    }
    // Turns the reverse iterator into a plain index: with bold, colour, bold open and a colour
    // closing, the distance to rend is 2, so index is 1.
    const auto index = static_cast<std::size_t>(std::distance(match, open.rend()) - 1);
    // Closes from the top down to the match itself; in that example the inner bold, then the
    // colour.
    for (std::size_t k = open.size(); k-- > index;) out += CloseElement(open[k].kind);
    std::vector<Tag> reopened(open.begin() + static_cast<std::ptrdiff_t>(index) + 1, open.end());
    // Drops the match and all above it; the inner bold, already copied to reopened, is pushed back
    // below.
    open.resize(index);
    for (const Tag& t : reopened) {
      out += OpenElement(t);
      open.push_back(t);
    }
    i += tag->length;
  }
  for (std::size_t k = open.size(); k-- > 0;) out += CloseElement(open[k].kind);
  return out;
}

QString ToStyledText(std::string_view utf8) {
  return ToStyledText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace zv
