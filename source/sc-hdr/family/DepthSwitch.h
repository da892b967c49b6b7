// A depth switch: a part of the scenery drawn in front of or behind the hero depending on
// where he stands. An endless timer reads the hero's node position while the switch's room
// is current; when he crosses one of its lines, that line's objects get the render queue
// groups of the new side (a group is set only on a crossing). Each switch script is this
// class with its row of the depth-switch table.
#pragma once

#include "sc-hdr/tables/DepthSwitches.h"
#include "scripts/CodeScript.h"

#include <array>

class DepthSwitch : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_TIME(int id) override;

 protected:
  explicit DepthSwitch(const char* script) : DepthSwitch(depthSwitchRow(script)) {}
  explicit DepthSwitch(const DepthSwitchRow& r) : row(r) {}

  OBJECT_HANDLE hero = 0;
  int timer = 0;
  vec3 heroPos{0, 0, 0};
  std::array<bool, 2> beyond{};                // per line: the side last applied
  bool ticked = false;                         // a tick in its room has looked at the hero
  std::array<std::array<OBJECT_HANDLE, 3>, 2> objects{};
  const DepthSwitchRow& row;
};
