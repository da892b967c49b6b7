#include "input/InputManager.h"

CInputManager::CInputManager(int, const std::string&) {}
CInputManager::~CInputManager() = default;
void CInputManager::capture() {}
void CInputManager::updateMouseArea() {}
