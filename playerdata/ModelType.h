#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/Exception.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/collections/OrderedSet.h"
#include "engine/json/JsonFwd.h"
#include "engine/serialization/Settings.h"

class ModelObject;

namespace engine::serialization {
class RecordInfo;
}  // namespace engine::serialization

namespace playerdata_detail {

// What the save system knows of one model record type; one per C++ type, made on first use. The model is
// written and read through its record description, so that this header needs no JSON library.
struct ModelTypeInfo {
  std::type_index type;
  std::string name;
  std::string fullName;
  std::shared_ptr<void> (*create)();
  const engine::serialization::RecordInfo* record;
  // The value of the root "$type" of the model's token: full name, ", ", the game's module.
  std::string rootTypeTag;
};

// The registered record `type`; InvalidOperation when it is not a registered record.
ModelTypeInfo MakeModelTypeInfo(const std::type_info& type, std::shared_ptr<void> (*create)());

}  // namespace playerdata_detail

// The identity of a save model: its short name (save file name, log lines), its namespace-qualified full
// name (root "$type" of cloud documents, dormant model names) and its default construction. A model is a
// record registered with DROMAK_TYPE under its full name, so that a "$type" can name it. Cheap to copy;
// two values are equal when they name the same C++ type.
class ModelType {
 public:
  // InvalidOperation when T is not registered.
  template <class T>
  static ModelType Of() {
    static const playerdata_detail::ModelTypeInfo info = playerdata_detail::MakeModelTypeInfo(
        typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
    return ModelType(&info);
  }

  // "PlayerInfoModel".
  const std::string& Name() const { return info_->name; }
  // "PlayerDataExample.Models.PlayerInfoModel".
  const std::string& FullName() const { return info_->fullName; }
  std::type_index Type() const { return info_->type; }

  ModelObject CreateDefault() const;
  // A default model as a JSON object with the library's plain settings (no type tags, enumerations as
  // numbers): the document of a model that has no file yet.
  engine::Json DefaultDocument() const;

  // The model written as JSON; InvalidOperation when it is absent or of another type.
  engine::Json Write(const ModelObject& model, const engine::serialization::JsonSettings& settings) const;
  // The compact text of Write, written without building the tree.
  std::string WriteText(const ModelObject& model, const engine::serialization::JsonSettings& settings) const;
  // The same text into `text`, in place of what it held and within its capacity where that is enough (a
  // save written again and again reuses one buffer); on a failure `text` is left empty.
  void WriteText(const ModelObject& model, const engine::serialization::JsonSettings& settings,
                 std::string& text) const;
  // The compact text of Write with the root "$type" a storage's token carries appended as its last member
  // (unless the model wrote one), into `text` within its capacity like WriteText.
  void WriteTaggedText(const ModelObject& model, const engine::serialization::JsonSettings& settings,
                       std::string& text) const;
  // A model read from JSON text; absent for blank text or the literal null. JsonReaderError for malformed
  // text, JsonSerializationError for text that does not fit the model (a "$type" that names no registered
  // type, or one that does not fit, among them).
  ModelObject Read(std::string_view text, const engine::serialization::JsonSettings& settings) const;
  ModelObject Read(const engine::Json& token, const engine::serialization::JsonSettings& settings) const;

  friend bool operator==(const ModelType& a, const ModelType& b) { return a.info_ == b.info_; }

 private:
  friend class ModelObject;
  friend struct std::hash<ModelType>;
  explicit ModelType(const playerdata_detail::ModelTypeInfo* info) : info_(info) {}
  const playerdata_detail::ModelTypeInfo* info_;
};

template <>
struct std::hash<ModelType> {
  std::size_t operator()(const ModelType& type) const noexcept {
    return std::hash<const void*>()(type.info_);
  }
};

// A save model passed around without its static type: the object and the model type it is. Empty stands
// for an absent model. Copies share the object.
class ModelObject {
 public:
  ModelObject() = default;
  ModelObject(ModelType type, std::shared_ptr<void> object)
      : type_(object ? type.info_ : nullptr), object_(std::move(object)) {}

  template <class T>
  static ModelObject Of(std::shared_ptr<T> model) {
    return ModelObject(ModelType::Of<T>(), std::move(model));
  }

  bool HasValue() const { return object_ != nullptr; }
  explicit operator bool() const { return HasValue(); }
  // InvalidOperation when empty.
  ModelType Type() const {
    if (!type_) throw engine::InvalidOperation("The model object is empty.");
    return ModelType(type_);
  }
  bool Is(const ModelType& type) const { return type_ == type.info_; }
  // The model when it is exactly a T, else null.
  template <class T>
  std::shared_ptr<T> As() const {
    if (!object_ || type_->type != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(object_);
  }
  const std::shared_ptr<void>& Object() const { return object_; }

 private:
  const playerdata_detail::ModelTypeInfo* type_ = nullptr;
  std::shared_ptr<void> object_;
};

// The documents of one load, by model type, in the order they were added.
using ModelsData = engine::OrderedDictionary<ModelType, engine::Json>;
using ModelTypeSet = engine::OrderedSet<ModelType>;
