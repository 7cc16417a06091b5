/*
 * Builds the paths of the legacy save files from the persistent data folder and deletes those
 * files on request, checking that each exists first; paths are computed anew on each call.
 */
#include "startup/foundation/AppData.h"

#include "engine/Application.h"
#include "engine/fs/File.h"

std::string AppData::data_folder_path() {
  return engine::Application::PersistentDataPath();
}

std::string AppData::data_path() {
  return data_folder_path() + "/data.json";
}

std::string AppData::dev_data_path() {
  return data_folder_path() + "/dev_data.json";
}

void AppData::Remove(bool removeDev) const {
  if (engine::fs::FileExists(data_path())) engine::fs::DeleteFile(data_path());
  if (removeDev && engine::fs::FileExists(dev_data_path())) engine::fs::DeleteFile(dev_data_path());
}
