#pragma once
// The main scene's content under the hub: the screen templates with their depths, the pool holder
// "Inactive", the wait spinner and the panel that says a login failed.

#include <functional>

#include "engine/core/handle.h"

namespace hemline::engine {
class GameObject;
class TemplateLibrary;
}  // namespace hemline::engine

namespace hemline::game {

class GameHub;

// Gives a root interface object the whole logical screen, which everything under it shares.
void FitToScreen(engine::GameObject& root);

// Fills the hub's object and its template list: the loading screen first, then every folder's
// screens, all from `templates` (when given). A template that does not load is logged with its
// file and line and left out. The hub's object should be inactive meanwhile.
void BuildHubContent(GameHub& hub, engine::TemplateLibrary* templates = nullptr);

// The hidden panel that says a login failed, with a button that runs `retry`, from its template;
// nothing without templates, or when the template does not load (logged).
engine::Handle<engine::GameObject> BuildLoginFailedPanel(engine::GameObject& parent,
                                                         engine::TemplateLibrary* templates,
                                                         std::function<void()> retry);

}  // namespace hemline::game
