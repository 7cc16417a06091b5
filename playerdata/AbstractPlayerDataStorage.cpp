/*
 * Holds the parts of the storage template that need no model type at compile time: its log
 * messages, the writing of a model as token or text, and the default way from token to text.
 */
#include "playerdata/AbstractPlayerDataStorage.h"

#include <string>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "playerdata/SaveJsonSettings.h"

namespace playerdata_detail {

void LogModelIsNull(const ModelType& type) {
  engine::Log::Warning("Model of type " + type.Name() + " is null!");
}

void LogNotOfType(std::string_view operation, const ModelObject& dataObject, const ModelType& type) {
  // An empty object has no type to ask for, so it is logged as "null".
  const std::string runtime = dataObject ? dataObject.Type().FullName() : std::string("null");
  engine::Log::Error(std::string(operation) + ": dataObject (" + runtime + ") is not of type " + type.Name());
}

std::shared_ptr<const engine::Json> WriteModelToken(const ModelType& type, const ModelObject& model) {
  auto token = std::make_shared<engine::Json>(type.Write(model, SaveJsonSettings()));
  // Tagged while the token is still mutable; callers get it as const and may share it.
  engine::serialization::AddRootTypeTag(*token, type.FullName());
  return token;
}

void WriteModelTokenText(const ModelType& type, const ModelObject& model, std::string& text) {
  type.WriteTaggedText(model, SaveJsonSettings(), text);
}

}  // namespace playerdata_detail

bool IPlayerDataStorage::WriteJsonTokenText(std::string& text) {
  const std::shared_ptr<const engine::Json> token = GetJsonToken();
  if (!token) {
    // Emptied so that a reused buffer does not keep an earlier text.
    text.clear();
    return false;
  }
  text = engine::json::Write(*token);
  return true;
}
