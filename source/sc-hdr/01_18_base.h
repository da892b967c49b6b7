// The compiled script "01_18_base.sc": the faces puzzle of room 18. A portrait cut into
// six strips, each showing a slice of one of six faces; two arrows beside a strip slide
// it to its previous or next image. Every strip on image 6 completes the portrait, which
// then comes out of white.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Faces.h"

class Script_01_18_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_18_base.h";

  static constexpr int kButtons = 12;
  static constexpr float kSlideDistance = 770.0f;

  Script_01_18_base();
  ~Script_01_18_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct Glow {
    char material[32] = {};
    float alpha = 0;
    float shown = -1;  // the alpha its material shows
  };

  void NewGame() { finished = 0; }
  void GameOver();
  void FaceChange(int strip, int bLeft);
  void FaceChangingProgress();
  void FaceUpdateMaterials();
  bool IsFacePartExists(int strip, int image) const;
  bool CheckForComplete() const;
  void ButtonsAlphaProgress();
  void ButtonsUpdateAlpha();
  void OrlockStart();
  void OrlockProgress();

 private:
  void onNewGame() override;
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  int finished = 0;  // 1 from the completed portrait until its fade has ended
  float slideProgress = 0, finalProgress = 0;
  OBJECT_HANDLE strips[kFaceStrips] = {}, incoming[kFaceStrips] = {};
  int targetImage = 0;
  int sliding = -1;  // the strip that slides, -1 for none
  int hovered = -1;  // the button under the pointer
  Glow glows[kButtons];
  int images[kFaceStrips] = {};
  vec3 restPos{0, 0, 0}, slideStart{0, 0, 0}, slideEnd{0, 0, 0}, slideOut{0, 0, 0};
};
