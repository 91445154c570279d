#pragma once
// An advert kit and a social kit for tests of the bridges. Like the real ones they answer only
// from Poll, never inside the call that caused the answer; the test decides how loads and
// showings end.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ad_kit.h"
#include "platform/social_kit.h"

namespace hemline::game::testing {

class FakeAdKit final : public platform::AdKit {
 public:
  using Format = platform::AdFormat;
  enum class ShowEnd { kRewardThenHidden, kHidden, kDisplayFailed };

  // How loads and showings of a format end from now on; loads succeed and showings end with the
  // reward unless told otherwise.
  std::map<Format, bool> loads_fail;
  std::map<Format, ShowEnd> show_end;
  // What the wrapper asked for, in order, with the clock reading of each load.
  std::vector<std::pair<Format, std::string>> shows;
  std::vector<std::pair<Format, double>> loads;
  std::function<double()> clock = [] { return 0.0; };
  std::string key;

  // Makes a format ready or not at once, whatever its loads did.
  void SetReady(Format format, bool ready) { ready_[format] = ready; }

  void SetSdkKey(std::string sdk_key) override { key = std::move(sdk_key); }
  void Initialize(platform::Owner owner, std::function<void()> initialized) override {
    Later([this, owner, initialized] {
      initialized_ = true;
      if (owner.Alive() && initialized) initialized();
    });
  }
  bool IsInitialized() const override { return initialized_; }
  void AddListener(Format format, platform::Owner owner, platform::AdListener listener) override {
    listeners_[format].push_back({owner, std::move(listener)});
  }
  void Load(Format format, std::string_view unit) override {
    loads.emplace_back(format, clock());
    std::string id(unit);
    Later([this, format, id] {
      if (loads_fail[format]) {
        Each(format, [&](auto& l) {
          if (l.load_failed) l.load_failed(id, {204, "no fill"});
        });
      } else {
        ready_[format] = true;
        Each(format, [&](auto& l) {
          if (l.loaded) l.loaded(id, {});
        });
      }
    });
  }
  bool IsReady(Format format, std::string_view) const override {
    auto it = ready_.find(format);
    return it != ready_.end() && it->second;
  }
  void Show(Format format, std::string_view unit) override {
    shows.emplace_back(format, std::string(unit));
    ready_[format] = false;
    std::string id(unit);
    const ShowEnd end = show_end.contains(format) ? show_end[format] : ShowEnd::kRewardThenHidden;
    Later([this, format, id, end] {
      if (end == ShowEnd::kDisplayFailed) {
        Each(format, [&](auto& l) {
          if (l.display_failed) l.display_failed(id, {-1, "x"}, {});
        });
        return;
      }
      Each(format, [&](auto& l) {
        if (l.displayed) l.displayed(id, {});
      });
      if (end == ShowEnd::kRewardThenHidden && format == Format::kRewarded)
        Each(format, [&](auto& l) {
          if (l.reward_received) l.reward_received(id, {"coin", 1}, {});
        });
      Each(format, [&](auto& l) {
        if (l.hidden) l.hidden(id, {});
      });
    });
  }
  void Poll() override {
    std::vector<std::function<void()>> due;
    due.swap(queue_);
    for (auto& step : due) step();
  }

 private:
  struct Listening {
    platform::Owner owner;
    platform::AdListener listener;
  };
  void Later(std::function<void()> step) { queue_.push_back(std::move(step)); }
  template <class Call>
  void Each(Format format, Call call) {
    std::vector<Listening> listening = listeners_[format];
    for (auto& entry : listening)
      if (entry.owner.Alive()) call(entry.listener);
  }

  bool initialized_ = false;
  std::map<Format, bool> ready_;
  std::map<Format, std::vector<Listening>> listeners_;
  std::vector<std::function<void()>> queue_;
};

class FakeSocialKit final : public platform::SocialKit {
 public:
  std::string link;  // the deferred app link's target the kit will report

  void Initialize(platform::Owner owner, std::function<void()> done) override {
    queue_.push_back([this, owner, done] {
      initialized_ = true;
      if (owner.Alive()) done();
    });
  }
  bool IsInitialized() const override { return initialized_; }
  void FetchDeferredAppLink(platform::Owner owner,
                            std::function<void(const platform::AppLinkData&)> result) override {
    queue_.push_back([this, owner, result] {
      if (owner.Alive()) result({link});
    });
  }
  void Poll() override {
    std::vector<std::function<void()>> due;
    due.swap(queue_);
    for (auto& step : due) step();
  }

 private:
  bool initialized_ = false;
  std::vector<std::function<void()>> queue_;
};

}  // namespace hemline::game::testing
