// The real engine for the overlay tests: an Ogre root with the GL render system, a
// small window, the overlay system created before the resource groups are initialised
// (as the game does), a TrueType font "TestSans" and "GoldenSans" (both DejaVu Sans) and a
// black viewport.
#pragma once

#include <OgrePrerequisites.h>

#include <string>
#include <vector>

namespace Ogre {
class Image;
class OverlayContainer;
class TextAreaOverlayElement;
}  // namespace Ogre

namespace ot {

constexpr unsigned kWidth = 320;
constexpr unsigned kHeight = 96;

// Renders `n` frames with a fixed frame time.
void frames(int n = 1);

// The window's pixels.
void capture(Ogre::Image& image);
Ogre::Image loadPng(const std::string& path);

// Engine log lines written since the start.
int logLines();
std::vector<std::string> logSince(int first);

// An overlay `overlay` with a relative top-level panel `container` over the whole
// screen, holding a text area `child` in `font`; the overlay is shown.
Ogre::TextAreaOverlayElement* makeCaption(const std::string& overlay, const std::string& container,
                                         const std::string& child, float charHeight = 0.3f,
                                         const std::string& font = "TestSans");

// The packed vertex colours of the text area's drawn glyphs (six per glyph).
std::vector<Ogre::uint32> vertexColours(Ogre::TextAreaOverlayElement* text);
Ogre::uint32 packed(float r, float g, float b, float a = 1.0f);

}  // namespace ot
