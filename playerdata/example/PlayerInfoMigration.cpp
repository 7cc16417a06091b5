/*
 * Rewrites a JSON document that holds one nickname into one that holds two name parts, working on
 * its own copy and returning it.
 */
#include "playerdata/example/PlayerInfoMigration.h"

#include <string>

#include "engine/Exception.h"

#include "engine/json/Json.h"
#include "playerdata/example/PlayerInfoModel.h"

namespace PlayerDataExample::Controllers {

ModelType PlayerInfoMigration::DataType() const {
  return ModelType::Of<Models::PlayerInfoModel>();
}

engine::Json PlayerInfoMigration::Migrate(engine::Json data, IJsonStorageDataProvider&) {
  if (!data.is_object()) throw engine::FormatError("PlayerInfoModel document is not a JSON object.");
  std::string nickname;
  // A missing or non-string nickname counts as empty, so both new names come out empty.
  if (const engine::Json* value = engine::json::Find(data, "Nickname"); value && value->is_string()) {
    nickname = value->get<std::string>();
  }
  const std::size_t first = nickname.find(' ');
  std::string lastName;
  if (first != std::string::npos) {
    // For "Ann Lee Ray" first is 3 and second is 7, so three characters from 4 on, "Lee", are
    // taken.
    const std::size_t second = nickname.find(' ', first + 1);
    lastName =
        nickname.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  }
  data["FirstName"] = nickname.substr(0, first);
  data["LastName"] = lastName;
  data.erase("Nickname");
  return data;
}

}  // namespace PlayerDataExample::Controllers
