#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "sdk/web/Logger.h"
#include "sdk/web/Page.h"
#include "sdk/web/QuvixWebGLLib.h"
#include "sdk/web/Records.h"
#include "tests/support/Harness.h"

namespace web_bridge_tests {

using namespace sdk::web;
using Strings = std::vector<std::string>;

// Keeps every line as "<level>: <filled text>".
class RecordingLogger final : public ILogger {
 public:
  void LogDebug(std::string_view m, const Args& a) override { lines.push_back("debug: " + FormatLogMessage(m, a)); }
  void LogInformation(std::string_view m, const Args& a) override {
    lines.push_back("info: " + FormatLogMessage(m, a));
  }
  void LogWarning(std::string_view m, const Args& a) override { lines.push_back("warning: " + FormatLogMessage(m, a)); }
  void LogError(std::string_view m, const Args& a) override { lines.push_back("error: " + FormatLogMessage(m, a)); }
  void LogCritical(std::exception_ptr, std::string_view m, const Args& a) override {
    lines.push_back("critical: " + FormatLogMessage(m, a));
  }
  Strings lines;
};

// A page whose functions fail when called.
class ThrowingPage final : public IPage {
 public:
  void Call(const std::string&, const std::optional<std::string>&, TextCallback, TextCallback) override {
    throw std::runtime_error("page script crashed");
  }
  void SendZentEvent(const std::string&, TextCallback, TextCallback) override {
    throw std::runtime_error("page script crashed");
  }
  void Register(const std::string&, TextCallback) override {}
  void RegisterSupportRequest(std::function<void()>) override {}
  void AnswerSupportRequest(const std::string&) override {}
};

struct Bridge {
  std::shared_ptr<FakePage> page = std::make_shared<FakePage>();
  std::shared_ptr<RecordingLogger> log = std::make_shared<RecordingLogger>();
  QuvixWebGLLib lib{page, log};
};

// "ok <text>" for a result, "none" for no record, "<ErrorType>: <message>" for a failure, "running".
template <typename T>
std::string Outcome(const engine::Task<T>& task, const std::function<std::string(const T&)>& describe) {
  if (!task.IsCompleted()) return "running";
  try {
    return "ok " + describe(task.Result());
  } catch (const engine::Exception& e) {
    return e.TypeName() + ": " + e.Message();
  }
}
template <typename R>
std::string Outcome(const engine::Task<std::optional<R>>& task) {
  return Outcome<std::optional<R>>(task, [](const std::optional<R>& r) { return r ? WriteRecord(*r) : "none"; });
}
inline std::string Outcome(const engine::Task<std::string>& task) {
  return Outcome<std::string>(task, [](const std::string& text) { return text; });
}
inline std::string Outcome(const engine::Task<>& task) {
  if (!task.IsCompleted()) return "running";
  try {
    task.Result();
    return "ok";
  } catch (const engine::Exception& e) {
    return e.TypeName() + ": " + e.Message();
  }
}

TEST(WebBridgeTest, AnAnswerEndsItsCallAndARejectionIsTheBridgesErrorWithThePagesText) {
  testing_support::Harness h;
  h.Boot();
  Bridge b;
  auto info = b.lib.SdkGetInfo();
  ASSERT_EQ(b.page->calls.size(), 1u);
  EXPECT_EQ(b.page->calls[0].functionName, "GetInfo");
  EXPECT_FALSE(b.page->calls[0].requestText);
  EXPECT_EQ(Outcome(info), "running");
  b.page->Resolve(0, R"({"game":"g7"})");
  b.page->Resolve(0, R"({"game":"second answer"})");  // ignored: the call has ended
  b.page->Reject(0, "too late");
  ASSERT_TRUE(info.IsSucceeded());
  EXPECT_EQ(info.Result()->Game, "g7");
  EXPECT_EQ(b.log->lines, (Strings{"info: Requesting GetInfo", "debug: Received GetInfo result"}));

  auto hash = b.lib.SdkGetUrlHash();
  b.page->Reject(1, "no hash {0} here");
  EXPECT_EQ(Outcome(hash), "QuvixLibJsException: no hash {0} here");

  const struct {
    const char* answer;
    const char* outcome;
  } answers[] = {
      {"null", "ok none"},
      {"", "ok none"},
      {"{not json", "QuvixLibJsException: Could not read the answer of GetUrlHash: "},
      {"[1,2]", "QuvixLibJsException: Could not read the answer of GetUrlHash: "},
      {R"({"hash":{"deep":1}})", "QuvixLibJsException: Could not read the answer of GetUrlHash: "},
  };
  for (const auto& c : answers) {
    auto call = b.lib.SdkGetUrlHash();
    b.page->Resolve(b.page->calls.size() - 1, c.answer);
    EXPECT_EQ(Outcome(call).rfind(c.outcome, 0), 0u) << c.answer << " -> " << Outcome(call);
  }
  auto huge = b.lib.SdkGetUrlHash();
  b.page->Resolve(b.page->calls.size() - 1,
                  R"({"hash":")" + std::string(QuvixWebGLLib::MaxAnswerBytes, 'x') + R"("})");
  EXPECT_EQ(Outcome(huge).rfind("QuvixLibJsException: The answer of GetUrlHash is ", 0), 0u) << Outcome(huge).substr(0, 80);
}

TEST(WebBridgeTest, ACallWithoutAnswerTimesOutAfterThirtySecondsOfUnscaledTimeAlsoWhilePaused) {
  testing_support::Harness h;
  h.Boot();
  Bridge b;
  for (const float scale : {1.0f, 0.0f}) {
    engine::Time::SetTimeScale(scale);
    h.RunFrames(1);
    const std::size_t index = b.page->calls.size();
    auto call = b.lib.SdkReviewInfo();
    h.RunFor(29.5);
    EXPECT_EQ(Outcome(call), "running") << "scale " << scale;
    h.RunFor(1.0);
    EXPECT_EQ(Outcome(call), "TimeoutException: ReviewInfo got no answer within 30 s") << "scale " << scale;
    // The slot is empty: a late answer ends nothing and the next call waits afresh.
    b.page->Resolve(index, R"({"isRatingAvailable":true})");
    auto next = b.lib.SdkReviewInfo();
    EXPECT_EQ(Outcome(next), "running");
    b.page->Resolve(index + 1, R"({"isRatingAvailable":true})");
    EXPECT_TRUE(next.IsSucceeded());
  }
  engine::Time::SetTimeScale(1.0f);
}

TEST(WebBridgeTest, ANewerCallCancelsTheOlderAndALateAnswerOfTheOlderIsDroppedWithAWarning) {
  testing_support::Harness h;
  h.Boot();
  Bridge b;
  auto first = b.lib.CanReview();
  auto second = b.lib.CanReview();
  EXPECT_TRUE(first.IsCancelled());
  EXPECT_EQ(Outcome(second), "running");
  b.page->Resolve(0, R"({"canReview":{"value":false}})");
  EXPECT_EQ(Outcome(second), "running");
  EXPECT_EQ(b.log->lines.back(), "warning: Dropped a late answer of CanReview: a newer call has started");
  b.page->Reject(0, "stale rejection");
  EXPECT_EQ(Outcome(second), "running");
  b.page->Resolve(1, R"({"canReview":{"value":true,"reason":"r"}})");
  EXPECT_EQ(Outcome(second), R"(ok {"canReview":{"value":true,"reason":"r"}})");

  // After a timeout, the old call's late answer does not complete the call that followed.
  auto timedOut = b.lib.CanReview();
  h.RunFor(31);
  ASSERT_TRUE(timedOut.Exception());
  auto after = b.lib.CanReview();
  b.page->Resolve(2, R"({"canReview":{"value":true}})");
  EXPECT_EQ(Outcome(after), "running");
  // Different operations wait side by side.
  auto video = b.lib.AdsIsVideoReady();
  b.page->Resolve(3, R"({"canReview":{"value":false}})");
  b.page->Resolve(4, R"({"success":true})");
  EXPECT_EQ(Outcome(after), R"(ok {"canReview":{"value":false,"reason":null}})");
  EXPECT_EQ(Outcome(video), R"(ok {"success":true})");
}

TEST(WebBridgeTest, APageFunctionThatThrowsEndsTheCallWithItsErrorAndNothingThrowsOut) {
  testing_support::Harness h;
  h.Boot();
  auto page = std::make_shared<ThrowingPage>();
  auto log = std::make_shared<RecordingLogger>();
  QuvixWebGLLib lib(page, log);
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> call;
  ASSERT_NO_THROW(call = lib.SdkLoadingReady());
  ASSERT_TRUE(call.IsFailed());
  EXPECT_THROW(call.Result(), std::runtime_error);
  // The source it left behind is cancelled by the next call, which fails the same way.
  auto again = lib.SdkLoadingReady();
  EXPECT_TRUE(again.Exception());
  ASSERT_NO_THROW(lib.SdkSendZentEvent(std::string_view(R"({"e":1})")));
  EXPECT_EQ(log->lines.back(), "error: page script crashed");
  EXPECT_FALSE(lib.IsSendingZentEvents());
}

struct OperationCase {
  const char* function;
  std::function<std::string(QuvixWebGLLib&)> run;
  std::optional<std::string> request;
  const char* requestLine;
  const char* answer;
  const char* outcome;
};

TEST(WebBridgeTest, EachOperationSendsItsRequestLogsItsLineAndReadsItsResult) {
  testing_support::Harness h;
  h.Boot();
  const std::vector<OperationCase> cases = {
      {"WordsFilter", [](QuvixWebGLLib& l) { return Outcome(l.SdkWordsFilter({"bad word"})); },
       R"({"text":"bad word"})", "debug: Requesting WordsFilter", R"({"success":false})", R"(ok {"success":false})"},
      {"OpenModal", [](QuvixWebGLLib& l) { return Outcome(l.SdkOpenModal({"https://x"})); }, R"({"Url":"https://x"})",
       R"(debug: Requesting OpenModal {"Url":"https://x"})", R"({"Success":true})", R"(ok {"Success":true})"},
      {"PushRegister", [](QuvixWebGLLib& l) { return Outcome(l.PushRegister()); }, "{}",
       "debug: Requesting PushRegister", R"({"token":"t1"})", R"(ok {"token":"t1"})"},
      {"RequestReview", [](QuvixWebGLLib& l) { return Outcome(l.RequestReview()); }, "{}",
       "debug: Requesting RequestReview", R"({"shown":true})", R"(ok {"shown":true})"},
      {"AdsIsVideoReady", [](QuvixWebGLLib& l) { return Outcome(l.AdsIsVideoReady()); }, "{}",
       "debug: Requesting AdsIsVideoReady", R"({"success":true})", R"(ok {"success":true})"},
      {"AdsIsInterstitialReady", [](QuvixWebGLLib& l) { return Outcome(l.AdsIsInterstitialReady()); }, "{}",
       "debug: Requesting AdsIsInterstitialReady", R"({"success":true})", R"(ok {"success":true})"},
      {"AdsShowVideo", [](QuvixWebGLLib& l) { return Outcome(l.AdsShowVideo()); }, "{}",
       "debug: Requesting AdsShowVideo", R"({"success":true})", R"(ok {"success":true})"},
      {"AdsShowInterstitial", [](QuvixWebGLLib& l) { return Outcome(l.AdsShowInterstitial()); }, "{}",
       "debug: Requesting AdsShowInterstitial", R"({"success":true})", R"(ok {"success":true})"},
      {"StatInitialize",
       [](QuvixWebGLLib& l) { return Outcome(l.SdkStatInitialize({"u", 4, "1.0", std::nullopt})); },
       R"({"userId":"u","userLevel":4,"buildVersion":"1.0","trackingEnabled":null})",
       "debug: Requesting SdkStatInitialize", R"({"success":true})", R"(ok {"success":true})"},
      {"StatEvent", [](QuvixWebGLLib& l) { return Outcome(l.SdkStatEvent({"s", "t", "st", "n", 1, std::nullopt})); },
       R"({"name":"n","type":"t","subtype":"st","section":"s","value":1,"data":null})",
       "debug: Requesting SdkStatEvent", R"({"success":true})", R"(ok {"success":true})"},
      {"GetFriends", [](QuvixWebGLLib& l) { return Outcome(l.SdkGetFriends({})); }, "{}",
       "debug: Requesting GetFriends {}", R"({"friends":[{"GameId":"f"}]})",
       R"(ok {"Friends":[{"firstName":null,"lastName":null,"displayName":null,"GameId":"f","gender":0,"photo":null}]})"},
      {"InviteFriends", [](QuvixWebGLLib& l) { return Outcome(l.SdkInviteFriends(QuvixSdkAdapterInviteFriendsRequestDto("hi"))); },
       R"({"inviteText":"hi","trackString":null,"base64image":null,"gif":null,"video":null})",
       R"(debug: Requesting InviteFriends {"inviteText":"hi","trackString":null,"base64image":null,"gif":null,"video":null})",
       "{}", R"(ok {"Friends":[]})"},
      {"JoinCommunity", [](QuvixWebGLLib& l) { return Outcome(l.SdkJoinCommunity(QuvixSdkAdapterJoinCommunityRequestDto("c"))); },
       R"({"community_id":"c"})", R"(debug: Requesting JoinCommunity {"community_id":"c"})", R"({"success":true})",
       R"(ok {"success":true})"},
      {"AddToFavorites", [](QuvixWebGLLib& l) { return Outcome(l.SdkAddToFavorites({})); }, "{}",
       "debug: Requesting AddToFavorites {}", R"({"success":true})", R"(ok {"success":true})"},
      {"ScheduleNotifications", [](QuvixWebGLLib& l) { return Outcome(l.SdkScheduleNotifications({})); },
       R"({"notifications":[]})", R"(debug: Requesting ScheduleNotifications: {"notifications":[]})",
       R"({"success":true})", R"(ok {"success":true})"},
      {"ReplaceScheduledNotifications", [](QuvixWebGLLib& l) { return Outcome(l.SdkReplaceScheduledNotifications({})); },
       R"({"notifications":[]})", R"(debug: Requesting ReplaceScheduledNotifications: {"notifications":[]})",
       R"({"success":true})", R"(ok {"success":true})"},
      {"AdsStickyBannerShow", [](QuvixWebGLLib& l) { return Outcome(l.SdkAdsStickyBannerShow()); }, std::nullopt,
       "debug: Requesting AdsStickyBannerShow", R"({"success":false,"errorReason":"AdsNotConnected"})",
       R"(ok {"success":false,"errorReason":1})"},
      {"AdsStickyBannerHide", [](QuvixWebGLLib& l) { return Outcome(l.SdkAdsStickyBannerHide()); }, std::nullopt,
       "debug: Requesting AdsStickyBannerHide", R"({"success":true})", R"(ok {"success":true})"},
      {"LoadingReady", [](QuvixWebGLLib& l) { return Outcome(l.SdkLoadingReady()); }, std::nullopt,
       "debug: Requesting LoadingReady", R"({"success":true})", R"(ok {"success":true})"},
      {"GameStarted", [](QuvixWebGLLib& l) { return Outcome(l.SdkGameStarted()); }, std::nullopt,
       "debug: Requesting GameStarted", R"({"success":true})", R"(ok {"success":true})"},
      {"GameStopped", [](QuvixWebGLLib& l) { return Outcome(l.SdkGameStopped()); }, std::nullopt,
       "debug: Requesting GameStopped", R"({"success":true})", R"(ok {"success":true})"},
      {"ShowLinkShareModal", [](QuvixWebGLLib& l) { return Outcome(l.SdkShowLinkShareModal({"l"})); }, R"({"Link":"l"})",
       R"(debug: Requesting ShowLinkShareModal: {"Link":"l"})", R"({"success":true})", R"(ok {"success":true})"},
      {"SetUrlHash", [](QuvixWebGLLib& l) { return Outcome(l.SdkSetUrlHash({"#a"})); }, R"({"hash":"#a"})",
       R"(debug: Requesting SetUrlHash: {"hash":"#a"})", R"({"success":true})", R"(ok {"success":true})"},
      {"SaveToClipboard", [](QuvixWebGLLib& l) { return Outcome(l.SdkSaveToClipboard({"x", std::nullopt})); },
       R"({"data":"x","showModalOnFail":null})", R"(debug: Requesting SaveToClipboard: {"data":"x","showModalOnFail":null})",
       R"({"savedToClipboard":true})", R"(ok {"savedToClipboard":true})"},
      {"GtmPush", [](QuvixWebGLLib& l) { return Outcome(l.SdkGoogleTagManagerPushToDataLayer({})); }, R"({"data":{}})",
       R"(debug: Requesting GtmPush: {"data":{}})", R"({"success":true})", R"(ok {"success":true})"},
      {"SendVkBridge", [](QuvixWebGLLib& l) { return Outcome(l.SdkSendVkBridge({"VKWebAppInit", std::nullopt})); },
       R"({"method":"VKWebAppInit","props":null})", R"(debug: Requesting SendVkBridge: {"method":"VKWebAppInit","props":null})",
       "not json, as it came", "ok not json, as it came"},
      {"SendCrazyGamesSdk", [](QuvixWebGLLib& l) { return Outcome(l.SdkSendCrazyGamesSdk({"m", JsonMembers{{"a", "1"}}})); },
       R"({"method":"m","props":{"a":1}})", R"(debug: Requesting SendCrazyGamesSdk: {"method":"m","props":{"a":1}})",
       "[1]", "ok [1]"},
      {"ConsentManagerStatus", [](QuvixWebGLLib& l) { return Outcome(l.SdkConsentManagerStatus()); }, std::nullopt,
       "debug: Requesting ConsentManagerStatus", R"({"consentExists":true,"cmpData":{"v":[1]}})",
       R"(ok {"consentExists":true,"consentData":null,"cmpData":{"v":[1]}})"},
      {"AuthenticateUser", [](QuvixWebGLLib& l) { return Outcome(l.SdkAuthenticateUser({})); },
       R"({"preferredSocials":null,"force":null})", R"(debug: Requesting AuthenticateUser: {"preferredSocials":null,"force":null})",
       R"({"success":true})", R"(ok {"success":true})"},
      {"GetAccountAcceptedDocuments",
       [](QuvixWebGLLib& l) {
         return Outcome<std::optional<std::vector<QuvixSdkAcceptDocumentResponseDto>>>(
             l.SdkGetAccountAcceptedDocuments(), [](const auto& list) { return std::to_string(list->size()); });
       },
       std::nullopt, "debug: Requesting GetAccountAcceptedDocuments", R"([{"Id":1},{"Id":2}])", "ok 2"},
      {"AccountAcceptDocument", [](QuvixWebGLLib& l) { return Outcome(l.SdkAccountAcceptDocument({5})); },
       R"({"documentVersionId":5})", R"(debug: Requesting AccountAcceptDocument: {"documentVersionId":5})",
       R"({"Id":1,"AccountId":2,"DocumentVersionId":5,"AcceptedAt":"now"})",
       R"(ok {"Id":1,"AccountId":2,"DocumentVersionId":5,"AcceptedAt":"now"})"},
      {"GetGameDocuments",
       [](QuvixWebGLLib& l) {
         return Outcome<std::optional<std::vector<QuvixSdkDocumentDto>>>(
             l.SdkGetGameDocuments({"g"}), [](const auto& list) { return std::to_string(list->size()); });
       },
       R"({"game":"g"})", R"(debug: Requesting GetGameDocuments: {"game":"g"})", R"({"Id":1})",
       "QuvixLibJsException: Could not read the answer of GetGameDocuments: Error converting value at '': expected "
       "an array, not Object"},
      {"SocialSettings", [](QuvixWebGLLib& l) { return Outcome(l.SdkSocialSettings()); }, std::nullopt,
       "debug: Requesting SocialSettings", R"({"ui":{"disabled":true}})", R"(ok {"ui":{"disabled":true},"i18n":null})"},
      {"ChangeLanguage", [](QuvixWebGLLib& l) { return Outcome(l.SdkChangeLanguage({"ru"})); }, R"({"lang":"ru"})",
       "debug: Requesting ChangeLanguage to: ru", "anything at all", "ok"},
  };
  for (const auto& c : cases) {
    Bridge b;
    b.page->answerAtOnce = c.answer;
    const std::string outcome = c.run(b.lib);
    EXPECT_EQ(outcome, c.outcome) << c.function;
    ASSERT_EQ(b.page->calls.size(), 1u) << c.function;
    EXPECT_EQ(b.page->calls[0].functionName, c.function);
    EXPECT_EQ(b.page->calls[0].requestText, c.request) << c.function;
    ASSERT_FALSE(b.log->lines.empty()) << c.function;
    EXPECT_EQ(b.log->lines[0], c.requestLine) << c.function;
    if (outcome.rfind("ok", 0) == 0) {
      EXPECT_EQ(b.log->lines.back(), "debug: Received " + std::string(c.function) + " result") << c.function;
    }
  }

  // Operations answering a flag fail on an answer whose flag does not read.
  const std::vector<std::function<std::string(QuvixWebGLLib&)>> flags = {
      [](QuvixWebGLLib& l) { return Outcome(l.AdsIsVideoReady()); },
      [](QuvixWebGLLib& l) { return Outcome(l.AdsShowInterstitial()); },
      [](QuvixWebGLLib& l) { return Outcome(l.SdkWordsFilter({"x"})); },
      [](QuvixWebGLLib& l) { return Outcome(l.SdkGameStarted()); },
      [](QuvixWebGLLib& l) { return Outcome(l.RequestReview()); },
  };
  for (const char* answer : {R"({"success":null,"shown":null})", R"({"success":"maybe","shown":"maybe"})"}) {
    for (const auto& run : flags) {
      Bridge b;
      b.page->answerAtOnce = answer;
      EXPECT_EQ(run(b.lib).rfind("QuvixLibJsException: Could not read the answer of ", 0), 0u) << answer;
    }
  }
}

TEST(WebBridgeTest, WithoutAPageEveryOperationFailsAtOnceWithTheRejectionAndSetStatusReportsItUnobserved) {
  testing_support::Harness h;
  h.Boot();
  std::vector<std::string> unobserved;
  auto previous = engine::UnobservedTaskFailures::SetHandler([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& error) {
      unobserved.push_back(error.what());
    }
  });
  auto log = std::make_shared<RecordingLogger>();
  QuvixWebGLLib lib(std::make_shared<LocalPage>("QuvixWebGLLib"), log);
  const std::string rejection = "QuvixLibJsException: QuvixWebGLLib not working on this platform";
  EXPECT_EQ(Outcome(lib.SdkGetInfo()), rejection);
  EXPECT_EQ(Outcome(lib.SdkWordsFilter({""})), rejection);
  EXPECT_EQ(Outcome(lib.SdkChangeLanguage({"de"})), rejection);
  EXPECT_EQ(Outcome(lib.SdkSendVkBridge({})), rejection);
  lib.SdkSetStatus({"n", "s", 1});
  h.RunFrames(1);
  EXPECT_EQ(unobserved, (Strings{"QuvixWebGLLib not working on this platform"}));
  EXPECT_EQ(log->lines, (Strings{"info: Requesting GetInfo", "debug: Requesting WordsFilter",
                                 "debug: Requesting ChangeLanguage to: de",
                                 R"(debug: Requesting SendVkBridge: {"method":null,"props":null})",
                                 "debug: Requesting SdkSetStatus"}));
  // The slots emptied as the calls ended: the next calls fail the same way instead of cancelling.
  EXPECT_EQ(Outcome(lib.SdkGetInfo()), rejection);
  engine::UnobservedTaskFailures::SetHandler(previous);
}

TEST(WebBridgeTest, SetStatusRunsOnByItselfAndANewerStatusCancelsTheOlderWait) {
  testing_support::Harness h;
  h.Boot();
  Bridge b;
  b.lib.SdkSetStatus({"level", "busy", 2});
  b.lib.SdkSetStatus({"level", "idle", 1});
  ASSERT_EQ(b.page->calls.size(), 2u);
  EXPECT_EQ(b.page->calls[1].functionName, "SetStatus");
  EXPECT_EQ(b.page->calls[1].requestText, R"({"name":"level","status":"idle","priority":1})");
  b.page->Resolve(1, "whatever");
  EXPECT_EQ(b.log->lines, (Strings{"debug: Requesting SdkSetStatus", "debug: Requesting SdkSetStatus",
                                   "debug: SdkSetStatus completed successfully"}));
}

// ---- Outgoing events

TEST(WebBridgeTest, QueuedEventsGoOneAtATimeInOrderEachAfterAnAnswerOrTenSeconds) {
  testing_support::Harness h;
  h.Boot();
  Bridge b;
  b.lib.SdkSendZentEvent(std::string_view(R"({"e":1})"));
  b.lib.SdkSendZentEvent(QuvixSdkUrlHashDto{"#2"});
  b.lib.SdkSendZentEvent(std::string_view(R"({"e":3})"));
  ASSERT_EQ(b.page->calls.size(), 1u);
  EXPECT_EQ(b.page->calls[0].functionName, kZentEventFunction);
  EXPECT_EQ(b.lib.QueuedZentEventCount(), 2u);
  b.page->Reject(0, "page said no");
  ASSERT_EQ(b.page->calls.size(), 2u);
  EXPECT_EQ(b.page->calls[1].requestText, R"({"hash":"#2"})");
  engine::Time::SetTimeScale(0.0f);
  h.RunFor(9.9);
  EXPECT_EQ(b.page->calls.size(), 2u);
  h.RunFor(0.2);
  engine::Time::SetTimeScale(1.0f);
  ASSERT_EQ(b.page->calls.size(), 3u);
  // The timed-out event's late answer does not count as the answer to the third.
  b.page->Resolve(1, "{}");
  EXPECT_TRUE(b.lib.IsSendingZentEvents());
  b.page->Resolve(2, "{}");
  EXPECT_FALSE(b.lib.IsSendingZentEvents());
  EXPECT_EQ(b.log->lines, (Strings{R"(debug: Sending zent event: {"e":1})", "error: page said no",
                                   R"(debug: Sending zent event: {"hash":"#2"})",
                                   "error: SendZentEvent got no answer within 10 s",
                                   R"(debug: Sending zent event: {"e":3})",
                                   "warning: Dropped a late answer of SendZentEvent: a newer call has started"}));
  // Queued after the run ended: a new run sends it at once.
  b.lib.SdkSendZentEvent(std::string_view(R"({"e":4})"));
  EXPECT_EQ(b.page->calls.size(), 4u);
}

TEST(WebBridgeTest, OnlyJsonObjectsAreQueuedAndAFullQueueDropsTheOldestReportingTheCountOnce) {
  testing_support::Harness h;
  h.Boot();
  Bridge b;
  for (const char* text : {"not json", "[1]", "\"text\"", ""}) b.lib.SdkSendZentEvent(std::string_view(text));
  EXPECT_TRUE(b.page->calls.empty());
  ASSERT_EQ(b.log->lines.size(), 4u);
  EXPECT_EQ(b.log->lines[0], "warning: Dropped a zent event that is not a JSON object: not json");
  b.log->lines.clear();

  b.lib.SdkSendZentEvent(std::string_view(R"({"n":0})"));  // in flight
  for (int n = 1; n <= 258; ++n) b.lib.SdkSendZentEvent("{\"n\":" + std::to_string(n) + "}");
  EXPECT_EQ(b.lib.QueuedZentEventCount(), QuvixWebGLLib::MaxQueuedZentEvents);
  b.page->Resolve(0, "{}");
  ASSERT_EQ(b.page->calls.size(), 2u);
  EXPECT_EQ(b.page->calls[1].requestText, R"({"n":3})");
  b.page->Resolve(1, "{}");
  EXPECT_EQ(b.log->lines, (Strings{R"(debug: Sending zent event: {"n":0})",
                                   "warning: Dropped the 2 oldest zent events: at most 256 wait to be sent",
                                   R"(debug: Sending zent event: {"n":3})", R"(debug: Sending zent event: {"n":4})"}));
}

TEST(WebBridgeTest, WithoutAPageEachEventIsRejectedInsideTheCallAndTheSenderIsIdleAgain) {
  testing_support::Harness h;
  h.Boot();
  auto log = std::make_shared<RecordingLogger>();
  QuvixWebGLLib lib(std::make_shared<LocalPage>("QuvixWebGLLib"), log);
  lib.SdkSendZentEvent(std::string_view(R"({"a":1})"));
  lib.SdkSendZentEvent(QuvixSdkChangeLanguageRequestDto{"en"});
  EXPECT_FALSE(lib.IsSendingZentEvents());
  EXPECT_EQ(lib.QueuedZentEventCount(), 0u);
  EXPECT_EQ(log->lines, (Strings{R"(debug: Sending zent event: {"a":1})",
                                 "error: QuvixWebGLLib not working on this platform",
                                 R"(debug: Sending zent event: {"lang":"en"})",
                                 "error: QuvixWebGLLib not working on this platform"}));
}

// ---- Page events

// Records each raise as "<event>: <what it carried>" while it lives.
template <typename A, typename F>
std::shared_ptr<void> Watch(QuvixWebGLLib::PageEvent<A>& event, Strings& seen, std::string name, F describe) {
  const auto token = event.Subscribe([&seen, name, describe](const void* sender, A& args) {
    seen.push_back(name + (sender ? " (with a sender)" : "") + ": " + describe(args));
  });
  return std::shared_ptr<void>(nullptr, [&event, token](void*) { event.Unsubscribe(token); });
}
template <typename Dto>
std::string DtoText(const std::optional<Dto>& dto) {
  return dto ? WriteRecord(*dto) : "none";
}

TEST(WebBridgeTest, TheConstructorRegistersTheSixteenPushesInOrderAndEachPushRaisesItsEventOnce) {
  Bridge b;
  EXPECT_EQ(b.page->registrations,
            (Strings{"OnChangeLanguage", "OnCreateSupportRequest", "OnAdsFinished", "OnAdsFailed", "OnAdsSkipped",
                     "OnAdsVideoAvailable", "OnAdsInterstitialAvailable", "OnPushToken",
                     "OnDisableKeyboardInputCapture", "OnEnableKeyboardInputCapture", "OnFocusChanged",
                     "OnChangeUserInfo", "OnChangeOrientation", "OnPause", "OnResume", "OnConsentManagerStatus"}));

  Strings seen;
  const auto empty = [](const auto&) { return std::string("-"); };
  const std::vector<std::shared_ptr<void>> watches = {
      Watch(QuvixWebGLLib::LanguageChanged, seen, "LanguageChanged", [](auto& a) { return DtoText(a.Dto); }),
      Watch(QuvixWebGLLib::AdsFinished, seen, "AdsFinished", empty),
      Watch(QuvixWebGLLib::AdsSkipped, seen, "AdsSkipped", empty),
      Watch(QuvixWebGLLib::AdsFailed, seen, "AdsFailed", empty),
      Watch(QuvixWebGLLib::AdsVideoAvailable, seen, "AdsVideoAvailable", empty),
      Watch(QuvixWebGLLib::AdsInterstitialAvailable, seen, "AdsInterstitialAvailable", empty),
      Watch(QuvixWebGLLib::PushToken, seen, "PushToken", [](auto& a) { return DtoText(a.Dto); }),
      Watch(QuvixWebGLLib::DisableKeyboardInputCapture, seen, "DisableKeyboardInputCapture", empty),
      Watch(QuvixWebGLLib::EnableKeyboardInputCapture, seen, "EnableKeyboardInputCapture", empty),
      Watch(QuvixWebGLLib::FocusChanged, seen, "FocusChanged", [](auto& a) { return DtoText(a.Dto); }),
      Watch(QuvixWebGLLib::UserInfoChanged, seen, "UserInfoChanged",
            [](auto& a) { return a.Dto && a.Dto->NewInfo ? a.Dto->NewInfo->Game.value_or("?") : "none"; }),
      Watch(QuvixWebGLLib::OrientationChanged, seen, "OrientationChanged", [](auto& a) { return a.RawJson; }),
      Watch(QuvixWebGLLib::Paused, seen, "Paused", empty),
      Watch(QuvixWebGLLib::Resumed, seen, "Resumed", empty),
      Watch(QuvixWebGLLib::ConsentManagerStatusChanged, seen, "ConsentManagerStatusChanged",
            [](auto& a) { return DtoText(a.Dto); }),
  };
  const struct {
    const char* push;
    const char* text;
  } pushes[] = {
      {"OnChangeLanguage", R"({"language":"ru"})"},
      {"OnAdsFinished", "{broken"},
      {"OnAdsSkipped", ""},
      {"OnAdsFailed", "{}"},
      {"OnAdsVideoAvailable", "{}"},
      {"OnAdsInterstitialAvailable", "{}"},
      {"OnPushToken", R"({"token":"p"})"},
      {"OnDisableKeyboardInputCapture", "x"},
      {"OnEnableKeyboardInputCapture", "x"},
      {"OnFocusChanged", R"({"focus":true})"},
      {"OnChangeUserInfo", R"({"newInfo":{"game":"g"}})"},
      {"OnChangeOrientation", "{landscape, as it came"},
      {"OnPause", "{}"},
      {"OnPause", "{}"},
      {"OnResume", "null"},
      {"OnConsentManagerStatus", "null"},
  };
  for (const auto& p : pushes) EXPECT_TRUE(b.page->Push(p.push, p.text)) << p.push;
  EXPECT_EQ(seen, (Strings{R"(LanguageChanged: {"language":"ru"})", "AdsFinished: -", "AdsSkipped: -",
                           "AdsFailed: -", "AdsVideoAvailable: -", "AdsInterstitialAvailable: -",
                           R"(PushToken: {"Token":"p"})", "DisableKeyboardInputCapture: -",
                           "EnableKeyboardInputCapture: -", R"(FocusChanged: {"focus":true,"reason":null,"hint":null})",
                           "UserInfoChanged: g", "OrientationChanged: {landscape, as it came", "Paused: -", "Paused: -",
                           "Resumed: -", "ConsentManagerStatusChanged: none"}));
  EXPECT_TRUE(b.log->lines.empty());

  // Undecodable pushes log and raise nothing; a failing subscriber is logged and nothing throws out.
  seen.clear();
  EXPECT_TRUE(b.page->Push("OnChangeLanguage", "{not json"));
  EXPECT_TRUE(b.page->Push("OnFocusChanged", R"({"focus":null})"));
  EXPECT_TRUE(seen.empty());
  ASSERT_EQ(b.log->lines.size(), 2u);
  EXPECT_EQ(b.log->lines[0].rfind("error: Dropped the OnChangeLanguage push: ", 0), 0u) << b.log->lines[0];
  const auto token = QuvixWebGLLib::Paused.Subscribe([](const void*, PauseEventArgs&) { throw std::runtime_error("boom"); });
  EXPECT_NO_THROW(b.page->Push("OnPause", "{}"));
  QuvixWebGLLib::Paused.Unsubscribe(token);
  EXPECT_EQ(b.log->lines.back(), "error: A subscriber of OnPause failed: boom");
}

TEST(WebBridgeTest, ASupportRequestIsAnsweredToThePageAsJsonAsOftenAsTheSubscriberAnswers) {
  Bridge b;
  EXPECT_TRUE(b.page->PushSupportRequest());  // nobody listens: nothing happens
  std::function<void(const QuvixSupportRequestDto&)> kept;
  const auto token = QuvixWebGLLib::SupportRequest.Subscribe(
      [&kept](const void*, SupportRequestEventArgs& args) { kept = args.SupportRequestAnswer; });
  EXPECT_TRUE(b.page->PushSupportRequest());
  QuvixWebGLLib::SupportRequest.Unsubscribe(token);
  ASSERT_TRUE(kept);
  QuvixSupportRequestDto answer("u1");
  answer.Message = "my board froze";
  kept(answer);
  kept(answer);
  EXPECT_EQ(b.page->supportAnswers,
            (Strings(2, R"({"attachment":null,"userId":"u1","message":"my board froze"})")));
}

}  // namespace web_bridge_tests
