#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "backend/auth/ServerSession.h"
#include "board/EHeroState.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "core/ETileState.h"
#include "core/VezaDB.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "sdk/http/Network.h"
#include "tests/support/FakeMetaServer.h"
#include "ui/OverlayUI.h"

namespace server_profile_refresh_in_game_test {

using testing_support::FakeMetaServer;

// The booted game signing in to a local meta server that holds the player's profile from another device.
class ServerProfileRefreshInGameTest : public BootedGameRuns {
 protected:
  ServerProfileRefreshInGameTest() {
    ServerSession::Testing::Reset();
    sdk::http::Network::SetOffline(false);
  }
  ~ServerProfileRefreshInGameTest() override {
    ServerSession::Testing::Reset();
    sdk::http::Network::SetOffline(false);
  }

  void SignIn(const std::string& uuid) {
    sdk::http::Network::SetOffline(false);
    AuthResolveResponse response;
    response.Uuid = uuid;
    response.Meta = MetaServerInfo{std::string("local"), server.BaseUrl(), std::string("1")};
    response.ConnectToken = std::string("tok");
    response.ConnectTokenExpiresInSeconds = 3600;
    ServerSession::Set(response);
  }
  // Every model of the running game, as the profile sync uploads them.
  static std::string ProfileModels() {
    std::string models = "[";
    for (const auto& storage : Service<IPlayerDataStorageController>()->GetPlayerDataStorages()) {
      const auto token = storage->GetJsonToken();
      if (!token) continue;
      if (models.size() > 1) models += ',';
      models += engine::json::Write(*token);
    }
    return models + "]";
  }
  // The board's kiosks by id, with the state each is drawn in; "undrawn" when its look is not its state's.
  static std::map<std::string, std::string> DrawnKiosks() {
    std::map<std::string, std::string> kiosks;
    for (MapTile* tile : Game::inst->map->tiles) {
      auto* kiosk = dynamic_cast<MapTile_Kiosk*>(tile);
      if (!kiosk) continue;
      const TileStateVisual* look = VezaDB::GetTileStateVisual(kiosk->State());
      const bool drawn = look && kiosk->modelRenderer && kiosk->modelRenderer->sharedMaterial() == look->material;
      kiosks[kiosk->tileID] = drawn ? engine::Enum::ToString(kiosk->State()) : "undrawn";
    }
    return kiosks;
  }
  // The tile the hero stands on once it rests; empty while it moves.
  static std::string HeroStandsOn() {
    const HeroBehaviour* hero = Game::inst ? Game::inst->hero.get() : nullptr;
    if (!hero || hero->state != EHeroState::None || !hero->CurrentTile()) return {};
    return hero->CurrentTile()->tileID;
  }
  static std::string RoublesShown() {
    for (const CurrencyView& slot : OverlayUI::Current()->currencyViews)
      if (slot.type == EItemType::RUB) return slot.text->text();
    return "?";
  }

  FakeMetaServer server;
};

// The profile of a player who walked the hero on and bought the district's kiosks comes from the server after
// sign-in on a new install: the ready board takes it over behind the load screen, with the hero on the
// profile's tile, the kiosks drawn as bought and the profile's roubles shown, and GameReloaded is heard once.
TEST_F(ServerProfileRefreshInGameTest, AServerProfileAppliedAfterSignInRedrawsTheRunningBoardWithItsKiosksAndRoubles) {
  std::string models;
  std::map<std::string, std::string> boughtKiosks;
  std::int32_t roubles = 0;
  {
    auto h = Boot(start);
    const auto console = Service<engine::console::DebugConsole>();
    ASSERT_TRUE(console->Execute("map_goto T1_03").ok);
    ASSERT_TRUE(h->RunUntil([] { return HeroStandsOn() == "T1_03"; }, 30 * 60));
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    Economy::Add(CurrencyContainer::RUB(12345));
    h->RunFrames(3);
    boughtKiosks = DrawnKiosks();
    ASSERT_FALSE(boughtKiosks.empty());
    for (const auto& [id, state] : boughtKiosks) ASSERT_EQ(state, "Acquired") << id;
    roubles = Economy::Get(EItemType::RUB).amount;
    models = ProfileModels();
    Quit(*h);
  }
  // A new install of the same player: no local saves, and no copy in the cloud storage to offer at start (the
  // profile comes from the server alone).
  std::filesystem::remove_all(data.Path() + "/PlayerData");
  std::filesystem::remove_all(data.Path() + "/sdk/storage");
  server.ServeProfile("acc-refresh", models).AcceptUploads("2026-03-10T13:00:05Z");
  server.Start();

  engine::LogCapture log;
  auto h = Boot(start + engine::TimeSpan::FromSeconds(3600));
  ASSERT_EQ(HeroStandsOn(), "X1");
  for (const auto& [id, state] : DrawnKiosks()) ASSERT_EQ(state, "Neutral") << id;
  ASSERT_NE(Economy::Get(EItemType::RUB).amount, roubles);
  int reloaded = 0;
  Game::inst->GameReloaded.Subscribe([&] { ++reloaded; });

  SignIn("acc-refresh");
  ASSERT_TRUE(h->PumpRealTime([&] { return reloaded > 0; }, 30)) << log.Dump();
  EXPECT_TRUE(log.Contains("[MetaProfileSyncController] profile applied from server."));
  h->RunFrames(3);
  // The board was set up again from the replaced saves: the hero stands where the profile left it.
  EXPECT_EQ(HeroStandsOn(), "T1_03");
  EXPECT_EQ(DrawnKiosks(), boughtKiosks);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, roubles);
  EXPECT_EQ(RoublesShown(), "<sprite name=\"RUB\" > " + std::to_string(roubles));
  EXPECT_TRUE(Game::GameIsReady());
  h->PumpRealTime([] { return false; }, 1);
  EXPECT_EQ(reloaded, 1);
  EXPECT_FALSE(log.ContainsPart("ApplyCloudSaveAndRefreshAsync failed")) << log.Dump();
  Quit(*h);
}

}  // namespace server_profile_refresh_in_game_test
