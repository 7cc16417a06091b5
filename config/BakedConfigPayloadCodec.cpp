#include "config/BakedConfigPayloadCodec.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "engine/Exception.h"
#include "engine/codec/Gzip.h"
#include "playerdata/IEncryption.h"

namespace {

struct LimitExceeded {};

// The gzip members of `gzip` inflated into text, stopping once the text would pass `limit` bytes, so a
// small stream that inflates to gigabytes costs no more than the limit. InvalidData for anything that is
// not whole members; LimitExceeded past the limit.
std::string InflateWithin(engine::ByteView gzip, std::int64_t limit) {
  constexpr int kGzipWindowBits = 15 + 16;
  constexpr std::size_t kChunk = 64 * 1024;
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
    throw engine::InvalidOperation("gzip: the decompressor could not be set up");
  struct End {
    z_stream& s;
    ~End() { inflateEnd(&s); }
  } end{stream};

  std::string out;
  std::size_t fed = 0;
  for (;;) {
    if (stream.avail_in == 0 && fed < gzip.size()) {
      stream.next_in = const_cast<Bytef*>(gzip.data() + fed);
      stream.avail_in =
          static_cast<uInt>(std::min<std::size_t>(gzip.size() - fed, std::numeric_limits<uInt>::max()));
      fed += stream.avail_in;
    }
    const std::size_t used = out.size();
    out.resize(used + kChunk);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
    stream.avail_out = static_cast<uInt>(kChunk);
    const int code = inflate(&stream, Z_NO_FLUSH);
    out.resize(used + kChunk - stream.avail_out);
    if (static_cast<std::int64_t>(out.size()) > limit) throw LimitExceeded{};
    if (code == Z_STREAM_END) {
      if (stream.avail_in == 0 && fed == gzip.size()) return out;
      if (inflateReset(&stream) != Z_OK)
        throw engine::InvalidData("The gzip stream is not valid: reset failed");
      continue;
    }
    if (code == Z_BUF_ERROR && stream.avail_in == 0 && fed == gzip.size())
      throw engine::InvalidData("The gzip stream is not valid: unexpected end of stream");
    if (code != Z_OK && code != Z_BUF_ERROR) throw engine::InvalidData("The gzip stream is not valid");
  }
}

}  // namespace

engine::Bytes BakedConfigPayloadCodec::Encode(std::string_view json, IEncryption& encryption) {
  return encryption.Encrypt(engine::ByteView(engine::GzipCompress(engine::AsBytes(json))));
}

BakedConfigPayloadCodec::DecodeResult BakedConfigPayloadCodec::Decode(engine::ByteView bytes,
                                                                      IEncryption& encryption,
                                                                      std::int64_t maxJsonBytes,
                                                                      std::string& json) {
  json.clear();
  if (bytes.empty() || bytes.size() % 16 != 0) return DecodeResult::NotBinary;
  try {
    const engine::Bytes plain = encryption.Decrypt(bytes);
    if (!engine::IsGzip(plain)) return DecodeResult::NotBinary;
    json = InflateWithin(plain, maxJsonBytes);
    return DecodeResult::Decoded;
  } catch (const LimitExceeded&) {
    json.clear();
    return DecodeResult::TooLarge;
  } catch (...) {
    json.clear();
    return DecodeResult::NotBinary;
  }
}
