/*
 * Fills a store once from a JSON seed file. Stylists are added first, then follows, then posts
 * with their likes and comments, because KnownId refuses an id that has no account yet. The
 * records pass through the same field readers and look rules as requests do. SeedSamples turns
 * their RequestError into a runtime_error that names the file.
 */
#include "server/samples.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/fields.h"
#include "server/look.h"
#include "server/request_error.h"
#include "server/secrets.h"
#include "server/store.h"

namespace hemline::server {
namespace {

using nlohmann::json;

constexpr char kSeededMark[] = "samples seeded";
constexpr int kSecondsPerMinute = 60;
// A year is 525600 minutes, or 31536000 seconds, so the multiplications below fit in an int.
constexpr int kMaxMinutesAgo = 60 * 24 * 365;

// A missing list counts as empty. The reference leads into `seed` or to the static array, so the
// seed must stay alive while it is used.
const json& List(const json& seed, const char* name) {
  static const json kEmpty = json::array();
  auto found = seed.find(name);
  if (found == seed.end()) return kEmpty;
  if (!found->is_array()) throw RequestError(kBadRequest, fmt::format("{} must be a list", name));
  return *found;
}

std::string KnownId(const json& record, const char* name, Store& store) {
  auto id = ReadText(record, name, kMaxNameChars);
  if (!store.FindAccount(id))
    throw RequestError(kBadRequest, fmt::format("unknown stylist {}", id));
  return id;
}

void AddStylist(Store& store, const json& stylist) {
  auto id = ReadText(stylist, "user_id", kMaxNameChars);
  if (!IsWellFormedUserId(id)) throw RequestError(kBadRequest, fmt::format("bad user_id {}", id));
  // An id that already has an account is left untouched, and the rest of its record is not read.
  if (store.FindAccount(id)) return;
  auto name = ReadText(stylist, "name", kMaxNameChars);
  store.CreateAccount(id, name);
  store.ChangeAccount(id, name, ReadInt(stylist, "level", 1, kMaxLevel),
                      ReadText(stylist, "avatar", kMaxAvatarChars));
}

void AddFollow(Store& store, const json& follow) {
  auto follower = KnownId(follow, "follower", store);
  auto followee = KnownId(follow, "followee", store);
  // Toggling twice only when the first toggle undid an earlier line of the seed.
  if (!store.ToggleFollow(follower, followee)) store.ToggleFollow(follower, followee);
}

void AddPost(Store& store, const json& post, std::int64_t now) {
  auto author = KnownId(post, "user_id", store);
  auto text = ReadText(post, "text", kMaxTextChars);
  // A missing img becomes null, which NormalizeLook turns into the empty look.
  auto img = post.contains("img") ? post["img"] : json();
  auto look = NormalizeLook(img).dump();
  auto created = now - ReadInt(post, "minutes_ago", 0, kMaxMinutesAgo) * kSecondsPerMinute;
  auto id = store.Publish(author, text, look, created);
  for (const auto& liker : List(post, "liked_by")) {
    if (!liker.is_string()) throw RequestError(kBadRequest, "liked_by must hold ids");
    // The bare id is wrapped in an object so that KnownId can apply its length and account checks
    // to it.
    store.Like(KnownId(json{{"id", liker}}, "id", store), id);
  }
  for (const auto& comment : List(post, "comments")) {
    NewComment added{KnownId(comment, "user_id", store), ReadText(comment, "text", kMaxTextChars),
                     ReadText(comment, "reply_name", kMaxNameChars, true), 0};
    // Counted back from now, not from the post: a comment 10 minutes old on a post 30 minutes old
    // appears 20 minutes after it.
    added.created = now - ReadInt(comment, "minutes_ago", 0, kMaxMinutesAgo) * kSecondsPerMinute;
    store.AddComment(id, added);
  }
}

json ReadSeed(const std::filesystem::path& seed_file) {
  std::ifstream in(seed_file);
  if (!in) throw std::runtime_error(fmt::format("cannot read sample file {}", seed_file.string()));
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so fails
  // the check below.
  auto seed = json::parse(in, nullptr, false);
  if (!seed.is_object())
    throw std::runtime_error(
        fmt::format("sample file {} is not a JSON object", seed_file.string()));
  return seed;
}

}  // namespace

bool SeedSamples(Store& store, const std::filesystem::path& seed_file) {
  // Comes before the file is read, so once the mark is set the seed file may be gone.
  if (store.HasMark(kSeededMark)) return false;
  auto seed = ReadSeed(seed_file);
  // Oldest first, so that post ids grow with time as they do for real posts.
  std::vector<json> posts(List(seed, "posts").begin(), List(seed, "posts").end());
  // A missing or non-integer age sorts as 0 instead of throwing here; ReadInt in AddPost refuses
  // it later with a proper message.
  auto minutes_ago = [](const json& post) {
    auto found = post.find("minutes_ago");
    return found != post.end() && found->is_number_integer() ? found->get<long long>() : 0;
  };
  // Ages 90, 5, 30 are published as 90, 30, 5. The stable sort keeps file order for equal ages.
  std::stable_sort(posts.begin(), posts.end(),
                   [&](const json& a, const json& b) { return minutes_ago(a) > minutes_ago(b); });
  try {
    store.InTransaction([&] {
      // One time for the whole seed, so the ages stay exact relative to each other however long
      // the loading takes.
      const auto now = NowSeconds();
      for (const auto& stylist : List(seed, "stylists")) AddStylist(store, stylist);
      for (const auto& follow : List(seed, "follows")) AddFollow(store, follow);
      for (const auto& post : posts) AddPost(store, post, now);
      // Set last and in the same transaction as the content: if a record throws, this line is not
      // reached and the next start tries again.
      store.SetMark(kSeededMark);
    });
  } catch (const RequestError& error) {
    throw std::runtime_error(fmt::format("sample file {}: {}", seed_file.string(), error.what()));
  }
  return true;
}

}  // namespace hemline::server
