/*
 * Reads and writes objects member by member from RecordInfo tables, and maps C++ types to the
 * names found in "$type" tags. A polymorphic read resolves the tag through the registry, creates
 * that record, fills it and converts the pointer to the declared base; a polymorphic write goes
 * the other way, from the runtime type to its tag. Names are stripped of their assembly parts both
 * when registered and when looked up, so the two forms meet. The registry is shared by the whole
 * process and guarded by a reader-writer lock; types have to be registered before a tag naming
 * them is read.
 */
#include "engine/serialization/Record.h"

#include <mutex>

#include "engine/Exception.h"
#include "engine/di/TypeName.h"
#include "engine/enum/TextHelpers.h"
#include "engine/json/Json.h"

namespace engine::serialization {

// ---------------------------------------------------------------------------------------------------
// Records

void RecordInfo::AddMember(MemberInfo member) {
  for (const MemberInfo& m : members_) {
    if (m.name == member.name) {
      throw InvalidOperation("A member with the name '" + member.name + "' already exists on '" + cppName_ +
                             "'.");
    }
  }
  members_.push_back(std::move(member));
}

// The hint is where the next member is expected, so input in member order matches at the first
// comparison. With members a, b, c and input a, c, b: a sets the hint to 1, c is found by scanning
// and sets it to 3, b by scanning again and sets it to 2. Exact matches are tried over the whole
// list before case is ignored. An unknown name leaves the hint alone.
const MemberInfo* RecordInfo::FindMember(std::string_view name, std::size_t& hint) const {
  const std::size_t n = members_.size();
  if (hint < n && members_[hint].name == name) return &members_[hint++];
  for (std::size_t i = 0; i < n; ++i) {
    if (members_[i].name == name) {
      hint = i + 1;
      return &members_[i];
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (engine::detail::EqualsIgnoreCase(members_[i].name, name)) {
      hint = i + 1;
      return &members_[i];
    }
  }
  return nullptr;
}

bool RecordInfo::DerivesFrom(const RecordInfo& other) const {
  for (const RecordInfo* r = this; r; r = r->base_) {
    if (r->type_ == other.type_) return true;
  }
  return false;
}

// Each step may move the address, since a base part need not sit at the start of the derived
// object. The pointer passed in must be of this record's own type; a target outside the chain
// gives null.
void* RecordInfo::UpcastTo(const RecordInfo& target, void* object) const {
  for (const RecordInfo* r = this; r; r = r->base_) {
    if (r->type_ == target.type_) return object;
    if (!r->base_) break;
    object = r->toBase_(object);
  }
  return nullptr;
}

namespace detail {

std::string CppTypeName(const std::type_info& type) {
  return di::ReadableTypeName(type);
}

std::string RegisteredTypeName(const std::type_info& type) {
  if (const TypeInfo* info = TypeRegistry::Global().Find(type)) return info->FullName();
  return CppTypeName(type);
}

std::string RegisteredEnumName(const EnumInfo& info) {
  return TypeRegistry::Global().FindEnumName(info).value_or(std::string(info.Name()));
}

namespace {

std::string RecordName(const RecordInfo& info) {
  if (const TypeInfo* type = TypeRegistry::Global().Find(info.Type())) return type->FullName();
  return info.CppName();
}

// Opens no object itself, so that WritePolymorphic can put a tag in front of the members.
void WriteMembers(const RecordInfo& info, const void* record, Output& out, WriteContext& ctx) {
  for (const MemberInfo& m : info.Members()) {
    out.Key(m.name);
    try {
      m.write(record, out, ctx);
    } catch (Failure& failure) {
      // Caught by reference and rethrown with a bare throw, so the same Failure gathers names from
      // each level.
      failure.AddMember(m.name);
      throw;
    }
  }
}

// Driven by the input: unknown names are passed over, absent members keep what the record already
// holds, and a repeated name is read into the same member again.
void ReadMembers(const RecordInfo& info, const Json& in, void* record, ReadContext& ctx) {
  std::size_t hint = 0;
  for (std::size_t i = 0, size = node::Size(in); i < size; ++i) {
    std::string_view name = node::NameAt(in, i);
    if (name == "$type") continue;
    const MemberInfo* m = info.FindMember(name, hint);
    if (!m) continue;
    try {
      m->read(node::ValueAt(in, i), record, ctx);
    } catch (Failure& failure) {
      failure.AddMember(name);
      throw;
    }
  }
}

// Puts the tag itself in the path, as in items[0].$type.
[[noreturn]] void FailAtTag(std::string message) {
  Failure failure(std::move(message));
  failure.AddMember("$type");
  throw failure;
}

// The record a "$type" names; it must be registered and be `declared` or derive from it.
const RecordInfo& ResolveTag(const Json& tag, const RecordInfo& declared) {
  if (!tag.is_string()) FailAtTag("Type name must be a string, not " + json::Write(tag) + ".");
  const std::string& text = tag.get_ref<const std::string&>();
  const TypeInfo* type = TypeRegistry::Global().FindByName(text);
  if (!type || !type->Record()) FailAtTag("Type specified in JSON '" + text + "' was not resolved.");
  if (!type->Record()->DerivesFrom(declared)) {
    FailAtTag("Type specified in JSON '" + type->TypeTagText() + "' is not compatible with '" +
              RecordName(declared) + "'.");
  }
  return *type->Record();
}

}  // namespace

void WriteRecord(const RecordInfo& info, const void* record, Output& out, WriteContext& ctx) {
  out.BeginObject(info.Members().size());
  WriteMembers(info, record, out, ctx);
  out.EndObject();
}

void ReadRecord(const RecordInfo& info, const Json& in, void* record, ReadContext& ctx) {
  if (node::KindOf(in) != Kind::Object) FailShape(in, RecordName(info), "object");
  if (ctx.settings.typeNames == TypeNameHandling::Auto) {
    // A value member holds its declared type; the tag is still checked, so a text cannot name
    // something foreign.
    if (const Json* tag = node::Find(in, "$type")) ResolveTag(*tag, info);
  }
  ReadMembers(info, in, record, ctx);
}

void WritePolymorphic(const RecordInfo& declared, const std::type_info& runtime, const void* mostDerived,
                      Output& out, WriteContext& ctx) {
  // An object of exactly the declared type gets no tag and need not be registered, as the reader
  // falls back on the declared type. Any other type has to be registered, or the write fails.
  if (std::type_index(runtime) == declared.Type()) {
    WriteRecord(declared, mostDerived, out, ctx);
    return;
  }
  const TypeInfo* type = TypeRegistry::Global().Find(runtime);
  if (!type || !type->Record())
    Fail("Type '" + CppTypeName(runtime) + "' is not registered for serialization.");
  const bool tagged = ctx.settings.typeNames == TypeNameHandling::Auto;
  out.BeginObject(type->Record()->Members().size() + (tagged ? 1 : 0));
  if (tagged) {
    out.Key("$type");
    out.String(type->TypeTagText());
  }
  WriteMembers(*type->Record(), mostDerived, out, ctx);
  out.EndObject();
}

// Returns a new object that the caller owns, as a pointer to the declared type. The tag counts
// only under Auto; otherwise the declared type is created.
void* ReadPolymorphic(const RecordInfo& declared, bool allowDerived, const Json& in, ReadContext& ctx) {
  if (node::KindOf(in) != Kind::Object) FailShape(in, RecordName(declared), "object");
  const RecordInfo* target = &declared;
  if (ctx.settings.typeNames == TypeNameHandling::Auto) {
    if (const Json* tag = node::Find(in, "$type")) target = &ResolveTag(*tag, declared);
  }
  // Deleting a derived object through a base without a virtual destructor is undefined, so such a
  // type is refused before anything is created.
  if (target->Type() != declared.Type() && !allowDerived) {
    FailAtTag("Type '" + RecordName(*target) + "' cannot be held as '" + RecordName(declared) +
              "', which has no virtual destructor.");
  }
  if (!target->CanCreate()) {
    Fail("Could not create an instance of type " + RecordName(*target) +
         ". Type is an interface or abstract class and cannot be instantiated.");
  }
  void* object = target->Create();
  try {
    ReadMembers(*target, in, object, ctx);
  } catch (...) {
    // The pointer is still that of the created type here, as Destroy needs; the upcast comes only
    // after the members are read.
    target->Destroy(object);
    throw;
  }
  return target->UpcastTo(declared, object);
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------------
// Type names

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Copies a type name without its assembly parts: generic arguments "[[Name, Assembly],[...]]" become
// "[[Name],[...]]", array suffixes ("[]", "[,]") stay, names are trimmed of spaces. One pass with a stack
// of the names still open, so a hostile "$type" text costs time in proportion to its length and never
// recursion.
void CopyTypeName(std::string_view s, std::string& out) {
  std::vector<std::size_t> open;  // where each unfinished name starts in `out`, outermost first
  std::size_t pos = 0;
  auto beginName = [&] {
    open.push_back(out.size());
    while (pos < s.size() && s[pos] == ' ') ++pos;
  };
  // For List`1[[Game.Hero, M]], M the outer name starts at 0 and the argument at 8; the argument's
  // comma closes Game.Hero, its M is skipped, and the comma at the top level ends the copy,
  // leaving List`1[[Game.Hero]].
  beginName();
  while (true) {
    if (pos < s.size() && s[pos] != ',' && s[pos] != ']') {
      // A double bracket opens generic arguments; a single one is an array suffix, copied whole
      // because the comma in "[,]" would otherwise end the name.
      if (s[pos] == '[' && pos + 1 < s.size() && s[pos + 1] == '[') {
        out += "[[";
        pos += 2;
        beginName();
      } else if (s[pos] == '[') {
        while (pos < s.size() && s[pos] != ']') out += s[pos++];
        if (pos < s.size()) out += s[pos++];
      } else {
        out += s[pos++];
      }
      continue;
    }
    // The name ends at a ',' or ']' (or the end of the text).
    while (out.size() > open.back() && out.back() == ' ') out.pop_back();
    open.pop_back();
    if (open.empty()) return;
    // It was a generic argument: skip its assembly, up to the bracket that closes the argument.
    while (pos < s.size() && s[pos] != ']') ++pos;
    if (pos < s.size()) ++pos;
    while (pos < s.size() && s[pos] == ' ') ++pos;
    if (pos < s.size() && s[pos] == ',') {
      ++pos;
      while (pos < s.size() && (s[pos] == ' ' || s[pos] == '[')) ++pos;
      out += "],[";
      beginName();
      continue;
    }
    if (pos < s.size() && s[pos] == ']') ++pos;
    // Text that stops early still ends: every pass at its end closes one open name, so "A[[B"
    // becomes "A[[B]]".
    out += "]]";
  }
}

// Expects names already stripped, and returns views into s, which has to outlive them. A[[B],[C]]
// gives the definition A and the arguments B and C.
void SplitGeneric(std::string_view s, std::string_view& definition,
                  std::vector<std::string_view>& arguments) {
  std::size_t open = s.find("[[");
  if (open == std::string_view::npos) {
    definition = s;
    return;
  }
  definition = s.substr(0, open);
  std::size_t i = open + 1;
  while (i < s.size() && s[i] == '[') {
    std::size_t start = i + 1;
    int depth = 0;
    for (; i < s.size(); ++i) {
      if (s[i] == '[') {
        ++depth;
      } else if (s[i] == ']' && --depth == 0) {
        break;
      }
    }
    arguments.push_back(s.substr(start, i - start));
    ++i;
    if (i < s.size() && s[i] == ',') ++i;
  }
}

}  // namespace

std::string StripAssemblyNames(std::string_view typeName) {
  std::string out;
  CopyTypeName(Trim(typeName), out);
  return out;
}

std::string GenericTypeName(std::string_view definition, std::initializer_list<std::string_view> arguments) {
  std::string out(definition);
  if (arguments.size() == 0) return out;
  out += '[';
  bool first = true;
  for (std::string_view argument : arguments) {
    if (!first) out += ',';
    first = false;
    out += '[';
    out += argument;
    out += ", ";
    // List`1 with System.String gives List`1[[System.String, mscorlib]]; arguments outside System
    // get kGameModule.
    out += argument.starts_with("System.") ? std::string_view("mscorlib") : kGameModule;
    out += ']';
  }
  out += ']';
  return out;
}

std::string ShortNameOf(std::string_view fullName) {
  std::string stripped = StripAssemblyNames(fullName);
  std::string_view definition;
  std::vector<std::string_view> arguments;
  SplitGeneric(stripped, definition, arguments);
  // Searches the definition only, as the arguments hold dots of their own. Game.Outer+Inner gives
  // Inner.
  std::size_t cut = definition.find_last_of(".+");
  return std::string(cut == std::string_view::npos ? definition : definition.substr(cut + 1));
}

// Joins short names with underscores: Dictionary`2[[System.String],[Game.Hero]] gives
// Dictionary_String_Hero. Nested generic arguments are handled by recursion.
std::string TypeTagOf(std::string_view fullName) {
  std::string stripped = StripAssemblyNames(fullName);
  std::string_view definition;
  std::vector<std::string_view> arguments;
  SplitGeneric(stripped, definition, arguments);
  std::string tag = ShortNameOf(definition);
  if (arguments.empty()) return tag;
  std::size_t tick = tag.find('`');
  if (tick != std::string::npos) tag.resize(tick);
  for (std::string_view argument : arguments) tag += "_" + TypeTagOf(argument);
  return tag;
}

// ---------------------------------------------------------------------------------------------------
// Registry

namespace {

// The name without a module after its top-level comma.
std::string WithoutModule(std::string_view name) {
  // Only a comma outside all brackets separates the module, so the commas within generic arguments
  // are kept.
  int depth = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '[') ++depth;
    if (name[i] == ']') --depth;
    if (name[i] == ',' && depth == 0) return std::string(Trim(name.substr(0, i)));
  }
  return std::string(Trim(name));
}

}  // namespace

// fullName_ must be declared ahead of the members made from it, because members are initialized in
// declaration order.
TypeInfo::TypeInfo(std::type_index type, std::string fullName, const RecordInfo* record,
                   const EnumInfo* enumeration)
    : type_(type),
      fullName_(WithoutModule(fullName)),
      lookupName_(StripAssemblyNames(fullName_)),
      name_(ShortNameOf(fullName_)),
      typeTagText_(fullName_ + ", " + std::string(kGameModule)),
      record_(record),
      enumeration_(enumeration) {}

std::string TypeInfo::TypeTag() const {
  return TypeTagOf(fullName_);
}

TypeRegistry& TypeRegistry::Global() {
  // Created on first use, so registration during static initialization works in whatever order
  // files are initialized.
  static TypeRegistry registry;
  return registry;
}

const TypeInfo& TypeRegistry::Add(const std::type_info& type, std::string_view fullName,
                                  const RecordInfo* record, const EnumInfo* enumeration) {
  auto info = std::make_unique<TypeInfo>(type, std::string(fullName), record, enumeration);
  std::unique_lock lock(mutex_);
  if (auto it = byType_.find(type); it != byType_.end()) {
    // Registering a type again under the same name returns the first entry and ignores the new
    // arguments; a different name for it throws.
    if (it->second->LookupName() == info->LookupName()) return *it->second;
    throw ArgumentError("Type '" + detail::CppTypeName(type) + "' is already registered as '" +
                        it->second->FullName() + "'.");
  }
  if (byName_.count(info->LookupName())) {
    throw ArgumentError("The type name '" + info->FullName() + "' is already registered for another type.");
  }
  // Moving the unique_ptr leaves the TypeInfo where it is, so this reference and the raw pointers
  // in the other maps stay good.
  const TypeInfo& added = *info;
  byName_.emplace(info->LookupName(), info.get());
  if (enumeration) byEnum_.emplace(enumeration, info.get());
  byType_.emplace(type, std::move(info));
  return added;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  std::shared_lock lock(mutex_);
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindByName(std::string_view typeName) const {
  // The same stripping as on registration, so a tag matches whatever module it names.
  std::string key = StripAssemblyNames(typeName);
  std::shared_lock lock(mutex_);
  auto it = byName_.find(key);
  return it == byName_.end() ? nullptr : it->second;
}

std::optional<std::string> TypeRegistry::FindEnumName(const EnumInfo& info) const {
  std::shared_lock lock(mutex_);
  auto it = byEnum_.find(&info);
  if (it == byEnum_.end()) return std::nullopt;
  return it->second->FullName();
}

const TypeInfo* TypeRegistry::FirstRegisteredBase(const TypeInfo& type) const {
  if (!type.Record()) return nullptr;
  // Starts above the type itself. No lock is held here: Find takes the shared lock, which one
  // thread must not take twice.
  for (const RecordInfo* base = type.Record()->Base(); base; base = base->Base()) {
    if (const TypeInfo* found = Find(base->Type())) return found;
  }
  return nullptr;
}

}  // namespace engine::serialization

namespace engine::detail {

std::string EnumTypeName(const EnumInfo& info) {
  return serialization::detail::RegisteredEnumName(info);
}

}  // namespace engine::detail
