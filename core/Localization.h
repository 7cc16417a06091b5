#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/localization/LocalizationManager.h"

// The least of the game's localization service that the core utilities read; the accounts and
// platform services subsystem replaces it with its full service.
class ILocalization {
 public:
  virtual ~ILocalization() = default;
  // The text of the key in the current language; "#key#" (and a warning) when there is none. Never empty
  // for a missing key.
  virtual std::string Get(std::string_view key) = 0;

  // After the language changed.
  engine::Event<> OnLanguageChange;
};

// ILocalization over the engine's terms tables.
class Localization final : public ILocalization {
 public:
  using Inject = engine::di::Deps<engine::localization::LocalizationManager>;
  using Interfaces = engine::di::Implements<ILocalization>;

  explicit Localization(std::shared_ptr<engine::localization::LocalizationManager> manager);
  ~Localization() override;
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  std::string Get(std::string_view key) override;

 private:
  std::shared_ptr<engine::localization::LocalizationManager> manager_;
  engine::SubscriptionToken languageSubscription_ = 0;
};
