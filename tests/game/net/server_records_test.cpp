// The wire form of the server records: member names and order, and how replies are read.

#include "game/app/net/server_records.h"

#include <gtest/gtest.h>

#include "game/app/net/server_json.h"

namespace hemline::game {
namespace {

// Whole strings are compared, so a renamed, reordered or added member fails, and so does a number
// written in quotes. The brace lists fill the members in declaration order, which is the order on
// the wire here.
TEST(ServerRecords, RequestsWriteTheirMembersInProtocolOrder) {
  EXPECT_EQ(WriteServerJson(LoginParam{"0"}), R"({"user_id":"0"})");
  EXPECT_EQ(WriteServerJson(GetPlayerDataParam{"42", "t"}),
            R"({"user_id":"42","session_token":"t"})");
  EXPECT_EQ(WriteServerJson(ChangePlayerBaseParam{"t", "Ann", 3, "head_1005"}),
            R"({"session_token":"t","name":"Ann","level":3,"avatar":"head_1005"})");
  EXPECT_EQ(WriteServerJson(FindPlayerParam{"t", "x", "x"}),
            R"({"session_token":"t","user_id":"x","name":"x"})");
  EXPECT_EQ(WriteServerJson(ComplainParam{"t", "9", "spam", "words"}),
            R"({"session_token":"t","tweet_id":"9","reason":"spam","desc":"words"})");
  // The inner braces fill the nested comment, which is written as an object of its own, not
  // flattened into the request.
  SendConParam comment{"t", "9", {"hi", "Bo"}};
  EXPECT_EQ(WriteServerJson(comment),
            R"({"session_token":"t","tweet_id":"9","comment":{"text":"hi","reply_name":"Bo"}})");
}

// Members left unset are written as well: empty lists as [] and floats as 0.0. The adjacent raw
// strings join into one text without spaces or line breaks between them.
TEST(ServerRecords, APostCarriesItsLookAsNestedData) {
  SendParam post;
  post.session_token = "t";
  post.tweet.text = "look";
  post.tweet.img.imageBg = "bg_1";
  post.tweet.img.objboollist = {true, false};
  // Position, rotation and scale travel as comma-separated text, not as arrays, so the minus sign
  // in "-1,1,1" must come through unchanged.
  post.tweet.img.ornlist.push_back(OrnList{"star", "1,2,0", "0,0,0", "-1,1,1", 2, true});
  EXPECT_EQ(WriteServerJson(post),
            R"({"session_token":"t","tweet":{"text":"look","img":{"imagelist":[],"objnamelist":[],)"
            R"("objboollist":[true,false],"ornmodellist":[],"imageBg":"bg_1","imageScreenW":0.0,)"
            R"("imageScreenY":0.0,"imagePosY":0.0,"ornlist":[{"m_IconName":"star","m_pos":"1,2,0",)"
            R"("m_rot":"0,0,0","m_scale":"-1,1,1","index":2,"isIndex":true}]}}})");
}

TEST(ServerRecords, ConversionsOfMismatchedReplyFields) {
  struct Case {
    const char* payload;
    int level;
    std::string avatar;
  };
  // A number in quotes is read as a number, so "12" gives 12, while an empty string or a word
  // gives 0. A number where text is expected becomes its digits, 1005 to "1005" and -3 to "-3".
  // Null and missing members both end as the default.
  const Case cases[] = {
      {R"({"level":"12","avatar":"head_1"})", 12, "head_1"},
      {R"({"level":"","avatar":"x"})", 0, "x"},
      {R"({"level":"twelve"})", 0, ""},
      {R"({"level":7,"avatar":1005})", 7, "1005"},
      {R"({"level":null,"avatar":null})", 0, ""},
      {R"({"avatar":-3})", 0, "-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload);
    // A new record for each case, so a default seen below cannot be left over from the case
    // before.
    ResChangePlayerBase reply;
    ASSERT_TRUE(ReadServerJson(c.payload, reply));
    EXPECT_EQ(reply.level, c.level);
    EXPECT_EQ(reply.avatar, c.avatar);
  }
}

// The same conversions hold inside a list: the id 77 becomes "77" and the level "4" becomes 4. The
// unknown member "extra" is skipped, and the comments, which are not in the text, read as an empty
// list.
TEST(ServerRecords, ConversionsReachNestedRecordsAndLists) {
  GetNewUserData feed;
  ASSERT_TRUE(ReadServerJson(
      R"({"tweets":[{"tweet_id":77,"level":"4","img":{"imageBg":"bg"},"extra":1}]})", feed));
  ASSERT_EQ(feed.tweets.size(), 1u);
  EXPECT_EQ(feed.tweets[0].tweet_id, "77");
  EXPECT_EQ(feed.tweets[0].level, 4);
  EXPECT_EQ(feed.tweets[0].img.imageBg, "bg");
  EXPECT_TRUE(feed.tweets[0].comments.empty());
}

// An absent list is not an error, so callers can loop over it without a check. A reply type
// without members accepts even a bare null.
TEST(ServerRecords, MissingListsReadEmpty) {
  GetNewUserData feed;
  ASSERT_TRUE(ReadServerJson("{}", feed));
  EXPECT_TRUE(feed.tweets.empty());
  ResFansList following;
  ASSERT_TRUE(ReadServerJson(R"({"followers":[{"user_id":"5","is_followed":true}]})", following));
  ASSERT_EQ(following.followers.size(), 1u);
  EXPECT_TRUE(following.followers[0].is_followed);
  NoReply nothing;
  EXPECT_TRUE(ReadServerJson("null", nothing));
}

// An object cannot be turned into a string, so the read fails instead of leaving a default. The
// error text is optional, and only its mention of the member is checked, not its wording.
TEST(ServerRecords, AReplyThatCannotFitIsRefused) {
  ResLogin login;
  std::string error;
  EXPECT_FALSE(ReadServerJson(R"({"name":{"first":"Ann"}})", login, &error));
  EXPECT_NE(error.find("name"), std::string::npos);
  EXPECT_FALSE(ReadServerJson("not json", login));
}

TEST(ServerRecords, SavedLookListsRoundTrip) {
  SendTweetParamImgList slots;
  slots.m_LockCount = 2;
  slots.m_UseList = {0, 1};
  slots.m_SendTweetParamImgList.resize(1);
  slots.m_SendTweetParamImgList[0].ornmodellist.push_back(
      NewModelList{"0,0,0", "0,0,0", "1,1,1", 1, false, {"a"}, {"b"}, {true}});
  SendTweetParamImgList back;
  ASSERT_TRUE(ReadServerJson(WriteServerJson(slots), back));
  // The written forms are compared instead of the records. That alone would miss a member the
  // writer leaves out, since both texts would lack it, so the next line checks one deeply nested
  // value directly.
  EXPECT_EQ(WriteServerJson(back), WriteServerJson(slots));
  EXPECT_EQ(back.m_SendTweetParamImgList[0].ornmodellist[0].objboollist, std::vector<bool>{true});
}

}  // namespace
}  // namespace hemline::game
