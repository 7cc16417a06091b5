/*
 * Pins down the JSON contract of the web records: what WriteRecord produces, what ReadRecord and
 * ReadRecordList accept, and which texts they refuse. Writing is compared with literal JSON, so a
 * changed key, member order or null shows up as a text difference. Reading has three outcomes that
 * the tests keep apart: a filled record, an empty optional for no record, and a thrown
 * RecordReadError. The last test joins both directions through RoundTrip, which writes a record,
 * reads it back and writes it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/web/Records.h"

namespace web_records_tests {

using namespace sdk::web;
using Info = QuvixSdkAdapterInfoDto;
using Social = Info::SocialOptions::QuvixSocial;

// One row of the writing table. The record is built inside `write`, so construction and writing
// both happen when the loop reaches the row, and `name` labels a failure.
struct WriteCase {
  const char* name;
  std::function<std::string()> write;
  const char* json;
};

// Expected texts contain no spaces and list the absent members as null. Order and spelling belong
// to the record, not to the constructor: the stat event takes its section first, yet "section" is
// written fourth, after name, type and subtype.
TEST(WebRecordsTest, RequestsAreWrittenCompactInMemberOrderWithAbsentValuesAsNull) {
  const std::vector<WriteCase> cases = {
      {"no members", [] { return WriteRecord(QuvixSdkAdapterGetFriendsRequestDto{}); }, "{}"},
      {"set status", [] { return WriteRecord(QuvixSdkAdapterSetStatusRequestDto("n", "s", 3)); },
       R"({"name":"n","status":"s","priority":3})"},
      {"stat event built section first",
       [] { return WriteRecord(QuvixSdkAdapterStatEventRequestDto("sec", "t", "sub", "nm", 7, std::nullopt)); },
       R"({"name":"nm","type":"t","subtype":"sub","section":"sec","value":7,"data":null})"},
      {"change language under lang", [] { return WriteRecord(QuvixSdkChangeLanguageRequestDto{"ru"}); },
       R"({"lang":"ru"})"},
      {"invite with the image name in lower case",
       [] { return WriteRecord(QuvixSdkAdapterInviteFriendsRequestDto("come")); },
       R"({"inviteText":"come","trackString":null,"base64image":null,"gif":null,"video":null})"},
      {"community id", [] { return WriteRecord(QuvixSdkAdapterJoinCommunityRequestDto("c1")); },
       R"({"community_id":"c1"})"},
      {"notification items capitalised",
       [] {
         // The list can be dereferenced at once because a new record already holds an empty one.
         // Key case differs by level here: "notifications" is lower case, while the keys of its
         // items start with a capital.
         QuvixSdkScheduleNotificationsRequestDto r;
         r.Notifications->push_back({"T", "B", "2026-01-01", std::nullopt, 2});
         return WriteRecord(r);
       },
       R"({"notifications":[{"Title":"T","Body":"B","ScheduledAt":"2026-01-01","Subtitle":null,"Priority":2}]})"},
      {"map values stay JSON",
       [] {
         // Each map value is a piece of JSON text that is written unquoted. A string must
         // therefore bring its own quotes, as "level_up" does, while 5 and ["a",1] come out as a
         // number and an array.
         QuvixSdkGtmPushRequestDto r;
         r.Data = JsonMembers{{"event", R"("level_up")"}, {"level", "5"}, {"tags", R"(["a",1])"}};
         return WriteRecord(r);
       },
       R"({"data":{"event":"level_up","level":5,"tags":["a",1]}})"},
      {"enumerations as numbers",
       [] {
         // Only the reason is set, so the expected false for "success" is the record's default.
         // The enumerator is written as its number, 999, not as its name.
         QuvixSdkStickyBannerShowResultDto r;
         r.ErrorReason = QuvixSdkStickyBannerShowErrorReason::NotImplemented;
         return WriteRecord(r);
       },
       R"({"success":false,"errorReason":999})"},
      {"floats in their short form",
       [] { return WriteRecord(QuvixSdkSafeArea{0.1f, 0, 2.5f, 0}); }, R"({"left":0.1,"right":0.0,"top":2.5,"bottom":0.0})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.write(), c.json) << c.name;
}

TEST(WebRecordsTest, AnInfoReadKeepsDefaultsForWhatItsJsonLeavesOutAndNullClearsThem) {
  // "GAME" fills Game although the case differs. Environment is absent from the text and stays
  // empty, so it must be tested before it is dereferenced, while the nested sdk and version
  // objects are created from what the text holds.
  const auto bare = ReadRecord<Info>(R"({"GAME":"g","sdk":{"version":{"major":1,"minor":2},"buildNumber":9}})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->Game, "g");  // case differs: still matched
  EXPECT_FALSE(bare->Environment);
  EXPECT_EQ(bare->Sdk->Version->Minor, 2);
  EXPECT_EQ(bare->Sdk->BuildNumber, 9);

  // Once the environment object is present, its own defaults apply to whatever it leaves out: the
  // locale is "en" and the locale list exists but is empty. SafeArea has no such default and stays
  // absent. The member "unknown" is skipped, even though its value is an array.
  const auto env = ReadRecord<Info>(R"({"environment":{"os":"ios","isMobile":true,"unknown":[1]}})");
  ASSERT_TRUE(env && env->Environment);
  EXPECT_EQ(env->Environment->DefaultLocale, "en");
  ASSERT_TRUE(env->Environment->SupportedLocales);
  EXPECT_TRUE(env->Environment->SupportedLocales->empty());
  EXPECT_TRUE(env->Environment->IsMobile);
  EXPECT_FALSE(env->Environment->SafeArea);

  // An explicit null differs from a missing member: it removes the default, so the locale is empty
  // rather than "en" and the list is absent rather than empty. Code that reads these members has
  // to handle both forms.
  const auto nulled = ReadRecord<Info>(R"({"environment":{"defaultLocale":null,"supportedLocales":null}})");
  EXPECT_FALSE(nulled->Environment->DefaultLocale);
  EXPECT_FALSE(nulled->Environment->SupportedLocales);

  // The exact name wins over one that differs only in case.
  const auto both = ReadRecord<QuvixSdkPushTokenDto>(R"({"token":"low","Token":"exact"})");
  EXPECT_EQ(both->Token, "exact");
  // With no exact "Token" in the text, the key that differs in case is used.
  EXPECT_EQ(ReadRecord<QuvixSdkPushTokenDto>(R"({"token":"low"})")->Token, "low");
}

TEST(WebRecordsTest, EnumerationsReadNumbersAndNamesAndGendersDifferInNullability) {
  // Numbers and names both select an enumerator. The row for 42 is compared through a cast, which
  // shows that the number is carried into the enumeration unchanged.
  const struct {
    const char* json;
    Social expected;
  } socials[] = {{"-1", Social::Unspecified},
                 {"11184809", Social::NUMBER_unknown_default_open_api},
                 {"42", static_cast<Social>(42)},
                 {R"("YandexGames")", Social::YandexGames}};
  for (const auto& c : socials) {
    // The row's text is spliced in as raw JSON, so the name row carries its own quotes and the
    // numeric rows have none. For -1 the text read is {"social":{"social":-1}}.
    const auto info = ReadRecord<Info>(std::string(R"({"social":{"social":)") + c.json + "}}");
    ASSERT_TRUE(info && info->Social) << c.json;
    EXPECT_EQ(info->Social->Social, c.expected) << c.json;
  }
  // Gender is optional in the social options, so null leaves it empty. The capabilities mix both
  // forms in one array: 5 becomes AdsAvailable and the name becomes RateApplication, in the order
  // given.
  const auto social = ReadRecord<Info>(R"({"social":{"gender":null,"capabilities":[5,"RateApplication"]}})");
  EXPECT_FALSE(social->Social->Gender);
  EXPECT_EQ(*social->Social->Capabilities,
            (std::vector<EQuvixSdkAdapterInfoSocialCapability>{EQuvixSdkAdapterInfoSocialCapability::AdsAvailable,
                                                              EQuvixSdkAdapterInfoSocialCapability::RateApplication}));
  // Here "GameId" is the key that fills Uid, and gender 2 reads as Male. The photo's width is
  // optional, so its null is accepted.
  const auto friends = ReadRecord<QuvixSdkGetFriendsResultDto>(
      R"({"Friends":[{"GameId":"u7","gender":2,"photo":{"width":null,"url":"p"}}]})");
  ASSERT_EQ(friends->Friends->size(), 1u);
  EXPECT_EQ((*friends->Friends)[0].Uid, "u7");
  EXPECT_EQ((*friends->Friends)[0].Gender, QuvixSdkGender::Male);
  EXPECT_FALSE((*friends->Friends)[0].Photo->Width);
  // A friend's gender is not optional, unlike the one in the social options, so null is an error.
  // One bad member inside one list item fails the whole read instead of dropping the item.
  EXPECT_THROW(ReadRecord<QuvixSdkGetFriendsResultDto>(R"({"Friends":[{"gender":null}]})"), RecordReadError);
}

TEST(WebRecordsTest, ATextThatBreaksTheRulesFailsTheWholeRecordAndEmptyOrNullIsNoRecord) {
  // No record is reported as an empty optional and does not throw, so callers must check the
  // result as well as catch RecordReadError.
  EXPECT_FALSE(ReadRecord<QuvixSdkBaseResponseDto>(""));
  EXPECT_FALSE(ReadRecord<QuvixSdkBaseResponseDto>("null"));
  EXPECT_FALSE(ReadRecordList<QuvixSdkDocumentDto>("null"));
  EXPECT_TRUE(ReadRecord<QuvixSdkBaseResponseDto>(R"({"SUCCESS":true})")->Success);
  EXPECT_TRUE(ReadRecord<QuvixSdkAdapterOpenModalResultDto>(R"({"Success":true})")->Success);
  // The key is "focus" although the member is called Focused.
  EXPECT_TRUE(ReadRecord<QuvixSdkAdapterFocusChangedDto>(R"({"focus":true})")->Focused);
  const char* broken[] = {
      R"({"success":null})",                   // null bool
      R"({"success":"maybe"})",                // unconvertible bool
      R"({"success":[true]})",                 // wrong kind
      R"({"success":)",                        // not JSON
      R"([{"success":true}])",                 // an array for a record
      R"("success")",                          // a text for a record
  };
  for (const char* text : broken)
    EXPECT_THROW(ReadRecord<QuvixSdkBaseResponseDto>(text), RecordReadError) << text;
  // Id is a plain integer: null is not turned into zero, 4294967296 (2 to the power 32) is refused
  // rather than wrapped, 2.5 is not rounded and true does not count as 1.
  EXPECT_THROW(ReadRecord<QuvixSdkDocumentVersionDto>(R"({"Id":null})"), RecordReadError);
  EXPECT_THROW(ReadRecord<QuvixSdkDocumentVersionDto>(R"({"Id":4294967296})"), RecordReadError);
  EXPECT_THROW(ReadRecord<QuvixSdkDocumentVersionDto>(R"({"Id":2.5})"), RecordReadError);
  EXPECT_THROW(ReadRecord<QuvixSdkDocumentVersionDto>(R"({"Id":true})"), RecordReadError);
  EXPECT_THROW(ReadRecord<QuvixSdkSafeArea>(R"({"left":true})"), RecordReadError);
  // Scalars convert between text and number where the value fits: "7" fills an integer, 12 fills a
  // text as "12", and "1.5" fills a float. The exact float comparison holds because 1.5 has an
  // exact binary form.
  EXPECT_EQ(ReadRecord<QuvixSdkDocumentVersionDto>(R"({"Id":"7","Url":12})")->Id, 7);
  EXPECT_EQ(ReadRecord<QuvixSdkDocumentVersionDto>(R"({"Url":12})")->Url, "12");
  EXPECT_EQ(ReadRecord<QuvixSdkSafeArea>(R"({"left":"1.5","top":2})")->Left, 1.5f);
  // A name that matches no enumerator is an error, with no fallback value.
  EXPECT_THROW(ReadRecord<QuvixSdkStickyBannerShowResultDto>(R"({"errorReason":"Nope"})"), RecordReadError);
  // The null sits one level down, in the nested object's value, and still fails the outer record.
  EXPECT_THROW(ReadRecord<QuvixSdkAdapterCanReviewResult>(R"({"canReview":{"value":null}})"), RecordReadError);
  // A null for an optional member is no value, not a failure.
  EXPECT_FALSE(ReadRecord<QuvixSdkReviewInfoResponseDto>(R"({"rating":null,"success":null})")->Rating);

  // The second document leaves out its versions and gets an empty list, so Versions can be
  // dereferenced for both.
  const auto docs = ReadRecordList<QuvixSdkDocumentDto>(R"([{"Id":1,"Versions":[{"Id":10}]},{"Id":2}])");
  ASSERT_EQ(docs->size(), 2u);
  EXPECT_EQ((*docs)[0].Versions->at(0).Id, 10);
  EXPECT_TRUE((*docs)[1].Versions->empty());
  // A single object is not promoted to a list of one.
  EXPECT_THROW(ReadRecordList<QuvixSdkDocumentDto>(R"({"Id":1})"), RecordReadError);
}

// Returns the text of the second writing. Comparing that with a literal covers both directions,
// because a value lost while reading would come out as null or as a default. An empty read gives
// "no record", which matches no expected JSON.
template <typename T>
std::string RoundTrip(const T& record) {
  const auto back = ReadRecord<T>(WriteRecord(record));
  return back ? WriteRecord(*back) : "no record";
}

TEST(WebRecordsTest, EveryRequestRecordReadsBackAsItWasWritten) {
  // The constructor takes only the first two texts; the image is set afterwards, and gif and video
  // stay null.
  QuvixSdkAdapterInviteFriendsRequestDto invite("come", "t");
  invite.Base64Image = "aGk=";
  QuvixSdkReplaceScheduledNotificationsRequestDto replace;
  replace.Notifications->push_back({"T", "B", "at", "S", std::nullopt});
  // The property value is nested JSON held as text. Its inner null and 2.5 must survive the
  // reading as well as the writing.
  QuvixSdkVkBridgeRequestDto vk{"VKWebAppInit", JsonMembers{{"a", R"({"b":[1,2.5,null]})"}}};
  QuvixSdkAuthenticateUserRequestDto auth{std::vector<std::string>{"vk", "ok"}, QuvixSdkAuthForceDto{"vk"}};
  // The checks that use the records above capture them by reference, so they have to run before
  // this function returns, as the loop at the end does.
  const std::vector<std::function<void()>> checks = {
      [] { EXPECT_EQ(RoundTrip(QuvixSdkWordsFilterRequestDto{"bad word"}), R"({"text":"bad word"})"); },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkAdapterOpenModalRequestDto{"https://x"}), R"({"Url":"https://x"})"); },
      [] {
        EXPECT_EQ(RoundTrip(QuvixSdkAdapterStatInitializeRequestDto("u", 3, "1.2", true)),
                  R"({"userId":"u","userLevel":3,"buildVersion":"1.2","trackingEnabled":true})");
      },
      [] {
        // The value -2 checks that the sign survives the trip.
        EXPECT_EQ(RoundTrip(QuvixSdkAdapterStatEventRequestDto("s", "t", "st", "n", -2, "d")),
                  R"({"name":"n","type":"t","subtype":"st","section":"s","value":-2,"data":"d"})");
      },
      [] {
        EXPECT_EQ(RoundTrip(QuvixSdkAdapterSetStatusRequestDto("n", std::nullopt, 1)),
                  R"({"name":"n","status":null,"priority":1})");
      },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkChangeLanguageRequestDto{"de"}), R"({"lang":"de"})"); },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkAdapterGetFriendsRequestDto{}), "{}"); },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkAdapterAddToFavoritesRequestDto{}), "{}"); },
      [&] {
        EXPECT_EQ(RoundTrip(invite),
                  R"({"inviteText":"come","trackString":"t","base64image":"aGk=","gif":null,"video":null})");
      },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkAdapterJoinCommunityRequestDto("c")), R"({"community_id":"c"})"); },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkScheduleNotificationsRequestDto{}), R"({"notifications":[]})"); },
      [&] {
        EXPECT_EQ(RoundTrip(replace),
                  R"({"notifications":[{"Title":"T","Body":"B","ScheduledAt":"at","Subtitle":"S","Priority":null}]})");
      },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkShowLinkShareModalRequestDto{"l"}), R"({"Link":"l"})"); },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkUrlHashDto{"#h"}), R"({"hash":"#h"})"); },
      [] {
        EXPECT_EQ(RoundTrip(QuvixSdkSaveToClipboardRequestDto{"x", false}),
                  R"({"data":"x","showModalOnFail":false})");
      },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkGtmPushRequestDto{}), R"({"data":{}})"); },
      [&] { EXPECT_EQ(RoundTrip(vk), R"({"method":"VKWebAppInit","props":{"a":{"b":[1,2.5,null]}}})"); },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkCrazyGamesSdkRequestDto{"m", std::nullopt}), R"({"method":"m","props":null})"); },
      [&] {
        EXPECT_EQ(RoundTrip(auth), R"({"preferredSocials":["vk","ok"],"force":{"providerId":"vk"}})");
      },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkGetGameDocumentsRequestDto{"g"}), R"({"game":"g"})"); },
      [] { EXPECT_EQ(RoundTrip(QuvixSdkAcceptDocumentRequestDto{12}), R"({"documentVersionId":12})"); },
      [] {
        // Only the user id is given on construction. The attachment stays null and is still
        // written, ahead of the id.
        QuvixSupportRequestDto answer("u1");
        answer.Message = "help";
        EXPECT_EQ(RoundTrip(answer), R"({"attachment":null,"userId":"u1","message":"help"})");
      },
  };
  for (const auto& check : checks) check();
}

}  // namespace web_records_tests
