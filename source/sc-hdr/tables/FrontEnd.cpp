/*
 * Describes the front end's menus as constant data: an order of menu ids, the panels, and the
 * items placed in them. The menu id in the first column ties a panel or item to its menu, and an
 * item then picks its panel by position among that menu's panels. Row order therefore carries
 * meaning, and moving a panel row can shift items to another panel.
 */
#include "sc-hdr/tables/FrontEnd.h"

namespace {
constexpr FrontEndItemKind T = FrontEndItemKind::Text;
constexpr FrontEndItemKind S = FrontEndItemKind::Static;

// Menu 2 is left out because its user lines come from the save files and it is rebuilt separately,
// although its fixed items are in the item rows below.
const int kBuildOrderRows[] = {0, 8, 1, 4, 3, 5, 7, 10, 6};

// The last two numbers are added to the place at alpha 0 and fade out towards the final place:
// MainMenuBorder starts at x 0.375 + 0.65 = 1.025 and ends at 0.375, with y staying at 0.265. The
// order of rows with the same menu id sets the border index, so MainMenuBorder is 0 and
// MainMenuBorder2 is 1.
const FrontEndBorderRow kBorderRows[] = {
    {0, "interfaceOverlay", "MainMenuBorder", 0.375f, 0.265f, 0.65f, 0},
    {0, "interfaceOverlay", "MainMenuBorder2", 0.175f, 0.73f, -0.82f, 0},
    {8, "interfaceOverlayCredits", "CreditsMenuBorder", 0.15f, 0.15f, 0, -0.9f},
    {8, "interfaceOverlayCredits", "CreditsMenuBorder2", 0.05f, 0.75f, -0.3f, 0.3f},
    {1, "interfaceOverlayQuit", "QuitMenuBorder", 0.2f, 0.4f, 0, 0.7f},
    {4, "interfaceOverlayGame", "GameMenuBorder", 0.35f, 0.3f, 0, -0.8f},
    {3, "interfaceOverlayName", "NameMenuBorder", 0.25f, 0.35f, 0, 0.65f},
    {5, "interfaceOverlayDelete", "DeleteMenuBorder", 0.15f, 0.4f, 0, -0.7f},
    {7, "interfaceOverlayTip", "TipMenuBorder", 0.15f, 0, 0, -0.7f},
    {10, "interfaceOverlayDifficulty", "DifficultyMenuBorder", 0.15f, 0.2f, 0, 0.7f},
    {6, "interfaceOverlayOptions", "OptionsBorder", 0.3f, 0.12f, 0, -1.0f},
};

// The second column counts from 0 within the menu: UserChangeText has menu 0 and border 1, so it
// belongs to MainMenuBorder2. Being disabled is separate from the kind: the Static rows all have
// 1, but ContinueGameText and NameCancel are Text rows that start disabled too. Captions may be
// shared, as 29 and 30 are by the quit and delete menus, so changing such a string changes both
// menus.
const FrontEndItemRow kItemRows[] = {
    {0, 0, "NewGameText", T, 21, 0, 0, 0.15f},
    {0, 0, "ContinueGameText", T, 22, 1, 0, 0.1f},
    {0, 0, "OptionsText", T, 23, 0, 0, 0.2f},
    {0, 0, "QuitText", T, 25, 0, 0, 0.3f},
    {0, 1, "HelloText", S, 42, 1, 0, 0.08f},
    {0, 1, "UserChangeText", T, 26, 0, 0, 0.13f},
    {8, 0, "Credits", S, 70, 1, -0.16f, 0.16f},
    {8, 0, "Credits2", S, 71, 1, 0.16f, 0.16f},
    {8, 0, "Credits3", S, 27, 1, 0, 0.09f},
    {8, 1, "BackText", T, 78, 0, 0, 0.1f},
    {1, 0, "QuitCaption", S, 28, 1, 0, 0.08f},
    {1, 0, "QuitYes", T, 29, 0, -0.1f, 0.13f},
    {1, 0, "QuitNo", T, 30, 0, 0.1f, 0.13f},
    {4, 0, "GameReturn", T, 31, 0, 0, 0.1f},
    {4, 0, "GameMainMenu", T, 32, 0, 0, 0.3f},
    {4, 0, "GameOptions", T, 33, 0, 0, 0.2f},
    {3, 0, "NameText", S, 34, 1, 0, 0.1f},
    {3, 0, "NameName", T, 42, 0, 0, 0.17f},
    {3, 0, "NameOk", T, 35, 0, -0.1f, 0.25f},
    {3, 0, "NameCancel", T, 44, 1, 0.1f, 0.25f},
    {5, 0, "DeleteCaption", S, 43, 1, 0, 0.08f},
    {5, 0, "DeleteYes", T, 29, 0, -0.1f, 0.13f},
    {5, 0, "DeleteNo", T, 30, 0, 0.1f, 0.13f},
    {7, 0, "TipCaption", S, 43, 1, 0, 0.08f},
    {10, 0, "DifficultyCaption", S, 210, 1, 0, 0.1f},
    {10, 0, "DifficultyNormal", T, 211, 0, -0.15f, 0.18f},
    {10, 0, "DifficultyHard", T, 212, 0, 0.15f, 0.18f},
    {10, 0, "DifficultyBack", T, 213, 0, 0, 0.47f},
    {10, 0, "DifficultyNormalX", S, 214, 1, -0.27f, 0.25f},
    {10, 0, "DifficultyNormalY", S, 215, 1, -0.27f, 0.3f},
    {10, 0, "DifficultyNormalZ", S, 216, 1, -0.27f, 0.35f},
    {10, 0, "DifficultyNormalW", S, 221, 1, -0.27f, 0.4f},
    {10, 0, "DifficultyHardX", S, 217, 1, 0.03f, 0.25f},
    {10, 0, "DifficultyHardY", S, 218, 1, 0.03f, 0.3f},
    {10, 0, "DifficultyHardZ", S, 219, 1, 0.03f, 0.35f},
    {10, 0, "DifficultyHardW", S, 222, 1, 0.03f, 0.4f},
    // The users menu's fixed part, added after its user lines by loadUsers.
    {2, 1, "UserSelect", T, 38, 0, 0, 0.1f},
    {2, 1, "UserRename", T, 45, 0, 0, 0.15f},
    {2, 1, "UserCreate", T, 39, 0, 0, 0.2f},
    {2, 1, "UserDelete", T, 40, 0, 0, 0.25f},
    {2, 1, "UserBack", T, 41, 0, 0, 0.35f},
    {2, 0, "UsersText", S, 36, 1, 0, 0.09f},
    // The options menu's texts; its sliders and check boxes follow them.
    {6, 0, "OptionsCaption", S, 23, 1, 0, 0.08f},
    {6, 0, "OptionsGameVolume", S, 62, 1, 0, 0.16f},
    {6, 0, "OptionsMusicVolume", S, 63, 1, 0, 0.31f},
    {6, 0, "OptionsBack", T, 69, 0, 0, 0.72f},
};
}  // namespace

// A const at namespace scope is private to its file by default; the extern declarations in the
// header are what let other files link to these three.
const Rows<int> kFrontEndBuildOrder{kBuildOrderRows};
const Rows<FrontEndBorderRow> kFrontEndBorders{kBorderRows};
const Rows<FrontEndItemRow> kFrontEndItems{kItemRows};
