/*
 * Looks texts up in the engine's manager and passes its language changes on to OnLanguageChange;
 * the handler captures this object, so the destructor must remove it from the longer-lived
 * manager.
 */
#include "core/Localization.h"

#include "engine/Log.h"

Localization::Localization(std::shared_ptr<engine::localization::LocalizationManager> manager)
    : manager_(std::move(manager)) {
  languageSubscription_ = manager_->OnLanguageChanged.Subscribe([this] { OnLanguageChange.Raise(); });
}

Localization::~Localization() {
  manager_->OnLanguageChanged.Unsubscribe(languageSubscription_);
}

std::string Localization::Get(std::string_view key) {
  if (auto term = manager_->TryGetTerm(key)) return std::move(*term);
  engine::Log::Warning("Warning: Localization key " + std::string(key) + " not found");
  return "#" + std::string(key) + "#";
}
