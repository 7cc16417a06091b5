// The JSON reader: the object model parse, the token reader and the writer over what was read.
#include <exception>

#include "engine/json/Json.h"
#include "engine/json/JsonReader.h"
#include "tests/fuzz/FuzzSupport.h"

std::vector<std::string> fuzz::Seeds() {
  return {DataFile("settings/sdk.json"), DataFile("content/catalog.json"), DataFile("config/Misc.json"),
          R"({"a":[1,-2.5e3,true,false,null,"\u00e9\ud83d\ude00"],"b":{"c":{}}})", "[]", "\xEF\xBB\xBF{}"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  const std::string_view text = fuzz::Text(data, size);
  try {
    if (auto parsed = engine::json::TryParse(text)) {
      (void)engine::json::Write(*parsed);
      (void)engine::json::WriteIndented(*parsed);
    }
  } catch (const std::exception&) {
  }
  try {
    engine::json::JsonReader reader(text);
    bool skip = true;
    while (reader.Read()) {
      // Every other container is skipped whole, the rest walked token by token.
      if (reader.Token() == engine::json::JsonToken::StartObject && (skip = !skip)) reader.Skip();
    }
  } catch (const std::exception&) {
  }
  return 0;
}
