/*
 * Declares the provider of stat and upgrade texts, which turns each request into a localization
 * key and sends it through one private look-up.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/IStatsLocalizationProvider.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

class ILocalization;

class StatsLocalizationProvider final : public IStatsLocalizationProvider, public IInitializable {
 public:
  /* A prefix, completed with the stat type's name, as StatKey is; UpgradeMaxKey and UpgradeKey are
     whole keys. */
  static constexpr const char* StatNameKey = "Main/stat.name.";
  static constexpr const char* UpgradeMaxKey = "Main/upgrade.max";
  static constexpr const char* UpgradeKey = "Main/upgrade";
  static constexpr const char* StatKey = "Main/stat.";

  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IStatsLocalizationProvider, IInitializable>;

  explicit StatsLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : _localization(std::move(localization)) {}

  /* Nothing to prepare, as each text is looked up when it is asked for. */
  void Initialize() override {}
  std::string UpgradeMaxLocalized() override;
  std::string UpgradeLocalized();
  std::string GetStatName(EStatType type) override;
  std::string GetStat(EStatType type) override;

 private:
  std::string Get(const std::string& key);
  std::shared_ptr<ILocalization> _localization;
};
