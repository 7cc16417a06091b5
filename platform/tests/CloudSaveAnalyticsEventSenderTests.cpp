/*
 * Runs the cloud save analytics sender against a recording dispatcher and checks what it passes
 * on: event name, parameter keys and order, and the type of the values. The sender does not hold a
 * dispatcher but a lookup that yields an optional one, so the tests wrap their dispatcher in such
 * a lookup, call the sender and then read the recorded list. A table covers the normal events, a
 * second test covers a lookup that yields null or throws, and a third checks the static rounding
 * of wait times on its own.
 */
#include "platform/cloudsave/CloudSaveAnalyticsEventSender.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/NullAnalyticsDispatcher.h"

namespace cloud_save_analytics_event_sender_tests {

// The optional keeps an event sent by name only apart from one sent with an empty parameter list,
// which a plain vector could not do.
struct Sent {
  std::string name;
  // Null for an event sent by name only.
  std::optional<std::vector<AnalyticsParameter>> parameters;
};

class RecordingDispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& eventName) override { sent.push_back({eventName, std::nullopt}); }
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override {
    sent.push_back({eventName, parameters});
  }
  std::vector<Sent> sent;
};

// The lambda captures the shared pointer by value, so the dispatcher lives at least as long as the
// lookup. Passing nullptr gives a lookup that succeeds but finds nothing.
CloudSaveAnalyticsEventSender::Dispatcher DispatcherOf(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher) {
  return CloudSaveAnalyticsEventSender::Dispatcher(
      [dispatcher] { return engine::di::Optional<IAnalyticsEventDispatcher>(dispatcher); });
}

using Parameters = std::vector<AnalyticsParameter>;

TEST(CloudSaveAnalyticsEventSenderTest, EachFactGoesOutAsItsEventWithItsParametersInOrder) {
  struct Case {
    const char* what;
    std::function<void(ICloudSaveAnalyticsEventSender&)> send;
    std::string name;
    std::optional<Parameters> parameters;
  };
  // Waits are rounded to the nearest whole second and a tie goes to the even neighbour: 2.5
  // becomes 2, 7.5 becomes 8, and 0.4 becomes 0. Flags and sizes are expected as 32-bit integers,
  // so false is 0 and not a boolean.
  const std::vector<Case> cases = {
      {"wait shown", [](auto& s) { s.LogWaitWindowShown(); }, "cloud_save_wait_shown", std::nullopt},
      {"keep local, a half goes down to even", [](auto& s) { s.LogWaitWindowKeepLocal(2.5f); },
       "cloud_save_wait_keep_local", Parameters{{"wait_seconds", std::int32_t{2}}}},
      {"cloud answered, a half goes up to even", [](auto& s) { s.LogWaitWindowCloudAnswered(7.5f); },
       "cloud_save_wait_cloud_answered", Parameters{{"wait_seconds", std::int32_t{8}}}},
      {"under a half is 0", [](auto& s) { s.LogWaitWindowKeepLocal(0.4f); }, "cloud_save_wait_keep_local",
       Parameters{{"wait_seconds", std::int32_t{0}}}},
      {"known shown", [](auto& s) { s.LogKnownSaveShown(); }, "cloud_save_known_shown", std::nullopt},
      {"known keep local", [](auto& s) { s.LogKnownSaveKeepLocal(); }, "cloud_save_known_keep_local", std::nullopt},
      {"known load cloud", [](auto& s) { s.LogKnownSaveLoadCloud(); }, "cloud_save_known_load_cloud", std::nullopt},
      {"an absent error name is empty",
       [](auto& s) { s.LogGameCenterError("load", EGameCenterError::Transport, std::nullopt); },
       "cloud_save_gamecenter_error", Parameters{{"stage", "load"}, {"error", "Transport"}, {"error_name", ""}}},
      {"an error name as given",
       [](auto& s) { s.LogGameCenterError("load_decode", EGameCenterError::Common, std::string("DecodeFailed")); },
       "cloud_save_gamecenter_error",
       Parameters{{"stage", "load_decode"}, {"error", "Common"}, {"error_name", "DecodeFailed"}}},
      {"remote older", [](auto& s) { s.LogGameCenterConflictResolved(false); }, "cloud_save_gamecenter_conflict",
       Parameters{{"remote_newer", std::int32_t{0}}}},
      {"remote newer", [](auto& s) { s.LogGameCenterConflictResolved(true); }, "cloud_save_gamecenter_conflict",
       Parameters{{"remote_newer", std::int32_t{1}}}},
      {"payload size", [](auto& s) { s.LogGameCenterPayloadSize(12345); }, "cloud_save_gamecenter_payload_size",
       Parameters{{"size_bytes", std::int32_t{12345}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new dispatcher per case keeps the count below at exactly one event.
    auto dispatcher = std::make_shared<RecordingDispatcher>();
    CloudSaveAnalyticsEventSender sender(DispatcherOf(dispatcher));
    c.send(sender);
    ASSERT_EQ(dispatcher->sent.size(), 1u);
    EXPECT_EQ(dispatcher->sent[0].name, c.name);
    // Has to stop the test on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(dispatcher->sent[0].parameters.has_value(), c.parameters.has_value());
    if (!c.parameters) continue;
    const Parameters& got = *dispatcher->sent[0].parameters;
    ASSERT_EQ(got.size(), c.parameters->size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Key, (*c.parameters)[i].Key);
      // Same kind and value: a 32-bit integer stays one, a text stays a text.
      EXPECT_TRUE(got[i].Value == (*c.parameters)[i].Value) << got[i].Key;
    }
  }
}

TEST(CloudSaveAnalyticsEventSenderTest, WithoutADispatcherEveryFactIsDroppedQuietly) {
  // Two ways of having no dispatcher: the lookup answers with null, or the lookup itself throws,
  // as for a missing binding. The sender must swallow both.
  const std::vector<CloudSaveAnalyticsEventSender::Dispatcher> missing = {
      DispatcherOf(nullptr),
      CloudSaveAnalyticsEventSender::Dispatcher([]() -> engine::di::Optional<IAnalyticsEventDispatcher> {
        throw std::runtime_error("not bound");
      }),
  };
  for (const auto& dispatcher : missing) {
    CloudSaveAnalyticsEventSender sender(dispatcher);
    EXPECT_NO_THROW({
      sender.LogWaitWindowShown();
      sender.LogWaitWindowKeepLocal(1.0f);
      sender.LogWaitWindowCloudAnswered(1.0f);
      sender.LogKnownSaveShown();
      sender.LogKnownSaveKeepLocal();
      sender.LogKnownSaveLoadCloud();
      sender.LogGameCenterError("save", EGameCenterError::Conflict, std::nullopt);
      sender.LogGameCenterConflictResolved(true);
      sender.LogGameCenterPayloadSize(1);
    });
  }
}

TEST(CloudSaveAnalyticsEventSenderTest, OddWaitsBecomeWholeSecondsWithoutThrowing) {
  EXPECT_EQ(CloudSaveAnalyticsEventSender::WholeSeconds(3.5f), 4);
  // A tie again: -0.5 lies between -1 and 0, and the even one is 0.
  EXPECT_EQ(CloudSaveAnalyticsEventSender::WholeSeconds(-0.5f), 0);
  // A plain cast of NaN or of a value past the integer range is undefined behaviour in C++, so
  // both results are pinned: NaN gives 0 and 1e20 gives the largest int32.
  EXPECT_EQ(CloudSaveAnalyticsEventSender::WholeSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(CloudSaveAnalyticsEventSender::WholeSeconds(1e20f), std::numeric_limits<std::int32_t>::max());
}

}  // namespace cloud_save_analytics_event_sender_tests
