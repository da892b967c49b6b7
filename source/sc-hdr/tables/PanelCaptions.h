// The panel's objective caption by the story's progress.
#pragma once

// One range of "game_progress": its string, or the other string while the story variable
// `variable` is non-zero (no variable: always `text`).
struct PanelCaptionRow {
  int fromProgress, toProgress;
  int text;
  const char* variable;
  int otherText;
};

extern const PanelCaptionRow kPanelCaptionRows[];
extern const int kPanelCaptionRowCount;

// The first row whose range holds gp, or null.
const PanelCaptionRow* findPanelCaptionRow(int gp);

// The crane's stages at progress 25: strings for stages 0 to 4.
extern const int kCraneCaptions[];
