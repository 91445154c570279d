#pragma once
// The game server's messages: what the client posts to each path and what it reads from the
// reply's payload, plus the look records a post's picture travels as. Each record is written as a
// JSON object with one member per field, under the field's own name and in field order, so the
// order of the fields below is part of the protocol. A reply is read by member name; a member the
// reply lacks keeps the field's start value.
//
// Write and read them with server_json.h; call the server with server_call.h.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace hemline::game {

// ---- Look records: a posted look, as data rather than as a picture ----

// One extra model of a posted picture and its look snapshot.
struct NewModelList {
  std::string m_pos;  // "x,y,z" as the composer writes vectors
  std::string m_rot;
  std::string m_scale;  // a mirrored model has a negative x
  int index = 0;        // drawing order among the picture's children
  bool isIndex = false;
  std::vector<std::string> imagelist;    // sprite names of the image layers
  std::vector<std::string> objnamelist;  // names of the part objects
  std::vector<bool> objboollist;         // whether each part object is shown
};
BOOST_DESCRIBE_STRUCT(NewModelList, (),
                      (m_pos, m_rot, m_scale, index, isIndex, imagelist, objnamelist, objboollist))

// One sticker of a posted picture.
struct OrnList {
  std::string m_IconName;  // the sticker's sprite name
  std::string m_pos;
  std::string m_rot;
  std::string m_scale;
  int index = 0;
  bool isIndex = false;
};
BOOST_DESCRIBE_STRUCT(OrnList, (), (m_IconName, m_pos, m_rot, m_scale, index, isIndex))

// A posted look: the main model's snapshot, the extra models, the background and the stickers.
struct SendTweetParamImg {
  std::vector<std::string> imagelist;
  std::vector<std::string> objnamelist;
  std::vector<bool> objboollist;
  std::vector<NewModelList> ornmodellist;
  std::string imageBg;  // the background sprite name; empty for a text post
  double imageScreenW = 0;
  double imageScreenY = 0;
  double imagePosY = 0;  // the background's vertical position
  std::vector<OrnList> ornlist;
};
BOOST_DESCRIBE_STRUCT(SendTweetParamImg, (),
                      (imagelist, objnamelist, objboollist, ornmodellist, imageBg, imageScreenW,
                       imageScreenY, imagePosY, ornlist))

// The saved-look slots, kept locally as JSON text and never sent.
struct SendTweetParamImgList {
  int m_LockCount = 0;
  std::vector<int> m_UseList;
  std::vector<SendTweetParamImg> m_SendTweetParamImgList;
};
BOOST_DESCRIBE_STRUCT(SendTweetParamImgList, (), (m_LockCount, m_UseList, m_SendTweetParamImgList))

// The composer's saved model slots; the same form as the saved-look slots.
struct SaveImageRole {
  int m_LockCount = 0;
  std::vector<int> m_UseList;
  std::vector<SendTweetParamImg> m_SendTweetParamImgList;
};
BOOST_DESCRIBE_STRUCT(SaveImageRole, (), (m_LockCount, m_UseList, m_SendTweetParamImgList))

// ---- Requests ----

// "user/login": the saved id, "0" for a player who has none yet.
struct LoginParam {
  std::string user_id;
};
BOOST_DESCRIBE_STRUCT(LoginParam, (), (user_id))

// "user/info": whose profile. The only request that writes its id before the token.
struct GetPlayerDataParam {
  std::string user_id;
  std::string session_token;
};
BOOST_DESCRIBE_STRUCT(GetPlayerDataParam, (), (user_id, session_token))

// "user/info_change".
struct ChangePlayerBaseParam {
  std::string session_token;
  std::string name;
  int level = 0;
  std::string avatar;  // "head_" followed by the avatar number
};
BOOST_DESCRIBE_STRUCT(ChangePlayerBaseParam, (), (session_token, name, level, avatar))

// "user/follow": follows or unfollows the other player; the server decides which.
struct ConcernParam {
  std::string session_token;
  std::string user_id;
};
BOOST_DESCRIBE_STRUCT(ConcernParam, (), (session_token, user_id))

// "user/following" and "user/followers": whose list.
struct FansParam {
  std::string session_token;
  std::string user_id;
};
BOOST_DESCRIBE_STRUCT(FansParam, (), (session_token, user_id))

// "user/recommend": the player's own id.
struct InterestedParam {
  std::string session_token;
  std::string user_id;
};
BOOST_DESCRIBE_STRUCT(InterestedParam, (), (session_token, user_id))

// "user/find": the search puts the typed text into both fields.
struct FindPlayerParam {
  std::string session_token;
  std::string user_id;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(FindPlayerParam, (), (session_token, user_id, name))

// "tweets/following", "tweets/recommend" and "tweets/latest".
struct NewUserDataParam {
  std::string session_token;
};
BOOST_DESCRIBE_STRUCT(NewUserDataParam, (), (session_token))

// "tweets/publish". Takes the login token when it is made.
struct SendParam {
  struct SendTweetParam {
    std::string text;
    SendTweetParamImg img;
    BOOST_DESCRIBE_CLASS(SendTweetParam, (), (text, img), (), ())
  };

  SendParam();

  std::string session_token;
  SendTweetParam tweet;
};
BOOST_DESCRIBE_STRUCT(SendParam, (), (session_token, tweet))

// "tweets/like".
struct PlayerLikeParam {
  std::string session_token;
  std::string tweet_id;
};
BOOST_DESCRIBE_STRUCT(PlayerLikeParam, (), (session_token, tweet_id))

// "tweets/delete".
struct DeleDataParam {
  std::string session_token;
  std::string tweet_id;
};
BOOST_DESCRIBE_STRUCT(DeleDataParam, (), (session_token, tweet_id))

// "tweets/report".
struct ComplainParam {
  std::string session_token;
  std::string tweet_id;
  std::string reason;  // the reason picked on the options screen
  std::string desc;    // the player's own words
};
BOOST_DESCRIBE_STRUCT(ComplainParam, (), (session_token, tweet_id, reason, desc))

// "tweets/comment/get".
struct GetCommentParam {
  std::string session_token;
  std::string tweet_id;
};
BOOST_DESCRIBE_STRUCT(GetCommentParam, (), (session_token, tweet_id))

// "tweets/comment/publish".
struct SendConParam {
  struct SendPlayerData {
    std::string text;
    std::string reply_name;  // the player replied to; empty for a plain comment
    BOOST_DESCRIBE_CLASS(SendPlayerData, (), (text, reply_name), (), ())
  };

  std::string session_token;
  std::string tweet_id;
  SendPlayerData comment;
};
BOOST_DESCRIBE_STRUCT(SendConParam, (), (session_token, tweet_id, comment))

// ---- Replies ----

// "user/login": the login record.
struct ResLogin {
  std::string session_token;
  std::string name;
  std::string user_id;  // the player's own id
  std::string avatar;   // "head_" and a number; "0" or empty when the player has none
  int level = 0;
  std::vector<std::string> tweets;
};
BOOST_DESCRIBE_STRUCT(ResLogin, (), (session_token, name, user_id, avatar, level, tweets))

// "user/info_change".
struct ResChangePlayerBase {
  std::string name;
  int level = 0;
  std::string avatar;
};
BOOST_DESCRIBE_STRUCT(ResChangePlayerBase, (), (name, level, avatar))

// "user/follow": the follow flag after the request.
struct ResConcern {
  bool follow_success = false;
};
BOOST_DESCRIBE_STRUCT(ResConcern, (), (follow_success))

// One row of the people lists.
struct FansAndConUserData {
  std::string user_id;
  std::string name;
  std::string avatar;
  int level = 0;
  bool is_followed = false;
};
BOOST_DESCRIBE_STRUCT(FansAndConUserData, (), (user_id, name, avatar, level, is_followed))

// "user/following" and "user/followers" both answer in `followers`.
struct ResFansList {
  std::vector<FansAndConUserData> followers;
};
BOOST_DESCRIBE_STRUCT(ResFansList, (), (followers))

// "user/recommend".
struct ResInterested {
  std::vector<FansAndConUserData> recommend;
};
BOOST_DESCRIBE_STRUCT(ResInterested, (), (recommend))

// "user/find".
struct ResFindPlayer {
  struct FindPlayer {
    std::string name;
    std::string user_id;
    std::string avatar;
    int level = 0;
    bool is_followed = false;
    BOOST_DESCRIBE_CLASS(FindPlayer, (), (name, user_id, avatar, level, is_followed), (), ())
  };
  std::vector<FindPlayer> user_infos;
};
BOOST_DESCRIBE_STRUCT(ResFindPlayer, (), (user_infos))

// One post of the feed or of a profile.
struct PlayerSendData {
  struct PlayerComments {
    std::string comment_id;
    std::string user_id;
    std::string name;
    std::string text;
    std::string reply_name;
    BOOST_DESCRIBE_CLASS(PlayerComments, (), (comment_id, user_id, name, text, reply_name), (), ())
  };

  std::string tweet_id;
  std::string user_id;
  std::string name;
  std::string avatar;
  int level = 0;
  std::string text;
  bool is_followed = false;
  SendTweetParamImg img;
  int like_num = 0;
  bool is_like = false;     // the player liked it
  int timestamp_since = 0;  // minutes since it was posted
  std::vector<PlayerComments> comments;
};
BOOST_DESCRIBE_STRUCT(PlayerSendData, (),
                      (tweet_id, user_id, name, avatar, level, text, is_followed, img, like_num,
                       is_like, timestamp_since, comments))

// "user/info": a profile and its posts.
struct GetPlayerData {
  std::string name;
  std::string avatar;
  std::string user_id;
  int followers_num = 0;
  int following_num = 0;
  int likes_num = 0;
  bool is_followed = false;  // the player follows this user
  std::vector<PlayerSendData> tweets;
};
BOOST_DESCRIBE_STRUCT(GetPlayerData, (),
                      (name, avatar, user_id, followers_num, following_num, likes_num, is_followed,
                       tweets))

// "tweets/following", "tweets/recommend" and "tweets/latest".
struct GetNewUserData {
  std::vector<PlayerSendData> tweets;
};
BOOST_DESCRIBE_STRUCT(GetNewUserData, (), (tweets))

// One comment of a post.
struct ResComment {
  std::string comment_id;
  std::string user_id;
  std::string name;
  std::string text;
  std::string avatar;
  std::string reply_name;
  int timestamp_since = 0;  // minutes since it was written
};
BOOST_DESCRIBE_STRUCT(ResComment, (),
                      (comment_id, user_id, name, text, avatar, reply_name, timestamp_since))

struct ResConData {
  std::string user_id;  // the post's author
  std::vector<ResComment> comments;
};
BOOST_DESCRIBE_STRUCT(ResConData, (), (user_id, comments))

// "tweets/comment/get".
struct ResCon {
  ResConData tweet;
};
BOOST_DESCRIBE_STRUCT(ResCon, (), (tweet))

// The reply of a path whose payload is not read: only success matters.
struct NoReply {};
BOOST_DESCRIBE_STRUCT(NoReply, (), ())

}  // namespace hemline::game
