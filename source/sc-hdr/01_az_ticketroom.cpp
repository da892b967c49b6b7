#include "sc-hdr/01_az_ticketroom.h"

Script_01_az_ticketroom::Script_01_az_ticketroom() = default;

Script_01_az_ticketroom::~Script_01_az_ticketroom() = default;
