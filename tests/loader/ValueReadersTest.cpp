// The shared readers of scene attributes and the naming of unnamed elements.
#include "dsi/ValueReaders.h"

#include "LoaderFixture.h"

#include <OgreException.h>
#include <OgreMath.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using lt::SceneTest;

// One element, parsed as the loader parses its files.
struct Element {
  // Owns the parsed tree. A pugi node is only a handle into it, so an Element must outlive the
  // nodes taken from it.
  dsi::sceneDocument doc;
  // The first argument is just a name for the document; the text parsed is the string passed in.
  explicit Element(const std::string& xml) : doc("element.scene", xml) {}
  // Calls such as Element(xml).get() inside an argument list work because the temporary lives
  // until the end of the full expression.
  pugi::xml_node get() const { return doc.root(); }
};

// Compares component by component, w first. The negated quaternion stands for the same rotation
// but would fail here, so the sign is part of what is checked.
void expectQuat(const Ogre::Quaternion& q, float w, float x, float y, float z, const std::string& what) {
  EXPECT_NEAR(q.w, w, 1e-5) << what;
  EXPECT_NEAR(q.x, x, 1e-5) << what;
  EXPECT_NEAR(q.y, y, 1e-5) << what;
  EXPECT_NEAR(q.z, z, 1e-5) << what;
}

// Reading stops at the first character that cannot continue the number, and text with no number at
// its start gives 0. So 1.5e2 is 150 as a real but 1 as an integer, which ends at the point, and
// 0x10 is 0 because hexadecimal is not read.
TEST(ValueReaders, NumbersReadTheLeadingDecimalNumber) {
  struct Case {
    const char* text;
    float real;
    int integer;
  } cases[] = {{"1.5e2", 150, 1}, {"abc", 0, 0},   {"3px", 3, 3},   {"-2.75", -2.75f, -2},
               {" 7", 7, 7},      {"", 0, 0},      {"0x10", 0, 0},  {"+4.5junk", 4.5f, 4}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(dsi::parseReal(c.text), c.real) << c.text;
    EXPECT_EQ(dsi::parseInteger(c.text), c.integer) << c.text;
  }
}

// Wherever the text begins a decimal number, the real is exactly what the C library's
// strtod reads, rounded to a float: the same bits, also at the ends of the range.
TEST(ValueReaders, RealsReadExactlyAsTheCLibraryReadsThem) {
  // Compares bytes because == treats -0 and 0 as equal.
  auto expectSameAsStrtod = [](const std::string& text) {
    // The expected value is rounded twice, first to double and then to float. A reader that
    // rounded straight to float could differ in the last bit.
    const float expected = static_cast<float>(std::strtod(text.c_str(), nullptr));
    const float got = dsi::parseReal(text.c_str());
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "'" << text << "' gave " << got << ", not " << expected;
  };
  // The texts cover signs, bare points, unfinished exponents, range limits and rounding ties. For
  // instance 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one, 16777216.
  // 1e39 fits a double but not a float and becomes infinity, while 1e400 already overflows the
  // double.
  const char* const edges[] = {"0.7071",
                               "-0",
                               "-0.0",
                               ".5",
                               "-.5",
                               "5.",
                               "1e",
                               "1e+",
                               "1E-2x",
                               "2.5e+3",
                               "\t\n 3.25",
                               "+0.1",
                               " +.25",
                               "1e39",
                               "-1e39",
                               "1e400",
                               "-1e400",
                               "1e-46",
                               "1e-400",
                               "1.4e-45",
                               "3.4028235e38",
                               "3.4028236e38",
                               "1.17549435e-38",
                               "0.30000000000000004",
                               "123456789012345678901234567890",
                               "0000.0001",
                               "9007199254740993",
                               "2.00000011920928955078125",
                               "1,5",
                               "7 8",
                               "9007199254740992",
                               "900719925474099.3",
                               "0.0000000000000000000001",
                               "0.00000000000000000000001",
                               "1234567890123456789",
                               "12345678901234567890",
                               "0.16777217",
                               "16777217",
                               "-33554431.5",
                               "1.5e",
                               "1.5E3"};
  for (const char* text : edges) expectSameAsStrtod(text);

  // Numbers as exporters write them: varying digits, fractions and exponents.
  std::uint32_t seed = 12345;
  // The seed is fixed, so every run tests the same 20000 texts and a failure can be repeated.
  // Unsigned arithmetic wraps at 2^32 by definition, so the overflow is harmless.
  auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < 20000; ++i) {
    std::string text = (next() & 1) ? "-" : "";
    text += std::to_string(next() % 100000);
    // Three values in four get a fraction. It is written without leading zeros, so a drawn 5 gives
    // .5.
    if (next() % 4) text += "." + std::to_string(next() % 10000000);
    // The cast comes before the subtraction; in unsigned arithmetic a result below zero would wrap
    // to a huge number. The exponents run from -40 to 39, which takes some values past both ends
    // of the float range.
    if (next() % 5 == 0) text += "e" + std::to_string(static_cast<int>(next() % 80) - 40);
    expectSameAsStrtod(text);
  }
}

// Each component that is missing gets its own default: 1 for colours including alpha, 0 for
// vectors, 1 for scales. A colour with only g=0.2 thus reads as (1, 0.2, 1, 1).
TEST(ValueReaders, ValueElementsAndTheirDefaults) {
  struct Case {
    const char* xml;
    char kind;  // c colour, v vector, s scale
    float a, b, c, d;
  } cases[] = {
      {"<c r='0.5' g='0.5' b='0.5'/>", 'c', 0.5f, 0.5f, 0.5f, 1},
      {"<c r='0.1' g='0.2' b='0.3' a='0.4'/>", 'c', 0.1f, 0.2f, 0.3f, 0.4f},
      {"<c g='0.2'/>", 'c', 1, 0.2f, 1, 1},
      {"<v x='1' y='-2' z='3.5'/>", 'v', 1, -2, 3.5f, 0},
      {"<v y='4'/>", 'v', 0, 4, 0, 0},
      {"<s x='2' y='3' z='4'/>", 's', 2, 3, 4, 0},
      {"<s x='2'/>", 's', 2, 1, 1, 0},
      {"<v z='3' name='n' x='1' y='2'/>", 'v', 1, 2, 3, 0},  // any order, other attributes between
      {"<c a='0.4' b='0.3' r='0.1' g='0.2'/>", 'c', 0.1f, 0.2f, 0.3f, 0.4f},
  };
  for (const Case& c : cases) {
    Element e(c.xml);
    if (c.kind == 'c') {
      Ogre::ColourValue v = dsi::readColour(e.get());
      EXPECT_EQ(v, Ogre::ColourValue(c.a, c.b, c.c, c.d)) << c.xml;
    } else {
      // Vectors and scales share the x, y and z attributes and differ only in the default, so the
      // kind picks the reader.
      Ogre::Vector3 v = c.kind == 'v' ? dsi::readVector3(e.get()) : dsi::readScale(e.get());
      EXPECT_EQ(v, Ogre::Vector3(c.a, c.b, c.c)) << c.xml;
    }
  }
  // A default-constructed pugi node is an empty handle. The readers accept it and return their
  // defaults, so an absent element reads like one without attributes.
  EXPECT_EQ(dsi::readColour(pugi::xml_node()), Ogre::ColourValue::White);
  EXPECT_EQ(dsi::readVector3(pugi::xml_node()), Ogre::Vector3::ZERO);
  EXPECT_EQ(dsi::readScale(pugi::xml_node()), Ogre::Vector3::UNIT_SCALE);
  EXPECT_EQ(dsi::readQuaternion(pugi::xml_node()), Ogre::Quaternion::IDENTITY);
}

// Covers the written forms: components are taken as they stand, angles are in degrees, and
// components win when both are given. The axis form without an angle and unknown attributes give
// the identity.
TEST(ValueReaders, QuaternionForms) {
  // A turn of 90 degrees has w = cos 45 and the axis component = sin 45, both equal to sqrt(0.5),
  // about 0.7071.
  const float h = std::sqrt(0.5f);
  struct Case {
    const char* xml;
    float w, x, y, z;
  } cases[] = {
      {"<r qx='0' qy='0' qz='0' qw='2'/>", 2, 0, 0, 0},  // as written, not normalised
      {"<r qx='0.1' qy='0.2' qz='0.3' qw='0.4'/>", 0.4f, 0.1f, 0.2f, 0.3f},
      {"<r anglex='90' angley='0' anglez='0'/>", h, h, 0, 0},
      {"<r anglex='0' angley='0' anglez='90'/>", h, 0, 0, h},
      {"<r qx='0' qy='0' qz='0' qw='1' anglex='90' angley='0' anglez='0'/>", 1, 0, 0, 0},  // qx wins
      {"<r foo='1'/>", 1, 0, 0, 0},
      {"<r axisx='1' axisy='0' axisz='0'/>", 1, 0, 0, 0},
      {"<r anglez='0' qw='0.4' qz='0.3' anglex='90' qy='0.2' qx='0.1'/>", 0.4f, 0.1f, 0.2f, 0.3f},
  };
  for (const Case& c : cases) expectQuat(dsi::readQuaternion(Element(c.xml).get()), c.w, c.x, c.y, c.z, c.xml);

  // Angles compose X, then Y, then Z.
  Ogre::Quaternion q = dsi::readQuaternion(Element("<r anglex='30' angley='40' anglez='50'/>").get());
  // Three different non-zero angles are needed to tell the orders apart, since a rotation about
  // one axis comes out the same in any order. Applied to a vector, this product turns it about Z
  // first.
  Ogre::Quaternion expected = Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_X) *
                              Ogre::Quaternion(Ogre::Degree(40), Ogre::Vector3::UNIT_Y) *
                              Ogre::Quaternion(Ogre::Degree(50), Ogre::Vector3::UNIT_Z);
  expectQuat(q, expected.w, expected.x, expected.y, expected.z, "xyz order");
}

// Automatic names come from one running counter, so the checks are relative to the first number
// read.
TEST(ValueReaders, NamesAttributesAndFlags) {
  Element unnamed("<node/>");
  const std::string first = dsi::getElementName(unnamed.get());
  ASSERT_EQ(first.rfind("dseAutoName", 0), 0u) << first;
  // The prefix dseAutoName is 11 characters long, and the number starts right behind it.
  const unsigned long n = std::stoul(first.substr(11));
  // A different kind of element still draws from the same counter.
  EXPECT_EQ(dsi::getElementName(Element("<entity/>").get()), "dseAutoName" + std::to_string(n + 1));
  EXPECT_EQ(dsi::getElementName(Element("<node name=''/>").get()), "");  // present but empty: no automatic name
  EXPECT_EQ(dsi::getElementName(Element("<node name='door'/>").get()), "door");
  // Only two numbers were used since the start: if the node got 4, the entity got 5 and this call
  // gives 6. The empty name and door took none.
  EXPECT_EQ(dsi::makeAutoName(), "dseAutoName" + std::to_string(n + 2));

  Element e("<e empty='' word='true' Word='True' n='12abc'/>");
  // A marker text, so the next check can tell a written empty string from a value left alone.
  std::string value = "unchanged";
  // An attribute that is present but empty counts as found and overwrites the output.
  EXPECT_TRUE(dsi::getAttribute(e.get(), "empty", &value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(dsi::getAttribute(e.get(), "missing", &value));
  float real = -1;
  // The attribute readers follow the same leading-number rule, so 12abc gives 12.
  EXPECT_TRUE(dsi::getAttributeReal(e.get(), "n", &real));
  EXPECT_FLOAT_EQ(real, 12);
  EXPECT_FALSE(dsi::getAttributeReal(e.get(), "missing", &real));
  // The fallback stands in for an attribute that is absent.
  EXPECT_EQ(dsi::readInteger(e.get(), "missing", 7), 7);
  EXPECT_FLOAT_EQ(dsi::readReal(e.get(), "missing", 3.0f), 3.0f);
  EXPECT_TRUE(dsi::attributeIs(e.get(), "word", "true"));
  EXPECT_FALSE(dsi::attributeIs(e.get(), "Word", "true"));  // case matters
  EXPECT_FALSE(dsi::attributeIs(e.get(), "missing", "true"));
}

// Attribute texts as a scene file holds them, read from the file the way the loader reads
// its files and handed to the value readers: the bytes that reach the readers.
TEST_F(SceneTest, AwkwardAttributeTextsReachTheReadersAsTheseBytes) {
  // XML's attribute normalisation would turn the tab and the CR LF into spaces. The readers are
  // expected to get the bytes as written, with only known references replaced.
  struct Case {
    const char* label;
    std::string attributes;  // of the element "e", as written in the file
    bool present;            // whether "v" is there
    // Literals are split after \xA4 because a hex escape takes in every hex digit that follows,
    // and the f and e of the next letters are such digits.
    std::string value;       // its bytes
  } cases[] = {
      {"tab", "v=\"a\tb\"", true, "a\tb"},
      {"CR LF", "v=\"a\r\nb\"", true, "a\r\nb"},
      {"entity", "v=\"x&amp;y\"", true, "x&y"},
      {"character reference", "v=\"&#x41;\"", true, "A"},
      {"UTF-8", "v=\"K\xC3\xA4" "fer \xE2\x82\xAC\"", true, "K\xC3\xA4" "fer \xE2\x82\xAC"},
      {"empty value", "v=\"\"", true, ""},
      {"missing value", "w=\"1\"", false, ""},
      {"spaces kept", "v=\"  s  \"", true, "  s  "},
      // A character reference beyond ASCII is written in UTF-8, as the string table reads it.
      {"reference beyond ASCII", "v=\"&#xE4;&#x20AC;\"", true, "\xC3\xA4\xE2\x82\xAC"},
      // An ampersand that begins no reference is kept as written.
      {"lone ampersand", "v=\"a & b &foo;\"", true, "a & b &foo;"},
  };
  // Gives each case a file name of its own, so no case can be served an earlier case's document.
  int file = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string name = "attr" + std::to_string(file++) + ".scene";
    write(name, "<scene formatVersion=\"0.2.0\">\r\n\t<e " + c.attributes + "/>\r\n</scene>\r\n");
    // The document must stay alive as long as the node taken from it is used.
    const auto document = dsi::openSceneDocument(name, "General");
    const pugi::xml_node e = dsi::firstChild(document->root(), "e");
    // Without this stop, an element that was not found would look like one lacking the attribute,
    // and the missing value case would pass for the wrong reason.
    ASSERT_TRUE(e);
    std::string value = "unchanged";
    EXPECT_EQ(dsi::getAttribute(e, "v", &value), c.present);
    // When the attribute is absent the output keeps its old content, so a caller can preset a
    // default.
    EXPECT_EQ(value, c.present ? c.value : "unchanged");
    const char* text = dsi::attributeText(e, "v");
    // A null pointer means absent; an empty attribute gives a pointer to an empty string.
    EXPECT_EQ(text != nullptr, c.present);
    if (text) {
      EXPECT_EQ(std::string(text), c.value);
    } else {
      EXPECT_FLOAT_EQ(dsi::readReal(e, "v", 2.5f), 2.5f);
    }
  }

  // A name in UTF-8 is the element's name, byte for byte.
  write("named.scene", "\xEF\xBB\xBF<scene><node name=\"K\xC3\xA4" "fer\"/></scene>");
  // The file opens with the bytes EF BB BF, the UTF-8 byte order mark, which must not disturb the
  // parse.
  const auto named = dsi::openSceneDocument("named.scene", "General");
  EXPECT_EQ(dsi::getElementName(dsi::firstChild(named->root(), "node")), "K\xC3\xA4" "fer");

  // An attribute given twice makes the file malformed: the load ends as for any parse error.
  write("twice.scene", "<scene formatVersion=\"0.2.0\"><e v=\"1\" v=\"2\"/></scene>");
  // Caught by hand instead of with a throw macro so that the description can be examined. Only its
  // beginning is compared, so what follows that fixed text may vary.
  try {
    dsi::openSceneDocument("twice.scene", "General");
    ADD_FAILURE() << "a file with an attribute given twice was read";
  } catch (const Ogre::Exception& e) {
    EXPECT_EQ(e.getDescription().rfind("something went wrong while loading the .scene u specified :( : \n", 0), 0u)
        << e.getDescription();
  }
}

}  // namespace
