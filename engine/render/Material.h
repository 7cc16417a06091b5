#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace engine {

// Named shader inputs: floats, colours, vectors and textures with their offset and scale.
struct ShaderProperties {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, Vector4, std::less<>> vectors;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::map<std::string, Vector2, std::less<>> textureOffsets;
  std::map<std::string, Vector2, std::less<>> textureScales;

  bool Empty() const {
    return floats.empty() && colors.empty() && vectors.empty() && textures.empty() &&
           textureOffsets.empty() && textureScales.empty();
  }
};

// Drawing settings shared by reference: a change shows on every renderer that uses the material. `color`
// is "_Color" (white by default) and `mainTexture` "_MainTex", as shaders name them.
class Material final : public Object {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";

  static std::shared_ptr<Material> Create(std::string shaderName = "Standard", std::string name = {});
  // A copy under a new identity ("<name> (Instance)" when made for one renderer).
  static std::shared_ptr<Material> Copy(const Material& original, std::string name = {});

  Material(std::string shaderName, std::string name);
  Material(const Material& other) = default;

  const std::string& shader() const { return shader_; }
  void SetShader(std::string name) { shader_ = std::move(name); }
  int renderQueue = 2000;

  Color color() const { return GetColor(kColor); }
  void SetColor(Color c) { SetColor(kColor, c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTex, std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vector2 v) { SetTextureOffset(kMainTex, v); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void SetMainTextureScale(Vector2 v) { SetTextureScale(kMainTex, v); }

  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { properties_.floats[std::string(name)] = value; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  // Unset colours read white for "_Color", else clear.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value) { properties_.colors[std::string(name)] = value; }
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value) { properties_.vectors[std::string(name)] = value; }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    properties_.textures[std::string(name)] = std::move(texture);
  }
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 v) {
    properties_.textureOffsets[std::string(name)] = v;
  }
  // (1, 1) when unset.
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 v) { properties_.textureScales[std::string(name)] = v; }

  const ShaderProperties& properties() const { return properties_; }

 private:
  std::string shader_;
  ShaderProperties properties_;
};

// Per-renderer overrides that leave the shared materials alone. Reading a renderer's block gives a copy
// with every value set before.
class MaterialPropertyBlock {
 public:
  bool isEmpty() const { return properties_.Empty(); }
  void Clear() { properties_ = {}; }

  void SetFloat(std::string_view name, float v) { properties_.floats[std::string(name)] = v; }
  void SetColor(std::string_view name, Color c) { properties_.colors[std::string(name)] = c; }
  void SetVector(std::string_view name, Vector4 v) { properties_.vectors[std::string(name)] = v; }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    properties_.textures[std::string(name)] = std::move(t);
  }
  float GetFloat(std::string_view name) const;
  // Clear when unset.
  Color GetColor(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool HasColor(std::string_view name) const { return properties_.colors.contains(name); }
  bool HasTexture(std::string_view name) const { return properties_.textures.contains(name); }

  const ShaderProperties& properties() const { return properties_; }

 private:
  ShaderProperties properties_;
};

// Global shader values ("_LUTMix"); stored only, nothing reads them for drawing. Thread-safe.
class Shader {
 public:
  static void SetGlobalFloat(std::string_view name, float value);
  static float GetGlobalFloat(std::string_view name);
};

}  // namespace engine
