/*
 * Loads, saves and applies the player's cloud copy through the game-center client. A load that
 * finds a readable or an empty profile sets the verified flag, and saving is refused until then. A
 * save encodes the bytes once and sends them in a few attempts, reading the profile again on a
 * conflict to decide whether the remote copy wins. Loads and saves share the session-unavailable
 * flag: a permanent error in either, or too many failed loads in a row, sets it, and nothing here
 * clears it.
 */
#include "platform/cloudsave/GameCenterCloudSaveController.h"

#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/TimeManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/codec/Bytes.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/cloudsave/GameCenterResult.h"
#include "playerdata/cloudsave/CloudSavePayloadCodec.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {

constexpr const char* kGameCenterSaveLog = "[GameCenterCloudSaveController]: ";

std::string GameCenterText(const std::optional<std::string>& text) {
  return text.value_or(std::string());
}

}  // namespace

GameCenterCloudSaveController::GameCenterCloudSaveController(
    std::shared_ptr<IGameCenterClient> client, std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
    std::shared_ptr<ICloudSaveAnalyticsEventSender> analyticsEventSender)
    : _client(std::move(client)),
      _playerDataStorageController(std::move(playerDataStorageController)),
      _analyticsEventSender(std::move(analyticsEventSender)) {}

// Once the session is marked unavailable this stays false, so later loads and saves end before
// they reach the client.
bool GameCenterCloudSaveController::IsCloudAvailable() const {
  return !_sessionUnavailable && _client && _client->IsSupported();
}

// Only a failure that may heal returns the failed status. Giving up, a permanent error and
// unreadable data all return not found, but without setting the verified flag, so the caller can
// go on while uploads gain no permission from that load.
engine::Task<CloudLoadResult> GameCenterCloudSaveController::LoadFromCloudWithStatusAsync() {
  if (!IsCloudAvailable()) co_return UnverifiedNotFound("cloud_gamecenter_load_unavailable");
  engine::Task<GameCenterResult> get = _client->GetProfileAsync();
  const GameCenterResult r = co_await get;
  if (r.Success) {
    // Any successful answer restarts the count, even one whose data cannot be decoded below, so
    // the limit applies to failed calls in a row.
    _consecutiveFailedLoads = 0;
    if (r.Data.empty()) co_return MarkVerifiedNotFound("cloud_gamecenter_load_empty");
    std::optional<engine::Bytes> raw;
    std::optional<CloudSaveEnvelope> envelope;
    // Both outputs are dereferenced on success, so a true return has to mean that both are filled.
    // On failure the envelope may still be set, which is how a newer version is told from damaged
    // data.
    if (CloudSavePayloadCodec::TryDecode(r.Data, raw, envelope)) {
      StartupBlackBox::Record("cloud_gamecenter_load_ok", std::to_string(envelope->TimestampMs));
      _isCloudLoadVerified = true;
      co_return CloudLoadResult::LoadedResult(std::make_shared<const std::vector<std::uint8_t>>(std::move(*raw)));
    }
    // A profile this build cannot read (damaged, or written by a newer envelope version) may still hold the
    // player's progress: it is not counted as no save, so no upload replaces it until a load reads it.
    const bool newer = envelope && envelope->Version > CloudSavePayloadCodec::CurrentVersion;
    _analyticsEventSender->LogGameCenterError("load_decode", EGameCenterError::Common,
                                              std::string(newer ? "NewerVersion" : "DecodeFailed"));
    engine::Log::Error(std::string(kGameCenterSaveLog) +
                       (newer ? "Profile written by a newer envelope version " + std::to_string(envelope->Version) +
                                    ", uploads stay off"
                              : std::string("Profile cannot be decoded, uploads stay off")));
    co_return UnverifiedNotFound(newer ? "cloud_gamecenter_load_newer_version" : "cloud_gamecenter_load_undecodable");
  }
  _analyticsEventSender->LogGameCenterError("load", r.Error, r.ErrorName);
  engine::Log::Error(fmt::format("{}Load failed: {} / {} / {}", kGameCenterSaveLog, engine::Enum::ToString(r.Error),
                                 GameCenterText(r.ErrorName), GameCenterText(r.ErrorDescription)));
  if (r.IsPermanent()) {
    MarkSessionUnavailable(engine::Enum::ToString(r.Error));
    co_return UnverifiedNotFound("cloud_gamecenter_load_permanent");
  }
  // With a limit of 3, the first and second failures in a row return the failed status; the third
  // switches the cloud off and returns not found.
  if (++_consecutiveFailedLoads >= MaxConsecutiveFailedLoads) {
    MarkSessionUnavailable("failed_load_limit");
    co_return UnverifiedNotFound("cloud_gamecenter_load_gave_up");
  }
  co_return CloudLoadResult::FailedResult();
}

// For an empty profile that was really read: there is nothing to overwrite, so this also opens the
// way for uploads.
CloudLoadResult GameCenterCloudSaveController::MarkVerifiedNotFound(const char* blackBoxReason) {
  StartupBlackBox::Record(blackBoxReason);
  _isCloudLoadVerified = true;
  return CloudLoadResult::NotFoundResult();
}

// Leaves the verified flag as it was, since the load proved nothing about what the cloud holds.
CloudLoadResult GameCenterCloudSaveController::UnverifiedNotFound(const char* blackBoxReason) {
  StartupBlackBox::Record(blackBoxReason);
  return CloudLoadResult::NotFoundResult();
}

void GameCenterCloudSaveController::MarkSessionUnavailable(const std::string& reason) {
  // The first reason is the one recorded; later calls change nothing.
  if (_sessionUnavailable) return;
  _sessionUnavailable = true;
  StartupBlackBox::Record("cloud_gamecenter_unavailable", reason);
  engine::Log::Info(std::string(kGameCenterSaveLog) + "Cloud disabled for this session: " + reason);
}

// Drops the status, so null covers both no save and a failed load. The effects on the verified
// flag and the failure count are the same as for a full load.
engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> GameCenterCloudSaveController::TryLoadFromCloudAsync() {
  engine::Task<CloudLoadResult> load = LoadFromCloudWithStatusAsync();
  const CloudLoadResult r = co_await load;
  if (r.Status == CloudLoadStatus::Loaded) co_return r.Bytes;
  co_return nullptr;
}

engine::Task<bool> GameCenterCloudSaveController::TrySaveToCloudAsync(
    std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  if (!IsCloudAvailable() || !bytes || bytes->empty()) co_return false;
  if (!_isCloudLoadVerified) {
    engine::Log::Error(std::string(kGameCenterSaveLog) +
                       "Skip save \u2014 cloud load not verified, refusing to risk overwrite.");
    co_return false;
  }
  // A save requested while another is running is turned down, not queued; the false return tells
  // the caller that these bytes were not stored.
  if (_isUploading) co_return false;
  _isUploading = true;
  bool ok = false;
  try {
    engine::Task<bool> sync = SyncWithRetriesAsync(bytes);
    ok = co_await sync;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{}Save to cloud failed: {}", kGameCenterSaveLog, engine::ExceptionFullText(e)));
    ok = false;
  }
  _isUploading = false;
  co_return ok;
}

engine::Task<bool> GameCenterCloudSaveController::SyncWithRetriesAsync(
    std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  const std::string data = CloudSavePayloadCodec::Encode(*bytes);
  // The stamp is read back from the encoded text, so a conflict compares exactly what is being
  // sent. Every attempt sends this same text and stamp.
  const std::int64_t localTimestampMs = CloudSavePayloadCodec::ReadTimestampMs(data);
  double delaySeconds = InitialRetryDelaySeconds;
  _analyticsEventSender->LogGameCenterPayloadSize(static_cast<std::int32_t>(data.size()));
  engine::Log::Info(std::string(kGameCenterSaveLog) + "Uploading profile, " + CloudSavePayloadCodec::DescribeSize(*bytes));
  for (int attempt = 1; attempt <= MaxSyncAttempts; ++attempt) {
    engine::Task<GameCenterResult> sync = _client->SyncProfileAsync(data);
    const GameCenterResult r = co_await sync;
    if (r.Success) {
      StartupBlackBox::Record("cloud_gamecenter_save_ok");
      co_return true;
    }
    _analyticsEventSender->LogGameCenterError("save", r.Error, r.ErrorName);
    engine::Log::Error(fmt::format("{}Sync attempt {} failed: {} / {} / {}", kGameCenterSaveLog, attempt,
                                   engine::Enum::ToString(r.Error), GameCenterText(r.ErrorName),
                                   GameCenterText(r.ErrorDescription)));
    if (r.IsPermanent()) {
      MarkSessionUnavailable(engine::Enum::ToString(r.Error));
      co_return false;
    }
    // A conflict with a remote copy that is not newer is handled like a passing error: the same
    // data is sent again after the pause.
    if (r.Error == EGameCenterError::Conflict) {
      engine::Task<bool> check = RemoteIsNewerAsync(localTimestampMs);
      const bool newer = co_await check;
      _analyticsEventSender->LogGameCenterConflictResolved(newer);
      if (newer) {
        StartupBlackBox::Record("cloud_gamecenter_save_yielded");
        co_return false;
      }
    }
    // Leaving here avoids a useless pause after the last attempt. With 3 attempts and a first
    // delay of 2 seconds, the pauses are 2 and then 4 seconds.
    if (attempt == MaxSyncAttempts) co_return false;
    engine::Wait pause = engine::Delay(engine::WaitDuration(delaySeconds), engine::TimeKind::Realtime);
    co_await pause;
    delaySeconds *= 2;
  }
  co_return false;
}

// A failed or empty read answers false, so the upload goes on trying. Equal stamps do not count as
// newer either.
engine::Task<bool> GameCenterCloudSaveController::RemoteIsNewerAsync(std::int64_t localTimestampMs) {
  engine::Task<GameCenterResult> get = _client->GetProfileAsync();
  const GameCenterResult r = co_await get;
  if (!r.Success || r.Data.empty()) co_return false;
  const std::int64_t remoteTimestampMs = CloudSavePayloadCodec::ReadTimestampMs(r.Data);
  if (remoteTimestampMs > localTimestampMs) co_return true;
  // Both stamps come from device clocks: a remote stamp far past the server's now is not trusted to be
  // older, so that copy is kept rather than overwritten.
  const std::int64_t serverNowMs = TimeManager::UtcNow().ToUnixMilliseconds();
  // Reached only when the remote stamp is not past the local one. With the tolerance of 24 hours,
  // a remote stamp 25 hours ahead of the server is kept even against a local one 26 hours ahead,
  // while a remote stamp 23 hours ahead yields to a local one 24 hours ahead.
  co_return remoteTimestampMs > serverNowMs + FutureTimestampToleranceMs;
}

// Works on local player data and sends nothing to the cloud: the bytes are applied as text first,
// then loading is started on top of them. True means that neither call threw a standard exception.
engine::Task<bool> GameCenterCloudSaveController::UploadToGamedataSilent(
    std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  if (!bytes || bytes->empty()) co_return false;
  try {
    _playerDataStorageController->ApplyCloudData(engine::BytesToString(*bytes));
    _playerDataStorageController->StartLoadingData();
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{}Failed to apply cloud data: {}", kGameCenterSaveLog, engine::ExceptionFullText(e)));
    co_return false;
  }
  co_return true;
}
