// A fixture that gives each test its own application-data folder and catches the
// engine log lines.
#pragma once

#include "store/Options.h"

#include "LogLines.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// "options.ini" as the store writes it on a first run.
inline const char* const kDefaultsIni =
    "[Options]\r\n"
    "Allow NVPerfHUD=No\r\n"
    "Anti aliasing=None\r\n"
    "CurSave=-1\r\n"
    "Floating-point mode=Fastest\r\n"
    "Full Screen=Yes\r\n"
    "MusicVolume=80\r\n"
    "RenderSubsystem=Direct3D8 Rendering Subsystem\r\n"
    "Rendering Device=Auto\r\n"
    "SoundVolume=80\r\n"
    "VSync=Yes\r\n"
    "Video Mode=1024 x 768 @ 32-bit colour\r\n";

using LogCapture = kt::LogLines;

class OptionsFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The user folder the store should use for `product`.
  std::string userFolder(const std::string& product = "Ashgrove Vessiks - Orvelin Draum") const {
    return dir.path() + "/appdata/Tallbird Works/" + product;
  }
  // Files in `folder` whose names start with '.' (the writers' temporary files).
  static std::vector<std::string> hiddenFiles(const std::string& folder);

  kt::TempDir dir{"options"};
  LogCapture log;

 private:
  std::string m_oldXdg;
  bool m_hadXdg = false;
};
