#pragma once
// The program is a windowed program: on Windows it has no console of its own, so before it prints
// a line for the command line it joins the console of the process that started it. Elsewhere a
// program started from a terminal already has its standard streams and this does nothing.
namespace ov::platform {

// The result is ignored on purpose: without a parent console the lines simply go nowhere.
void attach_parent_console();

}  // namespace ov::platform
