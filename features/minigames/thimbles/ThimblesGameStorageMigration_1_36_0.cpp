/*
 * Carries one flag from the legacy save into the thimbles storage data, where its key begins with
 * a capital H.
 */
#include "features/minigames/thimbles/ThimblesGameStorageMigration_1_36_0.h"

#include "engine/json/Json.h"
#include "features/minigames/thimbles/ThimblesGameStorageModel.h"
#include "platform/LegacySaveValues.h"

namespace Thimbles_MiniGame {

ModelType ThimblesGameStorageMigration_1_36_0::DataType() const {
  return ModelType::Of<ThimblesGameStorageModel>();
}

engine::Json ThimblesGameStorageMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  engine::Json opened(false);
  // The key is looked up before it is read, so an absent one leaves the default without a read
  // being attempted.
  if (legacyData.is_object() && engine::json::Find(legacyData, "hasThimblesOpened"))
    if (auto value = LegacySaveValues::Read(legacyData, "hasThimblesOpened", LegacySaveValues::Kind::Boolean,
                                            "ThimblesGameStorageMigration_1_36_0"))
      opened = *value;
  // Written in every case, so the key exists afterwards and replaces a value already there.
  data["HasThimblesOpened"] = opened;
  return data;
}

}  // namespace Thimbles_MiniGame
