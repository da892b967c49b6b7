// Overlay elements through the services: addressing, showing, placing and texturing,
// creating from a panel type or a template, and destroying in order.
#include <gtest/gtest.h>

#include "OverlayEngine.h"
#include "app/GameApp.h"
#include "services/OverlayServices.h"

#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElementFactory.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using S = OverlayServices;

Ogre::OverlayManager& om() { return Ogre::OverlayManager::getSingleton(); }

// Materials stay registered from one test to the next, and creating a name twice in a group raises
// an exception. The check lets SetUp call this before each test.
void ensureMaterial(const std::string& name) {
  if (!Ogre::MaterialManager::getSingleton().resourceExists(name, "General"))
    Ogre::MaterialManager::getSingleton().create(name, "General");
}

// Wraps the engine's own element factories and records every element they destroy.
class RecordingFactory : public Ogre::OverlayElementFactory {
 public:
  // Neither argument is owned: the engine's factory and the log both have to outlive this wrapper.
  RecordingFactory(Ogre::OverlayElementFactory* real, std::vector<std::string>& log) : m_real(real), m_log(log) {}
  Ogre::OverlayElement* createOverlayElement(const Ogre::String& name) override {
    return m_real->createOverlayElement(name);
  }
  void destroyOverlayElement(Ogre::OverlayElement* e) override {
    // The name is read before the call is passed on, because the real factory deletes the element.
    m_log.push_back(e->getName());
    m_real->destroyOverlayElement(e);
  }
  // The manager files factories under their type name, so giving the wrapped factory's name makes
  // the wrapper replace it in the map, and adding the real one again puts it back.
  const Ogre::String& getTypeName() const override { return m_real->getTypeName(); }

 private:
  Ogre::OverlayElementFactory* m_real;
  std::vector<std::string>& m_log;
};

// Builds one small tree before each test through the manager itself, so that the services under
// test meet a known state. A test that checks the order of destruction calls startRecording after
// its own setup and then reads the names from destroyed, mostly through indexOf.
class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureMaterial("TestRed");
    ensureMaterial("TestBlue");
    // Overlay "Ov": container "Box" (panel) with the panel "Inner" holding the text area
    // "Inner/Text", and the text area "Label" directly in "Box".
    ov = om().create("Ov");
    // The cast holds because the "Panel" type makes a PanelOverlayElement, which is a container;
    // "TextArea" makes a plain element that can have no children.
    box = static_cast<Ogre::OverlayContainer*>(om().createOverlayElement("Panel", "Box"));
    inner = static_cast<Ogre::OverlayContainer*>(om().createOverlayElement("Panel", "Inner"));
    innerText = om().createOverlayElement("TextArea", "Inner/Text");
    label = static_cast<Ogre::TextAreaOverlayElement*>(om().createOverlayElement("TextArea", "Label"));
    // The name has to match a font from the definition file that the test environment writes.
    label->setFontName("TestSans");
    // The tree is joined from the bottom up, so that add2D hands the overlay a finished container.
    inner->addChild(innerText);
    box->addChild(inner);
    box->addChild(label);
    ov->add2D(box);
  }
  void TearDown() override {
    // The engine's factories go back first: the recorders die with the fixture, and the manager
    // must not keep pointers to them.
    stopRecording();
    // Not each test makes all three, and some destroy "Ov" themselves, so each name is looked up
    // before it is destroyed.
    for (const char* name : {"Ov", "New", "Tpl"}) {
      if (om().getByName(name)) S::overlayDestroy(name, nullptr, nullptr);
    }
    // These can be left outside an overlay: "Inner/Text" stays with the manager when "Inner" alone
    // is destroyed, and "Loose" would stay if the services kept a text area that has no container.
    for (const char* name : {"Inner/Text", "Loose"}) {
      if (om().hasOverlayElement(name)) om().destroyOverlayElement(name);
    }
    // Rendering once with the tree gone brings up trouble from a leftover reference here and not
    // in the next test.
    ot::frames(1);
  }

  // Call it at most once per test. A second call would find the recorder in the map, take it for
  // the real factory and log each destruction twice.
  void startRecording() {
    for (const char* type : {"Panel", "TextArea"}) {
      // This has to be read before the recorder is added, which overwrites the map entry. A type
      // without a factory makes at() throw.
      Ogre::OverlayElementFactory* real = om().getOverlayElementFactoryMap().at(type);
      m_real[type] = real;
      m_recorders.emplace_back(new RecordingFactory(real, destroyed));
      om().addOverlayElementFactory(m_recorders.back().get());
    }
  }
  void stopRecording() {
    // Without an earlier startRecording the map is empty and nothing happens, so TearDown can call
    // this after each test.
    for (auto& entry : m_real) om().addOverlayElementFactory(entry.second);
    m_real.clear();
  }

  // Gives the place of a name in the order of destruction, or -1 when it was not destroyed. With
  // the log "Inner/Text", "Inner", "Label", "Box", the name "Label" gives 2. A name found twice
  // fails the test, and the later place is returned.
  int indexOf(const std::string& name) const {
    int found = -1;
    for (std::size_t i = 0; i < destroyed.size(); ++i) {
      if (destroyed[i] == name) {
        EXPECT_EQ(found, -1) << name << " destroyed twice";
        found = static_cast<int>(i);
      }
    }
    return found;
  }

  // The manager owns the elements; these pointers are only borrowed. Once a service has destroyed
  // an element its pointer dangles and must not be followed.
  Ogre::Overlay* ov = nullptr;
  Ogre::OverlayContainer* box = nullptr;
  Ogre::OverlayContainer* inner = nullptr;
  Ogre::OverlayElement* innerText = nullptr;
  Ogre::TextAreaOverlayElement* label = nullptr;
  // Names in the order of destruction, filled only while the recorders are installed.
  std::vector<std::string> destroyed;

 private:
  // The engine's own factories by type name, kept for stopRecording to put back.
  std::map<std::string, Ogre::OverlayElementFactory*> m_real;
  // Each recorder refers to the vector destroyed, which is declared earlier and therefore outlives
  // them.
  std::vector<std::unique_ptr<RecordingFactory>> m_recorders;
};

TEST_F(OverlayTest, ShowHidesForAnyValueButOne) {
  // A 1 stands before each of 0, 2 and 255, so each hiding value meets a visible target and has to
  // change it. The values 2 and 255 show that being nonzero is not enough.
  const struct {
    std::uint8_t show;
    bool visible;
  } cases[] = {{1, true}, {0, false}, {1, true}, {2, false}, {1, true}, {255, false}};
  for (const auto& c : cases) {
    // The address grows by one name at a time: the overlay alone, then its container, then a child
    // of the container.
    S::overlayShow("Ov", nullptr, nullptr, c.show);
    EXPECT_EQ(ov->isVisible(), c.visible) << int(c.show);
    S::overlayShow("Ov", "Box", nullptr, c.show);
    EXPECT_EQ(box->isVisible(), c.visible) << int(c.show);
    S::overlayShow("Ov", "Box", "Inner", c.show);
    EXPECT_EQ(inner->isVisible(), c.visible) << int(c.show);
    // The overlay's own visibility is left alone by element calls.
    EXPECT_EQ(ov->isVisible(), c.visible);
  }
  // Siblings are independent: hiding "Label" leaves "Inner" shown.
  S::overlayShow("Ov", "Box", "Inner", 1);
  S::overlayShow("Ov", "Box", "Label", 2);
  EXPECT_FALSE(label->isVisible());
  EXPECT_TRUE(inner->isVisible());
  ot::frames(1);
}

TEST_F(OverlayTest, PlacesSizesAndTexturesElements) {
  S::overlaySetZOrder("Ov", 321);
  EXPECT_EQ(ov->getZOrder(), 321);

  box->setMetricsMode(Ogre::GMM_RELATIVE);
  // The fractions here are sums of powers of two, which floats hold exactly, so a difference
  // cannot come from rounding the literals.
  S::overlaySetPosition("Ov", "Box", nullptr, 0.25f, 0.125f);
  S::overlaySetSize("Ov", "Box", nullptr, 0.5f, 0.75f);
  S::overlaySetPosition("Ov", "Box", "Inner", 0.0625f, 0.5f);
  S::overlaySetSize("Ov", "Box", "Inner", 0.375f, 0.25f);
  EXPECT_FLOAT_EQ(box->getLeft(), 0.25f);
  EXPECT_FLOAT_EQ(box->getTop(), 0.125f);
  EXPECT_FLOAT_EQ(box->getWidth(), 0.5f);
  EXPECT_FLOAT_EQ(box->getHeight(), 0.75f);
  // No expected result is -1, so a getter that wrote nothing would fail the checks below.
  float x = -1, y = -1, w = -1, h = -1;
  S::overlayGetPosition("Ov", "Box", "Inner", x, y);
  S::overlayGetSize("Ov", "Box", "Inner", w, h);
  EXPECT_FLOAT_EQ(x, 0.0625f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  EXPECT_FLOAT_EQ(w, 0.375f);
  EXPECT_FLOAT_EQ(h, 0.25f);

  // Pixel metrics are the element's own: the services pass the numbers through.
  inner->setMetricsMode(Ogre::GMM_PIXELS);
  S::overlaySetPosition("Ov", "Box", "Inner", 12, 34);
  S::overlayGetPosition("Ov", "Box", "Inner", x, y);
  EXPECT_FLOAT_EQ(x, 12);
  EXPECT_FLOAT_EQ(y, 34);

  S::overlaySetUV("Ov", "Box", "Inner", 0.125f, 0.25f, 0.75f, 1.0f);
  Ogre::Real u1, v1, u2, v2;
  // The texture rectangle belongs to the panel class and not to containers in general, hence the
  // cast.
  static_cast<Ogre::PanelOverlayElement*>(inner)->getUV(u1, v1, u2, v2);
  EXPECT_FLOAT_EQ(u1, 0.125f);
  EXPECT_FLOAT_EQ(v1, 0.25f);
  EXPECT_FLOAT_EQ(u2, 0.75f);
  EXPECT_FLOAT_EQ(v2, 1.0f);
  // A text area has no texture rectangle: nothing happens.
  S::overlaySetUV("Ov", "Box", "Label", 0, 0, 0.5f, 0.5f);

  S::overlaySetMaterial("Ov", "Box", "Inner", "TestRed");
  EXPECT_EQ(inner->getMaterialName(), "TestRed");
  S::overlaySetMaterial("Ov", "Box", nullptr, "TestBlue");
  EXPECT_EQ(box->getMaterialName(), "TestBlue");
  // An unknown material is not swallowed: the engine's exception passes through the service to the
  // caller.
  EXPECT_THROW(S::overlaySetMaterial("Ov", "Box", "Inner", "NoSuchMaterial"), Ogre::Exception);

  S::overlaySetColourTop("Ov", "Box", "Label", 0.25f, 0.5f, 0.75f, 1);
  S::overlaySetColourBottom("Ov", "Box", "Label", 1, 0.5f, 0, 0.5f);
  // The space keeps its share of the height as the height changes, however often.
  label->setCharHeight(0.03f);
  // The space is now a third of the height, 0.01 / 0.03. After the height goes to 0.0625 it has to
  // be 0.0625 / 3, about 0.0208.
  label->setSpaceWidth(0.01f);
  S::overlaySetCharHeight("Ov", "Box", "Label", 0.0625f);
  EXPECT_EQ(label->getColourTop(), Ogre::ColourValue(0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(label->getColourBottom(), Ogre::ColourValue(1, 0.5f, 0, 0.5f));
  EXPECT_FLOAT_EQ(label->getCharHeight(), 0.0625f);
  EXPECT_NEAR(label->getSpaceWidth(), 0.0625f / 3, 1e-6f);
  // Goes through 1001 heights from 0.03 to 0.1 and then back to 0.03. If each call added its own
  // rounding error to the space, the sum would push it away from 0.01; the tolerance leaves room
  // only for a small remainder.
  for (int step = 0; step <= 1000; ++step) S::overlaySetCharHeight("Ov", "Box", "Label", 0.03f + 0.00007f * step);
  S::overlaySetCharHeight("Ov", "Box", "Label", 0.03f);
  EXPECT_NEAR(label->getSpaceWidth(), 0.01f, 1e-5f);
  S::overlayShow("Ov", nullptr, nullptr, 1);
  ot::frames(1);
}

// Every service with a null or unknown overlay or container does nothing and logs
// nothing; getters leave their outputs alone and counters return 0.
TEST_F(OverlayTest, MissingOverlayOrContainerDoesNothingSilently) {
  // Gives the caption, position and z-order values that differ from what the calls below pass, so
  // that a stray write shows in the checks at the end.
  S::overlaySetCaption("Ov", "Box", "Label", "kept");
  box->setPosition(0.5f, 0.5f);
  ov->setZOrder(77);
  // The text without its markup is "one two three". At a width of 4 each word takes a line of its
  // own, which gives the 3 expected from overlaySetTextWrapped below, whatever the address.
  g_app.strings.addString("10500", u"[c=1 0 0]one two[/c] three");
  const struct {
    const char* overlay;
    const char* container;
  } addresses[] = {{nullptr, "Box"}, {"Nope", "Box"}, {"Ov", nullptr}, {"Ov", "Nope"}, {nullptr, nullptr}};
  // Taken after the setup, so that only lines logged by the calls under test count.
  const int before = ot::logLines();
  for (const auto& a : addresses) {
    const char* o = a.overlay;
    const char* c = a.container;
    // "NoChild" must not throw here, since the lookup already ends at the overlay or container.
    // The cast gives the list one element type; a bare nullptr would not match the strings.
    for (const char* child : {static_cast<const char*>(nullptr), "Label", "NoChild"}) {
      // Both getters write to the same pair, so one check of -7 after the calls covers the two of
      // them.
      float x = -7, y = -7;
      std::string text = "untouched";
      S::overlaySetPosition(o, c, child, 0.1f, 0.1f);
      S::overlaySetSize(o, c, child, 0.1f, 0.1f);
      S::overlayGetPosition(o, c, child, x, y);
      S::overlayGetSize(o, c, child, x, y);
      S::overlaySetUV(o, c, child, 0, 0, 1, 1);
      S::overlaySetMaterial(o, c, child, "TestRed");
      S::overlaySetColourTop(o, c, child, 1, 0, 0, 1);
      S::overlaySetColourBottom(o, c, child, 1, 0, 0, 1);
      S::overlaySetCharHeight(o, c, child, 0.5f);
      S::overlaySetCaption(o, c, child, "changed");
      S::overlaySetText(o, c, child, 10500, -1, -1, "x");
      EXPECT_EQ(S::overlaySetTextWrapped(o, c, child, 10500, 4), 3);
      S::overlayAppendString(o, c, child, 10500);
      S::overlayTextBackspace(o, c, child);
      S::overlayGetText(o, c, child, text);
      EXPECT_EQ(S::overlayGetTextLength(o, c, child), 0);
      // Without a container the call can mean the overlay itself, and showing with 2 would hide
      // "Ov".
      if (c) S::overlayShow(o, c, child, 2);
      // (Ov, null, null) names the whole overlay; every other address here names nothing.
      const bool wholeOverlay = o && !c && !child;
      // Destroying the whole overlay would take away the tree that the later rounds and the final
      // checks need.
      if (!wholeOverlay) S::overlayDestroy(o, c, child);
      EXPECT_EQ(x, -7);
      EXPECT_EQ(y, -7);
      EXPECT_EQ(text, "untouched");
    }
  }
  S::overlayShow(nullptr, nullptr, nullptr, 1);
  S::overlayShow("Nope", nullptr, nullptr, 1);
  S::overlaySetZOrder(nullptr, 5);
  S::overlaySetZOrder("Nope", 5);
  S::overlayDestroy("Nope", nullptr, nullptr);
  // The creating calls get only a null overlay name, because they would make an overlay under an
  // unknown one.
  S::overlayCreatePanel(nullptr, 5, "Box", nullptr, nullptr, nullptr, nullptr);
  S::overlayCreateFromTemplate(nullptr, 5, "Box", nullptr, "", "Panel", nullptr, nullptr);
  EXPECT_EQ(ot::logSince(before), std::vector<std::string>());

  // An assertion, since the lines after it follow the ov pointer, which would dangle if a call had
  // destroyed the overlay.
  ASSERT_EQ(om().getByName("Ov"), ov);
  EXPECT_EQ(ov->getChild("Box"), box);
  EXPECT_EQ(ov->getZOrder(), 77);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FLOAT_EQ(box->getLeft(), 0.5f);
  EXPECT_EQ(box->getMaterialName(), "");
  EXPECT_EQ(label->getCaption().asUTF8(), "kept");
  EXPECT_EQ(label->getColourTop(), Ogre::ColourValue::White);
  EXPECT_TRUE(om().getByName("Nope") == nullptr);
}

// A child that the container lacks raises the engine's not-found exception.
TEST_F(OverlayTest, UnknownChildThrowsNotFound) {
  // Each call is wrapped in a function, so that one loop can run them all and name the one that
  // fails by its index.
  const std::vector<std::function<void()>> calls = {
      [] { S::overlayShow("Ov", "Box", "NoChild", 1); },
      [] { S::overlaySetCaption("Ov", "Box", "NoChild", "x"); },
      [] { S::overlayGetTextLength("Ov", "Box", "NoChild"); },
      [] { S::overlaySetTextWrapped("Ov", "Box", "NoChild", 1, 10); },
      [] { S::overlayDestroy("Ov", "Box", "NoChild"); },
      // Only direct children count: the grandchild is not found through "Box".
      [] { S::overlaySetCaption("Ov", "Box", "Inner/Text", "x"); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // ItemIdentityException derives from Ogre::Exception, so its handler has to come first. The
    // second handler turns any other engine error into a failure.
    try {
      calls[i]();
      ADD_FAILURE() << "call " << i << " did not throw";
    } catch (const Ogre::ItemIdentityException&) {
    } catch (const Ogre::Exception& e) {
      ADD_FAILURE() << "call " << i << ": " << e.what();
    }
  }
}

TEST_F(OverlayTest, CreatePanelMakesWhatIsMissing) {
  // The pairs are left and top, then width and height.
  const float pos[2] = {0.125f, 0.25f}, size[2] = {0.5f, 0.375f};
  S::overlayCreatePanel("New", 120, "NewBox", nullptr, "TestRed", pos, size);
  Ogre::Overlay* created = om().getByName("New");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->getZOrder(), 120);
  // A new overlay starts hidden, and the services do not show it on creation.
  EXPECT_FALSE(created->isVisible());
  Ogre::OverlayContainer* newBox = created->getChild("NewBox");
  ASSERT_NE(newBox, nullptr);
  EXPECT_EQ(newBox->getTypeName(), "Panel");
  EXPECT_EQ(newBox->getMetricsMode(), Ogre::GMM_RELATIVE);
  EXPECT_EQ(newBox->getMaterialName(), "TestRed");
  EXPECT_FLOAT_EQ(newBox->getLeft(), 0.125f);
  EXPECT_FLOAT_EQ(newBox->getTop(), 0.25f);
  EXPECT_FLOAT_EQ(newBox->getWidth(), 0.5f);
  EXPECT_FLOAT_EQ(newBox->getHeight(), 0.375f);

  // An existing overlay keeps its z-order; an existing container only gains the child.
  const float pos2[2] = {0.5f, 0.0625f}, size2[2] = {0.25f, 0.125f};
  // The z-order of 200 is ignored, while the material, position and size go to "Kid" and not to
  // "NewBox".
  S::overlayCreatePanel("New", 200, "NewBox", "Kid", "TestBlue", pos2, size2);
  EXPECT_EQ(created->getZOrder(), 120);
  EXPECT_EQ(newBox->getMaterialName(), "TestRed");
  EXPECT_FLOAT_EQ(newBox->getLeft(), 0.125f);
  Ogre::OverlayElement* kid = newBox->getChild("Kid");
  EXPECT_EQ(kid->getTypeName(), "Panel");
  EXPECT_EQ(kid->getMetricsMode(), Ogre::GMM_RELATIVE);
  EXPECT_EQ(kid->getMaterialName(), "TestBlue");
  EXPECT_FLOAT_EQ(kid->getLeft(), 0.5f);
  EXPECT_FLOAT_EQ(kid->getTop(), 0.0625f);
  EXPECT_FLOAT_EQ(kid->getWidth(), 0.25f);
  EXPECT_FLOAT_EQ(kid->getHeight(), 0.125f);

  // A new container made with a child gets none of the child's settings; null ones are
  // left at the engine's defaults.
  S::overlayCreatePanel("New", 0, "Second", "Kid2", nullptr, pos2, nullptr);
  Ogre::OverlayContainer* second = created->getChild("Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getMaterialName(), "");
  EXPECT_FLOAT_EQ(second->getLeft(), 0.0f);
  Ogre::OverlayElement* kid2 = second->getChild("Kid2");
  EXPECT_FLOAT_EQ(kid2->getLeft(), 0.5f);
  EXPECT_EQ(kid2->getMaterialName(), "");

  // The overlay alone, with no container name.
  S::overlayCreatePanel("Tpl", 9, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(om().getByName("Tpl"), nullptr);
  // A null container name makes no element at all.
  EXPECT_EQ(om().getByName("Tpl")->get2DElements().size(), 0u);

  // Names are unique in the whole manager.
  EXPECT_THROW(S::overlayCreatePanel("New", 0, "NewBox", "Kid", nullptr, nullptr, nullptr), Ogre::Exception);
  // "Third" is a new container here; the clash is the child's name alone, as "Kid" already stands
  // under "NewBox".
  EXPECT_THROW(S::overlayCreatePanel("New", 0, "Third", "Kid", nullptr, nullptr, nullptr), Ogre::Exception);
  S::overlayShow("New", nullptr, nullptr, 1);
  ot::frames(1);
}

// Ogre gives a child added to a container the container's z-order plus one, the same as
// each sibling before it, and breaks that tie by where their passes lie in memory: children
// the services add are numbered again, in the order of their names.
TEST_F(OverlayTest, ChildrenAddedLaterDrawInTheOrderOfTheirNames) {
  // The names are added out of alphabetical order, so keeping the order of creation would fail the
  // test. The first call also makes the overlay and the container, and the later ones find them.
  for (const char* kid : {"Knob", "Bar", "Caption"}) S::overlayCreatePanel("New", 120, "NewBox", kid, "TestRed", nullptr, nullptr);
  // "After" comes last but sorts first, so the children already there have to be numbered again
  // too.
  S::overlayCreateFromTemplate("New", 120, "NewBox", "After", "", "Panel", nullptr, nullptr);
  Ogre::OverlayContainer* newBox = om().getByName("New")->getChild("NewBox");
  ASSERT_NE(newBox, nullptr);
  std::vector<std::pair<std::string, unsigned>> order;
  // Ogre keeps the children in a map sorted by name, so this loop meets After, Bar, Caption and
  // Knob in that order.
  for (const auto& child : newBox->getChildren()) order.emplace_back(child.first, child.second->getZOrder());
  ASSERT_EQ(order.size(), 4u);
  EXPECT_GT(order.front().second, newBox->getZOrder());
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(order[i - 1].second, order[i].second) << order[i - 1].first << " and " << order[i].first;
}

TEST_F(OverlayTest, CreateFromTemplateCopiesTheTemplate) {
  // The last argument registers the element as a template, which the manager keeps apart from the
  // ordinary elements.
  auto* boxTemplate = om().createOverlayElement("Panel", "T/Box", true);
  boxTemplate->setMetricsMode(Ogre::GMM_RELATIVE);
  boxTemplate->setMaterialName("TestBlue");
  boxTemplate->setDimensions(0.9f, 0.9f);
  auto* textTemplate = static_cast<Ogre::TextAreaOverlayElement*>(om().createOverlayElement("TextArea", "T/Text", true));
  textTemplate->setMetricsMode(Ogre::GMM_RELATIVE);
  textTemplate->setFontName("TestSans");
  textTemplate->setCharHeight(0.2f);
  textTemplate->setColourTop(Ogre::ColourValue(1, 1, 0));

  const float pos[2] = {0.25f, 0.5f}, size[2] = {0.5f, 0.25f};
  // The position and size given here win over the template's: the width becomes 0.5 and not 0.9,
  // while the material still comes from the template.
  S::overlayCreateFromTemplate("Tpl", 140, "TBox", nullptr, "T/Box", "", pos, size);
  Ogre::Overlay* created = om().getByName("Tpl");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->getZOrder(), 140);
  Ogre::OverlayContainer* tbox = created->getChild("TBox");
  ASSERT_NE(tbox, nullptr);
  EXPECT_EQ(tbox->getMaterialName(), "TestBlue");
  EXPECT_FLOAT_EQ(tbox->getLeft(), 0.25f);
  EXPECT_FLOAT_EQ(tbox->getWidth(), 0.5f);
  EXPECT_FLOAT_EQ(tbox->getHeight(), 0.25f);

  S::overlayCreateFromTemplate("Tpl", 0, "TBox", "TText", "T/Text", "", pos, nullptr);
  // The cast gives null unless the copy has the template's own type, which shows that the type
  // came from the template, as the type argument is empty.
  auto* ttext = dynamic_cast<Ogre::TextAreaOverlayElement*>(tbox->getChild("TText"));
  ASSERT_NE(ttext, nullptr);
  EXPECT_FLOAT_EQ(ttext->getCharHeight(), 0.2f);
  EXPECT_EQ(ttext->getColourTop(), Ogre::ColourValue(1, 1, 0));
  EXPECT_FLOAT_EQ(ttext->getLeft(), 0.25f);
  EXPECT_EQ(created->getZOrder(), 140);
  g_app.strings.addString("10510", u"[c=1 0 0]Hi[/c] there");
  S::overlaySetText("Tpl", "TBox", "TText", 10510, -1, -1, nullptr);
  S::overlayShow("Tpl", nullptr, nullptr, 1);
  ot::frames(2);
  // "Hi there" draws 7 glyphs, because the space has no quad, and each glyph has 6 vertices, 42 in
  // all.
  EXPECT_EQ(ot::vertexColours(ttext).size(), 7u * 6);
  // The first vertex belongs to the H, which takes red from the markup and not the template's
  // yellow.
  EXPECT_EQ(ot::vertexColours(ttext)[0], ot::packed(1, 0, 0));

  // Without a template name the type alone makes the element.
  S::overlayCreateFromTemplate("Tpl", 0, "TBox", "Plain", "", "Panel", nullptr, nullptr);
  EXPECT_EQ(tbox->getChild("Plain")->getTypeName(), "Panel");

  // A text area cannot stand at the top of an overlay: it is not kept.
  S::overlayCreateFromTemplate("Tpl", 0, "Loose", nullptr, "T/Text", "", nullptr, nullptr);
  EXPECT_EQ(created->getChild("Loose"), nullptr);
  EXPECT_FALSE(om().hasOverlayElement("Loose"));

  EXPECT_THROW(S::overlayCreateFromTemplate("Tpl", 0, "TBox", "X", "NoTemplate", "", nullptr, nullptr),
               Ogre::Exception);
  // Templates belong to no overlay, so TearDown does not reach them. The flag is needed to look
  // the name up among the templates.
  om().destroyOverlayElement("T/Box", true);
  om().destroyOverlayElement("T/Text", true);
}

TEST_F(OverlayTest, DestroyingAContainerDestroysChildrenFirst) {
  startRecording();
  S::overlayDestroy("Ov", "Box", nullptr);
  // The four are "Box", "Inner", "Inner/Text" and "Label".
  EXPECT_EQ(destroyed.size(), 4u);
  const int text = indexOf("Inner/Text"), innerAt = indexOf("Inner"), labelAt = indexOf("Label"),
            boxAt = indexOf("Box");
  EXPECT_LT(text, innerAt);
  EXPECT_LT(innerAt, boxAt);
  EXPECT_LT(labelAt, boxAt);
  // indexOf gives -1 for a name that is missing, which would pass the comparisons above, so the
  // names that come first are checked for being there at all.
  EXPECT_GE(text, 0);
  EXPECT_GE(labelAt, 0);
  // An overlay answers null for a container it lacks, whereas a container throws for a missing
  // child.
  EXPECT_EQ(ov->getChild("Box"), nullptr);
  EXPECT_EQ(om().getByName("Ov"), ov);
  for (const char* name : {"Box", "Inner", "Inner/Text", "Label"}) EXPECT_FALSE(om().hasOverlayElement(name)) << name;
  // Draws the emptied overlay, where a reference to the destroyed container would be followed.
  ov->show();
  ot::frames(1);
}

TEST_F(OverlayTest, DestroyingAChildDestroysOnlyIt) {
  startRecording();
  S::overlayDestroy("Ov", "Box", "Inner");
  // Comparing the whole list also shows that neither the container nor the sibling was touched.
  EXPECT_EQ(destroyed, std::vector<std::string>{"Inner"});
  // Its own children stay with the manager.
  EXPECT_TRUE(om().hasOverlayElement("Inner/Text"));
  EXPECT_THROW(box->getChild("Inner"), Ogre::Exception);
  EXPECT_EQ(box->getChild("Label"), label);
  // A child name without a container does nothing.
  S::overlayDestroy("Ov", nullptr, "Label");
  // The count is still that of the first call, so the second one destroyed nothing.
  EXPECT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(box->getChild("Label"), label);
  ov->show();
  ot::frames(1);
}

TEST_F(OverlayTest, DestroyingTheOverlayDestroysEverything) {
  const float size[2] = {0.25f, 0.25f};
  // Adds a second container with a child. The slash in "Box2/Kid" is just part of the name.
  S::overlayCreatePanel("Ov", 0, "Box2", "Box2/Kid", "TestRed", nullptr, size);
  S::overlayShow("Ov", nullptr, nullptr, 1);
  // The tree is drawn once before it is destroyed, so the destruction meets elements that have
  // been rendered.
  ot::frames(1);
  startRecording();
  S::overlayDestroy("Ov", nullptr, nullptr);
  // Four elements from the fixture and the two added here. Only the order of child before parent
  // is checked, not which container goes first.
  EXPECT_EQ(destroyed.size(), 6u);
  EXPECT_LT(indexOf("Inner/Text"), indexOf("Inner"));
  EXPECT_LT(indexOf("Inner"), indexOf("Box"));
  EXPECT_LT(indexOf("Label"), indexOf("Box"));
  EXPECT_LT(indexOf("Box2/Kid"), indexOf("Box2"));
  // From here on the overlay is asked for by name only, since ov points to a destroyed object.
  EXPECT_EQ(om().getByName("Ov"), nullptr);
  for (const char* name : {"Box", "Inner", "Inner/Text", "Label", "Box2", "Box2/Kid"})
    EXPECT_FALSE(om().hasOverlayElement(name)) << name;
  ot::frames(1);
}

}  // namespace
