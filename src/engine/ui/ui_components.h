#pragma once
// Registers the interface's component types (and the other engine components templates use) by
// name, so that templates can name them before any has been made.

namespace hemline::engine {

void RegisterUiComponents();

}  // namespace hemline::engine
