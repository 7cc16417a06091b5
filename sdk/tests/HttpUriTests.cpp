/*
 * Pins down the URI and text helpers of the HTTP layer: splitting absolute URIs, percent-encoding
 * and the status line used as error text. All are plain calls with fixed inputs and results, so no
 * harness is needed.
 */
#include <gtest/gtest.h>

#include "sdk/http/Http.h"
#include "sdk/http/Uri.h"

namespace http_uri_tests {

using sdk::http::ParseAbsoluteUri;

TEST(HttpUri, ParsesAbsoluteUrisWithTheSchemesDefaultPort) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
    const char* query;
  };
  // Scheme and host come back in lower case, while path and query keep their text. User info and
  // fragment are dropped, a missing path becomes a slash, and IPv6 hosts keep their brackets. A
  // scheme without a known default port, such as gs, reports -1.
  const Case cases[] = {
      {"https://Meta.Example.com/api/v1?x=1&y=2", "https", "meta.example.com", 443, "/api/v1", "x=1&y=2"},
      {"http://example.com", "http", "example.com", 80, "/", ""},
      {"ws://example.com:8080/socket", "ws", "example.com", 8080, "/socket", ""},
      {"wss://example.com/s#frag", "wss", "example.com", 443, "/s", ""},
      {"HTTP://user:pw@127.0.0.1:9/p?q", "http", "127.0.0.1", 9, "/p", "q"},
      {"https://[::1]:4443/", "https", "[::1]", 4443, "/", ""},
      {"gs://bucket/users/a", "gs", "bucket", -1, "/users/a", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto uri = ParseAbsoluteUri(c.text);
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->scheme, c.scheme);
    EXPECT_EQ(uri->host, c.host);
    EXPECT_EQ(uri->port, c.port);
    EXPECT_EQ(uri->path, c.path);
    EXPECT_EQ(uri->query, c.query);
  }
  // Each needs a scheme starting with a letter, a host, and a port that is all digits and at most
  // 65535, so 99999 and 12ab both fail.
  for (const char* bad : {"", "/relative/path", "example.com/x", "https://", "https://host:99999/",
                          "https://host:12ab/", "1http://host/"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseAbsoluteUri(bad));
  }
}

TEST(HttpUri, EscapingUsesUpperCaseHexAndEscapesSlashes) {
  EXPECT_EQ(sdk::http::EscapeComponent("users/ab c/save.json"), "users%2Fab%20c%2Fsave.json");
  EXPECT_EQ(sdk::http::PercentEncode("Hi there! ~a_b-c.d"), "Hi%20there%21%20~a_b-c.d");
  // Encoding works on UTF-8 bytes, not characters: the two-byte letter becomes %C3%BC.
  EXPECT_EQ(sdk::http::PercentEncode("\xc3\xbc&="), "%C3%BC%26%3D");
}

TEST(HttpUri, StatusTextsAreFixed) {
  EXPECT_EQ(sdk::http::StatusErrorText(404), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(sdk::http::StatusErrorText(400), "HTTP/1.1 400 Bad Request");
  // A code without a known reason phrase still gets a full line.
  EXPECT_EQ(sdk::http::StatusErrorText(599), "HTTP/1.1 599 Unknown");
}

}  // namespace http_uri_tests
