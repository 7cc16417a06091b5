/*
 * Parses the content catalogue from JSON into entries and bundles, and looks them up by key, name
 * or label. Current loads the file on first use and keeps the result until SetCurrent replaces it.
 * Parsing is strict about entries, where one bad required field rejects the whole text, and
 * lenient about a bundle's size and hash, which mark just that bundle as refused. LoadFile turns a
 * standard exception into an empty catalogue plus a log line.
 */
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

// A value of another type counts as missing: it throws when required and otherwise gives an empty
// string.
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
  // The bound includes path.size() so that a trailing slash gives one last empty segment: "a/b/"
  // is refused, "a/b" passes.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

// Accepts lower-case hex digits only, so a hash written with A to F is refused.
bool IsSha256Hex(std::string_view text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A bundle without a usable size or hash is kept, refused, so that what needs it fails by name.
ContentCatalog::Bundle ReadBundle(const engine::json::Json& item) {
  ContentCatalog::Bundle bundle;
  bundle.name = Text(item, "name", true);
  bundle.url = Text(item, "url", true);
  const auto* size = engine::json::Find(item, "size");
  if (size && size->is_number_integer() && size->get<std::int64_t>() >= 0)
    bundle.size = size->get<std::int64_t>();
  else
    bundle.refusal = "it has no size";
  bundle.sha256 = Text(item, "sha256", false);
  // The first reason found is kept: a bundle with neither size nor hash is reported for its size.
  if (bundle.refusal.empty() && !IsSha256Hex(bundle.sha256)) bundle.refusal = "it has no SHA-256";
  if (!bundle.refusal.empty())
    engine::Log::Error(fmt::format("[ContentCatalog] The bundle '{}' is refused: {}.", bundle.name, bundle.refusal));
  return bundle;
}

}  // namespace

// Decided by the text alone: a url with no "://" counts as built in.
bool ContentCatalog::Bundle::IsBuiltIn() const {
  return url.find("://") == std::string::npos;
}

// The pointer refers into this catalogue and lasts no longer than it; null means no such bundle.
const ContentCatalog::Bundle* ContentCatalog::FindBundle(std::string_view name) const {
  auto it = std::find_if(bundles_.begin(), bundles_.end(), [name](const Bundle& b) { return b.name == name; });
  return it == bundles_.end() ? nullptr : &*it;
}

ContentCatalog ContentCatalog::Parse(std::string_view text) {
  const auto root = engine::json::Parse(text, {.allowComments = true});
  const auto* list = engine::json::Find(root, "entries");
  if (!list || !list->is_array()) throw engine::InvalidData("catalogue without an \"entries\" array");
  std::vector<Entry> entries;
  for (const auto& item : *list) {
    Entry entry;
    entry.key = Text(item, "key", true);
    // Not required, so an absent or non-text kind comes back empty and falls to Template below.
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
    // The optional fields are skipped when they have the wrong type, and non-text items in their
    // lists are dropped one by one.
    if (const auto* labels = engine::json::Find(item, "labels"); labels && labels->is_array())
      for (const auto& label : *labels)
        if (label.is_string()) entry.labels.push_back(label.get<std::string>());
    if (const auto* size = engine::json::Find(item, "size"); size && size->is_number_integer())
      entry.size = size->get<std::int64_t>();
    if (const auto* needs = engine::json::Find(item, "bundles"); needs && needs->is_array())
      for (const auto& name : *needs)
        if (name.is_string()) entry.bundles.push_back(name.get<std::string>());
    entries.push_back(std::move(entry));
  }
  std::vector<Bundle> bundles;
  if (const auto* listed = engine::json::Find(root, "bundles"); listed && listed->is_array())
    for (const auto& item : *listed) bundles.push_back(ReadBundle(item));
  return ContentCatalog(std::move(entries), std::move(bundles));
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
  // An empty catalogue from a missing or unreadable file is kept as well, so the file isn't read
  // again until SetCurrent is given nullopt.
  if (!Override()) Override() = LoadFile(engine::Application::AppDataPath() + "/content/catalog.json");
  return *Override();
}

// Replacing the catalogue ends the life of the old entries, so pointers taken earlier through
// Current with Find or FindBundle must not be used afterwards.
void ContentCatalog::SetCurrent(std::optional<ContentCatalog> catalog) {
  Override() = std::move(catalog);
}

// With duplicate keys, which Parse doesn't reject, the first entry in the file wins.
const ContentCatalog::Entry* ContentCatalog::Find(std::string_view key) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
  return it == entries_.end() ? nullptr : &*it;
}

// Compares whole labels, case included, and stops at the first entry that has a match.
bool ContentCatalog::HasLabel(std::string_view label) const {
  return std::any_of(entries_.begin(), entries_.end(), [label](const Entry& e) {
    return std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end();
  });
}
