// The value types of the scripts' code and of the services they call: `String` and the
// point or direction `vec3`.
#pragma once

#include <string>

using String = std::string;

struct vec3 {
  float x, y, z;
};
