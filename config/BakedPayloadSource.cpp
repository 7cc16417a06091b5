/*
 * Turns the captured bytes of a baked config into payload text. The binary codec is asked first,
 * and its verdict picks the path: decoded text is returned at once, an oversized payload gives
 * empty text, and only bytes it does not recognise go on to the text path. That path strips the
 * byte-order mark and outer whitespace, then lets decryption decide whether the text was
 * encrypted.
 */
#include "config/BakedPayloadSource.h"

#include <fmt/format.h>

#include "config/BakedConfigPayloadCodec.h"
#include "engine/Log.h"
#include "playerdata/IEncryption.h"

namespace {

bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view WithoutBom(engine::ByteView bytes) {
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

}  // namespace

std::string BakedPayloadSource::DecodeText() const {
  return std::string(WithoutBom(Bytes));
}

std::string BakedPayloadSource::ResolvePayload(engine::ByteView bytes, IEncryption& encryption,
                                               std::int64_t maxPayloadBytes, ERemoteConfigs config) {
  if (bytes.empty()) return {};
  std::string decoded;
  switch (BakedConfigPayloadCodec::Decode(bytes, encryption, maxPayloadBytes, decoded)) {
    case BakedConfigPayloadCodec::DecodeResult::Decoded:
      return decoded;
    case BakedConfigPayloadCodec::DecodeResult::TooLarge:
      engine::Log::Error(
          fmt::format("[RemoteConfigs] Baked payload for {0} inflates past {1} bytes; ignored.",
                      engine::Enum::ToString(config), maxPayloadBytes));
      return {};
    case BakedConfigPayloadCodec::DecodeResult::NotBinary:
      break;
  }
  // The mark goes first because IsWhite does not count its bytes as whitespace: EF BB BF, a space,
  // "{}" and a newline come out as "{}".
  std::string_view text = WithoutBom(bytes);
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  if (text.empty()) return {};
  try {
    // An exception here means the text is taken as plain, so it is not logged.
    return encryption.Decrypt(text);
  } catch (...) {
    return std::string(text);
  }
}
