// The hint's targets: every object that the hint's rules name, the revealed objects and
// the objects the random search is tested on, as small boxes in front of the fixture's
// camera, into the fixture folder's "hint_targets.scene". The names come from the
// rules' own table, so a row never names an object the fixture lacks.
#include <cstdio>
#include <set>
#include <string>

#include "Kit.h"
#include "sc-hdr/tables/HintTargets.h"

namespace kit {

void writeHintTargetsScene(const std::string& folder) {
  std::set<std::string> names = {"09_director", "05_admin", "02_01_rgear", "hint_pick_01", "hint_pick_02", "hint_use"};
  for (std::size_t i = 0; i < kHintRuleCount; ++i) {
    const HintRule& row = kHintRules[i];
    if (row.kind == HintRule::kObject) names.insert(row.target);
    if (row.revealed) names.insert(row.revealed);
    if (row.hideObject) names.insert(row.hideObject);
  }
  std::string s;
  int i = 0;
  for (const std::string& name : names) {
    char b[512];
    // A grid of 10 x 8 boxes across the camera's view.
    std::snprintf(b, sizeof b,
                  "    <node name=\"%s\">\n"
                  "      <position x=\"%d\" y=\"-300\" z=\"%d\"/>\n"
                  "      <scale x=\"0.1\" y=\"0.1\" z=\"0.1\"/>\n"
                  "      <entity name=\"%s\" meshFile=\"00_box.mesh\"/>\n"
                  "    </node>\n",
                  name.c_str(), -180 + 40 * (i % 10), 60 + 30 * (i / 10), name.c_str());
    s += b;
    ++i;
  }
  writeText(folder + "/hint_targets.scene",
            sceneText("The objects the hint shows, reveals or hides: boxes before the camera.", s));
}

}  // namespace kit
