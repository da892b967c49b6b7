#include "sc-hdr/00_click_task.h"

Script_00_click_task::Script_00_click_task() = default;

Script_00_click_task::~Script_00_click_task() = default;
