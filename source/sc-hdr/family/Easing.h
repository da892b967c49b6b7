// The easing curves and the interpolation that the scripts shape their motions with, one
// copy for all of them. The curves keep 3.1415 and their rounded coefficients: the
// motions were tuned with them (cubeFunc(1) is 0.9999, cosFunc(1) a little short of 1).
#pragma once

#include <cmath>

#include "services/ScriptTypes.h"

namespace ease {

// Smooth start and end, 0 to 1.
inline float cosFunc(float x) { return (1.0f - std::cos(3.1415f * x)) / 2.0f; }

// Fast start, overshoots to about 1.108 near x = 0.56 and settles back to 0.9999 at 1.
inline float cubeFunc(float x) { return 2.9444f * x * x * x - 6.8167f * x * x + 4.8722f * x; }

// Ease-out, 0 to 1.
inline float easeOut(float x) { return (2.0f - x) * x; }

// 0 at both ends, 1 at the middle.
inline float quadFunc(float x) { return (4.0f - 4.0f * x) * x; }

// cubeFunc folded back below 1: reaches 1 early, dips back and settles (a bounce at the end).
inline float foldedCube(float x) {
  const float c = cubeFunc(x);
  return c > 1.0f ? 2.0f - c : c;
}

// The same bounce at the start: 1 - foldedCube(1 - x).
inline float foldedCubeStart(float x) { return 1.0f - foldedCube(1.0f - x); }

// res := a * (1 - t) + b * t, per component.
inline void vec3_lerp(vec3& res, const vec3& a, const vec3& b, float t) {
  res.x = a.x * (1.0f - t) + b.x * t;
  res.y = a.y * (1.0f - t) + b.y * t;
  res.z = a.z * (1.0f - t) + b.z * t;
}

inline vec3 lerp(const vec3& a, const vec3& b, float t) {
  vec3 r;
  vec3_lerp(r, a, b, t);
  return r;
}

// The normalised blend of two rotations (w, x, y, z) along the shorter way round: b is
// taken with its sign flipped when it lies more than half a turn away from a.
inline void quat_nlerp(float res[4], const float a[4], const float b[4], float t) {
  const float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
  const float s = dot < 0.0f ? -1.0f : 1.0f;
  float len = 0.0f;
  for (int i = 0; i < 4; ++i) {
    res[i] = a[i] * (1.0f - t) + s * b[i] * t;
    len += res[i] * res[i];
  }
  len = std::sqrt(len);
  if (len > 0.0f)
    for (int i = 0; i < 4; ++i) res[i] /= len;
}

}  // namespace ease
