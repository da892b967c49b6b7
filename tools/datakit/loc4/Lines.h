// The lines of location 4 that its scenes say, each with its one text and voice: the filming
// puzzle's (ReplayFilming.cpp), the director's scene's and the finale's (Finale.cpp). The
// location's voices part (Voices.cpp) gives every other dialog line of the location its text
// and voice, and leaves these out.
#pragma once

#include <utility>
#include <vector>

namespace kit {
namespace loc {

using Line = std::pair<int, const char*>;  // string id (and voice), English text

// The rival's introduction (dialog 4022), the ten lines he is filmed saying (4012 to 4021)
// and the failure line (4023).
const std::vector<Line>& filmingLines();

// The director's line before the frights (4027) and the finale's dialogs (4043 to 4047, 4053,
// 4054).
const std::vector<Line>& sceneLines();

}  // namespace loc
}  // namespace kit
