// The lights of location 4: the steps that turn rooms 02 to 06 from their dark look to their
// lit one, and the objects that can only be found once the light is on.
#pragma once

#include <cstddef>

// One step of a room's switch to its lit look.
struct LightStep {
  enum class Do {
    Texture,  // `name` is a material: texture unit 0 of pass 0 gets `texture`
    Hide,     // `name` is an object
    Show,
  };
  Do what;
  const char* name;
  const char* texture;  // with Texture only
};

// Rooms 02 to 06 lit, in order (the room background of room 02 runs it).
extern const LightStep kLoc4LightOn[];
extern const std::size_t kLoc4LightOnCount;

// What appears with the light: each bat followed by its zone, then the boxes.
extern const char* const kLoc4FoundInLight[];
extern const std::size_t kLoc4FoundInLightCount;
