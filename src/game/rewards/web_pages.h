#pragma once
// The web pages the game sends the player to: its page in the app store, and the privacy and
// terms pages on the game's web host. Both addresses are settings of the build (the "WebPages"
// settings asset); a page whose address is not set is not opened.

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

namespace hemline::game {

struct WebPageSettings {
  std::string storeHost;  // the app store's web address, ending in "/"; empty for none
  std::string packageId;  // the application's identifier in that store
  std::string webHost;    // the game's web host, ending in "/"; empty for none
};
BOOST_DESCRIBE_STRUCT(WebPageSettings, (), (storeHost, packageId, webHost))

class WebPages {
 public:
  static constexpr std::string_view kAddress = "WebPages";
  static constexpr std::string_view kPrivacyPage = "policy.html";
  static constexpr std::string_view kTermsPage = "terms.html";

  // The settings of this build; empty ones when the asset is missing or does not read.
  static WebPageSettings Settings();
  // The app's store page, or empty when the build names no store or no identifier.
  static std::string StorePageUrl(const WebPageSettings& settings);
  // A page on the game's web host, or empty when the build names none.
  static std::string WebPageUrl(const WebPageSettings& settings, std::string_view path);

  // Open them in the device's browser; false, with a log line, when not set or not opened.
  static bool OpenStorePage();
  static bool OpenWebPage(std::string_view path);
};

}  // namespace hemline::game
