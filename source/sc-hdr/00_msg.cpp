/*
 * Defines just the defaulted constructor and destructor; the class holds constants.
 */
#include "sc-hdr/00_msg.h"

Script_00_msg::Script_00_msg() = default;

Script_00_msg::~Script_00_msg() = default;
