// Location 4's filming scene played by a replay ("04_filming.game.env"): the game starts in
// room 10 with the scene opened, the tip is closed by a click, and while the rival speaks
// his lines the pointer pushes the drifting camera back and forth from the screen's edges,
// so that it never reaches an end of its track. Beside the replay, the texts and short
// voices of the scene's lines and the tip's caption.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"
#include "loc4/Filming.h"
#include "loc4/Lines.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

constexpr int kTipCaption = 6011;  // the tip's text: its number less 10000

// The pointer at the left and right edges (inside the pushing bands), and between them.
constexpr float kLeft = 40 / 1024.0f, kRight = 990 / 1024.0f, kMiddle = 0.5f, kBand = 0.5f;

// After the tip's click the introduction plays, then the lines, and the camera moves from a
// second after the first began. The pointer goes from edge to edge every 47 ms all the
// while (out of step with the usual frame lengths, so that each edge gets as many ticks): a
// push in one direction is soon undone by one in the other, so that whenever the pushes
// begin to count the speed stays within 0.2 of a standstill, and the camera, always pushed,
// never drifts of its own. The eleven lines of short voices take a few seconds: pushes for
// 15 s.
constexpr int kSwitchMs = 47;
constexpr int kPushes = 15000 / kSwitchMs;

Part filmingReplay() {
  Part part;
  for (const Line& l : filmingLines()) part.strings.push_back({l.first, l.second});
  part.strings.push_back({kTipCaption, "Hold the pointer at an edge of the screen to keep the camera on the speaker."});
  part.files = [](const std::string& folder) {
    for (const Line& l : filmingLines())
      writeVoiceWithLevels(folder + "/" + std::to_string(l.first) + ".ogg", 0.3, 330, 0.0);
    writeText(folder + "/04_filming.game.env",
              replay::gameEnv(filmingSteps(2000), [](const std::string&, float&, float&) { return false; }));
  };
  return part;
}

const RegisterPart reg(4, 130, &filmingReplay);

}  // namespace

// The rival, in his mask, plays a creature of the night for the camera.
const std::vector<Line>& filmingLines() {
  static const std::vector<Line> lines = {
      {40004, "Keep the camera on me, whatever I do."},
      {40224, "Behold the mask of the night!"},
      {40225, "No door stays shut before me."},
      {40226, "The moon is the only lamp I need."},
      {40227, "I walk where the shadows walk."},
      {40228, "Who dares to wake this house?"},
      {40229, "Your fear is music to me."},
      {40230, "The clock strikes, and I rise."},
      {40231, "No mirror will ever show my face."},
      {40232, "The dawn shall not find me here."},
      {40233, "And so the night is mine. Cut!"},
      {40005, "You lost me. Once more, from the top!"},
  };
  return lines;
}

std::vector<replay::Step> filmingSteps(int tipWaitMs) {
  std::vector<Step> steps;
  steps.push_back({tipWaitMs, Act::Click, nullptr, kMiddle, kBand});
  for (int i = 0; i < kPushes; ++i)
    steps.push_back({kSwitchMs, Act::Move, nullptr, i % 2 == 0 ? kLeft : kRight, kBand});
  steps.push_back({kSwitchMs, Act::Move, nullptr, kMiddle, kBand});
  return steps;
}
}  // namespace loc
}  // namespace kit
