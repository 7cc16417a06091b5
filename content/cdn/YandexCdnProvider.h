/*
 * Describes one CDN provider whose URLs are built from, and matched against, a shared config that
 * is read at each call, so a changed prefix takes effect at once.
 */
#pragma once

#include <memory>

#include "content/cdn/CdnRoutingSettings.h"
#include "content/cdn/ICdnProvider.h"
#include "engine/di/Deps.h"

// The Yandex bucket: prefix + "/" + badge + "/" + file.
class YandexCdnProvider final : public ICdnProvider {
 public:
  using Inject = engine::di::Deps<YandexProviderConfig>;
  using Interfaces = engine::di::Implements<ICdnProvider>;

  explicit YandexCdnProvider(std::shared_ptr<YandexProviderConfig> config) : _config(std::move(config)) {}

  ECdnProvider Provider() const override { return ECdnProvider::Yandex; }
  std::string DisplayCode() const override { return "Y"; }
  // The bare prefix, without badge or file.
  std::string HealthProbeUrl() const override { return _config->UrlPrefix; }
  // Gives no location unless a non-empty file follows the badge.
  std::optional<CdnAssetLocation> TryParse(std::string_view url) const override;
  std::string BuildUrl(const CdnAssetLocation& location) const override;

 private:
  std::shared_ptr<YandexProviderConfig> _config;
};
