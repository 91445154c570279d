#pragma once
// A typed server call: each path with the request it takes and the reply it gives, and one call
// that writes the request, posts it and reads the reply, so a screen's request is one line:
//
//   CallServer(server_routes::kFollow, ConcernParam{token, id},
//              [this](const ResConcern& reply) { SetFollowed(reply.follow_success); });
//
// A reply that cannot be read as its record counts as a failure, and so does a null payload where
// a reply record is expected.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "game/app/net/http_server_manager.h"
#include "game/app/net/server_json.h"
#include "game/app/net/server_records.h"

namespace hemline::game {

template <class Request, class Reply>
struct ServerRoute {
  std::string_view path;
};

namespace server_routes {
inline constexpr ServerRoute<LoginParam, ResLogin> kLogin{"user/login"};
inline constexpr ServerRoute<GetPlayerDataParam, GetPlayerData> kPlayerInfo{"user/info"};
inline constexpr ServerRoute<ChangePlayerBaseParam, ResChangePlayerBase> kInfoChange{
    "user/info_change"};
inline constexpr ServerRoute<ConcernParam, ResConcern> kFollow{"user/follow"};
inline constexpr ServerRoute<FansParam, ResFansList> kFollowing{"user/following"};
inline constexpr ServerRoute<FansParam, ResFansList> kFollowers{"user/followers"};
inline constexpr ServerRoute<InterestedParam, ResInterested> kRecommendPeople{"user/recommend"};
inline constexpr ServerRoute<FindPlayerParam, ResFindPlayer> kFindPlayer{"user/find"};
inline constexpr ServerRoute<NewUserDataParam, GetNewUserData> kFeedFollowing{"tweets/following"};
inline constexpr ServerRoute<NewUserDataParam, GetNewUserData> kFeedRecommend{"tweets/recommend"};
inline constexpr ServerRoute<NewUserDataParam, GetNewUserData> kFeedLatest{"tweets/latest"};
inline constexpr ServerRoute<SendParam, NoReply> kPublish{"tweets/publish"};
inline constexpr ServerRoute<PlayerLikeParam, NoReply> kLike{"tweets/like"};
inline constexpr ServerRoute<DeleDataParam, NoReply> kDeletePost{"tweets/delete"};
inline constexpr ServerRoute<ComplainParam, NoReply> kReport{"tweets/report"};
inline constexpr ServerRoute<GetCommentParam, ResCon> kComments{"tweets/comment/get"};
inline constexpr ServerRoute<SendConParam, NoReply> kSendComment{"tweets/comment/publish"};
}  // namespace server_routes

inline constexpr std::string_view kPostMethod = "POST";
inline constexpr std::string_view kNullPayload = "null";

// Posts `request` to the route's path; `done` gets the reply record, `failed` (when given) runs
// when no reply record came: no client, no answer, a time-out, an error status, a null payload or
// an unreadable reply.
template <class Request, class Reply, class Done>
requires std::invocable<Done&, const Reply&>
void CallServer(ServerRoute<Request, Reply> route, const std::type_identity_t<Request>& request,
                Done done, ServerFailed failed = {}) {
  HttpServerManager* client = HttpServerManager::Instance();
  if (!client) {
    engine::log::Error("CallServer: no server client for {}", route.path);
    if (failed) failed(ServerFailure{0, "no server client"});
    return;
  }
  auto read = [path = route.path, done = std::move(done), failed](const std::string& payload) {
    if constexpr (!std::is_same_v<Reply, NoReply>) {
      if (payload == kNullPayload) {
        engine::log::Error("CallServer: {} answered with no payload", path);
        if (failed) failed(ServerFailure{200, "no payload"});
        return;
      }
    }
    Reply reply{};
    std::string error;
    if (!ReadServerJson(payload, reply, &error)) {
      engine::log::Error("CallServer: the reply of {} does not read: {}", path, error);
      if (failed) failed(ServerFailure{200, error});
      return;
    }
    done(reply);
  };
  client->ConnectServer(WriteServerJson(request), std::string(route.path), std::string(kPostMethod),
                        std::move(read), std::move(failed));
}

}  // namespace hemline::game
