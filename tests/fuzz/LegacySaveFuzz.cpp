// The legacy single-file save: the length-prefixed header and body, then the body as the JSON document.
#include <cstdint>
#include <exception>
#include <string>

#include "engine/codec/Base64.h"
#include "engine/codec/Bytes.h"
#include "engine/json/Json.h"
#include "playerdata/LegacySaveDataProvider.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string Prefixed(std::string_view text) {
  const auto n = static_cast<std::uint32_t>(text.size());
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
  return out + std::string(text);
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
  const std::string body = R"({"coins":250,"playerName":"Ярослава","flags":[1,2,3]})";
  return {Prefixed(R"({"tags":[1]})") + Prefixed(body),
          Prefixed(R"({"tags":["FormatBase64"]})") + Prefixed(engine::Base64Encode(engine::AsBytes(body))),
          Prefixed(R"({"tags":[2,1]})") + Prefixed(body), Prefixed(R"({"tags":[]})") + Prefixed(body)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  try {
    const auto text = LegacySaveDataProvider::LoadString(engine::AsBytes(fuzz::Text(data, size)));
    // What the legacy import does with the text.
    if (text) (void)engine::json::TryParse(*text);
  } catch (const std::exception&) {
  }
  return 0;
}
