/*
 * Answers format queries from a fixed desktop list unless a test has set its own list, which then
 * replaces the fixed one entirely.
 */
#include "engine/render/SystemInfo.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Unset selects the built-in answer, while a set but empty list supports no format.
std::optional<std::vector<CompressedTextureFormat>>& Override() {
  static std::optional<std::vector<CompressedTextureFormat>> formats;
  return formats;
}

}  // namespace

bool SystemInfo::SupportsTextureFormat(CompressedTextureFormat format) {
  if (const auto& formats = Override()) return std::find(formats->begin(), formats->end(), format) != formats->end();
  return format == CompressedTextureFormat::DXT5 || format == CompressedTextureFormat::ETC2_RGBA8;
}

void SystemInfo::Testing::SetSupportedTextureFormats(std::vector<CompressedTextureFormat> formats) {
  Override() = std::move(formats);
}

void SystemInfo::Testing::Reset() { Override().reset(); }

}  // namespace engine
