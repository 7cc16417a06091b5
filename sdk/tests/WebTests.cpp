/*
 * Checks the two page implementations against each other's opposite behaviour: LocalPage rejects
 * before a call returns, while FakePage, with no immediate answer set, keeps calls until the test
 * answers them by index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/web/Page.h"

namespace web_tests {

TEST(WebPageTest, LocalPageRejectsEveryCallInsideTheCallAndNeverResolves) {
  sdk::web::LocalPage page("WebBridge");
  std::vector<std::string> answers;
  // Both callbacks write to one list with a prefix, so a wrong callback or a wrong order shows up
  // in a single comparison.
  auto resolve = [&](const std::string& t) { answers.push_back("resolve " + t); };
  auto reject = [&](const std::string& t) { answers.push_back("reject " + t); };
  page.Call("GetPlayer", std::nullopt, resolve, reject);
  page.Call("Purchase", std::string(R"({"id":"x"})"), resolve, reject);
  page.SendZentEvent("{}", resolve, reject);
  bool pushed = false;
  page.Register("OnPause", [&](const std::string&) { pushed = true; });
  page.AnswerSupportRequest("{}");
  // Three entries: two from Call and one from SendZentEvent. Register and AnswerSupportRequest add
  // nothing.
  EXPECT_EQ(answers, (std::vector<std::string>(3, "reject WebBridge not working on this platform")));
  EXPECT_FALSE(pushed);
}

TEST(WebPageTest, FakePageAnswersLaterOrTwiceAndPushesAnyText) {
  sdk::web::FakePage page;
  std::vector<std::string> answers;
  page.Call(
      "GetPlayer", std::nullopt, [&](const std::string& t) { answers.push_back("ok " + t); },
      [&](const std::string& t) { answers.push_back("err " + t); });
  // Null callbacks are fine here because they are only stored; resolving call 1 would invoke an
  // empty function and throw.
  page.SendZentEvent(R"({"e":1})", nullptr, nullptr);
  ASSERT_EQ(page.calls.size(), 2u);
  EXPECT_EQ(page.calls[1].functionName, sdk::web::kZentEventFunction);
  EXPECT_EQ(page.calls[1].requestText, R"({"e":1})");
  EXPECT_TRUE(answers.empty());
  // Answering does not remove the call, so index 0 can be resolved and then rejected.
  page.Resolve(0, "a");
  page.Reject(0, "b");
  EXPECT_EQ(answers, (std::vector<std::string>{"ok a", "err b"}));

  std::string got;
  page.Register("OnLanguage", [&](const std::string& t) { got = t; });
  EXPECT_TRUE(page.Push("OnLanguage", "{not json"));
  EXPECT_EQ(got, "{not json");
  EXPECT_FALSE(page.Push("Unregistered", "x"));
}

}  // namespace web_tests
