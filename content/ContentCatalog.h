#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"

// The content catalogue shipped in data/content/catalog.json: every asset the game loads by reference,
// what it is (a template, a scene or a data file), the name it resolves to and the content groups
// (labels) it belongs to. A data entry's target is a JSON file under the content folder, named by a
// relative path that stays inside it.
//
//   {"entries": [{"key": "view_settings", "kind": "template", "target": "SettingsScreen",
//                 "labels": ["ui_common"], "size": 20480, "bundles": ["ui_common"]},
//                {"key": "furniture_beds", "kind": "data", "target": "furniture/beds.json"}],
//    "bundles": [{"name": "ui_common", "url": "https://cdn.example/b1/ui_common.bundle", "size": 20480,
//                 "sha256": "<64 hex digits>"}]}
//
// A bundle's URL is baked for one content network and rewritten for the network in force when it is
// fetched; a URL that names no network (a path inside the content folder) is one of the build's own files,
// which counts as cached. A bundle without a size or SHA-256 is refused when the catalogue is read (the
// error names it), and the labels that need it fail when they are asked for.
class ContentCatalog {
 public:
  enum class Kind { Template, Scene, Data };

  struct Entry {
    std::string key;
    Kind kind = Kind::Template;
    // The registered template key or scene name the entry resolves to; for data, the file's path
    // relative to the content folder.
    std::string target;
    std::vector<std::string> labels;
    std::int64_t size = 0;
    // Names of the bundles the entry needs.
    std::vector<std::string> bundles;
  };

  struct Bundle {
    std::string name;
    // The baked URL, or a path inside the content folder for the build's own files.
    std::string url;
    std::int64_t size = 0;
    // Lower-case hex.
    std::string sha256;
    // Why the catalogue refused the bundle; empty for a usable one.
    std::string refusal;

    // A path inside the content folder rather than a URL of a network.
    bool IsBuiltIn() const;
  };

  ContentCatalog() = default;
  explicit ContentCatalog(std::vector<Entry> entries, std::vector<Bundle> bundles = {})
      : entries_(std::move(entries)), bundles_(std::move(bundles)) {}

  // Throws JsonReaderError or InvalidData on a malformed catalogue.
  static ContentCatalog Parse(std::string_view text);
  // An empty catalogue when the file is missing; a malformed one is logged and read as empty.
  static ContentCatalog LoadFile(const std::string& path);

  // The catalogue of this run: data/content/catalog.json, read on first use.
  static const ContentCatalog& Current();
  // Tests and content reloads put another in place; nullopt goes back to the shipped file.
  static void SetCurrent(std::optional<ContentCatalog> catalog);

  const Entry* Find(std::string_view key) const;
  bool HasLabel(std::string_view label) const;
  const std::vector<Entry>& Entries() const { return entries_; }
  const Bundle* FindBundle(std::string_view name) const;
  const std::vector<Bundle>& Bundles() const { return bundles_; }

 private:
  std::vector<Entry> entries_;
  std::vector<Bundle> bundles_;
};
