#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "content/ContentCatalog.h"
#include "engine/codec/Sha256.h"
#include "engine/fs/File.h"
#include "engine/text/Text.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Network.h"
#include "tests/support/FakeContentServer.h"

// The shipped game on a local content network: a copied data folder whose routing settings point at the
// fake server's country service and networks (routing on, "RU" to Yandex, the rest to the engine cloud) and
// whose catalogue lists bundles the server sends. A test serves its files, starts the server, then calls
// RouteToServer and AddBundles.
class RoutedContentBootTest : public CopiedDataBootTest {
 protected:
  ~RoutedContentBootTest() override {
    ContentCatalog::SetCurrent(std::nullopt);
    sdk::SdkSettings::SetCurrent(nullptr);
    sdk::http::Network::SetOffline(false);
  }

  // Writes the routing settings for the started server.
  void RouteToServer() {
    engine::fs::WriteAllText(copy.Path() + "/settings/cdn_routing.json", R"({
      "_enabled": true, "_geoServiceUrl": ")" + server.BaseUrl() + R"(/country",
      "_defaultProvider": "EngineCloud",
      "_countryRoutes": [{"CountryCode": "RU", "Provider": "Yandex"}, {"CountryCode": "*", "Provider": "EngineCloud"}],
      "_yandex": {"UrlPrefix": ")" + server.YandexPrefix() + R"("},
      "_engineCloud": {"UrlPrefix": ")" + server.EngineCloudPrefix() + R"("}})");
    sdk::SdkSettings::SetCurrent(nullptr);
  }

  // Replaces `entry` (a piece of one catalogue entry) by `changedEntry` and adds a bundle for each (name,
  // body), with the body's size and hash, ahead of the catalogue's bundles.
  void AddBundles(const std::string& entry, const std::string& changedEntry,
                  const std::vector<std::pair<std::string, const std::string*>>& bundles) {
    const std::string catalogPath = copy.Path() + "/content/catalog.json";
    std::string catalog = engine::fs::ReadAllText(catalogPath);
    EXPECT_NE(catalog.find(entry), std::string::npos) << "the shipped catalogue has " << entry;
    catalog = engine::text::Replace(catalog, entry, changedEntry);
    std::string added;
    for (const auto& [name, body] : bundles) added += BundleEntry(name, *body) + ",\n";
    catalog = engine::text::Replace(catalog, "  \"bundles\": [\n", "  \"bundles\": [\n" + added);
    engine::fs::WriteAllText(catalogPath, catalog);
    ContentCatalog::SetCurrent(std::nullopt);
  }

  testing_support::FakeContentServer server;

 private:
  std::string BundleEntry(const std::string& name, const std::string& body) const {
    return R"(    {"name": ")" + name + R"(", "url": ")" + server.EngineCloudPrefix() +
           "/release_by_badge/b1/entry_by_path/content/?path=" + name + R"(.bundle", "size": )" +
           std::to_string(body.size()) + R"(, "sha256": ")" + engine::Sha256Hex(body) + R"("})";
  }
};
