/*
 * Gives visual records value equality, a hash and a text form. The public methods handle the type
 * and the framing, then call virtual member steps that each derived record extends after its
 * base's. The helpers at the end mix hashes and split the member names used for printing.
 */
#include "ui/items/ItemVisual.h"

#include "engine/render/Sprite.h"

bool VisualEquals(const ItemVisual* a, const ItemVisual* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->Equals(b);
}

bool ItemVisual::Equals(const ItemVisual* other) const {
  if (other == this) return true;
  // The type check comes first because derived MembersEqual overrides cast the other record to
  // their own type.
  if (!other || EqualityContract() != other->EqualityContract()) return false;
  return MembersEqual(*other);
}

std::size_t ItemVisual::GetHashCode() const {
  std::size_t hash = EqualityContract().hash_code();
  HashMembers(hash);
  return hash;
}

std::string ItemVisual::ToString() const {
  std::string out(TypeName());
  out += " { ";
  if (PrintMembers(out)) out += " ";
  out += "}";
  return out;
}

bool ItemVisual::MembersEqual(const ItemVisual& other) const {
  return LocalizedName == other.LocalizedName && ItemType == other.ItemType;
}

void ItemVisual::HashMembers(std::size_t& hash) const {
  visual_detail::HashCombine(hash, std::hash<std::string>{}(LocalizedName));
  visual_detail::HashCombine(hash, visual_detail::HashMember(ItemType));
}

bool ItemVisual::PrintMembers(std::string& out) const {
  out += "LocalizedName = ";
  out += LocalizedName;
  out += ", ItemType = ";
  out += engine::Enum::ToString(ItemType);
  return true;
}

namespace visual_detail {

// Mixes the running hash into itself, so the order of the members affects the result.
void HashCombine(std::size_t& hash, std::size_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

void AppendSprite(std::string& out, const engine::Sprite* sprite) {
  if (sprite) out += sprite->name();
}

// For "Amount, Icons" the first pass yields "Amount", the second trims " Icons" to "Icons" and
// stops. The names must keep the order of the members, since printing pairs them by index.
std::vector<std::string_view> SplitNames(std::string_view names) {
  std::vector<std::string_view> out;
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    out.push_back(name);
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  return out;
}

}  // namespace visual_detail
