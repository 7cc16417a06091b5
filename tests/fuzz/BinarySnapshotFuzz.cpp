// A binary snapshot of a config table: header checks, then the codec's rows. The first byte picks the
// codec; the payload hash the snapshot must carry is that of the codec's seed payload, so mutations past
// the header reach the rows.
#include <cstdint>
#include <exception>
#include <string>

#include "config/BinaryConfigSnapshotStore.h"
#include "tests/fuzz/ConfigRows.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const BinaryConfigSnapshotStore& Store() {
  static const BinaryConfigSnapshotStore store(fuzz::ConfigCodecs());
  return store;
}

std::int64_t Hash(std::size_t codec) {
  return BinaryConfigSnapshotStore::ComputeHash(fuzz::ConfigTables()[codec].sample);
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
  std::vector<std::string> seeds;
  for (std::size_t i = 0; i < ConfigCodecs().size(); ++i) {
    const auto& codec = *ConfigCodecs()[i];
    const auto rows = codec.DataType().Parse(ConfigTables()[i].sample);
    seeds.push_back(std::string(1, static_cast<char>(i)) +
                    engine::BytesToString(Store().Encode(codec, Hash(i), rows.get())));
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  const std::string_view input = fuzz::Text(data, size);
  const std::size_t index = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % fuzz::ConfigCodecs().size();
  const auto& codec = *fuzz::ConfigCodecs()[index];
  const std::string_view bytes = input.empty() ? input : input.substr(1);
  try {
    // Rows that decode encode again.
    if (auto rows = Store().TryDecode(engine::AsBytes(bytes), codec, Hash(index)))
      (void)Store().Encode(codec, Hash(index), rows.get());
  } catch (const std::exception&) {
  }
  return 0;
}
