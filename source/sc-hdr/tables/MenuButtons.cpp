/*
 * Lays out the panel's menus as a table in which one row can describe a whole run of similar
 * buttons, and finds the row for a given button. The lookup returns the shared row unchanged, so
 * the position and material number of a single button still have to be worked out from its place
 * in the run. kMenuItemCounts is indexed by menu number and must agree with the rows: menu 0 has
 * items 0 to 24 and so a count of 25.
 */
#include "sc-hdr/tables/MenuButtons.h"

namespace {
constexpr const char* kPanel = "__GameInterfacePanel";
constexpr const char* kPanelFx = "__GameInterfaceFx";
constexpr const char* kButtonCaptions = "__GameInterface/Button";
// Shared by the slot buttons and their counter backgrounds, so that both get the same
// disableMoveY.
constexpr float kDisableMove = 0.1666667f;
}  // namespace

// clang-format off
const MenuButtonRow kMenuButtonRows[] = {
    // menu button, hint button, panel background with the objective caption
    {0, 0, 0, kPanel, kPanelFx, "menu", "menu_fx", false, 0, false,
     896, 640, 128, 128, 0, 946, 688, 72, 72, false, 170, 0, 1, 0, 0, nullptr, 0, 0, 0, 0, false},
    {0, 1, 1, kPanel, kPanelFx, "hint", "hint_fx", false, 0, false,
     0, 640, 128, 128, 0, 12, 698, 57, 57, false, 170, 0, 1, 0, 0, nullptr, 0, 0, 0, 0, false},
    {0, 2, 2, kPanel, kPanel, "inv_main_bk", "empty", false, 0, false,
     0, 640, 1024, 128, 0, 0, 0, 0, 0, false, 160, 1, 1, 0, 73, kPanel, 0, 36, 1024, 128, false},
    // the ten slot buttons and the ten counter backgrounds
    {0, 3, 12, "__GameInterface", "__GameInterface", "inv_", "inv_fx_", true, -2, true,
     -144, 640, 60, 60, 128, 17, 657, 94, 94, true, 150, 1, 1, kDisableMove, 0, nullptr, 0, 0, 0, 0, false},
    {0, 13, 22, "__GameInterfaceNum", "__GameInterfaceNum", "num_", "empty", true, -13, false,
     -102, 640, 64, 32, 128, 0, 0, 0, 0, false, 280, 1, 0, kDisableMove, 0, nullptr, 0, 0, 0, 0, true},
    // the hint's charge bar and light
    {0, 23, 23, kPanelFx, kPanelFx, "inv_help_line", "empty", false, 0, false,
     15, 669, 51, 19, 0, 0, 0, 0, 0, false, 150, 0, 1, 0, 0, nullptr, 0, 0, 0, 0, false},
    {0, 24, 24, kPanelFx, kPanelFx, "inv_help_light", "empty", false, 0, false,
     -23, 658, 128, 128, 0, 0, 0, 0, 0, false, 150, 0, 1, 0, 0, nullptr, 0, 0, 0, 0, false},
    // the back button and its bar
    {1, 0, 0, "__GameInterfaceBack", "__GameInterfaceBackFx", "back", "back_fx", false, 0, false,
     385, 645, 256, 32, 0, 430, 619, 164, 23, false, 150, 0, 1, 0, 78, kButtonCaptions, 0, -10, 260, 32, false},
    {1, 1, 1, "__GameInterfaceBack", "__GameInterfaceBackFx", "back_bk", nullptr, false, 0, false,
     0, 663, 1024, 128, 0, 0, 0, 0, 0, false, 150, 1, 1, 0, 0, nullptr, 0, 0, 0, 0, false},
    // the puzzle's help button
    {3, 0, 0, "__GameInterfaceMGHelp", "__GameInterfaceMGHelpFx", "hintmg", "hintmg_fx", false, 0, false,
     0, 640, 128, 128, 0, 12, 698, 57, 57, false, 150, 0, 1, 0, 0, nullptr, 0, 0, 0, 0, false},
    // the skip-dialog button
    {4, 0, 0, "__GameInterfaceDlg", "__GameInterfaceDlgFx", "back", "back_fx", false, 0, false,
     385, 616, 256, 32, 0, 430, 624, 164, 23, false, 150, 0, 1, 0, 79, "__GameInterfaceDlgFx", 0, -10, 260, 32,
     false},
    // the ten slot lights
    {5, 0, 9, "__GameInterface/Lights", "__GameInterface/Lights", "inv_light_", "empty", true, 1, false,
     0, 0, 128, 128, 0, 0, 0, 0, 0, false, 190, 1, 1, 0, 0, nullptr, 0, 0, 0, 0, false},
};
// clang-format on

const int kMenuItemCounts[] = {25, 2, 0, 1, 1, 10};

// For menu 0, item 5 this finds the row 3 to 12. Its x is then -144 + 2 * 128 = 112, and its
// picture number is 5 - 2 = 3, written "03".
const MenuButtonRow* findMenuButtonRow(int menu, int item) {
  for (const MenuButtonRow& r : kMenuButtonRows)
    if (r.menu == menu && item >= r.first && item <= r.last) return &r;
  // Reached for an item outside its menu's rows and for menu 2, which has no rows and a count of
  // 0; callers must allow for null.
  return nullptr;
}
