#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

// The icon bundles the build ships, read from one content file: each bundle is a data asset named after its
// catalogue template, so a loaded template resolves to its bundle. A bundle that names an unknown item
// type, size or rarity is refused when the file is read (logged, naming it) and is not in the build.
class ItemVisualBundles {
 public:
  // Reads `path`; an unreadable file gives an empty set and logs it.
  static std::shared_ptr<ItemVisualBundles> Load(const std::string& path);
  // Reads the text of a bundles file; `source` names it in log lines.
  static std::shared_ptr<ItemVisualBundles> Parse(const std::string& text, const std::string& source);

  // The bundle of that type named `name`; null when there is none.
  template <class Bundle>
  std::shared_ptr<const Bundle> Find(const std::string& name) const {
    auto it = bundles_.find(name);
    if (it == bundles_.end() || it->second.first != std::type_index(typeid(Bundle))) return nullptr;
    return std::static_pointer_cast<const Bundle>(it->second.second);
  }
  template <class Bundle>
  void Add(std::string name, std::shared_ptr<const Bundle> bundle) {
    bundles_.insert_or_assign(std::move(name), std::pair<std::type_index, std::shared_ptr<const void>>(
                                                   std::type_index(typeid(Bundle)), std::move(bundle)));
  }
  // Registers a template of every bundle's name, for the content catalogue to resolve.
  void RegisterTemplates() const;

  // The installer's asset references by field name ("_currencyIconBundle"), as the file gives them.
  std::map<std::string, std::string> references;

 private:
  std::map<std::string, std::pair<std::type_index, std::shared_ptr<const void>>> bundles_;
};
