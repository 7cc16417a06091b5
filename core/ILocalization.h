#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/numeric/Value.h"
#include "engine/task/Task.h"
#include "core/DeviceLanguage.h"

// Every text the player sees, looked up by key ("Main/notifications.title") in the current language, and
// the languages the terms data offers.
class ILocalization {
 public:
  virtual ~ILocalization() = default;

  // The terms package's code of its current language ("ru").
  virtual std::string GetCurrentLanguageCode() = 0;
  // The package's code of a language name ("Russian" gives "ru"); empty for a name it does not list.
  virtual std::string GetLanguageCode(std::string_view languageName) = 0;
  // Raised after the package's current language changed.
  virtual engine::Event<>& OnLanguageChange() = 0;
  // The package's current language name read as a DeviceLanguage; Unknown when it is no member name.
  virtual DeviceLanguage CurrentLanguage() = 0;
  // Always English.
  virtual DeviceLanguage DefaultLanguage() = 0;
  // Switches the language; no event when it is already current.
  virtual engine::Task<> SetLanguage(DeviceLanguage language) = 0;
  // The enabled languages in the data's order, fixed after the first call.
  virtual std::vector<DeviceLanguage> GetAllLanguages() = 0;
  // The text of the key in the current language; "#key#" (and a red warning) when there is none. Never
  // empty for a missing key.
  virtual std::string Get(std::string_view key) = 0;
  // Get(key) assigned to `out`: a buffer kept from call to call takes no allocation once it has room where
  // the implementation reads its terms in place.
  virtual void GetInto(std::string_view key, std::string& out) { out = Get(key); }
  // Get(key) composite-formatted with the arguments ("{0}", "{1}", ...); "#key#" for a missing key. Never
  // throws: an item without its argument or malformed stays as written, with a warning.
  virtual std::string GetFormat(std::string_view key, std::span<const engine::Value> args) = 0;
  // Get(key) with every occurrence of `pattern` replaced by `replacement`.
  virtual std::string GetAndReplace(std::string_view key, std::string_view pattern,
                                    std::string_view replacement) = 0;
  // On a new installation, chooses the first language and applies it.
  virtual void ConfigureLanguage() = 0;
};
