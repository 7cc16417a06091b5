#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "playerdata/IPlayerDataStorage.h"
#include "playerdata/ModelType.h"

// Reader and writer of the save files, one per model in one save folder. The storage argument names the
// model type (and, to serialise, gives the model). Failures are raised to the caller, which decides what
// an unreadable model means.
class IPlayerDataSaveLoadBehaviour {
 public:
  virtual ~IPlayerDataSaveLoadBehaviour() = default;

  virtual std::string SaveDirectoryPath() const = 0;
  // The model's save file, as the messages about it name it.
  virtual std::string SaveFilePath(const ModelType& type) const { return SaveDirectoryPath() + "/" + type.Name(); }
  virtual void CreateSaveDirectory() = 0;
  virtual void DeleteSaveDirectory() = 0;
  // The file's JSON text (decrypted when encryption is on); nothing when there is no file.
  virtual std::optional<std::string> LoadRawJson(const IPlayerDataStorage& storage) = 0;
  // The model read from the file; empty when there is no file or it holds only null.
  virtual ModelObject LoadObject(const IPlayerDataStorage& storage) = 0;
  // The model read from the text; empty when the text is blank or null.
  virtual ModelObject LoadObject(const IPlayerDataStorage& storage, std::string_view json) = 0;
  // Writes the storage's model, unless it is the text written last for that model in this run.
  virtual void SaveObject(const IPlayerDataStorage& storage) = 0;
  // How the newest SaveObject write of a model ended, on the main thread: null once it reached the disk,
  // the failure otherwise. An older write that ends after a newer one was handed in reports nothing, as
  // the newer one decides. Behaviours that write at once raise their failures instead and never call it.
  using WriteEnded = std::function<void(const ModelType& type, std::exception_ptr failure)>;
  virtual void SetWriteEndedHandler(WriteEnded handler) { (void)handler; }
  // Writes the text as the model's file, unless it is the text written last for that model in this run.
  virtual void SaveRawJson(const IPlayerDataStorage& storage, std::string_view json) = 0;
  // Deletes the temporary files that interrupted writes left in the save folder; the files of writes on
  // their way stay. For the end of a load, once the save files were read.
  virtual void RemoveLeftoverTemporaryFiles() {}
  // Blocks until every write made so far has reached the disk or failed, with failures reported as the
  // behaviour reports them. For the end of the app; behaviours that write at once have nothing to wait for.
  virtual void WaitForPendingWrites() {}
  // The model as compact JSON without a root "$type"; empty text when there is no model.
  virtual std::string SerializeObject(const IPlayerDataStorage& storage) = 0;

  // The model's file byte for byte as stored (still encrypted when encryption is on); nothing when there is
  // none. With RestoreStoredContent it undoes writes that must not stand alone.
  virtual std::optional<std::string> ReadStoredContent(const IPlayerDataStorage& storage) = 0;
  // Puts the model's file back as ReadStoredContent gave it (nothing: deletes the file) and forgets the
  // text last written for the model, so its next write reaches the disk.
  virtual void RestoreStoredContent(const IPlayerDataStorage& storage,
                                    const std::optional<std::string>& content) = 0;
};
