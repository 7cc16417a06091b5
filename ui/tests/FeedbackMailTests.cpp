/*
 * Checks the text a feedback mail is made of: the percent-encoding, the mailto link that uses it,
 * the address test and the device block. The functions are called on FeedbackMail itself with
 * plain values, so no fixture or frame loop is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/screens/FeedbackMail.h"

namespace feedback_mail_tests {

TEST(FeedbackMailTest, TheBodyIsPercentEncodedOutsideTheUnreservedCharacters) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Escaping goes byte by byte over UTF-8: the six Cyrillic letters take two bytes each and give
  // twelve %XX groups.
  const Case cases[] = {
      {"Az09-._~", "Az09-._~"},
      {"  ", "%20%20"},
      {"a&cc=x@y.z?b#c%d+e/f", "a%26cc%3Dx%40y.z%3Fb%23c%25d%2Be%2Ff"},
      {"\r\n\t", "%0D%0A%09"},
      {"Привет", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FeedbackMail::EscapeDataString(c.text), c.escaped);
  }
  // Only the body is encoded here; the address keeps its @.
  EXPECT_EQ(FeedbackMail::MailtoUrl("support@dromak.example", "hi there\n"),
            "mailto:support@dromak.example?subject=Hello&body=hi%20there%0A");
}

TEST(FeedbackMailTest, OnlyOnePlainAddressIsSentTo) {
  struct Case {
    const char* address;
    bool plain;
  };
  const Case cases[] = {
      {"support@dromak.example", true},
      {"", false},
      {"support.dromak.example", false},
      {"a@b@c", false},
      {"@dromak.example", false},
      {"support@", false},
      {"sup port@dromak.example", false},
      {"support@dromak.example\n", false},
      {"a@b.c?cc=evil@x.y", false},
      {"a@b.c&bcc=x", false},
      {"a@b.c#x", false},
      {"a%40b@c", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(FeedbackMail::IsPlainAddress(c.address), c.plain);
  }
}

TEST(FeedbackMailTest, TheDeviceBlockListsTheBuildThePlayerAndTheDevice) {
  // The empty fourth field is the player ID, whose label is still printed with nothing after it.
  FeedbackMail::DeviceInfo device{"1.43.0", 143, "", "Pixel", "Android 14", "arm64", 8192};
  EXPECT_EQ(FeedbackMail::DeviceBlock(device),
            "\n\n\n-------- Device Info --------\nApp version: 1.43.0(143)\nPlayer ID: \nModel: Pixel\nOS: Android 14\n"
            "CPU: arm64\nRAM: 8192 MB");
}

}  // namespace feedback_mail_tests
