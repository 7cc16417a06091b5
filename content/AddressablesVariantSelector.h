#pragma once

#include <string>

// Picks the texture-compression variant of the remote bundles for the device, once at start, and hands it
// to the content system as the runtime property that bundle locations refer to.
class AddressablesVariantSelector {
 public:
  static constexpr const char* TokenName = "DromakTextureVariant";
  static constexpr const char* AstcVariant = "astc";
  static constexpr const char* DxtVariant = "dxt";

  static const std::string& Variant();
  static void SetVariant(std::string variant);

  // "dxt" when the device samples DXT5 (whatever else it samples), else "astc".
  static void Apply();

 private:
  static std::string _variant;
};
