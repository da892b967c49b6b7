// The environment section: ambient light, shadows, background, sky and fog.
#include "dsi/LoaderLog.h"
#include "dsi/ValueReaders.h"
#include "dsi/dotSceneLoader.h"

#include <OgreException.h>
#include <OgrePlane.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <cstring>

namespace dsi {

namespace {

// Sky settings read with the reader's defaults: drawFirst is true unless "false".
bool drawFirst(pugi::xml_node element) { return !attributeIs(element, "drawFirst", "false"); }

// BaseWhite is the engine's built-in plain white material, so a sky element without a material
// attribute still has something to draw.
std::string materialOf(pugi::xml_node element) {
  const char* material = attributeText(element, "material");
  return material ? material : "BaseWhite";
}

}  // namespace

// Each child element is optional, and an absent one leaves the scene manager's current setting
// alone. The three skies exclude each other: every sky handler switches the other two off, so with
// several in one file the last in the order box, dome, plane is the one that stays. A file with
// both skyBox and skyPlane ends up with the plane.
void dotSceneLoaderImpl020::parseEnvironment(pugi::xml_node element) {
  if (pugi::xml_node e = element.child("colourAmbient"))
    mSceneManager->setAmbientLight(readColour(e));

  if (pugi::xml_node e = element.child("shadows")) {
    // The attribute is read as a number: 1 selects modulative texture shadows, 0 turns shadows
    // off, and without the attribute the technique stays as it was.
    if (const char* enable = attributeText(e, "enable"))
      mSceneManager->setShadowTechnique(parseInteger(enable) ? Ogre::SHADOWTYPE_TEXTURE_MODULATIVE
                                                             : Ogre::SHADOWTYPE_NONE);
    if (const char* size = attributeText(e, "textureSize"))
      mSceneManager->setShadowTextureSize(static_cast<unsigned short>(parseInteger(size)));
    if (pugi::xml_node colour = e.child("color")) mSceneManager->setShadowColour(readColour(colour));
  }

  if (pugi::xml_node e = element.child("colourBackground")) {
    const Ogre::ColourValue colour = readColour(e);
    // The background belongs to the viewports, not to the scene, so it is set on each viewport the
    // window has at this moment. Without a window the colour is dropped.
    if (mRenderWindow) {
      for (unsigned short i = 0; i < mRenderWindow->getNumViewports(); ++i)
        mRenderWindow->getViewport(i)->setBackgroundColour(colour);
    }
  }

  if (pugi::xml_node e = element.child("skyBox")) parseSkyBox(e);
  if (pugi::xml_node e = element.child("skyDome")) parseSkyDome(e);
  if (pugi::xml_node e = element.child("skyPlane")) parseSkyPlane(e);
  if (pugi::xml_node e = element.child("fog")) parseFog(e);
}

// All attributes are read before the scene manager is touched; the old sky is then removed and the
// new one built.
void dotSceneLoaderImpl020::parseSkyBox(pugi::xml_node element) {
  notifyListeners("parsing sky box");
  const std::string material = materialOf(element);
  const Ogre::Real distance = readReal(element, "distance", 5000);
  const bool first = drawFirst(element);
  const Ogre::Quaternion rotation = readQuaternion(element.child("rotation"));
  // The other skies go before the attempt, so if the box cannot be built the scene has no sky at
  // all rather than an earlier one.
  mSceneManager->setSkyDome(false, "");
  mSceneManager->setSkyPlane(false, Ogre::Plane(), "");
  // The engine throws when the material does not exist. The failure is logged and the box switched
  // off, and loading goes on with the next element.
  try {
    mSceneManager->setSkyBox(true, material, distance, first, rotation,
                             Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
  } catch (const Ogre::Exception&) {
    logError("something went wrong while seting skyBox :(");
    mSceneManager->setSkyBox(false, "");
  }
}

void dotSceneLoaderImpl020::parseSkyDome(pugi::xml_node element) {
  notifyListeners("parsing sky dome");
  const std::string material = materialOf(element);
  const Ogre::Real distance = readReal(element, "distance", 4000);
  const bool first = drawFirst(element);
  const Ogre::Quaternion rotation = readQuaternion(element.child("rotation"));
  // Curvature bends the dome's texture mapping and tiling repeats the texture across it. Both come
  // before the distance in the setSkyDome call, unlike in setSkyBox, which has neither.
  const Ogre::Real curvature = readReal(element, "curvature", 10);
  const Ogre::Real tiling = readReal(element, "tiling", 8);
  mSceneManager->setSkyBox(false, "");
  mSceneManager->setSkyPlane(false, Ogre::Plane(), "");
  try {
    // 16 by 16 segments for each face of the dome; -1 keeps all the vertical segments instead of
    // cutting off the lower ones.
    mSceneManager->setSkyDome(true, material, curvature, tiling, distance, first, rotation, 16, 16, -1,
                              Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
  } catch (const Ogre::Exception&) {
    logError("something went wrong while seting skyDome :(");
    mSceneManager->setSkyDome(false, "");
  }
}

void dotSceneLoaderImpl020::parseSkyPlane(pugi::xml_node element) {
  notifyListeners("parsing sky plane");
  const std::string material = materialOf(element);
  const bool first = drawFirst(element);
  const Ogre::Vector3 normal(readReal(element, "planeX", 0), readReal(element, "planeY", -1),
                             readReal(element, "planeZ", 0));
  const Ogre::Real d = readReal(element, "planeD", 500);
  const Ogre::Real scale = readReal(element, "scale", 1000);
  const Ogre::Real tiling = readReal(element, "tiling", 10);
  const Ogre::Real bow = readReal(element, "bow", 0);
  // As with the other skies, box and dome are removed first, so a plane that fails leaves an empty
  // sky.
  mSceneManager->setSkyBox(false, "");
  mSceneManager->setSkyDome(false, "");
  try {
    // The plane is built with 1 by 1 segments, a single quad.
    mSceneManager->setSkyPlane(true, Ogre::Plane(normal, d), material, scale, tiling, first, bow, 1, 1,
                               Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
  } catch (const Ogre::Exception&) {
    logError("something went wrong while seting skyPlane :(");
    mSceneManager->setSkyPlane(false, Ogre::Plane(), "");
  }
}

// Once a fog element exists setFog runs in every case, so an element without a mode turns off fog
// that was set earlier.
void dotSceneLoaderImpl020::parseFog(pugi::xml_node element) {
  notifyListeners("parsing fog");
  Ogre::FogMode mode = Ogre::FOG_NONE;
  if (const char* word = attributeText(element, "mode")) {
    struct Mode {
      const char* word;
      Ogre::FogMode mode;
    };
    static const Mode kModes[] = {
        {"none", Ogre::FOG_NONE}, {"exp", Ogre::FOG_EXP}, {"exp2", Ogre::FOG_EXP2}, {"linear", Ogre::FOG_LINEAR}};
    // An unknown word, also one that differs only in case such as "Linear", is logged and leaves
    // the mode at FOG_NONE; the other values are still read and passed on.
    bool known = false;
    for (const Mode& m : kModes) {
      if (std::strcmp(word, m.word) == 0) {
        mode = m.mode;
        known = true;
      }
    }
    if (!known) logWarning(std::string("invalid fog mode attribute : '") + word + "', skipped !!!");
  }
  // The density counts only for exp and exp2, start and end only for linear; the engine ignores
  // the values that the mode does not use.
  const Ogre::Real density = readReal(element, "expDensity", 0);
  const Ogre::Real start = readReal(element, "linearStart", 0);
  const Ogre::Real end = readReal(element, "linearEnd", 0);
  const Ogre::ColourValue colour = readColour(element.child("colourDiffuse"));
  mSceneManager->setFog(mode, colour, density, start, end);
}

}  // namespace dsi
