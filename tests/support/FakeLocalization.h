/*
 * Serves localized text from an in-memory table that tests fill directly through the public
 * fields. The current language selects both the reported code and the inner map that lookups read.
 * SetLanguage finishes its work synchronously through Switch, so its returned task is already
 * complete.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "core/ILocalization.h"

// Terms by key in one current language; a missing key reads "#key#". Switching raises the change event.
class FakeLocalization final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return language == DeviceLanguage::Russian ? "ru" : "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return language; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage next) override {
    Switch(next);
    return engine::CompletedTask();
  }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English, DeviceLanguage::Russian}; }
  std::string Get(std::string_view key) override {
    // Indexing with [] adds an empty table for a language that has none, so the lookup then
    // misses: "play" reads "#play#".
    const auto found = terms[language].find(std::string(key));
    return found == terms[language].end() ? "#" + std::string(key) + "#" : found->second;
  }
  // The arguments are ignored, so placeholders in a term come back unfilled.
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return Get(key); }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override { ++configured; }

  void Switch(DeviceLanguage next) {
    // Listeners hear nothing when the language stays the same. Otherwise the field changes before
    // the event, so handlers already read the new language.
    if (next == language) return;
    language = next;
    changed.Raise();
  }

  DeviceLanguage language = DeviceLanguage::English;
  std::map<DeviceLanguage, std::map<std::string, std::string>> terms;
  engine::Event<> changed;
  int configured = 0;
};
