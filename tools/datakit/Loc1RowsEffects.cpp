// Location 1's fixture: the room effects.
#include "Loc1Rows.h"

namespace kit {
namespace loc1 {

Part partEffects() { return Part{}; }

}  // namespace loc1
}  // namespace kit
