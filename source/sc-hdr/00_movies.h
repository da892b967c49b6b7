// The compiled script "00_movies.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_movies : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_movies.h";

  Script_00_movies();
  ~Script_00_movies() override;
};
