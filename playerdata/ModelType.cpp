/*
 * Writes and reads save models whose static type is unknown, using the record description that
 * MakeModelTypeInfo looks up in the type registry. WriteModel is the shared writer behind both the
 * JSON tree and the direct text output, and ReadModel fills a freshly created object. The public
 * methods add the type check before a write, and on a read the rule that a null document gives an
 * empty ModelObject.
 */
#include "playerdata/ModelType.h"

#include "engine/di/TypeName.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"

namespace playerdata_detail {

ModelTypeInfo MakeModelTypeInfo(const std::type_info& type, std::shared_ptr<void> (*create)()) {
  const engine::serialization::TypeInfo* registered =
      engine::serialization::TypeRegistry::Global().Find(type);
  // A type can be known to the registry without being a record, and both cases are refused,
  // because WriteRecord and ReadRecord later dereference this record pointer without a test.
  if (!registered || !registered->Record()) {
    throw engine::InvalidOperation("Save model " + engine::di::ReadableTypeName(type) +
                                   " is not a registered record; declare it with DROMAK_TYPE.");
  }
  return ModelTypeInfo{type,
                       registered->Name(),
                       registered->FullName(),
                       create,
                       registered->Record(),
                       registered->FullName() + ", " + std::string(engine::serialization::kGameModule)};
}

}  // namespace playerdata_detail

namespace {

namespace ser = engine::serialization;

// What ToJson (into a tree) and Serialize (into text) do for the model's record type.
void WriteModel(const playerdata_detail::ModelTypeInfo& info, const void* model,
                const ser::JsonSettings& settings, engine::json::Output& out) {
  ser::WriteContext ctx{settings};
  try {
    ser::detail::WriteRecord(*info.record, model, out, ctx);
  } catch (const ser::detail::Failure& failure) {
    // Rethrow has to leave by an exception; if it returned, the caller would take a partly written
    // document for a complete one.
    ser::detail::Rethrow(failure);
  }
}

engine::Json WriteModelTree(const playerdata_detail::ModelTypeInfo& info, const void* model,
                            const ser::JsonSettings& settings) {
  engine::Json out;
  engine::json::TreeOutput tree(out);
  WriteModel(info, model, settings, tree);
  return out;
}

// What FromJson does for the model's record type, into a fresh model; `token` is not null.
std::shared_ptr<void> ReadModel(const playerdata_detail::ModelTypeInfo& info, const engine::Json& token,
                                const ser::JsonSettings& settings, const ser::NumberTexts* texts) {
  // Members that the JSON does not mention keep what the default constructor gave them, as far as
  // ReadRecord leaves them alone. The object is handed out only after the whole record was read,
  // so a failure never exposes a half-filled model.
  std::shared_ptr<void> model = info.create();
  ser::ReadContext ctx{settings, texts};
  try {
    ser::detail::ReadRecord(*info.record, token, model.get(), ctx);
  } catch (const ser::detail::Failure& failure) {
    ser::detail::Rethrow(failure);
  }
  return model;
}

}  // namespace

ModelObject ModelType::CreateDefault() const {
  return ModelObject(*this, info_->create());
}

engine::Json ModelType::DefaultDocument() const {
  const std::shared_ptr<void> model = info_->create();
  return WriteModelTree(*info_, model.get(), engine::serialization::JsonSettings::Plain());
}

engine::Json ModelType::Write(const ModelObject& model,
                              const engine::serialization::JsonSettings& settings) const {
  // An empty ModelObject has a null type and so fails this test too, which keeps a null object
  // pointer away from the writer.
  if (!model.Is(*this)) {
    throw engine::InvalidOperation("The model object is not a " + info_->name + ".");
  }
  return WriteModelTree(*info_, model.Object().get(), settings);
}

std::string ModelType::WriteText(const ModelObject& model,
                                 const engine::serialization::JsonSettings& settings) const {
  if (!model.Is(*this)) {
    throw engine::InvalidOperation("The model object is not a " + info_->name + ".");
  }
  std::string text;
  WriteText(model, settings, text);
  return text;
}

namespace {

// Writes a model of the type `info` into `text`, reusing its buffer; `tagged` adds the root's "$type" member
// when the record's writer gave it none.
void WriteModelText(const playerdata_detail::ModelTypeInfo& info, bool isOfType, const ModelObject& model,
                    const engine::serialization::JsonSettings& settings, std::string& text, bool tagged) {
  if (!isOfType) {
    // Cleared before the throw, so a caller that reuses its buffer cannot mistake the previous
    // save's text for this one.
    text.clear();
    throw engine::InvalidOperation("The model object is not a " + info.name + ".");
  }
  engine::json::TextOutput output(std::move(text));
  // A moved-from string has unspecified content. Clearing it here makes sure the caller's string
  // is empty if WriteModel throws, since the result is moved back only at the end.
  text.clear();
  WriteModel(info, model.Object().get(), settings, output);
  // The check keeps the root from carrying "$type" twice when the record's writer already produced
  // one.
  if (tagged && !output.RootHasTypeTag()) output.AddRootMember("$type", info.rootTypeTag);
  text = std::move(output).Take();
}

}  // namespace

void ModelType::WriteText(const ModelObject& model, const engine::serialization::JsonSettings& settings,
                          std::string& text) const {
  WriteModelText(*info_, model.Is(*this), model, settings, text, false);
}

void ModelType::WriteTaggedText(const ModelObject& model, const engine::serialization::JsonSettings& settings,
                                std::string& text) const {
  WriteModelText(*info_, model.Is(*this), model, settings, text, true);
}

ModelObject ModelType::Read(std::string_view text,
                            const engine::serialization::JsonSettings& settings) const {
  // What Deserialize does: blank text or the literal null reads as no model.
  if (ser::detail::IsBlank(text)) return ModelObject();
  // Has to outlive ReadModel, which gets a pointer to it when the settings keep number texts;
  // otherwise the reader gets null.
  ser::NumberTexts texts;
  const engine::Json root = ser::detail::ParseForRead(text, settings, texts);
  if (root.is_null()) return ModelObject();
  return ModelObject(*this, ReadModel(*info_, root, settings, settings.keepNumberText ? &texts : nullptr));
}

ModelObject ModelType::Read(const engine::Json& token,
                            const engine::serialization::JsonSettings& settings) const {
  if (token.is_null()) return ModelObject();
  // An already parsed token comes without the original number texts, so null is passed whatever
  // the settings say.
  return ModelObject(*this, ReadModel(*info_, token, settings, nullptr));
}
