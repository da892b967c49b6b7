// Location 1's fixture: the rooms of the scene scripts.
#include "Loc1Rows.h"

namespace kit {
namespace loc1 {

Part partScenes() { return Part{}; }

}  // namespace loc1
}  // namespace kit
