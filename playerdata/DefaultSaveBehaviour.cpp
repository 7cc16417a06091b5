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
    : encryption(std::move(encryption)), settings(std::move(settings)) {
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
  if (engine::fs::DirectoryExists(saveDirectoryPath)) engine::fs::DeleteDirectory(saveDirectoryPath);
  lastWrittenJsonByType.clear();
}

std::string DefaultSaveBehaviour::SaveFilePath(const ModelType& type) const {
  return engine::fs::Combine(saveDirectoryPath, type.Name() + std::string(kFileExtension));
}

std::optional<std::string> DefaultSaveBehaviour::LoadRawJson(const IPlayerDataStorage& storage) {
  const std::string path = SaveFilePath(storage.DataType());
  if (!engine::fs::FileExists(path)) return std::nullopt;
  std::string text = engine::fs::ReadAllText(path);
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
  return engine::json::Write(model.Type().Write(model, SaveJsonSettings()));
}

void DefaultSaveBehaviour::SaveObject(const IPlayerDataStorage& storage) {
  const std::string json = SerializeObject(storage);
  if (json.empty()) {
    engine::Log::Error("[DefaultSaveBehaviour]: модель " + storage.DataType().Name() +
                       " пуста, запись пропущена");
    return;
  }
  SaveRawJson(storage, json);
}

void DefaultSaveBehaviour::SaveRawJson(const IPlayerDataStorage& storage, std::string_view json) {
  const ModelType type = storage.DataType();
  if (const auto last = lastWrittenJsonByType.find(type);
      last != lastWrittenJsonByType.end() && last->second == json) {
    return;
  }
  const std::string content = settings->EncryptionEnabled() ? encryption->Encrypt(json) : std::string(json);
  // "<file>.tmp", flushed, then renamed over the file (copy and delete where the platform refuses).
  engine::fs::ReplaceAtomically(SaveFilePath(type), std::string_view(content));
  lastWrittenJsonByType.insert_or_assign(type, std::string(json));
}

std::optional<std::string> DefaultSaveBehaviour::ReadStoredContent(const IPlayerDataStorage& storage) {
  const std::string path = SaveFilePath(storage.DataType());
  if (!engine::fs::FileExists(path)) return std::nullopt;
  // Bytes, not text: the text reader would drop a byte-order mark or mend bad UTF-8.
  return engine::BytesToString(engine::fs::ReadAllBytes(path));
}

void DefaultSaveBehaviour::RestoreStoredContent(const IPlayerDataStorage& storage,
                                                const std::optional<std::string>& content) {
  const ModelType type = storage.DataType();
  lastWrittenJsonByType.erase(type);
  const std::string path = SaveFilePath(type);
  if (content) {
    engine::fs::ReplaceAtomically(path, engine::AsBytes(*content));
  } else if (engine::fs::FileExists(path)) {
    engine::fs::DeleteFile(path);
  }
}
