#pragma once
// The main scene's content under the hub: the screen templates with their depths, the pool holder
// "Inactive", the wait spinner and the panel that says a login failed.

namespace hemline::game {

class GameHub;

// Fills the hub's object and its template list. The hub's object should be inactive meanwhile.
void BuildHubContent(GameHub& hub);

}  // namespace hemline::game
