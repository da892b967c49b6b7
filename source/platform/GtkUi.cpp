/*
 * Starts GTK once and runs modal message boxes on it. showMessageBox builds a dialog, has
 * focusWhenShown arrange its focus, waits for the answer, then destroys it and calls gtkSettle to
 * clear it from the screen. gtkReady must have returned true before a box is built.
 */
#include "platform/GtkUi.h"

#include "platform/Platform.h"

#include <gtk/gtk.h>

namespace platform {

bool gtkReady() {
  // The outcome is kept for the whole run, so a failed start is not tried again.
  static int state = 0;  // 0 not tried, 1 ready, -1 failed
  if (state == 0) {
    // Has an effect only before GTK is initialised, hence the order.
    gtk_disable_setlocale();
    state = gtk_init_check(nullptr, nullptr) ? 1 : -1;
  }
  return state == 1;
}

void gtkSettle() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  // Waits until the X server has handled the requests sent so far. There is no display if GTK
  // never opened one.
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_sync(display);
}

void focusWhenShown(GtkWidget* window) {
  // Connect before the window is shown, or its map event is missed. Returning FALSE lets other
  // handlers see the event too.
  g_signal_connect(window, "map-event", G_CALLBACK(+[](GtkWidget* w, GdkEvent*, gpointer) -> gboolean {
                     gtk_window_present(GTK_WINDOW(w));
                     return FALSE;
                   }),
                   nullptr);
}

Answer showMessageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
  const GtkMessageType type = icon == Icon::Error     ? GTK_MESSAGE_ERROR
                              : icon == Icon::Warning ? GTK_MESSAGE_WARNING
                                                      : GTK_MESSAGE_INFO;
  // The text goes through "%s" so that a percent sign in it is not taken as a format.
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(box), caption.c_str());
  gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
  gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
  gtk_dialog_add_button(GTK_DIALOG(box), "OK", GTK_RESPONSE_OK);
  if (buttons == Buttons::OkCancel) gtk_dialog_add_button(GTK_DIALOG(box), "Cancel", GTK_RESPONSE_CANCEL);
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
  focusWhenShown(box);
  const gint response = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  gtkSettle();
  // Escape and the window's close button answer Cancel; a box with OK alone has no other answer.
  if (buttons == Buttons::Ok) return Answer::Ok;
  return response == GTK_RESPONSE_OK ? Answer::Ok : Answer::Cancel;
}

}  // namespace platform
