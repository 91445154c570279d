#pragma once
// Figures that need the whole game in a process of its own: a tour that opens every registered
// screen in turn, the time from process start to the nineteenth table beside opening a bare
// window, and the processor time a minimised window costs. hemline-bench runs each in a child of
// itself, so its other benchmarks' window and engine stay apart.

namespace hemline::bench {

// Prints the table of every screen; returns the process's exit status.
int RunScreenTour();
// The social screens and the feed's scroll alone, as the end of the tour measures them.
int RunSocialTour();
// Tours every screen `tours` times and prints the resident memory as it goes.
int RunMemoryTours(int tours);
// Launches the game and exits once it has loaded its nineteenth table.
int RunStartChild();
// Opens a bare window with its GL context and exits.
int RunWindowChild();
// Runs the real window loop shown, then minimised, and prints the processor time of each.
int RunIdleChild();

// From the parent: start time against a bare window, and the idle figures, each in fresh children.
int ReportStartTime(const char* self);
int ReportIdle(const char* self);

}  // namespace hemline::bench
