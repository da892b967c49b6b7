// Linked into every program of the test bed (the object of a library of its own), so that
// its scripts are registered before main and the linker keeps them.
#include "TestScripts.h"

namespace {
[[maybe_unused]] const bool g_registered = (registerTestScripts(), true);
}  // namespace
