#include "sc-hdr/_00_movies.h"

Script__00_movies::Script__00_movies() = default;

Script__00_movies::~Script__00_movies() = default;
