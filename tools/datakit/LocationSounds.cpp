// The location sound players' and the ambience's fixture: short tones under the names
// the players look up (some of location 1's left out, so that the cache's test for the
// file is seen), and a camera per room of locations 2 to 4 for the camera manager.
#include <cstdio>
#include <string>

#include "Kit.h"
#include "SceneXml.h"

namespace kit {
namespace {

std::string name2(const char* format, int a, int b) {
  char s[64];
  std::snprintf(s, sizeof s, format, a, b);
  return s;
}

// Location 1's effects 2 to 19 but these ("01_01" is the kit's long ambience).
bool missingInLocation1(int n) { return n == 3 || n == 9 || n == 16; }

}  // namespace

void writeLocationSounds(const std::string& folder) {
  auto tone = [&](const std::string& name, double seconds, double hz) {
    writeToneOgg(folder + "/" + name + ".ogg", seconds, hz, 0.3f);
  };
  for (int n = 2; n <= 19; ++n)
    if (!missingInLocation1(n)) tone(name2("%02d_%02d", 1, n), n == 13 ? 0.5 : 1.0, 200.0 + 20.0 * n);
  for (int n : {5, 12, 17, 18, 19, 20, 29}) tone(name2("%02d_%02d", 2, n), 1.0, 300.0 + 10.0 * n);
  tone("03_08", 1.0, 350.0);
  for (int n = 1; n <= 10; ++n) tone(name2("%02d_%02d", 6, n), 0.5, 500.0 + 20.0 * n);
  // The older player's sounds of location 4: its plain effects, and "_eff" files for
  // 4201 to 4212 (4209 tells its object after 0.6 s).
  for (int n : {1, 2, 7}) tone(name2("%02d_%02d", 4, n), 0.5, 420.0 + 10.0 * n);
  for (int n = 1; n <= 11; ++n) tone(name2("%02d_%02d_eff", 4, n), n == 9 ? 0.6 : 1.0, 600.0 + 15.0 * n);
}

void writeLocationSoundScenes(const std::string& folder) {
  for (int loc = 2; loc <= 4; ++loc) {
    std::string s;
    for (int room = 1; room <= 13; ++room)
      s += roomCameraNode(name2("%02d_%02d_Camera01", loc, room), static_cast<float>(-300 + 50 * room));
    writeText(
        folder + "/" + name2("%02d_sound_rooms.scene", loc, 0),
        sceneText("Location " + std::to_string(loc) + ": a camera for each room the sound tests walk through.", s));
  }
}

}  // namespace kit
