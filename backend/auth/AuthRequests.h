/*
 * Holds the two sign-in requests that AuthServerClient serializes into the body of a resolve call.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// The Yandex games player the resolve turns into a backend session.
struct YandexAuthRequest {
  bool Auth = false;
  // Optional, but YandexAuthRequestValidator refuses a missing id, an empty one and the text
  // "unauthorized".
  std::optional<std::string> Id;
  std::optional<std::string> Name;
  std::optional<std::string> Photo;
  // Sent twice: in the body and as the X-Client-Version header.
  std::optional<std::string> ClientVersion;

  using DromakRecordType = YandexAuthRequest;
  // These strings are the JSON member names. AuthServerClient erases "name" and "photo" from its
  // log copy by the same names, so a rename here must be made there too.
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("auth", &YandexAuthRequest::Auth);
    b.Add("id", &YandexAuthRequest::Id);
    b.Add("name", &YandexAuthRequest::Name);
    b.Add("photo", &YandexAuthRequest::Photo);
    b.Add("clientVersion", &YandexAuthRequest::ClientVersion);
  }
};

// The Quvix account the resolve turns into a backend session.
struct QuvixAuthRequest {
  // The one member QuvixAuthRequestValidator requires.
  std::optional<std::string> GameUid;
  std::optional<std::string> UserId;
  std::optional<std::string> GameToken;
  bool Guest = false;
  std::optional<std::string> ClientVersion;

  using DromakRecordType = QuvixAuthRequest;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("gameUid", &QuvixAuthRequest::GameUid);
    b.Add("userId", &QuvixAuthRequest::UserId);
    b.Add("gameToken", &QuvixAuthRequest::GameToken);
    b.Add("guest", &QuvixAuthRequest::Guest);
    b.Add("clientVersion", &QuvixAuthRequest::ClientVersion);
  }
};
