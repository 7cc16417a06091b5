/*
 * Sorts SDK errors into kinds by looking for known names inside the error name, ignoring case. The
 * tests run in a fixed order and the first match wins, so moving one can change the kind of a name
 * that fits several.
 */
#include "platform/cloudsave/GameCenterErrorMapper.h"

#include <algorithm>
#include <cctype>

#include "sdk/store/GameCenterProfile.h"

namespace errors = sdk::store::game_center_errors;

const std::string_view GameCenterErrorMapper::NetworkExceptionName = errors::kNetwork;

bool GameCenterErrorMapper::Contains(std::string_view source, std::string_view value) {
  if (source.empty()) return false;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold.
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  const auto found = std::search(source.begin(), source.end(), value.begin(), value.end(),
                                 [&](char a, char b) { return lower(a) == lower(b); });
  return found != source.end();
}

EGameCenterError GameCenterErrorMapper::Map(const std::optional<std::string>& errorName,
                                            const std::optional<std::string>& errorDescription) {
  // Without a name the description is not consulted.
  if (!errorName || errorName->empty()) return EGameCenterError::Unknown;
  const std::string_view name = *errorName;
  const std::string_view description = errorDescription ? std::string_view(*errorDescription) : std::string_view();
  // Matching a part of the name lets a qualified one such as "java.net.ConnectException" count as
  // Transport.
  for (std::string_view transport : TransportNames)
    if (Contains(name, transport)) return EGameCenterError::Transport;
  // Only the description tells a conflict from other network errors; a missing one gives
  // Transport.
  if (Contains(name, NetworkExceptionName))
    return Contains(description, ConflictDescription) ? EGameCenterError::Conflict : EGameCenterError::Transport;
  if (Contains(name, errors::kUserUnauthorized)) return EGameCenterError::Unauthorized;
  if (Contains(name, errors::kClientError) || Contains(name, errors::kStoreAppNotInstalled))
    return EGameCenterError::NotInstalled;
  if (Contains(name, errors::kStoreAppOutdated)) return EGameCenterError::Outdated;
  if (Contains(name, errors::kCommon)) return EGameCenterError::Common;
  if (Contains(name, errors::kClientNotCreated) || Contains(name, errors::kClientAlreadyExist))
    return EGameCenterError::Common;
  return EGameCenterError::Unknown;
}
