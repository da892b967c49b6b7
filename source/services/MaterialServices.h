// Script services over the engine's materials: texture scale and scroll, alpha and
// colour operations on texture units, the texture swap with its format fallback, the
// resource test, and the material and visibility of an object's sub-entities.
//
// A material is found by name; unless a service names them it uses technique 0,
// pass 0 and texture unit 0. A missing material, technique, pass or unit makes a
// service do nothing (only materialSetTexturePassUnit logs).
#pragma once

#include "objects/ObjectRef.h"

struct MaterialServices {
  static void materialSetTextureScale(const char* material, float su, float sv);
  static void materialSetTextureScroll(const char* material, float u, float v);
  static void materialSetPassTextureScroll(const char* material, int pass, int unit, float u, float v);

  // Alpha: texture alpha x a (1 shows the texture's own alpha, 0 is transparent).
  static void materialSetAlpha(const char* material, float a);
  // pass -1: every unit of every pass of technique 0; otherwise unit 0 of that pass.
  static void materialSetPassAlpha(const char* material, int pass, float a);
  // Unit 0 of every pass: alpha-blended passes get the alpha, others are darkened
  // to a x their colour.
  static void materialSetAlphaAllPasses(const char* material, float a);

  // type 0 adds, 1 modulates, 2 subtracts (r, g, b); other types change nothing.
  static void materialSetColour(const char* material, int type, float r, float g, float b);
  static void materialSetPassColour(const char* material, int pass, int type, float r, float g, float b);

  // Sets a unit's texture; a name that neither the texture manager nor the group
  // "General" knows is tried with the extension png, then jpg.
  static void materialSetTexturePassUnit(const char* material, int pass, int unit, const char* texture);
  // 1 when the group "General" holds a file of that name.
  static int resourceExists(const char* fileName);

  static void submeshSetVisible(OBJECT_HANDLE h, const char* material, int show);
  // index -1 sets every sub-entity.
  static void setMaterial(OBJECT_HANDLE h, int index, const char* material);
};
