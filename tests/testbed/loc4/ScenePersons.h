// What the scene tests of location 4 read of a person (an animatable object): the animations of
// its points and the one it plays now.
#pragma once

#include "GameRunner.h"
#include "objects/AnimatableObject.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tb {
namespace scene {

inline CAnimatableObject& person(const std::string& name) {
  auto* a = dynamic_cast<CAnimatableObject*>(GameRunner::object(name));
  if (!a) throw std::runtime_error("no animatable object " + name);
  return *a;
}

// The body (layer 0) or mouth (layer 1) animations of the person's points, in order ("?" for
// one it lacks).
inline std::vector<std::string> points(const std::string& name, int layer = 0) {
  std::vector<std::string> got;
  CAnimatableObject& a = person(name);
  for (const CAnimPoint& p : a.mPointList)
    for (const CAnimLayerEntry& l : p.layers)
      if (l.layer == layer) got.push_back(l.animIndex >= 0 ? a.animations.at(l.animIndex).name : "?");
  return got;
}

// The body animation of the current point, "" when there is none.
inline std::string playing(const std::string& name) {
  CAnimatableObject& a = person(name);
  if (a.currentPoint < 0 || a.currentPoint >= static_cast<int>(a.mPointList.size())) return "";
  for (const CAnimLayerEntry& l : a.mPointList[a.currentPoint].layers)
    if (l.layer == 0 && l.animIndex >= 0) return a.animations.at(l.animIndex).name;
  return "";
}

}  // namespace scene
}  // namespace tb
