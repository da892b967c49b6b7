#include "sc-hdr/00_interf_bk.h"

Script_00_interf_bk::Script_00_interf_bk() = default;

Script_00_interf_bk::~Script_00_interf_bk() = default;
