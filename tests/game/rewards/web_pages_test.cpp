/*
 * Builds WebPageSettings by hand and checks the addresses made from them: the base address is
 * joined to a fixed path, and a blank base or package id gives an empty string instead of half an
 * address.
 */
#include "game/rewards/web_pages.h"

#include <gtest/gtest.h>

namespace hemline::game {
namespace {

TEST(WebPages, AddressesComeFromTheBuildAndAreEmptyWithoutOne) {
  WebPageSettings none{"", "com.hemline.game", ""};
  EXPECT_EQ(WebPages::StorePageUrl(none), "");
  EXPECT_EQ(WebPages::WebPageUrl(none, WebPages::kPrivacyPage), "");
  WebPageSettings set{"https://apps.example/", "com.hemline.game", "https://hemline.example/"};
  EXPECT_EQ(WebPages::StorePageUrl(set),
            "https://apps.example/store/apps/details?id=com.hemline.game");
  EXPECT_EQ(WebPages::WebPageUrl(set, WebPages::kTermsPage), "https://hemline.example/terms.html");
  set.packageId.clear();
  EXPECT_EQ(WebPages::StorePageUrl(set), "");
}

}  // namespace
}  // namespace hemline::game
