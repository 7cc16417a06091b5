/*
 * Runs the booted game's server clock against two backends: none at all, and a local server that
 * answers once with a time and then with 404. The first test counts failed tries over game time.
 * The second puts the server's address into the current settings before launch, then follows the
 * clock from synced to disabled through its state, its log and the stored prefs. Waits on the
 * server use real time, the others game time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "core/IServerClock.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Network.h"
#include "tests/support/FakeJsonServer.h"

namespace server_clock_in_game_test {

using ServerClockInGameTest = CopiedDataBootTest;

// Without a meta server the clock starts on device time, fails with "No meta url" and backs off.
TEST_F(ServerClockInGameTest, WithoutAMetaServerTheGameRunsOnDeviceTimeAndBacksOff) {
  // The capture has to exist before the boot, or the clock's start line would be missed.
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(log.Contains("[ServerClock] started, initial deviceOffset=0.000s")) << log.Dump();
  // Tries fall at about 0, 2 and 6 s, so a stop at 6.5 s sees three failures, well before the next
  // at about 14 s.
  h->RunFor(2 + 4 + 0.5);
  EXPECT_EQ(log.Lines(engine::LogType::Warning).size() >= 3, true);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[ServerClock] sync failed #1: code=0 No meta url"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[ServerClock] sync failed #2: code=0 No meta url"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[ServerClock] sync failed #3: code=0 No meta url"));
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "[ServerClock] sync failed #4: code=0 No meta url"))
      << "the fourth try waits 8 s";
  auto clock = h->AppContainer()->Resolve<IServerClock>();
  EXPECT_EQ(clock->State(), EServerClockState::Unverified);
  Quit(*h);
}

// Pointed at a local meta server, the clock syncs, remembers the offset and tolerance, and a 404 turns
// server time off for the rest of the run.
TEST_F(ServerClockInGameTest, AMetaServerSyncsTheClockAndA404TurnsServerTimeOff) {
  testing_support::FakeJsonServer meta;
  meta.Start();
  const std::int64_t serverMs = start.ToUnixMilliseconds() + 90'000;
  // The answers are given in order: the first sync gets the time, the requested one further down
  // gets the 404.
  meta.On("GET", "/api/v1/time",
          {testing_support::ServerAnswer::Json(
               200, R"({"unixTimeMs":)" + std::to_string(serverMs) + R"(,"toleranceSeconds":30})"),
           testing_support::ServerAnswer::Json(404, R"({"error":"gone"})")});
  auto root = sdk::SdkSettings::LoadFrom(folder.string() + "/settings")->Root();
  root["backend"]["metaBaseUrl"]["Dev"] = meta.BaseUrl();
  sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson(root));

  engine::LogCapture log;
  auto h = Launch(start);
  sdk::http::Network::SetOffline(false);
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[ServerClock] synced: "); }, 20)) << log.Dump();
  ASSERT_TRUE(h->RunUntil([] { return Game::GameIsReady(); }));
  auto clock = h->AppContainer()->Resolve<IServerClock>();
  EXPECT_EQ(clock->State(), EServerClockState::Synced);
  EXPECT_EQ(clock->ToleranceSeconds(), 30);
  EXPECT_TRUE(clock->ClockDrifted()) << "90 s ahead with a tolerance of 30 s";
  std::int64_t offsetMs = 0;
  // The offset is stored as text, and stoll throws on text without a number, so a missing value
  // fails here.
  ASSERT_NO_THROW(offsetMs = std::stoll(engine::Prefs::GetString("server_time_device_offset_ms")));
  // The server's time plus half the RTT, minus the device time that passed meanwhile: near 90 s.
  EXPECT_GT(offsetMs, 80'000);
  // If 3 s of device time passed before the sync, the offset is about 87,000 ms. The extra 100 ms
  // leaves room for half the round trip.
  EXPECT_LE(offsetMs, 90'100);
  EXPECT_EQ(engine::Prefs::GetInt("server_time_tolerance_s"), 30);
  // The log shows seconds, so 87 s begins with 8 and 90.02 s with 9.
  EXPECT_TRUE(log.ContainsPart("[ServerClock] synced: deviceOffset=8") ||
              log.ContainsPart("[ServerClock] synced: deviceOffset=9"))
      << log.Dump();

  clock->RequestSync();
  ASSERT_TRUE(h->PumpRealTime([&] { return clock->State() == EServerClockState::Disabled; }, 20))
      << log.Dump();
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning, "[ServerClock] 404 — server time disabled for this session"));
  // Neither a long stretch of game time nor an explicit request may reach the server once the
  // clock is disabled.
  h->RunFor(400);
  clock->RequestSync();
  // The condition is never met, so this pumps the full 0.3 s and gives a stray request time to
  // arrive before the hits are counted.
  h->PumpRealTime([] { return false; }, 0.3);
  EXPECT_EQ(meta.Hits("GET", "/api/v1/time"), 2u) << "no further requests";
  Quit(*h);
  // Settings and the offline switch are static and outlive this harness, so they are set back for
  // tests that run later in the process.
  sdk::SdkSettings::SetCurrent(nullptr);
  sdk::http::Network::SetOffline(true);
}

}  // namespace server_clock_in_game_test
