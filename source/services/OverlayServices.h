// Overlay and caption services of the scripts: showing, placing, sizing, texturing,
// colouring and captioning overlay elements, word wrap, colour tags, and creating and
// destroying overlays and their elements.
//
// Every service names an element by (overlay, container, child): the overlay in the
// overlay manager, one of its top-level containers, and a child of that container
// (null: the container itself). A null or unknown overlay or container makes a service
// do nothing; a child that the container lacks raises Ogre's not-found exception, which
// the script dispatch catches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class OverlayElement;
}

// The caption text work that needs no engine: UTF conversions, word wrap, colour tags.
namespace captions {

// UTF-8 to UTF-16; a null text gives an empty one. Malformed sequences become U+FFFD.
std::u16string fromUtf8(const char* text);
std::u16string fromUtf8(const std::string& text);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(const std::u16string& text);

// Wraps `text` in place at `width` UTF-16 units per line: a line ends at its last space
// (which becomes a line feed) or, without one, a line feed is inserted after `width`
// units. Returns the number of lines; an empty text has none.
int wrapText(std::u16string& text, int width);

// A run of glyphs (first to last, inclusive) that a colour tag colours.
struct ColourSpan {
  int first = 0;
  int last = -1;
  float r = 0, g = 0, b = 0;
};

// The text with every colour tag removed. When `spans` is given, it receives the glyph
// ranges of the closed spans with their colours, in the order of the text.
std::u16string parseColourTags(const std::u16string& text, std::vector<ColourSpan>* spans = nullptr);

// True for the characters a text area draws no glyph for.
bool drawsNoGlyph(char16_t c);

}  // namespace captions

struct OverlayServices {
  // Showing, placing and sizing.
  static void overlayShow(const char* overlay, const char* container, const char* child, std::uint8_t show);
  static void overlaySetZOrder(const char* overlay, std::uint16_t zOrder);
  static void overlaySetPosition(const char* overlay, const char* container, const char* child, float left,
                                 float top);
  static void overlayGetPosition(const char* overlay, const char* container, const char* child, float& left,
                                 float& top);
  static void overlaySetSize(const char* overlay, const char* container, const char* child, float width,
                             float height);
  static void overlayGetSize(const char* overlay, const char* container, const char* child, float& width,
                             float& height);
  static void overlaySetUV(const char* overlay, const char* container, const char* child, float u1, float v1,
                           float u2, float v2);
  static void overlaySetMaterial(const char* overlay, const char* container, const char* child,
                                 const char* material);

  // Text areas.
  static void overlaySetColourTop(const char* overlay, const char* container, const char* child, float r, float g,
                                  float b, float a);
  static void overlaySetColourBottom(const char* overlay, const char* container, const char* child, float r,
                                     float g, float b, float a);
  static void overlaySetCharHeight(const char* overlay, const char* container, const char* child, float height);
  static void overlaySetCaption(const char* overlay, const char* container, const char* child, const char* text);
  static void overlaySetText(const char* overlay, const char* container, const char* child, int stringId,
                             int start, int count, const char* suffix);
  static int overlaySetTextWrapped(const char* overlay, const char* container, const char* child, int stringId,
                                   int width);
  static void overlayAppendString(const char* overlay, const char* container, const char* child, int stringId);
  static void overlayTextBackspace(const char* overlay, const char* container, const char* child);
  static void overlayGetText(const char* overlay, const char* container, const char* child, std::string& out);
  static int overlayGetTextLength(const char* overlay, const char* container, const char* child);

  // Creating and destroying. Position and size point at two floats each, or are null.
  static void overlayCreatePanel(const char* overlay, std::uint16_t zOrder, const char* container,
                                 const char* child, const char* material, const float* position,
                                 const float* size);
  static void overlayCreateFromTemplate(const char* overlay, std::uint16_t zOrder, const char* container,
                                        const char* child, const char* templateName, const char* typeName,
                                        const float* position, const float* size);
  static void overlayDestroy(const char* overlay, const char* container, const char* child);
};
