#include "playerdata/DefaultSaveBehaviour.h"

#include <algorithm>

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
  // Grown with the models saved (see Write).
  inFlight.reserve(kInFlightRoom);
  CreateSaveDirectory();
}

void DefaultSaveBehaviour::CreateSaveDirectory() {
  engine::fs::CreateDirectory(saveDirectoryPath);
}

void DefaultSaveBehaviour::DeleteSaveDirectory() {
  // Writes on their way would land in the deleted folder or fail there.
  writer->Flush();
  if (engine::fs::DirectoryExists(saveDirectoryPath)) engine::fs::DeleteDirectory(saveDirectoryPath);
  for (auto& [type, slot] : slots) slot.written = false;
}

std::string DefaultSaveBehaviour::SaveFilePath(const ModelType& type) const {
  return engine::fs::Combine(saveDirectoryPath, type.Name() + std::string(kFileExtension));
}

DefaultSaveBehaviour::Slot& DefaultSaveBehaviour::SlotOf(const ModelType& type) {
  const auto [it, added] = slots.try_emplace(type);
  // The folder is fixed for the behaviour's life, so the path is made once.
  if (added) it->second.path = SaveFilePath(type);
  return it->second;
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
  std::string json;
  SerializeInto(storage, json);
  return json;
}

void DefaultSaveBehaviour::SerializeInto(const IPlayerDataStorage& storage, std::string& json) const {
  const ModelObject model = storage.GetData();
  if (!model) {
    json.clear();
    return;
  }
  model.Type().WriteText(model, SaveJsonSettings(), json);
}

void DefaultSaveBehaviour::SaveObject(const IPlayerDataStorage& storage) {
  SerializeInto(storage, jsonBuffer);
  if (jsonBuffer.empty()) {
    engine::Log::Error("[DefaultSaveBehaviour]: модель " + storage.DataType().Name() +
                       " пуста, запись пропущена");
    return;
  }
  Write(storage.DataType(), jsonBuffer, nullptr);
}

void DefaultSaveBehaviour::SaveRawJson(const IPlayerDataStorage& storage, std::string_view json) {
  std::exception_ptr failure;
  if (!Write(storage.DataType(), json, [&failure](std::exception_ptr error) { failure = std::move(error); }))
    return;
  writer->Flush();
  if (failure) std::rethrow_exception(failure);
}

bool DefaultSaveBehaviour::Write(const ModelType& type, std::string_view json, Done failed) {
  Slot& slot = SlotOf(type);
  if (slot.written && slot.json == json) return false;
  // The buffer takes turns with the writer's spares, which have held other models' texts: each gets room
  // for twice the longest text saved so far (its cipher's Base64) and a quarter more, so once every one of
  // them has had its turn none grows again, whichever model comes next, also when a text grows a little.
  const bool roomGrew = 2 * json.size() > contentRoom;
  if (roomGrew) contentRoom = 2 * json.size() + json.size() / 2;
  if (contentBuffer.capacity() < contentRoom) contentBuffer.reserve(contentRoom);
  if (settings->EncryptionEnabled()) {
    encryption->EncryptInto(json, contentBuffer);
  } else {
    contentBuffer.assign(json);
  }
  const std::uint64_t write = ++writes;
  const std::uint64_t previous = slot.write;
  // Counted as written from now on, so the same text is not handed in twice; a failure takes it back.
  // A model's text grows a little now and then (a longer name, one more record): room to spare for it.
  if (slot.json.capacity() < json.size()) slot.json.reserve(json.size() + json.size() / 2);
  slot.json.assign(json);
  slot.written = true;
  slot.write = write;
  // A model has at most two writes on their way (one on the disk, one waiting), and one spare buffer goes
  // round the callers: made ahead, so that a disk slower than the saves never makes a save allocate.
  if (roomGrew || slots.size() != keptModels) {
    keptModels = slots.size();
    writer->KeepBuffers(2 * keptModels, contentRoom);
    // Writes that ended wait here for their report until the next frame as well.
    inFlight.reserve(std::max(kInFlightRoom, 4 * keptModels));
  }
  // The callback holds only what fits in the function's own storage; the rest waits in inFlight.
  const bool tookWaiting = writer->ReplaceLatestFromBuffer(
      slot.path, contentBuffer,
      [this, write](std::exception_ptr failure) { OnWriteEnded(write, std::move(failure)); });
  if (tookWaiting) {
    // The model's waiting write now carries this text and reports as this write; a caller waiting for the
    // older one's failure hears of this one's.
    const auto waiting = std::find_if(inFlight.begin(), inFlight.end(),
                                      [previous](const InFlight& entry) { return entry.write == previous; });
    if (waiting != inFlight.end()) {
      waiting->write = write;
      if (failed) waiting->failed = std::move(failed);
      return true;
    }
  }
  inFlight.push_back(InFlight{write, type, std::move(failed)});
  return true;
}

void DefaultSaveBehaviour::OnWriteEnded(std::uint64_t write, std::exception_ptr failure) {
  const auto ended = std::find_if(inFlight.begin(), inFlight.end(),
                                  [write](const InFlight& entry) { return entry.write == write; });
  if (ended == inFlight.end()) return;
  const ModelType type = ended->type;
  const Done failed = std::move(ended->failed);
  // Out before the handlers run: one of them may save again.
  inFlight.erase(ended);
  Slot& slot = SlotOf(type);
  const bool newest = slot.written && slot.write == write;
  if (failure && newest) slot.written = false;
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
  SlotOf(type).written = false;
  const std::string path = SaveFilePath(type);
  if (content) {
    engine::fs::ReplaceAtomically(path, engine::AsBytes(*content));
  } else if (engine::fs::FileExists(path)) {
    engine::fs::DeleteFile(path);
  }
}
