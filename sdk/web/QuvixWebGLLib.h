#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Exception.h"
#include "engine/task/Task.h"
#include "sdk/web/Logger.h"
#include "sdk/web/Page.h"
#include "sdk/web/Records.h"

namespace sdk::web {

// The page rejected a call; the message is the page's text. Also what a call ends with when the page's
// answer cannot be read (the reader's error inside) or is far too long.
DROMAK_ENGINE_EXCEPTION(QuvixLibJsException, "QuvixLibJsException", "The web page rejected the call.");

// What the page's pushes raise (see the events of QuvixWebGLLib).
struct LanguageChangedEventArgs {
  std::optional<QuvixSdkOnChangeLanguageDto> Dto;
};
struct SupportRequestEventArgs {
  // Sends the answer to the page as JSON; may be called later, or more than once.
  std::function<void(const QuvixSupportRequestDto&)> SupportRequestAnswer;
};
struct AdsFinishedEventArgs {
  QuvixSdkAdFinishedDto Dto;
};
struct AdsSkippedEventArgs {
  QuvixSdkAdSkippedDto Dto;
};
struct AdsFailedEventArgs {
  QuvixSdkAdFailedDto Dto;
};
struct AdsVideoAvailableEventArgs {
  QuvixSdkAdAvailableDto Dto;
};
struct AdsInterstitialAvailableEventArgs {
  QuvixSdkAdsInterstitialAvailableDto Dto;
};
struct PushTokenEventArgs {
  std::optional<QuvixSdkPushTokenDto> Dto;
};
struct DisableKeyboardInputCaptureEventArgs {};
struct EnableKeyboardInputCaptureEventArgs {};
struct FocusChangedEventArgs {
  std::optional<QuvixSdkAdapterFocusChangedDto> Dto;
};
struct UserInfoChangedEventArgs {
  std::optional<QuvixSdkUserInfoChangedDto> Dto;
};
struct OrientationChangedEventArgs {
  // The pushed text as it came.
  std::string RawJson;
};
struct PauseEventArgs {
  QuvixSdkPauseResumeDto Dto;
};
struct ResumeEventArgs {
  QuvixSdkPauseResumeDto Dto;
};
struct ConsentManagerStatusEventArgs {
  std::optional<QuvixSdkConsentManagerStatusResponseDto> Dto;
};

// The bridge to the publisher's platform script in the hosting web page. Each operation hands the page
// its request and waits for the page to resolve or reject it; the answer is read into the operation's
// record. Of one operation one call waits at a time: a newer call cancels the older. Bridges alive at the
// same time share their pending calls and their event queue; the page events are process-wide.
// Main thread only.
class QuvixWebGLLib {
 public:
  // The longest wait for an answer, in seconds of unscaled frame time (a paused game still times out).
  static constexpr std::int32_t DefaultTimeoutSec = 30;
  static constexpr std::int32_t SendZentEventTimeoutSec = 10;
  // Events waiting to be sent beyond this drop the oldest.
  static constexpr std::size_t MaxQueuedZentEvents = 256;
  // A longer answer fails its call unread.
  static constexpr std::size_t MaxAnswerBytes = 1 << 20;

  // Registers the sixteen push handlers with the page. Without a logger, the sdk log's "QuvixWebGLLib".
  explicit QuvixWebGLLib(std::shared_ptr<IPage> page, std::shared_ptr<ILogger> logger = nullptr);
  ~QuvixWebGLLib();
  QuvixWebGLLib(const QuvixWebGLLib&) = delete;
  QuvixWebGLLib& operator=(const QuvixWebGLLib&) = delete;

  // ---- Operations. A record result is absent when the page answers "" or null. They fail with
  // QuvixLibJsException (rejected, unreadable answer), engine::TimeoutError or engine::OperationCanceled
  // (a newer call of the same operation).
  engine::Task<std::optional<QuvixSdkAdapterInfoDto>> SdkGetInfo();
  engine::Task<std::optional<QuvixSdkWordsFilterResultDto>> SdkWordsFilter(const QuvixSdkWordsFilterRequestDto& request);
  engine::Task<std::optional<QuvixSdkAdapterOpenModalResultDto>> SdkOpenModal(
      const QuvixSdkAdapterOpenModalRequestDto& request);
  engine::Task<std::optional<QuvixSdkAdapterPushTokenResponseDto>> PushRegister();
  engine::Task<std::optional<QuvixSdkAdapterRequestReviewResult>> RequestReview();
  engine::Task<std::optional<QuvixSdkAdapterCanReviewResult>> CanReview();
  engine::Task<std::optional<QuvixSdkAdsIsVideoReadyResponseDto>> AdsIsVideoReady();
  engine::Task<std::optional<QuvixSdkAdsIsInterstitialReadyResponseDto>> AdsIsInterstitialReady();
  engine::Task<std::optional<QuvixSdkAdsShowVideoResponseDto>> AdsShowVideo();
  engine::Task<std::optional<QuvixSdkAdsShowInterstitialResponseDto>> AdsShowInterstitial();
  engine::Task<std::optional<QuvixSdkAdapterStatInitializeResponseDto>> SdkStatInitialize(
      const QuvixSdkAdapterStatInitializeRequestDto& request);
  engine::Task<std::optional<QuvixSdkAdapterStatEventResponseDto>> SdkStatEvent(
      const QuvixSdkAdapterStatEventRequestDto& request);
  // Runs on by itself; its failure goes to the unobserved-task handler.
  void SdkSetStatus(const QuvixSdkAdapterSetStatusRequestDto& request);
  // Completes once the page resolves, whatever it answers.
  engine::Task<> SdkChangeLanguage(const QuvixSdkChangeLanguageRequestDto& request);
  engine::Task<std::optional<QuvixSdkGetFriendsResultDto>> SdkGetFriends(const QuvixSdkAdapterGetFriendsRequestDto& request);
  engine::Task<std::optional<QuvixSdkInviteFriendsResultDto>> SdkInviteFriends(
      const QuvixSdkAdapterInviteFriendsRequestDto& request);
  engine::Task<std::optional<QuvixSdkJoinCommunityResultDto>> SdkJoinCommunity(
      const QuvixSdkAdapterJoinCommunityRequestDto& request);
  engine::Task<std::optional<QuvixSdkAddToFavoritesResultDto>> SdkAddToFavorites(
      const QuvixSdkAdapterAddToFavoritesRequestDto& request);
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkScheduleNotifications(
      const QuvixSdkScheduleNotificationsRequestDto& request);
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkReplaceScheduledNotifications(
      const QuvixSdkReplaceScheduledNotificationsRequestDto& request);
  engine::Task<std::optional<QuvixSdkStickyBannerShowResultDto>> SdkAdsStickyBannerShow();
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkAdsStickyBannerHide();
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkLoadingReady();
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkGameStarted();
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkGameStopped();
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkShowLinkShareModal(
      const QuvixSdkShowLinkShareModalRequestDto& request);
  engine::Task<std::optional<QuvixSdkUrlHashDto>> SdkGetUrlHash();
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkSetUrlHash(const QuvixSdkUrlHashDto& request);
  engine::Task<std::optional<QuvixSdkSaveToClipboardResponseDto>> SdkSaveToClipboard(
      const QuvixSdkSaveToClipboardRequestDto& request);
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkGoogleTagManagerPushToDataLayer(
      const QuvixSdkGtmPushRequestDto& request);
  // The page's answer text as it came.
  engine::Task<std::string> SdkSendVkBridge(const QuvixSdkVkBridgeRequestDto& request);
  engine::Task<std::string> SdkSendCrazyGamesSdk(const QuvixSdkCrazyGamesSdkRequestDto& request);
  engine::Task<std::optional<QuvixSdkConsentManagerStatusResponseDto>> SdkConsentManagerStatus();
  engine::Task<std::optional<QuvixSdkBaseResponseDto>> SdkAuthenticateUser(const QuvixSdkAuthenticateUserRequestDto& request);
  engine::Task<std::optional<QuvixSdkReviewInfoResponseDto>> SdkReviewInfo();
  engine::Task<std::optional<std::vector<QuvixSdkAcceptDocumentResponseDto>>> SdkGetAccountAcceptedDocuments();
  engine::Task<std::optional<QuvixSdkAcceptDocumentResponseDto>> SdkAccountAcceptDocument(
      const QuvixSdkAcceptDocumentRequestDto& request);
  engine::Task<std::optional<std::vector<QuvixSdkDocumentDto>>> SdkGetGameDocuments(
      const QuvixSdkGetGameDocumentsRequestDto& request);
  engine::Task<std::optional<QuvixSdkSocialSettingsResponseDto>> SdkSocialSettings();

  // Waits at most `timeoutSec` for `ucs` (the pending answer of `methodName`) and reads it into a T: a
  // record, or a list of records from a JSON array. Fails with QuvixLibJsException naming `methodName`
  // when the answer cannot be read.
  template <typename T>
  engine::Task<std::optional<T>> AwaitJsPromise(engine::Task<std::string> ucs, std::string methodName,
                                                std::int32_t timeoutSec = DefaultTimeoutSec);
  // The same, answering the text unread.
  engine::Task<std::string> AwaitJsPromiseRaw(engine::Task<std::string> ucs, std::string methodName,
                                              std::int32_t timeoutSec = DefaultTimeoutSec);

  // ---- Outgoing events: queued and handed to the page one at a time, each after the page answered the
  // one before or SendZentEventTimeoutSec passed. A failure is logged and the event dropped.
  template <typename T>
  requires(!std::convertible_to<const T&, std::string_view>)
  void SdkSendZentEvent(const T& record) { EnqueueEvent(WriteRecord(record)); }
  void SdkSendZentEvent(std::string_view json) { EnqueueEvent(std::string(json)); }
  // Only a JSON object is queued; anything else is dropped with a warning.
  void EnqueueEvent(const std::string& json);
  // Events waiting behind the one being sent.
  std::size_t QueuedZentEventCount() const;
  bool IsSendingZentEvents() const;

  // ---- Page events, raised with no sender (null) on the thread the page pushes on.
  template <typename A>
  using PageEvent = engine::Event<const void*, A&>;
  static inline PageEvent<LanguageChangedEventArgs> LanguageChanged;
  static inline PageEvent<SupportRequestEventArgs> SupportRequest;
  static inline PageEvent<AdsFinishedEventArgs> AdsFinished;
  static inline PageEvent<AdsSkippedEventArgs> AdsSkipped;
  static inline PageEvent<AdsFailedEventArgs> AdsFailed;
  static inline PageEvent<AdsVideoAvailableEventArgs> AdsVideoAvailable;
  static inline PageEvent<AdsInterstitialAvailableEventArgs> AdsInterstitialAvailable;
  static inline PageEvent<PushTokenEventArgs> PushToken;
  static inline PageEvent<DisableKeyboardInputCaptureEventArgs> DisableKeyboardInputCapture;
  static inline PageEvent<EnableKeyboardInputCaptureEventArgs> EnableKeyboardInputCapture;
  static inline PageEvent<FocusChangedEventArgs> FocusChanged;
  static inline PageEvent<UserInfoChangedEventArgs> UserInfoChanged;
  static inline PageEvent<OrientationChangedEventArgs> OrientationChanged;
  static inline PageEvent<PauseEventArgs> Paused;
  static inline PageEvent<ResumeEventArgs> Resumed;
  static inline PageEvent<ConsentManagerStatusEventArgs> ConsentManagerStatusChanged;

  struct Core;

 private:
  template <typename T>
  engine::Task<std::optional<T>> Ask(std::string functionName, std::optional<std::string> requestText);
  engine::Task<std::string> AskRaw(std::string functionName, std::optional<std::string> requestText);
  void RegisterPushHandlers();

  std::shared_ptr<Core> core_;
};

}  // namespace sdk::web
