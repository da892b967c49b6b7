// Location 5's signs board played by a replay ("05_signs.game.env"): the game starts in
// room 14 with the board dealt, and every strip is taken by a quick click on a place of one
// of its signs that no other loose sign covers, carried by the pointer's move (the board
// moves a strip in hand by the pointer's 1024 x 768 pixels) onto its own slots and dropped
// there by the next click.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"
#include "loc5/Signs.h"
#include "loc5/SignsDeal.h"
#include "sc-hdr/tables/Signs.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;
using signs_deal::DealtStrip;

constexpr int kRoom = 14;
constexpr const DealtStrip* kDealt = signs_deal::kStrips;
constexpr int kStrips = static_cast<int>(sizeof signs_deal::kStrips / sizeof signs_deal::kStrips[0]);

struct Place {
  float x, y;
};

// Where room 14's camera shows a board point, as fractions of the window.
Place view(float bx, float bz) {
  const Pose b = signsBoardPose();
  Place p{0, 0};
  replay::roomView(roomX(kRoom), b.x + b.sx * bx, b.y, b.z + b.sz * bz, p.x, p.y);
  return p;
}

// The board point under a place of the window (the view is nearly linear on the board).
void boardAt(Place p, float& bx, float& bz) {
  bx = 512, bz = -384;
  for (int i = 0; i < 8; ++i) {
    const Place v = view(bx, bz), vx = view(bx + 1, bz), vz = view(bx, bz + 1);
    const float a = vx.x - v.x, b = vz.x - v.x, c = vx.y - v.y, d = vz.y - v.y;
    const float det = a * d - b * c, ex = p.x - v.x, ey = p.y - v.y;
    bx += (d * ex - b * ey) / det;
    bz += (a * ey - c * ex) / det;
  }
}

// The event player's file keeps hundredths of the window.
float onGrid(float f) { return std::round(f * 100) / 100; }

// A sign's footprint: half its width and depth (the fixture's sign boxes).
constexpr float kHalfX = 12.0f, kHalfZ = 15.0f, kMargin = 1.0f;
bool inside(float bx, float bz, float x, float z, float grow) {
  return std::fabs(bx - x) < kHalfX + grow && std::fabs(bz - z) < kHalfZ + grow;
}

// A place on the grid that lies on sign j of strip s, clear of every sign of the other
// loose strips; false when there is none.
bool clearPlace(int s, int j, const std::vector<bool>& placed, Place& out) {
  const float x = kDealt[s].x + kSignSpacing * static_cast<float>(j), z = kDealt[s].z;
  const Place c = view(x, z);
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const Place p{onGrid(c.x) + 0.01f * static_cast<float>(dx), onGrid(c.y) + 0.01f * static_cast<float>(dy)};
      float bx = 0, bz = 0;
      boardAt(p, bx, bz);
      if (!inside(bx, bz, x, z, -kMargin)) continue;
      bool covered = false;
      for (int o = 0; o < kStrips && !covered; ++o) {
        if (o == s || placed[o]) continue;
        for (int k = 0; k < kDealt[o].size && !covered; ++k)
          covered = inside(bx, bz, kDealt[o].x + kSignSpacing * static_cast<float>(k), kDealt[o].z, kMargin);
      }
      if (!covered) {
        out = p;
        return true;
      }
    }
  return false;
}

}  // namespace

std::vector<Step> signsSteps(int firstWait) {
  std::vector<bool> placed(kStrips, false);
  std::vector<Step> steps;
  int wait = firstWait;
  for (int done = 0; done < kStrips; ++done) {
    // The first loose strip with a place on one of its signs in the clear.
    int s = -1;
    Place from{0, 0};
    for (int c = 0; c < kStrips && s == -1; ++c)
      for (int k = 0; k < kDealt[c].size && s == -1; ++k)
        if (!placed[c] && clearPlace(c, k, placed, from)) s = c;
    if (s == -1) throw std::runtime_error("the signs replay finds every loose strip covered");
    placed[s] = true;
    // The pointer's move carries the first sign onto its slot's resting place, within the
    // grid's rounding (a drop takes a slot within 15).
    const DealtStrip& d = kDealt[s];
    const float toX = kSlotX0 + kSignSpacing * static_cast<float>(d.first % kSignsInRow);
    const float toZ = kRestZ0 - kRowStep * static_cast<float>(d.first / kSignsInRow);
    const Place to{onGrid(from.x + (toX - d.x) / 1024.0f), onGrid(from.y - (toZ - d.z) / 768.0f)};
    steps.push_back({wait, Act::Click, nullptr, from.x, from.y});
    steps.push_back({300, Act::Move, nullptr, to.x, to.y});
    steps.push_back({300, Act::Click, nullptr, to.x, to.y});
    wait = 400;  // the strip settles
  }
  return steps;
}

namespace {

Part signsReplay() {
  Part part;
  part.files = [](const std::string& folder) {
    // The first click after the location's fade-in.
    writeText(folder + "/05_signs.game.env",
              replay::gameEnv(signsSteps(1500), [](const std::string&, float&, float&) { return false; }));
  };
  return part;
}

const RegisterPart reg(5, 130, &signsReplay);

}  // namespace
}  // namespace loc
}  // namespace kit
