#include "input/EventRecorder.h"

CEventPlayer::CEventPlayer(int mode, const std::string&) : m_mode(mode) {}
CEventPlayer::~CEventPlayer() = default;
void CEventPlayer::recordMouse(const OIS::MouseEvent&, int, int) {}
void CEventPlayer::recordKey(const OIS::KeyEvent&, int) {}
void CEventPlayer::step() {}
