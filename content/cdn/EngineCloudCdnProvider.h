/*
 * Declares the network whose URLs hold the badge and the file behind two fixed tokens. Parsing and
 * building share the tokens and the configured prefix, so changing a token alters both at once,
 * and URLs baked with the former token are no longer recognised.
 */
#pragma once

#include <memory>

#include "content/cdn/CdnRoutingSettings.h"
#include "content/cdn/ICdnProvider.h"
#include "engine/di/Deps.h"

// The engine cloud's content service: prefix + "/release_by_badge/" + badge +
// "/entry_by_path/content/?path=" + file.
class EngineCloudCdnProvider final : public ICdnProvider {
 public:
  // Starts with a slash, so a prefix that ends in one gives a double slash.
  static constexpr std::string_view BadgeToken = "/release_by_badge/";
  static constexpr std::string_view FileToken = "/entry_by_path/content/?path=";

  using Inject = engine::di::Deps<EngineCloudProviderConfig>;
  using Interfaces = engine::di::Implements<ICdnProvider>;

  explicit EngineCloudCdnProvider(std::shared_ptr<EngineCloudProviderConfig> config)
      : _config(std::move(config)) {}

  ECdnProvider Provider() const override { return ECdnProvider::EngineCloud; }
  std::string DisplayCode() const override { return "E"; }
  std::string HealthProbeUrl() const override { return _config->UrlPrefix; }
  std::optional<CdnAssetLocation> TryParse(std::string_view url) const override;
  std::string BuildUrl(const CdnAssetLocation& location) const override;

 private:
  std::shared_ptr<EngineCloudProviderConfig> _config;
};
