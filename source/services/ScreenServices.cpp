/*
 * Carries out script requests that concern the window, the mouse pointer, the loading bar and
 * render textures. The functions work on the shared g_view, which holds the window, camera, scene
 * manager, input and hovered object, and several return early when the piece they need is null.
 * Mode changes end by telling the other parts of the program: the input manager, the pick state or
 * the scene objects. A render texture is first created under a unique name and can then be redrawn
 * on demand by that name.
 */
#include "services/ScreenServices.h"

#include "base/Log.h"
#include "base/Text.h"
#include "input/InputManager.h"
#include "input/Picking.h"
#include "objects/MessageQueue.h"
#include "objects/ObjectLookup.h"
#include "objects/ViewState.h"
#include "platform/Platform.h"
#include "services/EffectServices.h"
#include "services/OverlayServices.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMatrix4.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgrePanelOverlayElement.h>
#include <OgrePlane.h>
#include <OgreRay.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

namespace {

const char* const kCursorParticle = "cur_new_loc";

// The cursor particle as a mode leaves it; a scene without it is left alone.
void cursorParticle(bool emitting, bool makeVisible) {
  // The lookup comes first because the effect calls below name the particle system, which a scene
  // need not contain.
  if (!g_view.sceneMgr || !g_view.sceneMgr->hasParticleSystem(kCursorParticle)) return;
  EffectServices::setParticleEmitting(kCursorParticle, emitting ? 1 : 0);
  if (makeVisible) EffectServices::setParticleVisible(kCursorParticle, 1);
}

}  // namespace

// Picks a window size from the desktop height, both limits inclusive: 600 gives 640x480, 768 and
// 800 give 800x600, and 1080 gives 1024x768. The width of the desktop plays no part.
void chooseDefaultResolution(int desktopHeight, int& width, int& height) {
  if (desktopHeight <= 600) {
    width = 640;
    height = 480;
  } else if (desktopHeight <= 800) {
    width = 800;
    height = 600;
  } else {
    width = 1024;
    height = 768;
  }
}

void ScreenServices::switchScreenMode(int fullScreen) {
  if (!g_view.window) return;
  const platform::DesktopInfo desktop = platform::desktopInfo();
  if (fullScreen) {
    if (desktop.valid && desktop.height < 768)
      g_view.window->setFullscreen(true, static_cast<unsigned>(desktop.width), static_cast<unsigned>(desktop.height));
    g_view.window->setFullscreen(true, 1024, 768);
  } else {
    // The X server reports a 32-bit desktop as 24 bits deep.
    if (desktop.depth != 24 && desktop.depth != 32) return;
    // Other colour depths have already returned, so they change no window and send no activation
    // message.
    int w = 0, h = 0;
    chooseDefaultResolution(desktop.height, w, h);
    g_view.window->setFullscreen(false, static_cast<unsigned>(w), static_cast<unsigned>(h));
  }
  if (g_view.input) g_view.input->updateMouseArea();
  postToEveryObject(MSG_ACTIVATE);
}

// Without an input manager x and y keep the caller's values, so they should be initialised before
// the call.
void ScreenServices::getCursorPos(float& x, float& y) {
  if (!g_view.input) return;
  x = g_view.input->cursorX;
  y = g_view.input->cursorY;
}

// Mode -1 clears pointerActive and mode 0 sets it; other modes leave the flag alone and take
// effect only while it is set. Mode 1 selects cursor 0 and stops the particle, modes from 2 up
// select cursor 1, and only 3 to 6 start the particle. Mode 2 therefore leaves the particle as it
// was.
void ScreenServices::setMouseCursor(int mode) {
  CInputManager* input = g_view.input;
  if (mode == 1) {
    printLog("\nMouse Cursor ON ");
  } else {
    printLog("\nMouse Cursor OFF ");
    if (input && mode == -1) input->pointerActive = 0;
    if (input && mode == 0) input->pointerActive = 1;
  }
  updatePick();
  if (!input || !input->pointerActive) {
    // Cleared after updatePick, so that an object picked there does not stay hovered while the
    // pointer is inactive.
    g_view.hovered = nullptr;
    cursorParticle(false, false);
    return;
  }
  if (mode == 1) input->selectCursor(0);
  if (mode >= 2) input->selectCursor(1);
  if (mode == 1) cursorParticle(false, true);
  if (mode >= 3 && mode <= 6) cursorParticle(true, true);
}

// Intersects the ray through a viewport point with a plane facing the camera, depth units in front
// of the camera's parent node. The result is in view space, not world space, because the hit point
// goes through the view matrix at the end. Ogre's viewport rays take x and y from 0 to 1.
void ScreenServices::screenToWorld(float x, float y, float depth, vec3& out) {
  Ogre::Camera* cam = g_view.camera;
  if (!cam) return;
  const Ogre::Matrix4 n = (cam->getProjectionMatrix() * cam->getViewMatrix()).inverse();
  // Unprojecting two points that differ only in clip depth gives the viewing direction in world
  // space, which serves as the plane's normal.
  const Ogre::Vector3 v = (n * Ogre::Vector3(0, 0, 1) - n * Ogre::Vector3(0, 0, 0)).normalisedCopy();
  Ogre::SceneNode* parent = cam->getParentSceneNode();
  if (!parent) {
    printLog("\nERROR: No parent node of camera");
    out.x = 0;
    out.y = 0;
    return;
  }
  const Ogre::Vector3 p = parent->_getDerivedPosition();
  const Ogre::Plane plane(v, v.dotProduct(p) + depth);  // n . x = constant
  const Ogre::Ray ray = cam->getCameraToViewportRay(x, y);
  const std::pair<bool, Ogre::Real> hit = ray.intersects(plane);
  // When the ray misses the plane, distance 0 yields the ray's origin instead.
  const Ogre::Vector3 local = cam->getViewMatrix() * ray.getPoint(hit.first ? hit.second : 0);
  out.x = local.x;
  out.y = local.y;
  out.z = local.z;
}

void setLoadingProgress(float x) {
  Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
  if (!manager) return;
  Ogre::Overlay* window = manager->getByName("loadingWindow");
  if (!window) return;
  Ogre::OverlayContainer* frame = window->getChild("LoadingTimeFrame2");
  if (!frame) return;
  Ogre::OverlayElement* line = nullptr;
  // An overlay returns null for an unknown container, but a container throws for an unknown child,
  // hence the different check.
  try {
    line = frame->getChild("LoadingTimeLine");
  } catch (const Ogre::Exception&) {
    return;
  }
  // Maps progress 0 to 1 onto the texture range 0.039 to 0.9531; x is not clamped. At x = 0.5, u
  // is about 0.496 and the width about 0.186. Using u for both width and right texture edge
  // uncovers the picture instead of stretching it.
  const float u = (1 - x) * 0.039f + x * 0.9531f;
  line->setWidth(u * 0.375f);
  if (auto* panel = dynamic_cast<Ogre::PanelOverlayElement*>(line)) panel->setUV(0, 0, u, 1);
}

void ScreenServices::showLoadingText(float progress) {
  setLoadingProgress(progress);
  // Both text elements receive the same string, number 67.
  for (const char* text : {"LoadingText", "LoadingText2"})
    OverlayServices::overlaySetText("loadingWindow", "LoadingTimeFrame2", text, 67, -1, -1, nullptr);
}

int ScreenServices::getVideoMemory() {
  Ogre::Root* root = Ogre::Root::getSingletonPtr();
  if (!root) return 0;
  const auto& systems = root->getAvailableRenderers();
  if (systems.empty()) return 0;
  const Ogre::ConfigOptionMap& opts = systems.front()->getConfigOptions();
  auto it = opts.find("Video Memory");
  if (it == opts.end()) return 0;
  return textToInt(it->second.currentValue);
}

// Bit 1 of flags makes the texture redraw automatically and bit 2 draws overlays into it, so 3
// means both. Without bit 1 the content changes only through updateRTT. The name and pixel depth
// are checked before anything is created, so a rejected call leaves no texture behind.
void ScreenServices::_createRTT(const std::string& texture, int flags, const std::string& camera, int width,
                                int height, unsigned visibilityMask, int bitsPerPixel) {
  Ogre::TextureManager& tm = Ogre::TextureManager::getSingleton();
  if (tm.resourceExists(texture, Ogre::RGN_AUTODETECT)) {
    printLog("\nERROR: Can't create RTT %s, texture name already in use", texture.c_str());
    return;
  }
  Ogre::PixelFormat format;
  if (bitsPerPixel == 24) {
    format = Ogre::PF_R8G8B8;
  } else if (bitsPerPixel == 32) {
    format = Ogre::PF_A8R8G8B8;
  } else {
    printLog("ERROR: _createRTT()  unabled bpp parameter (bpp = %d)", bitsPerPixel);
    return;
  }
  Ogre::TexturePtr tex = tm.createManual(texture, "General", Ogre::TEX_TYPE_2D, static_cast<unsigned>(width),
                                         static_cast<unsigned>(height), 0, format, Ogre::TU_RENDERTARGET);
  Ogre::RenderTexture* target = tex->getBuffer(0, 0)->getRenderTarget();
  Ogre::Camera* cam = g_view.sceneMgr->getCamera(camera);
  Ogre::Viewport* vp = target->addViewport(cam, 0);
  vp->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 0));
  vp->setOverlaysEnabled((flags & 2) != 0);
  vp->setVisibilityMask(visibilityMask);
  target->setAutoUpdated((flags & 1) != 0);
}

void ScreenServices::updateRTT(const std::string& texture) {
  Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().getByName(texture, Ogre::RGN_AUTODETECT);
  // An ordinary texture has no render target to update, so it is reported just like an unknown
  // name.
  if (!tex || !(tex->getUsage() & Ogre::TU_RENDERTARGET)) {
    printLog("\nERROR: RTT %s not found", texture.c_str());
    return;
  }
  tex->getBuffer(0, 0)->getRenderTarget()->update();
}
