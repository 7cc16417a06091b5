#pragma once

#include <string>

#include "engine/serialization/Record.h"

// The save system's build data: the save folder's name inside the persistent data folder and whether the
// save files are encrypted. Fixed for a build; turning encryption on or off makes the files written
// before unreadable.
class PlayerDataStorageSettings {
 public:
  std::string savePlayerDataFolderName = "PlayerData";
  bool encryptionEnabled = true;

  const std::string& SavePlayerDataFolderName() const { return savePlayerDataFolderName; }
  bool EncryptionEnabled() const { return encryptionEnabled; }

  DROMAK_RECORD(PlayerDataStorageSettings, savePlayerDataFolderName, encryptionEnabled)
};
