/*
 * Keeps the script rows in a vector, for a stable order, and a map from name to vector index, for
 * lookup by name. Rows are only appended, never removed or moved to another index, which keeps the
 * stored indices valid.
 */
#include "scripts/ScriptRegistry.h"

#include "objects/ObjectScript.h"
#include "scripts/CodeScript.h"

#include <unordered_map>
#include <vector>

namespace {

struct Registry {
  std::vector<ScriptRow> rows;                     // in the order of registration
  std::unordered_map<std::string, size_t> byName;  // name -> index into rows
};

// Built on first use: the scripts library registers its table during static start-up.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

int registerScripts(const ScriptRow* rows, int count) {
  Registry& r = registry();
  int added = 0;
  for (int i = 0; i < count; ++i) {
    const ScriptRow& row = rows[i];
    if (!row.name || !row.create) continue;
    // The size taken before push_back is the index the new row will get. For a known name emplace
    // changes nothing and returns the existing entry.
    auto [it, isNew] = r.byName.emplace(row.name, r.rows.size());
    if (isNew) {
      r.rows.push_back(row);
      ++added;
    } else {
      // Only the factory changes; the name pointer stays that of the first registration.
      r.rows[it->second].create = row.create;
    }
  }
  return added;
}

CodeScript* createScript(const std::string& name) {
  const Registry& r = registry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : r.rows[it->second].create();
}

CObjectScript* createObjectScript(const std::string& name) { return createScript(name); }

int scriptCount() { return static_cast<int>(registry().rows.size()); }

const char* scriptName(int i) {
  const Registry& r = registry();
  return i >= 0 && i < scriptCount() ? r.rows[i].name : nullptr;
}
