// The option store lives in store/ (below every component that reads it); this header
// keeps the old include working.
#pragma once

#include "store/Options.h"
