#include "playerdata/DefaultSaveBehaviour.h"

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/codec/Bytes.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "engine/json/Json.h"
#include "playerdata/SaveJsonSettings.h"

DefaultSaveBehaviour::DefaultSaveBehaviour(std::shared_ptr<IEncryption> encryption,
                                           std::shared_ptr<PlayerDataStorageSettings> settings)
    : DefaultSaveBehaviour(std::move(encryption), std::move(settings), nullptr) {}

DefaultSaveBehaviour::~DefaultSaveBehaviour() = default;

DefaultSaveBehaviour::DefaultSaveBehaviour(std::shared_ptr<IEncryption> encryption,
                                           std::shared_ptr<PlayerDataStorageSettings> settings,
                                           std::shared_ptr<engine::fs::FileLayer> files)
    : encryption(std::move(encryption)),
      settings(std::move(settings)),
      writer(std::make_unique<engine::fs::FileWriter>(std::move(files))) {
  if (!this->encryption) throw engine::ArgumentNull("encryption");
  if (!this->settings) throw engine::ArgumentNull("settings");
  saveDirectoryPath = engine::fs::Combine(engine::Application::PersistentDataPath(),
                                          this->settings->SavePlayerDataFolderName());
  CreateSaveDirectory();
}

void DefaultSaveBehaviour::CreateSaveDirectory() {
  engine::fs::CreateDirectory(saveDirectoryPath);
}

void DefaultSaveBehaviour::DeleteSaveDirectory() {
  // Writes on their way would land in the deleted folder or fail there.
  writer->Flush();
  if (engine::fs::DirectoryExists(saveDirectoryPath)) engine::fs::DeleteDirectory(saveDirectoryPath);
  lastWrittenJsonByType.clear();
}

std::string DefaultSaveBehaviour::SaveFilePath(const ModelType& type) const {
  return engine::fs::Combine(saveDirectoryPath, type.Name() + std::string(kFileExtension));
}

std::optional<std::string> DefaultSaveBehaviour::LoadRawJson(const IPlayerDataStorage& storage) {
  const std::string path = SaveFilePath(storage.DataType());
  std::string text;
  if (std::optional<std::string> pending = writer->Pending(path)) {
    // As the text reader would read the file once written: the bytes are UTF-8 without a mark.
    text = std::move(*pending);
  } else {
    if (!engine::fs::FileExists(path)) return std::nullopt;
    text = engine::fs::ReadAllText(path);
  }
  if (settings->EncryptionEnabled()) text = encryption->Decrypt(text);
  return text;
}

ModelObject DefaultSaveBehaviour::LoadObject(const IPlayerDataStorage& storage) {
  const std::optional<std::string> json = LoadRawJson(storage);
  if (!json) return {};
  return LoadObject(storage, *json);
}

ModelObject DefaultSaveBehaviour::LoadObject(const IPlayerDataStorage& storage, std::string_view json) {
  return storage.DataType().Read(json, SaveJsonSettings());
}

std::string DefaultSaveBehaviour::SerializeObject(const IPlayerDataStorage& storage) {
  const ModelObject model = storage.GetData();
  if (!model) return {};
  return model.Type().WriteText(model, SaveJsonSettings());
}

void DefaultSaveBehaviour::SaveObject(const IPlayerDataStorage& storage) {
  const std::string json = SerializeObject(storage);
  if (json.empty()) {
    engine::Log::Error("[DefaultSaveBehaviour]: модель " + storage.DataType().Name() +
                       " пуста, запись пропущена");
    return;
  }
  Write(storage.DataType(), json, nullptr);
}

void DefaultSaveBehaviour::SaveRawJson(const IPlayerDataStorage& storage, std::string_view json) {
  std::exception_ptr failure;
  if (!Write(storage.DataType(), json, [&failure](std::exception_ptr error) { failure = std::move(error); }))
    return;
  writer->Flush();
  if (failure) std::rethrow_exception(failure);
}

bool DefaultSaveBehaviour::Write(const ModelType& type, std::string_view json, Done failed) {
  if (const auto last = lastWrittenJsonByType.find(type);
      last != lastWrittenJsonByType.end() && last->second.json == json) {
    return false;
  }
  std::string content = settings->EncryptionEnabled() ? encryption->Encrypt(json) : std::string(json);
  const std::uint64_t write = ++writes;
  // Counted as written from now on, so the same text is not handed in twice; a failure takes it back.
  lastWrittenJsonByType.insert_or_assign(type, Written{std::string(json), write});
  writer->Replace(SaveFilePath(type), std::move(content),
                  [this, type, write, failed = std::move(failed)](std::exception_ptr failure) {
                    const auto last = lastWrittenJsonByType.find(type);
                    const bool newest = last != lastWrittenJsonByType.end() && last->second.write == write;
                    if (failure && newest) lastWrittenJsonByType.erase(last);
                    if (failed) {
                      // Raised to the caller of SaveRawJson; a landed text still tells the handler.
                      if (failure) {
                        failed(failure);
                      } else if (writeEnded && newest) {
                        writeEnded(type, nullptr);
                      }
                      return;
                    }
                    if (writeEnded) {
                      if (newest) writeEnded(type, failure);
                      return;
                    }
                    if (!failure) return;
                    engine::Log::Error("[DefaultSaveBehaviour] The write of " + type.Name() +
                                       " failed: " + engine::ExceptionFullText(failure));
                  });
  return true;
}

void DefaultSaveBehaviour::RemoveLeftoverTemporaryFiles() {
  if (!engine::fs::DirectoryExists(saveDirectoryPath)) return;
  const std::string pattern = "*" + std::string(kFileExtension) + std::string(kTemporarySuffix);
  for (const std::string& temporary : engine::fs::GetFiles(saveDirectoryPath, pattern)) {
    // A write on its way owns its temporary file (the writer may be filling it now).
    const std::string target = temporary.substr(0, temporary.size() - kTemporarySuffix.size());
    if (writer->Pending(target)) continue;
    try {
      engine::fs::DeleteFile(temporary);
    } catch (const std::exception& failure) {
      engine::Log::Warning("[DefaultSaveBehaviour] A leftover temporary file stays: " +
                           engine::ExceptionFullText(failure));
    }
  }
}

void DefaultSaveBehaviour::WaitForPendingWrites() {
  writer->Flush();
}

std::optional<std::string> DefaultSaveBehaviour::ReadStoredContent(const IPlayerDataStorage& storage) {
  const std::string path = SaveFilePath(storage.DataType());
  if (std::optional<std::string> pending = writer->Pending(path)) return pending;
  if (!engine::fs::FileExists(path)) return std::nullopt;
  // Bytes, not text: the text reader would drop a byte-order mark or mend bad UTF-8.
  return engine::BytesToString(engine::fs::ReadAllBytes(path));
}

void DefaultSaveBehaviour::RestoreStoredContent(const IPlayerDataStorage& storage,
                                                const std::optional<std::string>& content) {
  const ModelType type = storage.DataType();
  // After every write on its way, so none of them lands over the restored file.
  writer->Flush();
  lastWrittenJsonByType.erase(type);
  const std::string path = SaveFilePath(type);
  if (content) {
    engine::fs::ReplaceAtomically(path, engine::AsBytes(*content));
  } else if (engine::fs::FileExists(path)) {
    engine::fs::DeleteFile(path);
  }
}
