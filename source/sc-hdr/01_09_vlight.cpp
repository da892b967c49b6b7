/*
 * Makes a material flicker by moving one brightness between a lower bound and 1. The frame timer
 * starts only if the material is found.
 */
#include "sc-hdr/01_09_vlight.h"

#include "sc-hdr/family/RoomEffects.h"

Script_01_09_vlight::Script_01_09_vlight() = default;

Script_01_09_vlight::~Script_01_09_vlight() = default;

void Script_01_09_vlight::ON_CREATE() {
  KRO_TRACE(" Script_01_09_vlight::ON_CREATE");
  getObjPropS(owner, "material", materialName);
  getObjPropF(owner, "rgb_speed", rgbSpeed);
  getObjPropF(owner, "min_a", minBrightness);
  if (effects::materialFound(materialName, "01_09_vlight")) timer.start(owner);
}

void Script_01_09_vlight::ON_TIME(int id) {
  KRO_TRACE(" Script_01_09_vlight::ON_TIME");
  if (!timer.is(id)) return;
  // Brightness starts at 1 with a rate of 2, so the first step passes the upper bound and draws a
  // falling rate.
  brightness += zone::FrameTimer::step() * rate;
  if (brightness > 1.0f) {
    brightness = 1.0f;
    // The draw gives 20 to 99: with rgb_speed 0.1 the light falls by 0.4 to 1.98 a second.
    rate = -static_cast<float>(20 + cosmeticRandomValue() % 80) * rgbSpeed / 5.0f;
  } else if (brightness < minBrightness) {
    brightness = minBrightness;
    // The draw gives 50 to 99: with rgb_speed 0.1 it climbs by 2.5 to 4.95 a second.
    rate = static_cast<float>(50 + cosmeticRandomValue() % 50) * rgbSpeed / 2.0f;
  }
  materialSetColour(materialName, 1, brightness, brightness, brightness);
}
