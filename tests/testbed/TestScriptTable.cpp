// Compiled into every program that links the test bed (an interface source of the
// library), so that its scripts are registered before main and the linker keeps them.
#include "TestScripts.h"

namespace {
[[maybe_unused]] const bool g_registered = (registerTestScripts(), true);
}  // namespace
