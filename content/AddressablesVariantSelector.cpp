/*
 * Holds the texture variant in one process-wide string, "astc" until changed; SetVariant replaces
 * just that string, while Apply also passes the choice to the content system as a runtime
 * property.
 */
#include "content/AddressablesVariantSelector.h"

#include <utility>

#include "content/ContentSystem.h"
#include "engine/render/SystemInfo.h"

std::string AddressablesVariantSelector::_variant = AddressablesVariantSelector::AstcVariant;

const std::string& AddressablesVariantSelector::Variant() { return _variant; }

void AddressablesVariantSelector::SetVariant(std::string variant) { _variant = std::move(variant); }

void AddressablesVariantSelector::Apply() {
  _variant = engine::SystemInfo::SupportsTextureFormat(engine::CompressedTextureFormat::DXT5) ? DxtVariant : AstcVariant;
  ContentSystem::SetRuntimeProperty(TokenName, _variant);
}
