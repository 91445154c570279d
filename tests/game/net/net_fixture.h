#pragma once
// A launch for tests of the server client: an engine on a manual clock, saved state in memory and
// a client component answered by a scripted web client.

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/net/http_server_manager.h"
#include "game/app/net/player_server_data.h"
#include "game/data/memory_preferences.h"
#include "game/data/storage.h"
#include "platform/fakes/scripted_web_client.h"

namespace hemline::game::testing {

class NetTest : public engine::testing::EngineTest {
 protected:
  NetTest() {
    Global::Begin();
    EventHub::Begin();
    Storage::Begin(prefs);
    PlayerServerData::Begin();
    HttpServerManager::Begin(web, ServerSettings{"http://game.test/", std::chrono::seconds(3)});
    client = &engine::GameObject::Create("ServerClient").AddComponent<HttpServerManager>();
  }
  ~NetTest() override {
    PlayerServerData::Begin();
    HttpServerManager::End();
  }

  // Answers what is due.
  void Deliver() { web.Poll(); }

  MemoryPreferences prefs;
  platform::fakes::ScriptedWebClient web;
  HttpServerManager* client = nullptr;
};

}  // namespace hemline::game::testing
