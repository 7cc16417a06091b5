/*
 * Moves player saves between the device and a cloud storage bucket under a short alias chosen by
 * the caller. The public methods check the alias, then start a coroutine that does the transfer;
 * the callback variants drop the task and report through the callback, while the byte variants
 * return it. The coroutines share ownership of the Services object instead of pointing at the
 * controller, so a transfer can outlive it. Text and model data use one JSON object per alias;
 * legacy saves are raw bytes under a prefixed alias. Loading a legacy save replaces the whole
 * local data folder, with a rollback.
 */
#include "startup/cloudsave/CloudFileStorageController.h"

#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "board/Game.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/di/Container.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "playerdata/IPlayerDataStorage.h"
#include "playerdata/LegacySaveDataProvider.h"
#include "playerdata/ModelType.h"
#include "playerdata/SaveJsonSettings.h"
#include "startup/foundation/AppData.h"

namespace {

using CloudStorageServices = CloudFileStorageController::Services;

// Takes the services by shared_ptr and the rest by value, because the coroutine may still be
// suspended after its caller's arguments are gone.
engine::Task<> PutCloudStorageObject(std::shared_ptr<CloudStorageServices> self, std::string path, engine::Bytes bytes) {
  engine::Task<sdk::cloud::StorageMetadata> put =
      self->storage->PutAsync(self->bucket, std::move(path), std::move(bytes), std::nullopt, {});
  co_await put;
}

engine::Task<engine::Bytes> GetCloudStorageObject(std::shared_ptr<CloudStorageServices> self, std::string path) {
  // The size limit is the largest 64-bit value, so in effect a download of any length is accepted.
  engine::Task<engine::Bytes> get =
      self->storage->GetAsync(self->bucket, std::move(path), std::numeric_limits<std::int64_t>::max(), {});
  co_return co_await get;
}

// The callback runs after a successful upload; it has no parameter for an error, so a failure
// leaves through the task instead.
engine::Task<> SaveCloudText(std::shared_ptr<CloudStorageServices> self, std::string alias, std::string content,
                             ICloudStorageController::Done callback) {
  engine::Task<> put =
      PutCloudStorageObject(self, CloudFileStorageController::TextPath(alias), engine::Bytes(content.begin(), content.end()));
  co_await put;
  if (callback) callback();
}

engine::Task<> LoadCloudText(std::shared_ptr<CloudStorageServices> self, std::string alias,
                             ICloudStorageController::TextLoaded callback) {
  engine::Task<engine::Bytes> get = GetCloudStorageObject(self, CloudFileStorageController::TextPath(alias));
  const engine::Bytes bytes = co_await get;
  const std::string text = engine::BytesToString(bytes);
  // The pointer refers to a local of this coroutine, so the callback must copy the text if it
  // needs it after returning.
  if (callback) callback(&text);
}

// Failures are stored and reported after the try block. Calling the callback inside it would let
// an exception thrown by the callback itself be caught and trigger a second call.
engine::Task<> SaveCloudData(std::shared_ptr<CloudStorageServices> self, std::string alias,
                             ICloudStorageController::Result callback) {
  std::exception_ptr failure;
  try {
    engine::Json models = engine::Json::array();
    for (const auto& storage : self->playerDataStorageController->GetPlayerDataStorages())
      models.push_back(storage->DataType().Write(storage->GetData(), SaveJsonSettings()));
    const std::string text = models.dump();
    engine::Task<> put =
        PutCloudStorageObject(self, CloudFileStorageController::TextPath(alias), engine::Bytes(text.begin(), text.end()));
    co_await put;
  } catch (...) {
    failure = std::current_exception();
  }
  // Success gives (true, empty text), failure gives (false, the exception's message).
  if (callback) callback(!failure, failure ? engine::ExceptionMessage(failure) : std::string());
}

engine::Task<> LoadCloudData(std::shared_ptr<CloudStorageServices> self, std::string alias,
                             ICloudStorageController::Result callback) {
  std::exception_ptr failure;
  try {
    engine::Task<engine::Bytes> get = GetCloudStorageObject(self, CloudFileStorageController::TextPath(alias));
    const engine::Bytes bytes = co_await get;
    // Inside the try, so data that downloads well but throws while being applied is also reported
    // as a failure.
    self->playerDataStorageController->ApplyCloudData(engine::BytesToString(bytes));
  } catch (...) {
    failure = std::current_exception();
  }
  if (callback) callback(!failure, failure ? engine::ExceptionMessage(failure) : std::string());
}

engine::Task<> SaveCloudLegacyData(std::shared_ptr<CloudStorageServices> self, std::string alias,
                                   ICloudStorageController::Result callback) {
  std::exception_ptr failure;
  try {
    // The local file is read whole before the upload begins; an exception here reaches the
    // callback just as a failed upload does.
    engine::Bytes bytes = engine::fs::ReadAllBytes(AppData::data_path());
    engine::Task<> put = PutCloudStorageObject(
        self,
        CloudFileStorageController::BytesPath(CloudFileStorageController::LegacyAlias(alias),
                                              CloudFileStorageController::LegacyFileName),
        std::move(bytes));
    co_await put;
  } catch (...) {
    failure = std::current_exception();
  }
  if (callback) callback(!failure, failure ? engine::ExceptionMessage(failure) : std::string());
}

// The downloaded bytes must read as a legacy save holding a JSON object, or nothing local is touched.
void CheckLegacySave(const engine::Bytes& bytes) {
  const std::optional<std::string> text = LegacySaveDataProvider::LoadString(bytes);
  if (!text) throw engine::InvalidData("the download is not a legacy save");
  // With exceptions turned off, broken JSON yields a discarded value, which is not an object, so
  // bad syntax and a valid array such as [1] both end in the error below.
  const nlohmann::json body = nlohmann::json::parse(*text, nullptr, false);
  if (!body.is_object()) throw engine::InvalidData("the legacy save's body is not a JSON object");
}

// Works in a fixed order: download, check, flush the preferences, move the old folder aside, write
// the new one, delete the old. Failures before the move leave the folder where it was; those
// between the move and the deletion are undone at the end.
engine::Task<> LoadCloudLegacyData(std::shared_ptr<CloudStorageServices> self, std::string alias,
                                   ICloudStorageController::Result callback) {
  const std::string legacyPath = AppData::data_path();
  const std::string folder = AppData::data_folder_path();
  // For a folder /data/app this is /data/app.before_legacy_load, under the same parent, so the
  // swap is a rename and not a copy.
  const std::string aside = folder + ".before_legacy_load";
  bool movedAside = false;
  std::exception_ptr failure;
  try {
    engine::Task<engine::Bytes> get = GetCloudStorageObject(
        self, CloudFileStorageController::BytesPath(CloudFileStorageController::LegacyAlias(alias),
                                                    CloudFileStorageController::LegacyFileName));
    const engine::Bytes bytes = co_await get;
    CheckLegacySave(bytes);
    // The preferences not written yet go into the folder first, so putting the folder back restores them too.
    if (!engine::Prefs::Save()) throw std::runtime_error("The preferences could not be saved");
    Game::loadState = LoadState::None;
    // The old folder is kept aside until the new one stands, so a failure on the way can put it back.
    std::error_code ignored;
    // A leftover from an interrupted load would block the rename. Its removal error can be
    // ignored, since the rename itself throws if the target is still in the way.
    std::filesystem::remove_all(aside, ignored);
    std::filesystem::rename(folder, aside);
    // Set after the rename has succeeded: if that throws, the original is still in place and the
    // rollback below must not delete it.
    movedAside = true;
    engine::Prefs::DeleteAll();
    engine::fs::CreateDirectory(folder);
    engine::fs::WriteAllBytes(legacyPath, bytes);
    std::filesystem::remove_all(aside, ignored);
    // The old data is gone now, so a later exception, for instance from the popup, is still
    // reported but the new folder stays.
    movedAside = false;
    engine::Application::Quit();
    ModalPopupParams params;
    params.DescriptionText = CloudFileStorageController::CloseTheGameText;
    // The popup controller is lazy and is resolved here, at the first point that needs it.
    engine::Task<bool> popup = self->modalPopupController.Value()->ShowModal(params, EModalViewMode::OnlyConfirmMode,
                                                                     EModalPopupSize::OnlyDescription);
    co_await popup;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && movedAside) {
    std::error_code ignored;
    // The half-written folder must go first to free the name for the rename; the preferences are
    // reloaded last, from the restored folder.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::rename(aside, folder, ignored);
    engine::Prefs::Load(folder);
    engine::Log::Error("[CloudFileStorageController]: The legacy load failed; the data folder is restored");
  }
  if (callback) callback(!failure, failure ? engine::ExceptionMessage(failure) : std::string());
}

// Lets the void methods return at once while the transfer goes on; nobody awaits the task
// afterwards.
void ForgetCloudStorageFlow(engine::Task<> flow) {
  flow.Forget();
}

}  // namespace

CloudFileStorageController::CloudFileStorageController(
    std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
    engine::di::Lazy<IModalPopupController> modalPopupController, std::shared_ptr<sdk::cloud::IStorage> storage)
    : _services(std::make_shared<Services>()) {
  _services->playerDataStorageController = std::move(playerDataStorageController);
  _services->modalPopupController = std::move(modalPopupController);
  _services->storage = std::move(storage);
  // The bucket is looked up once and reused for each transfer; without a storage the lookup is
  // skipped.
  if (_services->storage) _services->bucket = _services->storage->DefaultBucket();
}

// Only ASCII letters, digits, '_' and '-' pass, so an alias stays a single path segment: "team_1"
// is accepted, "a/b" and "a.b" are not. The length counts bytes.
bool CloudFileStorageController::IsValidAlias(std::string_view alias) {
  if (alias.empty() || alias.size() > MaxAliasLength) return false;
  for (char c : alias) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_' && c != '-') return false;
  }
  return true;
}

// Alias "qa1" gives saves/qa1/data.json. SaveText and SaveData both write there, so for one alias
// they address the same object.
std::string CloudFileStorageController::TextPath(std::string_view alias) {
  return "saves/" + std::string(alias) + "/data.json";
}

std::string CloudFileStorageController::BytesPath(std::string_view alias, std::string_view remoteFileName) {
  return "saves/" + std::string(alias) + "/" + std::string(remoteFileName);
}

// "qa1" becomes "-legacy-qa1", which keeps the legacy file out of the folder used by the JSON
// save. The byte methods below rely on this prefix and its length of 8.
std::string CloudFileStorageController::LegacyAlias(std::string_view alias) {
  return "-legacy-" + std::string(alias);
}

// A bad alias is logged and the callback is not called, since it could not tell the caller about
// the error.
void CloudFileStorageController::SaveText(const std::string& alias, const std::string& content, Done callback) {
  if (!IsValidAlias(alias)) {
    engine::Log::Error(std::string("[CloudFileStorageController]: ") + BadAlias);
    return;
  }
  ForgetCloudStorageFlow(SaveCloudText(_services, alias, content, std::move(callback)));
}

void CloudFileStorageController::LoadText(const std::string& alias, TextLoaded callback) {
  if (!IsValidAlias(alias)) {
    engine::Log::Error(std::string("[CloudFileStorageController]: ") + BadAlias);
    return;
  }
  ForgetCloudStorageFlow(LoadCloudText(_services, alias, std::move(callback)));
}

// A bad alias is answered through the callback before this method returns; callers must be ready
// for that as well as for a later call.
void CloudFileStorageController::SaveData(const std::string& alias, Result callback) {
  if (!IsValidAlias(alias)) {
    if (callback) callback(false, BadAlias);
    return;
  }
  ForgetCloudStorageFlow(SaveCloudData(_services, alias, std::move(callback)));
}

void CloudFileStorageController::LoadData(const std::string& alias, Result callback) {
  if (!IsValidAlias(alias)) {
    if (callback) callback(false, BadAlias);
    return;
  }
  ForgetCloudStorageFlow(LoadCloudData(_services, alias, std::move(callback)));
}

void CloudFileStorageController::SaveLegacyData(const std::string& alias, Result callback) {
  if (!IsValidAlias(alias)) {
    if (callback) callback(false, BadAlias);
    return;
  }
  ForgetCloudStorageFlow(SaveCloudLegacyData(_services, alias, std::move(callback)));
}

void CloudFileStorageController::LoadLegacyData(const std::string& alias, Result callback) {
  if (!IsValidAlias(alias)) {
    if (callback) callback(false, BadAlias);
    return;
  }
  ForgetCloudStorageFlow(LoadCloudLegacyData(_services, alias, std::move(callback)));
}

// Not a coroutine: a bad alias throws from the call itself, before any task exists to await.
engine::Task<> CloudFileStorageController::SaveBytesAsync(std::string alias, engine::Bytes bytes,
                                                          std::string remoteFileName) {
  // The prefix is made of permitted characters, so the second test matters for length: an alias at
  // MaxAliasLength grows by 8 and fails the first test, but passes once the prefix is cut off.
  if (!IsValidAlias(alias) && !(alias.starts_with("-legacy-") && IsValidAlias(alias.substr(8))))
    throw engine::ArgumentError(BadAlias);
  return PutCloudStorageObject(_services, BytesPath(alias, remoteFileName), std::move(bytes));
}

// Must accept the same aliases as SaveBytesAsync, or bytes stored there could not be read back.
engine::Task<engine::Bytes> CloudFileStorageController::LoadBytesAsync(std::string alias, std::string remoteFileName) {
  if (!IsValidAlias(alias) && !(alias.starts_with("-legacy-") && IsValidAlias(alias.substr(8))))
    throw engine::ArgumentError(BadAlias);
  return GetCloudStorageObject(_services, BytesPath(alias, remoteFileName));
}

void CloudStorageInstaller::InstallBindings(engine::di::Container& container) {
  // One shared instance, created with the container even if nothing has asked for it yet.
  container.BindInterfacesTo<CloudFileStorageController>().AsSingle().NonLazy();
}
