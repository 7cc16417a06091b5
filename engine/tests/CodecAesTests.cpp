/*
 * Checks AES-256 in CBC mode against a published vector, then checks the Base64 text form, the
 * errors for bad input and use from several threads. Most tests share one cipher built on first
 * use from fixed test settings, so equal input gives equal output on each run. Text goes through
 * padding, encryption and Base64 on the way out and through the reverse on the way back, and a
 * failure at the Base64 stage has a different error type from one in the cipher.
 */
#include "engine/codec/Aes.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Exception.h"
#include "engine/codec/Base64.h"

namespace codec_aes_tests {

using engine::Aes256Cbc;
using engine::Bytes;

// Reads two digits at a time, so "603d" gives 0x60, 0x3d. An odd last digit is dropped without
// notice, and a pair that does not start with a hex digit makes stoi throw.
Bytes Hex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Test settings only; real ones live in the build settings.
const Aes256Cbc& Cipher() {
  // The key is 32 bytes and the IV 16, the sizes that FromSettings accepts. A function-local
  // static is initialised once even when several threads arrive together, which the threaded test
  // relies on.
  static const Aes256Cbc cipher =
      Aes256Cbc::FromSettings("k3Y-for-tests-0123456789abcdefgh", "iv-for-tests-016");
  return cipher;
}

TEST(AesTest, MatchesTheStandardsKnownAnswer) {
  // NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt; PKCS#7 then adds one block of padding.
  const Aes256Cbc cipher(Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                         Hex("000102030405060708090a0b0c0d0e0f"));
  const Bytes plain =
      Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
          "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const Bytes expected =
      Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
          "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
  const Bytes encrypted = cipher.Encrypt(plain);
  // 64 bytes of plaintext already fill four blocks, so padding adds a fifth: 64 + 16 = 80. Only
  // the first 64 bytes are compared with the published answer, as it does not cover the padding
  // block.
  ASSERT_EQ(encrypted.size(), 80u);
  EXPECT_EQ(Bytes(encrypted.begin(), encrypted.begin() + 64), expected);
  EXPECT_EQ(cipher.Decrypt(encrypted), plain);
}

TEST(AesTest, TextFormIsBase64OfWholeBlocksAndDeterministic) {
  const std::string empty = Cipher().EncryptText("");
  // Empty text still becomes one full block of padding, and 16 bytes in Base64 take 24 characters.
  EXPECT_EQ(empty.size(), 24u);
  EXPECT_EQ(engine::Base64Decode(empty).size(), 16u);
  EXPECT_EQ(Cipher().DecryptText(empty), "");

  for (const std::string& text : std::vector<std::string>{"{\"coins\":10}", "ровно16байт",
                                                          std::string(16, 'x'), std::string(1000, 'y')}) {
    SCOPED_TRACE(text.size());
    const std::string once = Cipher().EncryptText(text);
    EXPECT_EQ(Cipher().EncryptText(text), once) << "equal plaintexts, equal ciphertexts";
    // Padding adds between 1 and 16 bytes, hence the + 1 after the division. The four texts hold
    // 12, 20, 16 and 1000 UTF-8 bytes and encrypt to 16, 32, 32 and 1008.
    EXPECT_EQ(engine::Base64Decode(once).size(), (text.size() / 16 + 1) * 16);
    EXPECT_EQ(Cipher().DecryptText(once), text);
    EXPECT_EQ(Cipher().Decrypt(Cipher().Encrypt(engine::AsBytes(text))), engine::ToBytes(text));
  }
  EXPECT_NE(Cipher().EncryptText("a"), Cipher().EncryptText("b"));
}

TEST(AesTest, BadSizesAndPaddingRaiseCryptographicError) {
  const Bytes good = Cipher().Encrypt(engine::AsBytes("some save data"));
  Bytes flipped = good;
  flipped.back() ^= 0x5A;  // the last block decrypts to noise, its padding with it
  // Same IV and another key of valid length, so this case gets past FromSettings and fails while
  // decrypting. Keys, IV and plaintext are fixed, so the resulting noise is the same on each run.
  const Aes256Cbc other = Aes256Cbc::FromSettings("another-key-for-tests-0123456789", "iv-for-tests-016");
  const std::vector<std::pair<const char*, std::function<void()>>> cases{
      {"empty input", [&] { Cipher().Decrypt({}); }},
      {"15 bytes", [&] { Cipher().Decrypt(engine::ByteView(good).first(15)); }},
      {"17 bytes", [&] { Cipher().Decrypt(engine::ByteView(good).first(17)); }},
      {"corrupt last block", [&] { Cipher().Decrypt(flipped); }},
      {"wrong key", [&] { other.Decrypt(good); }},
      {"31-byte key", [] { Aes256Cbc::FromSettings("0123456789012345678901234567890", "iv-for-tests-016"); }},
      {"33-byte key",
       [] { Aes256Cbc::FromSettings("012345678901234567890123456789012", "iv-for-tests-016"); }},
      {"15-byte IV", [] { Aes256Cbc::FromSettings("k3Y-for-tests-0123456789abcdefgh", "iv-for-tests-01"); }},
  };
  for (const auto& [name, call] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(call(), engine::CryptographicError);
  }
  // The text is refused while decoding Base64, before there are any bytes to decrypt, hence the
  // other error type.
  EXPECT_THROW(Cipher().DecryptText("not base64!"), engine::FormatError);
  // The failures leave the thread's cipher fit for the next call, under either key.
  EXPECT_EQ(Cipher().Decrypt(good), engine::ToBytes(std::string("some save data")));
  EXPECT_EQ(other.Decrypt(other.Encrypt(engine::AsBytes("x"))), engine::ToBytes(std::string("x")));
}

TEST(AesTest, OneCipherServesSeveralThreads) {
  std::vector<std::thread> threads;
  // One counter per thread: each thread writes only its own element, so no lock is needed, and the
  // vector is not resized while they run.
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it. The texts are 108, 145, 182 and
    // 219 bytes long, so the threads work with different block counts and a mix-up between them
    // would show.
    threads.emplace_back([t, &failures] {
      const std::string text = "thread " + std::to_string(t) + std::string(100 + t * 37, '#');
      const std::string expected = Cipher().EncryptText(text);
      for (int i = 0; i < 300; ++i) {
        if (Cipher().EncryptText(text) != expected || Cipher().DecryptText(expected) != text) ++failures[t];
      }
    });
  }
  // The counters may be read only after all the joins; destroying a thread that is still joinable
  // would end the program.
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace codec_aes_tests
