/*
 * Decides which sparkle to light by narrowing down in stages. The story step and the advanced
 * setting are asked first, then room 2 is settled by its own variables, and other rooms go through
 * the table row for that room and step. Only the table branch draws a random number.
 */
#include "sc-hdr/family/SparkleChoice.h"

#include "sc-hdr/tables/RoomEffects.h"

#include <cstdio>

namespace sparkle {

int choose(const ChoiceInputs& in, char* material, std::size_t size, float& peak) {
  const int step = in.var("game_progress");
  // The story's step is asked first: in advanced mode the hint ends with the step too.
  if (step > kLastStep) return -1;
  if (in.var("advanced") == 1) return 0;
  if (step != 3 && step != 4) return 0;
  const int room = in.var("cur_room");
  if (room == 2) {
    if (in.var("01_02_go_to03") == 0) {
      std::snprintf(material, size, "01_02_sparkle1");
      peak = 0.5f;
      return 1;
    }
    if (in.var("01_02_go_to05") == 0) {
      std::snprintf(material, size, "01_02_sparkle2");
      peak = 1.0f;
      return 2;
    }
    return 0;
  }
  const auto shown = [&](const char* name) { return name && in.shown(name); };
  for (std::size_t r = 0; r < kSparkleRoomCount; ++r) {
    const SparkleRoom& row = kSparkleRooms[r];
    if (row.room != room || row.progress != step) continue;
    int count = 0;
    bool on[4] = {};
    bool any = false;
    for (; count < 4 && row.candidates[count].object; ++count) {
      on[count] = shown(row.candidates[count].object) || shown(row.candidates[count].also);
      any = any || on[count];
    }
    if (!any) return 0;
    // The draw is repeated until it lands on a shown candidate, which ends because at least one is
    // on. With three candidates and only the second shown, a draw of 5 gives 2 and is rejected, a
    // draw of 4 gives 1, and 2 is returned. Draws must not be negative, as they index `on`.
    int i = in.draw() % count;
    while (!on[i]) i = in.draw() % count;
    std::snprintf(material, size, row.format, i + row.offset);
    return i + 1;
  }
  return 0;
}

}  // namespace sparkle
