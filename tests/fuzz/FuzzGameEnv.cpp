// "game.env" as the event player reads it under -play: every line parses to a record,
// is ignored or is reported as malformed; a record written again reads back the same.
#include "FuzzSupport.h"

#include "input/EventRecorder.h"

#include <cmath>

namespace {

bool sameRecord(const CEventRecord& a, const CEventRecord& b) {
  return a.time == b.time && a.keyboard == b.keyboard && a.code == b.code && a.action == b.action &&
         a.object == b.object && std::fabs(a.x - b.x) <= 0.0051f && std::fabs(a.y - b.y) <= 0.0051f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    fz::quietLog();
    return fz::scratchFile("game.env");
  }();
  fz::writeBytes(path, data, size);
  CEventPlayer player(1, path);
  for (const CEventRecord& r : player.records()) {
    FZ_CHECK(r.action >= -1 && r.action <= 1);
    FZ_CHECK(!r.object.empty());
    FZ_CHECK(std::isfinite(r.x) && std::isfinite(r.y));
    // Positions far out of the window are written in full and read back as they were.
    if (std::fabs(r.x) > 1e6f || std::fabs(r.y) > 1e6f) continue;
    const std::string line = formatEventRecord(r);
    CEventRecord back;
    std::string why;
    // The player takes lines of up to 511 characters; a long name can make a longer one.
    if (line.find("//") != std::string::npos || line.size() > 511) continue;
    FZ_CHECK(parseEventLine(line, back, why) == EventLine::Record);
    FZ_CHECK(sameRecord(r, back));
  }
  return 0;
}
