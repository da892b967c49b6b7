#include "archive/FolderArchive.h"

#include "archive/MeshCounts.h"
#include "archive/NoCasePath.h"
#include "base/Log.h"
#include "platform/RegularFile.h"

#include <OgreArchiveManager.h>
#include <OgreDataStream.h>
#include <OgreResourceGroupManager.h>
#include <OgreException.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

const Ogre::String kFolderType = "FileSystem";

bool isFolder(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A stream over a file on disk, read-only or read-write; throws when it can't open.
Ogre::DataStreamPtr openFile(const std::string& path, const std::string& name, bool write, bool truncate) {
  struct stat st;
  size_t size = ::stat(path.c_str(), &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
  if (!write) {
    auto* in = new std::ifstream(path, std::ios::in | std::ios::binary);
    if (in->good()) return Ogre::DataStreamPtr(new Ogre::FileStreamDataStream(name, in, size, true));
    delete in;
  } else {
    std::ios::openmode mode = std::ios::in | std::ios::out | std::ios::binary;
    if (truncate) mode |= std::ios::trunc;
    auto* io = new std::fstream(path, mode);
    if (io->good()) return Ogre::DataStreamPtr(new Ogre::FileStreamDataStream(name, io, truncate ? 0 : size, true));
    delete io;
  }
  OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot open file: " + path, "CFolderArchive::open");
}

std::string join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a.back() == '/' ? a + b : a + "/" + b;
}

}  // namespace

CFolderArchive::CFolderArchive(const Ogre::String& name, bool readOnly) : Ogre::Archive(name, kFolderType) {
  mReadOnly = readOnly;
}

CFolderArchive::~CFolderArchive() { unload(); }

void CFolderArchive::load() {
  if (m_loaded) return;
  m_loaded = true;
  m_folder = nocase::find(mName);
  if (!isFolder(m_folder)) {
    m_folder.clear();
    printLog("\nWARNING: resource folder [%s] not found", mName.c_str());
  }
}

void CFolderArchive::unload() {
  m_loaded = false;
  m_folder.clear();
}

std::string CFolderArchive::relativeName(const Ogre::String& filename) const {
  std::string name = nocase::slashes(filename);
  if (name.empty() || name[0] != '/') return name;
  // An absolute name is served only when it lies inside this folder.
  std::string full = nocase::find(name);
  if (full.empty() || m_folder.empty()) return "";
  char* folderReal = ::realpath(m_folder.c_str(), nullptr);
  char* fileReal = ::realpath(full.c_str(), nullptr);
  std::string rel;
  if (folderReal && fileReal) {
    std::string f(folderReal), p(fileReal);
    if (p.size() > f.size() && p.compare(0, f.size(), f) == 0 && p[f.size()] == '/') rel = p.substr(f.size() + 1);
  }
  std::free(folderReal);
  std::free(fileReal);
  return rel;
}

std::string CFolderArchive::locate(const Ogre::String& filename) const {
  if (m_folder.empty()) return "";
  std::string rel = relativeName(filename);
  if (rel.empty()) return "";
  std::string path = nocase::find(rel, m_folder);
  // A FIFO or device under the name (logged) is no file of the folder: its open would block.
  return platform::checkRegularFile(path) == platform::FileCheck::Regular ? path : "";
}

Ogre::DataStreamPtr CFolderArchive::open(const Ogre::String& filename, bool readOnly) const {
  std::string path = locate(filename);
  if (path.empty()) {
    OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot open file: " + filename + " in " + mName,
                "CFolderArchive::open");
  }
  return openFile(path, filename, !readOnly && !isReadOnly(), false);
}

Ogre::DataStreamPtr CFolderArchive::create(const Ogre::String& filename) {
  if (isReadOnly()) {
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Cannot create a file in a read-only archive: " + mName,
                "CFolderArchive::create");
  }
  std::string rel = relativeName(filename);
  std::string path = locate(filename);
  if (path.empty() && !m_folder.empty() && !rel.empty()) {
    // A new file goes into the folder that its name's folder part is found as.
    size_t slash = rel.rfind('/');
    std::string dir = slash == std::string::npos ? m_folder : nocase::find(rel.substr(0, slash), m_folder);
    if (isFolder(dir)) path = join(dir, slash == std::string::npos ? rel : rel.substr(slash + 1));
  }
  if (path.empty()) {
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Cannot create file: " + filename + " in " + mName,
                "CFolderArchive::create");
  }
  return openFile(path, filename, true, true);
}

void CFolderArchive::remove(const Ogre::String& filename) {
  if (isReadOnly()) {
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Cannot remove a file from a read-only archive: " + mName,
                "CFolderArchive::remove");
  }
  std::string path = locate(filename);
  if (!path.empty()) ::unlink(path.c_str());
}

void CFolderArchive::collect(const std::string& dir, const std::string& pattern, bool recursive, bool dirs,
                             Ogre::FileInfoList& out) const {
  std::string diskDir = dir.empty() ? m_folder : nocase::find(dir, m_folder);
  if (!isFolder(diskDir)) return;
  DIR* d = ::opendir(diskDir.c_str());
  if (!d) return;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    // Hidden files and the folder links are left out, as the engine's own folders do.
    if (e->d_name[0] == '.') continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());

  std::string prefix = dir.empty() ? "" : (dir.back() == '/' ? dir : dir + "/");
  for (const std::string& name : names) {
    std::string full = join(diskDir, name);
    struct stat st;
    if (::stat(full.c_str(), &st) != 0) continue;
    const bool folder = S_ISDIR(st.st_mode);
    if (folder == dirs && (pattern.empty() || Ogre::StringUtil::match(name, pattern, false))) {
      Ogre::FileInfo fi;
      fi.archive = this;
      fi.filename = prefix + name;
      fi.path = prefix;
      fi.basename = name;
      fi.compressedSize = folder ? 0 : static_cast<size_t>(st.st_size);
      fi.uncompressedSize = fi.compressedSize;
      out.push_back(fi);
    }
    if (folder && recursive) collect(prefix + name, pattern, recursive, dirs, out);
  }
}

Ogre::StringVectorPtr CFolderArchive::list(bool recursive, bool dirs) const {
  Ogre::StringVectorPtr names(new Ogre::StringVector());
  Ogre::FileInfoListPtr infos = listFileInfo(recursive, dirs);
  for (const Ogre::FileInfo& fi : *infos) names->push_back(fi.filename);
  return names;
}

Ogre::FileInfoListPtr CFolderArchive::listFileInfo(bool recursive, bool dirs) const {
  Ogre::FileInfoListPtr infos(new Ogre::FileInfoList());
  if (!m_folder.empty()) collect("", "", recursive, dirs, *infos);
  return infos;
}

Ogre::StringVectorPtr CFolderArchive::find(const Ogre::String& pattern, bool recursive, bool dirs) const {
  Ogre::StringVectorPtr names(new Ogre::StringVector());
  Ogre::FileInfoListPtr infos = findFileInfo(pattern, recursive, dirs);
  for (const Ogre::FileInfo& fi : *infos) names->push_back(fi.filename);
  return names;
}

Ogre::FileInfoListPtr CFolderArchive::findFileInfo(const Ogre::String& pattern, bool recursive, bool dirs) const {
  Ogre::FileInfoListPtr infos(new Ogre::FileInfoList());
  if (m_folder.empty()) return infos;
  // A folder part in the pattern names the folder to look in; the rest is matched
  // against the names in it.
  std::string p = nocase::slashes(pattern);
  size_t slash = p.rfind('/');
  std::string dir = slash == std::string::npos ? "" : p.substr(0, slash);
  std::string mask = slash == std::string::npos ? p : p.substr(slash + 1);
  if (mask.empty()) mask = "*";
  collect(dir, mask, recursive, dirs, *infos);
  return infos;
}

bool CFolderArchive::exists(const Ogre::String& filename) const { return !locate(filename).empty(); }

time_t CFolderArchive::getModifiedTime(const Ogre::String& filename) const {
  std::string path = locate(filename);
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mtime;
}

const Ogre::String& CFolderArchiveFactory::getType() const { return kFolderType; }

Ogre::Archive* CFolderArchiveFactory::createInstance(const Ogre::String& name, bool readOnly) {
  return new CFolderArchive(name, readOnly);
}

namespace {

// The archive manager keeps its factories in a protected map, and adding a factory of
// a type it already has keeps the old one; this reaches the map to replace it.
struct ArchiveFactoryAccess : Ogre::ArchiveManager {
  static ArchiveFactoryMap& factories(Ogre::ArchiveManager& manager) {
    return manager.*(&ArchiveFactoryAccess::mArchFactories);
  }
};

// The engine's resource groups index exact names only, and a resource of the
// autodetect group is found only through that index. A name found here without regard
// to case is therefore added to its group's index, spelled as it was asked for, so
// that the engine finds it by that spelling from then on.
struct ResourceIndexAccess : Ogre::ResourceGroupManager {
  static void addAlias(Ogre::ResourceGroupManager& rgm, const std::string& group, const std::string& name,
                       Ogre::Archive* archive) {
    ResourceGroup* g = (rgm.*(&ResourceIndexAccess::getResourceGroup))(group);
    if (g) g->addToIndex(name, archive);
  }
};

bool existsExactly(const std::string& group, const std::string& name) {
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  if (group == Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME) return rgm.resourceExistsInAnyGroup(name);
  return rgm.resourceGroupExists(group) && rgm.resourceExists(group, name);
}

// The archive of the group's locations (every group's for the autodetect group) that
// has `name` when case and separators are ignored, or null; a hit is indexed.
Ogre::Archive* archiveWithNoCase(const std::string& group, const std::string& name) {
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  Ogre::StringVector groups;
  if (group == Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME) {
    groups = rgm.getResourceGroups();
  } else if (rgm.resourceGroupExists(group)) {
    groups.push_back(group);
  }
  for (const std::string& g : groups) {
    for (const auto& location : rgm.getResourceLocationList(g)) {
      if (location.archive && location.archive->exists(name)) {
        ResourceIndexAccess::addAlias(rgm, g, name, location.archive);
        return location.archive;
      }
    }
  }
  return nullptr;
}

// Opens what the engine's index misses because the name's case or separators differ.
class CNoCaseLoadingListener : public Ogre::ResourceLoadingListener {
 public:
  Ogre::DataStreamPtr resourceLoading(const Ogre::String& name, const Ogre::String& group,
                                      Ogre::Resource*) override {
    if (existsExactly(group, name)) return Ogre::DataStreamPtr();
    Ogre::Archive* archive = archiveWithNoCase(group, name);
    if (!archive) return Ogre::DataStreamPtr();
    return archive->open(name);
  }

  // A mesh is read whole and its counts checked before the engine makes buffers of the sizes
  // they give; the engine then reads the bytes from memory.
  void resourceStreamOpened(const Ogre::String& name, const Ogre::String&, Ogre::Resource*,
                            Ogre::DataStreamPtr& stream) override {
    if (!stream || !Ogre::StringUtil::endsWith(name, ".mesh")) return;
    // An archive's entry is in memory already; a file is read into it once here.
    Ogre::MemoryDataStreamPtr bytes = std::dynamic_pointer_cast<Ogre::MemoryDataStream>(stream);
    if (!bytes || bytes->tell() != 0) bytes.reset(new Ogre::MemoryDataStream(name, stream, true, true));
    std::string why;
    if (!meshCountsFit(bytes->getPtr(), bytes->size(), why)) {
      OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "mesh file " + name + " is damaged: " + why,
                  "CNoCaseLoadingListener::resourceStreamOpened");
    }
    stream = bytes;
  }
};

}  // namespace

bool resourceExistsNoCase(const std::string& group, const std::string& name) {
  if (!Ogre::ResourceGroupManager::getSingletonPtr()) return false;
  return existsExactly(group, name) || archiveWithNoCase(group, name) != nullptr;
}

void useNoCaseResources() {
  static CFolderArchiveFactory* const factory = new CFolderArchiveFactory();
  static CNoCaseLoadingListener* const listener = new CNoCaseLoadingListener();
  if (Ogre::ArchiveManager* manager = Ogre::ArchiveManager::getSingletonPtr()) {
    ArchiveFactoryAccess::factories(*manager)[kFolderType] = factory;
  }
  if (Ogre::ResourceGroupManager* rgm = Ogre::ResourceGroupManager::getSingletonPtr()) {
    rgm->setLoadingListener(listener);
  }
}
