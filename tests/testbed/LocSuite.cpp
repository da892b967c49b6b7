#include "LocSuite.h"

#include "GameRunner.h"

namespace tb {

kt::TempDir& startLocationSuite(const std::string& tag, const std::map<std::string, std::string>& vars,
                                const std::vector<std::string>& standIns, const std::string& nodes) {
  static std::map<std::string, kt::TempDir*> started;
  // Looking up a new tag inserts a null pointer, so null means not started yet.
  if (kt::TempDir* dir = started[tag]) return *dir;
  kt::TempDir& dir = kt::programDir(tag);
  started[tag] = &dir;
  std::string all;
  for (const std::string& name : standIns) all += standIn(name);
  GameRunner::startOn("loc1", dir.path(), vars, all + nodes);
  GameRunner::frames(3);
  return dir;
}

}  // namespace tb
