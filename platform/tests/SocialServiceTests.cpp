/*
 * Checks which social service gets installed and how the SDK-backed one starts. SocialInstaller
 * uses the SDK when one is bound and available and otherwise installs a dummy; either way both
 * service interfaces resolve to one object. Init on the real service starts the SDK if needed and
 * then sends an activation, and the fake SDK counts both.
 */
#include "platform/SocialService.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "sdk/social/SocialSdk.h"

namespace social_service_tests {

TEST(SocialServiceTest, WithoutTheSocialModuleTheDummyStandsInWithOneWarning) {
  struct Case {
    const char* name;
    bool bound;
    bool available;
    bool dummy;
  } cases[] = {{"module bound", true, true, false}, {"module unavailable", true, false, true}, {"no module", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::di::Container container;
    auto sdk = std::make_shared<sdk::social::FakeSocialSdk>();
    sdk->available = c.available;
    // An SDK that is bound but unavailable must end in the dummy just like one that was never
    // bound.
    if (c.bound) container.Bind<sdk::social::ISocialSdk>().FromInstance(sdk);
    container.Install<SocialInstaller>();
    const auto service = container.Resolve<ISocialService>();
    EXPECT_EQ(container.Resolve<IFacebookService>().get(), static_cast<IFacebookService*>(service.get()))
        << "the consent flow reaches the same service";
    EXPECT_EQ(dynamic_cast<SocialServiceDummy*>(service.get()) != nullptr, c.dummy);
    // Read after both interfaces were resolved, so a single warning also shows that the choice was
    // made once.
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.dummy ? 1u : 0u) << log.Dump();
    if (c.dummy) {
      EXPECT_TRUE(log.Contains("[SocialInstaller] Module SocialFeature.SDK.Client is not loaded or type "
                               "SocialFeature.SDK.Client.SocialServiceSdk is missing, using SocialServiceDummy"));
    }
    service->Init();
    EXPECT_EQ(sdk->activations, c.dummy ? 0 : 1);
  }
}

TEST(SocialServiceTest, EachInitSendsOneActivationAndAFailedStartOnlyLogs) {
  auto sdk = std::make_shared<sdk::social::FakeSocialSdk>();
  SocialServiceSdk service(sdk);
  // Held starts keep both Init calls pending: 2 starts and, once released, 2 activations. The next
  // two calls find the SDK running, so starts stay at 2 while activations reach 4.
  sdk->holdInit = true;
  service.Init();
  service.Init();
  EXPECT_EQ(sdk->initCalls, 2) << "a call before the first start finished starts its own";
  sdk->CompleteHeld();
  EXPECT_EQ(sdk->activations, 2);
  service.Init();
  service.Init();
  EXPECT_EQ(sdk->initCalls, 2);
  EXPECT_EQ(sdk->activations, 4);

  engine::LogCapture log;
  auto failing = std::make_shared<sdk::social::FakeSocialSdk>();
  failing->initFails = true;
  SocialServiceSdk(failing).Init();
  EXPECT_EQ(failing->activations, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MSocialSdk]: Failed to initialize the social SDK")) << log.Dump();
}

}  // namespace social_service_tests
