// The option store: options, game variables, the user folder and the save files.
#pragma once

#include <map>
#include <string>

struct OptionValue {
  std::string text;
  int persist = 0;
};

class COptions {
 public:
  COptions();
  virtual ~COptions();

  bool has(const std::string& key) const;
  OptionValue& operator[](const std::string& key);

  void loadConfig(const std::string& fileName);
  void setDefaults();
  bool loadOption(const std::string& key);
  void loadOptions();
  bool saveOption(const std::string& key);
  void saveOptions();
  std::string getUserFolder();

  std::map<std::string, OptionValue> options;
  std::map<std::string, std::string> vars;
};
