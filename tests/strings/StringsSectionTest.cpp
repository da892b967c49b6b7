// A scene's strings table read into the application's string table: the wanted
// language, the fallback language, any language, and the texts no language has.
#include "LoaderFixture.h"

#include <string>

namespace {

using lt::SceneTest;

// Encodes each UTF-16 unit as one to three bytes, so the texts given to it must not hold surrogate
// pairs. For example 0x416 becomes D0 96: the upper bits 0x10 are joined to 0xC0 and the lower
// six, 0x16, to 0x80.
std::string utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The wanted language wins wherever it stands in the entry, as in 90001, where German comes first.
// 90003 has neither language and takes its first text, the French one. In 90005 the first en
// element has no data, so the search goes on to the later en and does not settle for the ru before
// it. Entries without an id, or not named str, are skipped without a message.
TEST_F(SceneTest, StringsTakeTheWantedLanguageThenTheFallbackThenAnyLanguage) {
  write("strings.scene",
        "<scene formatVersion='0.2.0'><strings_table lang='en' lang2='ru'>"
        "<str id='90001'><de data='Hallo'/><en data='Hello'/><ru data='\xD0\x9F\xD1\x80\xD0\xB8'/></str>"
        "<str id='90002'><ru data='\xD0\x96\xD1\x83\xD0\xBA'/></str>"
        "<str id='90003'><fr data='Bonjour'/><de data='Guten Tag'/></str>"
        "<str id='90004'><en/><ru/></str>"
        "<str id='90005'><en/><ru data='later ru'/><en data='later en'/></str>"
        "<str id='90006'><en data='two\\nlines'/></str>"
        "<str><en data='no id'/></str>"
        "<other id='90007'><en data='not a str'/></other>"
        "</strings_table></scene>");
  load("strings.scene");
  struct Case {
    int number;
    std::u16string text;
  } cases[] = {
      {90001, u"Hello"},
      {90002, u"\u0416\u0443\u043A"},
      {90003, u"Bonjour"},
      {90004, u"string not found!"},
      {90005, u"later en"},
      {90006, u"two\nlines"},
      {90007, u"string not found!"},
  };
  // These look-ups must come before the log is read below, because those of 90004 and 90007 add
  // the last two expected lines.
  for (const Case& c : cases) EXPECT_EQ(utf8(g_app.strings.getString(c.number)), utf8(c.text)) << c.number;

  const auto lines = log.with("Kro-> ");
  const std::vector<std::string> want = {
      "Kro-> \nWARNING: Can't find string '90002' for language 'en' (use 'ru' language).",
      "Kro-> \nWARNING: Can't find string '90003' for language 'en' (use 'fr' language).",
      "Kro-> \nERROR: Can't find string '90004' in any languages.",
      // The look-ups above of the two texts the table does not hold.
      "Kro-> \nWARNING: string 90004 not found",
      "Kro-> \nWARNING: string 90007 not found",
  };
  EXPECT_EQ(lines, want);
}

// With no wanted language the first text of the entry is taken, here the Russian one. Both files
// fill the same table, so the order of loading decides: 90101 keeps the text from first.scene,
// while 90102 is new and is added by the second file.
TEST_F(SceneTest, StringsWithoutAWantedLanguageTakeTheFirstTextAndALaterFileCannotReplaceThem) {
  write("first.scene",
        "<scene formatVersion='0.2.0'><strings_table lang2=''>"
        "<str id='90101'><ru data='first ru'/><en data='first en'/></str>"
        "</strings_table></scene>");
  write("second.scene",
        "<scene formatVersion='0.2.0'><strings_table lang='en'>"
        "<str id='90101'><en data='second en'/></str>"
        "<str id='90102'><ru data='only ru'/></str>"
        "</strings_table></scene>");
  load("first.scene");
  load("second.scene");
  EXPECT_EQ(utf8(g_app.strings.getString(90101)), "first ru");
  EXPECT_EQ(utf8(g_app.strings.getString(90102)), "only ru");
  const auto lines = log.with("Kro-> ");
  const std::vector<std::string> want = {
      "Kro-> \nWARNING: No language assigned in string table",
      "Kro-> \nWARNING: Can't find string '90101' for language '' (use 'ru' language).",
      "Kro-> \nWARNING: Can't find string '90102' for language 'en' (use 'ru' language).",
  };
  // The second file logs nothing for 90101, although its text is not stored: the message is about
  // a missing language, and that entry has its en text.
  EXPECT_EQ(lines, want);
}

// Malformed UTF-8 turns into replacement characters instead of bytes taken for characters.
TEST_F(SceneTest, StringDataIsDecodedFromUtf8) {
  write("utf8.scene",
        "<scene formatVersion='0.2.0'><strings_table lang='en'>"
        "<str id='90201'><en data='\xE2\x82\xAC \xF0\x9F\x98\x80'/></str>"
        "<str id='90202'><en data='a\xC3(b'/></str>"
        "</strings_table></scene>");
  load("utf8.scene");
  // Compared as UTF-16 and not through utf8(), which would encode the two halves of U+1F600
  // separately.
  EXPECT_EQ(g_app.strings.getString(90201), u"\u20AC \U0001F600");
  // The byte C3 announces a second byte, but the bracket is not a continuation byte. Only C3 is
  // replaced; the bracket and the b after it survive.
  EXPECT_EQ(g_app.strings.getString(90202), u"a\uFFFD(b");
}

}  // namespace
