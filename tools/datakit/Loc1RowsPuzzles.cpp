// Location 1's fixture: the puzzle rooms.
#include "Loc1Rows.h"

namespace kit {
namespace loc1 {

Part partPuzzles() { return Part{}; }

}  // namespace loc1
}  // namespace kit
