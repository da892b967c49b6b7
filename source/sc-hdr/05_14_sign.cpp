#include "sc-hdr/05_14_sign.h"

Script_05_14_sign::Script_05_14_sign() = default;

Script_05_14_sign::~Script_05_14_sign() = default;
