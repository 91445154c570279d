#pragma once
// The social screens for the screen tour. The feed, a profile and the comments are copies the
// social host makes, and the post composer a fixed screen under it, so the view manager cannot
// open them by name: these open each the way the game does, against a game server of the
// benchmark's own that holds many picture posts.

#include <filesystem>
#include <memory>
#include <string>

namespace hemline::server {
class GameServer;
}
namespace hemline::game {
class ViewBase;
class SocialDataView;
class DressUpView;
}  // namespace hemline::game

namespace hemline::bench {

// A game server on loopback holding `posts` picture posts by a dozen stylists, each post one of
// the built sample looks in turn, with a few likes and comments.
class SocialServer {
 public:
  SocialServer(const std::filesystem::path& samples, int posts);
  ~SocialServer();
  SocialServer(const SocialServer&) = delete;
  SocialServer& operator=(const SocialServer&) = delete;

  std::string url() const;
  int posts() const { return posts_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<server::GameServer> server_;
  int posts_ = 0;
};

// Each opens a screen as a player's tap does and returns it, or nullptr when it cannot be had.
game::SocialDataView* OpenFeed();                               // the bottom bar's social tab
game::ViewBase* OpenPosterProfile(game::SocialDataView& feed);  // a card's avatar
game::ViewBase* OpenPostComments(game::SocialDataView& feed);   // a card's comments button
// The dress-up screen in post mode, as the new-post screen's picture button opens it.
game::DressUpView* OpenDressUpForPost();
// That screen's Next: the composer with the current look.
game::ViewBase* OpenComposer(game::DressUpView& dress_up);

// Closes a screen opened above: a copy is destroyed, the composer hidden; views the manager
// opened are left to the tour.
void CloseSocialScreen(game::ViewBase& view);

// The latest posts tab, loaded from the start.
void ShowLatest(game::SocialDataView& feed);
// How far the feed has come: the number of posts its cards have reached.
int PostsReached(const game::SocialDataView& feed);
// Scrolls the feed's list on by `pixels`, as a finger's fling would.
void ScrollFeed(game::SocialDataView& feed, float pixels);

}  // namespace hemline::bench
