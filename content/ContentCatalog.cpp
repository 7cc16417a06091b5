#include "content/ContentCatalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/AssetReference.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

bool AssetReference::RuntimeKeyIsValid() const {
  return !RuntimeKey.empty() &&
         std::none_of(RuntimeKey.begin(), RuntimeKey.end(), [](char c) { return c == ' ' || c == '\t'; });
}

namespace {

std::optional<ContentCatalog>& Override() {
  static std::optional<ContentCatalog> catalog;
  return catalog;
}

std::string Text(const engine::json::Json& entry, const char* name, bool required) {
  const auto* value = engine::json::Find(entry, name);
  if (!value || !value->is_string()) {
    if (required) throw engine::InvalidData(fmt::format("catalogue entry without a \"{}\" text", name));
    return {};
  }
  return value->get<std::string>();
}

// A catalogue may come from a server: a data file's path must not reach outside the content folder.
bool StaysInContentFolder(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

ContentCatalog ContentCatalog::Parse(std::string_view text) {
  const auto root = engine::json::Parse(text, {.allowComments = true});
  const auto* list = engine::json::Find(root, "entries");
  if (!list || !list->is_array()) throw engine::InvalidData("catalogue without an \"entries\" array");
  std::vector<Entry> entries;
  for (const auto& item : *list) {
    Entry entry;
    entry.key = Text(item, "key", true);
    const std::string kind = Text(item, "kind", false);
    if (kind == "scene")
      entry.kind = Kind::Scene;
    else if (kind == "data")
      entry.kind = Kind::Data;
    else if (kind.empty() || kind == "template")
      entry.kind = Kind::Template;
    else
      throw engine::InvalidData(
          fmt::format("catalogue entry '{}' has the unknown kind '{}'", entry.key, kind));
    entry.target = Text(item, "target", true);
    if (entry.kind == Kind::Data && !StaysInContentFolder(entry.target))
      throw engine::InvalidData(fmt::format(
          "catalogue entry '{}' names the data file '{}' outside the content folder", entry.key, entry.target));
    if (const auto* labels = engine::json::Find(item, "labels"); labels && labels->is_array())
      for (const auto& label : *labels)
        if (label.is_string()) entry.labels.push_back(label.get<std::string>());
    if (const auto* size = engine::json::Find(item, "size"); size && size->is_number_integer())
      entry.size = size->get<std::int64_t>();
    entries.push_back(std::move(entry));
  }
  return ContentCatalog(std::move(entries));
}

ContentCatalog ContentCatalog::LoadFile(const std::string& path) {
  if (!engine::fs::FileExists(path)) {
    engine::Log::Warning(
        fmt::format("[ContentCatalog] No catalogue at '{}': no content can be loaded.", path));
    return {};
  }
  try {
    return Parse(engine::fs::ReadAllText(path));
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[ContentCatalog] Catalogue '{}' is unreadable: {}", path, engine::ExceptionFullText(e)));
    return {};
  }
}

const ContentCatalog& ContentCatalog::Current() {
  if (!Override()) Override() = LoadFile(engine::Application::AppDataPath() + "/content/catalog.json");
  return *Override();
}

void ContentCatalog::SetCurrent(std::optional<ContentCatalog> catalog) {
  Override() = std::move(catalog);
}

const ContentCatalog::Entry* ContentCatalog::Find(std::string_view key) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
  return it == entries_.end() ? nullptr : &*it;
}

bool ContentCatalog::HasLabel(std::string_view label) const {
  return std::any_of(entries_.begin(), entries_.end(), [label](const Entry& e) {
    return std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end();
  });
}
