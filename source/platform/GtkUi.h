// The desktop toolkit (GTK 3) that draws the game's own windows besides the render
// window: the message boxes and the "Settings" dialog.
#pragma once

#include "platform/Platform.h"

#include <string>

typedef struct _GtkWidget GtkWidget;

namespace platform {

// Starts GTK on the X display the first time it is asked; false when GTK cannot open
// the display. GTK keeps the program's locale as it is (numbers stay in the C form
// the engine reads and writes).
bool gtkReady();

// Runs GTK's pending work, so that a window just closed is gone from the screen
// before the program goes on.
void gtkSettle();

// Gives the keyboard to a dialog once it is on the screen (a desktop without a window
// manager does not, and the focus would stay wherever the pointer is).
void focusWhenShown(GtkWidget* window);

// A modal message box on GTK (gtkReady() must be true); Escape and the close button
// answer Cancel when there is one.
Answer showMessageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon);

}  // namespace platform
