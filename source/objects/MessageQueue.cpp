#include "app/GameApp.h"
#include "objects/GameObject.h"

void CGameApp::processMessages() {
  // Delivery arrives with the script base; until then the queue is dropped each frame.
  messages.clear();
}
