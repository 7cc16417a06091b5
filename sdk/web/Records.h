#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Enum.h"
#include "engine/Exception.h"

// The records the bridge and the web page exchange as JSON text. Plain data: every member is public, texts
// and nested records may be absent (written as null), and the defaults below are what a read keeps for a
// member its JSON does not mention. WriteRecord and ReadRecord (end of this file) map them to JSON.
namespace sdk::web {

using Text = std::optional<std::string>;
// A JSON object whose values may be any JSON: each value is kept as its compact JSON text, in member order.
using JsonMembers = std::vector<std::pair<std::string, std::string>>;

DROMAK_ENUM(EQuvixSdkAdapterInfoSocialCapability, int, FriendsList = 0, FriendsInvite = 1,
            GamesOfChanceDisabled = 2, RateApplication = 3, OutgoingLinksForbidden = 4, AdsAvailable = 5,
            LegalDialogsDisabled = 6, SupportDialogsDisabled = 7, ExternalIncentivesDisabled = 8)
DROMAK_ENUM(QuvixSdkGender, int, Unspecified = 0, Female = 1, Male = 2)
DROMAK_ENUM(QuvixSdkStickyBannerShowErrorReason, int, Unknown = 0, AdsNotConnected = 1, NotImplemented = 999)
// The reasons the page names in a focus change; the focus record carries its reason as text.
DROMAK_ENUM(QuvixSdkFocusChangedReason, int, Hint = 0, Pip = 1, Other = 2)

// ---- Platform info --------------------------------------------------------------------------------------

struct QuvixSdkSafeArea {
  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;
};

struct QuvixSdkPhoto {
  std::optional<std::int32_t> Width;
  std::optional<std::int32_t> Height;
  Text Url;
};

struct QuvixSdkAdapterInfoDto {
  struct VersionOptions {
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
  };
  struct SdkOptions {
    std::optional<VersionOptions> Version;
    std::int32_t BuildNumber = 0;
  };
  struct EnvironmentOptions {
    Text Os;
    bool IsMobile = false;
    std::optional<std::vector<std::string>> SupportedLocales = std::vector<std::string>{};
    Text DefaultLocale = std::string("en");
    std::optional<QuvixSdkSafeArea> SafeArea;
  };
  // The player's account on the publisher's platform.
  struct QuvixOptions {
    Text UserId;
    bool MarketingEnabled = false;
    Text Locale;
    Text GeoCountry;
    Text Token;
    Text GameToken;
    Text GameUid;
    bool Guest = false;
    bool HasEmail = false;
    bool EmailValidated = false;
    bool HasCompletedOrder = false;
  };
  // The social platform or games portal the page runs on, and its user.
  struct SocialOptions {
    DROMAK_NESTED_ENUM(QuvixSocial, int, Quvix = 0, VkontaktePlay = 1, Odnoklassniki = 2, VkontakteCom = 3,
                       YandexGames = 4, AbsoluteGames = 5, Kongregate = 6, FacebookGames = 7, Unspecified = -1,
                       NUMBER_unknown_default_open_api = 11184809);
    QuvixSocial Social = QuvixSocial::Quvix;
    Text UserId;
    Text DisplayName;
    std::optional<std::vector<EQuvixSdkAdapterInfoSocialCapability>> Capabilities =
        std::vector<EQuvixSdkAdapterInfoSocialCapability>{};
    Text SocialFlavor;
    Text FirstName;
    Text LastName;
    std::optional<QuvixSdkGender> Gender;
    std::optional<QuvixSdkPhoto> Photo;
    Text SocialLocale;
    bool PaymentsAvailable = false;
  };

  Text Game;
  std::optional<SdkOptions> Sdk;
  std::optional<EnvironmentOptions> Environment;
  std::optional<QuvixOptions> Quvix;
  std::optional<SocialOptions> Social;
};

// ---- Records with a single success flag -------------------------------------------------------------------

struct QuvixSdkBaseResponseDto { bool Success = false; };
struct QuvixSdkWordsFilterResultDto { bool Success = false; };
struct QuvixSdkAdapterStatInitializeResponseDto { bool Success = false; };
struct QuvixSdkAdapterStatEventResponseDto { bool Success = false; };
struct QuvixSdkAdsIsVideoReadyResponseDto { bool Success = false; };
struct QuvixSdkAdsIsInterstitialReadyResponseDto { bool Success = false; };
struct QuvixSdkAdsShowVideoResponseDto { bool Success = false; };
struct QuvixSdkAdsShowInterstitialResponseDto { bool Success = false; };
struct QuvixSdkJoinCommunityResultDto { bool Success = false; };
struct QuvixSdkAddToFavoritesResultDto { bool Success = false; };
struct QuvixSdkAdapterOpenModalResultDto { bool Success = false; };

// ---- Records without members ------------------------------------------------------------------------------

struct QuvixSdkAdapterGetFriendsRequestDto {};
struct QuvixSdkAdapterAddToFavoritesRequestDto {};
struct QuvixSdkAdFinishedDto {};
struct QuvixSdkAdSkippedDto {};
struct QuvixSdkAdFailedDto {};
struct QuvixSdkAdAvailableDto {};
struct QuvixSdkAdsInterstitialAvailableDto {};
struct QuvixSdkPauseResumeDto {};
struct QuvixSdkOpenSupportRequestDto {};

// ---- Requests and results of the operations --------------------------------------------------------------

struct QuvixSdkWordsFilterRequestDto {
  // The text to check.
  sdk::web::Text Text;
};

struct QuvixSdkAdapterOpenModalRequestDto {
  sdk::web::Text Url;
};

struct QuvixSdkAdapterStatInitializeRequestDto {
  QuvixSdkAdapterStatInitializeRequestDto() = default;
  QuvixSdkAdapterStatInitializeRequestDto(sdk::web::Text userId, std::int32_t userLevel, sdk::web::Text buildVersion,
                                          std::optional<bool> trackingEnabled)
      : UserId(std::move(userId)),
        UserLevel(userLevel),
        BuildVersion(std::move(buildVersion)),
        TrackingEnabled(trackingEnabled) {}
  sdk::web::Text UserId;
  std::int32_t UserLevel = 0;
  sdk::web::Text BuildVersion;
  std::optional<bool> TrackingEnabled;
};

struct QuvixSdkAdapterStatEventRequestDto {
  QuvixSdkAdapterStatEventRequestDto() = default;
  // Section first, name fourth; the record is still written name, type, subtype, section, value, data.
  QuvixSdkAdapterStatEventRequestDto(sdk::web::Text section, sdk::web::Text type, sdk::web::Text subtype,
                                     sdk::web::Text name, std::int32_t value, sdk::web::Text data)
      : Name(std::move(name)),
        Type(std::move(type)),
        Subtype(std::move(subtype)),
        Section(std::move(section)),
        Value(value),
        Data(std::move(data)) {}
  sdk::web::Text Name;
  sdk::web::Text Type;
  sdk::web::Text Subtype;
  sdk::web::Text Section;
  std::int32_t Value = 0;
  sdk::web::Text Data;
};

// Set once by its constructor.
struct QuvixSdkAdapterSetStatusRequestDto {
  QuvixSdkAdapterSetStatusRequestDto() = default;
  QuvixSdkAdapterSetStatusRequestDto(sdk::web::Text name, sdk::web::Text status, std::int32_t priority)
      : Name(std::move(name)), Status(std::move(status)), Priority(priority) {}
  sdk::web::Text Name;
  sdk::web::Text Status;
  std::int32_t Priority = 0;
};

struct QuvixSdkChangeLanguageRequestDto {
  sdk::web::Text Language;
};

struct QuvixSdkAdapterPushTokenResponseDto {
  sdk::web::Text Token;
};

struct QuvixSdkAdapterRequestReviewResult {
  bool Shown = false;
};

struct QuvixSdkAdapterCanReviewResult {
  struct CanReviewData {
    bool Value = false;
    sdk::web::Text Reason;
  };
  std::optional<CanReviewData> CanReview;
};

struct QuvixSdkReviewInfoResponseDto {
  bool IsRatingAvailable = false;
  std::optional<std::int32_t> Rating;
  sdk::web::Text Created;
  sdk::web::Text Comment;
  sdk::web::Text Platform;
  std::optional<bool> Success;
};

struct QuvixSdkStickyBannerShowResultDto {
  bool Success = false;
  std::optional<QuvixSdkStickyBannerShowErrorReason> ErrorReason;
};

struct QuvixSdkAdapterInviteFriendsRequestDto {
  QuvixSdkAdapterInviteFriendsRequestDto() = default;
  explicit QuvixSdkAdapterInviteFriendsRequestDto(sdk::web::Text inviteText, sdk::web::Text trackString = std::nullopt)
      : InviteText(std::move(inviteText)), TrackString(std::move(trackString)) {}
  sdk::web::Text InviteText;
  sdk::web::Text TrackString;
  sdk::web::Text Base64Image;
  sdk::web::Text Gif;
  sdk::web::Text Video;
};

struct QuvixSdkGetFriendsResultFriend {
  sdk::web::Text FirstName;
  sdk::web::Text LastName;
  sdk::web::Text DisplayName;
  sdk::web::Text Uid;
  QuvixSdkGender Gender = QuvixSdkGender::Unspecified;
  std::optional<QuvixSdkPhoto> Photo;
};

struct QuvixSdkGetFriendsResultDto {
  std::optional<std::vector<QuvixSdkGetFriendsResultFriend>> Friends = std::vector<QuvixSdkGetFriendsResultFriend>{};
};

struct QuvixSdkInviteFriendsResultDto {
  std::optional<std::vector<QuvixSdkGetFriendsResultFriend>> Friends = std::vector<QuvixSdkGetFriendsResultFriend>{};
};

struct QuvixSdkAdapterJoinCommunityRequestDto {
  QuvixSdkAdapterJoinCommunityRequestDto() = default;
  explicit QuvixSdkAdapterJoinCommunityRequestDto(sdk::web::Text communityId) : CommunityId(std::move(communityId)) {}
  sdk::web::Text CommunityId;
};

struct QuvixSdkScheduledNotificationItem {
  sdk::web::Text Title;
  sdk::web::Text Body;
  // Passed on as the page gave it.
  sdk::web::Text ScheduledAt;
  sdk::web::Text Subtitle;
  std::optional<std::int32_t> Priority;
};

struct QuvixSdkScheduleNotificationsRequestDto {
  std::optional<std::vector<QuvixSdkScheduledNotificationItem>> Notifications =
      std::vector<QuvixSdkScheduledNotificationItem>{};
};

struct QuvixSdkReplaceScheduledNotificationsRequestDto {
  std::optional<std::vector<QuvixSdkScheduledNotificationItem>> Notifications =
      std::vector<QuvixSdkScheduledNotificationItem>{};
};

struct QuvixSdkUrlHashDto {
  sdk::web::Text Hash;
};

struct QuvixSdkShowLinkShareModalRequestDto {
  sdk::web::Text Link;
};

struct QuvixSdkSaveToClipboardRequestDto {
  sdk::web::Text Data;
  std::optional<bool> ShowModalOnFail;
};

struct QuvixSdkSaveToClipboardResponseDto {
  bool SavedToClipboard = false;
};

// Pushed to the tag manager's data layer.
struct QuvixSdkGtmPushRequestDto {
  std::optional<JsonMembers> Data = JsonMembers{};
};

struct QuvixSdkVkBridgeRequestDto {
  sdk::web::Text Method;
  std::optional<JsonMembers> Props;
};

struct QuvixSdkCrazyGamesSdkRequestDto {
  sdk::web::Text Method;
  std::optional<JsonMembers> Props;
};

struct QuvixSdkConsentManagerStatusResponseDto {
  bool ConsentExists = false;
  std::optional<JsonMembers> ConsentData;
  std::optional<JsonMembers> CmpData;
};

struct QuvixSdkAuthForceDto {
  sdk::web::Text ProviderId;
};

struct QuvixSdkAuthenticateUserRequestDto {
  std::optional<std::vector<std::string>> PreferredSocials;
  std::optional<QuvixSdkAuthForceDto> Force;
};

struct QuvixSdkGetGameDocumentsRequestDto {
  sdk::web::Text Game;
};

struct QuvixSdkDocumentVersionDto {
  std::int32_t Id = 0;
  sdk::web::Text Url;
  sdk::web::Text CreatedAt;
  std::int32_t DocumentId = 0;
};

struct QuvixSdkDocumentDto {
  std::int32_t Id = 0;
  sdk::web::Text Type;
  sdk::web::Text CreatedAt;
  bool IsActive = false;
  sdk::web::Text GameSystemName;
  std::optional<std::vector<QuvixSdkDocumentVersionDto>> Versions = std::vector<QuvixSdkDocumentVersionDto>{};
};

struct QuvixSdkAcceptDocumentRequestDto {
  std::int32_t DocumentVersionId = 0;
};

struct QuvixSdkAcceptDocumentResponseDto {
  std::int32_t Id = 0;
  std::int32_t AccountId = 0;
  std::int32_t DocumentVersionId = 0;
  sdk::web::Text AcceptedAt;
};

struct QuvixSdkSocialSettingsUiDto {
  bool Disabled = false;
};

struct QuvixSdkSocialSettingsI18nDto {
  sdk::web::Text GameName;
};

struct QuvixSdkSocialSettingsResponseDto {
  std::optional<QuvixSdkSocialSettingsUiDto> Ui;
  std::optional<QuvixSdkSocialSettingsI18nDto> I18n;
};

// ---- Page events and the support answer ------------------------------------------------------------------

struct QuvixSdkOnChangeLanguageDto {
  sdk::web::Text Language;
};

struct QuvixSdkPushTokenDto {
  sdk::web::Text Token;
};

struct QuvixSdkAdapterFocusChangedDto {
  bool Focused = false;
  sdk::web::Text Reason;
  sdk::web::Text Hint;
};

struct QuvixSdkUserInfoChangedDto {
  std::optional<QuvixSdkAdapterInfoDto> NewInfo;
};

struct QuvixSupportRequestDto {
  QuvixSupportRequestDto() = default;
  explicit QuvixSupportRequestDto(sdk::web::Text userId) : UserId(std::move(userId)) {}
  sdk::web::Text Attachment;
  sdk::web::Text UserId;
  sdk::web::Text Message;
};

// ---- JSON ---------------------------------------------------------------------------------------------

// A text that does not read as the record: not JSON, the wrong shape, a null or unconvertible number,
// flag or enumeration. The message names the member.
DROMAK_ENGINE_EXCEPTION_OF(RecordReadError, ::engine::JsonSerializationError, "JsonSerializationException",
                           "Error converting value.");

// One compact JSON object: every member in declaration order under its JSON name, absent ones as null,
// enumerations as their numbers.
template <typename T>
std::string WriteRecord(const T& record);
// Nothing for an empty text or the literal null. Members match their JSON name exactly, else ignoring
// case; unknown members are ignored and unmentioned ones keep their defaults. Throws RecordReadError.
template <typename T>
std::optional<T> ReadRecord(std::string_view text);
// The same for a JSON array of records.
template <typename T>
std::optional<std::vector<T>> ReadRecordList(std::string_view text);

}  // namespace sdk::web
