/*
 * Implements two pages behind one interface: one that rejects calls immediately with a fixed text,
 * and one that records calls and plays the page's part under a test's control. Null callbacks are
 * skipped wherever an answer is given inside the call.
 */
#include "sdk/web/Page.h"

#include "sdk/core/SdkLog.h"
#include "sdk/core/SdkSettings.h"

namespace sdk::web {

LocalPage::LocalPage(std::string libraryName)
    : notWorking_(std::move(libraryName) + " not working on this platform") {}

std::unique_ptr<LocalPage> LocalPage::FromSettings(const SdkSettings& settings) {
  return std::make_unique<LocalPage>(settings.Require(SdkLog("Web"), "web.libraryName").value_or(""));
}

void LocalPage::Call(const std::string&, const std::optional<std::string>&, TextCallback,
                     TextCallback reject) {
  // Inline on purpose: callers rely on the rejection having run when Call returns.
  if (reject) reject(notWorking_);
}

void LocalPage::SendZentEvent(const std::string&, TextCallback, TextCallback reject) {
  if (reject) reject(notWorking_);
}

void FakePage::Call(const std::string& functionName, const std::optional<std::string>& requestText,
                    TextCallback resolve, TextCallback reject) {
  // The callbacks are copied, not moved, because they may be invoked below. Recording comes first,
  // so a callback can already find its own call in the list.
  calls.push_back({functionName, requestText, resolve, reject});
  if (!answerAtOnce) return;
  if (answerRejects) {
    if (reject) reject(*answerAtOnce);
  } else if (resolve) {
    resolve(*answerAtOnce);
  }
}

void FakePage::SendZentEvent(const std::string& json, TextCallback resolve, TextCallback reject) {
  // Going through Call puts events in the same index order as other calls and applies answerAtOnce
  // to them too.
  Call(kZentEventFunction, json, std::move(resolve), std::move(reject));
}

bool FakePage::Push(const std::string& eventFunctionName, const std::string& text) const {
  auto it = handlers.find(eventFunctionName);
  // An empty handler counts as unregistered, since invoking it would throw.
  if (it == handlers.end() || !it->second) return false;
  it->second(text);
  return true;
}

bool FakePage::PushSupportRequest() const {
  if (!supportHandler) return false;
  supportHandler();
  return true;
}

}  // namespace sdk::web
