// What the room effects share: the check that a material they colour exists.
#pragma once

namespace effects {

// True when the material is known; otherwise a warning names it and the effect that
// wanted it, and false (the effect then leaves it alone).
bool materialFound(const char* material, const char* effect);

}  // namespace effects
