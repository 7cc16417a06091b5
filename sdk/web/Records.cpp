#include "sdk/web/Records.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <type_traits>

#include "engine/Enum.h"
#include "engine/json/Convert.h"
#include "engine/json/Json.h"

namespace sdk::web {
namespace {

using engine::json::Json;
using engine::json::Kind;

// Each record's members in declaration order with their JSON names; `r` is const when writing.
template <typename R>
struct Fields;

#define DROMAK_WEB_FIELDS(Record, ...)            \
  template <>                                    \
  struct Fields<Record> {                        \
    template <typename Rec, typename F>          \
    static void Each([[maybe_unused]] Rec& r, [[maybe_unused]] F&& f) { \
      __VA_ARGS__                                \
    }                                            \
  };

using Info = QuvixSdkAdapterInfoDto;
DROMAK_WEB_FIELDS(Info::VersionOptions, f("major", r.Major); f("minor", r.Minor);)
DROMAK_WEB_FIELDS(Info::SdkOptions, f("version", r.Version); f("buildNumber", r.BuildNumber);)
DROMAK_WEB_FIELDS(QuvixSdkSafeArea, f("left", r.Left); f("right", r.Right); f("top", r.Top);
                  f("bottom", r.Bottom);)
DROMAK_WEB_FIELDS(Info::EnvironmentOptions, f("os", r.Os); f("isMobile", r.IsMobile);
                  f("supportedLocales", r.SupportedLocales); f("defaultLocale", r.DefaultLocale);
                  f("safeArea", r.SafeArea);)
DROMAK_WEB_FIELDS(Info::QuvixOptions, f("userId", r.UserId); f("marketingEnabled", r.MarketingEnabled);
                  f("locale", r.Locale); f("geoCountry", r.GeoCountry); f("token", r.Token);
                  f("gameToken", r.GameToken); f("gameUid", r.GameUid); f("guest", r.Guest);
                  f("hasEmail", r.HasEmail); f("emailValidated", r.EmailValidated);
                  f("hasCompletedOrder", r.HasCompletedOrder);)
DROMAK_WEB_FIELDS(QuvixSdkPhoto, f("width", r.Width); f("height", r.Height); f("url", r.Url);)
DROMAK_WEB_FIELDS(Info::SocialOptions, f("social", r.Social); f("userId", r.UserId);
                  f("displayName", r.DisplayName); f("capabilities", r.Capabilities);
                  f("socialFlavor", r.SocialFlavor); f("firstName", r.FirstName); f("lastName", r.LastName);
                  f("gender", r.Gender); f("photo", r.Photo); f("socialLocale", r.SocialLocale);
                  f("paymentsAvailable", r.PaymentsAvailable);)
DROMAK_WEB_FIELDS(Info, f("game", r.Game); f("sdk", r.Sdk); f("environment", r.Environment);
                  f("quvix", r.Quvix); f("social", r.Social);)

DROMAK_WEB_FIELDS(QuvixSdkBaseResponseDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkWordsFilterResultDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterStatInitializeResponseDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterStatEventResponseDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkAdsIsVideoReadyResponseDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkAdsIsInterstitialReadyResponseDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkAdsShowVideoResponseDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkAdsShowInterstitialResponseDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkJoinCommunityResultDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkAddToFavoritesResultDto, f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterOpenModalResultDto, f("Success", r.Success);)

DROMAK_WEB_FIELDS(QuvixSdkAdapterGetFriendsRequestDto, )
DROMAK_WEB_FIELDS(QuvixSdkAdapterAddToFavoritesRequestDto, )
DROMAK_WEB_FIELDS(QuvixSdkAdFinishedDto, )
DROMAK_WEB_FIELDS(QuvixSdkAdSkippedDto, )
DROMAK_WEB_FIELDS(QuvixSdkAdFailedDto, )
DROMAK_WEB_FIELDS(QuvixSdkAdAvailableDto, )
DROMAK_WEB_FIELDS(QuvixSdkAdsInterstitialAvailableDto, )
DROMAK_WEB_FIELDS(QuvixSdkPauseResumeDto, )
DROMAK_WEB_FIELDS(QuvixSdkOpenSupportRequestDto, )

DROMAK_WEB_FIELDS(QuvixSdkWordsFilterRequestDto, f("text", r.Text);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterOpenModalRequestDto, f("Url", r.Url);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterStatInitializeRequestDto, f("userId", r.UserId); f("userLevel", r.UserLevel);
                  f("buildVersion", r.BuildVersion); f("trackingEnabled", r.TrackingEnabled);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterStatEventRequestDto, f("name", r.Name); f("type", r.Type);
                  f("subtype", r.Subtype); f("section", r.Section); f("value", r.Value); f("data", r.Data);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterSetStatusRequestDto, f("name", r.Name); f("status", r.Status);
                  f("priority", r.Priority);)
DROMAK_WEB_FIELDS(QuvixSdkChangeLanguageRequestDto, f("lang", r.Language);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterPushTokenResponseDto, f("token", r.Token);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterRequestReviewResult, f("shown", r.Shown);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterCanReviewResult::CanReviewData, f("value", r.Value); f("reason", r.Reason);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterCanReviewResult, f("canReview", r.CanReview);)
DROMAK_WEB_FIELDS(QuvixSdkReviewInfoResponseDto, f("isRatingAvailable", r.IsRatingAvailable);
                  f("rating", r.Rating); f("created", r.Created); f("comment", r.Comment);
                  f("platform", r.Platform); f("success", r.Success);)
DROMAK_WEB_FIELDS(QuvixSdkStickyBannerShowResultDto, f("success", r.Success); f("errorReason", r.ErrorReason);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterInviteFriendsRequestDto, f("inviteText", r.InviteText);
                  f("trackString", r.TrackString); f("base64image", r.Base64Image); f("gif", r.Gif);
                  f("video", r.Video);)
DROMAK_WEB_FIELDS(QuvixSdkGetFriendsResultFriend, f("firstName", r.FirstName); f("lastName", r.LastName);
                  f("displayName", r.DisplayName); f("GameId", r.Uid); f("gender", r.Gender);
                  f("photo", r.Photo);)
DROMAK_WEB_FIELDS(QuvixSdkGetFriendsResultDto, f("Friends", r.Friends);)
DROMAK_WEB_FIELDS(QuvixSdkInviteFriendsResultDto, f("Friends", r.Friends);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterJoinCommunityRequestDto, f("community_id", r.CommunityId);)
DROMAK_WEB_FIELDS(QuvixSdkScheduledNotificationItem, f("Title", r.Title); f("Body", r.Body);
                  f("ScheduledAt", r.ScheduledAt); f("Subtitle", r.Subtitle); f("Priority", r.Priority);)
DROMAK_WEB_FIELDS(QuvixSdkScheduleNotificationsRequestDto, f("notifications", r.Notifications);)
DROMAK_WEB_FIELDS(QuvixSdkReplaceScheduledNotificationsRequestDto, f("notifications", r.Notifications);)
DROMAK_WEB_FIELDS(QuvixSdkUrlHashDto, f("hash", r.Hash);)
DROMAK_WEB_FIELDS(QuvixSdkShowLinkShareModalRequestDto, f("Link", r.Link);)
DROMAK_WEB_FIELDS(QuvixSdkSaveToClipboardRequestDto, f("data", r.Data); f("showModalOnFail", r.ShowModalOnFail);)
DROMAK_WEB_FIELDS(QuvixSdkSaveToClipboardResponseDto, f("savedToClipboard", r.SavedToClipboard);)
DROMAK_WEB_FIELDS(QuvixSdkGtmPushRequestDto, f("data", r.Data);)
DROMAK_WEB_FIELDS(QuvixSdkVkBridgeRequestDto, f("method", r.Method); f("props", r.Props);)
DROMAK_WEB_FIELDS(QuvixSdkCrazyGamesSdkRequestDto, f("method", r.Method); f("props", r.Props);)
DROMAK_WEB_FIELDS(QuvixSdkConsentManagerStatusResponseDto, f("consentExists", r.ConsentExists);
                  f("consentData", r.ConsentData); f("cmpData", r.CmpData);)
DROMAK_WEB_FIELDS(QuvixSdkAuthForceDto, f("providerId", r.ProviderId);)
DROMAK_WEB_FIELDS(QuvixSdkAuthenticateUserRequestDto, f("preferredSocials", r.PreferredSocials);
                  f("force", r.Force);)
DROMAK_WEB_FIELDS(QuvixSdkGetGameDocumentsRequestDto, f("game", r.Game);)
DROMAK_WEB_FIELDS(QuvixSdkDocumentVersionDto, f("Id", r.Id); f("Url", r.Url); f("CreatedAt", r.CreatedAt);
                  f("DocumentId", r.DocumentId);)
DROMAK_WEB_FIELDS(QuvixSdkDocumentDto, f("Id", r.Id); f("Type", r.Type); f("CreatedAt", r.CreatedAt);
                  f("IsActive", r.IsActive); f("GameSystemName", r.GameSystemName); f("Versions", r.Versions);)
DROMAK_WEB_FIELDS(QuvixSdkAcceptDocumentRequestDto, f("documentVersionId", r.DocumentVersionId);)
DROMAK_WEB_FIELDS(QuvixSdkAcceptDocumentResponseDto, f("Id", r.Id); f("AccountId", r.AccountId);
                  f("DocumentVersionId", r.DocumentVersionId); f("AcceptedAt", r.AcceptedAt);)
DROMAK_WEB_FIELDS(QuvixSdkSocialSettingsUiDto, f("disabled", r.Disabled);)
DROMAK_WEB_FIELDS(QuvixSdkSocialSettingsI18nDto, f("gameName", r.GameName);)
DROMAK_WEB_FIELDS(QuvixSdkSocialSettingsResponseDto, f("ui", r.Ui); f("i18n", r.I18n);)

DROMAK_WEB_FIELDS(QuvixSdkOnChangeLanguageDto, f("language", r.Language);)
DROMAK_WEB_FIELDS(QuvixSdkPushTokenDto, f("Token", r.Token);)
DROMAK_WEB_FIELDS(QuvixSdkAdapterFocusChangedDto, f("focus", r.Focused); f("reason", r.Reason); f("hint", r.Hint);)
DROMAK_WEB_FIELDS(QuvixSdkUserInfoChangedDto, f("newInfo", r.NewInfo);)
DROMAK_WEB_FIELDS(QuvixSupportRequestDto, f("attachment", r.Attachment); f("userId", r.UserId);
                  f("message", r.Message);)

#undef DROMAK_WEB_FIELDS

template <typename T>
concept IsRecord = requires(T& r) { Fields<T>::Each(r, [](const char*, auto&) {}); };
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// ---- Writing ----

template <typename T>
Json ToJsonValue(const T& value);

// The shortest text that reads back as the same float32, so 0.1f goes out as 0.1.
Json FloatValue(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return Json(std::strtod(std::string(buffer, end).c_str(), nullptr));
}

template <typename T>
Json ToJsonValue(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return value ? ToJsonValue(*value) : Json(nullptr);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                       std::is_same_v<T, std::int32_t>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
  } else if constexpr (std::is_same_v<T, JsonMembers>) {
    Json object = Json::object();
    for (const auto& [name, text] : value) {
      // A value that is not JSON text goes out as the text itself rather than breaking the request.
      auto parsed = engine::json::TryParse(text);
      object[name] = parsed ? std::move(*parsed) : Json(text);
    }
    return object;
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJsonValue(element));
    return array;
  } else {
    static_assert(IsRecord<T>, "no JSON form for this type");
    Json object = Json::object();
    Fields<T>::Each(value, [&object](const char* name, const auto& member) { object[name] = ToJsonValue(member); });
    return object;
  }
}

// ---- Reading ----

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw RecordReadError("Error converting value at '" + path + "': " + why);
}

std::string KindText(const Json& token) {
  return std::string(engine::json::KindName(engine::json::KindOf(token)));
}

template <typename Convert>
auto Converted(const Json& token, const std::string& path, const char* type, Convert convert) {
  const Kind kind = engine::json::KindOf(token);
  if (kind == Kind::Null || kind == Kind::Array || kind == Kind::Object)
    Fail(path, "can not convert " + KindText(token) + " to " + type);
  try {
    return convert(token);
  } catch (const std::exception& error) {
    Fail(path, error.what());
  }
}

template <typename T>
void ReadValue(const Json& token, T& into, const std::string& path);

template <typename T>
void ReadValue(const Json& token, T& into, const std::string& path) {
  const Kind kind = engine::json::KindOf(token);
  if constexpr (IsOptional<T>::value) {
    if (kind == Kind::Null) {
      into.reset();
      return;
    }
    // A member that reads into a default keeps that default's other content only for records; a fresh
    // value otherwise.
    typename T::value_type value = into ? *into : typename T::value_type{};
    ReadValue(token, value, path);
    into = std::move(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (kind == Kind::Array || kind == Kind::Object || kind == Kind::Null)
      Fail(path, "can not convert " + KindText(token) + " to String");
    into = *engine::json::ToText(token);
  } else if constexpr (std::is_same_v<T, bool>) {
    into = Converted(token, path, "Boolean", [](const Json& t) { return engine::json::ToBoolean(t); });
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    // A whole number or a text of one; a fraction or a flag is no integer.
    if (kind == Kind::Float || kind == Kind::Bool) Fail(path, "can not convert " + KindText(token) + " to Int32");
    into = Converted(token, path, "Int32", [](const Json& t) { return engine::json::ToInt32(t); });
  } else if constexpr (std::is_same_v<T, float>) {
    if (kind == Kind::Bool) Fail(path, "can not convert Boolean to Single");
    into = Converted(token, path, "Single", [](const Json& t) { return engine::json::ToSingle(t); });
  } else if constexpr (std::is_enum_v<T>) {
    into = Converted(token, path, "an enumeration", [](const Json& t) { return engine::json::ToEnum<T>(t); });
  } else if constexpr (std::is_same_v<T, JsonMembers>) {
    if (kind != Kind::Object) Fail(path, "expected an object, not " + KindText(token));
    into.clear();
    for (auto it = token.begin(); it != token.end(); ++it) into.emplace_back(it.key(), engine::json::Write(*it));
  } else if constexpr (IsVector<T>::value) {
    if (kind != Kind::Array) Fail(path, "expected an array, not " + KindText(token));
    T list;
    list.reserve(token.size());
    for (std::size_t i = 0; i < token.size(); ++i) {
      typename T::value_type element{};
      ReadValue(token[i], element, path + "[" + std::to_string(i) + "]");
      list.push_back(std::move(element));
    }
    into = std::move(list);
  } else {
    static_assert(IsRecord<T>, "no JSON form for this type");
    if (kind != Kind::Object) Fail(path, "expected an object, not " + KindText(token));
    Fields<T>::Each(into, [&token, &path](const char* name, auto& member) {
      if (const Json* found = engine::json::FindIgnoreCase(token, name))
        ReadValue(*found, member, path.empty() ? std::string(name) : path + "." + name);
    });
  }
}

// Nothing for an empty (or blank) text and for the literal null; else the parsed value.
std::optional<Json> ParseAnswer(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  std::string error;
  auto parsed = engine::json::TryParse(text, &error);
  if (!parsed) throw RecordReadError(error);
  if (parsed->is_null()) return std::nullopt;
  return parsed;
}

}  // namespace

template <typename T>
std::string WriteRecord(const T& record) {
  return engine::json::Write(ToJsonValue(record));
}

template <typename T>
std::optional<T> ReadRecord(std::string_view text) {
  auto parsed = ParseAnswer(text);
  if (!parsed) return std::nullopt;
  T record{};
  ReadValue(*parsed, record, "");
  return record;
}

template <typename T>
std::optional<std::vector<T>> ReadRecordList(std::string_view text) {
  auto parsed = ParseAnswer(text);
  if (!parsed) return std::nullopt;
  std::vector<T> list;
  ReadValue(*parsed, list, "");
  return list;
}

#define DROMAK_WEB_RECORD(Record)                                                 \
  template std::string WriteRecord<Record>(const Record&);                        \
  template std::optional<Record> ReadRecord<Record>(std::string_view);            \
  template std::optional<std::vector<Record>> ReadRecordList<Record>(std::string_view);

DROMAK_WEB_RECORD(QuvixSdkAdapterInfoDto)
DROMAK_WEB_RECORD(QuvixSdkSafeArea)
DROMAK_WEB_RECORD(QuvixSdkPhoto)
DROMAK_WEB_RECORD(QuvixSdkBaseResponseDto)
DROMAK_WEB_RECORD(QuvixSdkWordsFilterResultDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterStatInitializeResponseDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterStatEventResponseDto)
DROMAK_WEB_RECORD(QuvixSdkAdsIsVideoReadyResponseDto)
DROMAK_WEB_RECORD(QuvixSdkAdsIsInterstitialReadyResponseDto)
DROMAK_WEB_RECORD(QuvixSdkAdsShowVideoResponseDto)
DROMAK_WEB_RECORD(QuvixSdkAdsShowInterstitialResponseDto)
DROMAK_WEB_RECORD(QuvixSdkJoinCommunityResultDto)
DROMAK_WEB_RECORD(QuvixSdkAddToFavoritesResultDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterOpenModalResultDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterGetFriendsRequestDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterAddToFavoritesRequestDto)
DROMAK_WEB_RECORD(QuvixSdkAdFinishedDto)
DROMAK_WEB_RECORD(QuvixSdkAdSkippedDto)
DROMAK_WEB_RECORD(QuvixSdkAdFailedDto)
DROMAK_WEB_RECORD(QuvixSdkAdAvailableDto)
DROMAK_WEB_RECORD(QuvixSdkAdsInterstitialAvailableDto)
DROMAK_WEB_RECORD(QuvixSdkPauseResumeDto)
DROMAK_WEB_RECORD(QuvixSdkOpenSupportRequestDto)
DROMAK_WEB_RECORD(QuvixSdkWordsFilterRequestDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterOpenModalRequestDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterStatInitializeRequestDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterStatEventRequestDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterSetStatusRequestDto)
DROMAK_WEB_RECORD(QuvixSdkChangeLanguageRequestDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterPushTokenResponseDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterRequestReviewResult)
DROMAK_WEB_RECORD(QuvixSdkAdapterCanReviewResult)
DROMAK_WEB_RECORD(QuvixSdkReviewInfoResponseDto)
DROMAK_WEB_RECORD(QuvixSdkStickyBannerShowResultDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterInviteFriendsRequestDto)
DROMAK_WEB_RECORD(QuvixSdkGetFriendsResultFriend)
DROMAK_WEB_RECORD(QuvixSdkGetFriendsResultDto)
DROMAK_WEB_RECORD(QuvixSdkInviteFriendsResultDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterJoinCommunityRequestDto)
DROMAK_WEB_RECORD(QuvixSdkScheduledNotificationItem)
DROMAK_WEB_RECORD(QuvixSdkScheduleNotificationsRequestDto)
DROMAK_WEB_RECORD(QuvixSdkReplaceScheduledNotificationsRequestDto)
DROMAK_WEB_RECORD(QuvixSdkUrlHashDto)
DROMAK_WEB_RECORD(QuvixSdkShowLinkShareModalRequestDto)
DROMAK_WEB_RECORD(QuvixSdkSaveToClipboardRequestDto)
DROMAK_WEB_RECORD(QuvixSdkSaveToClipboardResponseDto)
DROMAK_WEB_RECORD(QuvixSdkGtmPushRequestDto)
DROMAK_WEB_RECORD(QuvixSdkVkBridgeRequestDto)
DROMAK_WEB_RECORD(QuvixSdkCrazyGamesSdkRequestDto)
DROMAK_WEB_RECORD(QuvixSdkConsentManagerStatusResponseDto)
DROMAK_WEB_RECORD(QuvixSdkAuthForceDto)
DROMAK_WEB_RECORD(QuvixSdkAuthenticateUserRequestDto)
DROMAK_WEB_RECORD(QuvixSdkGetGameDocumentsRequestDto)
DROMAK_WEB_RECORD(QuvixSdkDocumentVersionDto)
DROMAK_WEB_RECORD(QuvixSdkDocumentDto)
DROMAK_WEB_RECORD(QuvixSdkAcceptDocumentRequestDto)
DROMAK_WEB_RECORD(QuvixSdkAcceptDocumentResponseDto)
DROMAK_WEB_RECORD(QuvixSdkSocialSettingsUiDto)
DROMAK_WEB_RECORD(QuvixSdkSocialSettingsI18nDto)
DROMAK_WEB_RECORD(QuvixSdkSocialSettingsResponseDto)
DROMAK_WEB_RECORD(QuvixSdkOnChangeLanguageDto)
DROMAK_WEB_RECORD(QuvixSdkPushTokenDto)
DROMAK_WEB_RECORD(QuvixSdkAdapterFocusChangedDto)
DROMAK_WEB_RECORD(QuvixSdkUserInfoChangedDto)
DROMAK_WEB_RECORD(QuvixSupportRequestDto)

#undef DROMAK_WEB_RECORD

}  // namespace sdk::web
