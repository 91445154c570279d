/*
 * Fills a game server of its own with sample picture posts, then opens and scrolls the social
 * screens through the game's own host, view manager and buttons. SocialServer prepares the data
 * and must outlive the screens' requests to it. The profile and the comments both start from the
 * first post in the game's shared list, so the feed has to have loaded before they can open. The
 * composer is reached by way of the dress-up screen. Openers return nullptr when something they
 * need is absent.
 */
#include "bench/social_tour.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/view/view_data.h"
#include "game/app/view/view_manager.h"
#include "game/dressup/dress_up_view.h"
#include "game/menu/screen_links.h"
#include "game/social/social_common.h"
#include "game/social/social_data_view.h"
#include "game/social/view_contr.h"
#include "server/game_server.h"
#include "server/samples.h"
#include "server/store.h"

namespace hemline::bench {

namespace {

constexpr char kDatabaseName[] = "server.db";
constexpr int kSecondsBetweenPosts = 90;

// The process id keeps benchmarks running side by side apart, but within one process the name is
// the same each time, so only one SocialServer may live at once.
std::filesystem::path ServerFolder() {
  return std::filesystem::temp_directory_path() /
         ("hemline-bench-social-" + std::to_string(getpid()));
}

// The sample seed's posts published again and again, newest last, until there are `posts`.
void FillWithSampleLooks(server::Store& store, const std::filesystem::path& samples, int posts) {
  std::ifstream file(samples);
  const nlohmann::json seed = nlohmann::json::parse(file);
  const auto& looks = seed.at("posts");
  // Guards the remainder below, which would divide by zero on an empty list.
  if (looks.empty()) throw std::runtime_error("the sample seed holds no posts");
  // The seed's own posts are already in the store, so only the difference is added: 300 posts from
  // a seed of 12 means 288 more. A seed as large as the request adds none.
  const int more = posts - static_cast<int>(looks.size());
  const auto now = server::NowSeconds();
  store.InTransaction([&] {
    for (int i = 0; i < more; ++i) {
      const auto& sample = looks[static_cast<std::size_t>(i) % looks.size()];
      // Counts back from now: with 288 to add, the first is dated 25,920 seconds ago and the last
      // 90 seconds ago. The look is stored as JSON text.
      store.Publish(sample.at("user_id").get<std::string>(), sample.at("text").get<std::string>(),
                    sample.at("img").dump(), now - (more - i) * kSecondsBetweenPosts);
    }
  });
}

game::SocialDataView* LiveFeed() {
  game::ViewContr* host = game::ViewContr::Instance.Get();
  return host ? host->m_Social.Get() : nullptr;
}

// Points into the shared list itself, so use the result before the list next changes.
const game::PlayerSendData* FirstLoadedPost() {
  const auto& posts = game::PlayerServerData::m_PlayerSendDataList;
  return posts.empty() ? nullptr : &posts.front();
}

}  // namespace

SocialServer::SocialServer(const std::filesystem::path& samples, int posts)
    : folder_(ServerFolder()), posts_(posts) {
  // Clears what an earlier process with the same id may have left.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  {
    // The inner scope closes this store before the server opens the folder.
    server::Store store(folder_ / kDatabaseName);
    server::SeedSamples(store, samples);
    FillWithSampleLooks(store, samples, posts);
  }
  server::ServerOptions options;
  options.data_dir = folder_;
  options.port = 0;
  server_ = std::make_unique<server::GameServer>(options);
  server_->Start();
}

// The server stops before its files go. The error code keeps a failed removal from throwing out of
// the destructor.
SocialServer::~SocialServer() {
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string SocialServer::url() const { return server_->BaseUrl(); }

game::SocialDataView* OpenFeed() {
  game::ViewBase* feed = game::screen_links::CloneFeed();
  if (!feed) return nullptr;
  // Asks the host for its feed only after Open, rather than casting the view that was cloned.
  feed->Open();
  return LiveFeed();
}

game::ViewBase* OpenPosterProfile(game::SocialDataView& feed) {
  const game::PlayerSendData* post = FirstLoadedPost();
  return post ? game::OpenProfile(post->user_id, &feed) : nullptr;
}

game::ViewBase* OpenPostComments(game::SocialDataView& feed) {
  game::ViewContr* host = game::ViewContr::Instance.Get();
  const game::PlayerSendData* post = FirstLoadedPost();
  // Checked before the feed is hidden, so that a refusal here leaves it showing.
  if (!host || !post) return nullptr;
  auto data = std::make_shared<game::ViewData>();
  data->TweetId = post->tweet_id;
  data->ConName = post->name;
  data->m_UpView = &feed;
  feed.gameObject().SetActive(false);
  game::ViewBase* comments = nullptr;
  // The callback writes to locals by reference, so it relies on CreateView running it before
  // returning.
  host->CreateView(host->m_ConmmentView.Get(), [&](engine::GameObject& clone) {
    comments = clone.GetComponent<game::ViewBase>();
    if (comments) comments->Open(data);
  });
  return comments;
}

game::DressUpView* OpenDressUpForPost() {
  game::ViewManager* manager = game::ViewManager::Instance();
  if (!manager) return nullptr;
  auto data = std::make_shared<game::ViewData>();
  data->DressOpenType = game::ViewData::DressViewOpenType::SendNewData;
  // The manager hands back only a screen it has just made: after the screens' tour the dress-up
  // screen is already made, so it is looked up once it is open.
  manager->OpenView<game::DressUpView>(data);
  game::DressUpView* dress_up = manager->GetView<game::DressUpView>();
  // A screen that exists but is not open counts as a failure.
  return dress_up && dress_up->GetStatu() == game::ViewStatu::开启 ? dress_up : nullptr;
}

// Returns the host's fixed screen, not a copy, which is how CloseSocialScreen can tell it by its
// address.
game::ViewBase* OpenComposer(game::DressUpView& dress_up) {
  game::ViewContr* host = game::ViewContr::Instance.Get();
  if (!host || !host->m_SetImageView || !dress_up.btnNext) return nullptr;
  dress_up.btnNext->Click();
  return host->m_SetImageView.Get();
}

void CloseSocialScreen(game::ViewBase& view) {
  game::ViewContr* host = game::ViewContr::Instance.Get();
  // Destroying the fixed composer would leave OpenComposer nothing to return on a later pass.
  if (host && &view == host->m_SetImageView.Get()) {
    view.gameObject().SetActive(false);
    return;
  }
  engine::Destroy(view.gameObject());
}

void ShowLatest(game::SocialDataView& feed) {
  if (feed.m_NewBtn) feed.m_NewBtn->Click();
}

// Counts cards, not stored posts, so even at listindex 0 the result is kCardCount.
int PostsReached(const game::SocialDataView& feed) {
  return feed.listindex + game::SocialDataView::kCardCount;
}

void ScrollFeed(game::SocialDataView& feed, float pixels) {
  if (!feed.m_DataContent) return;
  // Moves on from the present position and keeps x: at y 400, a step of 120 gives 520.
  const glm::vec2 at = feed.m_DataContent->anchoredPosition();
  feed.m_DataContent->SetAnchoredPosition({at.x, at.y + pixels});
}

}  // namespace hemline::bench
