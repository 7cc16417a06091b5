#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// The meta server that serves the player.
struct MetaServerInfo {
  // Logged only.
  std::optional<std::string> Server;
  // Every meta endpoint is built from it.
  std::optional<std::string> Url;
  // Logged only.
  std::optional<std::string> Version;

  using DromakRecordType = MetaServerInfo;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("server", &MetaServerInfo::Server);
    b.Add("url", &MetaServerInfo::Url);
    b.Add("version", &MetaServerInfo::Version);
  }
};

// The auth server's answer to a resolve.
struct AuthResolveResponse {
  // The backend's player id; an answer without it is malformed.
  std::optional<std::string> Uuid;
  std::optional<std::string> UserId;
  std::optional<MetaServerInfo> Meta;
  // The bearer credential for the meta server; never logged.
  std::optional<std::string> ConnectToken;
  std::int32_t ConnectTokenExpiresInSeconds = 0;

  using DromakRecordType = AuthResolveResponse;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("uuid", &AuthResolveResponse::Uuid);
    b.Add("userId", &AuthResolveResponse::UserId);
    b.Add("meta", &AuthResolveResponse::Meta);
    b.Add("connectToken", &AuthResolveResponse::ConnectToken);
    b.Add("connectTokenExpiresInSeconds", &AuthResolveResponse::ConnectTokenExpiresInSeconds);
  }
};

// A resolve that completed without a usable answer.
class AuthServerException : public std::exception {
 public:
  explicit AuthServerException(std::string message) : _message(std::move(message)) {}
  const char* what() const noexcept override { return _message.c_str(); }

 private:
  std::string _message;
};
