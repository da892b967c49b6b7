#include "app/GameApp.h"
#include "app/Log.h"

void CGameApp::loadWorld(const std::string& sceneFile) {
  // The scene loader fills this in; until then the start scene is only named in the log.
  printLog("\nWARNING: scene loader not available, [%s] not loaded", sceneFile.c_str());
}

// The loading counter comes with the scene loading; until then there is none.
void CGameApp::countLoadingStep() {}
void CGameApp::endLoadingProgress() {}
