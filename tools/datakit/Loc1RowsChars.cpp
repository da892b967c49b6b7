// Location 1's fixture: the character zones and their people.
#include "Loc1Rows.h"

namespace kit {
namespace loc1 {

Part partChars() { return Part{}; }

}  // namespace loc1
}  // namespace kit
