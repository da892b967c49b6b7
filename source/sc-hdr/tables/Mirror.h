// The mirror board of room 7 of location 3: twelve shards, modelled around one common
// origin, so that all of them at the one target point make the whole mirror. Board units
// are the pointer's pixels, x to the right and z upwards. The shards start where the scene
// puts them.
#pragma once

constexpr int kMirrorShardCount = 12;

constexpr float kMirrorTargetX = 384.0f;
constexpr float kMirrorTargetZ = -165.0f;

// The material of the whole mirror that fades in over the shards.
constexpr const char* kMirrorMaterial = "03_07_mirror";
