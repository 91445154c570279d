/*
 * Plays the part of an advert network with a built-in advert. Load, Show and the player's replies
 * change the shared State, and listeners hear of it from work queued there, which Poll() runs. A
 * unit has to be loaded before it can be shown, and each load serves one showing. In manual mode a
 * presenter shows the advert and the player closes it; the reward and skip modes play the showing
 * through by themselves.
 */
#include "platform/desktop/house_ads.h"

#include <spdlog/spdlog.h>

#include <set>
#include <utility>
#include <vector>

namespace hemline::platform::desktop {
namespace {

constexpr std::string_view kNetwork = "House";
// A close that lands in the frame the countdown ends still counts as watched.
constexpr double kCloseTolerance = 0.1;

bool Offered(AdFormat format) {
  return format == AdFormat::kRewarded || format == AdFormat::kInterstitial;
}

using UnitKey = std::pair<AdFormat, std::string>;

}  // namespace

std::optional<AdsMode> AdsModeNamed(std::string_view name) {
  if (name == "reward") return AdsMode::kReward;
  if (name == "skip") return AdsMode::kSkip;
  if (name == "nofill") return AdsMode::kNoFill;
  if (name == "fail") return AdsMode::kFail;
  if (name == "manual") return AdsMode::kManual;
  return std::nullopt;
}

struct HouseAds::State {
  HouseAdsOptions options;
  bool initialized = false;

  struct Listening {
    AdFormat format;
    Owner owner;
    AdListener listener;
  };
  std::vector<Listening> listeners;

  // Work waiting for a later Poll: at once (due 0) or after a delay.
  struct Due {
    double at;
    std::function<void()> run;
  };
  std::vector<Due> queue;

  // A unit is in at most one of these sets: Load puts it in the first, the end of the load moves
  // it to the second, and Show takes it out.
  std::set<UnitKey> loading;
  std::set<UnitKey> ready;

  struct Screen {
    std::uint64_t id;
    AdFormat format;
    std::string unit;
    double started;
    bool presented = false;  // on the presenter's screen, waiting for the player
  };
  // Set from Show until the close, which keeps it to one advert at a time. Each showing takes a
  // new id, so a late reply to an earlier one matches nothing.
  std::optional<Screen> showing;
  std::uint64_t next_showing = 1;

  HouseAdPresenter* presenter = nullptr;  // not owned; used only while its owner lives
  Owner presenter_owner = Owner::Forever();

  void Later(std::function<void()> run, double delay = 0) {
    queue.push_back({delay > 0 ? options.clock() + delay : 0, std::move(run)});
  }

  AdInfo Info(const std::string& unit) const {
    return {unit, "", std::string(kNetwork), "house", 0.0};
  }

  // Calls one callback of every living listener of the format.
  template <typename Member, typename... Args>
  void Raise(AdFormat format, Member member, const Args&... args) {
    const std::vector<Listening> current = listeners;  // a callback may add listeners
    for (const Listening& l : current) {
      // The owner is asked just before each call, since an earlier callback in this loop may have
      // ended it.
      if (l.format == format && l.owner.Alive() && l.listener.*member)
        (l.listener.*member)(args...);
    }
  }

  void FailDisplay(AdFormat format, const std::string& unit, int code, std::string message) {
    Later([this, format, unit, code, message = std::move(message)] {
      Raise(format, &AdListener::display_failed, unit, AdError{code, message}, Info(unit));
    });
  }

  void Display(const Screen& screen) {
    Later([this, screen] {
      Raise(screen.format, &AdListener::displayed, screen.unit, Info(screen.unit));
      Raise(screen.format, &AdListener::revenue_paid, screen.unit, Info(screen.unit));
    });
  }

  // Ends the showing `id`, with its reward when `watched`; later calls for it do nothing.
  void Close(std::uint64_t id, bool watched) {
    if (!showing || showing->id != id) return;
    const Screen screen = *showing;
    // Cleared at once while the callbacks wait in the queue, so a second close with the same id
    // finds nothing to end and cannot pay the reward twice.
    showing.reset();
    Later([this, screen, watched] {
      if (watched && screen.format == AdFormat::kRewarded) {
        Raise(screen.format, &AdListener::reward_received, screen.unit, AdReward{"reward", 1},
              Info(screen.unit));
      }
      Raise(screen.format, &AdListener::hidden, screen.unit, Info(screen.unit));
    });
  }

  void Click(std::uint64_t id) {
    if (!showing || showing->id != id) return;
    const Screen screen = *showing;
    Later([this, screen] {
      Raise(screen.format, &AdListener::clicked, screen.unit, Info(screen.unit));
    });
  }

  HouseAdReplies RepliesFor(std::uint64_t id, const std::shared_ptr<State>& self) {
    // The presenter may keep its replies longer than the adverts exist. A weak pointer makes a
    // late press do nothing, without keeping State alive.
    std::weak_ptr<State> weak = self;
    return {
        [weak, id] {
          if (auto state = weak.lock()) state->Click(id);
        },
        [weak, id] {
          auto state = weak.lock();
          if (!state || !state->showing || state->showing->id != id) return;
          const double open_for = state->options.clock() - state->showing->started;
          // With a countdown of 5 seconds, a close after 4.95 comes to 5.05 and counts as watched;
          // one after 4.5 comes to 4.6 and does not.
          state->Close(id, open_for + kCloseTolerance >= state->options.countdown_seconds);
        },
    };
  }

  void Present(const Screen& screen, const std::shared_ptr<State>& self) {
    if (!presenter || !presenter_owner.Alive()) {
      // Show has already recorded this showing. Left in place, it would have every later Show
      // turned away because another advert is showing.
      showing.reset();
      FailDisplay(screen.format, screen.unit, kAdDisplayFailed, "no screen to show the advert on");
      return;
    }
    // This and the queued display come before the presenter is called, because it may reply at
    // once: a close then finds its showing, and `hidden` is queued behind `displayed`.
    showing->presented = true;
    Display(screen);
    presenter->Present({screen.format, options.countdown_seconds}, RepliesFor(screen.id, self));
  }

  // Takes the work that is due, in the order it was queued; work queued meanwhile waits.
  std::vector<std::function<void()>> TakeDue() {
    // At time 10, items due at 0, 12.5 and 0 give the first and third to run and leave the second
    // queued. The functions are moved out, so work that calls Later() while running does not
    // disturb the list being run.
    const double now = options.clock();
    std::vector<std::function<void()>> due;
    std::vector<Due> waiting;
    for (Due& item : queue) {
      if (item.at <= now) {
        due.push_back(std::move(item.run));
      } else {
        waiting.push_back(std::move(item));
      }
    }
    queue = std::move(waiting);
    return due;
  }
};

HouseAds::HouseAds(HouseAdsOptions options) : state_(std::make_shared<State>()) {
  state_->options = std::move(options);
}

HouseAds::~HouseAds() = default;

void HouseAds::SetSdkKey(std::string) {
  // The house advert needs no key, and keeps none.
}

void HouseAds::Initialize(Owner owner, std::function<void()> initialized) {
  // A plain pointer is enough here, as the queue holding this work is itself part of State. The
  // kit counts as started even when the caller has gone.
  state_->Later([state = state_.get(), owner = std::move(owner), done = std::move(initialized)] {
    state->initialized = true;
    spdlog::info("adverts: the house advert kit has started");
    if (owner.Alive() && done) done();
  });
}

bool HouseAds::IsInitialized() const { return state_->initialized; }

void HouseAds::AddListener(AdFormat format, Owner owner, AdListener listener) {
  state_->listeners.push_back({format, std::move(owner), std::move(listener)});
}

void HouseAds::Load(AdFormat format, std::string_view unit_view) {
  State& state = *state_;
  const std::string unit(unit_view);
  const UnitKey key{format, unit};
  if (!Offered(format)) {
    state.Later([&state, format, unit] {
      state.Raise(format, &AdListener::load_failed, unit,
                  AdError{kAdFormatNotOffered, "this format is not offered on the desktop"});
    });
    return;
  }
  // A repeated load is dropped without a callback of its own; the one under way or ready stands
  // for it.
  if (state.loading.contains(key) || state.ready.contains(key)) return;
  state.loading.insert(key);
  state.Later(
      [&state, format, unit, key] {
        // Taken out on both paths, so a unit that got no fill can be loaded again. The mode is
        // read now, at the end of the load, so a switch thrown meanwhile counts.
        state.loading.erase(key);
        if (state.options.mode == AdsMode::kNoFill) {
          state.Raise(format, &AdListener::load_failed, unit, AdError{kAdNoFill, "no fill"});
          return;
        }
        state.ready.insert(key);
        state.Raise(format, &AdListener::loaded, unit, state.Info(unit));
      },
      state.options.load_seconds);
}

bool HouseAds::IsReady(AdFormat format, std::string_view unit) const {
  // The no-fill mode hides loaded adverts without dropping them; they are ready again once the
  // mode changes.
  return state_->options.mode != AdsMode::kNoFill &&
         state_->ready.contains({format, std::string(unit)});
}

void HouseAds::Show(AdFormat format, std::string_view unit_view) {
  State& state = *state_;
  const std::string unit(unit_view);
  if (state.showing) {
    state.FailDisplay(format, unit, kAdDisplayFailed, "another advert is showing");
    return;
  }
  if (!IsReady(format, unit)) {
    state.FailDisplay(format, unit, kAdNotReady, "no advert is ready for this unit");
    return;
  }
  // Used up before the mode is looked at, so a display that fails also costs the advert and the
  // unit needs a new Load.
  state.ready.erase({format, unit});
  if (state.options.mode == AdsMode::kFail) {
    state.FailDisplay(format, unit, kAdDisplayFailed, "the advert failed to display");
    return;
  }
  const State::Screen screen{state.next_showing++, format, unit, state.options.clock(), false};
  state.showing = screen;
  switch (state.options.mode) {
    case AdsMode::kManual:
      state.Present(screen, state_);
      return;
    case AdsMode::kReward:
    case AdsMode::kSkip:
      // No presenter is involved: the next Poll() raises `displayed` and then runs the close,
      // which queues `hidden` for the Poll() after that.
      state.Display(screen);
      // Queued behind the display, so it lands on the frame after it.
      state.Later([&state, id = screen.id, watched = state.options.mode == AdsMode::kReward] {
        state.Close(id, watched);
      });
      return;
    case AdsMode::kNoFill:
    case AdsMode::kFail:
      return;  // handled above
  }
}

void HouseAds::Poll() {
  State& state = *state_;
  // A screen that went away without closing its advert closes it unwatched.
  if (state.showing && state.showing->presented && !state.presenter_owner.Alive()) {
    // Comes before TakeDue, so that `hidden` goes out in this same Poll().
    state.Close(state.showing->id, false);
  }
  for (std::function<void()>& run : state.TakeDue()) run();
  // Done last, when no callback is running any more, and it also catches owners that ended during
  // this Poll().
  std::erase_if(state_->listeners, [](const State::Listening& l) { return !l.owner.Alive(); });
}

void HouseAds::SetMode(AdsMode mode) { state_->options.mode = mode; }

AdsMode HouseAds::Mode() const { return state_->options.mode; }

void HouseAds::SetPresenter(HouseAdPresenter& presenter, Owner owner) {
  // Only the address is kept, so the presenter has to exist for as long as its owner counts as
  // alive.
  state_->presenter = &presenter;
  state_->presenter_owner = std::move(owner);
}

bool HouseAds::Showing() const { return state_->showing.has_value(); }

}  // namespace hemline::platform::desktop
