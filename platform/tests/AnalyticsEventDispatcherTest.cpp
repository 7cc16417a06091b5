/*
 * Tests the analytics dispatcher with providers that write each call down as one line of text, so
 * expectations compare plain strings. NotifyConsentsApplied is the turning point: calls made
 * before it wait in the queue, later ones go straight to the providers. The tests place their
 * calls on either side of it, then read the providers' lines, the queue's count or the captured
 * log. A switch object stands in for the debug setting that lets sandbox calls through.
 */
#include "platform/AnalyticsEventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/globalization/CultureInfo.h"
#include "platform/AnalyticsDetails.h"
#include "platform/IAnalyticsController.h"
#include "platform/IAnalyticsDebugSettings.h"
#include "tests/support/QaTraceLines.h"

namespace analytics_event_dispatcher_test {

using Strings = std::vector<std::string>;

// Gives lines such as "LogEvent3 e1 i=1". The invariant culture keeps numbers the same whatever
// the machine's locale is.
std::string Line(const std::string& op, const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  std::string line = op + " " + name;
  for (const auto& p : parameters) line += " " + p.Key + "=" + p.Value.ToString(engine::CultureInfo::Invariant());
  return line;
}

// Records every call as one line; throws on the operation named in `throwOn`.
class RecordingProvider : public IAnalyticsController {
 public:
  // Each overload records under its own name: LogEvent for the bare name, LogEvent2 with
  // parameters, LogEvent3 with the sandbox flag as well. A trailing "s" marks a sandbox call and
  // "!" a forced one, so an expected line also shows which overload the dispatcher chose.
  bool LogEvent(const std::string& eventName) override { return Record("LogEvent", eventName, {}); }
  bool LogAdImpression(const Analytics::Shared::AdDetailsData* details) override {
    // A null pointer records "null", details without a unit name record "?".
    return Record("LogAdImpression", details ? details->AdUnitName.value_or("?") : "null", {});
  }
  bool LogCrashEvent(const std::string& message) override { return Record("LogCrashEvent", message, {}); }
  bool LogPublisherEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                         bool force) override {
    return Record(force ? "LogPublisherEvent!" : "LogPublisherEvent", eventName, parameters);
  }
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override {
    return Record("LogEvent2", eventName, parameters);
  }
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                bool isSandbox) override {
    return Record(isSandbox ? "LogEvent3s" : "LogEvent3", eventName, parameters);
  }
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchase) override {
    return Record("LogPurchase", purchase.ProductId.value_or("?"), {});
  }

  Strings lines;
  std::string throwOn;

 private:
  bool Record(const std::string& op, const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Searching back from position 0 makes this a prefix test, so "LogEvent" would stop LogEvent2
    // and LogEvent3 too. It throws before the line is added, so a refused call leaves no trace in
    // `lines`.
    if (!throwOn.empty() && op.rfind(throwOn, 0) == 0) throw std::runtime_error("sdk refused " + name);
    lines.push_back(Line(op, name, parameters));
    return true;
  }
};

// Adds no behaviour; it exists for its type name, which the dispatcher's error line is expected to
// contain.
class ThrowingProvider final : public RecordingProvider {};

class Switch final : public IAnalyticsDebugSettings {
 public:
  bool AllowSandboxEvents() const override { return allow; }
  bool allow = false;
};

// The member initialisers run before the constructor's body, so `settings` exists by the time the
// dispatcher is given it.
struct Fixture {
  explicit Fixture(int providerCount = 2) {
    for (int i = 0; i < providerCount; ++i) providers.push_back(std::make_shared<RecordingProvider>());
    // A vector of derived pointers does not convert to a vector of interface pointers, so the list
    // is built element by element.
    std::vector<std::shared_ptr<IAnalyticsController>> list(providers.begin(), providers.end());
    dispatcher = std::make_unique<AnalyticsEventDispatcher>(list, settings);
  }
  std::vector<std::shared_ptr<RecordingProvider>> providers;
  std::shared_ptr<Switch> settings = std::make_shared<Switch>();
  std::unique_ptr<AnalyticsEventDispatcher> dispatcher;
};

Analytics::Data::PurchaseIAPDetails Purchase(const std::string& product, bool sandbox) {
  Analytics::Data::PurchaseIAPDetails purchase;
  purchase.ProductId = product;
  purchase.IsSandbox = sandbox;
  return purchase;
}

TEST(AnalyticsEventDispatcherTest, HoldsAtMost256CallsUntilTheNoticeSendsThemOldestFirstToEveryProvider) {
  engine::LogCapture log;
  Fixture f;
  // One call more than the queue holds: the 257th pushes out e0, which leaves e1 to e256 and one
  // warning.
  for (int i = 0; i < 257; ++i) f.dispatcher->LogEvent("e" + std::to_string(i), {{"i", i}});
  for (const auto& p : f.providers) EXPECT_TRUE(p->lines.empty()) << "nothing leaves before the consents";
  EXPECT_EQ(f.dispatcher->QueuedCount(), 256u);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(log.ContainsPart("(256)")) << log.Dump();

  f.dispatcher->NotifyConsentsApplied();
  EXPECT_EQ(f.dispatcher->QueuedCount(), 0u) << "the notice itself sends the queue";
  // Sent after the notice, so it has to arrive behind the queue: 256 held calls plus this one make
  // 257 lines, with e256 at index 255.
  f.dispatcher->LogEvent("live");
  for (const auto& p : f.providers) {
    ASSERT_EQ(p->lines.size(), 257u);
    EXPECT_EQ(p->lines.front(), "LogEvent3 e1 i=1") << "the first call is the one lost";
    EXPECT_EQ(p->lines[255], "LogEvent3 e256 i=256");
    EXPECT_EQ(p->lines.back(), "LogEvent live");
  }
  // Still one, so sending the queue added no warning.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

TEST(AnalyticsEventDispatcherTest, EverySlotReachesItsProviderOperationAndAFailureNamesIt) {
  // `delivered` is the line a provider records, `failedAs` the name the dispatcher logs. They can
  // differ: an event with parameters arrives as LogEvent3 but is reported as LogEvent.
  struct Case {
    const char* name;
    std::function<void(IAnalyticsEventDispatcher&)> call;
    const char* delivered;
    const char* failedAs;
  };
  Analytics::Shared::AdDetailsData ad;
  ad.AdUnitName = "unit";
  const std::vector<Case> cases = {
      {"event", [](auto& d) { d.LogEvent("tap"); }, "LogEvent tap", "LogEvent"},
      {"ad", [&](auto& d) { d.LogAdImpression(&ad); }, "LogAdImpression unit", "LogAdImpression"},
      {"null ad", [](auto& d) { d.LogAdImpression(nullptr); }, "LogAdImpression null", "LogAdImpression"},
      {"crash", [](auto& d) { d.LogCrashEvent("boom"); }, "LogCrashEvent boom", "LogCrashEvent"},
      {"publisher", [](auto& d) { d.LogMorrelEvent("pub", {{"k", 1}}, true); }, "LogPublisherEvent! pub k=1",
       "LogPublisherEvent"},
      {"two arguments", [](auto& d) { d.LogEvent("e", {{"k", 2}}); }, "LogEvent3 e k=2", "LogEvent"},
      {"purchase", [](auto& d) { d.LogPurchase(Purchase("pack", false)); }, "LogPurchase pack", "LogPurchase"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Fixture f(5);
    // The second of five providers fails on this very operation.
    auto failing = std::make_shared<ThrowingProvider>();
    // The first word of the expected line is the operation to refuse: "LogEvent3 e k=2" gives
    // "LogEvent3".
    failing->throwOn = std::string(c.delivered).substr(0, std::string(c.delivered).find(' '));
    std::vector<std::shared_ptr<IAnalyticsController>> list(f.providers.begin(), f.providers.end());
    // Takes the place of the fixture's provider 1, which therefore receives nothing and is left
    // out of the loop below.
    list[1] = failing;
    AnalyticsEventDispatcher dispatcher(list, f.settings);
    // Given before the call, so the call goes out at once and fails inside it rather than during a
    // flush.
    dispatcher.NotifyConsentsApplied();
    c.call(dispatcher);
    // Providers 2 to 4 come after the failing one, so their lines show that the exception did not
    // end the round.
    for (std::size_t i : {0u, 2u, 3u, 4u}) EXPECT_EQ(f.providers[i]->lines, Strings{c.delivered}) << i;
    EXPECT_TRUE(failing->lines.empty());
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.ContainsPart(std::string("[AnalyticsEventDispatcher] ") + c.failedAs +
                                 " failed in ThrowingProvider: "))
        << log.Dump();
    EXPECT_TRUE(log.ContainsPart("sdk refused")) << log.Dump();
  }
}

TEST(AnalyticsEventDispatcherTest, SandboxCallsPassOnlyWhileTheSwitchAllowsThemAtTheEntrance) {
  Fixture f(1);
  auto& lines = f.providers[0]->lines;
  f.dispatcher->LogPurchase(Purchase("off_before", true));
  f.dispatcher->LogEvent("off_before", {}, true);
  EXPECT_EQ(f.dispatcher->QueuedCount(), 0u) << "dropped at the entrance, not queued";
  f.settings->allow = true;
  // Let in now and queued, since the notice has not come yet.
  f.dispatcher->LogPurchase(Purchase("on_before", true));
  f.dispatcher->LogEvent("on_before", {}, true);
  // Turned off before the flush: what was let in still goes out.
  f.settings->allow = false;
  // Not a sandbox purchase, so it passes with the switch off.
  f.dispatcher->LogPurchase(Purchase("real", false));
  f.dispatcher->NotifyConsentsApplied();
  f.dispatcher->LogEvent("off_after", {}, true);
  f.dispatcher->LogPurchase(Purchase("off_after", true));
  f.settings->allow = true;
  f.dispatcher->LogEvent("on_after", {}, true);
  f.dispatcher->LogPurchase(Purchase("on_after", true));
  // Neither "off_before" nor "off_after" may appear; the other five come in the order they were
  // made, queued ones first.
  EXPECT_EQ(lines, (Strings{"LogPurchase on_before", "LogEvent3s on_before", "LogPurchase real", "LogEvent3s on_after",
                            "LogPurchase on_after"}));
}

TEST(AnalyticsEventDispatcherTest, WithTheTraceOnEveryEventTakenWritesItsLineAtTheEntrance) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  // The trace's state is static and shared by the tests of a process, so it is reset both here and
  // after the calls.
  QaTrace::Testing::Reset();
  Fixture f(1);
  f.settings->allow = false;
  engine::LogCapture log;
  QaTrace::SetEnabled(true);
  // Traced before the consents send it: the harness follows what the game reports, not when it leaves.
  f.dispatcher->LogEvent("level_up", {{"level", 5}, {"source", "fight"}});
  f.dispatcher->LogEvent("tutorial_start");
  f.dispatcher->LogEvent("test_buy", {{"sku", "pack 1"}}, true);  // dropped: no line
  f.dispatcher->LogMorrelEvent("publisher_open", {{"place", "shop"}}, true);
  QaTrace::Testing::Reset();
  // The notice is never given in this test, so these lines can come only from the entrance.
  const Strings traced = testing_support::QaDetails(log.Lines(), "analytics");
  EXPECT_EQ(traced, (Strings{"name=level_up level=5 source=fight", "name=tutorial_start",
                             "name=publisher_open place=shop"}))
      << log.Dump();
}

TEST(AnalyticsEventDispatcherTest, AQueuedCallKeepsItsOwnCopiesOfTheCallersObjects) {
  Fixture f(1);
  {
    // The block ends before the flush, so the name, the parameters and the ad details are gone by
    // then. A queue that held references or the ad's pointer would read dead objects.
    std::vector<AnalyticsParameter> parameters{{"level", 3}};
    Analytics::Shared::AdDetailsData ad;
    ad.AdUnitName = "banner_1";
    std::string name = "first";
    f.dispatcher->LogEvent(name, parameters);
    f.dispatcher->LogAdImpression(&ad);
    // Changed while the calls still wait: the expected lines must show level=3 and banner_1, not
    // 99 and "changed".
    parameters[0].Value = 99;
    parameters.push_back({"late", true});
    ad.AdUnitName = "changed";
    name = "renamed";
  }
  f.dispatcher->NotifyConsentsApplied();
  EXPECT_EQ(f.providers[0]->lines, (Strings{"LogEvent3 first level=3", "LogAdImpression banner_1"}));
}

TEST(AnalyticsEventDispatcherTest, WithoutProvidersOrSettingsEveryCallIsTaken) {
  // No providers and a null settings pointer: the calls below have nobody to reach and must still
  // run through without an error.
  AnalyticsEventDispatcher dispatcher({}, nullptr);
  dispatcher.LogEvent("e", {}, true);
  EXPECT_EQ(dispatcher.QueuedCount(), 0u) << "no switch: sandbox calls are not allowed";
  dispatcher.LogEvent("e");
  // Empties the queue although there is no provider to take the held event.
  dispatcher.NotifyConsentsApplied();
  dispatcher.LogCrashEvent("x");
  EXPECT_EQ(dispatcher.QueuedCount(), 0u);
}

}  // namespace analytics_event_dispatcher_test
