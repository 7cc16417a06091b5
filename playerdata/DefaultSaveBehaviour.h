#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/fs/FileWriter.h"
#include "playerdata/IEncryption.h"
#include "playerdata/IPlayerDataSaveLoadBehaviour.h"
#include "playerdata/PlayerDataStorageSettings.h"

// The local save files: "<model short name>.save" in the save folder, compact JSON or, with encryption on,
// the Base64 of its AES encryption. A write goes to "<file>.tmp" first and then replaces the file in one
// step, so a crash leaves the old file or the new one; a leftover temporary file is never read. A write
// whose JSON equals the last one written for that model in this run is skipped. Main thread only.
//
// The model is serialised and encrypted on the main thread; the bytes go to the behaviour's file writer
// thread, which replaces the file with the same durability (see engine::fs::FileWriter), in the order the
// writes were made. A model's write that waits behind the disk takes the newer text of its next save in
// place of a second write, so a slow disk writes only a model's newest text and never piles up its
// saves. Reads of a model whose write is on its way see the bytes it will write. A write that fails no
// longer counts as written, so the model's next save reaches the disk. The end of a SaveObject write is
// reported on the main thread, in the frame after it ended: to the write-ended handler when one is set,
// otherwise a failure as an error in the log.
class DefaultSaveBehaviour : public IPlayerDataSaveLoadBehaviour {
 public:
  static constexpr std::string_view kFileExtension = ".save";
  static constexpr std::string_view kTemporarySuffix = ".tmp";

  using Inject = engine::di::Deps<IEncryption, PlayerDataStorageSettings>;
  using Interfaces = engine::di::Implements<IPlayerDataSaveLoadBehaviour>;

  // The save folder is the persistent data folder joined with the settings' folder name; created here.
  DefaultSaveBehaviour(std::shared_ptr<IEncryption> encryption,
                       std::shared_ptr<PlayerDataStorageSettings> settings);
  // With the file calls of the writer given (tests record or fail them).
  DefaultSaveBehaviour(std::shared_ptr<IEncryption> encryption,
                       std::shared_ptr<PlayerDataStorageSettings> settings,
                       std::shared_ptr<engine::fs::FileLayer> files);
  ~DefaultSaveBehaviour() override;

  std::string SaveDirectoryPath() const override { return saveDirectoryPath; }
  void CreateSaveDirectory() override;
  // Also forgets what was written, so the next write of every model reaches the disk.
  void DeleteSaveDirectory() override;
  std::optional<std::string> LoadRawJson(const IPlayerDataStorage& storage) override;
  ModelObject LoadObject(const IPlayerDataStorage& storage) override;
  ModelObject LoadObject(const IPlayerDataStorage& storage, std::string_view json) override;
  // Hands the bytes to the writer and returns; a failure shows later (see above).
  void SaveObject(const IPlayerDataStorage& storage) override;
  void SetWriteEndedHandler(WriteEnded handler) override { writeEnded = std::move(handler); }
  void RemoveLeftoverTemporaryFiles() override;
  // Waits for the write and raises its failure: the caller undoes what must not stand alone.
  void SaveRawJson(const IPlayerDataStorage& storage, std::string_view json) override;
  void WaitForPendingWrites() override;
  std::string SerializeObject(const IPlayerDataStorage& storage) override;
  std::optional<std::string> ReadStoredContent(const IPlayerDataStorage& storage) override;
  void RestoreStoredContent(const IPlayerDataStorage& storage,
                            const std::optional<std::string>& content) override;

  // "<save folder>/<short name>.save".
  std::string SaveFilePath(const ModelType& type) const override;

 private:
  // What the behaviour keeps of a model: its file's path, made once, and the plain JSON last written (or
  // on its way) in this run.
  struct Slot {
    std::string path;
    // Whether `json` counts as written; cleared (its buffer kept) when that no longer holds.
    bool written = false;
    std::string json;
    // Which write handed it in, so that the failure of an older one does not forget a newer text.
    std::uint64_t write = 0;
  };
  using Done = std::function<void(std::exception_ptr)>;
  // A write handed in whose end has not been reported yet.
  static constexpr std::size_t kInFlightRoom = 64;
  struct InFlight {
    std::uint64_t write;
    ModelType type;
    Done failed;
  };

  Slot& SlotOf(const ModelType& type);
  // The model's JSON into `json` (empty for an absent model).
  void SerializeInto(const IPlayerDataStorage& storage, std::string& json) const;
  // Hands the model's text to the writer unless it was written last; `failed` gets a failure instead of
  // the log. Answers whether a write was handed in.
  bool Write(const ModelType& type, std::string_view json, Done failed);
  void OnWriteEnded(std::uint64_t write, std::exception_ptr failure);

  std::shared_ptr<IEncryption> encryption;
  std::shared_ptr<PlayerDataStorageSettings> settings;
  std::string saveDirectoryPath;
  std::unordered_map<ModelType, Slot> slots;
  std::vector<InFlight> inFlight;
  std::uint64_t writes = 0;
  // Reused by every save, so that a warm save allocates nothing: the model's text, and the bytes handed
  // to the writer (which gives a spare buffer back for them).
  std::string jsonBuffer;
  std::string contentBuffer;
  // Twice the longest text saved so far and a quarter more: the room every content buffer is given.
  std::size_t contentRoom = 0;
  // The models the writer's buffers were last made for.
  std::size_t keptModels = 0;
  WriteEnded writeEnded;
  // Last, so that it finishes its writes before the rest goes.
  std::unique_ptr<engine::fs::FileWriter> writer;
};
