// Keyboard and mouse.
#pragma once

#include <string>

class CInputManager {
 public:
  CInputManager(int recordPlayMode, const std::string& eventFile);
  ~CInputManager();
  void capture();
  void updateMouseArea();
  bool pointerActive = false;
};
