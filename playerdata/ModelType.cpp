#include "playerdata/ModelType.h"

#include "engine/di/TypeName.h"

namespace playerdata_detail {

const engine::serialization::TypeInfo& RegisteredModel(const std::type_info& type) {
  const engine::serialization::TypeInfo* registered =
      engine::serialization::TypeRegistry::Global().Find(type);
  if (!registered || !registered->Record()) {
    throw engine::InvalidOperation("Save model " + engine::di::ReadableTypeName(type) +
                                   " is not a registered record; declare it with DROMAK_TYPE.");
  }
  return *registered;
}

}  // namespace playerdata_detail

ModelObject ModelType::CreateDefault() const {
  return ModelObject(*this, info_->create());
}

engine::Json ModelType::DefaultDocument() const {
  const std::shared_ptr<void> model = info_->create();
  return info_->write(model.get(), engine::serialization::JsonSettings::Plain());
}

engine::Json ModelType::Write(const ModelObject& model,
                              const engine::serialization::JsonSettings& settings) const {
  if (!model.Is(*this)) {
    throw engine::InvalidOperation("The model object is not a " + info_->name + ".");
  }
  return info_->write(model.Object().get(), settings);
}

ModelObject ModelType::Read(std::string_view text,
                            const engine::serialization::JsonSettings& settings) const {
  return ModelObject(*this, info_->readText(text, settings));
}

ModelObject ModelType::Read(const engine::Json& token,
                            const engine::serialization::JsonSettings& settings) const {
  return ModelObject(*this, info_->readJson(token, settings));
}
