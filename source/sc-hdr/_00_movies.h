// The compiled script "_00_movies.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script__00_movies : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/_00_movies.h";

  Script__00_movies();
  ~Script__00_movies() override;
};
