// Location 1's fixture: the take, look and reveal zones, the disk machine and the cylinder.
#include "Loc1Rows.h"

namespace kit {
namespace loc1 {

Part partTakes() { return Part{}; }

}  // namespace loc1
}  // namespace kit
