// Location 4 started on the test build of the game binary with the story past the wires
// puzzle (step 48), in room 02 with the scenario's main thread waiting there for the rival:
// the game's own screenshot (-screens, the middle button) shows room 02 lit. The kit gives
// the dark and the lit pictures two flat colours, so the picture's pixels tell them apart.
// The test waits on what the game writes (its log, the screenshot file). A binary of its
// own: no game may run in the test's process (the picture is decoded by Ogre's codec alone).
#include "BedEnv.h"
#include "GameBinary.h"
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"

#include <OgreColourValue.h>
#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

const std::chrono::seconds kWait{tb::testTimeout().count() - 60};
const char* const kLoaded = "Scene 04_location_start.scene loaded";
const char* const kLitOnCreation = "04_02_bk game progress 48";

// The kit's flat colours of the dark and of the lit pictures (tools/datakit/Loc45Looks.h).
const Ogre::ColourValue kDark(30 / 255.0f, 30 / 255.0f, 90 / 255.0f);
const Ogre::ColourValue kLit(240 / 255.0f, 200 / 255.0f, 60 / 255.0f);

std::vector<std::string> screenshots(const std::string& dir) {
  std::vector<std::string> found;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n.rfind("orvelin_draum_", 0) == 0 && n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0)
        found.push_back(n);
    }
    closedir(d);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// How many pixels of the picture are within 8 % a channel of each colour.
struct Counts {
  unsigned dark = 0, lit = 0, total = 0;
};

bool near(const Ogre::ColourValue& a, const Ogre::ColourValue& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 0.08f;
}

// The picture of that file counted; false while the game is still writing it.
bool countPicture(const std::string& path, Counts& out) {
  std::string bytes = kt::readFile(path);
  if (bytes.size() < 8) return false;
  Ogre::Image image;
  try {
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&bytes[0], bytes.size(), false, true));
    image.load(stream, "png");
  } catch (const Ogre::Exception&) {
    return false;
  }
  out = Counts{};
  for (unsigned y = 0; y < image.getHeight(); ++y) {
    for (unsigned x = 0; x < image.getWidth(); ++x) {
      const Ogre::ColourValue c = image.getColourAt(x, y, 0);
      if (near(c, kDark)) ++out.dark;
      if (near(c, kLit)) ++out.lit;
      ++out.total;
    }
  }
  return out.total > 0;
}

// Ogre's PNG codec in the test process, without a render system or a scene.
class PngCodec {
 public:
  PngCodec() {
    logs_.createLog("loc4_lit_game_codec.log", true, false, true);
    root_ = std::make_unique<Ogre::Root>("", "", "");
    root_->loadPlugin(std::string(KRO_OGRE_PLUGIN_DIR) + "/Codec_STBI");
  }

 private:
  Ogre::LogManager logs_;
  std::unique_ptr<Ogre::Root> root_;
};

TEST(Loc4LitGame, TheGamesScreenshotShowsRoomTwoLitAtStepFortyEight) {
  PngCodec codec;
  kt::TempDir dir("loc4_lit_game");
  auto vars = tb::locStartVars(4, 2, 48);
  vars["var.thread_00_cur__TASK"] = "23";  // waiting in room 02 for the rival's zone
  // The start scene's objects are created before the set-up gives the story's variables:
  // the location is loaded again, as after a location change, once they are set. The start
  // scene has no game interface, so that nothing of it starts the story before that load,
  // whenever the start's fade ends.
  vars["send"] = "00_loader 1004";
  tb::prepareFolderOn("loc1", dir.path(), vars, tb::leftOut("00_game_interface"));
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::startGameBinary(dir.path(), {"-log", "-screens"}, win);
  ASSERT_TRUE(game) << "no game window";
  auto log = [&] { return tb::gameLog(dir.path()); };
  const bool created = kt::waitUntil(
      [&] {
        const std::string text = log();
        const size_t loaded = text.find(kLoaded);
        return (loaded != std::string::npos && text.find(kLitOnCreation, loaded) != std::string::npos) ||
               text.find("Exception in script") != std::string::npos;
      },
      kWait);
  ASSERT_TRUE(created) << "location 4 was not loaded at step 48";
  ASSERT_EQ(log().find("Exception in script"), std::string::npos);

  // Pictures until one shows either look: the first after the load may still be under the
  // loader's fade from black, which darkens both colours alike.
  const std::string window = std::to_string(win);
  Counts counts;
  bool decided = false;
  const auto end = std::chrono::steady_clock::now() + kWait;
  while (!decided && std::chrono::steady_clock::now() < end) {
    for (const std::string& n : screenshots(dir.path())) unlink(dir.file(n).c_str());
    kt::xdotool({"mousemove", "--window", window, "100", "100"});
    kt::xdotool({"click", "2"});
    std::string shot;
    const bool written = kt::waitUntil(
        [&] {
          const auto names = screenshots(dir.path());
          if (names.empty()) return false;
          shot = names.front();
          return countPicture(dir.file(shot), counts);
        },
        10s);
    if (!written) continue;
    std::printf("%s: %u lit, %u dark of %u\n", shot.c_str(), counts.lit, counts.dark, counts.total);
    decided = counts.lit * 10 > counts.total || counts.dark * 10 > counts.total;
  }
  ASSERT_TRUE(decided) << "no screenshot showed room 02's pictures";
  EXPECT_GT(counts.lit * 4, counts.total) << "room 02's lit pictures fill less than a quarter of the view";
  EXPECT_LT(counts.dark * 100, counts.total) << counts.dark << " pixels of a dark picture";
  EXPECT_TRUE(game->running()) << "the game ended by itself";
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(60s));
  if (HasFailure()) kt::printGameOutput(dir.path());
}

}  // namespace
