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
// the code (data/localization/en.json). The enabled languages, each a name ("Russian") and its code,
// come in the data's order from "languages.json" of the same folder. The current language is kept in
// the preferences and restored by RestoreLanguage. Terms are read safely from any thread; the language
// is switched and restored on the main thread, as the preferences are, and the change event runs there.
class LocalizationManager {
 public:
  static constexpr const char* kDefaultLanguage = "en";
  static constexpr const char* kLanguageListFile = "languages.json";
  // The preferences key of the current language's code.
  static constexpr const char* kCurrentLanguageKey = "Localization.CurrentLanguage";

  struct LanguageEntry {
    std::string name;
    std::string code;
    bool operator==(const LanguageEntry&) const = default;
  };

  // Loads the language list and every "<code>.json" of the folder; a file that does not parse is logged
  // and skipped. Answers how many languages' terms were loaded. A missing folder loads nothing.
  int LoadFolder(const std::string& folder);
  // Replaces the language list from a JSON array of {"name", "code"} objects; false (and a log line)
  // when the text is not such an array. Entries without a name or a code are skipped with a warning.
  bool LoadLanguageList(std::string_view json);
  // The enabled languages' names in the data's order.
  std::vector<std::string> LanguageNames() const;
  // The code of a language name of the list; empty when the list has no such name.
  std::string LanguageCode(std::string_view name) const;
  // The list's name of the current language's code; empty when the list does not name it.
  std::string CurrentLanguageName() const;
  // SetLanguage with the code of a listed name; false for a name outside the list.
  bool SetLanguageByName(std::string_view name);
  // Makes the language saved in the preferences current, without the change event; false, changing
  // nothing, when none is saved or it has no table.
  bool RestoreLanguage();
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
  // False, changing nothing, for a language without a table. When the language differs from the
  // current one: keeps it in the preferences and raises OnLanguageChanged.
  bool SetLanguage(const std::string& language);

  // The text of the current language; nothing when the key has no term there.
  std::optional<std::string> TryGetTerm(std::string_view key) const;
  // The text of the current language assigned to `out`, so that a buffer kept from call to call takes no
  // allocation once it has room; false, leaving `out` as it was, when the key has no term there.
  bool TryCopyTerm(std::string_view key, std::string& out) const;
  // The text, or the key itself when the term is missing.
  std::string GetTerm(std::string_view key) const;

  Event<> OnLanguageChanged;

  // A text that follows the language (a label showing a term): after each change `refresh(owner)` runs for
  // every follower, in the order they began to follow, before OnLanguageChanged's handlers. Main thread
  // only. A list rather than an event subscription, since labels follow and stop as they are switched on and
  // off: that takes no allocation once the list has room.
  void Follow(void* owner, void (*refresh)(void*));
  void Unfollow(void* owner);

 private:
  struct Follower {
    void* owner;
    void (*refresh)(void*);
  };
  void RefreshFollowers();

  using Table = std::map<std::string, std::string, std::less<>>;

  mutable std::shared_mutex mutex_;
  std::map<std::string, Table, std::less<>> tables_;
  std::vector<LanguageEntry> list_;
  std::string current_ = kDefaultLanguage;
  std::vector<Follower> followers_;
};

}  // namespace engine::localization
