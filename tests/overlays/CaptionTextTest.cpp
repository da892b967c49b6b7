// Word wrap, colour tags and UTF conversions of captions, without a window.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "services/OverlayServices.h"

#include <string>
#include <vector>

namespace {

struct WrapCase {
  std::u16string text;
  int width;
  std::u16string wrapped;
  int lines;
};

TEST(WordWrap, BreaksAtTheLastSpaceOrCutsHard) {
  const WrapCase cases[] = {
      // The second space becomes a line feed: lines of 9 and 4 units.
      {u"aaaa bbbb cccc", 10, u"aaaa bbbb\ncccc", 2},
      // A hard cut after five letters; the next cut would fall on the stale last unit.
      {u"abcdefghijkl", 5, u"abcde\nfghijkl", 2},
      // A line feed of the text counts but does not restart the measure.
      {u"ab\ncdefgh", 4, u"ab\nc\ndefgh", 3},
      {u"short", 10, u"short", 1},
      {u"", 10, u"", 0},
      // Width + 1 units: the last unit is never a break point.
      {u"abcdef", 5, u"abcdef", 1},
      {u"the quick brown fox jumps over the lazy dog", 10, u"the quick\nbrown fox\njumps over\nthe lazy\ndog", 5},
      // A line feed between the breaking space and the cut is examined and counted again.
      {u"a b\ncdef", 4, u"a\nb\ncd\nef", 5},
      // No width: only the text's own line feeds.
      {u"one two\nthree four five", -1, u"one two\nthree four five", 2},
      // Units beyond the BMP count as two.
      {u"\U0001F600\U0001F600\U0001F600", 4, u"\U0001F600\U0001F600\n\U0001F600", 2},
  };
  for (const auto& c : cases) {
    std::u16string t = c.text;
    EXPECT_EQ(captions::wrapText(t, c.width), c.lines) << captions::toUtf8(c.text) << " / " << c.width;
    EXPECT_EQ(captions::toUtf8(t), captions::toUtf8(c.wrapped)) << captions::toUtf8(c.text) << " / " << c.width;
  }
}

TEST(WordWrap, EndsForAnyWidth) {
  for (int width : {-5, 0, 1, 2}) {
    std::u16string t = u"ab cd\nef gh";
    const int lines = captions::wrapText(t, width);
    EXPECT_GE(lines, 1) << width;
    EXPECT_LE(t.size(), 2 * std::u16string(u"ab cd\nef gh").size()) << width;
  }
}

struct TagCase {
  std::u16string text;
  std::u16string stripped;
  std::vector<captions::ColourSpan> spans;
};

TEST(ColourTags, StripAndSpans) {
  const float R[3] = {1, 0, 0}, G[3] = {0, 1, 0}, B[3] = {0, 0, 1}, K[3] = {0, 0, 0};
  auto span = [](int first, int last, const float* c) { return captions::ColourSpan{first, last, c[0], c[1], c[2]}; };
  const TagCase cases[] = {
      {u"[c=1 0 0]abc[/c] defg", u"abc defg", {span(0, 2, R)}},
      // The space inside the span draws no glyph; the letter after the span keeps its colour.
      {u"[c=0 1 0]a b[/c]c", u"a bc", {span(0, 1, G)}},
      // Zero is an ordinary glyph.
      {u"0[c=0 0 1]0x[/c]", u"00x", {span(1, 2, B)}},
      // Two values: black.
      {u"[c=1 1]ab[/c]", u"ab", {span(0, 1, K)}},
      // A value that is no number: black.
      {u"[c=red]ab[/c]", u"ab", {span(0, 1, K)}},
      // Alpha is read and not used; blanks before the span and inside it are not glyphs.
      {u"x [c=1 0 0 0.5]y z[/c] w", u"x y z w", {span(1, 2, R)}},
      {u"a\n[c=0 1 0]b\r\nc[/c]", u"a\nb\r\nc", {span(1, 2, G)}},
      {u"[a=1 0 0]ab[/a]cd[b=0 0 1]ef[/b]", u"abcdef", {span(0, 1, R), span(4, 5, B)}},
      // Without "=" the whole tag is the value; the closing tag may be anything.
      {u"[1 0 0]ab[]c", u"abc", {span(0, 1, R)}},
      // Tags do not nest: the next bracket closes the span.
      {u"[a=1 0 0]ab[b=0 1 0]cd[/b]", u"abcd", {span(0, 1, R)}},
      {u"no tags here", u"no tags here", {}},
      // Without any "[" or any "]" the text stays as it is.
      {u"a[b", u"a[b", {}},
      {u"a]b", u"a]b", {}},
      // A "[" with no "]" after it removes the rest of the text.
      {u"a]b[c", u"a]b", {}},
      {u"ab[c=1 0 0]cd[/c]e[f", u"abcde", {span(2, 3, R)}},
      // An opening tag that is never closed colours nothing.
      {u"[c=1 0 0]never closed", u"never closed", {}},
  };
  for (const auto& c : cases) {
    std::vector<captions::ColourSpan> spans;
    EXPECT_EQ(captions::toUtf8(captions::parseColourTags(c.text, &spans)), captions::toUtf8(c.stripped))
        << captions::toUtf8(c.text);
    EXPECT_EQ(captions::toUtf8(captions::parseColourTags(c.text)), captions::toUtf8(c.stripped));
    ASSERT_EQ(spans.size(), c.spans.size()) << captions::toUtf8(c.text);
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].first, c.spans[i].first) << captions::toUtf8(c.text) << " span " << i;
      EXPECT_EQ(spans[i].last, c.spans[i].last) << captions::toUtf8(c.text) << " span " << i;
      EXPECT_FLOAT_EQ(spans[i].r, c.spans[i].r) << captions::toUtf8(c.text);
      EXPECT_FLOAT_EQ(spans[i].g, c.spans[i].g) << captions::toUtf8(c.text);
      EXPECT_FLOAT_EQ(spans[i].b, c.spans[i].b) << captions::toUtf8(c.text);
    }
  }
}

TEST(CaptionUtf, RoundTripsAndReplacesMalformedInput) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case good[] = {{"", u""}, {"Zo\xC3\xAB", u"Zo\u00EB"}, {"\xE2\x82\xAC 5", u"\u20AC 5"},
                       {"\xF0\x9F\x98\x80", u"\U0001F600"}};
  for (const auto& c : good) {
    EXPECT_EQ(captions::fromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(captions::toUtf8(c.utf16), c.utf8) << c.utf8;
  }
  const Case bad[] = {
      {"\xC3(", u"\uFFFD("},             // cut sequence
      {"\x80z", u"\uFFFDz"},             // stray continuation byte
      {"\xC0\xAF", u"\uFFFD"},           // overlong
      {"\xED\xA0\x80", u"\uFFFD"},       // encoded surrogate
      {"ab\xF0\x9F\x98", u"ab\uFFFD"},  // cut at the end
  };
  for (const auto& c : bad) EXPECT_EQ(captions::fromUtf8(c.utf8), c.utf16);
  EXPECT_EQ(captions::fromUtf8(static_cast<const char*>(nullptr)), u"");
  EXPECT_EQ(captions::toUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

// Without an overlay name the caption services do only their text work: the wrapped
// service still counts the lines of the string-table text, tags stripped.
TEST(CaptionServices, WithoutOverlayNameOnlyCount) {
  g_app.strings.addString("04711", u"[c=1 0 0]aaaa[/c] bbbb cccc");
  EXPECT_EQ(OverlayServices::overlaySetTextWrapped(nullptr, "c", "t", 4711, 10), 2);
  EXPECT_EQ(OverlayServices::overlaySetTextWrapped(nullptr, nullptr, nullptr, 4711, -1), 1);
  // A missing string is shown as its placeholder text: one line.
  EXPECT_EQ(OverlayServices::overlaySetTextWrapped(nullptr, nullptr, nullptr, 99999, 40), 1);
  EXPECT_EQ(OverlayServices::overlayGetTextLength(nullptr, "c", "t"), 0);
  OverlayServices::overlaySetText(nullptr, "c", "t", 4711, 100, 3, "x");
}

}  // namespace
