#pragma once

#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine::localization {

// Terms tables by language and the current language. A language is a code ("en", "ru") and its table
// a flat JSON object from term key ("Main/thousands_short") to text, one file per language named after
// the code (data/localization/en.json). Safe from any thread; the change event runs on the thread that
// switched the language.
class LocalizationManager {
 public:
  static constexpr const char* kDefaultLanguage = "en";

  // Loads every "<code>.json" of the folder; a file that does not parse is logged and skipped. Answers
  // how many languages were loaded. A missing folder loads nothing.
  int LoadFolder(const std::string& folder);
  // Adds or replaces the table of `language` from JSON text; false (and a log line) when the text is
  // not an object of strings. Non-string values are skipped with a warning.
  bool LoadLanguage(const std::string& language, std::string_view json);
  // Adds or replaces one term, for code-made tables and tests.
  void SetTerm(const std::string& language, const std::string& key, std::string text);

  // Codes of the loaded languages, sorted.
  std::vector<std::string> Languages() const;
  bool HasLanguage(std::string_view language) const;

  // "en" until changed, even before that table is loaded.
  std::string CurrentLanguage() const;
  // False, changing nothing, for a language without a table. Raises OnLanguageChanged when the
  // language differs from the current one.
  bool SetLanguage(const std::string& language);

  // The text of the current language; nothing when the key has no term there.
  std::optional<std::string> TryGetTerm(std::string_view key) const;
  // The text, or the key itself when the term is missing.
  std::string GetTerm(std::string_view key) const;

  Event<> OnLanguageChanged;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  mutable std::shared_mutex mutex_;
  std::map<std::string, Table, std::less<>> tables_;
  std::string current_ = kDefaultLanguage;
};

}  // namespace engine::localization
