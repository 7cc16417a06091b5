/*
 * Keeps one player's save in a cloud storage bucket, under a path built from the player id and the
 * build environment, and applies downloaded bytes to the local saves. SetupSaveId names the
 * player; a load must then end with bytes or a definite not-found before a save uploads anything.
 * Load and save are coroutines over a shared Core, which holds the services, flags and cached file
 * reference, and both repeat a rejected request once after a token refresh. A download changes no
 * local file: the bytes are imported when they are passed to UploadToGamedataSilent.
 */
#include "playerdata/cloudsave/FileCloudSaveController.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/codec/Bytes.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "engine/text/Utf.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/LegacySaveDataProvider.h"
#include "sdk/cloud/CloudErrors.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "sdk/cloud/Storage.h"
#include "sdk/core/SdkSettings.h"
#include "startup/foundation/AppData.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

constexpr const char* kFileCloudTag = "FileCloudSaveController";
constexpr const char* kBackupPrefix = "save_backup_";

using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

std::string Line(std::string_view text) {
  return fmt::format("[{0}]: {1}", kFileCloudTag, text);
}

// An id that would leave its own folder of the bucket ("a/../b", "..", a backslash) names no user: it
// must never reach another player's copy.
bool IsUsableId(const std::string& id) {
  // The two dots are refused anywhere, so `a..b` fails as well, while `a.b` passes.
  return !id.empty() && id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
         id.find("..") == std::string::npos;
}

bool IsAuthRejection(const sdk::cloud::StorageException& error) {
  return error.ErrorCode == sdk::cloud::StorageErrorCode::NotAuthenticated ||
         error.ErrorCode == sdk::cloud::StorageErrorCode::NotAuthorized;
}

// One storage request, repeated once after a forced token refresh when the storage rejected the identity.
// Any other failure, and any failure of the refresh or of the second attempt, reaches the caller. The
// request is held in the flow's own frame, so its captures take nothing from the heap.
template <typename T, typename Request>
engine::Task<T> WithAuthRefreshAsync(std::shared_ptr<sdk::cloud::IAuth> auth, Request request) {
  try {
    engine::Task<T> first = request();
    co_return co_await std::move(first);
  } catch (const sdk::cloud::StorageException& error) {
    if (!IsAuthRejection(error)) throw;
  }
  // The refresh and the second attempt stand outside the handler because C++ allows no co_await
  // inside one. Only an auth rejection gets here, since success has returned and other errors have
  // left.
  engine::Task<std::string> refresh = auth->GetIdTokenAsync(true);
  co_await std::move(refresh);
  engine::Task<T> second = request();
  co_return co_await std::move(second);
}

// Whether the identity has a user now; nothing when asking failed (logged).
std::optional<bool> HasCurrentUser(const sdk::cloud::IAuth& auth) {
  try {
    return auth.HasCurrentUser();
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("[{0}]: Failed to check auth status: {1}", kFileCloudTag, engine::ExceptionFullText(error)));
    // Kept apart from false so that an error is not taken for a signed-out user; LoadFlow and
    // SaveFlow stop on it without another log line.
    return std::nullopt;
  }
}

// With no config in use the environment counts as Dev, so cloud paths then lead to the Dev copy.
EBuildEnvironment CurrentEnvironment() {
  return GameConfigSO::inUse ? GameConfigSO::inUse->BuildEnvironment : EBuildEnvironment::Dev;
}

std::string EnvironmentName() {
  return std::string(engine::Enum::ToString(CurrentEnvironment()));
}

}  // namespace

// Named rather than anonymous: a coroutine frame holds it, and GCC warns about a frame field whose type is
// local to its file when the file is compiled inside a unity batch.
namespace file_cloud_save {

// Clears a busy flag when the flow that set it ends, also by an error.
struct ClearOnExit {
  bool& flag;
  ~ClearOnExit() { flag = false; }
};

// The storage requests the flows repeat after a token refresh, held in the retrying flow's frame.
struct DownloadRequest {
  std::shared_ptr<const sdk::cloud::StorageReference> reference;
  engine::Task<engine::Bytes> operator()() const {
    return reference->GetBytesAsync(FileCloudSaveController::kMaxDownloadBytes);
  }
};

// The payload goes to the storage shared, not copied.
struct UploadRequest {
  std::shared_ptr<const sdk::cloud::StorageReference> reference;
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  engine::Task<sdk::cloud::StorageMetadata> operator()() const { return reference->PutBytesAsync(bytes); }
};

}  // namespace file_cloud_save

// State shared by the controller and its running flows. Each flow holds its own shared pointer, so
// a download still waiting when the controller is destroyed keeps a valid Core to finish with.
struct FileCloudSaveController::Core {
  std::shared_ptr<IPlayerDataStorageController> playerDataStorageController;
  std::shared_ptr<sdk::cloud::IAuth> auth;
  std::shared_ptr<sdk::cloud::IStorage> storageService;
  std::shared_ptr<sdk::cloud::ICrashReporter> crashReporter;
  std::string bucket;

  bool isUploading = false;
  // True once a load for the current id got a definite answer, bytes or not found. SaveFlow
  // uploads nothing without it, so that cloud data nobody has looked at is not overwritten.
  bool isCloudLoadVerified = false;
  std::string userSaveId;
  // Counts the SetupSaveId calls, so a load can tell whether the id was set again while it waited.
  std::int32_t loadGeneration = 0;
  std::set<std::string> reportedErrors;
  std::mutex reportedErrorsLock;
  // The line of each finished upload, written into the same buffer every time.
  std::string uploadedLine;

  // The reference of the cloud file, made again only when the player id or the build environment changed, so
  // that the uploads of one player build no paths. A request holds the reference it started with.
  std::shared_ptr<const sdk::cloud::StorageReference> GameDataReference() {
    const EBuildEnvironment environment = CurrentEnvironment();
    if (!gameDataReference || gameDataReferenceId != userSaveId || gameDataReferenceEnvironment != environment) {
      gameDataReference = std::make_shared<const sdk::cloud::StorageReference>(
          sdk::cloud::Storage(storageService, bucket).Child(GameDataPath(userSaveId)));
      gameDataReferenceId = userSaveId;
      gameDataReferenceEnvironment = environment;
    }
    return gameDataReference;
  }
  // Null until first use. The id and environment below describe it and mean nothing before that:
  // their defaults, an empty id and Dev, are no sign of a built reference.
  std::shared_ptr<const sdk::cloud::StorageReference> gameDataReference;
  std::string gameDataReferenceId;
  EBuildEnvironment gameDataReferenceEnvironment = EBuildEnvironment::Dev;

  // Each distinct failure text is logged as an error and sent to crash reporting once per run.
  void ReportStorageError(const std::string& operation, std::exception_ptr error) {
    std::string detail;
    std::string message;
    try {
      std::rethrow_exception(error);
    } catch (const sdk::cloud::StorageException& storageError) {
      detail = fmt::format("{0} http={1} code={2}", IsAuthRejection(storageError) ? "auth" : "storage",
                           storageError.HttpResultCode, storageError.ErrorCode);
      message = storageError.what();
    } catch (const std::exception& other) {
      detail = "other type=" + engine::ExceptionTypeName(other);
      message = other.what();
    } catch (...) {
      detail = "other type=unknown";
    }
    // The message is not part of the key. Two storage errors from a load with the same http and
    // code values but different messages give one text, starting `cloud_storage_error op=load
    // storage http=500`, and only the first is reported.
    const std::string text = "cloud_storage_error op=" + operation + " " + detail;
    {
      // Held for the insert alone, so logging and crash reporting run outside the lock.
      std::lock_guard lock(reportedErrorsLock);
      if (!reportedErrors.insert(text).second) return;
    }
    engine::Log::Error(text + ": " + message);
    const CloudStorageException report(text, error);
    crashReporter->RecordException(report.TypeName(), report.Message(), engine::ExceptionFullText(error));
  }

  // Runs after a new backup exists, so the new folder counts among those kept. Errors are logged
  // and go no further, because failed tidying must not stop the import that asked for the backup.
  void PruneOldBackups() const {
    try {
      const std::string root = engine::Application::PersistentDataPath();
      if (!engine::fs::DirectoryExists(root)) return;
      std::vector<std::string> backups = engine::fs::GetDirectories(root, std::string(kBackupPrefix) + "*");
      // The time stamp has a fixed width: the newest sorts first.
      std::sort(backups.begin(), backups.end(), std::greater<>());
      // The first kBackupsKept entries are the newest and stay; with that many folders or fewer
      // the loop does not run.
      for (std::size_t i = kBackupsKept; i < backups.size(); ++i) {
        // Caught per folder, so one that cannot be deleted does not keep the others from being
        // tried.
        try {
          engine::fs::DeleteDirectory(backups[i]);
        } catch (const std::exception& error) {
          engine::Log::Error(fmt::format("[{0}]: Failed to prune old backup {1}: {2}", kFileCloudTag, backups[i],
                                         engine::ExceptionFullText(error)));
        }
      }
    } catch (const std::exception& error) {
      engine::Log::Error(fmt::format("[{0}]: PruneOldBackups failed: {1}", kFileCloudTag, engine::ExceptionFullText(error)));
    }
  }

  void CreateLocalSaveBackup() const {
    const std::string saveFolder = playerDataStorageController->SaveDirectoryPath();
    if (saveFolder.empty() || !engine::fs::DirectoryExists(saveFolder)) {
      engine::Log::Info(Line("No save directory to back up."));
      return;
    }
    // UTC keeps the names in order of creation across time zone and daylight saving changes, which
    // the name sort in PruneOldBackups depends on. The stamp ends at seconds, so two backups
    // within one second use the same folder.
    const std::string backup = engine::fs::Combine(
        engine::Application::PersistentDataPath(), kBackupPrefix + engine::Clock::UtcNow().ToString("yyyyMMdd_HHmmss"));
    engine::fs::CreateDirectory(backup);
    for (const std::string& file : engine::fs::GetFiles(saveFolder))
      engine::fs::CopyFile(file, engine::fs::Combine(backup, engine::fs::GetFileName(file)), true);
    engine::Log::Info(Line("Backed up local save to " + backup));
    PruneOldBackups();
  }

  // The bytes are a legacy single-file save: they replace the local saves, kept in a backup first, and
  // the load imports them.
  void SaveOldSaveAndMigrate(engine::ByteView bytes) const {
    try {
      CreateLocalSaveBackup();
    } catch (const std::exception& error) {
      engine::Log::Error(fmt::format("[{0}]: Failed to back up local save before migration: {1}", kFileCloudTag,
                                     engine::ExceptionFullText(error)));
    }
    playerDataStorageController->DeleteAllData();
    engine::fs::ReplaceAtomically(AppData::data_path(), bytes);
    playerDataStorageController->StartLoadingData();
  }

  // Tries the bytes as a payload array first, and as a legacy save only when they are not one. An
  // array that the storage controller refuses ends in false and is not retried as a legacy save.
  bool ApplyToGameData(const std::vector<std::uint8_t>& bytes) const {
    const std::string text = engine::text::ToValidUtf8(engine::BytesToString(bytes));
    std::string parseError;
    const std::optional<engine::Json> document = engine::json::TryParse(text, &parseError);
    if (document && document->is_array()) {
      // The storage controller checks every document before it writes one, and undoes its writes when
      // one fails: a payload it refuses leaves every save file as it was.
      try {
        playerDataStorageController->ApplyCloudData(text);
      } catch (const std::exception& error) {
        engine::Log::Error(Line("The cloud data cannot be applied, every local save kept: " +
                                engine::ExceptionFullText(error)));
        return false;
      }
      try {
        playerDataStorageController->StartLoadingData();
      } catch (const std::exception& error) {
        engine::Log::Error(Line("The applied cloud data failed to load: " + engine::ExceptionFullText(error)));
        // False does not mean the saves are unchanged here: ApplyCloudData has already succeeded
        // and only the loading after it failed.
        return false;
      }
      return true;
    }

    // Not a payload: a legacy save is taken only when its reader accepts it, before anything is touched.
    const std::string reason = document ? "the cloud data is not a JSON array" : parseError;
    // Takes the original bytes rather than `text`, because ToValidUtf8 may have changed bytes that
    // the legacy reader needs.
    const std::optional<std::string> legacyText = LegacySaveDataProvider::LoadString(bytes);
    const std::optional<engine::Json> legacy =
        legacyText ? engine::json::TryParse(*legacyText) : std::optional<engine::Json>();
    // The decoded text must be a JSON object. An array, a number or broken JSON is refused here,
    // before SaveOldSaveAndMigrate deletes the local saves.
    if (!legacy || !legacy->is_object()) {
      engine::Log::Error(Line("The cloud data is neither a save payload nor a legacy save (" + reason +
                              "); every local save kept."));
      return false;
    }
    engine::Log::Error(Line("JSON invalid: " + reason + ". Save as data.json"));
    try {
      SaveOldSaveAndMigrate(bytes);
    } catch (const std::exception& error) {
      engine::Log::Error(Line("The legacy save from the cloud could not be applied: " + engine::ExceptionFullText(error)));
      return false;
    }
    return true;
  }
};

FileCloudSaveController::FileCloudSaveController(
    std::shared_ptr<IPlayerDataStorageController> playerDataStorageController, std::shared_ptr<sdk::cloud::IAuth> auth,
    std::shared_ptr<sdk::cloud::IStorage> storage, std::shared_ptr<sdk::cloud::ICrashReporter> crashReporter)
    : core_(std::make_shared<Core>()) {
  core_->playerDataStorageController = std::move(playerDataStorageController);
  core_->auth = std::move(auth);
  core_->storageService = std::move(storage);
  core_->crashReporter = std::move(crashReporter);
  // Read once, so a later change of the setting does not reach this controller.
  core_->bucket = sdk::SdkSettings::Current()->GetString(kBucketSetting, "");
}

FileCloudSaveController::~FileCloudSaveController() = default;

bool FileCloudSaveController::IsUploading() const {
  return core_->isUploading;
}

bool FileCloudSaveController::IsCloudLoadVerified() const {
  return core_->isCloudLoadVerified;
}

// Setting an id withdraws the permission to upload, even when it is the id already in use: a new
// load has to confirm the cloud state first. Loads still waiting see the raised generation and
// leave the flag alone.
void FileCloudSaveController::SetupSaveId(const std::string& id) {
  core_->userSaveId = id;
  core_->isCloudLoadVerified = false;
  ++core_->loadGeneration;
}

std::string FileCloudSaveController::GameDataPath(const std::string& id) {
  return fmt::format("users/{0}/{1}/gameData.json", id, EnvironmentName());
}

engine::Task<CloudLoadResult> FileCloudSaveController::LoadFromCloudWithStatusAsync() {
  return LoadFlow(core_);
}

engine::Task<CloudLoadResult> FileCloudSaveController::LoadFlow(std::shared_ptr<Core> self) {
  if (!IsUsableId(self->userSaveId)) {
    engine::Log::Info(Line("[Load] no user, skip — treating as Failed (auth indeterminate, must not assume 'no save')."));
    co_return CloudLoadResult::FailedResult();
  }
  const std::optional<bool> signedIn = HasCurrentUser(*self->auth);
  if (!signedIn) co_return CloudLoadResult::FailedResult();
  if (!*signedIn) {
    engine::Log::Info(Line("User not authenticated, skipping load"));
    co_return CloudLoadResult::FailedResult();
  }

  // Noted before the first wait. If it is 1 here and SetupSaveId makes it 2 during the download,
  // the result still goes to the caller, but it does not mark the new id as verified.
  const std::int32_t generation = self->loadGeneration;
  std::exception_ptr failure;
  engine::Bytes bytes;
  try {
    const std::shared_ptr<const sdk::cloud::StorageReference> reference = self->GameDataReference();
    engine::Log::Info(Line("Downloading " + reference->Path()));
    engine::Task<engine::Bytes> download =
        WithAuthRefreshAsync<engine::Bytes>(self->auth, file_cloud_save::DownloadRequest{reference});
    bytes = co_await std::move(download);
  } catch (...) {
    failure = std::current_exception();
  }

  if (!failure) {
    engine::Log::Info(Line(fmt::format("Download finished: {} bytes", bytes.size())));
    // An empty file is no proof of the player's cloud state, so the load fails and the verified
    // flag stays as it was.
    if (bytes.empty()) {
      engine::Log::Error(Line("Empty bytes from storage with no error — treating as Failed."));
      co_return CloudLoadResult::FailedResult();
    }
    if (self->loadGeneration == generation) self->isCloudLoadVerified = true;
    co_return CloudLoadResult::LoadedResult(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
  }

  try {
    std::rethrow_exception(failure);
  } catch (const sdk::cloud::StorageException& error) {
    // A missing object is an answer, not a fault: it marks the state as verified, which lets a new
    // player's first save go up, and it is not passed to ReportStorageError.
    if (error.ErrorCode == sdk::cloud::StorageErrorCode::ObjectNotFound) {
      engine::Log::Info(Line("Cloud save not found for this user (NotFound)."));
      if (self->loadGeneration == generation) self->isCloudLoadVerified = true;
      co_return CloudLoadResult::NotFoundResult();
    }
    engine::Log::Error(fmt::format("[{0}]: Cloud load storage exception: {1} / {2} / {3}", kFileCloudTag, error.HttpResultCode,
                                   error.ErrorCode, error.what()));
  } catch (const std::exception& error) {
    engine::Log::Error(Line("Cloud load failed: " + engine::ExceptionFullText(error)));
  } catch (...) {
    engine::Log::Error(Line("Cloud load failed: unknown error"));
  }
  self->ReportStorageError("load", failure);
  co_return CloudLoadResult::FailedResult();
}

engine::Task<Payload> FileCloudSaveController::TryLoadFromCloudAsync() {
  engine::Task<CloudLoadResult> load = LoadFlow(core_);
  const CloudLoadResult result = co_await std::move(load);
  // Not found and failed both come out as null; a caller that must tell them apart needs
  // LoadFromCloudWithStatusAsync.
  co_return result.Status == CloudLoadStatus::Loaded ? result.Bytes : nullptr;
}

engine::Task<bool> FileCloudSaveController::TrySaveToCloudAsync(Payload bytes) {
  return SaveFlow(core_, std::move(bytes));
}

engine::Task<bool> FileCloudSaveController::SaveFlow(std::shared_ptr<Core> self, Payload bytes) {
  if (!IsUsableId(self->userSaveId) || !bytes || bytes->empty()) co_return false;
  if (!self->isCloudLoadVerified) {
    engine::Log::Error(Line("Skip save — cloud load not verified, refusing to risk overwrite."));
    co_return false;
  }
  const std::optional<bool> signedIn = HasCurrentUser(*self->auth);
  if (!signedIn) co_return false;
  if (!*signedIn) {
    engine::Log::Info(Line("User not authenticated, skipping save"));
    co_return false;
  }
  if (self->isUploading) {
    engine::Log::Info(Line("Skip: upload already in progress."));
    co_return false;
  }

  // No co_await lies between the check of the flag and this line, so another save on the same
  // thread cannot start in between. The guard below clears the flag on each way out, including the
  // co_return of a successful upload.
  self->isUploading = true;
  const file_cloud_save::ClearOnExit uploading{self->isUploading};
  if (!IsUsableId(self->userSaveId)) {
    engine::Log::Info(Line("[Save] no user, skip"));
    co_return false;
  }

  std::exception_ptr failure;
  try {
    const std::shared_ptr<const sdk::cloud::StorageReference> reference = self->GameDataReference();
    // The request gets a copy of the shared pointer, since the failure lines below still read the
    // size from `bytes`.
    engine::Task<sdk::cloud::StorageMetadata> upload = WithAuthRefreshAsync<sdk::cloud::StorageMetadata>(
        self->auth, file_cloud_save::UploadRequest{reference, bytes});
    const sdk::cloud::StorageMetadata metadata = co_await std::move(upload);
    // The busy flag lets one upload run at a time, so one buffer is enough; clearing it removes
    // the previous line.
    std::string& line = self->uploadedLine;
    line.clear();
    fmt::format_to(std::back_inserter(line), "[{0}]: Uploaded {1} bytes, md5={2}", kFileCloudTag,
                   metadata.SizeBytes, metadata.Md5Hash);
    engine::Log::Info(line);
    co_return true;
  } catch (...) {
    failure = std::current_exception();
  }

  try {
    std::rethrow_exception(failure);
  } catch (const sdk::cloud::StorageException& error) {
    engine::Log::Error(fmt::format("[{0}]: Save failed (Storage, {1} bytes): {2} / {3} / {4}", kFileCloudTag, bytes->size(),
                                   error.HttpResultCode, error.ErrorCode, error.what()));
  } catch (const std::exception& error) {
    engine::Log::Error(
        Line(fmt::format("Save to cloud failed ({0} bytes): {1}", bytes->size(), engine::ExceptionFullText(error))));
  } catch (...) {
    engine::Log::Error(Line(fmt::format("Save to cloud failed ({0} bytes): unknown error", bytes->size())));
  }
  self->ReportStorageError("save", failure);
  co_return false;
}

engine::Task<bool> FileCloudSaveController::UploadToGamedataSilent(Payload bytes) {
  // Nothing is uploaded: the bytes are applied to the local saves. The work is done before the
  // method returns, so the task it hands back is already finished; null or empty bytes give false
  // and touch nothing.
  if (!bytes || bytes->empty()) return engine::Task<bool>::FromResult(false);
  return engine::Task<bool>::FromResult(core_->ApplyToGameData(*bytes));
}
