#pragma once

#include <memory>
#include <string>

// Where the legacy single-file saves live in the persistent data folder. This build only reads
// "data.json" (the legacy import) and never writes it.
class AppData {
 public:
  // The live instance; set by the game start, empty before.
  static inline std::shared_ptr<AppData> inst;

  // The app's persistent data folder.
  static std::string data_folder_path();
  // data_folder_path() + "/data.json": the legacy save.
  static std::string data_path();
  // data_folder_path() + "/dev_data.json": the developer save.
  static std::string dev_data_path();

  // Deletes "data.json" and, with `removeDev`, "dev_data.json"; a missing file is no error.
  void Remove(bool removeDev) const;
};
