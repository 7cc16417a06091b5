/*
 * Prepares the pieces of a feedback e-mail: an address check, a mailto link and a plain-text
 * device summary. MailtoUrl escapes the body but not the address, so the address should pass
 * IsPlainAddress first.
 */
#include "ui/screens/FeedbackMail.h"

#include <algorithm>

#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"

namespace FeedbackMail {

std::string EscapeDataString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // Worst case: each byte becomes three characters.
  escaped.reserve(text.size() * 3);
  // Works on bytes, so a UTF-8 letter yields one escape per byte: C3 A9 becomes %C3%A9, and a line
  // feed becomes %0A.
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      escaped.push_back(c);
    } else {
      escaped.push_back('%');
      escaped.push_back(kHex[byte >> 4]);
      escaped.push_back(kHex[byte & 0x0F]);
    }
  }
  return escaped;
}

// Requires exactly one '@' with text on both sides. Blanks, control characters and ? & # % are
// refused because they would alter the link the address is pasted into.
bool IsPlainAddress(std::string_view address) {
  const auto at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
  if (address.find('@', at + 1) != std::string_view::npos) return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F || c == '?' || c == '&' || c == '#' || c == '%';
  });
}

std::string MailtoUrl(std::string_view address, std::string_view body) {
  return "mailto:" + std::string(address) + "?subject=Hello&body=" + EscapeDataString(body);
}

// The invariant culture keeps number formatting independent of the device's locale. The result is
// unescaped text with real line feeds.
std::string DeviceBlock(const DeviceInfo& device) {
  const auto& invariant = engine::CultureInfo::Invariant();
  std::string block = "\n\n\n-------- Device Info --------\n";
  block += engine::text::Format(invariant, "App version: {0}({1})\n", device.appVersion, device.bundleCode);
  block += "Player ID: " + device.playerId;
  block += "\nModel: " + device.model;
  block += "\nOS: " + device.operatingSystem;
  block += "\nCPU: " + device.processor;
  block += "\n";
  block += engine::text::Format(invariant, "RAM: {0} MB", device.memoryMb);
  return block;
}

}  // namespace FeedbackMail
