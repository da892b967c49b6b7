// Pictures of the game's screens compared with golden pictures in tests/testbed/golden: the
// window's contents written after a frame, compared pixel by pixel (at most 0.2 % of the
// pixels may differ by more than 8 % in a channel, as the g++ and the clang sanitizer builds
// rasterise a few edges apart). KRO_UPDATE_GOLDEN=1 writes the golden pictures instead.
#pragma once

#include "TestSupport.h"
#include "app/GameApp.h"

#include <OgreColourValue.h>
#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tb {

inline Ogre::Image loadPicture(const std::string& path) {
  std::string bytes = kt::readFile(path);
  Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&bytes[0], bytes.size(), false, true));
  Ogre::Image image;
  image.load(stream, "png");
  return image;
}

// Keeps the back buffer of the window's next update, as the game's own screenshot does.
class BackBufferCapture : public Ogre::RenderTargetListener {
 public:
  void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override {
    Ogre::RenderTarget* target = evt.source;
    image.create(Ogre::PF_BYTE_RGB, target->getWidth(), target->getHeight());
    target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), image.getPixelBox(),
                                 Ogre::RenderTarget::FB_BACK);
    taken = true;
  }
  Ogre::Image image;
  bool taken = false;
};

// The window drawn once more without time passing, named `screen`, against its golden
// picture; the picture of a mismatch is kept beside the build as "<screen>_actual.png".
inline void expectScreenMatchesGolden(const std::string& screen) {
  const std::string golden = std::string(KRO_SOURCE_DIR) + "/tests/testbed/golden/" + screen + ".png";
  const std::string actual = std::string(KRO_BINARY_DIR) + "/" + screen + "_actual.png";
  BackBufferCapture capture;
  g_app.window->addListener(&capture);
  g_app.root->renderOneFrame(0.0f);
  g_app.window->removeListener(&capture);
  ASSERT_TRUE(capture.taken) << screen;
  capture.image.save(actual);
  if (std::getenv("KRO_UPDATE_GOLDEN")) {
    kt::copyFile(actual, golden);
    return;
  }
  ASSERT_TRUE(kt::fileExists(golden)) << "no golden picture of " << screen
                                      << "; run with KRO_UPDATE_GOLDEN=1 to write it";
  const Ogre::Image picture = loadPicture(actual), expected = loadPicture(golden);
  ASSERT_EQ(picture.getWidth(), expected.getWidth()) << screen;
  ASSERT_EQ(picture.getHeight(), expected.getHeight()) << screen;
  unsigned differing = 0;
  for (unsigned y = 0; y < picture.getHeight(); ++y) {
    for (unsigned x = 0; x < picture.getWidth(); ++x) {
      const Ogre::ColourValue a = picture.getColourAt(x, y, 0), b = expected.getColourAt(x, y, 0);
      if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.08f) ++differing;
    }
  }
  const unsigned total = static_cast<unsigned>(picture.getWidth() * picture.getHeight());
  EXPECT_LE(differing * 500, total) << screen << ": " << differing << " of " << total << " pixels differ; see "
                                    << actual << " (when the change is meant, look at it and rewrite the golden "
                                    << "picture with KRO_UPDATE_GOLDEN=1)";
}

}  // namespace tb
