/*
 * Pins the cipher to known answers and checks its errors, its use from several threads, the
 * loading of its key and IV from a JSON file, and its binding in the container. The cipher tests
 * use fixed texts as key and IV, so their results repeat exactly. The settings tests share a
 * fixture with a temporary folder and a log capture, which lets them also prove that no secret
 * reaches an error message or the log.
 */
#include "playerdata/AESEncryption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/codec/Base64.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "playerdata/EncryptionInstaller.h"
#include "playerdata/EncryptionSettings.h"
#include "tests/support/SourceTree.h"

namespace aes_encryption_tests {

// 32 characters for an AES-256 key and 16 for an IV of one block. The other key is the first one
// reversed: its length is valid and only its content differs.
constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
constexpr const char* kIv = "ABCDEFGHIJKLMNOP";
constexpr const char* kOtherKey = "vutsrqponmlkjihgfedcba9876543210";

// Expected texts come from `openssl enc -aes-256-cbc -K <hex key> -iv <hex iv> -base64 -A`, so the files
// stay readable by any AES-256-CBC/PKCS#7 implementation, not only by this one.
struct KnownAnswer {
  const char* plain;
  const char* base64;
  // PKCS#7 adds 1 to 16 bytes: an empty text gives 16, a full block of 16 gives 32, and the 47
  // UTF-8 bytes of the third text give 48.
  std::size_t cipherBytes;
};

TEST(AESEncryptionTest, TextEncryptionMatchesStandardCbcWithPkcs7AndBase64) {
  const KnownAnswer cases[] = {
      {"", "ssj+5axgVE8CpTQpTvxW3g==", 16},
      {"0123456789ABCDEF", "nMVQJZ0/mLKLsHdfYqer0f/LgnVEoqvXVyVv9H4PlbY=", 32},
      {R"({"Version":"0.1.0","Nickname":"Ёж","Level":3})",
       "Gsp14Tae9yEQJISYiko9kjredxOgfCYPD4ps1juwkEisMFgxRB7XxgmSQg7MfwYn", 48},
  };
  AESEncryption aes(kKey, kIv);
  // Longer than every answer: what it held must not show through.
  std::string reused(100, '#');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    const std::string encrypted = aes.Encrypt(std::string_view(c.plain));
    EXPECT_EQ(encrypted, c.base64);
    aes.EncryptInto(c.plain, reused);
    EXPECT_EQ(reused, c.base64) << "encrypted into a reused buffer";
    EXPECT_EQ(aes.Encrypt(std::string_view(c.plain)), encrypted)
        << "the IV is fixed: equal texts, equal ciphers";
    EXPECT_EQ(engine::Base64Decode(encrypted).size(), c.cipherBytes);
    EXPECT_EQ(aes.Decrypt(std::string_view(c.base64)), c.plain);
    // The byte form is the same cipher without the Base64.
    EXPECT_EQ(aes.Encrypt(engine::AsBytes(c.plain)), engine::Base64Decode(c.base64));
    EXPECT_EQ(aes.Decrypt(engine::Base64Decode(c.base64)), engine::ToBytes(c.plain));
  }
}

TEST(AESEncryptionTest, BytesRoundTripIncludingZerosAndHighBytes) {
  AESEncryption aes(kKey, kIv);
  engine::Bytes plain;
  // 37 shares no factor with 256, so the first 256 entries take every byte value once.
  for (int i = 0; i < 300; ++i) plain.push_back(static_cast<std::uint8_t>((i * 37) & 0xFF));
  // This entry was 185; now a zero also stands between non-zero bytes.
  plain[5] = 0;
  const engine::Bytes cipher = aes.Encrypt(engine::ByteView(plain));
  // 300 bytes take 4 bytes of padding to fill 19 blocks of 16.
  EXPECT_EQ(cipher.size(), 304u);
  EXPECT_EQ(aes.Decrypt(engine::ByteView(cipher)), plain);
}

TEST(AESEncryptionTest, UnreadableCipherTextsFailWithTheirKindOfError) {
  AESEncryption aes(kKey, kIv);
  AESEncryption other(kOtherKey, kIv);
  const std::string sealed = aes.Encrypt(std::string_view(R"({"Level":12,"Nickname":"long enough text"})"));

  // Text that is not Base64 is a FormatError; Base64 that decodes to something other than whole
  // blocks is a CryptographicError.
  EXPECT_THROW(aes.Decrypt(std::string_view("not base64 at all!")), engine::FormatError);
  EXPECT_THROW(aes.Decrypt(std::string_view("AAAA")), engine::CryptographicError) << "3 bytes: not a block";
  // Even an empty text encrypts to one block, so a cipher of no bytes is never a valid one.
  EXPECT_THROW(aes.Decrypt(engine::ByteView()), engine::CryptographicError);
  // The 42-byte text seals to 48 bytes, or 64 characters. Without the last four, 45 bytes remain,
  // which are not whole blocks.
  EXPECT_THROW(aes.Decrypt(std::string_view(sealed.substr(0, sealed.size() - 4))), engine::Exception);
  // Under another key the padding check fails almost always; when it happens to pass, the text differs.
  try {
    EXPECT_NE(other.Decrypt(std::string_view(sealed)), aes.Decrypt(std::string_view(sealed)));
  } catch (const engine::CryptographicError&) {
  }
}

TEST(AESEncryptionTest, OneInstanceServesSeveralThreadsAtOnce) {
  AESEncryption aes(kKey, kIv);
  const std::string text = "{\"Gold\":1234567,\"Name\":\"Mara\"}";
  const std::string expected = aes.Encrypt(std::string_view(text));
  // One slot per thread, so the counts need no lock; the vector keeps its size while the threads
  // run.
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The index is captured by value, because the loop changes t while the thread is already
    // running.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        if (aes.Encrypt(std::string_view(text)) != expected ||
            aes.Decrypt(std::string_view(expected)) != text) {
          ++mismatches[t];
        }
      }
    });
  }
  // The counts may be read only after every thread has ended.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

// Every call of Write uses the same path, so a test has to load one text before it writes the
// next. The log capture lives as long as the test and sees the lines of all its loads.
class EncryptionSettingsTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    const std::string path = folder.Path() + "/encryption.json";
    engine::fs::WriteAllText(path, text);
    return path;
  }

  engine::TestDataFolder folder;
  engine::LogCapture log;
};

TEST_F(EncryptionSettingsTest, ReadsTheKeyAndIvTexts) {
  // The extra "_about" member shows that unknown members do not stop the loading.
  const auto settings = EncryptionSettings::LoadFrom(
      Write(std::string(R"({"_about":"x","key":")") + kKey + R"(","iv":")" + kIv + R"("})"));
  EXPECT_EQ(settings.Key, kKey);
  EXPECT_EQ(settings.IV, kIv);
}

// A build with broken settings must stop with a message that helps, without printing the secret.
TEST_F(EncryptionSettingsTest, BadSettingsFailWithoutShowingTheSecrets) {
  // Both texts have the right length, so the cases fail for their form alone. The marker word
  // repeats inside them, so a quoted piece from further on is found as well.
  const std::string secretKey = "SECRETKEYSECRETKEYSECRETKEYSECRE";
  const std::string secretIv = "SECRETIVSECRETIV";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not JSON", "key=" + secretKey + " iv=" + secretIv},
      {"truncated", R"({"key":")" + secretKey + R"(","iv":")" + secretIv},
      {"no iv", R"({"key":")" + secretKey + R"("})"},
      {"empty key", R"({"key":"","iv":")" + secretIv + R"("})"},
      {"not an object", R"([")" + secretKey + R"("])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only InvalidOperation is caught; an error of another type, such as one from the JSON parser,
    // would fail the test.
    try {
      EncryptionSettings::LoadFrom(Write(c.text));
      ADD_FAILURE() << "loaded";
    } catch (const engine::InvalidOperation& e) {
      EXPECT_EQ(std::string(e.what()).find("SECRET"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(EncryptionSettings::LoadFrom(folder.Path() + "/missing.json"), engine::InvalidOperation);

  // Texts of the wrong length load, and the cipher refuses them without quoting them.
  const auto shortKey =
      EncryptionSettings::LoadFrom(Write(R"({"key":"SECRETSHORT","iv":")" + secretIv + R"("})"));
  try {
    // The key has 11 characters, so the error comes from the cipher's constructor and has another
    // type than the loading errors above.
    AESEncryption aes(shortKey);
    ADD_FAILURE() << "constructed";
  } catch (const engine::CryptographicError& e) {
    EXPECT_EQ(std::string(e.what()).find("SECRET"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(log.ContainsPart("SECRET")) << log.Dump();
}

TEST_F(EncryptionSettingsTest, TheShippedSettingsHoldAKeyAndIvOfTheRightForm) {
  // The data path is shared by the whole process, so it is put back as soon as the settings are
  // read, and later tests see the old one.
  const std::string previous = engine::Application::AppDataPath();
  engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
  const auto settings = EncryptionSettings::Load();
  engine::Application::Testing::SetAppDataPath(previous);
  auto alphanumeric = [](const std::string& s) {
    // The range check keeps the answer independent of the locale, and unsigned char keeps negative
    // values out of isalnum, where they are undefined.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c < 128 && std::isalnum(c); });
  };
  EXPECT_EQ(settings.Key.size(), 32u);
  EXPECT_EQ(settings.IV.size(), 16u);
  EXPECT_TRUE(alphanumeric(settings.Key));
  EXPECT_TRUE(alphanumeric(settings.IV));
  AESEncryption aes(settings);
  EXPECT_EQ(aes.Decrypt(aes.Encrypt(std::string_view("ping"))), "ping");
  EXPECT_FALSE(log.ContainsPart(settings.Key)) << log.Dump();
  EXPECT_FALSE(log.ContainsPart(settings.IV)) << log.Dump();
}

TEST(EncryptionInstallerTest, BindsOneSharedCipherUnderTheGivenKey) {
  engine::di::Container container;
  EncryptionInstaller installer(EncryptionSettings{kKey, kIv});
  container.Build({&installer});
  const auto first = container.Resolve<IEncryption>();
  // Equal pointers prove that both calls got the same instance.
  EXPECT_EQ(first, container.Resolve<IEncryption>());
  // The known answer for the empty text shows that the installer's key and IV reached the cipher.
  EXPECT_EQ(first->Encrypt(std::string_view("")), "ssj+5axgVE8CpTQpTvxW3g==");
  EXPECT_FALSE(container.HasBinding<EncryptionSettings>()) << "the key is not handed out by the container";
}

}  // namespace aes_encryption_tests
