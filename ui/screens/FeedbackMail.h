#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The support mail of the feedback form: the device block under the player's text and the "mailto:" link.
namespace FeedbackMail {

// Percent-encodes every byte outside the unreserved characters (letters, digits, "-", ".", "_", "~"), with
// upper-case hex digits, so that no text can add fields or recipients to the link.
std::string EscapeDataString(std::string_view text);

// One plain address: a single "@" with text on both sides, and no space, control character, "?", "&", "#"
// or "%" anywhere.
bool IsPlainAddress(std::string_view address);

// "mailto:" + address + "?subject=Hello&body=" + the escaped body. The address must be plain.
std::string MailtoUrl(std::string_view address, std::string_view body);

struct DeviceInfo {
  std::string appVersion;
  std::int32_t bundleCode = 0;
  std::string playerId;
  std::string model;
  std::string operatingSystem;
  std::string processor;
  std::int32_t memoryMb = 0;
};

// The block appended to the player's text.
std::string DeviceBlock(const DeviceInfo& device);

}  // namespace FeedbackMail
