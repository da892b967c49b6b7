// The movable objects of a node: entities, 2-D rectangles, overlays, lights, cameras,
// billboards, particle systems and ribbon trails.
#include "dsi/LoaderLog.h"
#include "lib/dsi/ObjectBinding.h"
#include "dsi/ValueReaders.h"
#include "dsi/dotSceneLoader.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreHardwareBuffer.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMovableObject.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreRectangle2D.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRibbonTrail.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreViewport.h>

#include <cstring>

namespace dsi {

namespace {

// The screen rectangle as a scene-manager object, so that clearing the scene deletes it.
class CRectangle2D : public Ogre::Rectangle2D {
 public:
  // The true asks for texture coordinates, without which a textured material could not be mapped
  // onto the rectangle.
  explicit CRectangle2D(const Ogre::String& name) : Ogre::Rectangle2D(name, true) {}
  // Must equal the factory's type: the scene manager files the object under this name and uses it
  // to find the factory that destroys it.
  const Ogre::String& getMovableType() const override { return typeName(); }
  static const Ogre::String& typeName() {
    static const Ogre::String kType = "Rectangle2D";
    return kType;
  }
};

// Lets the scene manager create and destroy rectangles like its built-in movables. Objects come
// from new in createInstanceImpl and go through delete in destroyInstance, so the two have to
// change together.
class CRectangle2DFactory : public Ogre::MovableObjectFactory {
 public:
  const Ogre::String& getType() const override { return CRectangle2D::typeName(); }
  void destroyInstance(Ogre::MovableObject* object) override { delete object; }

 protected:
  Ogre::MovableObject* createInstanceImpl(const Ogre::String& name, const Ogre::NameValuePairList*) override {
    return new CRectangle2D(name);
  }
};

// The factory is static because the root keeps only a pointer to it. It is registered on the first
// call, and again if a new root has been created since; the check is needed because the engine
// throws when a type is registered twice. The returned object belongs to the scene manager.
Ogre::MovableObject* createRectangle(Ogre::SceneManager* sceneManager, const std::string& name) {
  static CRectangle2DFactory factory;
  Ogre::Root& root = Ogre::Root::getSingleton();
  if (!root.hasMovableObjectFactory(factory.getType())) root.addMovableObjectFactory(&factory);
  return sceneManager->createMovableObject(name, factory.getType());
}

// renderQueue and visibleFlag, each left at the engine's default when absent.
void applyQueueAndFlags(pugi::xml_node element, Ogre::MovableObject* movable) {
  if (const char* queue = attributeText(element, "renderQueue"))
    movable->setRenderQueueGroup(static_cast<Ogre::uint8>(parseInteger(queue)));
  if (const char* flags = attributeText(element, "visibleFlag"))
    movable->setVisibilityFlags(static_cast<Ogre::uint32>(parseInteger(flags)));
}

// The defaults suit a mesh that is loaded once and then only drawn: static, write-only, with a
// shadow copy in main memory from which it can still be read.
struct BufferSettings {
  Ogre::HardwareBuffer::Usage usage = Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY;
  bool shadow = true;
};

// An absent element gives the defaults, and an unknown usage word keeps the default usage. For
// useShadow the two cases differ: without the attribute the shadow copy stays on, but a value
// other than "true" turns it off.
BufferSettings parseBufferUsage(pugi::xml_node element) {
  BufferSettings settings;
  if (!element) return settings;
  struct Word {
    const char* word;
    Ogre::HardwareBuffer::Usage usage;
  };
  static const Word kUsages[] = {
      {"static", Ogre::HardwareBuffer::HBU_STATIC},
      {"dynamic", Ogre::HardwareBuffer::HBU_DYNAMIC},
      {"writeOnly", Ogre::HardwareBuffer::HBU_WRITE_ONLY},
      {"staticWriteOnly", Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY},
      {"dynamicWriteOnly", Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY},
  };
  if (const char* usage = attributeText(element, "usage")) {
    for (const Word& w : kUsages)
      if (std::strcmp(usage, w.word) == 0) settings.usage = w.usage;
  }
  if (const char* shadow = attributeText(element, "useShadow")) settings.shadow = std::strcmp(shadow, "true") == 0;
  return settings;
}

// The first object attached to the node as an entity with a skeleton, or null.
Ogre::Entity* firstSkinnedEntity(Ogre::SceneNode* node) {
  if (node->numAttachedObjects() == 0) return nullptr;
  auto* entity = dynamic_cast<Ogre::Entity*>(node->getAttachedObject(0));
  return entity && entity->hasSkeleton() ? entity : nullptr;
}

// The last entity attached to the node, or null.
Ogre::Entity* lastEntity(Ogre::SceneNode* node) {
  // Counts from the number of objects down to 1 and reads i - 1, because an unsigned index could
  // not go below zero to end the loop.
  for (unsigned short i = node->numAttachedObjects(); i > 0; --i)
    if (auto* entity = dynamic_cast<Ogre::Entity*>(node->getAttachedObject(i - 1))) return entity;
  return nullptr;
}

}  // namespace

// Gets the mesh, creates and attaches the entity, applies the attributes, binds it to the game
// object and finally sets selection and bounds. The engine's entity is named after the node; the
// element's own name is used only in messages. When the mesh or the entity cannot be made, the
// error is logged and the node stays without an entity.
void dotSceneLoaderImpl020::parseEntity(pugi::xml_node element, const NodeContext& context) {
  // Every attribute in one walk: a scene holds an entity for most of its nodes.
  enum { NAME, MESH_FILE, CAST_SHADOW, RENDER_QUEUE, SOFTWARE_ANIM, VISIBLE_FLAG, MATERIAL, SELECTABLE };
  // The enum above indexes this table, so both must keep the same order and length.
  static const char* const kNames[] = {"name",         "meshFile",    "castShadow", "renderQueue",
                                       "softwareAnim", "visibleFlag", "material",   "selectable"};
  const auto a = attributeTexts(element, kNames);
  const std::string name = elementName(a[NAME]);
  notifyListeners("parsing entity '", name);
  Ogre::SceneNode* node = context.node;
  std::string mesh = a[MESH_FILE] ? a[MESH_FILE] : "";
  // Without a meshFile the node's name is tried as the name of the mesh.
  if (mesh.empty()) mesh = node->getName();

  Ogre::Entity* entity = nullptr;
  if (!mesh.empty()) {
    // Tells the two kinds of failure apart in the handler: still false when loading threw, true
    // when the mesh was there and createEntity threw.
    bool meshLoaded = false;
    try {
      // The mesh of the entity before, when it is this one and still loaded.
      if (!mLastMesh || !mLastMesh->isLoaded() || mesh != mLastMeshName) {
        // Dropped before the load, so that a load that throws leaves no mesh here and the next
        // entity looks its mesh up again instead of reusing one that does not match.
        mLastMesh.reset();
        // The buffer settings matter only on this path; an entity that reuses the last mesh does
        // not read its buffer elements.
        pugi::xml_node vertex = element.child("vertexBuffer");
        pugi::xml_node index = element.child("indexBuffer");
        const BufferSettings v = parseBufferUsage(vertex);
        const BufferSettings i = parseBufferUsage(index);
        // A mesh that is loaded already keeps the buffers of its first load.
        Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
        Ogre::MeshPtr loaded = meshes.getByName(mesh, mGroupName);
        if (!loaded || !loaded->isLoaded())
          loaded = meshes.load(mesh, mGroupName, v.usage, i.usage, v.shadow, i.shadow);
        mLastMeshName = mesh;
        mLastMesh = std::move(loaded);
      }
      meshLoaded = true;
      entity = mSceneManager->createEntity(node->getName(), mLastMesh);
    } catch (const Ogre::Exception& e) {
      logError("'" + mesh + "' failed to load");
      // An entity takes its node's name: a second entity on one node finds the name taken.
      if (meshLoaded && mSceneManager->hasEntity(node->getName()))
        logError("'" + mesh + "' is fine: entity '" + name + "' takes its node's name, and node '" + node->getName() +
                 "' has an entity of that name already");
      else
        logError(e.getDescription());
      entity = nullptr;
    } catch (const std::bad_alloc&) {
      // A size in a damaged file the memory cannot hold fails the mesh like any fault in it.
      logError("'" + mesh + "' failed to load: not enough memory for what the file claims");
      entity = nullptr;
    }
  }
  // Reached also with an empty mesh name, when neither the attribute nor the node supplied one and
  // no load was tried.
  if (!entity) {
    logError("entity '" + name + "' failed to load, check the .scene");
    return;
  }
  node->attachObject(entity);
  // Scaled nodes: the scene manager renormalises normals on scale by itself.

  entity->setCastShadows(false);
  // Shadows are opt-in here: an absent attribute, or a value other than "true", leaves them off.
  entity->setCastShadows(a[CAST_SHADOW] && std::strcmp(a[CAST_SHADOW], "true") == 0);
  if (const char* queue = a[RENDER_QUEUE])
    entity->setRenderQueueGroup(static_cast<Ogre::uint8>(parseInteger(queue)));
  if (const char* software = a[SOFTWARE_ANIM]) {
    const bool on = std::strcmp(software, "true") == 0;
    // The engine counts these requests, so one is added only for "true"; the argument asks for
    // software-animated normals as well as positions. The game object is told the value in both
    // cases.
    if (on) entity->addSoftwareAnimationRequest(true);
    setObjectSoftwareAnimation(context.object, on);
  }
  if (const char* flags = a[VISIBLE_FLAG])
    entity->setVisibilityFlags(static_cast<Ogre::uint32>(parseInteger(flags)));
  // Replaces the material of all sub-entities. It has to come before the selectable step, which
  // compares the sub-entities' material names.
  if (const char* material = a[MATERIAL]) entity->setMaterialName(material, mGroupName);

  // The entity is passed twice, as the movable and as the entity; parseRect2d, which has no
  // entity, passes null for the second.
  bindMovable(context.object, context.kind, entity, entity);

  // Three outcomes: "true" makes the object clickable and gives the entity query flags, another
  // value makes it not clickable, and without the attribute neither is touched.
  if (const char* selectable = a[SELECTABLE]) {
    if (std::strcmp(selectable, "true") == 0) {
      // A ray query returns an object only when its flags share a bit with the query's mask, so
      // the pick needs a mask with bit 0 set to find this entity.
      entity->setQueryFlags(1);
      setObjectClickable(context.object, true);
      for (unsigned i = 0; i < entity->getNumSubEntities(); ++i) {
        Ogre::SubEntity* sub = entity->getSubEntity(i);
        // Hides only this part. The entity itself stays visible, which updatePick requires of an
        // object before it tests its mesh.
        if (sub->getMaterialName() == "00_empty") sub->setVisible(false);
      }
    } else {
      setObjectClickable(context.object, false);
    }
  }

  // A size of zero means that the node sets no box. Otherwise bbSize is the half extent: centre
  // (0, 10, 0) with size (5, 5, 5) gives a box from (-5, 5, -5) to (5, 15, 5). The box is set on
  // the mesh, so it applies to all entities that share the mesh.
  if (context.bbSize != Ogre::Vector3::ZERO) {
    entity->getMesh()->_setBounds(
        Ogre::AxisAlignedBox(context.bbCenter - context.bbSize, context.bbCenter + context.bbSize), true);
    // Recomputes the node's bounds now, so that the new box counts before the next scene update.
    node->_updateBounds();
  }
}

// Makes a rectangle in screen coordinates that is drawn with its node's other objects. Its place
// comes from fractions or from pixels, and unlike an entity it is marked not clickable when the
// selectable attribute is absent.
void dotSceneLoaderImpl020::parseRect2d(pugi::xml_node element, const NodeContext& context) {
  const std::string name = getElementName(element);
  notifyListeners("parsing rect2d '", name);
  // The cast holds because the factory for this type makes nothing but CRectangle2D.
  auto* rect = static_cast<Ogre::Rectangle2D*>(createRectangle(mSceneManager, name));
  context.node->attachObject(rect);
  rect->setCastShadows(false);
  applyQueueAndFlags(element, rect);
  bindMovable(context.object, context.kind, rect, nullptr);
  setObjectClickable(context.object, false);
  if (attributeIs(element, "selectable", "true")) {
    rect->setQueryFlags(1);
    setObjectClickable(context.object, true);
  }
  if (const char* material = attributeText(element, "material")) {
    // Looked up first, so an unknown name is logged and the rectangle keeps the material it was
    // created with.
    Ogre::MaterialPtr found = Ogre::MaterialManager::getSingleton().getByName(material, mGroupName);
    if (found)
      rect->setMaterial(found);
    else
      logError(std::string("material '") + material + "' of rect2d '" + name + "' not found");
  }

  // Some render systems sample texels half a pixel off, and these shifts correct for it. The
  // screen is 2 units wide, so a pixel is 1 / (width / 2): an offset of -0.5 at a width of 1024
  // gives -0.5 / 512, about -0.001. Without a viewport the shifts stay 0.
  Ogre::Real h = 0, v = 0;
  Ogre::RenderSystem* rs = Ogre::Root::getSingleton().getRenderSystem();
  if (rs && mRenderWindow && mRenderWindow->getNumViewports() > 0) {
    Ogre::Viewport* vp = mRenderWindow->getViewport(0);
    h = rs->getHorizontalTexelOffset() / (vp->getActualWidth() * 0.5f);
    v = rs->getVerticalTexelOffset() / (vp->getActualHeight() * 0.5f);
  }
  // Converts fractions measured from the top left, y down, to the range -1 to 1 with y up. With x
  // 0.25, y 0.5, sx 0.5, sy 0.25 and no shift, left is -0.5, top 0, right 0.5 and bottom -0.5.
  auto place = [&](Ogre::Real x, Ogre::Real y, Ogre::Real sx, Ogre::Real sy) {
    const Ogre::Real left = 2 * x - 1, top = 1 - 2 * y;
    rect->setCorners(left + h, top - v, left + 2 * sx + h, top - 2 * sy - v);
  };
  Ogre::Real x, y, sx, sy;
  // All four values are needed; if one is missing the corners are not changed here.
  if (getAttributeReal(element, "x", &x) && getAttributeReal(element, "y", &y) &&
      getAttributeReal(element, "sx", &sx) && getAttributeReal(element, "sy", &sy))
    place(x, y, sx, sy);
  // The same place in pixels of a 1024 by 768 screen, whatever the window's real size: px 512
  // becomes 0.5 and py 192 becomes 0.25. It runs second, so it wins when an element has both
  // forms.
  if (getAttributeReal(element, "px", &x) && getAttributeReal(element, "py", &y) &&
      getAttributeReal(element, "spx", &sx) && getAttributeReal(element, "spy", &sy))
    place(x / 1024, y / 768, sx / 1024, sy / 768);
  // The corners are not world positions, so a box made from them would let the camera cull the
  // rectangle. This must follow place, because setCorners computes a box of its own.
  Ogre::AxisAlignedBox infinite;
  infinite.setInfinite();
  rect->setBoundingBox(infinite);
}

// Creates nothing: the overlay has to be defined by an overlay script already, and is only shown
// here. A missing overlay manager is reported like an unknown name.
void dotSceneLoaderImpl020::parseOverlay(pugi::xml_node element) {
  const std::string name = getElementName(element);
  notifyListeners("parsing overlay");
  Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
  Ogre::Overlay* overlay = manager ? manager->getByName(name) : nullptr;
  if (!overlay) {
    logWarning("overlay '" + name + "' not found, check the overlay scripts");
    return;
  }
  overlay->show();
}

// The type is set before the attenuation and spot values, and direction and position are relative
// to the node the light is attached to.
void dotSceneLoaderImpl020::parseLight(pugi::xml_node element, Ogre::SceneNode* node) {
  const std::string name = getElementName(element);
  notifyListeners("parsing light '", name);
  Ogre::Light* light = mSceneManager->createLight(name);
  node->attachObject(light);
  // Visible unless the attribute says "false", whereas casting shadows needs an explicit "true".
  light->setVisible(!attributeIs(element, "visible", "false"));
  if (const char* flags = attributeText(element, "visibleFlag"))
    light->setVisibilityFlags(static_cast<Ogre::uint32>(parseInteger(flags)));
  light->setCastShadows(false);
  light->setCastShadows(attributeIs(element, "castShadows", "true"));
  if (pugi::xml_node e = element.child("colourDiffuse")) light->setDiffuseColour(readColour(e));
  if (pugi::xml_node e = element.child("colourSpecular")) light->setSpecularColour(readColour(e));
  const char* type = attributeText(element, "type");
  // A light without a type is a point light. The target variants are handled like the plain ones,
  // and an unknown word leaves the type the light was created with.
  if (!type || !std::strcmp(type, "point"))
    light->setType(Ogre::Light::LT_POINT);
  else if (!std::strcmp(type, "directional") || !std::strcmp(type, "targetDirectional"))
    light->setType(Ogre::Light::LT_DIRECTIONAL);
  else if (!std::strcmp(type, "spot") || !std::strcmp(type, "targetSpot"))
    light->setType(Ogre::Light::LT_SPOTLIGHT);
  // A missing attribute falls back to the light's current value, so an element with only a range
  // changes only the range.
  if (pugi::xml_node e = element.child("lightAttenuation"))
    light->setAttenuation(readReal(e, "range", light->getAttenuationRange()),
                          readReal(e, "constant", light->getAttenuationConstant()),
                          readReal(e, "linear", light->getAttenuationLinear()),
                          readReal(e, "quadratic", light->getAttenuationQuadric()));
  // Angles are read in degrees, and the fallbacks are converted to degrees as well so that they
  // pass through the same conversion unchanged.
  if (pugi::xml_node e = element.child("lightRange"))
    light->setSpotlightRange(Ogre::Degree(readReal(e, "inner", light->getSpotlightInnerAngle().valueDegrees())),
                             Ogre::Degree(readReal(e, "outer", light->getSpotlightOuterAngle().valueDegrees())),
                             readReal(e, "falloff", light->getSpotlightFalloff()));
  if (pugi::xml_node e = element.child("normal")) light->setDirection(readVector3(e));
  if (pugi::xml_node e = element.child("position")) light->setPosition(readVector3(e));
}

// Sets up the lens first, then the pose relative to the node, and last the textures the camera
// renders to.
void dotSceneLoaderImpl020::parseCamera(pugi::xml_node element, Ogre::SceneNode* node) {
  const std::string name = getElementName(element);
  notifyListeners("parsing camera '", name);
  Ogre::Camera* camera = mSceneManager->createCamera(name);
  node->attachObject(camera);
  // Without the attribute, or with another word, the camera is orthographic.
  const bool perspective = attributeIs(element, "projectionType", "perspective");
  if (pugi::xml_node clipping = element.child("clipping")) {
    notifyListeners("parsing clipping");
    // 0 stands for not given, so a missing distance, or one written as 0, leaves the engine's
    // default.
    const Ogre::Real nearDistance = readReal(clipping, "near", 0);
    const Ogre::Real farDistance = readReal(clipping, "far", 0);
    if (nearDistance != 0) camera->setNearClipDistance(nearDistance);
    if (farDistance != 0) camera->setFarClipDistance(farDistance);
  }
  Ogre::Real value;
  // The file's angle is widened by five per cent and used as the vertical field of view: 45
  // becomes 47.25 degrees.
  if (getAttributeReal(element, "fov", &value)) camera->setFOVy(Ogre::Degree(value * 1.05f));
  if (getAttributeReal(element, "aspectRatio", &value)) camera->setAspectRatio(value);
  camera->setProjectionType(perspective ? Ogre::PT_PERSPECTIVE : Ogre::PT_ORTHOGRAPHIC);
  if (pugi::xml_node e = element.child("normal")) camera->setDirection(readVector3(e));
  if (pugi::xml_node e = element.child("position")) camera->setPosition(readVector3(e));
  // Replaces the whole orientation, so when an element has both a normal and a rotation, the
  // rotation wins.
  if (pugi::xml_node e = element.child("rotation")) camera->setOrientation(readQuaternion(e));
  if (const char* flags = attributeText(element, "visibleFlag"))
    camera->setVisibilityFlags(static_cast<Ogre::uint32>(parseInteger(flags)));
  for (pugi::xml_node rtt : element.children("rtt")) {
    std::string texture;
    // An incomplete rtt is logged and skipped without affecting the others; only bpp may be left
    // out, and is then 24.
    if (!getAttribute(rtt, "name", &texture) || !attributeText(rtt, "x") || !attributeText(rtt, "y") ||
        !attributeText(rtt, "visibleFlag")) {
      logError("rtt of camera '" + name + "' needs the attributes name, x, y and visibleFlag, skipping it");
      continue;
    }
    createCameraRtt(texture, name, readInteger(rtt, "x", 0), readInteger(rtt, "y", 0),
                    static_cast<unsigned>(readInteger(rtt, "visibleFlag", 0)), readInteger(rtt, "bpp", 24));
  }
}

// Configures the set first and fills it afterwards, so that its defaults are in place when the
// billboards are created. The set is attached to the node as the last step.
void dotSceneLoaderImpl020::parseBillboardSet(pugi::xml_node element, Ogre::SceneNode* node) {
  const std::string name = getElementName(element);
  notifyListeners("parsing billboard set '", name);
  Ogre::BillboardSet* set = nullptr;
  try {
    // 20 is the size of the billboard pool to begin with.
    set = mSceneManager->createBillboardSet(name, 20);
  } catch (const Ogre::Exception&) {
    logError("Failed to create billboardSet '" + name);
    return;
  }
  if (const char* type = attributeText(element, "type")) {
    if (!std::strcmp(type, "point"))
      set->setBillboardType(Ogre::BBT_POINT);
    else if (!std::strcmp(type, "orientedCommon"))
      set->setBillboardType(Ogre::BBT_ORIENTED_COMMON);
    else if (!std::strcmp(type, "orientedSelf"))
      set->setBillboardType(Ogre::BBT_ORIENTED_SELF);
    else {
      logWarning(std::string("unknown billboardSet type '") + type + "' will skip...");
      return;
    }
  }
  Ogre::BillboardOrigin origin = Ogre::BBO_CENTER;
  if (const char* word = attributeText(element, "origin")) {
    // The position in this table is cast to Ogre::BillboardOrigin, so it must follow the order of
    // that enum: "topRight" at index 2 is BBO_TOP_RIGHT. An unknown word keeps the centre.
    static const char* const kOrigins[] = {"topLeft",    "topCenter",  "topRight",     "centerLeft", "center",
                                           "centerRight", "bottomLeft", "bottomCenter", "bottomRight"};
    for (int i = 0; i < 9; ++i)
      if (!std::strcmp(word, kOrigins[i])) origin = static_cast<Ogre::BillboardOrigin>(i);
  }
  set->setBillboardOrigin(origin);
  Ogre::Real value;
  // These sizes serve the billboards that do not set their own.
  if (getAttributeReal(element, "width", &value)) set->setDefaultWidth(value);
  if (getAttributeReal(element, "height", &value)) set->setDefaultHeight(value);
  applyQueueAndFlags(element, set);
  if (attributeIs(element, "show", "false")) set->setVisible(false);
  if (const char* material = attributeText(element, "material")) {
    // A material that cannot be set costs a warning, not the set: it is drawn in plain white
    // instead.
    try {
      set->setMaterialName(material, mGroupName);
    } catch (const Ogre::Exception&) {
      logWarning(std::string("material '") + material + "' failed to load, billboardSet '" + name + "'");
      set->setMaterialName("BaseWhite", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }
  }
  for (pugi::xml_node child = firstElement(element); child; child = nextElement(child)) {
    if (std::strcmp(child.name(), "billboard") != 0) {
      logWarning(std::string("Unknown XMLNode of type '") + child.name() +
                 "' encountered while reading billboardSet childs, will skip this node...");
      continue;
    }
    const std::string billboardName = getElementName(child);
    notifyListeners("parsing billboard '", billboardName);
    // Each billboard has its own handler, so one that fails is logged and the rest are still
    // created.
    try {
      Ogre::Billboard* billboard = set->createBillboard(readVector3(child.child("position")),
                                                        readColour(child.child("colourDiffuse")));
      // createBillboard reports a full pool by returning null. Throwing here sends that case to
      // the same handler as the engine's own errors.
      if (!billboard) OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "billboard pool is full", "parseBillboard");
      Ogre::Real w, h;
      // Both are needed; with only one of them the billboard keeps the set's default size.
      if (getAttributeReal(child, "width", &w) && getAttributeReal(child, "height", &h)) billboard->setDimensions(w, h);
      if (pugi::xml_node rotation = child.child("rotation"))
        billboard->setRotation(Ogre::Degree(readQuaternion(rotation).w));
    } catch (const Ogre::Exception&) {
      logError("Failed to create billboard '" + billboardName);
    }
  }
  node->attachObject(set);
}

// Creates the system from a template, attaches it to a bone or to the node, and then applies the
// element's overrides.
void dotSceneLoaderImpl020::parseParticleSystem(pugi::xml_node element, Ogre::SceneNode* node) {
  const std::string name = getElementName(element);
  notifyListeners("parsing particle system '", name);
  std::string templateName;
  // Without a template there is nothing to create, and the element is passed over without a
  // message.
  if (!getAttribute(element, "templateName", &templateName) || templateName.empty()) return;
  Ogre::ParticleSystem* system = nullptr;
  try {
    system = mSceneManager->createParticleSystem(name, templateName);
  } catch (const Ogre::Exception&) {
    logError("'" + name + "' failed to load");
    return;
  }
  std::string bone;
  if (getAttribute(element, "attach_bone", &bone)) {
    // Only the node's first attached object is considered, so the skinned entity must have been
    // attached before this element is parsed.
    Ogre::Entity* entity = firstSkinnedEntity(node);
    if (entity && entity->getSkeleton()->hasBone(bone)) {
      entity->attachObjectToBone(bone, system);
    } else {
      logError("particle system '" + name + "': the node's first object has no bone '" + bone +
               "', attached to the node instead");
      // A bone that cannot be found does not lose the effect: it is logged and the system follows
      // the node.
      node->attachObject(system);
    }
  } else {
    node->attachObject(system);
  }
  if (attributeIs(element, "show", "false")) system->setVisible(false);
  if (attributeIs(element, "play", "false")) {
    // Disabling the emitters stops new particles while the system itself stays in place, so it can
    // be started later by enabling them again.
    for (unsigned short i = 0; i < system->getNumEmitters(); ++i) system->getEmitter(i)->setEnabled(false);
  }
  // A particle script's missing material is made by the engine, in silence, as a copy of its
  // default material (drawn plain white); such a material comes from no script.
  Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
  Ogre::MaterialPtr own = materials.getByName(system->getMaterialName(), system->getResourceGroupName());
  // A material read from a script carries the script's name as its origin, so an empty origin
  // marks one made in code. The engine's two default materials, with and without lighting, are
  // exempt, because a template may use them without naming a material.
  if (!own || (own->getOrigin().empty() && own != materials.getDefaultMaterial() &&
               own != materials.getDefaultMaterial(false)))
    logWarning("particle system '" + name + "': material '" + system->getMaterialName() + "' of template '" +
               templateName + "' is defined by no material script");
  // Checks that the name exists before it is used, so that a wrong one leaves the template's
  // material in place.
  auto defined = [&](const std::string& material) { return bool(materials.getByName(material, mGroupName)); };
  if (const char* material = attributeText(element, "material")) {
    if (defined(material))
      system->setMaterialName(material, mGroupName);
    else
      logError(std::string("material '") + material + "' of particle system '" + name +
               "' not found, the template's material stays");
  }
  applyQueueAndFlags(element, system);
}

// The longest trail a file may ask for (the engine's default is 20 elements).
constexpr long long kMaxTrailElements = 65536;

// The trail hangs on the root node but follows a bone of an entity on the given node, so that
// entity must be attached before this element is parsed. If nothing can be tracked the trail still
// exists and gets its settings, but it has no node to follow.
void dotSceneLoaderImpl020::parseRibbonTrail(pugi::xml_node element, Ogre::SceneNode* node) {
  const std::string name = getElementName(element);
  notifyListeners("parsing ribbon trail '", name);
  Ogre::RibbonTrail* trail = nullptr;
  try {
    trail = mSceneManager->createRibbonTrail(name);
  } catch (const Ogre::Exception&) {
    logError("'" + name + "' failed to load");
    return;
  }
  // The trail's points are stored as positions in the world. Attached to the moving node, they
  // would be transformed a second time.
  mSceneManager->getRootSceneNode()->attachObject(trail);
  std::string boneName;
  // The two ways search differently: a named bone is looked for in the last entity attached to the
  // node, while without a name the node's first object must be an entity with a skeleton, and its
  // bone 0 is followed.
  if (getAttribute(element, "attach_bone", &boneName)) {
    Ogre::Entity* entity = lastEntity(node);
    if (entity && entity->hasSkeleton() && entity->getSkeleton()->hasBone(boneName))
      trail->addNode(entity->getSkeleton()->getBone(boneName));
    else if (entity)
      logError("ribbon trail '" + name + "': the node's entity has no bone '" + boneName + "', nothing is tracked");
  } else if (Ogre::Entity* entity = firstSkinnedEntity(node)) {
    if (entity->getSkeleton()->getNumBones() > 0) trail->addNode(entity->getSkeleton()->getBone(0));
  } else {
    logError("ribbon trail '" + name + "': the node's first object is no entity with a skeleton, nothing is tracked");
  }
  if (attributeIs(element, "show", "false")) trail->setVisible(false);
  Ogre::Real value;
  // The attribute name is matched exactly as spelled here. The engine divides the length among the
  // chain's elements: 100 units over the default 20 elements makes each segment 5 units long.
  if (getAttributeReal(element, "lenght", &value)) trail->setTrailLength(value);
  // Index 0 is the trail's first chain, the one used by the single bone added above.
  if (getAttributeReal(element, "width", &value)) trail->setInitialWidth(0, value);
  if (getAttributeReal(element, "width_change", &value)) trail->setWidthChange(0, value);
  if (const char* count = attributeText(element, "max_elements")) {
    // The engine's trail writes past an empty chain and cannot size a negative one.
    const long long elements = parseInteger(count);
    // Tested while still signed, because a value such as -1 would turn into a huge size_t. 65536
    // is accepted; 0 and 65537 are refused with a warning.
    if (elements >= 1 && elements <= kMaxTrailElements)
      trail->setMaxChainElements(static_cast<size_t>(elements));
    else
      logWarning("ribbon trail '" + name + "': max_elements '" + count + "' is not a chain length from 1 to " +
                 std::to_string(kMaxTrailElements) + ", the engine's default is kept");
  }
  if (const char* queue = attributeText(element, "renderQueue"))
    trail->setRenderQueueGroup(static_cast<Ogre::uint8>(parseInteger(queue)));
  if (const char* material = attributeText(element, "material")) trail->setMaterialName(material, mGroupName);
  if (const char* flags = attributeText(element, "visibleFlag"))
    trail->setVisibilityFlags(static_cast<Ogre::uint32>(parseInteger(flags)));
  // The change is subtracted from each channel every second: an initial value of 1 with a change
  // of 0.5 is gone after two seconds. Vertex colours must be on, since the fading colour is stored
  // in the trail's vertices.
  if (pugi::xml_node e = element.child("color_change")) {
    trail->setUseVertexColours(true);
    trail->setColourChange(0, readColour(e));
  }
  // Switches vertex colours on as well, because color may be present without color_change.
  if (pugi::xml_node e = element.child("color")) {
    trail->setUseVertexColours(true);
    trail->setInitialColour(0, readColour(e));
  }
}

}  // namespace dsi
