#pragma once

#include <vector>

namespace engine {

// Compressed texture formats a device's GPU may sample (the formats textures are stored in are TextureFormat).
enum class CompressedTextureFormat { DXT5, ASTC_6x6, ETC2_RGBA8 };

// What the device offers the renderer.
class SystemInfo {
 public:
  // Desktop GPUs sample the S3TC family (DXT5 among it) and ETC2, and not ASTC.
  static bool SupportsTextureFormat(CompressedTextureFormat format);

  struct Testing {
    static void SetSupportedTextureFormats(std::vector<CompressedTextureFormat> formats);
    static void Reset();
  };
};

}  // namespace engine
