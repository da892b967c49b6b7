#include "sc-hdr/02_dialogs_orvelin.h"

Script_02_dialogs_orvelin::Script_02_dialogs_orvelin() = default;

Script_02_dialogs_orvelin::~Script_02_dialogs_orvelin() = default;
