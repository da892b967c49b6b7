#include "Replays.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Kit.h"

namespace kit {
namespace replay {

namespace {

// The room camera of the fixture: at (x, y, kRoomCameraZ), turned about X by the quaternion
// (0.62932, 0, 0, 0.777146), so that it looks along +Y and somewhat down.
constexpr float kQx = 0.62932f, kQw = 0.777146f;
// The scene's field of view is 45 degrees; the scene loader widens every camera's by 5%.
constexpr float kFovDegrees = 45 * 1.05f, kAspect = 4.0f / 3.0f;
// How long a click holds the button.
constexpr int kHoldMs = 60;

// One "game.env" line: "%08u %s %02d %s %03.2f %03.2f %s" (time, device, button or -1,
// action, position, object).
std::string line(int time, int code, const char* action, float x, float y, const std::string& object) {
  char b[96];
  std::snprintf(b, sizeof b, "%08d mouse %02d %s %03.2f %03.2f ", time, code, action, static_cast<double>(x),
                static_cast<double>(y));
  return b + object + "\n";
}

}  // namespace

bool roomView(float cameraX, float px, float py, float pz, float& x, float& y) {
  return roomViewFrom(cameraX, kRoomCameraY, px, py, pz, x, y);
}

float roomCameraTurn() { return 2.0f * std::acos(kQw) * (kQx < 0 ? -1.0f : 1.0f); }

bool roomViewFrom(float cameraX, float cameraY, float px, float py, float pz, float& x, float& y) {
  const float angle = roomCameraTurn();
  const float c = std::cos(angle), s = std::sin(angle);
  const float dx = px - cameraX, dy = py - cameraY, dz = pz - kRoomCameraZ;
  // The camera's axes after the turn: right (1,0,0), up (0,c,s), looking along (0,s,-c).
  const float depth = dy * s - dz * c;
  if (depth <= 0) return false;
  const float up = dy * c + dz * s;
  const float t = std::tan(kFovDegrees * 3.14159265f / 360.0f);
  x = 0.5f + 0.5f * dx / (depth * t * kAspect);
  y = 0.5f - 0.5f * up / (depth * t);
  return true;
}

std::vector<Step> afterContinue(const std::vector<Step>& chapter) {
  constexpr float kContinueX = 0.5f, kContinueY = 0.385f;  // the main menu's Continue
  std::vector<Step> steps = {
      {2000, Act::Move, nullptr, kContinueX, kContinueY},
      {200, Act::Press, nullptr, kContinueX, kContinueY},
      {300, Act::Release, nullptr, kContinueX, kContinueY},
  };
  steps.insert(steps.end(), chapter.begin(), chapter.end());
  if (!chapter.empty()) steps[3].waitMs = 4000;  // the loader's fade into the location comes first
  return steps;
}

Place rounded(float x, float y) { return {std::round(x * 100) / 100, std::round(y * 100) / 100}; }

void addDrag(std::vector<Step>& steps, int wait, const char* piece, Place from, float bx, float bz, float tx, float tz,
             float pixelsPerUnit) {
  const Place to = rounded(from.x + (tx - bx) * pixelsPerUnit / 1024.0f, from.y - (tz - bz) * pixelsPerUnit / 768.0f);
  steps.push_back({wait, Act::Move, piece, from.x, from.y, true});
  steps.push_back({300, Act::Press, piece, from.x, from.y, true});
  steps.push_back({400, Act::Move, nullptr, to.x, to.y});
  steps.push_back({400, Act::Release, nullptr, to.x, to.y});
}

std::string gameEnv(const std::vector<Step>& steps, const Placer& place) {
  std::string out = "//ENGINE EVENT PLAYER FILE\n";
  int time = 0;
  for (const Step& st : steps) {
    float x = st.x, y = st.y;
    const std::string object = st.object ? st.object : "null";
    float px = 0, py = 0;
    if (st.object && !place(st.object, px, py))
      throw std::runtime_error(std::string("a replay step names ") + st.object);
    if (st.object && !st.atPlace) x = px, y = py;
    time += st.waitMs;
    switch (st.act) {
      case Act::Move: out += line(time, -1, "mov", x, y, object); break;
      case Act::Press: out += line(time, 0, "prs", x, y, object); break;
      case Act::Release: out += line(time, 0, "rel", x, y, object); break;
      case Act::Click:
        out += line(time, -1, "mov", x, y, object);
        time += kHoldMs;
        out += line(time, 0, "prs", x, y, object);
        time += kHoldMs;
        out += line(time, 0, "rel", x, y, object);
        break;
    }
  }
  return out;
}

}  // namespace replay
}  // namespace kit
