#include "sc-hdr/03_cmt.h"

Script_03_cmt::Script_03_cmt() = default;

Script_03_cmt::~Script_03_cmt() = default;
