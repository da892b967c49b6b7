#include "sc-hdr/03_01_wp_mirror.h"

Script_03_01_wp_mirror::Script_03_01_wp_mirror() : SceneSteps(steps::kMagicMirror03) {}

Script_03_01_wp_mirror::~Script_03_01_wp_mirror() = default;
