/*
 * Drives the haptics controller and the review controllers, using fake SDK objects that count
 * calls or replay queued answers. The haptics and store tests run tables of cases and build a
 * fresh fake and controller for each row, so counts and queued answers cannot leak into the next
 * one. The review tests subscribe to OnReviewRequested before calling RequestReview, then check
 * both the announcement and that the task is complete without a frame being pumped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "platform/services/DefaultHapticsController.h"
#include "platform/services/ReviewControllers.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/store/ReviewFlow.h"

namespace platform_services_tests {

using sdk::store::ReviewErrorCode;
using sdk::store::ReviewFlowRequest;

TEST(DefaultHapticsControllerTest, EachStrengthPlaysOnePulseOfItsKind) {
  const struct {
    // A pointer to the interface's method, so the call below still dispatches to the override in
    // DefaultHapticsController.
    void (IHapticsController::*feedback)();
    sdk::haptics::Pulse pulse;
  } cases[] = {
      {&IHapticsController::LightFeedback, sdk::haptics::Pulse::Light},
      {&IHapticsController::MediumFeedback, sdk::haptics::Pulse::Medium},
      {&IHapticsController::HeavyFeedback, sdk::haptics::Pulse::Heavy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(sdk::haptics::PulseName(c.pulse));
    auto haptics = std::make_shared<sdk::haptics::FakeHaptics>();
    DefaultHapticsController controller(haptics);
    (controller.*c.feedback)();
    EXPECT_EQ(haptics->Count(c.pulse), 1);
    // Together with the count above, a total of 1 rules out a second pulse of another kind.
    EXPECT_EQ(haptics->Total(), 1);
  }
}

// The store answers the request and the launch; each failure is one error line and the request still
// completes, with the announcement made before the store was asked.
TEST(GooglePlayReviewControllerTest, AnnouncesOnceAndLogsEachStoreFailure) {
  const struct {
    const char* name;
    // Holds an optional error and an optional info; with neither set, the store reports no error
    // yet hands nothing back.
    ReviewFlowRequest request;
    std::optional<ReviewErrorCode> launchError;
    // Stays 0 when the request yields no info, but is 1 even when the launch itself then fails.
    int launches;
    const char* error;
  } cases[] = {
      {"shown", {std::nullopt, sdk::store::ReviewInfo{"t"}}, std::nullopt, 1, nullptr},
      {"request error", {ReviewErrorCode::NetworkError, std::nullopt}, std::nullopt, 0,
       "RequestReviewFlow error. Code: NetworkError"},
      {"no info", {std::nullopt, std::nullopt}, std::nullopt, 0,
       "Platform_Android: Received null ReviewInfo from request!"},
      {"launch error", {std::nullopt, sdk::store::ReviewInfo{"t"}}, ReviewErrorCode::InternalError, 1,
       "LaunchReviewFlow error. Code: InternalError"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto flow = std::make_shared<sdk::store::FakeReviewFlow>();
    flow->requestAnswers.push_back(c.request);
    flow->launchAnswers.push_back(c.launchError);
    GooglePlayReviewController controller(flow);
    int announced = 0;
    // Starts at -1 so that the expected 0 can only come from the listener reading the counter
    // before the request.
    int requestsWhenAnnounced = -1;
    controller.OnReviewRequested.Subscribe([&] {
      ++announced;
      requestsWhenAnnounced = flow->requests;
    });
    engine::LogCapture log;
    auto review = controller.RequestReview();
    ASSERT_TRUE(review.IsCompleted());
    EXPECT_EQ(review.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(requestsWhenAnnounced, 0) << "announced before the store is asked";
    EXPECT_EQ(flow->launches, c.launches);
    if (c.error) {
      EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
    } else {
      EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
    }
  }
}

TEST(StorelessReviewControllersTest, AnnounceEveryRequestAndCompleteAtOnce) {
  DummyReviewController dummy;
  WebGLReviewController web;
  for (IReviewController* controller : {static_cast<IReviewController*>(&dummy),
                                        static_cast<IReviewController*>(&web)}) {
    int announced = 0;
    controller->OnReviewRequested.Subscribe([&] { ++announced; });
    EXPECT_TRUE(controller->RequestReview().IsCompleted());
    EXPECT_TRUE(controller->RequestReview().IsCompleted());
    EXPECT_EQ(announced, 2);
  }
  // Disposing the web one drops its listeners.
  int afterDispose = 0;
  web.OnReviewRequested.Subscribe([&] { ++afterDispose; });
  // Has to come before the last request: the loop's listener is still subscribed here and refers
  // to a counter that has gone out of scope.
  web.Dispose();
  (void)web.RequestReview();
  EXPECT_EQ(afterDispose, 0);
}

}  // namespace platform_services_tests
