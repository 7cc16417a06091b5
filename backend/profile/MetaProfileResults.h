/*
 * Carries the outcome of a profile request from the HTTP client to the sync controller, which
 * chooses between import, retry, session restore and giving up by the status. The static factories
 * fill the fields that belong to a status and leave the others empty or zero, so readers should
 * test the status before they use the data.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Enum.h"

DROMAK_ENUM(EMetaProfileLoadStatus, std::int32_t, Loaded = 0, NotFound = 1, Unauthorized = 2, Failed = 3)
DROMAK_ENUM(EMetaProfileSaveStatus, std::int32_t, Saved = 0, Unauthorized = 1, Rejected = 2, Failed = 3)

// The outcome of one profile load: the server's model array as compact JSON
// with its count, sync stamp and play time when found.
struct MetaProfileLoadResult {
  // A result built without a factory counts as a failure, not as a found profile.
  EMetaProfileLoadStatus Status = EMetaProfileLoadStatus::Failed;
  std::optional<std::string> Uuid;
  std::optional<std::string> ModelsJson;
  // Zero without a profile; the controller keeps this count to judge later uploads.
  std::int32_t ModelsCount = 0;
  std::optional<std::string> SyncStamp;
  std::int64_t PlayTimeSeconds = 0;
  // Zero when no request was sent, as with a missing meta URL; a missing connect token is given as
  // 401.
  std::int64_t HttpCode = 0;
  std::optional<std::string> Error;

  bool IsFound() const { return Status == EMetaProfileLoadStatus::Loaded; }

  static MetaProfileLoadResult Loaded(std::optional<std::string> uuid, std::string modelsJson,
                                      std::int32_t modelsCount, std::optional<std::string> syncStamp,
                                      std::int64_t playTimeSeconds, std::int64_t httpCode) {
    // The values are matched to the fields by position, so a new or moved field must be followed
    // in the three factories.
    return {EMetaProfileLoadStatus::Loaded,
            std::move(uuid),
            std::move(modelsJson),
            modelsCount,
            std::move(syncStamp),
            playTimeSeconds,
            httpCode,
            std::nullopt};
  }
  static MetaProfileLoadResult NotFound(std::optional<std::string> uuid, std::int64_t httpCode) {
    return {EMetaProfileLoadStatus::NotFound,
            std::move(uuid),
            std::nullopt,
            0,
            std::nullopt,
            0,
            httpCode,
            std::nullopt};
  }
  static MetaProfileLoadResult Fail(EMetaProfileLoadStatus status, std::int64_t httpCode, std::string error) {
    return {status, std::nullopt, std::nullopt, 0, std::nullopt, 0, httpCode, std::move(error)};
  }
};

// The outcome of one profile upload; SavedAt is the server's acknowledgement
// time as text.
struct MetaProfileSaveResult {
  EMetaProfileSaveStatus Status = EMetaProfileSaveStatus::Failed;
  // May be empty on a saved result, when the answer's body had no readable time.
  std::optional<std::string> SavedAt;
  std::int64_t HttpCode = 0;
  std::optional<std::string> Error;

  bool IsSaved() const { return Status == EMetaProfileSaveStatus::Saved; }

  static MetaProfileSaveResult Saved(std::optional<std::string> savedAt, std::int64_t httpCode) {
    // Matched by position too: status, time, code, error.
    return {EMetaProfileSaveStatus::Saved, std::move(savedAt), httpCode, std::nullopt};
  }
  static MetaProfileSaveResult Fail(EMetaProfileSaveStatus status, std::int64_t httpCode, std::string error) {
    return {status, std::nullopt, httpCode, std::move(error)};
  }
};
