/*
 * Reads the list that maps skin ids to content references and looks entries up in it. LoadShipped
 * builds the path and calls Load, turning a failure into an empty list; Load itself is strict and
 * throws.
 */
#include "characters/DromakBundleRefs.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

std::shared_ptr<DromakBundleRefs> DromakBundleRefs::Load(const std::string& path) {
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    if (!root.is_object()) throw engine::FormatError("the list is an object");
    std::vector<::DromakBundleRefsData> entries;
    // A missing or null list counts as empty, whereas a value of another type rejects the file.
    if (const engine::Json* list = engine::json::Find(root, "_dromakBundleRefsData");
        list && !list->is_null()) {
      if (!list->is_array()) throw engine::FormatError("\"_dromakBundleRefsData\" is not a list");
      for (const engine::Json& item : *list) {
        const engine::Json* id = item.is_object() ? engine::json::Find(item, "SkinId") : nullptr;
        // One entry without a text id fails the whole load, so no partial list is returned.
        if (!id || !id->is_string()) throw engine::FormatError("an entry without a \"SkinId\" text");
        ::DromakBundleRefsData entry{id->get<std::string>(), {}};
        if (const engine::Json* key = engine::json::Find(item, "DromakBundleRef"); key && key->is_string())
          entry.DromakBundleRef = AssetReference(key->get<std::string>());
        entries.push_back(std::move(entry));
      }
    }
    return std::make_shared<DromakBundleRefs>(std::move(entries));
  } catch (const std::exception& e) {
    // Wraps parse, file and format errors alike into one type that carries the path.
    throw engine::FormatError(
        fmt::format("The skin bundle references {} cannot be read: {}", path, engine::ExceptionFullText(e)));
  }
}

std::shared_ptr<DromakBundleRefs> DromakBundleRefs::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Load(path);
  } catch (const std::exception& e) {
    engine::Log::Error("[DromakBundleRefs] " + engine::ExceptionFullText(e));
    // Callers get a usable object rather than null, in which every FindRef gives null.
    return std::make_shared<DromakBundleRefs>();
  }
}

bool DromakBundleRefs::Contains(const std::string& bundleLabelId) const {
  return FindRef(bundleLabelId) != nullptr;
}

// Scans in file order, so the first of two equal ids wins. The pointer refers into this object's
// vector and must not outlive it.
const DromakBundleRefsData* DromakBundleRefs::FindRef(const std::string& id) const {
  for (const ::DromakBundleRefsData& entry : _dromakBundleRefsData)
    if (entry.SkinId == id) return &entry;
  return nullptr;
}
