// Captions on real text areas: colour tags written into the glyphs' vertex colours,
// a wrapped, coloured caption compared with a golden screenshot, and the caption
// editing services.
#include <gtest/gtest.h>

#include "OverlayEngine.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "services/OverlayServices.h"

#include <OgreImage.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using S = OverlayServices;

const std::string kGolden = std::string(KRO_SOURCE_DIR) + "/tests/overlays/golden_caption.png";

void destroyOverlay(const char* name) {
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  if (om.getByName(name)) S::overlayDestroy(name, nullptr, nullptr);
}

// Per glyph: its colour, or `kElement` for the element's top/bottom colours.
constexpr int kElement = -1;
struct Rgb {
  float r, g, b;
};

// Checks the six vertices of every drawn glyph against the expectation.
void expectGlyphs(Ogre::TextAreaOverlayElement* text, const std::vector<int>& glyphs, const std::vector<Rgb>& palette,
                  const std::string& what) {
  const std::vector<Ogre::uint32> colours = ot::vertexColours(text);
  ASSERT_EQ(colours.size(), glyphs.size() * 6) << what;
  const Ogre::ColourValue top = text->getColourTop(), bottom = text->getColourBottom();
  const Ogre::uint32 t = ot::packed(top.r, top.g, top.b, top.a), b = ot::packed(bottom.r, bottom.g, bottom.b, bottom.a);
  for (std::size_t g = 0; g < glyphs.size(); ++g) {
    for (int v = 0; v < 6; ++v) {
      Ogre::uint32 want;
      if (glyphs[g] == kElement) {
        // Upper left, lower left, upper right, upper right, lower left, lower right.
        want = (v == 0 || v == 2 || v == 3) ? t : b;
      } else {
        const Rgb& c = palette[glyphs[g]];
        want = ot::packed(c.r, c.g, c.b);
      }
      EXPECT_EQ(colours[g * 6 + v], want) << what << ": glyph " << g << " vertex " << v;
    }
  }
}

class CaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    text = ot::makeCaption("TagOverlay", "TagBox", "TagText");
    text->setColourTop(Ogre::ColourValue(1, 1, 1));
    text->setColourBottom(Ogre::ColourValue(0.5f, 0.5f, 0.5f));
    ot::frames(1);
  }
  void TearDown() override { destroyOverlay("TagOverlay"); }
  Ogre::TextAreaOverlayElement* text = nullptr;
};

struct TagCase {
  std::u16string source;
  std::string caption;
  std::vector<int> glyphs;  // palette index or kElement per drawn glyph
};

// Cases run one after another on the same element: each pass first gives every glyph
// its element colours back, so nothing of the previous caption survives.
TEST_F(CaptionTest, ColourTagsColourTheirGlyphsAcrossFrames) {
  const std::vector<Rgb> palette = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
  const int E = kElement;
  const TagCase cases[] = {
      {u"[c=1 0 0]abc[/c] defg", "abc defg", {0, 0, 0, E, E, E, E}},
      {u"[c=0 1 0]a b[/c]c", "a bc", {1, 1, E}},
      {u"0[c=0 0 1]0x[/c]", "00x", {E, 2, 2}},
      {u"[c=1 1]ab[/c]c", "abc", {3, 3, E}},
      {u"plain", "plain", {E, E, E, E, E}},
      // Longer than the element's first buffers: the glyphs are laid out before they are
      // coloured, so a reallocation does not wipe the colours.
      {u"Plain start [c=1 0 0]then red words[/c] and [c=0 0 1]blue[/c] at the end",
       "Plain start then red words and blue at the end",
       {E, E, E, E, E, E, E, E, E, E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, E, E, E, 2, 2, 2, 2, E, E, E, E, E, E, E, E}},
      {u"two\n[c=0 1 0]li\r\nnes[/c] x", "two\nli\r\nnes x", {E, E, E, 1, 1, 1, 1, 1, E}},
      {u"short again", "short again", {E, E, E, E, E, E, E, E, E, E}},
  };
  int id = 200;
  for (const auto& c : cases) {
    g_app.strings.addString(std::to_string(10000 + id), c.source);
    ++id;
  }
  id = 200;
  for (const auto& c : cases) {
    const std::string what = captions::toUtf8(c.source);
    S::overlaySetText("TagOverlay", "TagBox", "TagText", 10000 + id++, -1, -1, nullptr);
    std::string shown;
    S::overlayGetText("TagOverlay", "TagBox", "TagText", shown);
    EXPECT_EQ(shown, c.caption) << what;
    ot::frames(1);
    expectGlyphs(text, c.glyphs, palette, what + " (first frame)");
    ot::frames(5);
    expectGlyphs(text, c.glyphs, palette, what + " (later frames)");
  }
}

// Changing the element's colours gives every glyph those colours again.
TEST_F(CaptionTest, ElementColoursReplaceTagColours) {
  g_app.strings.addString("10300", u"[c=1 0 0]ab[/c]cd");
  S::overlaySetText("TagOverlay", "TagBox", "TagText", 10300, -1, -1, nullptr);
  ot::frames(2);
  expectGlyphs(text, {0, 0, kElement, kElement}, {{1, 0, 0}}, "tagged");
  S::overlaySetColourTop("TagOverlay", "TagBox", "TagText", 0, 1, 1, 1);
  S::overlaySetColourBottom("TagOverlay", "TagBox", "TagText", 0, 0, 1, 1);
  ot::frames(2);
  EXPECT_EQ(text->getColourTop(), Ogre::ColourValue(0, 1, 1, 1));
  EXPECT_EQ(text->getColourBottom(), Ogre::ColourValue(0, 0, 1, 1));
  expectGlyphs(text, {kElement, kElement, kElement, kElement}, {}, "recoloured");
}

// A cut keeps the tags' glyph numbers of the whole text, so the span lands as many
// glyphs earlier as the cut removed; the suffix is appended after the cut.
TEST_F(CaptionTest, SetTextCutsAndAppendsSuffix) {
  g_app.strings.addString("10310", u"[c=1 0 0]abc[/c]defg");
  struct Case {
    int start, count;
    const char* suffix;
    const char* caption;
  };
  const Case cases[] = {{-1, -1, nullptr, "abcdefg"}, {-1, 2, nullptr, "abcdefg"}, {2, 3, nullptr, "cde"},
                        {3, -1, "Zo\xC3\xAB", "defgZo\xC3\xAB"},  {5, 10, nullptr, "fg"},
                        {40, 2, "!", "!"}};
  for (const auto& c : cases) {
    S::overlaySetText("TagOverlay", "TagBox", "TagText", 10310, c.start, c.count, c.suffix);
    std::string shown;
    S::overlayGetText("TagOverlay", "TagBox", "TagText", shown);
    EXPECT_EQ(shown, c.caption) << c.start << "/" << c.count;
  }
  S::overlaySetText("TagOverlay", "TagBox", "TagText", 10310, 2, 3, "xy");
  ot::frames(2);
  expectGlyphs(text, {0, 0, 0, kElement, kElement}, {{1, 0, 0}}, "cut");
  EXPECT_EQ(S::overlayGetTextLength("TagOverlay", "TagBox", "TagText"), 5);
}

TEST_F(CaptionTest, EditingCountsUtf16Units) {
  g_app.strings.addString("10320", u"\u20AC!");
  g_app.strings.addString("10321", u"[c=1 0 0]x[/c]");
  std::string out = "untouched";
  S::overlaySetCaption("TagOverlay", "TagBox", "TagText", nullptr);
  S::overlayGetText("TagOverlay", "TagBox", "TagText", out);
  EXPECT_EQ(out, "");
  EXPECT_EQ(S::overlayGetTextLength("TagOverlay", "TagBox", "TagText"), 0);
  S::overlayTextBackspace("TagOverlay", "TagBox", "TagText");
  EXPECT_EQ(S::overlayGetTextLength("TagOverlay", "TagBox", "TagText"), 0);

  // Captions set from UTF-8 carry no colour tags.
  S::overlaySetCaption("TagOverlay", "TagBox", "TagText", "[c=1 0 0]Zo\xC3\xAB");
  EXPECT_EQ(S::overlayGetTextLength("TagOverlay", "TagBox", "TagText"), 12);
  S::overlaySetCaption("TagOverlay", "TagBox", "TagText", "Zo\xC3\xAB \xF0\x9F\x98\x80");
  EXPECT_EQ(S::overlayGetTextLength("TagOverlay", "TagBox", "TagText"), 6);
  S::overlayTextBackspace("TagOverlay", "TagBox", "TagText");
  S::overlayTextBackspace("TagOverlay", "TagBox", "TagText");
  S::overlayGetText("TagOverlay", "TagBox", "TagText", out);
  EXPECT_EQ(out, "Zo\xC3\xAB ");
  S::overlayTextBackspace("TagOverlay", "TagBox", "TagText");
  S::overlayTextBackspace("TagOverlay", "TagBox", "TagText");
  S::overlayGetText("TagOverlay", "TagBox", "TagText", out);
  EXPECT_EQ(out, "Zo");

  // Appended texts are not searched for tags.
  S::overlayAppendString("TagOverlay", "TagBox", "TagText", 10320);
  S::overlayAppendString("TagOverlay", "TagBox", "TagText", 10321);
  S::overlayGetText("TagOverlay", "TagBox", "TagText", out);
  EXPECT_EQ(out, "Zo\xE2\x82\xAC![c=1 0 0]x[/c]");
  EXPECT_EQ(S::overlayGetTextLength("TagOverlay", "TagBox", "TagText"), 18);
  // A missing string appends its placeholder.
  S::overlaySetCaption("TagOverlay", "TagBox", "TagText", "");
  S::overlayAppendString("TagOverlay", "TagBox", "TagText", 99998);
  S::overlayGetText("TagOverlay", "TagBox", "TagText", out);
  EXPECT_EQ(out, "string not found!");
}

TEST_F(CaptionTest, CharHeightAndColoursNeedATextArea) {
  S::overlaySetCharHeight("TagOverlay", "TagBox", "TagText", 0.125f);
  EXPECT_FLOAT_EQ(text->getCharHeight(), 0.125f);
  g_app.strings.addString("10331", u"kept");
  S::overlaySetText("TagOverlay", "TagBox", "TagText", 10331, -1, -1, nullptr);
  ot::frames(1);
  Ogre::OverlayContainer* panel = Ogre::OverlayManager::getSingleton().getByName("TagOverlay")->getChild("TagBox");
  const Ogre::ColourValue panelColour = panel->getColour();
  const std::string panelMaterial = panel->getMaterialName();
  const Ogre::Real panelWidth = panel->getWidth(), panelHeight = panel->getHeight();
  const std::vector<Ogre::uint32> glyphs = ot::vertexColours(text);

  // The container is a panel: text-area services leave it alone, and do not reach the text
  // area inside it either.
  S::overlaySetCharHeight("TagOverlay", "TagBox", nullptr, 0.5f);
  S::overlaySetColourTop("TagOverlay", "TagBox", nullptr, 1, 0, 0, 1);
  S::overlaySetColourBottom("TagOverlay", "TagBox", nullptr, 0, 1, 0, 1);
  g_app.strings.addString("10330", u"[c=1 0 0]abc[/c]");
  S::overlaySetText("TagOverlay", "TagBox", nullptr, 10330, -1, -1, nullptr);
  EXPECT_EQ(S::overlaySetTextWrapped("TagOverlay", "TagBox", nullptr, 10330, 1), 2);
  ot::frames(1);

  EXPECT_EQ(panel->getColour(), panelColour);
  EXPECT_EQ(panel->getMaterialName(), panelMaterial);
  EXPECT_FLOAT_EQ(panel->getWidth(), panelWidth);
  EXPECT_FLOAT_EQ(panel->getHeight(), panelHeight);
  ASSERT_EQ(panel->getChildren().size(), 1u);
  EXPECT_FLOAT_EQ(text->getCharHeight(), 0.125f);
  EXPECT_EQ(text->getColourTop(), Ogre::ColourValue(1, 1, 1));
  EXPECT_EQ(text->getColourBottom(), Ogre::ColourValue(0.5f, 0.5f, 0.5f));
  std::string shown;
  S::overlayGetText("TagOverlay", "TagBox", "TagText", shown);
  EXPECT_EQ(shown, "kept");
  EXPECT_EQ(ot::vertexColours(text), glyphs);
}

// The word wrap and the colour tags on screen: DejaVu Sans, two lines, "Red" in red
// and "green" in green on the first line, the rest white.
TEST(CaptionRender, WrappedColouredCaptionMatchesGolden) {
  Ogre::TextAreaOverlayElement* text = ot::makeCaption("GoldenOverlay", "GoldenBox", "GoldenText", 0.34f, "GoldenSans");
  g_app.strings.addString("10400", u"[c=1 0.2 0.2]Red[/c] and [c=0.3 1 0.3]green[/c] glyphs wrap");
  // Captioned before the text area has ever been drawn, so before its font was loaded.
  EXPECT_EQ(S::overlaySetTextWrapped("GoldenOverlay", "GoldenBox", "GoldenText", 10400, 14), 2);
  std::string shown;
  S::overlayGetText("GoldenOverlay", "GoldenBox", "GoldenText", shown);
  EXPECT_EQ(shown, "Red and green\nglyphs wrap");
  ot::frames(4);
  ASSERT_EQ(ot::vertexColours(text).size(), 21u * 6);

  Ogre::Image shot;
  ot::capture(shot);
  if (std::getenv("KRO_UPDATE_GOLDEN")) shot.save(kGolden);

  // What the picture says: red pixels left on the first line, green ones further
  // right on it, white ones on both lines, nothing coloured on the second line.
  int red = 0, green = 0, white1 = 0, white2 = 0, colouredLine2 = 0;
  int redMaxX = 0, greenMinX = ot::kWidth;
  for (unsigned y = 0; y < ot::kHeight; ++y) {
    for (unsigned x = 0; x < ot::kWidth; ++x) {
      const Ogre::ColourValue c = shot.getColourAt(x, y, 0);
      const bool line1 = y < ot::kHeight / 2;
      if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) {
        ++red;
        redMaxX = std::max<int>(redMaxX, x);
        if (!line1) ++colouredLine2;
      } else if (c.g > 0.6f && c.r < 0.4f && c.b < 0.4f) {
        ++green;
        greenMinX = std::min<int>(greenMinX, x);
        if (!line1) ++colouredLine2;
      } else if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) {
        (line1 ? white1 : white2) += 1;
      }
    }
  }
  EXPECT_GT(red, 40);
  EXPECT_GT(green, 60);
  EXPECT_GT(white1, 40);
  EXPECT_GT(white2, 100);
  EXPECT_EQ(colouredLine2, 0);
  EXPECT_LT(redMaxX, greenMinX);

  ASSERT_TRUE(kt::fileExists(kGolden)) << "no golden picture; run with KRO_UPDATE_GOLDEN=1 to write it";
  Ogre::Image golden = ot::loadPng(kGolden);
  ASSERT_EQ(golden.getWidth(), ot::kWidth);
  ASSERT_EQ(golden.getHeight(), ot::kHeight);
  int differing = 0;
  for (unsigned y = 0; y < ot::kHeight; ++y) {
    for (unsigned x = 0; x < ot::kWidth; ++x) {
      const Ogre::ColourValue a = shot.getColourAt(x, y, 0), b = golden.getColourAt(x, y, 0);
      const float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      if (d > 0.1f) ++differing;
    }
  }
  if (differing > 30) shot.save(std::string(KRO_BINARY_DIR) + "/overlay_caption_actual.png");
  EXPECT_LE(differing, 30) << "see " << KRO_BINARY_DIR << "/overlay_caption_actual.png";
  destroyOverlay("GoldenOverlay");
}

}  // namespace
