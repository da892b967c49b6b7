// Location 5's engine zone that names no engine: a zone of room 05 on the engines' script
// without the parameter "engine_index" (the other part of location 5 has one with an index
// past the engines).
#include "Loc45Looks.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

Part loc5EngineGap() { return Part{{loc45::zone("05_05_az_engine_none", 5, 200, "05_az_engine.sc")}, {}, {}}; }

const RegisterPart reg(5, 950, &loc5EngineGap);

}  // namespace
}  // namespace loc
}  // namespace kit
