#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "sdk/web/QuvixWebGLLib.h"

namespace web_bridge_in_game_test {

class WebBridgeInGameTest : public BootedGameRuns {};

// This build has no web page: the bridge the game's container holds logs each request and ends it at once
// with the rejection, and a queued event is rejected the same way, leaving the sender idle.
TEST_F(WebBridgeInGameTest, TheBridgeOfTheRunningGameRejectsEveryCallAtOnceWithoutAPage) {
  auto h = Boot(start);
  ASSERT_TRUE(Game::GameIsReady());
  const auto bridge = h->AppContainer()->Resolve<sdk::web::QuvixWebGLLib>();
  ASSERT_TRUE(bridge);
  EXPECT_EQ(bridge, h->AppContainer()->Resolve<sdk::web::QuvixWebGLLib>());

  engine::LogCapture log;
  auto info = bridge->SdkGetInfo();
  ASSERT_TRUE(info.IsFailed());
  try {
    info.Result();
    ADD_FAILURE() << "no rejection";
  } catch (const sdk::web::QuvixLibJsException& rejection) {
    EXPECT_EQ(rejection.Message(), "QuvixWebGLLib not working on this platform");
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[sdk.QuvixWebGLLib] Requesting GetInfo")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Received GetInfo result"));

  bridge->SdkSendZentEvent(std::string_view(R"({"event":"level_up"})"));
  EXPECT_TRUE(log.ContainsPart(R"([sdk.QuvixWebGLLib] Sending zent event: {"event":"level_up"})")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[sdk.QuvixWebGLLib] QuvixWebGLLib not working on this platform"))
      << log.Dump();
  EXPECT_FALSE(bridge->IsSendingZentEvents());
  h->RunFrames(3);
  EXPECT_TRUE(Game::GameIsReady());
}

}  // namespace web_bridge_in_game_test
