#include "sc-hdr/00_particles.h"

Script_00_particles::Script_00_particles() = default;

Script_00_particles::~Script_00_particles() = default;
