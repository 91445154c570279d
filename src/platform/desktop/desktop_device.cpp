/*
 * Supplies the device services of a desktop. The language tag is worked out afresh on each call
 * from the options and the environment. A permission request waits in a queue in State and reaches
 * its caller at the next Poll(), never inside the request itself. Web pages and files each pass a
 * check first, then go through State::Open, which starts the opener program with the target as its
 * last argument.
 */
#include "platform/desktop/desktop_device.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "platform/desktop/opener.h"

namespace hemline::platform::desktop {
namespace {

constexpr std::string_view kDefaultTag = "en-US";

std::string Lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

// Chinese is written in two scripts, which a phone always names; other languages name one only
// when a locale modifier asks for it.
std::string ScriptFor(std::string_view language, std::string_view region,
                      std::string_view modifier) {
  // Expects the case that LanguageTagFromLocale produces, lower for the language and upper for the
  // region. Plain "zh" with no region falls to Hans.
  if (language == "zh") {
    return region == "TW" || region == "HK" || region == "MO" ? "Hant" : "Hans";
  }
  if (modifier == "latin") return "Latn";
  if (modifier == "cyrillic") return "Cyrl";
  return "";
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = Lower(url.substr(0, 8));
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return false;
  // Control characters, line breaks included, are refused anywhere in the address. The unsigned
  // parameter matters: where char is signed, UTF-8 bytes would come out negative and be refused
  // too.
  return std::ranges::none_of(url, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

std::optional<std::string> LocaleFrom(const Environment& environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to nothing counts as unset, so an empty LC_ALL lets the next name decide.
    if (auto value = environment(name); value && !value->empty()) return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PermissionSwitch> PermissionSwitchNamed(std::string_view name) {
  if (name == "grant") return PermissionSwitch::kGrant;
  if (name == "deny") return PermissionSwitch::kDeny;
  if (name == "never") return PermissionSwitch::kNever;
  return std::nullopt;
}

std::string LanguageTagFromLocale(std::string_view locale) {
  std::string_view modifier;
  // The modifier follows the codeset, so it has to be cut off first: "sr_RS.UTF-8@latin" yields
  // "latin", then "sr_RS" once the codeset is gone, and ends as "sr-Latn-RS".
  if (const size_t at = locale.find('@'); at != std::string_view::npos) {
    modifier = locale.substr(at + 1);
    locale = locale.substr(0, at);
  }
  locale = locale.substr(0, locale.find('.'));
  if (locale.empty() || locale == "C" || locale == "POSIX") return std::string(kDefaultTag);
  const size_t split = locale.find_first_of("_-");
  const std::string language = Lower(locale.substr(0, split));
  const std::string region = split == std::string_view::npos ? "" : Upper(locale.substr(split + 1));
  std::string tag = language;
  if (const std::string script = ScriptFor(language, region, modifier); !script.empty()) {
    tag += "-" + script;
  }
  if (!region.empty()) tag += "-" + region;
  return tag;
}

struct DesktopDevice::State {
  DesktopDeviceOptions options;
  PermissionSwitch permission = PermissionSwitch::kGrant;
  struct Answer {
    Owner owner;
    std::function<void(PermissionAnswer)> deliver;
    PermissionAnswer value;
  };
  std::vector<Answer> answers;

  bool Open(const std::string& target) const {
    // Works on a copy, so that targets do not pile up in the options. The opener needs at least
    // one entry, since the warning below names its first.
    std::vector<std::string> command = options.opener;
    command.push_back(target);
    const bool started = StartDetached(command);
    if (!started) spdlog::warn("could not start {} to open a page or file", options.opener.front());
    return started;
  }
};

DesktopDevice::DesktopDevice(DesktopDeviceOptions options) : state_(std::make_unique<State>()) {
  state_->options = std::move(options);
}

// Defined here because State is only declared in the header, and unique_ptr needs the whole type
// to delete it.
DesktopDevice::~DesktopDevice() = default;

std::string DesktopDevice::LanguageTag() const {
  if (state_->options.language && !state_->options.language->empty()) {
    return *state_->options.language;
  }
  const std::optional<std::string> locale = LocaleFrom(state_->options.environment);
  const std::string tag = LanguageTagFromLocale(locale.value_or(""));
  // A locale that comes to the default tag settles the matter: LANGUAGE is read only when the
  // locale gave some other tag.
  if (tag == kDefaultTag) return tag;
  // The desktop's list of preferred languages comes first, as it does for other applications.
  if (auto preferred = state_->options.environment("LANGUAGE"); preferred && !preferred->empty()) {
    // Just the first entry of the list counts: "pt_BR:pt:en" gives "pt-BR".
    return LanguageTagFromLocale(preferred->substr(0, preferred->find(':')));
  }
  return tag;
}

bool DesktopDevice::HasPermission(std::string_view) const {
  return state_->permission == PermissionSwitch::kGrant;
}

void DesktopDevice::RequestPermission(std::string_view, Owner owner,
                                      std::function<void(PermissionAnswer)> answer) {
  // The value is fixed at the time of asking, so throwing the switch before the next Poll() does
  // not change a request already made. The permission's name plays no part.
  PermissionAnswer value = PermissionAnswer::kGranted;
  if (state_->permission == PermissionSwitch::kDeny) value = PermissionAnswer::kDenied;
  if (state_->permission == PermissionSwitch::kNever) value = PermissionAnswer::kDeniedForGood;
  state_->answers.push_back({std::move(owner), std::move(answer), value});
}

int DesktopDevice::KeyboardHeight() const { return 0; }

bool DesktopDevice::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    spdlog::warn("not opening {}: only http and https addresses are opened", url);
    return false;
  }
  return state_->Open(std::string(url));
}

bool DesktopDevice::OpenFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(file, error);
  if (error || !std::filesystem::is_regular_file(whole, error)) return false;
  return state_->Open(whole.string());  // absolute, so never taken for an option
}

void DesktopDevice::Poll() {
  // Taking the queue first lets a callback ask again: its new request goes into the emptied vector
  // for the next Poll() and cannot upset this loop.
  std::vector<State::Answer> ready = std::move(state_->answers);
  state_->answers.clear();
  for (State::Answer& answer : ready) {
    if (answer.owner.Alive() && answer.deliver) answer.deliver(answer.value);
  }
}

void DesktopDevice::SetPermissionSwitch(PermissionSwitch value) { state_->permission = value; }

}  // namespace hemline::platform::desktop
