// The test build of the game on location 4 past the wires puzzle (story step 48), room 02:
// the game loads the location with that step, and its own screenshot (the middle button
// under -screens, pressed through the X server) shows room 02 in its lit picture and none of
// its dark one. The kit paints the two in flat colours of their own.
#include "GameBinary.h"
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct Shares {
  double lit = 0, dark = 0;  // the share of the picture's pixels in each colour
};

bool near(const png_byte* p, int r, int g, int b) {
  return std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24;
}

// The shares of the kit's lit (240, 200, 60) and dark (30, 30, 90) colours in a PNG file;
// false when it cannot be read.
bool colourShares(const std::string& file, Shares& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return false;
  const size_t count = static_cast<size_t>(image.width) * image.height;
  size_t lit = 0, dark = 0;
  for (size_t i = 0; i < count; ++i) {
    const png_byte* p = &pixels[i * 3];
    lit += near(p, 240, 200, 60);
    dark += near(p, 30, 30, 90);
  }
  out.lit = static_cast<double>(lit) / count;
  out.dark = static_cast<double>(dark) / count;
  return true;
}

TEST(Loc4ScreenGame, RoomTwoIsLitInTheGamesScreenshotAfterTheWiresPuzzle) {
  kt::TempDir dir("loc4_screen_game");
  auto vars = tb::locStartVars(4, 2, 48);
  // The location loaded by the loader, its scripts created with the story's step.
  vars["send"] = "00_loader 1004";
  tb::prepareFolderOn("loc1", dir.path(), vars);
  unsigned long window = 0;
  std::unique_ptr<kt::Process> game = tb::startGameBinary(dir.path(), {"-log", "-screens"}, window);
  ASSERT_TRUE(game) << "no game window";
  ASSERT_TRUE(kt::waitUntil(
      [&] { return tb::gameLog(dir.path()).find("Scene 04_location_start.scene loaded") != std::string::npos; }, 60s))
      << "the location was not loaded";

  // Screenshots until one shows the room drawn (the loading window and the fades come first).
  Shares shares;
  std::string shot;
  const bool lit = kt::waitUntil(
      [&] {
        if (!kt::xdotool({"mousemove", "--window", std::to_string(window), "512", "120", "click", "2"})) return false;
        shot.clear();
        for (int i = 0; i < 20 && shot.empty(); ++i) {
          for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("orvelin_draum_", 0) == 0) shot = e.path().string();
          if (shot.empty()) std::this_thread::sleep_for(100ms);
        }
        if (shot.empty()) return false;
        std::this_thread::sleep_for(200ms);  // the file written to its end
        const bool read = colourShares(shot, shares);
        if (read && shares.lit > 0.1) return true;
        std::filesystem::remove(shot);
        return false;
      },
      90s);
  EXPECT_TRUE(lit) << "lit share " << shares.lit << ", dark share " << shares.dark;
  EXPECT_LT(shares.dark, 0.001) << "room 02's dark picture shows";
  if (const char* keep = std::getenv("KRO_LOC4_SHOT"); keep && !shot.empty()) kt::copyFile(shot, keep);
  kt::closeWindow(window);
  EXPECT_TRUE(game->wait(60s));
  if (HasFailure()) kt::printGameOutput(dir.path());
}

}  // namespace
