#include "sc-hdr/01_guyposdlg.h"

Script_01_guyposdlg::Script_01_guyposdlg() = default;

Script_01_guyposdlg::~Script_01_guyposdlg() = default;
