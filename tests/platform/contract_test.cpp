// The fakes that the game's tests use must keep the same promises as the desktop pieces they stand
// in for; each check here runs on both.

#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop/curl_web_client.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_pictures.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/fakes/fake_device.h"
#include "platform/fakes/fake_pictures.h"
#include "platform/fakes/memory_preferences.h"
#include "platform/fakes/recording_attribution.h"
#include "platform/fakes/scripted_web_client.h"
#include "platform/testing/temp_folder.h"

namespace hemline::platform {
namespace {

// Web clients whose requests all fail without a network, so the checks need no server.
struct CurlDown {
  // In this mode the real client ends each request by itself with status 0, which is also how the
  // scripted client fails, so one set of expectations fits both.
  std::unique_ptr<WebClient> Make() {
    auto client = std::make_unique<desktop::CurlWebClient>();
    client->SetMode(desktop::NetMode::kDown);
    return client;
  }
};
struct ScriptedFail {
  std::unique_ptr<WebClient> Make() {
    auto client = std::make_unique<fakes::ScriptedWebClient>();
    client->SetMode(fakes::ScriptedWebClient::Mode::kFail);
    return client;
  }
};

template <typename Maker>
class WebClientContract : public ::testing::Test {};
using WebClients = ::testing::Types<CurlDown, ScriptedFail>;
// Each typed test below is run once for each maker in the list, so another implementation joins
// the contract by adding a maker here.
TYPED_TEST_SUITE(WebClientContract, WebClients);

TYPED_TEST(WebClientContract, AnswersOnceFromALaterPollAndNeverToTheGoneOrCancelled) {
  std::unique_ptr<WebClient> client = TypeParam().Make();
  std::vector<std::string> heard;
  auto gone = std::make_shared<int>(0);
  // The callback sends a further request while Poll is still running. That one must wait for the
  // following Poll, or a callback that always sends again could keep a single Poll from ending.
  client->Send(WebRequest::Get("http://127.0.0.1:9/a"), Owner::Forever(),
               [&](const WebResponse& r) {
                 heard.push_back("a " + std::to_string(r.status));
                 client->Send(WebRequest::Get("http://127.0.0.1:9/c"), Owner::Forever(),
                              [&](const WebResponse&) { heard.push_back("c"); });
               });
  // An Owner made from a shared pointer does not keep the object alive. It only lets the client
  // notice that the object has gone.
  client->Send(WebRequest::Get("http://127.0.0.1:9/gone"), Owner(gone),
               [&](const WebResponse&) { heard.push_back("gone"); });
  const RequestId cancelled =
      client->Send(WebRequest::Get("http://127.0.0.1:9/x"), Owner::Forever(),
                   [&](const WebResponse&) { heard.push_back("x"); });
  // Both requests have already been sent when the owner goes and the cancel arrives, so the client
  // must check again when it is about to answer.
  gone.reset();
  client->Cancel(cancelled);
  EXPECT_TRUE(heard.empty());
  client->Poll();
  EXPECT_EQ(heard, std::vector<std::string>{"a 0"});
  client->Poll();
  EXPECT_EQ(heard, (std::vector<std::string>{"a 0", "c"}));
  // The dropped and the cancelled request must also leave the count, not just stay silent.
  EXPECT_EQ(client->InFlight(), 0u);
}

// The maker owns the temporary folder in which the database lives, so it has to outlive the store
// it makes.
struct SqliteMaker {
  testing::TempFolder folder;
  std::unique_ptr<Preferences> Make() {
    return std::move(desktop::SqlitePreferences::Open(folder.path()).preferences);
  }
};
struct MemoryMaker {
  std::unique_ptr<Preferences> Make() { return std::make_unique<fakes::MemoryPreferences>(); }
};

template <typename Maker>
class PreferencesContract : public ::testing::Test {};
using PreferenceStores = ::testing::Types<SqliteMaker, MemoryMaker>;
TYPED_TEST_SUITE(PreferencesContract, PreferenceStores);

TYPED_TEST(PreferencesContract, ReadsWhatWasSetAndGivesTheFallbackForOtherKinds) {
  // The maker is a named variable declared before the store, so it is destroyed after it. A
  // temporary maker, as in the web client test, would take the SQLite folder away while the store
  // is still in use.
  TypeParam maker;
  std::unique_ptr<Preferences> prefs = maker.Make();
  ASSERT_TRUE(prefs);
  prefs->SetInt("i", 3);
  // 0.25 has an exact binary form, so the value can be compared with plain equality after being
  // stored.
  prefs->SetFloat("f", 0.25f);
  prefs->SetString("s", "text");
  EXPECT_EQ(prefs->GetInt("i"), 3);
  EXPECT_EQ(prefs->GetFloat("f"), 0.25f);
  EXPECT_EQ(prefs->GetString("s"), "text");
  // A key that holds another kind counts as missing for this getter: "s" holds text, so GetInt
  // returns the given 9 and does not try to convert it.
  EXPECT_EQ(prefs->GetInt("s", 9), 9);
  EXPECT_EQ(prefs->GetString("i", "none"), "none");
  EXPECT_EQ(prefs->GetString("missing"), "");
  EXPECT_TRUE(prefs->Commit());
  prefs->DeleteKey("i");
  EXPECT_FALSE(prefs->HasKey("i"));
  prefs->DeleteAll();
  EXPECT_FALSE(prefs->HasKey("s"));
  // Committing must also succeed when the only changes are deletions.
  EXPECT_TRUE(prefs->Commit());
}

// Devices whose permission requests are refused for good.
struct DesktopNever {
  std::unique_ptr<Device> Make() {
    auto device = std::make_unique<desktop::DesktopDevice>();
    device->SetPermissionSwitch(desktop::PermissionSwitch::kNever);
    return device;
  }
};
// The fake has its answer set directly, while the desktop device reaches the same answer through
// its permission switch.
struct FakeNever {
  std::unique_ptr<Device> Make() {
    auto device = std::make_unique<fakes::FakeDevice>();
    device->permission = PermissionAnswer::kDeniedForGood;
    return device;
  }
};

template <typename Maker>
class DeviceContract : public ::testing::Test {};
using Devices = ::testing::Types<DesktopNever, FakeNever>;
TYPED_TEST_SUITE(DeviceContract, Devices);

TYPED_TEST(DeviceContract, ARefusalArrivesFromTheNextPollOnlyToALivingOwner) {
  std::unique_ptr<Device> device = TypeParam().Make();
  EXPECT_FALSE(device->HasPermission(kStoragePermission));
  std::vector<PermissionAnswer> heard;
  auto gone = std::make_shared<int>(0);
  device->RequestPermission(kStoragePermission, Owner::Forever(),
                            [&](PermissionAnswer a) { heard.push_back(a); });
  device->RequestPermission(kStoragePermission, Owner(gone),
                            [&](PermissionAnswer a) { heard.push_back(a); });
  // The second request loses its owner after it was made but before Poll, so just one of the two
  // refusals may arrive.
  gone.reset();
  EXPECT_TRUE(heard.empty());
  device->Poll();
  EXPECT_EQ(heard, std::vector<PermissionAnswer>{PermissionAnswer::kDeniedForGood});
  EXPECT_EQ(device->KeyboardHeight(), 0);
}

// The callback returns true for any path, so when Share returns false in the test, the refusal
// comes from DesktopPictures itself.
struct DesktopPicturesMaker {
  testing::TempFolder folder;
  std::unique_ptr<Pictures> Make() {
    return std::make_unique<desktop::DesktopPictures>(
        folder.path(), [](const std::filesystem::path&) { return true; });
  }
};
struct FakePicturesMaker {
  std::unique_ptr<Pictures> Make() { return std::make_unique<fakes::FakePictures>(); }
};

template <typename Maker>
class PicturesContract : public ::testing::Test {};
using PictureStores = ::testing::Types<DesktopPicturesMaker, FakePicturesMaker>;
TYPED_TEST_SUITE(PicturesContract, PictureStores);

TYPED_TEST(PicturesContract, SavesPlainNamesOnlyAndSharesWhatItSaved) {
  TypeParam maker;
  std::unique_ptr<Pictures> pictures = maker.Make();
  // A name with a path in it could place the file outside the pictures folder, so it is refused
  // with nullopt and not shortened to its last part.
  EXPECT_EQ(pictures->Save("../x.jpg", "png"), std::nullopt);
  const std::optional<std::filesystem::path> photo = pictures->Save("gm1.jpg", "png");
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->filename(), "gm1.jpg");
  std::string toast;
  pictures->SetGalleryMessageHandler([&](const std::string& m) { toast = m; });
  pictures->RegisterWithGallery(*photo, "saved");
  EXPECT_EQ(toast, "saved");
  EXPECT_TRUE(pictures->Share(*photo));
  // The path lies in the right folder, but no picture was saved under that name, so being in the
  // folder is not enough to be shared.
  EXPECT_FALSE(pictures->Share(photo->parent_path() / "other.jpg"));
}

}  // namespace
}  // namespace hemline::platform
