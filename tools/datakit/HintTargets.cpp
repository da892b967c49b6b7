// The hint's targets: every object that the hint's rules name, the revealed objects and
// the objects the random search is tested on, as small boxes in front of the fixture's
// camera, into the fixture folder's "hint_targets.scene". The names come from the
// rules' own table, so a row never names an object the fixture lacks.
#include <cstdio>
#include <set>
#include <string>

#include "Kit.h"
#include "SceneXml.h"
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
  sx::Scene scene("The objects the hint shows, reveals or hides: boxes before the camera.");
  int i = 0;
  for (const std::string& name : names) {
    // A grid of 10 x 8 boxes across the camera's view.
    scene.node(name)
        .position(static_cast<float>(-180 + 40 * (i % 10)), -300, static_cast<float>(60 + 30 * (i / 10)))
        .scale(0.1f, 0.1f, 0.1f)
        .entity(name, "00_box.mesh");
    ++i;
  }
  writeText(folder + "/hint_targets.scene", scene.text());
}

}  // namespace kit
