// The string table lives in store/ (below every component that reads it); this header
// keeps the old include working.
#pragma once

#include "store/StringTable.h"
