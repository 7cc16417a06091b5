/*
 * Keeps named shader values in string-keyed maps and reads them back with a fallback for names
 * that were never set. Materials, property blocks and the process-wide floats share one lookup
 * helper, so they differ only in the fallback they pass. The global floats sit behind a mutex; the
 * maps of a material or block have no lock of their own.
 */
#include "engine/render/Material.h"

#include <mutex>

namespace engine {

namespace {

// V is deduced from the fallback alone, so callers pass a typed empty shared_ptr for textures; a
// bare nullptr would not work. The maps' std::less<> lets the string_view be looked up without
// building a std::string.
template <typename Map, typename V>
V Find(const Map& map, std::string_view name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

Material::Material(std::string shaderName, std::string name)
    : Object(std::move(name)), shader_(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Create(std::string shaderName, std::string name) {
  return std::make_shared<Material>(std::move(shaderName), std::move(name));
}

std::shared_ptr<Material> Material::Copy(const Material& original, std::string name) {
  // The copy gets its own maps, but texture entries are shared pointers, so both materials refer
  // to the same textures.
  auto copy = std::make_shared<Material>(original);
  if (!name.empty()) copy->SetName(std::move(name));
  return copy;
}

bool Material::HasProperty(std::string_view name) const {
  // An offset or scale alone does not count as a property; only these four maps are asked.
  return properties_.floats.contains(name) || properties_.colors.contains(name) ||
         properties_.vectors.contains(name) || properties_.textures.contains(name);
}

float Material::GetFloat(std::string_view name) const {
  return Find(properties_.floats, name, 0.0f);
}

Color Material::GetColor(std::string_view name) const {
  return Find(properties_.colors, name, name == kColor ? Color::white() : Color::clear());
}

Vector4 Material::GetVector(std::string_view name) const {
  return Find(properties_.vectors, name, Vector4{});
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return Find(properties_.textures, name, std::shared_ptr<Texture>());
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  return Find(properties_.textureOffsets, name, Vector2::zero());
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  return Find(properties_.textureScales, name, Vector2::one());
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  return Find(properties_.floats, name, 0.0f);
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
  return Find(properties_.colors, name, Color::clear());
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  return Find(properties_.vectors, name, Vector4{});
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  return Find(properties_.textures, name, std::shared_ptr<Texture>());
}

namespace {

struct Globals {
  std::mutex mutex;
  std::map<std::string, float, std::less<>> floats;
};

Globals& GetGlobals() {
  // Built on first use, which lets static initialisers elsewhere set globals before main starts.
  static Globals globals;
  return globals;
}

}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
  auto& g = GetGlobals();
  std::lock_guard lock(g.mutex);
  g.floats[std::string(name)] = value;
}

float Shader::GetGlobalFloat(std::string_view name) {
  auto& g = GetGlobals();
  std::lock_guard lock(g.mutex);
  return Find(g.floats, name, 0.0f);
}

}  // namespace engine
