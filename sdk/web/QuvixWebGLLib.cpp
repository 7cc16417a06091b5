/*
 * Turns each operation into a request to the hosting page and a task that ends with the page's
 * answer. An operation writes its record to JSON, Begin files a completion source under the page
 * function's name and calls the page, and the waiting coroutine limits the wait, checks the size
 * and decodes the text. Zent events take another path: they are queued and sent one by one by a
 * single running loop. Pushes from the page go the other way, through handlers that raise the
 * static events. Slots, queue and sending flag are shared between bridges and are used without
 * locks, so everything must stay on one thread.
 */
#include "sdk/web/QuvixWebGLLib.h"

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "engine/Exception.h"
#include "engine/json/Json.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Timeout.h"
#include "engine/task/WaitDuration.h"

namespace sdk::web {
// Types the bridge's members hold (a named namespace: members of external linkage may not hold types of an
// anonymous one).
namespace bridge_internal {

// The pending call of one page function. The generation tells the answers of an older call (cancelled or
// timed out) from those of the one that waits now, since the page's answers carry no call identity.
struct Slot {
  // Empty while no call waits; an answer that finds it empty is dropped without a log line.
  std::optional<engine::TaskCompletionSource<std::string>> source;
  // Counts the calls started: Begin raises it first, so the first call has generation 1.
  std::uint64_t generation = 0;
};

// What bridges alive at the same time share: one slot per page function and the outgoing event queue.
struct Shared {
  // Entries stay for the life of this state; only their source is emptied. Erasing one would
  // restart its count, and a late answer of the old generation 1 could then end a new call that is
  // also generation 1.
  std::map<std::string, Slot, std::less<>> slots;
  std::deque<std::string> queue;
  // True while a ProcessEventQueue run is alive; EnqueueEvent then only appends and starts no
  // second run.
  bool sending = false;
  // Events dropped from a full queue since the sender last took one.
  std::size_t dropped = 0;
};

// What Begin hands back: the task to wait on, and the generation the caller needs to build its
// SlotRelease.
struct Pending {
  engine::Task<std::string> task;
  std::uint64_t generation = 0;
};

// Empties the slot when the call ends, unless a newer call holds it by then.
struct SlotRelease {
  // A strong reference, since the call may end after the last bridge is gone.
  std::shared_ptr<Shared> shared;
  std::string functionName;
  std::uint64_t generation;
  SlotRelease(std::shared_ptr<Shared> s, std::string name, std::uint64_t g)
      : shared(std::move(s)), functionName(std::move(name)), generation(g) {}
  // A copy would run the destructor a second time and could empty the slot while the call still
  // waits.
  SlotRelease(const SlotRelease&) = delete;
  SlotRelease& operator=(const SlotRelease&) = delete;
  ~SlotRelease() {
    auto it = shared->slots.find(functionName);
    // Example: call 4 is cancelled because call 5 started. The slot already says 5 when call 4
    // unwinds, so call 5's source is left alone.
    if (it != shared->slots.end() && it->second.generation == generation) it->second.source.reset();
  }
};

}  // namespace bridge_internal

namespace {

using bridge_internal::Pending;
using bridge_internal::Shared;
using bridge_internal::Slot;
using bridge_internal::SlotRelease;

// The static pointer is weak, so the state lives as long as a bridge, a running call or an answer
// callback held by the page keeps it. A bridge made after all of these are gone starts with an
// empty queue and generations from 0.
std::shared_ptr<Shared> SharedState() {
  static std::weak_ptr<Shared> current;
  auto shared = current.lock();
  if (!shared) {
    shared = std::make_shared<Shared>();
    current = shared;
  }
  return shared;
}

// Keeps log lines short: a text of 200 bytes comes back whole, one of 250 bytes as its first 200
// and an ellipsis.
std::string Shortened(const std::string& text) {
  constexpr std::size_t kShown = 200;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "…";
}

}  // namespace

// Held by shared pointer so that coroutines can keep their own reference and don't depend on the
// bridge object while they wait.
struct QuvixWebGLLib::Core {
  std::shared_ptr<IPage> page;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<bridge_internal::Shared> shared;
};

namespace {

using Core = QuvixWebGLLib::Core;

// The resolve (or reject) callback of one call: ends that call's source while it is still the one waiting.
TextCallback Answer(const Core& core, const std::string& functionName, std::uint64_t generation, bool resolve) {
  // Captures the shared state and the logger instead of the core, so a callback the page keeps for
  // long doesn't keep the page alive through it.
  return [shared = core.shared, logger = core.logger, functionName, generation, resolve](const std::string& text) {
    auto it = shared->slots.find(functionName);
    if (it == shared->slots.end()) return;
    Slot& slot = it->second;
    // The generation is compared before the source is looked at. If call 1 timed out and call 2
    // waits, an answer carrying generation 1 must not complete the source of call 2.
    if (slot.generation != generation) {
      logger->LogWarning("Dropped a late answer of {0}: a newer call has started", {functionName});
      return;
    }
    // The call already ended (answered, timed out): nothing waits for this answer.
    if (!slot.source) return;
    // Works on a copy because ending the source can let the waiting call run on, and its
    // SlotRelease empties the slot. The Try forms make a second answer to the same source
    // harmless.
    const auto source = *slot.source;
    if (resolve)
      source.TrySetResult(text);
    else
      source.TrySetException(QuvixLibJsException(text));
  };
}

// Cancels the call of `functionName` that waits, puts a new source in its slot and hands the page the
// request. An error of the page function itself leaves the new source in the slot.
Pending Begin(const Core& core, const std::string& functionName, const std::optional<std::string>& requestText,
              bool zentEvent = false) {
  // Creates the slot on the first call of this function. The reference stays valid while other
  // slots are added, since std::map doesn't move its nodes.
  Slot& slot = core.shared->slots[functionName];
  // Raised before the older call is cancelled: its SlotRelease then sees a foreign generation and
  // keeps its hands off the slot.
  const std::uint64_t generation = ++slot.generation;
  if (slot.source) {
    const auto older = *slot.source;
    // The slot is emptied before the cancellation, so code that runs because of it doesn't find
    // the cancelled source still waiting.
    slot.source.reset();
    older.TrySetCanceled();
  }
  engine::TaskCompletionSource<std::string> source;
  // Must be in the slot before the page is called. A page that answers inside the call itself
  // would otherwise find no source, and its answer would be lost.
  slot.source = source;
  Pending pending{source.Task(), generation};
  auto resolve = Answer(core, functionName, generation, true);
  auto reject = Answer(core, functionName, generation, false);
  // The event entry point takes a plain text, while Call takes the optional itself and so can tell
  // a missing request from an empty one.
  if (zentEvent)
    core.page->SendZentEvent(requestText.value_or(""), std::move(resolve), std::move(reject));
  else
    core.page->Call(functionName, requestText, std::move(resolve), std::move(reject));
  return pending;
}

// The wait counts unscaled frame time, so a paused game (time scale 0) still gives up.
engine::Task<std::string> Limited(engine::Task<std::string> task, const std::string& functionName,
                                  std::int32_t timeoutSec) {
  // The function's name is put into the error text, as in "WordsFilter got no answer within 30 s",
  // since the timeout itself knows nothing of the call.
  return engine::Timeout(std::move(task), engine::WaitDuration(static_cast<double>(timeoutSec)),
                         engine::TimeKind::Unscaled,
                         functionName + " got no answer within " + std::to_string(timeoutSec) + " s");
}

// Tells at compile time whether an answer type is a list. Only the vector form has Element, which
// Decode needs to choose the reader.
template <typename T>
struct ListOf : std::false_type {};
template <typename E>
struct ListOf<std::vector<E>> : std::true_type {
  using Element = E;
};

// Turns any standard exception of the readers into the one error type callers expect, naming the
// page function and keeping the reader's error as the inner one. A missing record is no error and
// comes back as an empty optional.
template <typename T>
std::optional<T> Decode(const std::string& text, const std::string& methodName) {
  try {
    // Has to be decided at compile time: ListOf<T>::Element doesn't exist for a plain record, so
    // an ordinary if would not compile.
    if constexpr (ListOf<T>::value)
      return ReadRecordList<typename ListOf<T>::Element>(text);
    else
      return ReadRecord<T>(text);
  } catch (const std::exception& error) {
    throw QuvixLibJsException("Could not read the answer of " + methodName + ": " + error.what(),
                              std::current_exception());
  }
}

// A free coroutine that takes the core and the JSON by value, so it can outlive both the bridge
// and the caller's record. It uses the same slot rules as Ask: a second status sent while the
// first waits cancels the first.
engine::Task<> SetStatusRun(std::shared_ptr<Core> core, std::string json) {
  const std::string functionName = "SetStatus";
  Pending pending = Begin(*core, functionName, json);
  SlotRelease release(core->shared, functionName, pending.generation);
  auto limited = Limited(std::move(pending.task), functionName, QuvixWebGLLib::DefaultTimeoutSec);
  // Only the fact that the page resolved counts. A rejection, timeout or cancellation leaves here
  // as an exception, so the success line below is skipped.
  const std::string ignored = co_await std::move(limited);
  (void)ignored;
  core->logger->LogDebug("SdkSetStatus completed successfully", {});
}

// Ends the sending flag however the run ends, also when its frame is torn down.
struct SendingFlag {
  // Keeps the state alive until the destructor has cleared the flag in it.
  std::shared_ptr<Shared> shared;
  explicit SendingFlag(std::shared_ptr<Shared> s) : shared(std::move(s)) { shared->sending = true; }
  SendingFlag(const SendingFlag&) = delete;
  SendingFlag& operator=(const SendingFlag&) = delete;
  // Without this, a run that ended early would leave the flag set, and later events would pile up
  // in the queue with nobody to send them.
  ~SendingFlag() { shared->sending = false; }
};

// Sends the queued events one at a time, each after the page answered the one before or the limit passed;
// a failure is logged and the next event goes. Never fails.
engine::Task<> ProcessEventQueue(std::shared_ptr<Core> core) {
  const std::shared_ptr<Shared> shared = core->shared;
  SendingFlag flag(shared);
  // Checked again after each answer, so events added while one was being sent go out in this same
  // run.
  while (!shared->queue.empty()) {
    // Taken out before it is sent: the event under way doesn't count towards the queue limit and
    // can't be the one dropped when the queue is full.
    std::string json = std::move(shared->queue.front());
    shared->queue.pop_front();
    // Example: one event is being sent, 256 wait and three more arrive. The three oldest waiting
    // are dropped, and the next turn logs one warning with the number 3 and starts counting again
    // from zero.
    if (shared->dropped > 0) {
      core->logger->LogWarning("Dropped the {0} oldest zent events: at most {1} wait to be sent",
                               {std::to_string(shared->dropped), std::to_string(QuvixWebGLLib::MaxQueuedZentEvents)});
      shared->dropped = 0;
    }
    core->logger->LogDebug("Sending zent event: {0}", {json});
    // Holds the error until the try block is left, so one failed event is logged below and the
    // loop goes on.
    std::exception_ptr failure;
    try {
      Pending pending = Begin(*core, kZentEventFunction, json, true);
      auto limited = Limited(std::move(pending.task), kZentEventFunction, QuvixWebGLLib::SendZentEventTimeoutSec);
      const std::string ignored = co_await std::move(limited);
      (void)ignored;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) core->logger->LogError(engine::ExceptionMessage(failure), {});
    // Takes the place of SlotRelease here. No generation check is needed, as the sending flag
    // keeps a second run from using this slot. It also clears a source left behind when the page
    // call itself threw.
    shared->slots[kZentEventFunction].source.reset();
  }
}

// ---- Push handlers: none lets an error out into the page's call (the frame loop).

template <typename Args>
void RaiseGuarded(const std::shared_ptr<ILogger>& logger, const char* handlerName,
                  const QuvixWebGLLib::PageEvent<Args>& event, Args& args) {
  // Everything is caught, not just standard exceptions, because the caller is the page's own
  // callback.
  try {
    event.Raise(nullptr, args);
  } catch (...) {
    logger->LogError("A subscriber of {0} failed: {1}", {handlerName, engine::ExceptionMessage(std::current_exception())});
  }
}

// Reads the pushed text into its record, also when nobody listens; an unreadable text raises nothing.
template <typename Dto, typename Args>
TextCallback Decoding(std::shared_ptr<ILogger> logger, const char* name, QuvixWebGLLib::PageEvent<Args>& event) {
  // Keeps the event by reference and the name as a bare pointer. That holds for the static events
  // and string literals passed here; a temporary of either kind would dangle by the time the page
  // pushes.
  return [logger = std::move(logger), name, &event](const std::string& text) {
    std::optional<Dto> dto;
    try {
      // Thrown into the catch below so that an oversized text is logged and dropped in the same
      // way as an unreadable one.
      if (text.size() > QuvixWebGLLib::MaxAnswerBytes)
        throw RecordReadError("the text is " + std::to_string(text.size()) + " bytes long");
      dto = ReadRecord<Dto>(text);
    } catch (...) {
      logger->LogError("Dropped the {0} push: {1}", {name, engine::ExceptionMessage(std::current_exception())});
      return;
    }
    if (event.SubscriberCount() == 0) return;
    // An empty record still raises the event, so subscribers have to check Dto before they use it.
    Args args{std::move(dto)};
    RaiseGuarded(logger, name, event, args);
  };
}

// Raises a fresh argument record; the pushed text is not looked at.
template <typename Args>
TextCallback Plain(std::shared_ptr<ILogger> logger, const char* name, QuvixWebGLLib::PageEvent<Args>& event) {
  // Same lifetime rule as in Decoding: the event and the name must outlive the registration.
  // Subscribers get default values in the record, whatever the page sent.
  return [logger = std::move(logger), name, &event](const std::string&) {
    if (event.SubscriberCount() == 0) return;
    Args args{};
    RaiseGuarded(logger, name, event, args);
  };
}

}  // namespace

QuvixWebGLLib::QuvixWebGLLib(std::shared_ptr<IPage> page, std::shared_ptr<ILogger> logger)
    : core_(std::make_shared<Core>()) {
  // The page must not be null, since RegisterPushHandlers uses it at once. All three members are
  // set before that call because the handlers copy the logger and a weak pointer to the page from
  // the core.
  core_->page = std::move(page);
  core_->logger = logger ? std::move(logger) : std::make_shared<SdkLogger>("QuvixWebGLLib");
  core_->shared = SharedState();
  RegisterPushHandlers();
}

// Cancels nothing: calls that wait hold the core themselves and end by answer, timeout or a newer
// call.
QuvixWebGLLib::~QuvixWebGLLib() = default;

// The handlers capture the logger but not the bridge. The events are static, so a push that comes
// after the bridge is destroyed touches no dead object.
void QuvixWebGLLib::RegisterPushHandlers() {
  IPage& page = *core_->page;
  const auto& logger = core_->logger;
  page.Register("OnChangeLanguage", Decoding<QuvixSdkOnChangeLanguageDto>(logger, "OnChangeLanguage", LanguageChanged));
  // One answer callback serves every support request this registration receives, made on the first.
  page.RegisterSupportRequest([logger, weakPage = std::weak_ptr<IPage>(core_->page),
                               answer = std::make_shared<std::function<void(const QuvixSupportRequestDto&)>>()] {
    if (SupportRequest.SubscriberCount() == 0) return;
    if (!*answer) {
      *answer = [weakPage](const QuvixSupportRequestDto& dto) {
        if (auto page = weakPage.lock()) page->AnswerSupportRequest(WriteRecord(dto));
      };
    }
    // The callback is copied into the arguments, so a subscriber can keep it and answer later. If
    // the page is gone by then, the answer is silently dropped.
    SupportRequestEventArgs args{*answer};
    RaiseGuarded(logger, "OnCreateSupportRequest", SupportRequest, args);
  });
  page.Register("OnAdsFinished", Plain(logger, "OnAdsFinished", AdsFinished));
  page.Register("OnAdsFailed", Plain(logger, "OnAdsFailed", AdsFailed));
  page.Register("OnAdsSkipped", Plain(logger, "OnAdsSkipped", AdsSkipped));
  page.Register("OnAdsVideoAvailable", Plain(logger, "OnAdsVideoAvailable", AdsVideoAvailable));
  page.Register("OnAdsInterstitialAvailable", Plain(logger, "OnAdsInterstitialAvailable", AdsInterstitialAvailable));
  page.Register("OnPushToken", Decoding<QuvixSdkPushTokenDto>(logger, "OnPushToken", PushToken));
  page.Register("OnDisableKeyboardInputCapture",
                Plain(logger, "OnDisableKeyboardInputCapture", DisableKeyboardInputCapture));
  page.Register("OnEnableKeyboardInputCapture",
                Plain(logger, "OnEnableKeyboardInputCapture", EnableKeyboardInputCapture));
  page.Register("OnFocusChanged", Decoding<QuvixSdkAdapterFocusChangedDto>(logger, "OnFocusChanged", FocusChanged));
  page.Register("OnChangeUserInfo", Decoding<QuvixSdkUserInfoChangedDto>(logger, "OnChangeUserInfo", UserInfoChanged));
  // Passes the text on unparsed, so the subscriber has to read it and deal with bad content.
  page.Register("OnChangeOrientation", [logger](const std::string& text) {
    if (OrientationChanged.SubscriberCount() == 0) return;
    OrientationChangedEventArgs args{text};
    RaiseGuarded(logger, "OnChangeOrientation", OrientationChanged, args);
  });
  page.Register("OnPause", Plain(logger, "OnPause", Paused));
  page.Register("OnResume", Plain(logger, "OnResume", Resumed));
  page.Register("OnConsentManagerStatus", Decoding<QuvixSdkConsentManagerStatusResponseDto>(
                                              logger, "OnConsentManagerStatus", ConsentManagerStatusChanged));
}

// ---- Waiting

engine::Task<std::string> QuvixWebGLLib::AwaitJsPromiseRaw(engine::Task<std::string> ucs, std::string methodName,
                                                           std::int32_t timeoutSec) {
  // Copied before the wait, so nothing after the co_await reads a member of the bridge.
  const std::shared_ptr<ILogger> logger = core_->logger;
  auto limited = Limited(std::move(ucs), methodName, timeoutSec);
  std::string text = co_await std::move(limited);
  logger->LogDebug("Received {0} result", {methodName});
  // The limit itself is allowed: 1048576 bytes pass, 1048577 fail. The check comes before any
  // parsing, so Decode never sees a longer text.
  if (text.size() > MaxAnswerBytes) {
    throw QuvixLibJsException("The answer of " + methodName + " is " + std::to_string(text.size()) +
                              " bytes long, more than " + std::to_string(MaxAnswerBytes));
  }
  co_return text;
}

template <typename T>
engine::Task<std::optional<T>> QuvixWebGLLib::AwaitJsPromise(engine::Task<std::string> ucs, std::string methodName,
                                                             std::int32_t timeoutSec) {
  // The name is copied, not moved, because Decode needs it after the wait.
  auto raw = AwaitJsPromiseRaw(std::move(ucs), methodName, timeoutSec);
  const std::string text = co_await std::move(raw);
  co_return Decode<T>(text, methodName);
}

// The common path of the operations that return a record. Parameters are taken by value because
// the coroutine goes on using them after the caller has returned.
template <typename T>
engine::Task<std::optional<T>> QuvixWebGLLib::Ask(std::string functionName, std::optional<std::string> requestText) {
  const std::shared_ptr<Core> core = core_;
  Pending pending = Begin(*core, functionName, requestText);
  // Lives until the answer is decoded or the call fails, so a timed-out call leaves an empty slot
  // and its late answer is ignored.
  SlotRelease release(core->shared, functionName, pending.generation);
  auto waiting = AwaitJsPromise<T>(std::move(pending.task), functionName, DefaultTimeoutSec);
  co_return co_await std::move(waiting);
}

// Like Ask but without decoding; the size limit and the error kinds of the wait still apply.
engine::Task<std::string> QuvixWebGLLib::AskRaw(std::string functionName, std::optional<std::string> requestText) {
  const std::shared_ptr<Core> core = core_;
  Pending pending = Begin(*core, functionName, requestText);
  SlotRelease release(core->shared, functionName, pending.generation);
  auto waiting = AwaitJsPromiseRaw(std::move(pending.task), functionName, DefaultTimeoutSec);
  co_return co_await std::move(waiting);
}

// ---- Operations

namespace {
// For page functions that are handed an empty JSON object; others get std::nullopt, which means no
// request text at all.
constexpr const char* kEmptyObject = "{}";
}

engine::Task<std::optional<QuvixSdkAdapterInfoDto>> QuvixWebGLLib::SdkGetInfo() {
  core_->logger->LogInformation("Requesting GetInfo", {});
  return Ask<QuvixSdkAdapterInfoDto>("GetInfo", std::nullopt);
}

// The page checks the text: nothing here takes an unchecked text as clean.
engine::Task<std::optional<QuvixSdkWordsFilterResultDto>> QuvixWebGLLib::SdkWordsFilter(
    const QuvixSdkWordsFilterRequestDto& request) {
  core_->logger->LogDebug("Requesting WordsFilter", {});
  // The record is written before Ask starts, so the caller's request need not outlive this call.
  // The same holds for the other operations that take a record.
  return Ask<QuvixSdkWordsFilterResultDto>("WordsFilter", WriteRecord(request));
}

engine::Task<std::optional<QuvixSdkAdapterOpenModalResultDto>> QuvixWebGLLib::SdkOpenModal(
    const QuvixSdkAdapterOpenModalRequestDto& request) {
  auto json = WriteRecord(request);
  // Logged before the text is moved into Ask; after the move it would no longer hold the request.
  core_->logger->LogDebug("Requesting OpenModal {0}", {json});
  return Ask<QuvixSdkAdapterOpenModalResultDto>("OpenModal", std::move(json));
}

engine::Task<std::optional<QuvixSdkAdapterPushTokenResponseDto>> QuvixWebGLLib::PushRegister() {
  core_->logger->LogDebug("Requesting PushRegister", {});
  return Ask<QuvixSdkAdapterPushTokenResponseDto>("PushRegister", kEmptyObject);
}

engine::Task<std::optional<QuvixSdkAdapterRequestReviewResult>> QuvixWebGLLib::RequestReview() {
  core_->logger->LogDebug("Requesting RequestReview", {});
  return Ask<QuvixSdkAdapterRequestReviewResult>("RequestReview", kEmptyObject);
}

engine::Task<std::optional<QuvixSdkAdapterCanReviewResult>> QuvixWebGLLib::CanReview() {
  core_->logger->LogDebug("Requesting CanReview", {});
  return Ask<QuvixSdkAdapterCanReviewResult>("CanReview", kEmptyObject);
}

engine::Task<std::optional<QuvixSdkAdsIsVideoReadyResponseDto>> QuvixWebGLLib::AdsIsVideoReady() {
  core_->logger->LogDebug("Requesting AdsIsVideoReady", {});
  return Ask<QuvixSdkAdsIsVideoReadyResponseDto>("AdsIsVideoReady", kEmptyObject);
}

engine::Task<std::optional<QuvixSdkAdsIsInterstitialReadyResponseDto>> QuvixWebGLLib::AdsIsInterstitialReady() {
  core_->logger->LogDebug("Requesting AdsIsInterstitialReady", {});
  return Ask<QuvixSdkAdsIsInterstitialReadyResponseDto>("AdsIsInterstitialReady", kEmptyObject);
}

// The answer to this call is separate from the AdsFinished, AdsFailed and AdsSkipped events, which
// are raised only by the page's own pushes.
engine::Task<std::optional<QuvixSdkAdsShowVideoResponseDto>> QuvixWebGLLib::AdsShowVideo() {
  core_->logger->LogDebug("Requesting AdsShowVideo", {});
  return Ask<QuvixSdkAdsShowVideoResponseDto>("AdsShowVideo", kEmptyObject);
}

engine::Task<std::optional<QuvixSdkAdsShowInterstitialResponseDto>> QuvixWebGLLib::AdsShowInterstitial() {
  core_->logger->LogDebug("Requesting AdsShowInterstitial", {});
  return Ask<QuvixSdkAdsShowInterstitialResponseDto>("AdsShowInterstitial", kEmptyObject);
}

engine::Task<std::optional<QuvixSdkAdapterStatInitializeResponseDto>> QuvixWebGLLib::SdkStatInitialize(
    const QuvixSdkAdapterStatInitializeRequestDto& request) {
  core_->logger->LogDebug("Requesting SdkStatInitialize", {});
  // The page function, and so the slot, is named without the Sdk prefix that the log line shows.
  return Ask<QuvixSdkAdapterStatInitializeResponseDto>("StatInitialize", WriteRecord(request));
}

engine::Task<std::optional<QuvixSdkAdapterStatEventResponseDto>> QuvixWebGLLib::SdkStatEvent(
    const QuvixSdkAdapterStatEventRequestDto& request) {
  core_->logger->LogDebug("Requesting SdkStatEvent", {});
  return Ask<QuvixSdkAdapterStatEventResponseDto>("StatEvent", WriteRecord(request));
}

void QuvixWebGLLib::SdkSetStatus(const QuvixSdkAdapterSetStatusRequestDto& request) {
  core_->logger->LogDebug("Requesting SdkSetStatus", {});
  // Not awaited: the caller gets no result, and the run keeps itself going with its own reference
  // to the core.
  auto run = SetStatusRun(core_, WriteRecord(request));
  run.Forget();
}

engine::Task<> QuvixWebGLLib::SdkChangeLanguage(const QuvixSdkChangeLanguageRequestDto& request) {
  core_->logger->LogDebug("Requesting ChangeLanguage to: {0}", {request.Language.value_or("")});
  // Uses the raw form, so an answer that is not valid JSON doesn't fail the call.
  auto raw = AskRaw("ChangeLanguage", WriteRecord(request));
  const std::string ignored = co_await std::move(raw);
  (void)ignored;
}

engine::Task<std::optional<QuvixSdkGetFriendsResultDto>> QuvixWebGLLib::SdkGetFriends(
    const QuvixSdkAdapterGetFriendsRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting GetFriends {0}", {json});
  return Ask<QuvixSdkGetFriendsResultDto>("GetFriends", std::move(json));
}

engine::Task<std::optional<QuvixSdkInviteFriendsResultDto>> QuvixWebGLLib::SdkInviteFriends(
    const QuvixSdkAdapterInviteFriendsRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting InviteFriends {0}", {json});
  return Ask<QuvixSdkInviteFriendsResultDto>("InviteFriends", std::move(json));
}

engine::Task<std::optional<QuvixSdkJoinCommunityResultDto>> QuvixWebGLLib::SdkJoinCommunity(
    const QuvixSdkAdapterJoinCommunityRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting JoinCommunity {0}", {json});
  return Ask<QuvixSdkJoinCommunityResultDto>("JoinCommunity", std::move(json));
}

engine::Task<std::optional<QuvixSdkAddToFavoritesResultDto>> QuvixWebGLLib::SdkAddToFavorites(
    const QuvixSdkAdapterAddToFavoritesRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting AddToFavorites {0}", {json});
  return Ask<QuvixSdkAddToFavoritesResultDto>("AddToFavorites", std::move(json));
}

engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkScheduleNotifications(
    const QuvixSdkScheduleNotificationsRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting ScheduleNotifications: {0}", {json});
  return Ask<QuvixSdkBaseResponseDto>("ScheduleNotifications", std::move(json));
}

// Has a slot of its own, so it doesn't cancel a ScheduleNotifications call that still waits.
engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkReplaceScheduledNotifications(
    const QuvixSdkReplaceScheduledNotificationsRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting ReplaceScheduledNotifications: {0}", {json});
  return Ask<QuvixSdkBaseResponseDto>("ReplaceScheduledNotifications", std::move(json));
}

engine::Task<std::optional<QuvixSdkStickyBannerShowResultDto>> QuvixWebGLLib::SdkAdsStickyBannerShow() {
  core_->logger->LogDebug("Requesting AdsStickyBannerShow", {});
  return Ask<QuvixSdkStickyBannerShowResultDto>("AdsStickyBannerShow", std::nullopt);
}

// Show and hide wait in different slots: hiding the banner doesn't cancel a pending show, and both
// answers can still arrive.
engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkAdsStickyBannerHide() {
  core_->logger->LogDebug("Requesting AdsStickyBannerHide", {});
  return Ask<QuvixSdkBaseResponseDto>("AdsStickyBannerHide", std::nullopt);
}

engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkLoadingReady() {
  core_->logger->LogDebug("Requesting LoadingReady", {});
  return Ask<QuvixSdkBaseResponseDto>("LoadingReady", std::nullopt);
}

engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkGameStarted() {
  core_->logger->LogDebug("Requesting GameStarted", {});
  return Ask<QuvixSdkBaseResponseDto>("GameStarted", std::nullopt);
}

engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkGameStopped() {
  core_->logger->LogDebug("Requesting GameStopped", {});
  return Ask<QuvixSdkBaseResponseDto>("GameStopped", std::nullopt);
}

engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkShowLinkShareModal(
    const QuvixSdkShowLinkShareModalRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting ShowLinkShareModal: {0}", {json});
  return Ask<QuvixSdkBaseResponseDto>("ShowLinkShareModal", std::move(json));
}

engine::Task<std::optional<QuvixSdkUrlHashDto>> QuvixWebGLLib::SdkGetUrlHash() {
  core_->logger->LogDebug("Requesting GetUrlHash", {});
  return Ask<QuvixSdkUrlHashDto>("GetUrlHash", std::nullopt);
}

engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkSetUrlHash(const QuvixSdkUrlHashDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting SetUrlHash: {0}", {json});
  return Ask<QuvixSdkBaseResponseDto>("SetUrlHash", std::move(json));
}

engine::Task<std::optional<QuvixSdkSaveToClipboardResponseDto>> QuvixWebGLLib::SdkSaveToClipboard(
    const QuvixSdkSaveToClipboardRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting SaveToClipboard: {0}", {json});
  return Ask<QuvixSdkSaveToClipboardResponseDto>("SaveToClipboard", std::move(json));
}

engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkGoogleTagManagerPushToDataLayer(
    const QuvixSdkGtmPushRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting GtmPush: {0}", {json});
  return Ask<QuvixSdkBaseResponseDto>("GtmPush", std::move(json));
}

// Requests of this kind share one slot whatever they contain, so a second one sent before the
// first is answered cancels the first. Await each before sending the next if both answers matter.
engine::Task<std::string> QuvixWebGLLib::SdkSendVkBridge(const QuvixSdkVkBridgeRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting SendVkBridge: {0}", {json});
  return AskRaw("SendVkBridge", std::move(json));
}

engine::Task<std::string> QuvixWebGLLib::SdkSendCrazyGamesSdk(const QuvixSdkCrazyGamesSdkRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting SendCrazyGamesSdk: {0}", {json});
  return AskRaw("SendCrazyGamesSdk", std::move(json));
}

engine::Task<std::optional<QuvixSdkConsentManagerStatusResponseDto>> QuvixWebGLLib::SdkConsentManagerStatus() {
  core_->logger->LogDebug("Requesting ConsentManagerStatus", {});
  return Ask<QuvixSdkConsentManagerStatusResponseDto>("ConsentManagerStatus", std::nullopt);
}

engine::Task<std::optional<QuvixSdkBaseResponseDto>> QuvixWebGLLib::SdkAuthenticateUser(
    const QuvixSdkAuthenticateUserRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting AuthenticateUser: {0}", {json});
  return Ask<QuvixSdkBaseResponseDto>("AuthenticateUser", std::move(json));
}

engine::Task<std::optional<QuvixSdkReviewInfoResponseDto>> QuvixWebGLLib::SdkReviewInfo() {
  core_->logger->LogDebug("Requesting ReviewInfo", {});
  return Ask<QuvixSdkReviewInfoResponseDto>("ReviewInfo", std::nullopt);
}

engine::Task<std::optional<std::vector<QuvixSdkAcceptDocumentResponseDto>>>
QuvixWebGLLib::SdkGetAccountAcceptedDocuments() {
  core_->logger->LogDebug("Requesting GetAccountAcceptedDocuments", {});
  // The vector type makes Decode read a JSON array element by element, not a single record.
  return Ask<std::vector<QuvixSdkAcceptDocumentResponseDto>>("GetAccountAcceptedDocuments", std::nullopt);
}

engine::Task<std::optional<QuvixSdkAcceptDocumentResponseDto>> QuvixWebGLLib::SdkAccountAcceptDocument(
    const QuvixSdkAcceptDocumentRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting AccountAcceptDocument: {0}", {json});
  return Ask<QuvixSdkAcceptDocumentResponseDto>("AccountAcceptDocument", std::move(json));
}

engine::Task<std::optional<std::vector<QuvixSdkDocumentDto>>> QuvixWebGLLib::SdkGetGameDocuments(
    const QuvixSdkGetGameDocumentsRequestDto& request) {
  auto json = WriteRecord(request);
  core_->logger->LogDebug("Requesting GetGameDocuments: {0}", {json});
  return Ask<std::vector<QuvixSdkDocumentDto>>("GetGameDocuments", std::move(json));
}

engine::Task<std::optional<QuvixSdkSocialSettingsResponseDto>> QuvixWebGLLib::SdkSocialSettings() {
  core_->logger->LogDebug("Requesting SocialSettings", {});
  return Ask<QuvixSdkSocialSettingsResponseDto>("SocialSettings", std::nullopt);
}

// ---- Outgoing events

void QuvixWebGLLib::EnqueueEvent(const std::string& json) {
  // Parsed only as a check; the queue keeps the original text. An array such as [1] is valid JSON
  // but is still refused.
  const auto parsed = engine::json::TryParse(json);
  if (!parsed || !parsed->is_object()) {
    core_->logger->LogWarning("Dropped a zent event that is not a JSON object: {0}", {Shortened(json)});
    return;
  }
  Shared& shared = *core_->shared;
  // Room is made before the push, so the queue never grows beyond 256. The newest event is kept
  // and the one that waited longest goes.
  if (shared.queue.size() >= MaxQueuedZentEvents) {
    shared.queue.pop_front();
    ++shared.dropped;
  }
  shared.queue.push_back(json);
  // The running loop looks at the queue again after its current event, so it will pick this one
  // up. A second loop would send two events at once.
  if (shared.sending) return;
  auto run = ProcessEventQueue(core_);
  run.Forget();
}

std::size_t QuvixWebGLLib::QueuedZentEventCount() const {
  // Counts the events of all bridges that share this state, not just those queued through this
  // one.
  return core_->shared->queue.size();
}

bool QuvixWebGLLib::IsSendingZentEvents() const {
  return core_->shared->sending;
}

}  // namespace sdk::web
