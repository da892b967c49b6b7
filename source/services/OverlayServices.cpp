/*
 * Lets scripts build, place, fill and destroy Ogre overlay elements addressed by overlay,
 * container and child name. The captions part works on text alone: it converts between UTF-8 and
 * UTF-16, wraps lines and turns colour tags into glyph ranges. The engine part finds the element,
 * sets the caption and then writes the ranges into the text area's vertex colours, in that order,
 * because the glyphs must exist first. Ranges count only characters that get a glyph, so wrapping
 * does not shift them.
 */
#include "services/OverlayServices.h"

#include "store/StringTable.h"

#include <OgreColourValue.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreRenderOperation.h>
#include <OgreStringConverter.h>
#include <OgreVertexIndexData.h>
#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------------------------------
// Text work without the engine.

namespace captions {

namespace {
constexpr char16_t kReplacement = 0xFFFD;

// Code points above 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose top bits
// give 0xD83D and whose low ten bits give 0xDE00.
void appendCodePoint(std::u16string& out, std::uint32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}
}  // namespace

std::u16string fromUtf8(const std::string& s) {
  std::u16string out;
  out.reserve(s.size());
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int extra = 0;
    std::uint32_t cp = 0, minimum = 0;
    // The lead byte tells how many bytes follow and the smallest value that length may encode. For
    // the bytes C3 A9, one byte follows and cp starts at 3; adding the low six bits of A9 gives
    // 0xE9.
    if ((b0 & 0xE0) == 0xC0) {
      extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
      // A continuation byte without a lead, or a byte from 0xF8 up, is replaced on its own.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    int got = 0;
    // Stops at the end of the text or at the first byte that is no continuation, so a cut-off
    // sequence neither reads past the end nor swallows the next character.
    while (got < extra && i + 1 + got < n && (static_cast<unsigned char>(s[i + 1 + got]) & 0xC0) == 0x80) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + 1 + got]) & 0x3F);
      ++got;
    }
    // Turns away short sequences, values that a shorter form could hold, values past Unicode's end
    // and surrogates. C0 80 decodes to 0, below the minimum 0x80, and becomes one replacement
    // character.
    if (got < extra || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Skips only the lead and the continuation bytes taken: C3 41 gives a replacement character,
      // then "A".
      i += 1 + got;
      continue;
    }
    appendCodePoint(out, cp);
    i += 1 + extra;
  }
  return out;
}

// Null is caught here because building a std::string from it is undefined.
std::u16string fromUtf8(const char* text) { return text ? fromUtf8(std::string(text)) : std::u16string(); }

std::string toUtf8(const std::u16string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::uint32_t cp = s[i];
    // A high surrogate followed by a low one is joined: 0xD83D and 0xDE00 give 0x1F600 again. A
    // surrogate without its partner becomes the replacement character, so the output stays valid
    // UTF-8.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

// These are the characters for which Ogre's text area lays out no quad. The list must agree with
// Ogre's, since glyph numbers are found by leaving them out; a difference would shift the colours
// that follow.
bool drawsNoGlyph(char16_t c) { return c == u' ' || c == u'\n' || c == u'\r' || c == 0x0085; }

// Breaks at the last space before the limit and returns the number of lines. "aaa bbb ccc" with
// width 5 reaches the limit at index 5, goes back to the space at 3, next limit 9, back to 7, and
// ends as three lines of three letters. An empty text gives 0.
int wrapText(std::u16string& t, int width) {
  // The length is taken once: units that inserted line feeds push past it are not
  // examined, so the last unit of the text is never a break point.
  const long n = static_cast<long>(t.size());
  int lines = 0;
  long space = -1;
  long end = width;
  for (long i = 0; i < n; ++i) {
    if (t[i] == u' ') space = i;
    // The last unit always ends a line, which counts the final line without breaking it.
    if (i == n - 1) end = i;
    if (t[i] == u'\n') ++lines;
    if (i == end) {
      if (i != n - 1) {
        // Stepping back makes the word that did not fit be scanned again as part of the next line.
        // Clearing space is needed: otherwise a following long word would return to this same
        // place without end.
        if (space != -1) {
          i = space;
          space = -1;
        }
        if (t[i] == u' ')
          t[i] = u'\n';
        else
          t.insert(t.begin() + i, u'\n');
      }
      ++lines;
      // i stands on the line feed, so the extra one gives the next line the full width, as the
      // first line had.
      end = i + width + 1;
    }
  }
  return lines;
}

// Removes bracketed tags and, when spans is given, records what they enclose. "Go [c=1 0 0]red[/c]
// ok" becomes "Go red ok" with a red span over glyphs 2 to 4: the word starts at index 3 and ends
// at 5, and one space lies before it. Tags simply alternate between opening and closing, whatever
// the closing one contains.
std::u16string parseColourTags(const std::u16string& s, std::vector<ColourSpan>* spans) {
  // Without at least one bracket of each kind there is no tag, and the text comes back unchanged.
  if (s.find(u'[') == std::u16string::npos || s.find(u']') == std::u16string::npos) return s;
  std::u16string w = s;
  bool inSpan = false;
  std::size_t start = 0;
  Ogre::ColourValue colour = Ogre::ColourValue::White;
  // Each tag is erased before the next search, so all that lies before p is already in its final
  // form and its indices hold for the result.
  for (std::size_t p = w.find(u'['); p != std::u16string::npos; p = w.find(u'[')) {
    const std::size_t q = w.find(u']', p);
    if (!inSpan) {
      start = p;
      const std::u16string tag = w.substr(p + 1, q == std::u16string::npos ? std::u16string::npos : q - p - 1);
      const std::size_t eq = tag.find(u'=');
      const std::u16string value = eq == std::u16string::npos ? tag : tag.substr(eq + 1);
      // The part after the equals sign, or the whole tag without one, is read as a colour; a text
      // that is none gives black.
      colour = Ogre::StringConverter::parseColourValue(toUtf8(value), Ogre::ColourValue::Black);
    } else if (spans) {
      std::size_t before = 0, all = 0;
      for (std::size_t k = 0; k < p; ++k) {
        if (drawsNoGlyph(w[k])) {
          ++all;
          if (k < start) ++before;
        }
      }
      ColourSpan span;
      span.first = static_cast<int>(start - before);
      // Leaves out the glyphless characters up to the end, while first leaves out only those
      // before the start. A pair of tags around nothing gives last below first, which
      // colourTextRange ignores.
      span.last = static_cast<int>(p) - 1 - static_cast<int>(all);
      span.r = colour.r;
      span.g = colour.g;
      span.b = colour.b;
      spans->push_back(span);
    }
    // A tag whose closing bracket is missing takes the rest of the text with it. A span still open
    // at the end is not recorded.
    w.erase(p, q == std::u16string::npos ? std::u16string::npos : q - p + 1);
    inSpan = !inSpan;
  }
  return w;
}

}  // namespace captions

// ---------------------------------------------------------------------------------------
// Engine side.

namespace {

using Ogre::OverlayContainer;
using Ogre::OverlayElement;
using Ogre::OverlayManager;
using Ogre::TextAreaOverlayElement;

Ogre::Overlay* findOverlay(const char* overlay) {
  // The pointer form gives null while no overlay manager exists, so calls then do nothing.
  OverlayManager* om = OverlayManager::getSingletonPtr();
  if (!overlay || !om) return nullptr;
  return om->getByName(overlay);
}

OverlayContainer* findContainer(const char* overlay, const char* container) {
  Ogre::Overlay* ov = findOverlay(overlay);
  if (!ov || !container) return nullptr;
  return ov->getChild(container);
}

// The addressed element; null when the overlay or the container is missing. A child
// that the container lacks throws the engine's not-found exception.
OverlayElement* findElement(const char* overlay, const char* container, const char* child) {
  OverlayContainer* cont = findContainer(overlay, container);
  if (!cont) return nullptr;
  // Without a child name the container itself is the addressed element.
  if (!child) return cont;
  return cont->getChild(child);
}

TextAreaOverlayElement* findText(const char* overlay, const char* container, const char* child) {
  // Null for a missing element and for one that is not a text area, so the callers' single test
  // covers both.
  return dynamic_cast<TextAreaOverlayElement*>(findElement(overlay, container, child));
}

Ogre::DisplayString toDisplay(const std::u16string& s) {
  // The units are copied as they are, which holds only while Ogre's DisplayString stores 16-bit
  // code points. An Ogre build with another string type would need a real conversion here and in
  // fromDisplay.
  return Ogre::DisplayString(reinterpret_cast<const Ogre::DisplayString::code_point*>(s.data()), s.size());
}

std::u16string fromDisplay(const Ogre::DisplayString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.data()), s.size());
}

// Sets an element's caption. A text area's font is loaded first: the engine loads it
// only when the element is first drawn, after the glyphs were laid out, and a caption
// laid out without the font's glyphs stays blank until it changes.
void setCaption(OverlayElement* element, const std::u16string& text) {
  if (auto* area = dynamic_cast<TextAreaOverlayElement*>(element)) {
    if (area->getFont()) area->getFont()->load();
  }
  element->setCaption(toDisplay(text));
}

// Gives glyphs first..last (inclusive) of the text area one colour; first = last = -1
// gives every glyph its element colours again.
void colourTextRange(TextAreaOverlayElement* text, int first, int last, const Ogre::ColourValue& colour) {
  if (first == -1 && last == -1) {
    // Setting a colour to itself marks the colours as changed, which makes Ogre rewrite them for
    // the whole text.
    text->setColourBottom(text->getColourBottom());
    text->setColourTop(text->getColourTop());
    return;
  }
  if (last < first || last < 0) return;
  // Lay the glyphs out for the current caption now, so that neither a reallocation of
  // the buffers nor a pending colour rewrite undoes what is written below.
  text->initialise();
  text->_update();
  Ogre::RenderOperation op;
  text->getRenderOperation(op);
  // Ogre's text area keeps positions and texture coordinates in binding 0 and the colours in
  // binding 1.
  if (!op.vertexData || !op.vertexData->vertexBufferBinding->isBufferBound(1)) return;
  const Ogre::HardwareVertexBufferSharedPtr& buffer = op.vertexData->vertexBufferBinding->getBuffer(1);
  const std::size_t vertices = std::min(op.vertexData->vertexCount, buffer->getNumVertices());
  // A glyph is two triangles, six vertices: glyphs 2 to 4 cover vertices 12 up to, not including,
  // 30. The upper bound is cut to the vertices present, so a range may reach past a shortened
  // caption.
  const std::size_t from = static_cast<std::size_t>(std::max(first, 0)) * 6;
  const std::size_t to = std::min(vertices, (static_cast<std::size_t>(last) + 1) * 6);
  if (from >= to) return;
  // Alpha is fixed at 1, whatever the colour passed in carries.
  const Ogre::uint32 packed = Ogre::VertexElement::convertColourValue(
      Ogre::ColourValue(colour.r, colour.g, colour.b, 1.0f), Ogre::VertexElement::getBestColourVertexElementType());
  const std::size_t stride = buffer->getVertexSize();
  std::vector<unsigned char> bytes((to - from) * stride);
  for (std::size_t v = 0; v < to - from; ++v) std::memcpy(&bytes[v * stride], &packed, sizeof packed);
  // The last argument keeps the rest of the buffer; discarding it would lose the colours of the
  // glyphs outside the range.
  buffer->writeData(from * stride, bytes.size(), bytes.data(), false);
}

// The colour tags of `source` applied to the text area's glyphs.
void applyColourTags(OverlayElement* element, const std::u16string& source) {
  auto* text = dynamic_cast<TextAreaOverlayElement*>(element);
  if (!text) return;
  // Clears the colours of the previous text first, which would otherwise stay on the glyphs at the
  // same positions.
  colourTextRange(text, -1, -1, Ogre::ColourValue::White);
  std::vector<captions::ColourSpan> spans;
  captions::parseColourTags(source, &spans);
  for (const auto& s : spans) colourTextRange(text, s.first, s.last, Ogre::ColourValue(s.r, s.g, s.b));
}

// Destroys an element with everything below it, every element after its children.
void destroyTree(OverlayManager& om, OverlayElement* element) {
  if (element->isContainer()) {
    auto* cont = static_cast<OverlayContainer*>(element);
    std::vector<OverlayElement*> children;
    // Copied first, because removeChild changes the map being walked. Each child leaves its
    // container before it is destroyed, so the container holds no pointer to a dead element.
    for (const auto& entry : cont->getChildren()) children.push_back(entry.second);
    for (OverlayElement* child : children) {
      cont->removeChild(child->getName());
      destroyTree(om, child);
    }
  }
  om.destroyOverlayElement(element);
}

// A null array leaves that part at what the element already has, such as its template's values.
void placeNew(OverlayElement* element, const float* position, const float* size) {
  if (size) element->setDimensions(size[0], size[1]);
  if (position) element->setPosition(position[0], position[1]);
}

// A child added to a container takes its container's z-order plus one, as every sibling
// before it did, and Ogre breaks that tie by where the passes lie in memory: the overlay is
// numbered again, so siblings draw in the order of their names.
void renumber(Ogre::Overlay* ov) { ov->setZOrder(ov->getZOrder()); }

// The overlay of that name, created with the z-order when it does not exist yet.
Ogre::Overlay* overlayFor(const char* overlay, std::uint16_t zOrder) {
  OverlayManager* om = OverlayManager::getSingletonPtr();
  if (!overlay || !om) return nullptr;
  Ogre::Overlay* ov = om->getByName(overlay);
  if (!ov) {
    // Ogre creates an overlay hidden, so it is not drawn until overlayShow is called for it.
    ov = om->create(overlay);
    ov->setZOrder(zOrder);
  }
  return ov;
}

}  // namespace

void OverlayServices::overlayShow(const char* overlay, const char* container, const char* child,
                                  std::uint8_t show) {
  Ogre::Overlay* ov = findOverlay(overlay);
  if (!ov) return;
  // Without a container the call addresses the overlay itself. Only the value 1 shows; any other
  // hides. Showing an element does not show a hidden overlay around it.
  if (!container) {
    if (show == 1)
      ov->show();
    else
      ov->hide();
    return;
  }
  OverlayElement* e = findElement(overlay, container, child);
  if (!e) return;
  if (show == 1)
    e->show();
  else
    e->hide();
}

void OverlayServices::overlaySetZOrder(const char* overlay, std::uint16_t zOrder) {
  if (Ogre::Overlay* ov = findOverlay(overlay)) ov->setZOrder(zOrder);
}

void OverlayServices::overlaySetPosition(const char* overlay, const char* container, const char* child, float left,
                                         float top) {
  if (OverlayElement* e = findElement(overlay, container, child)) e->setPosition(left, top);
}

void OverlayServices::overlayGetPosition(const char* overlay, const char* container, const char* child, float& left,
                                         float& top) {
  // Without the element left and top keep the caller's values. The numbers are in the element's
  // own metrics mode, fractions or pixels.
  if (OverlayElement* e = findElement(overlay, container, child)) {
    left = e->getLeft();
    top = e->getTop();
  }
}

void OverlayServices::overlaySetSize(const char* overlay, const char* container, const char* child, float width,
                                     float height) {
  if (OverlayElement* e = findElement(overlay, container, child)) {
    e->setWidth(width);
    e->setHeight(height);
  }
}

void OverlayServices::overlayGetSize(const char* overlay, const char* container, const char* child, float& width,
                                     float& height) {
  if (OverlayElement* e = findElement(overlay, container, child)) {
    width = e->getWidth();
    height = e->getHeight();
  }
}

void OverlayServices::overlaySetUV(const char* overlay, const char* container, const char* child, float u1,
                                   float v1, float u2, float v2) {
  if (auto* panel = dynamic_cast<Ogre::PanelOverlayElement*>(findElement(overlay, container, child)))
    panel->setUV(u1, v1, u2, v2);
}

void OverlayServices::overlaySetMaterial(const char* overlay, const char* container, const char* child,
                                         const char* material) {
  OverlayElement* e = findElement(overlay, container, child);
  if (e && material) e->setMaterialName(material);
}

void OverlayServices::overlaySetColourTop(const char* overlay, const char* container, const char* child, float r,
                                          float g, float b, float a) {
  // Ogre then rewrites the colours of the whole text, so colours from tags are lost until the text
  // is set again.
  if (TextAreaOverlayElement* t = findText(overlay, container, child)) t->setColourTop(Ogre::ColourValue(r, g, b, a));
}

void OverlayServices::overlaySetColourBottom(const char* overlay, const char* container, const char* child,
                                             float r, float g, float b, float a) {
  if (TextAreaOverlayElement* t = findText(overlay, container, child))
    t->setColourBottom(Ogre::ColourValue(r, g, b, a));
}

void OverlayServices::overlaySetCharHeight(const char* overlay, const char* container, const char* child,
                                           float height) {
  TextAreaOverlayElement* t = findText(overlay, container, child);
  if (!t) return;
  // A space width that the overlay script sets stays as set when the height changes: the
  // scripts that grow a text (the status line, the hint, the title) would show its spaces
  // ever narrower. It keeps its share of the height.
  const float before = t->getCharHeight();
  const float space = t->getSpaceWidth();
  t->setCharHeight(height);
  // With height 0.02 and space 0.01, a new height of 0.04 gives a space of 0.02. The test on
  // before keeps the division from meeting zero.
  if (space > 0 && before > 0) t->setSpaceWidth(space * (height / before));
}

void OverlayServices::overlaySetCaption(const char* overlay, const char* container, const char* child,
                                        const char* text) {
  // Colour tags are not read here, so brackets appear as they stand.
  if (OverlayElement* e = findElement(overlay, container, child)) setCaption(e, captions::fromUtf8(text));
}

void OverlayServices::overlaySetText(const char* overlay, const char* container, const char* child, int stringId,
                                     int start, int count, const char* suffix) {
  const std::u16string source = g_strings.getString(stringId);
  std::u16string text = captions::parseColourTags(source);
  // Start and count refer to the text without its tags. A negative start takes the whole text and
  // ignores count; a start past the end is held to the length, where substr would throw beyond it.
  if (start >= 0) {
    const std::size_t from = std::min(static_cast<std::size_t>(start), text.size());
    text = text.substr(from, count < 0 ? std::u16string::npos : static_cast<std::size_t>(count));
  }
  if (!overlay) return;
  // Added after the cut, so count does not shorten the suffix, and its brackets are not read as
  // tags.
  if (suffix) text += captions::fromUtf8(suffix);
  OverlayElement* e = findElement(overlay, container, child);
  if (!e) return;
  setCaption(e, text);
  // Must follow setCaption, since the colours are written to the glyphs of the new caption. With
  // start 0 and a small count, ranges reaching past the cut are shortened to the glyphs present.
  applyColourTags(e, source);
}

int OverlayServices::overlaySetTextWrapped(const char* overlay, const char* container, const char* child,
                                           int stringId, int width) {
  const std::u16string source = g_strings.getString(stringId);
  std::u16string text = captions::parseColourTags(source);
  // Wrapped after the tags are gone, so they take up no width.
  const int lines = captions::wrapText(text, width);
  // With a null overlay the call only measures: it returns the line count and changes no element.
  if (!overlay) return lines;
  if (OverlayElement* e = findElement(overlay, container, child)) {
    setCaption(e, text);
    // The ranges come from the unwrapped source and still fit, because wrapping only turns spaces
    // into line feeds or inserts line feeds, none of which has a glyph.
    applyColourTags(e, source);
  }
  return lines;
}

void OverlayServices::overlayAppendString(const char* overlay, const char* container, const char* child,
                                          int stringId) {
  if (OverlayElement* e = findElement(overlay, container, child))
    setCaption(e, fromDisplay(e->getCaption()) + g_strings.getString(stringId));
}

void OverlayServices::overlayTextBackspace(const char* overlay, const char* container, const char* child) {
  OverlayElement* e = findElement(overlay, container, child);
  if (!e) return;
  std::u16string text = fromDisplay(e->getCaption());
  // pop_back on an empty string is undefined, so an empty caption ends the call.
  if (text.empty()) return;
  text.pop_back();
  setCaption(e, text);
}

void OverlayServices::overlayGetText(const char* overlay, const char* container, const char* child,
                                     std::string& out) {
  if (OverlayElement* e = findElement(overlay, container, child)) out = captions::toUtf8(fromDisplay(e->getCaption()));
}

int OverlayServices::overlayGetTextLength(const char* overlay, const char* container, const char* child) {
  OverlayElement* e = findElement(overlay, container, child);
  // Counts UTF-16 units, not bytes: "é" counts 1 here but is two bytes in the text from
  // overlayGetText.
  return e ? static_cast<int>(e->getCaption().size()) : 0;
}

void OverlayServices::overlayCreatePanel(const char* overlay, std::uint16_t zOrder, const char* container,
                                         const char* child, const char* material, const float* position,
                                         const float* size) {
  Ogre::Overlay* ov = overlayFor(overlay, zOrder);
  if (!ov || !container) return;
  OverlayManager& om = OverlayManager::getSingleton();
  auto makePanel = [&](const char* name) {
    OverlayElement* e = om.createOverlayElement("Panel", name);
    // Set before the placement, so position and size are taken as fractions of the screen.
    e->setMetricsMode(Ogre::GMM_RELATIVE);
    if (material) e->setMaterialName(material);
    placeNew(e, position, size);
    return static_cast<OverlayContainer*>(e);
  };
  OverlayContainer* cont = ov->getChild(container);
  if (!cont) {
    // A container made only to hold the child keeps Ogre's default place and gets no material;
    // position, size and material go to the child. If the container exists and no child is named,
    // nothing is created.
    if (child) {
      cont = static_cast<OverlayContainer*>(om.createOverlayElement("Panel", container));
      cont->setMetricsMode(Ogre::GMM_RELATIVE);
    } else {
      cont = makePanel(container);
    }
    ov->add2D(cont);
  }
  if (child) {
    // Ogre's element names are unique across all overlays, so a child name already in use raises
    // its exception.
    cont->addChild(makePanel(child));
    renumber(ov);
  }
}

void OverlayServices::overlayCreateFromTemplate(const char* overlay, std::uint16_t zOrder, const char* container,
                                                const char* child, const char* templateName,
                                                const char* typeName, const float* position, const float* size) {
  Ogre::Overlay* ov = overlayFor(overlay, zOrder);
  if (!ov || !container) return;
  OverlayManager& om = OverlayManager::getSingleton();
  const std::string tmpl = templateName ? templateName : "";
  const std::string type = typeName ? typeName : "";
  OverlayContainer* cont = ov->getChild(container);
  if (!cont) {
    // Template and type serve for both the new container and the child, so when both are created
    // the type must be a container. Position and size go to the container only when no child is
    // named.
    OverlayElement* e = om.createOverlayElementFromTemplate(tmpl, type, container);
    if (!child) placeNew(e, position, size);
    // Only a container can stand at the top of an overlay; anything else is not kept.
    if (!e->isContainer()) {
      om.destroyOverlayElement(e);
      return;
    }
    ov->add2D(static_cast<OverlayContainer*>(e));
    cont = ov->getChild(container);
    if (!cont) return;
  }
  if (child) {
    OverlayElement* e = om.createOverlayElementFromTemplate(tmpl, type, child);
    placeNew(e, position, size);
    cont->addChild(e);
    renumber(ov);
  }
}

void OverlayServices::overlayDestroy(const char* overlay, const char* container, const char* child) {
  Ogre::Overlay* ov = findOverlay(overlay);
  if (!ov) return;
  OverlayManager& om = OverlayManager::getSingleton();
  if (!container) {
    // A child without its container can't be addressed, and must not be taken as a wish to destroy
    // the whole overlay.
    if (child) return;
    // Copied, because remove2D changes the overlay's own list.
    const std::vector<OverlayContainer*> tops(ov->get2DElements().begin(), ov->get2DElements().end());
    for (OverlayContainer* top : tops) {
      ov->remove2D(top);
      destroyTree(om, top);
    }
    // Comes last: destroying an overlay does not destroy its elements, which would stay registered
    // and keep their names taken.
    om.destroy(ov);
    return;
  }
  OverlayContainer* cont = ov->getChild(container);
  if (!cont) return;
  if (child) {
    // Fetched before removeChild, after which the container no longer knows it by name. A missing
    // child throws here, before anything has changed.
    OverlayElement* e = cont->getChild(child);
    cont->removeChild(child);
    om.destroyOverlayElement(e);
    return;
  }
  // Off the overlay first, so that it does not hold a pointer to a destroyed container.
  ov->remove2D(cont);
  destroyTree(om, cont);
}
