// Script services over particle systems, billboard sets and textures. Particle
// systems and billboard sets are found by name in the application's scene manager; a
// name it does not know raises the engine's not-found exception.
#pragma once

struct EffectServices {
  static void setParticleVisible(const char* name, int show);
  // Every emitter on or off; particles already out live on.
  static void setParticleEmitting(const char* name, int on);
  // Emitter `index` gets (grey, grey, grey, 1) when the system has it.
  static void setEmitterColour(const char* name, int index, float grey);
  // Drops every live particle, then runs the system `seconds` forward in 0.1 s steps.
  static void particleFastForward(const char* name, float seconds);
  // Billboard 0 of the set gets its own size.
  static void setBillboardSize(const char* name, float width, float height);
  static void setBillboardVisible(const char* name, int show);
  // Unloads and removes a texture that the texture manager knows.
  static void unloadTexture(const char* name);
};
