#include "sc-hdr/02_showingredients.h"

Script_02_showingredients::Script_02_showingredients() = default;

Script_02_showingredients::~Script_02_showingredients() = default;
