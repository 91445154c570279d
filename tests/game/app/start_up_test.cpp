/*
 * Follows the game's start from the login to the tap on the start button, with scripted web
 * replies in place of a server. A test scripts its replies, builds the hub or the boot component,
 * which sends the login at once, and then calls FrameAndDeliver to hand the replies over and let
 * the game react. Global::VM stays null until a login has been answered. The view manager, the
 * ripple flag and the saved user id are shared by the whole process, so tests set what they rely
 * on before they build anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/template/template_library.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/game_hub.h"
#include "game/app/global.h"
#include "game/app/start/game_start.h"
#include "game/app/start/loading_view.h"
#include "game/app/start/screen_templates.h"
#include "game/app/view/view_manager.h"
#include "game/net/log_capture.h"
#include "game/net/net_fixture.h"

namespace hemline::game {
namespace {

// The part before the last dash is looked up, so "zh-Hans-CN" finds "zh-Hans". "zh-CN" leaves
// "zh", which the table lacks, and falls back to English, as does an empty tag. A tag without a
// dash, such as "ja", is looked up whole.
TEST(LanguageOfTag, CutsTheTagBeforeItsLastDash) {
  const std::map<std::string, LangID> table = {
      {"zh-Hans", LangID::简体中文}, {"zh-Hant", LangID::繁体中文}, {"en", LangID::英文},
      {"ja", LangID::日文},          {"pt", LangID::葡萄牙文},      {"id", LangID::印地文}};
  const struct {
    const char* tag;
    LangID language;
  } cases[] = {
      {"zh-Hans-CN", LangID::简体中文},
      {"zh-Hant-TW", LangID::繁体中文},
      {"en-US", LangID::英文},
      {"pt-BR", LangID::葡萄牙文},
      {"id-ID", LangID::印地文},
      {"zh-CN", LangID::英文},
      {"hi-IN", LangID::英文},
      {"ja", LangID::日文},
      {"", LangID::英文},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageOfTag(c.tag, table), c.language) << c.tag;
}

// 0.526 is 52.6 per cent and 10 of 19 is about 52.63, and both are shown as 53. A full 19 of 19
// must give 100 and not run past it.
TEST(LoadingView, ProgressTextRoundsUpToWholePerCent) {
  EXPECT_EQ(LoadingView::ProgressTextOf(0), "Loading...0%");
  EXPECT_EQ(LoadingView::ProgressTextOf(0.526f), "Loading...53%");
  EXPECT_EQ(LoadingView::ProgressTextOf(10.0f / 19), "Loading...53%");
  EXPECT_EQ(LoadingView::ProgressTextOf(19.0f / 19), "Loading...100%");
}

// The avatar "0" stands for a player who has none yet, which makes the start-up pick one and send
// it back.
constexpr const char* kLoginReply =
    R"({"code":0,"msg":"ok","data":{"session_token":"t","name":"Ava","user_id":"777",)"
    R"("avatar":"0","level":1,"tweets":[]}})";

class StartUpTest : public testing::NetTest {
 protected:
  // Both are static and would carry over from an earlier test in the same process; the destructor
  // resets the manager again for the next one.
  StartUpTest() {
    ViewManager::Begin();
    ScreenClickEffect::IsStart = false;
  }
  ~StartUpTest() override { ViewManager::Begin(); }

  // The hub with the start-up's own templates; the other areas' screens are not needed here.
  GameHub& MakeHub() {
    auto& root = engine::GameObject::CreateRect("GameHub");
    // The object stays off until its content is built, so the hub does not go active half made.
    // The first login has been sent by the time MakeHub returns.
    root.SetActive(false);
    GameHub& hub = root.AddComponent<GameHub>();
    BuildHubContent(hub, &templates_);
    root.SetActive(true);
    return hub;
  }
  // Counts by the end of the address, so other requests, such as the one that saves the avatar,
  // are left out.
  int LoginsSent() const {
    int logins = 0;
    for (const auto& request : web.sent()) logins += request.url.ends_with("user/login");
    return logins;
  }
  void FrameAndDeliver() {
    Deliver();
    Frame();
  }

  testing::LogCapture log;
  // Names other than these three get no path and so have no template. That is why the tests can
  // expect log lines about SDKView and MenuView not being registered.
  engine::TemplateLibrary templates_{
      [](std::string_view name) -> std::optional<std::filesystem::path> {
        if (name != "LoadingView" && name != "LoginFailedPanel" && name != "PopupKit") return {};
        return std::filesystem::path(HEMLINE_SOURCE_DIR) / "assets/templates" /
               (std::string(name) + ".xml");
      }};
};

TEST_F(StartUpTest, TheHubLogsInThenLoadsTheTablesAndPulsesTheStartButton) {
  // Scripted before the hub exists, because the login goes out while it is being made.
  web.ScriptOk("user/login", kLoginReply);
  web.ScriptOk("user/info_change", R"({"code":0,"msg":"ok","data":{}})");
  GameHub& hub = MakeHub();
  EXPECT_EQ(Global::HUB.Get(), &hub);
  EXPECT_EQ(LoginsSent(), 1);
  EXPECT_EQ(Global::VM, nullptr);  // not before the reply
  EXPECT_FALSE(ScreenClickEffect::IsStart);
  FrameAndDeliver();
  FrameAndDeliver();

  ASSERT_NE(Global::VM, nullptr);
  EXPECT_TRUE(ScreenClickEffect::IsStart);  // touches make ripples from the reply on
  EXPECT_EQ(Storage::UserId(), "777");      // sent "0": the reply's id is kept
  // Given "0", the player gets a start avatar and the server is told.
  ASSERT_EQ(web.sent().size(), 2u);
  // Only the beginning of the avatar's name is compared, so the check holds whichever start avatar
  // was picked.
  EXPECT_NE(web.sent()[1].body.find(R"("head_10)"), std::string::npos) << web.sent()[1].body;
  EXPECT_TRUE(log.Contains("SDKView界面没有注册"));
  auto* loading = Global::VM->GetView<LoadingView>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->LoadCount(), 19);
  EXPECT_EQ(Global::config_datas.size(), 19u);  // no asset index here: nineteen empty entries
  EXPECT_FALSE(loading->m_StartBtn->gameObject().activeSelf());

  RunFor(0.5);
  EXPECT_EQ(loading->ProgressText(), "Loading...100%");
  // Full progress is not enough: the button takes taps only after the further wait below.
  EXPECT_FALSE(loading->StartInteractable());
  engine::Time::SetScale(0);  // the start button comes on real time
  RunFor(1.6);
  EXPECT_TRUE(loading->m_StartBtn->gameObject().activeSelf());
  // The fill's parent is checked, so the whole bar has gone and not just its filled part.
  EXPECT_FALSE(loading->progressfill->gameObject().parent()->activeSelf());
  EXPECT_TRUE(loading->StartInteractable());
  engine::Time::SetScale(1);
  const float scale_before = loading->m_StartBtn->gameObject().transform().localScale().x;
  RunFor(0.5);
  EXPECT_GT(loading->m_StartBtn->gameObject().transform().localScale().x, scale_before);  // pulsing

  loading->m_StartBtn->Click();
  EXPECT_FALSE(Global::VM->IsViewOpened<LoadingView>());
  EXPECT_TRUE(log.Contains("MenuView界面没有注册"));
  EXPECT_FALSE(loading->StartInteractable());
  // The first click logged a line about MenuView, so a second click that still counted would make
  // the log longer.
  const std::size_t lines = log.lines().size();
  loading->m_StartBtn->Click();  // no longer takes taps
  EXPECT_EQ(log.lines().size(), lines);
}

TEST_F(StartUpTest, AFailedLoginIsShownAndTriedAgainUntilItAnswers) {
  web.SetMode(platform::fakes::ScriptedWebClient::Mode::kFail);
  GameHub& hub = MakeHub();
  FrameAndDeliver();
  FrameAndDeliver();
  EXPECT_TRUE(hub.m_LoginFailed->activeSelf());
  EXPECT_EQ(Global::VM, nullptr);
  // Waits a little past the retry interval so that the timer is sure to have fired; the reply it
  // gets is another failure.
  RunFor(RetryingLogin::kRetrySeconds + 0.2);
  Deliver();
  EXPECT_EQ(LoginsSent(), 2);  // tried again by itself

  web.SetMode(platform::fakes::ScriptedWebClient::Mode::kAnswer);
  web.ScriptOk("user/login", kLoginReply);
  hub.RetryLogin();  // the retry button
  FrameAndDeliver();
  FrameAndDeliver();
  EXPECT_FALSE(hub.m_LoginFailed->activeSelf());
  ASSERT_NE(Global::VM, nullptr);
  EXPECT_NE(Global::VM->GetView<LoadingView>(), nullptr);
  // Waits longer than a whole retry interval. The count of three is the first login, the timed
  // retry and the button's retry, so a timer still running after the success would make it four.
  RunFor(RetryingLogin::kRetrySeconds + 1);
  Deliver();
  EXPECT_EQ(LoginsSent(), 3);  // no try after the answer
}

TEST_F(StartUpTest, TheBootComponentKeepsALaterRunsAvatarAndLoadsTheMainScene) {
  // Saved before the boot component is added, since adding it sends the login with this id
  // straight away.
  Storage::SetUserId("5555");
  web.ScriptOk("user/login",
               R"({"code":0,"msg":"ok","data":{"session_token":"t","name":"Ava","user_id":"5555",)"
               R"("avatar":"head_1007","level":3,"tweets":[]}})");
  bool main_scene_built = false;
  // The main scene is replaced by a flag, so the test sees that it was loaded without building it.
  engine::Scenes::Register(GameStart::kMainScene, [&](engine::Scene&) { main_scene_built = true; });
  engine::GameObject::Create("GameStart").AddComponent<GameStart>();
  ASSERT_EQ(web.sent().size(), 1u);
  EXPECT_NE(web.sent()[0].body.find(R"("user_id":"5555")"), std::string::npos);
  for (int i = 0; i < 4; ++i) FrameAndDeliver();
  EXPECT_TRUE(main_scene_built);
  EXPECT_EQ(PlayerServerData::m_ResLogin.avatar, "head_1007");
  EXPECT_EQ(LoginsSent(), 1);
  EXPECT_NE(engine::Scenes::FindObject("GameStart"), nullptr);  // kept across the change
}

TEST_F(StartUpTest, ADamagedSavedIdLogsInAsANewPlayerAndKeepsTheNewId) {
  // Empty, not a number, a leading zero, too short, broken text and too long. Having four digits
  // is not enough: "5555" is accepted in the test above while "0123" is refused.
  for (const char* damaged : {"", "abc", "0123", "12", "{\"garbage\":", "12345678901234567"}) {
    Storage::SetUserId(damaged);
    EXPECT_EQ(LoginUserId(), kNewPlayerId) << damaged;
  }
  // The same rule seen through a real login: the damaged id is not sent, the request carries "0",
  // and the id in the reply replaces the damaged one in storage.
  Storage::SetUserId("\x01{garbage");
  web.ScriptOk("user/login", kLoginReply);
  engine::Scenes::Register(GameStart::kMainScene, [](engine::Scene&) {});
  engine::GameObject::Create("GameStart").AddComponent<GameStart>();
  ASSERT_EQ(web.sent().size(), 1u);
  EXPECT_NE(web.sent()[0].body.find(R"("user_id":"0")"), std::string::npos);
  for (int i = 0; i < 4; ++i) FrameAndDeliver();
  EXPECT_EQ(Storage::UserId(), "777");
}

}  // namespace
}  // namespace hemline::game
