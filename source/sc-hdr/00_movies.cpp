#include "sc-hdr/00_movies.h"

Script_00_movies::Script_00_movies() = default;

Script_00_movies::~Script_00_movies() = default;
