/*
 * Reads term tables and the language list from JSON, and answers term lookups in whichever
 * language is current. Loading parses outside the lock and swaps finished data in under it, so
 * readers on other threads see either the old table or the new one. One shared mutex guards the
 * tables, the list and the current code; lookups hold it shared and changes hold it exclusively. A
 * switch goes in a fixed order: current code, preferences, followers, then the change event. The
 * follower list has no lock of its own and relies on staying on one thread.
 */
#include "engine/localization/LocalizationManager.h"

#include <algorithm>
#include <mutex>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "engine/json/DepthLimit.h"
#include "engine/json/JsonLibrary.h"

namespace engine::localization {

int LocalizationManager::LoadFolder(const std::string& folder) {
  if (!fs::DirectoryExists(folder)) {
    Log::Warning("[LocalizationManager] No localization folder " + folder);
    return 0;
  }
  int loaded = 0;
  // Two levels of catching: a file that cannot be read costs only that file, while a failure of
  // the listing itself ends the loop but still returns the count reached so far.
  try {
    for (const auto& file : fs::GetFiles(folder, "*.json")) {
      std::string text;
      try {
        text = fs::ReadAllText(file);
      } catch (const Exception& e) {
        Log::Error("[LocalizationManager] " + e.Message());
        continue;
      }
      // The list file matches "*.json" as well, so it is taken out here; otherwise it would go to
      // LoadLanguage as a language called "languages". It does not add to the count.
      if (fs::GetFileName(file) == kLanguageListFile) {
        LoadLanguageList(text);
        continue;
      }
      if (LoadLanguage(fs::GetFileNameWithoutExtension(file), text)) ++loaded;
    }
  } catch (const Exception& e) {
    Log::Error("[LocalizationManager] " + e.Message());
  }
  return loaded;
}

bool LocalizationManager::LoadLanguage(const std::string& language, std::string_view json) {
  const nlohmann::json parsed = json::detail::ParseWithinDepthOrDiscarded<nlohmann::json>(json);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Error("[LocalizationManager] Terms of '" + language + "' are not a JSON object");
    return false;
  }
  Table table;
  for (const auto& [key, value] : parsed.items()) {
    if (!value.is_string()) {
      Log::Warning("[LocalizationManager] Term '" + key + "' of '" + language + "' is not a text");
      continue;
    }
    table.emplace(key, value.get<std::string>());
  }
  // Locked only once the table is built, so lookups wait for a move and not for parsing. The whole
  // table is replaced, including terms put there earlier by SetTerm.
  std::unique_lock lock(mutex_);
  tables_[language] = std::move(table);
  return true;
}

bool LocalizationManager::LoadLanguageList(std::string_view json) {
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) {
    Log::Error("[LocalizationManager] The language list is not a JSON array");
    return false;
  }
  std::vector<LanguageEntry> list;
  for (const auto& entry : parsed) {
    // For an entry that is not an object both iterators are end(). The condition below tests for
    // that before it dereferences either one, so its order matters.
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    const auto code = entry.is_object() ? entry.find("code") : entry.end();
    if (!entry.is_object() || name == entry.end() || code == entry.end() || !name->is_string() ||
        !code->is_string() || name->get<std::string>().empty() || code->get<std::string>().empty()) {
      Log::Warning("[LocalizationManager] A language list entry without a name or a code: " + entry.dump());
      continue;
    }
    list.push_back({name->get<std::string>(), code->get<std::string>()});
  }
  std::unique_lock lock(mutex_);
  // The new list takes over even when it is empty or every entry was skipped; only text that is
  // not an array leaves the old list in place.
  list_ = std::move(list);
  return true;
}

std::vector<std::string> LocalizationManager::LanguageNames() const {
  std::shared_lock lock(mutex_);
  std::vector<std::string> names;
  names.reserve(list_.size());
  for (const auto& entry : list_) names.push_back(entry.name);
  return names;
}

// The first entry wins when a name is listed twice. The code is returned as a copy because the
// list may be replaced once the lock is released.
std::string LocalizationManager::LanguageCode(std::string_view name) const {
  std::shared_lock lock(mutex_);
  for (const auto& entry : list_)
    if (entry.name == name) return entry.code;
  return {};
}

std::string LocalizationManager::CurrentLanguageName() const {
  std::shared_lock lock(mutex_);
  for (const auto& entry : list_)
    if (entry.code == current_) return entry.name;
  return {};
}

// LanguageCode has released its shared lock before SetLanguage asks for the exclusive one; holding
// both on one thread would deadlock. An empty code can only mean an unknown name, since the list
// never stores empty codes.
bool LocalizationManager::SetLanguageByName(std::string_view name) {
  const std::string code = LanguageCode(name);
  return !code.empty() && SetLanguage(code);
}

// Followers are not refreshed here either, so text already shown keeps its old language.
bool LocalizationManager::RestoreLanguage() {
  if (!Prefs::HasKey(kCurrentLanguageKey)) return false;
  const std::string saved = Prefs::GetString(kCurrentLanguageKey);
  std::unique_lock lock(mutex_);
  if (tables_.find(saved) == tables_.end()) return false;
  current_ = saved;
  return true;
}

// A language without a table gets one here, which is enough for HasLanguage and SetLanguage to
// accept it.
void LocalizationManager::SetTerm(const std::string& language, const std::string& key, std::string text) {
  std::unique_lock lock(mutex_);
  tables_[language][key] = std::move(text);
}

std::vector<std::string> LocalizationManager::Languages() const {
  std::shared_lock lock(mutex_);
  std::vector<std::string> codes;
  for (const auto& [code, table] : tables_) codes.push_back(code);
  return codes;
}

bool LocalizationManager::HasLanguage(std::string_view language) const {
  std::shared_lock lock(mutex_);
  return tables_.find(language) != tables_.end();
}

std::string LocalizationManager::CurrentLanguage() const {
  std::shared_lock lock(mutex_);
  return current_;
}

bool LocalizationManager::SetLanguage(const std::string& language) {
  {
    std::unique_lock lock(mutex_);
    // The table is checked before the equality below, so asking for "en" while it is current but
    // not loaded still answers false.
    if (tables_.find(language) == tables_.end()) return false;
    if (current_ == language) return true;
    current_ = language;
  }
  Prefs::SetString(kCurrentLanguageKey, language);
  // Outside the lock: followers and handlers read terms.
  RefreshFollowers();
  OnLanguageChanged.Raise();
  return true;
}

void LocalizationManager::Follow(void* owner, void (*refresh)(void*)) {
  // Nothing filters duplicates: an owner added twice is refreshed twice, and each Unfollow removes
  // only its earliest entry.
  followers_.push_back({owner, refresh});
}

void LocalizationManager::Unfollow(void* owner) {
  const auto it = std::find_if(followers_.begin(), followers_.end(),
                               [owner](const Follower& f) { return f.owner == owner; });
  if (it != followers_.end()) followers_.erase(it);
}

void LocalizationManager::RefreshFollowers() {
  // A refresh may switch labels on or off: the followers at the change are refreshed, each one only while
  // it still follows, and one that begins to follow meanwhile reads the new language as it starts.
  const std::vector<Follower> followers = followers_;
  for (const Follower& f : followers) {
    // The live list is searched again before each call because an earlier refresh may have removed
    // this follower, and its owner pointer may no longer be valid.
    const bool still = std::any_of(followers_.begin(), followers_.end(), [&](const Follower& live) {
      return live.owner == f.owner && live.refresh == f.refresh;
    });
    if (still) f.refresh(f.owner);
  }
}

std::optional<std::string> LocalizationManager::TryGetTerm(std::string_view key) const {
  std::string term;
  if (!TryCopyTerm(key, term)) return std::nullopt;
  return term;
}

bool LocalizationManager::TryCopyTerm(std::string_view key, std::string& out) const {
  std::shared_lock lock(mutex_);
  const auto table = tables_.find(current_);
  if (table == tables_.end()) return false;
  const auto term = table->second.find(key);
  if (term == table->second.end()) return false;
  // Copied while the lock is still held, since a writer could replace the string as soon as it is
  // released.
  out.assign(term->second);
  return true;
}

std::string LocalizationManager::GetTerm(std::string_view key) const {
  auto term = TryGetTerm(key);
  return term ? std::move(*term) : std::string(key);
}

}  // namespace engine::localization
