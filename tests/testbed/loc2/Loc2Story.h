// What the tests of location 2's story zones share: the zone's click as a real release
// message through the queue, what a stand-in heard since a mark of the log, in order, and
// the animation states that an object's entity has enabled.
#pragma once

#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "objects/AnimatableObject.h"
#include "objects/GameObject.h"
#include "objects/Message.h"
#include "objects/MessageQueue.h"
#include "services/ObjectServices.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreVector.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace loc2 {

using Runner = tb::GameRunner;

// The game started once for the process in the scratch folder `dirName`, on location 2 in
// `room` at `progress`, with stand-ins of these names, and at rest after the loader's fade.
inline void startOnce(const char* dirName, int room, int progress, const std::vector<std::string>& standIns) {
  static kt::TempDir* dir = nullptr;
  if (dir) return;
  dir = &kt::programDir(dirName);
  std::string nodes;
  for (const std::string& r : standIns) nodes += tb::standIn(r);
  Runner::startOn("loc1", dir->path(), tb::locStartVars(2, room, progress), nodes);
  Runner::frames(3);
  ASSERT_TRUE(tb::loaderFadeOver());
  Runner::frames(3);
}

inline size_t mark() { return Runner::log().size(); }

using tb::heardSince;

// Where in the log since `from` the stand-in `who` heard `what` ("<number> from <sender>");
// npos when it did not.
inline size_t heardAt(size_t from, const std::string& who, const std::string& what) {
  const std::string log = Runner::log();
  const std::string line = "test_echo " + who + ": notify " + what;
  for (size_t at = log.find(line, from); at != std::string::npos; at = log.find(line, at + 1)) {
    const size_t end = at + line.size();
    if (end == log.size() || log[end] == '\n') return at;
  }
  return std::string::npos;
}

// Every receiver of `receivers` against `want` since `from` (receivers it leaves out heard
// nothing); "random from X" stands for any of the four comments on an item that does not fit.
inline void expectHeard(size_t from, const std::vector<std::string>& receivers,
                        const std::map<std::string, std::vector<std::string>>& want) {
  for (const std::string& r : receivers) {
    auto it = want.find(r);
    const std::vector<std::string> expected = it == want.end() ? std::vector<std::string>{} : it->second;
    const std::vector<std::string> got = heardSince(from, r);
    if (expected.size() == 1 && expected[0].rfind("random", 0) == 0 && got.size() == 1) {
      const int n = std::stoi(got[0]);
      EXPECT_TRUE(n >= 6001 && n <= 6004) << r << " heard " << got[0];
      EXPECT_EQ(got[0].substr(got[0].find(" from ")), expected[0].substr(6)) << r;
      continue;
    }
    EXPECT_EQ(got, expected) << r;
  }
}

// The left button released on the zone, as the input sends it, and the deliveries of what
// the zone and a relay send on.
inline void release(const std::string& zone) {
  CMessage m;
  m.target = Runner::object(zone);
  m.type = MSG_LBUTTONUP;
  ASSERT_TRUE(postMessage(m)) << zone;
  Runner::frames(3);
}

// The object's handlers of creation run again, as when its location is loaded.
inline void recreate(const std::string& name) {
  CMessage m;
  m.target = Runner::object(name);
  m.type = MSG_CREATE;
  ASSERT_TRUE(postMessage(m)) << name;
  Runner::frames(2);
}

// The hero's planned walk heads for `target` (across the floor: its end is the target where
// the walk plane reaches it, else the floor point found nearest to it).
inline bool walksToward(const std::vector<Ogre::Vector3>& path, const Ogre::Vector3& target) {
  if (path.size() < 2) return false;
  auto flat = [](Ogre::Vector3 v) { return Ogre::Vector2(v.x, v.y); };
  const float end = flat(path.back()).distance(flat(target));
  return end < 1.0f || end < flat(path.front()).distance(flat(target)) - 1.0f;
}

using tb::shown;

// The animations that play on the object: of an animated person, those its points have made
// active; of a plain object, the animation states its entity has enabled.
inline std::set<std::string> enabledAnimations(const std::string& name) {
  std::set<std::string> out;
  CGameObject* o = Runner::object(name);
  if (auto* person = dynamic_cast<CAnimatableObject*>(o)) {
    for (const CAnimStateEntry& a : person->animations)
      if (a.active && a.state && a.state->getEnabled()) out.insert(a.name);
    return out;
  }
  if (!o || !o->entity || !o->entity->getAllAnimationStates()) return out;
  for (const auto& [n, state] : o->entity->getAllAnimationStates()->getAnimationStates())
    if (state->getEnabled()) out.insert(n);
  return out;
}

}  // namespace loc2
