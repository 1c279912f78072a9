#include <gtest/gtest.h>

#include "ui/kit/RichText.h"

namespace zv {
namespace {

struct Case {
  const char* game;
  const char* styled;
};

TEST(RichText, ConvertsTheGameTagsAndEscapesEverythingElse) {
  const Case cases[] = {
      {"plain", "plain"},
      {"<b>Bold</b> text", "<b>Bold</b> text"},
      {"<color=#FF6864>-12</color>", "<font color=\"#FF6864\">-12</font>"},
      // The game writes the alpha last, Qt reads it first.
      {"<color=#7BC56CFF>+5</color>", "<font color=\"#FF7BC56C\">+5</font>"},
      {"<color=#7bc56c80>x</color>", "<font color=\"#807BC56C\">x</font>"},
      {"<B>loud</B>", "<b>loud</b>"},
      // Tags left open are closed; tags crossing each other are kept well nested.
      {"<b>open", "<b>open</b>"},
      {"<b><color=#E3991F>a</b>b</color>", R"(<b><font color="#E3991F">a</font></b><font color="#E3991F">b</font>)"},
      // A closing tag with nothing open is text.
      {"a</b>", "a&lt;/b&gt;"},
      {"</color>", "&lt;/color&gt;"},
      // Anything else is shown as it stands.
      {"<img src=\"file:///etc/passwd\">", "&lt;img src=&quot;file:///etc/passwd&quot;&gt;"},
      {"<a href=\"x\">link</a>", "&lt;a href=&quot;x&quot;&gt;link&lt;/a&gt;"},
      {"<font color=red>x</font>", "&lt;font color=red&gt;x&lt;/font&gt;"},
      {"<i>x</i>", "&lt;i&gt;x&lt;/i&gt;"},
      {"&amp; & &lt;", "&amp;amp; &amp; &amp;lt;"},
      {"<color=red>x</color>", "&lt;color=red&gt;x&lt;/color&gt;"},
      {"<color=#12345>x", "&lt;color=#12345&gt;x"},
      {"<color=#1234567>x", "&lt;color=#1234567&gt;x"},
      {"<color=#GG0000>x", "&lt;color=#GG0000&gt;x"},
      {"<color=#FF0000", "&lt;color=#FF0000"},
      {"<color=#FF0000\"><img src=x>", "&lt;color=#FF0000&quot;&gt;&lt;img src=x&gt;"},
      {"a < b > c", "a &lt; b &gt; c"},
      {"<", "&lt;"},
      {"two\nlines", "two<br>lines"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToStyledText(std::string_view(c.game)).toStdString(), c.styled) << c.game;
}

TEST(RichText, KeepsTextOutsideTheBasicPlane) {
  EXPECT_EQ(ToStyledText(std::string_view("⌛ → ε 🗡")).toStdString(), "⌛ → ε 🗡");
}

}  // namespace
}  // namespace zv
