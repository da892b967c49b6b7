// The archive type "FileSystem" as the game's data needs it: a folder whose files are
// found whatever the letter case of the name asked for, with '\' taken as '/'. The
// folder's own path (as "resources.cfg" writes it) is found the same way.
#pragma once

#include <OgreArchive.h>
#include <OgreArchiveFactory.h>

class CFolderArchive : public Ogre::Archive {
 public:
  CFolderArchive(const Ogre::String& name, bool readOnly);
  ~CFolderArchive() override;

  bool isCaseSensitive() const override { return false; }
  void load() override;
  void unload() override;
  Ogre::DataStreamPtr open(const Ogre::String& filename, bool readOnly = true) const override;
  Ogre::DataStreamPtr create(const Ogre::String& filename) override;
  void remove(const Ogre::String& filename) override;
  Ogre::StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
  Ogre::FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
  Ogre::StringVectorPtr find(const Ogre::String& pattern, bool recursive = true, bool dirs = false) const override;
  Ogre::FileInfoListPtr findFileInfo(const Ogre::String& pattern, bool recursive = true,
                                     bool dirs = false) const override;
  bool exists(const Ogre::String& filename) const override;
  time_t getModifiedTime(const Ogre::String& filename) const override;

  // The folder on disk that the archive's name was found as; "" when there is none.
  const std::string& folder() const { return m_folder; }
  // The file on disk that `filename` names inside the folder, or "".
  std::string locate(const Ogre::String& filename) const;

 private:
  // Files (or with `dirs` folders) below relative folder `dir` whose base name matches
  // `pattern` without regard to case; "" as pattern matches everything.
  void collect(const std::string& dir, const std::string& pattern, bool recursive, bool dirs,
               Ogre::FileInfoList& out) const;
  std::string relativeName(const Ogre::String& filename) const;

  std::string m_folder;
  bool m_loaded = false;
};

class CFolderArchiveFactory : public Ogre::ArchiveFactory {
 public:
  const Ogre::String& getType() const override;
  using Ogre::ArchiveFactory::createInstance;
  Ogre::Archive* createInstance(const Ogre::String& name, bool readOnly) override;
  void destroyInstance(Ogre::Archive* archive) override { delete archive; }
};

// Makes the engine find resources whatever the letter case and separators of the name
// asked for: every location of type "FileSystem" is served by CFolderArchive, and a
// resource that the engine's own (case-sensitive) index misses is looked up in the
// locations of its group, or of every group when the group is to be detected. Call
// after the engine root exists and before any folder location is declared.
void useNoCaseResources();

// Whether `name` is a resource of `group` (every group for the autodetect group) when
// letter case and separators are ignored.
bool resourceExistsNoCase(const std::string& group, const std::string& name);
