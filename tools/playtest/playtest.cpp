// playtest: the real game with no window, on virtual time at 60 frames a second, played one
// command a line. Each command is answered by one JSON line on standard output; a script stops at
// its first failure.

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "answers.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/image.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/time/time_source.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_walker.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/studio/photo/photo_view.h"
#include "host/game_host.h"
#include "object_path.h"
#include "platform/file_io.h"
#include "random_play.h"
#include "screen_probe.h"

namespace {

using hemline::engine::GameObject;
using hemline::playtest::Failure;
using hemline::playtest::Json;
using hemline::playtest::kFrame;

// In virtual seconds, like every time in a script: a screen that never comes fails after about
// 1800 frames at 60 a second, however fast the machine runs them.
constexpr double kUntilLimit = 30;
// Taps and drags share this one pointer id, so a press, its moves and its release belong to one
// gesture. Each gesture lifts the finger before its command returns.
constexpr int kFinger = 0;

// The line without its comment, which `#` starts.
std::string WithoutComment(std::string line) {
  // The first `#` ends the line wherever it stands, so a text to type or to compare cannot hold
  // one. Random play relies on this: it writes lines such as "tap 5 6  # name", and only "tap 5 6
  // " is left to run.
  if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  return line;
}

// Splits at runs of white space and knows no quotes; arguments with spaces in them are read from
// the whole line by RestAfter instead. A blank line gives an empty list, which callers must sort
// out before Run, since that reads the first word unasked.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

double Number(const std::string& text) {
  try {
    std::size_t used = 0;
    double value = std::stod(text, &used);
    // stod stops at the first character it cannot use, so the count read is held against the
    // length: "12px" uses 2 of 4 and is refused. It also accepts "inf" and "nan", which the finite
    // check refuses. When stod itself throws, control falls through to the same Failure below.
    if (used == text.size() && std::isfinite(value)) return value;
  } catch (const std::exception&) {
  }
  throw Failure{"not a number: " + text};
}

std::optional<std::chrono::system_clock::time_point> ParseClock(const std::string& text) {
  std::tm local{};
  std::istringstream in(text);
  in >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
  if (in.fail()) return std::nullopt;
  // The text is taken as local time, and -1 lets mktime work out whether daylight saving holds on
  // that date. The zero left by the initialiser would claim that it never does and put summer
  // times an hour off.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// x and y are the smallest coordinates the object reaches, not its pivot; w and h reach from there
// to the largest.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  glm::vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

// The upright box around the object's four corners, in the coordinates that taps use. An object
// without a rect transform has none.
std::optional<Box> ScreenBox(const GameObject& object) {
  const auto* rect = object.rectTransform();
  if (!rect) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  // Starting from a real corner and not from zero keeps the box right anywhere, and taking all
  // corners keeps it right for a turned object: (0,-5), (5,0), (0,5) and (-5,0) give x -5, y -5, w
  // 10, h 10, with the centre at (0,0).
  float min_x = corners[0].x, max_x = corners[0].x, min_y = corners[0].y, max_y = corners[0].y;
  for (const auto& corner : corners) {
    min_x = std::min(min_x, corner.x);
    max_x = std::max(max_x, corner.x);
    min_y = std::min(min_y, corner.y);
    max_y = std::max(max_y, corner.y);
  }
  return Box{min_x, min_y, max_x - min_x, max_y - min_y};
}

// Holds the running game and carries out commands on it. A command returns the extra members of
// its answer and reports trouble by throwing Failure, which RunLine turns into an answer. It is
// also the Driver through which random play feeds its own steps back into Run.
class Playtest : public hemline::playtest::Driver {
 public:
  explicit Playtest(hemline::host::HostOptions options) : options_(std::move(options)) {}

  bool Launch(std::string& error) {
    // When the game does not open, host_ stays null and `error` is left for the caller to report.
    host_ = hemline::host::GameHost::Open(options_, error);
    // A picture being read is waited for where it is wanted, so that the same script draws the
    // same frames however fast the machine reads.
    if (host_) host_->sprites().SetWaitForReading(true);
    return host_ != nullptr;
  }

  // Runs one command; the answer's members besides "ok".
  Json Run(const std::vector<std::string>& words, const std::string& rest) {
    // `words` must not be empty. `rest` is the same line uncut, for the commands whose last
    // argument may hold spaces.
    const std::string& command = words[0];
    if (command == "wait") return Wait(Number(Arg(words, 1)));
    if (command == "until")
      return Until(Arg(words, 1), words.size() > 2 ? Number(words[2]) : kUntilLimit);
    // Two or more arguments make it a point, one a name: "tap 540 960" presses there unchecked,
    // while "tap Menu/Play" first makes sure that the object can be reached.
    if (command == "tap")
      return words.size() >= 3 ? TapAt({Number(words[1]), Number(words[2])}) : Tap(Arg(words, 1));
    if (command == "drag") return Drag(words);
    if (command == "type") return Type(rest);
    if (command == "key") return Key(Arg(words, 1));
    if (command == "get") return Get(Arg(words, 1));
    // The 2 passes over the command and the name, so that everything after them, spaces included,
    // is the text to compare.
    if (command == "expect") return Expect(Arg(words, 1), RestAfter(rest, 2));
    if (command == "views") return {{"views", hemline::playtest::OpenViews()}};
    if (command == "open") return Open(Arg(words, 1));
    if (command == "targets") return {{"targets", hemline::playtest::TapTargets()}};
    if (command == "pref") return Pref(Arg(words, 1));
    if (command == "expect-pref") return ExpectPref(Arg(words, 1), RestAfter(rest, 2));
    if (command == "hidden") return Hidden(Arg(words, 1));
    if (command == "shown") return Shown(Arg(words, 1));
    if (command == "set-pref") return SetPref(words, rest);
    if (command == "ads") return Ads(Arg(words, 1));
    if (command == "net") return Net(Arg(words, 1));
    if (command == "permission") return Permission(Arg(words, 1));
    if (command == "clock") return Clock(Number(Arg(words, 1)));
    if (command == "events") return Events();
    if (command == "restart") return Restart();
    if (command == "shot") return Shot(rest);
    if (command == "stats") return Stats();
    if (command == "open-studio") return OpenStudio();
    if (command == "monkey") return random_play_.Monkey(static_cast<int>(Number(Arg(words, 1))));
    if (command == "home") return random_play_.Home(static_cast<int>(Number(Arg(words, 1))));
    if (command == "disk") return Disk(Arg(words, 1));
    if (command == "expect-log") return ExpectLog(RestAfter(rest, 1));
    throw Failure{"unknown command: " + command};
  }

  // Random play's steps, run as a script's lines are.
  void Do(const std::string& line) override {
    // The steps of random play carry notes after `#`, which must go before the line is split. The
    // answer is dropped, but a Failure passes on through the running `monkey` or `home` and
    // becomes that command's answer.
    const std::string command = WithoutComment(line);
    const auto words = Words(command);
    if (!words.empty()) Run(words, command);
  }

  // The commands that let time pass do so through here, so Walk follows each frame they run.
  void Frame() override {
    host_->Frame(kFrame);
    host_->Walk();
  }

 private:
  static const std::string& Arg(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size()) throw Failure{words[0] + ": missing argument"};
    return words[index];
  }
  // The line after its first `skip` + 1 words, spaces kept.
  static std::string RestAfter(const std::string& rest, int skip) {
    // `skip` counts the command word itself: with 2, "expect Menu/title Hi  there" gives "Hi
    // there". Spaces before the remainder go, those inside and after it stay, and a line with
    // nothing more gives an empty text.
    std::istringstream in(rest);
    std::string word;
    for (int i = 0; i < skip; ++i) in >> word;
    std::string remainder;
    std::getline(in, remainder);
    const auto start = remainder.find_first_not_of(' ');
    return start == std::string::npos ? "" : remainder.substr(start);
  }

  void Frames(double seconds) {
    // Rounded to the nearest frame, since the division may land just under a whole number: 0.5 s
    // is 30 frames. At least one is run, so "wait 0" still moves the game on by a frame.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 0; i < frames; ++i) Frame();
  }

  Json Wait(double seconds) {
    // Checked here because Frames would quietly turn a negative time into one frame.
    if (seconds < 0) throw Failure{"wait: negative time"};
    Frames(seconds);
    return Json::object();
  }

  // Why a tap at the object's centre would not reach it, or nothing when it would.
  std::optional<std::string> Unreachable(const std::string& name, glm::vec2* point = nullptr) {
    // The checks run from the name to the tap itself: the object exists, is active along with its
    // parents, has a box, and is what a ray at its centre meets. The first to fail gives the
    // reason; it is returned, not thrown, so that Until can go on asking.
    hemline::playtest::Resolved found = hemline::playtest::ResolveObject(name);
    if (!found.object) return found.error;
    if (!found.object->activeInHierarchy()) return name + " is hidden";
    auto box = ScreenBox(*found.object);
    if (!box) return name + " is not on the screen";
    GameObject* hit = host_->engine().input().Raycast(box->centre());
    // A hit on a child counts as reaching the object, as when a button's label takes the ray. A
    // hit on its parent or on anything else means that it is covered.
    if (!hit || (hit != found.object && !hit->IsChildOf(*found.object)))
      return name + " is covered by " +
             (hit ? hemline::playtest::NameOf(*hit) : "nothing that takes taps");
    // Written only on success; after a failure the caller's point is unchanged.
    if (point) *point = box->centre();
    return std::nullopt;
  }

  Json Until(const std::string& name, double limit) {
    for (double waited = 0;; waited += kFrame) {
      // Looked at before any frame runs, so an object that can already be reached costs no time,
      // and a limit of 0 means a single look.
      if (!Unreachable(name)) return Json::object();
      // Asked a second time only for the reason. No frame has run in between, so it is still
      // unreachable and there is a reason to read.
      if (waited >= limit) throw Failure{"until: " + *Unreachable(name)};
      Frame();
    }
  }

  Json Tap(const std::string& name) {
    glm::vec2 point{0};
    if (auto why = Unreachable(name, &point)) throw Failure{"tap: " + *why};
    // Tapped with no frame in between, so the point just checked is still where the object is.
    return TapAt(point);
  }

  Json TapAt(glm::vec2 point) {
    auto& input = host_->engine().input();
    input.PointerDown(kFinger, point);
    // The press gets a frame of its own before the release, and the release gets one too, so the
    // next command finds the game after it has had a frame to act on the tap.
    Frame();
    input.PointerUp(kFinger, point);
    Frame();
    return Json::object();
  }

  Json Drag(const std::vector<std::string>& words) {
    // The command word and its five arguments.
    if (words.size() < 6) throw Failure{"drag: X1 Y1 X2 Y2 SECONDS"};
    const glm::vec2 from{Number(words[1]), Number(words[2])},
        to{Number(words[3]), Number(words[4])};
    // At least one move is made, so even a drag of 0 seconds carries the finger to its end.
    const int frames = std::max(1, static_cast<int>(std::lround(Number(words[5]) / kFrame)));
    auto& input = host_->engine().input();
    input.PointerDown(kFinger, from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      // The cast matters: in whole numbers i / frames would be 0 until the last step. Over 0.5 s
      // there are 30 moves, the first a thirtieth of the way and the last at `to`, where the
      // finger is then lifted.
      input.PointerMove(kFinger, from + (to - from) * (static_cast<float>(i) / frames));
      Frame();
    }
    input.PointerUp(kFinger, to);
    Frame();
    return Json::object();
  }

  // Typing goes the way the window's text does, as one committed piece of text.
  Json Type(const std::string& rest) {
    // Checked first, so that a script which forgot to tap a field fails here and not at some later
    // `expect`.
    if (!hemline::engine::InputField::Focused()) throw Failure{"type: no text field has the focus"};
    host_->Deliver(hemline::platform::desktop::TextInputEvent{RestAfter(rest, 1)});
    Frame();
    return Json::object();
  }

  Json Key(const std::string& name) {
    using Key = hemline::platform::desktop::KeyEvent::Key;
    static const std::map<std::string, Key> kKeys = {
        {"backspace", Key::kBackspace}, {"delete", Key::kDelete}, {"left", Key::kLeft},
        {"right", Key::kRight},         {"home", Key::kHome},     {"end", Key::kEnd},
        {"enter", Key::kEnter},         {"back", Key::kBack}};
    const auto key = kKeys.find(name);
    // Names must match exactly, in lower case; the message lists all that are known.
    if (key == kKeys.end())
      throw Failure{"key: backspace, delete, left, right, home, end, enter or back"};
    host_->Deliver(hemline::platform::desktop::KeyEvent{key->second});
    Frame();
    return Json::object();
  }

  Json Get(const std::string& name) {
    // Only a name that leads nowhere fails. A hidden object is answered too, with "visible" false.
    hemline::playtest::Resolved found = hemline::playtest::ResolveObject(name);
    if (!found.object) throw Failure{"get: " + found.error};
    GameObject& object = *found.object;
    Json answer;
    answer["visible"] = object.activeInHierarchy();
    // The members from here on appear only when the object has what they tell of, so a reader must
    // allow for their absence.
    if (auto box = ScreenBox(object)) answer["rect"] = {box->x, box->y, box->w, box->h};
    // Text is looked for below the object as well, so naming a button can give its label. The
    // sprite and the toggle are read from the object alone.
    if (auto* text = object.GetComponentInChildren<hemline::engine::Text>(true))
      answer["text"] = text->text();
    if (auto* image = object.GetComponent<hemline::engine::Image>())
      answer["sprite"] = image->spriteName();
    if (auto* toggle = object.GetComponent<hemline::engine::Toggle>())
      answer["on"] = toggle->isOn();
    return answer;
  }

  Json Expect(const std::string& name, const std::string& text) {
    Json got = Get(name);
    // An object without text counts as showing an empty one, so `expect` with a name and nothing
    // after it passes for both.
    const std::string shown = got.contains("text") ? got["text"].get<std::string>() : "";
    if (shown != text) throw Failure{"expect: " + name + " shows \"" + shown + "\""};
    return Json::object();
  }

  // Opens a screen by its class name with no data, as a way into screens whose openers are not
  // reachable yet.
  static Json Open(const std::string& name) {
    hemline::game::ViewManager* vm = hemline::game::ViewManager::Instance();
    if (!vm) throw Failure{"open: no view manager yet"};
    // Asked before opening, so that a misspelt name fails as an answer to this command.
    if (!vm->IsRegister(name)) throw Failure{"open: no screen " + name};
    vm->OpenView(name, nullptr);
    return Json::object();
  }

  // A way into the photo studio for scenarios, as the dress-up screen's photo action opens it: the
  // selected saved look (the default look when there is none), in the first level's context when
  // no contest has set one.
  Json OpenStudio() {
    using namespace hemline::game;
    ViewManager* views = ViewManager::Instance();
    if (!views) throw Failure{"open-studio: no screens yet"};
    // A contest already set is kept; only when there is none is one built for level 1, with the
    // level's first required theme, or theme 1 when it requires none.
    if (!Global::CTD) {
      const LevelData* level = GameDataTool::GetLevelData(1);
      const int theme = level && !level->MustIncludeTheme.empty() ? level->MustIncludeTheme[0] : 1;
      Global::CTD = CustomThemeData::Build(1, theme);
    }
    auto data = std::make_shared<PhotoViewData>();
    data->ID = Storage::CurSelectRoleEditID();
    auto saved = Storage::GetRoleEditData(data->ID);
    // The view is given a RoleBodyData object of its own, made from the saved look or the default
    // one.
    data->RoleData = std::make_shared<RoleBodyData>(saved ? saved->RoleData
                                                          : GameDataTool::GetDefaultRoleBodyData());
    views->OpenView<PhotoView>(data);
    return Json::object();
  }

  Json Pref(const std::string& key) {
    auto value = host_->platform().preferences().Read(key);
    // A key that was never set answers null, which is not a failure.
    if (!value) return {{"value", nullptr}};
    // The stored value may be of several types; visiting it gives JSON of the matching type, so
    // numbers stay numbers.
    return {{"value", std::visit([](const auto& held) { return Json(held); }, *value)}};
  }

  // Fails unless the preference holds that value, written as `pref` answers it (texts unquoted).
  Json ExpectPref(const std::string& key, const std::string& value) {
    const Json got = Pref(key)["value"];
    // dump() would put quotes around a text, so texts are taken as they are. An absent key shows
    // as null, so "expect-pref KEY null" checks that nothing is stored.
    const std::string shown = got.is_string() ? got.get<std::string>() : got.dump();
    if (shown != value) throw Failure{"expect-pref: " + key + " holds " + shown};
    return Json::object();
  }

  // Fails when the object is shown.
  Json Hidden(const std::string& name) {
    hemline::playtest::Resolved found = hemline::playtest::ResolveObject(name);
    // A name that leads nowhere passes as hidden, so this also holds once a screen is gone. Shown
    // is stricter and fails for such a name.
    if (found.object && found.object->activeInHierarchy())
      throw Failure{"hidden: " + name + " is shown"};
    return Json::object();
  }

  // Fails unless the object is shown, whether or not a tap would reach it.
  Json Shown(const std::string& name) {
    hemline::playtest::Resolved found = hemline::playtest::ResolveObject(name);
    if (!found.object) throw Failure{"shown: " + found.error};
    if (!found.object->activeInHierarchy()) throw Failure{"shown: " + name + " is hidden"};
    return Json::object();
  }

  Json SetPref(const std::vector<std::string>& words, const std::string& rest) {
    // The order is key, kind, value. An unknown kind throws before anything is set or committed.
    const std::string& key = Arg(words, 1);
    const std::string& kind = Arg(words, 2);
    auto& prefs = host_->platform().preferences();
    if (kind == "int") {
      // The cast cuts off the fraction: 2.9 is stored as 2.
      prefs.SetInt(key, static_cast<int>(Number(Arg(words, 3))));
    } else if (kind == "float") {
      prefs.SetFloat(key, static_cast<float>(Number(Arg(words, 3))));
    } else if (kind == "text") {
      // The 3 passes over the command, the key and the kind; what follows may hold spaces or be
      // empty.
      prefs.SetString(key, RestAfter(rest, 3));
    } else {
      throw Failure{"set-pref: the kind is int, float or text"};
    }
    prefs.Commit();
    return Json::object();
  }

  Json Ads(const std::string& mode) {
    auto named = hemline::platform::desktop::AdsModeNamed(mode);
    if (!named) throw Failure{"ads: reward, skip, nofill, fail or manual"};
    // Kept in the options as well as switched in the running game, because Restart builds the next
    // game from the options. Net and Permission do the same.
    options_.ads = *named;
    host_->platform().ads().SetMode(*named);
    return Json::object();
  }

  Json Net(const std::string& mode) {
    auto named = hemline::platform::desktop::NetModeNamed(mode);
    if (!named) throw Failure{"net: ok, down, hang or garbage"};
    options_.net = *named;
    host_->platform().web().SetMode(*named);
    return Json::object();
  }

  Json Permission(const std::string& answer) {
    auto named = hemline::platform::desktop::PermissionSwitchNamed(answer);
    if (!named) throw Failure{"permission: grant, deny or never"};
    options_.permission = *named;
    host_->platform().device().SetPermissionSwitch(*named);
    return Json::object();
  }

  Json Clock(double seconds) {
    // Moves the clock by this much, not to a time, in whole seconds: 1.6 moves it by 2. A negative
    // number moves it back.
    host_->virtual_clock()->ShiftWallClock(std::chrono::seconds(std::llround(seconds)));
    return Json::object();
  }

  Json Events() {
    Json events = Json::array();
    for (const auto& event : host_->platform().attribution().TakeEvents()) {
      // Made an object from the start, so that an event without parameters answers {} and not
      // null.
      Json params = Json::object();
      for (const auto& [key, value] : event.parameters) params[key] = value;
      events.push_back({{"name", event.token}, {"params", params}});
    }
    return {{"events", events}};
  }

  Json Restart() {
    // The device's clock goes on across a restart: the new launch starts where this one is.
    if (host_ && host_->virtual_clock()) options_.virtual_clock = host_->virtual_clock()->Now();
    // Closed before Launch opens the next one. Assigning over it would build the new game while
    // the old one still had the same data folder in use.
    host_.reset();
    std::string error;
    // The switches thrown so far hold for the new launch from its first frame.
    if (!Launch(error)) throw Failure{"restart: " + error};
    return Json::object();
  }

  Json Shot(const std::string& rest) {
    // Everything after the command is the file's name, so it may hold spaces.
    const std::string file = RestAfter(rest, 1);
    if (file.empty()) throw Failure{"shot: FILE"};
    hemline::render::Image image = host_->DrawToImage();
    // PNG keeps colours that are not multiplied by their alpha, so this must come before encoding,
    // or half-transparent parts would come out too dark.
    hemline::render::Unpremultiply(image);
    const auto png = hemline::render::EncodePng(image);
    std::string error;
    if (!hemline::platform::WriteFileWhole(
            file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error))
      throw Failure{"shot: " + error};
    return Json::object();
  }

  Json Stats() {
    std::size_t objects = 0;
    hemline::engine::Scenes::ForEachObject(true, [&](GameObject&) { ++objects; });
    // "texture_bytes" is always null here; a reader of the answer must allow for that.
    return {{"objects", objects},
            {"draw_calls", host_->LastDrawCalls()},
            {"texture_bytes", nullptr},
            {"errors", hemline::engine::log::ErrorCount()}};
  }

  // `full`: the saves cannot grow, as on a full disk; `ok`: files grow again. Writes that would
  // need more room fail with an error instead of stopping the process.
  Json Disk(const std::string& state) {
    // Read first so that only the soft limit changes. The hard one stays as it was, which is what
    // lets `ok` raise the limit again. The limit belongs to the process, so it also outlasts a
    // `restart`.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    if (state == "full") {
      // By default this signal ends the process when a write passes the limit; ignored, it lets
      // the write fail with an error that the game can meet.
      std::signal(SIGXFSZ, SIG_IGN);
      // The limit holds for each file by itself, not for the folder as a whole.
      limit.rlim_cur = SavesSize();
    } else if (state == "ok") {
      limit.rlim_cur = limit.rlim_max;
    } else {
      throw Failure{"disk: full or ok"};
    }
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw Failure{"disk: the file size limit is refused"};
    return Json::object();
  }

  // Fails unless the game's log holds the text.
  Json ExpectLog(const std::string& text) {
    if (text.empty()) throw Failure{"expect-log: TEXT"};
    // The logger writes out by itself only at a warning or worse, so without this a milder line
    // just logged might not be in the file yet.
    spdlog::default_logger()->flush();
    std::ifstream log(options_.data_dir.value_or(".") / "hemline.log");
    const std::string held((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // The whole file is searched, not only what the last command logged. The log is appended to,
    // so lines from earlier runs in the same data folder count as well.
    if (held.find(text) == std::string::npos) throw Failure{"expect-log: the log lacks " + text};
    return Json::object();
  }

  // The room the saves have when the disk is full: what their journal holds now, which every new
  // write would add to. Smaller files, the log among them, may still grow up to that.
  std::uintmax_t SavesSize() const {
    std::error_code error;
    const auto folder = options_.data_dir.value_or(std::filesystem::path("."));
    // The journal is asked first and the database itself only when there is no journal. With
    // neither there the answer is 0, and no file can grow at all.
    for (const char* name : {"preferences.db-wal", "preferences.db"}) {
      const auto size = std::filesystem::file_size(folder / name, error);
      if (!error) return size;
    }
    return 0;
  }

  // Must stay declared before random_play_, which reads the seed from it while the members are
  // being built in this order.
  hemline::host::HostOptions options_;
  // Null until Launch succeeds, so Launch has to come before any command.
  std::unique_ptr<hemline::host::GameHost> host_;
  // Belongs to the playtest and not to the game, so its run of chance goes on across a `restart`
  // and does not begin again from the seed.
  hemline::playtest::RandomPlay random_play_{*this, options_.seed};
};

std::filesystem::path DefaultAssets(const char* program) {
  std::error_code error;
  // On Linux this link leads to the running program, whatever folder it was started from; the name
  // it was started by serves only when the link cannot be read.
  auto self = std::filesystem::canonical("/proc/self/exe", error);
  auto bin = error ? std::filesystem::path(program).parent_path() : self.parent_path();
  // The assets lie beside the program's folder: /x/bin/playtest looks in /x/assets.
  return bin.parent_path() / "assets";
}

// endl flushes, so a program that drives this one through a pipe gets each answer before it has to
// send the next command.
void Answer(const Json& answer) { std::cout << answer.dump() << std::endl; }

// Standard output carries only answers; the game's log goes to its file in the data folder.
void LogToFile(const std::filesystem::path& data_dir) {
  // Made before the log is opened in it.
  std::filesystem::create_directories(data_dir);
  auto logger = std::make_shared<spdlog::logger>(
      "hemline",
      std::make_shared<spdlog::sinks::basic_file_sink_mt>((data_dir / "hemline.log").string()));
  // Milder lines stay in the buffer for speed, which is why ExpectLog and the end of main flush by
  // hand.
  logger->flush_on(spdlog::level::warn);
  spdlog::set_default_logger(logger);
}

// Answers one command line; `#` starts a comment. Blank lines get no answer.
std::optional<Json> RunLine(Playtest& playtest, const std::string& text) {
  const std::string line = WithoutComment(text);
  const auto words = Words(line);
  if (words.empty()) return std::nullopt;
  Json answer{{"ok", true}};
  try {
    const Json result = playtest.Run(words, line);
    // The command's members are laid beside "ok", so {"views": [...]} is answered as {"ok": true,
    // "views": [...]}.
    for (auto it = result.begin(); it != result.end(); ++it) answer[it.key()] = it.value();
  } catch (const Failure& failure) {
    // Replaces the whole answer, so a failed command never shows "ok" true or members of a
    // success.
    answer = {{"ok", false}, {"error", failure.error}};
  } catch (const std::exception& failure) {
    // Other exceptions that reach here become answers too, so one bad command does not end a
    // session on standard input.
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  return answer;
}

// Runs every command of `in`, answering each; false when one failed.
bool RunCommands(Playtest& playtest, std::istream& in, bool stop_at_failure) {
  bool failed = false;
  for (std::string line; std::getline(in, line);) {
    const std::optional<Json> answer = RunLine(playtest, line);
    if (!answer) continue;
    Answer(*answer);
    if (!(*answer)["ok"].get<bool>()) {
      // Remembered even when the commands go on, so one failure anywhere makes the whole run end
      // as failed.
      failed = true;
      if (stop_at_failure) break;
    }
  }
  return !failed;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays the game off screen, one command a line"};
  std::string data_dir, lang, clock, server, assets, script;
  // Fixed by default, so that two runs without --seed take the same chances.
  std::uint64_t seed = 1;
  app.add_option("--data-dir", data_dir, "Folder for the saves and the log")->required();
  app.add_option("--seed", seed, "Seed of the run's chance");
  app.add_option("--lang", lang, "Device language tag");
  app.add_option("--clock", clock, "Wall clock at the start, \"YYYY-MM-DD HH:MM:SS\"");
  app.add_option("--server", server, "Join this game server instead of starting one");
  app.add_option("--assets", assets, "Folder of the built assets");
  app.add_option("SCRIPT", script, "Commands to run; standard input when absent");
  // Returns from main by itself on bad arguments and after --help, before anything is created.
  CLI11_PARSE(app, argc, argv);

  hemline::host::HostOptions options;
  options.data_dir = data_dir;
  // An option left out stays unset in the host's options and is not passed on as an empty text.
  if (!lang.empty()) options.language = lang;
  if (!server.empty()) options.server_url = server;
  options.assets = assets.empty() ? DefaultAssets(argv[0]) : std::filesystem::path(assets);
  options.offscreen = true;
  options.seed = seed;
  options.ads = hemline::platform::desktop::AdsMode::kReward;
  if (clock.empty()) {
    options.virtual_clock = std::chrono::system_clock::now();
  } else if (auto start = ParseClock(clock)) {
    options.virtual_clock = *start;
  } else {
    std::cerr << "playtest: --clock wants \"YYYY-MM-DD HH:MM:SS\"\n";
    return EXIT_FAILURE;
  }

  // Comes before the launch, so that the game's first log lines already go to the file and not
  // among the answers.
  LogToFile(data_dir);
  Playtest playtest(options);
  std::string error;
  if (!playtest.Launch(error)) {
    // From here on even trouble outside a command is told as a JSON line, so whoever reads the
    // output needs only one format.
    Answer({{"ok", false}, {"error", error}});
    return EXIT_FAILURE;
  }

  // Declared out here because `in` below refers to it until the last command has run.
  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      Answer({{"ok", false}, {"error", "cannot read " + script}});
      return EXIT_FAILURE;
    }
  }
  std::istream& in = script.empty() ? std::cin : file;
  // A script stops at its first failure; standard input goes on, as someone typing would.
  const bool failed = !RunCommands(playtest, in, !script.empty());
  // Lines below a warning may still be in the buffer; this puts them in the file before the
  // program ends.
  spdlog::default_logger()->flush();
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
