#include "sc-hdr/03_01_wp_mirror.h"

Script_03_01_wp_mirror::Script_03_01_wp_mirror() = default;

Script_03_01_wp_mirror::~Script_03_01_wp_mirror() = default;
