// Location 1's objective line as a newcomer reads it on the kit's data. At every step of the
// story that the location's scenario can stand at (each "game_progress" of its chapters, with
// each story variable that changes the caption), the panel's caption says what to do next in
// words, not a placeholder ("step 3") nor a missing string, and the line stands whole in the
// 1024 x 768 window: drawn in its place (with a ready item in the bottom row, as at a new
// game's start), it shows the same pixels as the same text drawn at the same place above
// every overlay, so that no button, slot, light or item of the panel hides any of it, and its
// pixels stop short of the window's edges, so that no edge cuts it. The kit's other
// objectives, put into the same line, do as well (every location's panel is that line). The
// game runs in the test's process on the kit's location 1, restored in room 01; the pictures
// are the window's own back buffer.
#include "GameRunner.h"
#include "GoldenShot.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "probes/Inventory.h"
#include "sc-hdr/tables/PanelCaptions.h"
#include "sc-hdr/tables/Scenario.h"
#include "services/OverlayServices.h"
#include "store/StringTable.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

constexpr const char* kCaption = "__MenuItemBt_02__GameInterfacePanel";

// The window drawn once more without time passing.
tb::Picture drawn() {
  tb::BackBufferCapture capture;
  g_app.window->addListener(&capture);
  g_app.root->renderOneFrame(0.0f);
  g_app.window->removeListener(&capture);
  tb::Picture p;
  if (!capture.taken) return p;
  const Ogre::PixelBox box = capture.image.getPixelBox();
  p.width = static_cast<unsigned>(box.getWidth());
  p.height = static_cast<unsigned>(box.getHeight());
  p.rgb.resize(size_t(p.width) * p.height * 3);
  if (box.format == Ogre::PF_BYTE_RGB) {
    for (unsigned y = 0; y < p.height; ++y) {
      const std::uint8_t* row = static_cast<const std::uint8_t*>(box.data) + size_t(y) * box.rowPitch * 3;
      std::copy(row, row + size_t(p.width) * 3, p.rgb.begin() + size_t(y) * p.width * 3);
    }
    return p;
  }
  for (unsigned y = 0; y < p.height; ++y)
    for (unsigned x = 0; x < p.width; ++x) {
      const Ogre::ColourValue c = capture.image.getColourAt(x, y, 0);
      for (unsigned k = 0; k < 3; ++k)
        p.rgb[(size_t(y) * p.width + x) * 3 + k] = static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255 + 0.5f);
    }
  return p;
}

// The pixels where two pictures of the window differ (as a golden picture's comparison counts
// them): their count and the rectangle around them.
struct Ink {
  unsigned count = 0;
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int width() const { return count ? right - left + 1 : 0; }
  int height() const { return count ? bottom - top + 1 : 0; }
};

Ink inkBetween(const tb::Picture& with, const tb::Picture& without) {
  Ink ink;
  if (with.width != without.width || with.height != without.height) return ink;
  for (unsigned y = 0; y < with.height; ++y)
    for (unsigned x = 0; x < with.width; ++x) {
      const size_t at = (size_t(y) * with.width + x) * 3;
      bool differs = false;
      for (unsigned k = 0; k < 3; ++k)
        differs = differs || std::abs(int(with.rgb[at + k]) - int(without.rgb[at + k])) > 20;
      if (!differs) continue;
      ++ink.count;
      ink.left = std::min(ink.left, int(x));
      ink.right = std::max(ink.right, int(x));
      ink.top = std::min(ink.top, int(y));
      ink.bottom = std::max(ink.bottom, int(y));
    }
  return ink;
}

std::string describe(const Ink& ink) {
  std::ostringstream s;
  s << ink.count << " pixels in " << ink.width() << " x " << ink.height() << " at (" << ink.left << ", " << ink.top
    << ")";
  return s.str();
}

// The caption's pixels where the panel draws it: the window with the caption against the
// window without it.
Ink inkInPlace(Ogre::OverlayElement* caption) {
  const tb::Picture with = drawn();
  caption->hide();
  const tb::Picture without = drawn();
  caption->show();
  return inkBetween(with, without);
}

// The same text drawn where the caption stands but above everything: an element of the
// caption's own template, size, place and text, in an overlay of the test's own above every
// other, with the caption itself hidden.
Ink inkOnTop(Ogre::OverlayElement* caption) {
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  Ogre::Overlay* overlay = om.create("test_objective_on_top");
  overlay->setZOrder(640);
  auto* holder = static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", "test_objective_holder"));
  holder->setMetricsMode(Ogre::GMM_RELATIVE);
  holder->setPosition(0, 0);
  holder->setDimensions(1, 1);
  Ogre::OverlayElement* text = om.createOverlayElementFromTemplate("Comment", "TextArea", "test_objective_text");
  text->setDimensions(caption->getWidth(), caption->getHeight());
  text->setPosition(caption->_getDerivedLeft(), caption->_getDerivedTop());
  text->setCaption(caption->getCaption());
  holder->addChild(text);
  overlay->add2D(holder);
  caption->hide();
  const tb::Picture without = drawn();
  overlay->show();
  const tb::Picture with = drawn();
  overlay->hide();
  caption->show();
  holder->removeChild(text->getName());
  overlay->remove2D(holder);
  om.destroyOverlayElement(text);
  om.destroyOverlayElement(holder);
  om.destroy(overlay);
  return inkBetween(with, without);
}

std::string utf8(int number) { return captions::toUtf8(g_strings.getString(number)); }

// Whether an objective's text reads as words: at least two, none a placeholder "step N" or a
// missing string.
bool readsAsWords(const std::string& text, std::string& why) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("not found") != std::string::npos) return why = "a missing string", false;
  std::istringstream words(lower);
  std::vector<std::string> list;
  for (std::string w; words >> w;) list.push_back(w);
  if (list.size() < 2) return why = "fewer than two words", false;
  std::string squeezed;
  for (const std::string& w : list) squeezed += w;
  const bool placeholder = squeezed.size() > 4 && squeezed.compare(0, 4, "step") == 0 &&
                           std::all_of(squeezed.begin() + 4, squeezed.end(), [](char c) { return std::isdigit(c); });
  if (placeholder) return why = "a placeholder", false;
  return true;
}

// The caption, as it reads now, drawn whole in its place: every pixel of it seen, none drawn
// over by the panel's buttons, slots, lights or items, and none cut off by the window's edges.
void expectWhole(Ogre::OverlayElement* caption, const std::string& shown) {
  const Ink onTop = inkOnTop(caption);
  const Ink inPlace = inkInPlace(caption);
  ASSERT_GT(onTop.count, 0u) << "\"" << shown << "\" draws nothing";
  EXPECT_EQ(inPlace.width(), onTop.width())
      << "\"" << shown << "\": " << describe(inPlace) << ", on top " << describe(onTop);
  EXPECT_EQ(inPlace.height(), onTop.height())
      << "\"" << shown << "\": " << describe(inPlace) << ", on top " << describe(onTop);
  EXPECT_GE(inPlace.count * 100, onTop.count * 99)
      << "\"" << shown << "\": " << describe(inPlace) << ", on top " << describe(onTop);
  // None cut off by the window's edges: its pixels stop a pixel short of every edge (a text
  // cut by an edge has pixels on it).
  EXPECT_GT(inPlace.left, 0) << describe(inPlace);
  EXPECT_GT(inPlace.top, 0) << describe(inPlace);
  EXPECT_LT(inPlace.right, 1023) << describe(inPlace);
  EXPECT_LT(inPlace.bottom, 767) << describe(inPlace);
}

// One state of the story: its progress and the story variable (if any) that changes the
// caption at that progress.
struct StoryStep {
  int progress;
  const char* variable;
  int value;
};

// Every step that location 1's chapters can stand at: each progress of their ranges (a
// range open below starts at a new game's 0), both ways of a caption's story variable.
std::vector<StoryStep> locationSteps() {
  std::vector<StoryStep> steps;
  for (const scenario::Chapter& c : scenario::loc1().chapters) {
    for (int gp = std::max(c.fromProgress, 0); gp <= c.toProgress; ++gp) {
      const PanelCaptionRow* row = findPanelCaptionRow(gp);
      if (row && row->variable) {
        steps.push_back({gp, row->variable, 0});
        steps.push_back({gp, row->variable, 1});
      } else {
        steps.push_back({gp, nullptr, 0});
      }
    }
  }
  return steps;
}

TEST(Loc1Objectives, EveryStepOfTheLocationShowsItsObjectiveInWordsWholeInTheWindow) {
  kt::TempDir dir("loc1_objectives");
  // Restored outside every chapter (its scenario starts no thread, so the panel stays up),
  // with the first item of a new game ready in the bottom row.
  std::map<std::string, std::string> setup = tb::locStartVars(1, 1, 30, "100");
  setup["var.item_00_id"] = "101";
  setup["var.item_00_ready_to_use"] = "1";
  Runner::startOn("loc1", dir.path(), setup);
  Runner::frames(5);
  ASSERT_TRUE(tb::pastTheLoadingWindow()) << Runner::problems();
  // The panel and the item at rest.
  Runner::frames(150);
  Ogre::OverlayElement* caption = Runner::element(kCaption);
  ASSERT_NE(caption, nullptr);
  ASSERT_TRUE(caption->isVisible());
  ASSERT_EQ(g_app.window->getWidth(), 1024u);
  ASSERT_EQ(g_app.window->getHeight(), 768u);

  const std::string prefix = utf8(657);
  const std::vector<StoryStep> steps = locationSteps();
  ASSERT_FALSE(steps.empty());
  std::set<std::string> measured;
  for (const StoryStep& s : steps) {
    SCOPED_TRACE("game_progress " + std::to_string(s.progress) +
                 (s.variable ? std::string(", ") + s.variable + " " + std::to_string(s.value) : std::string()));
    g_app.options.setVarI("game_progress", s.progress);
    if (s.variable) g_app.options.setVarI(s.variable, s.value);
    // The panel chooses its caption once a second: the caption of the first choice made after
    // the story's change.
    Runner::frame();
    ASSERT_TRUE(Runner::framesUntil([] { return readout::panelCaptionCountdown() == 1.0f; }, 60));
    Runner::frame();
    const std::string shown = caption->getCaption().asUTF8();
    if (s.variable) g_app.options.setVarI(s.variable, 0);
    ASSERT_EQ(shown.compare(0, prefix.size(), prefix), 0) << "\"" << shown << "\"";
    const std::string objective = shown.substr(prefix.size());
    std::string why;
    EXPECT_TRUE(readsAsWords(objective, why)) << "\"" << objective << "\": " << why;
    if (!measured.insert(shown).second) continue;

    expectWhole(caption, shown);
  }

  // The other locations' panels are the same line: each other objective of the kit, put into
  // it as the panel puts one, reads as words and stands whole there too.
  for (int n = 7001; n <= 7057; ++n) {
    if (n == 7049) continue;  // no step shows it, and the kit has none
    const std::string text = prefix + utf8(n);
    if (measured.count(text)) continue;
    SCOPED_TRACE("string " + std::to_string(n));
    std::string why;
    EXPECT_TRUE(readsAsWords(utf8(n), why)) << "\"" << utf8(n) << "\": " << why;
    caption->setCaption(text);
    expectWhole(caption, text);
  }
}

}  // namespace
