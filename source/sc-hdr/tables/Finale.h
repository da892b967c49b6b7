// The finale's dialog sequence: after each pause of 2.5 s the stage gives its own handler a cue,
// which starts a dialog; the dialog's end cuts to a camera of room 25 and answers the script
// itself as the camera manager would, which puts the bride in her pose, starts her claps and
// begins the next pause. The last dialog's end leads to the ending instead.
#pragma once

#include <vector>

struct FinaleStep {
  int pause;       // the pause stage; its cue is handled in the stage after it
  int cue;         // the number the pause's end gives the script's own handler
  int dialog;      // the dialog that cue starts
  int camera;      // the instant camera at the dialog's end; 0: the ending
  int cameraDone;  // the answer the script then gives itself (the bride's pose: 82502 A, 82504 B)
  bool shadow;     // the cue also brings in the shadow and the credits
};

extern const std::vector<FinaleStep> kFinaleSteps;

// Numbers of the finale's camera moves and answers.
constexpr int kFinaleCamStart = 82504;  // the start's move to camera 04 of room 25 (answered)
constexpr int kFinaleCamPoseA = 82502;  // camera 02 answered: the bride in pose A
constexpr int kFinaleCamPoseB = 82504;  // camera 04 answered: pose B
constexpr int kFinaleCamEnd = 82505;    // the ending's move to camera 05
constexpr int kFinaleCamHero = 82506;   // the transformed hero's camera 06
constexpr float kFinalePauseSeconds = 2.5f;
