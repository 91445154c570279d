/*
 * Enters the four service component types in the engine's ComponentRegistry with one call, so that
 * the caller needs to include none of the headers that define them.
 */
#include "game/bridges/service_components.h"

#include "engine/scene/component_type.h"
#include "game/app/net/http_server_manager.h"
#include "game/bridges/ad_just_manager.h"
#include "game/bridges/app_lovin_max_sdk.h"
#include "game/bridges/sdk_view.h"

namespace hemline::game {

void RegisterServiceComponents() {
  engine::ComponentRegistry::Register<HttpServerManager>();
  engine::ComponentRegistry::Register<SDKView>();
  engine::ComponentRegistry::Register<AdJustManager>();
  engine::ComponentRegistry::Register<Lumo::Runtime::AppLovinMaxSdk>();
}

}  // namespace hemline::game
