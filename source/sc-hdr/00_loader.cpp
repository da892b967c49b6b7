#include "sc-hdr/00_loader.h"

Script_00_loader::Script_00_loader() = default;

Script_00_loader::~Script_00_loader() = default;
