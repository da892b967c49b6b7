#include "HeroFixture.h"
