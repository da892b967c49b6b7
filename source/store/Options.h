// The option store: the options (settings and run-time flags, eleven of them kept in
// "options.ini"), the game variables (the saved game), the user folder and the user
// save files.
#pragma once

#include <map>
#include <string>

struct OptionValue {
  std::string text;
  int persist = 0;  // 1: the key is read from and written back to "options.ini"
};

using OptionMap = std::map<std::string, OptionValue>;
using VarMap = std::map<std::string, std::string>;

class COptions {
 public:
  COptions();
  virtual ~COptions();

  // Options.
  bool has(const std::string& key) const;
  // The key's record; a missing key is created with empty text and persist 0.
  OptionValue& operator[](const std::string& key);
  // Replaces the option map with the keys of an engine configuration file; a
  // missing file leaves the map empty.
  void loadConfig(const std::string& fileName);
  // The eleven built-in defaults, all persisted.
  void setDefaults();
  // Reads one key from section "Options" of "options.ini" (at most 63 characters).
  // True when the file gave a non-empty value, which then replaces the key's text
  // and marks the key persisted.
  bool loadOption(const std::string& key);
  void loadOptions();
  // Writes one key (its current text) to "options.ini"; false, with a log line, when
  // the file cannot be written.
  bool saveOption(const std::string& key);
  // Writes every persisted key, in key order.
  bool saveOptions();

  // The application-data folder + "/Tallbird Works/" + option "opt_name" (or the
  // game's name); the application-data folder is created when missing.
  std::string getUserFolder();
  // The user folder + "/" + name; `create` creates the user folder first.
  std::string getFullName(const std::string& name, bool create);

  // Game variables; a missing variable reads as 0.
  bool getVar(const std::string& key, std::string& value) const;
  int getVarI(const std::string& key) const;
  void setVar(const std::string& key, const std::string& value);
  void setVarI(const std::string& key, int value);

  // User save files, named relative to the user folder.
  // 1: the file was valid and `map` now holds exactly its pairs; 0: it cannot be
  // opened; -1: it is damaged. On 0 and -1 the map is unchanged.
  int loadSaveFile(const std::string& fileName, VarMap& map);
  // Writes the map as a save file, replacing the old one; false, with a log line,
  // when the file cannot be written (the old file then stays as it was).
  bool writeSaveFile(const std::string& fileName, const VarMap& map);
  int checkSaveFile(const std::string& fileName);
  // 1 and value := the key's value; 0 when the file is missing or damaged (value
  // unchanged) or lacks the key (value := "" and an error line in the log).
  int readSaveValue(const std::string& fileName, const std::string& key, std::string& value);
  // Changes a key the file already holds and writes the file again; a missing key is
  // not added and a missing or damaged file is left alone. Always 0.
  int writeSaveValue(const std::string& fileName, const std::string& key, const std::string& value);
  void deleteUserFile(const std::string& fileName);
  // Removes from the user folder the temporary files that a write of a save file or of
  // "options.ini" leaves when the game is killed in the middle of it (only regular files
  // named as that writer names them, of a process that no longer runs), each with a log
  // line. The number removed.
  int removeInterruptedWrites();
  // Renames a user file out of the way, to the first free name of fileName + ".damaged",
  // + ".damaged.2", ... in the user folder; true and `movedTo` := the new name (relative
  // to the user folder) when the rename succeeded.
  bool moveAsideUserFile(const std::string& fileName, std::string& movedTo);

  OptionMap options;
  VarMap vars;

 private:
  std::string m_reportedBadName;
  bool m_badNameReported = false;
};

// The game's option store.
extern COptions g_options;
