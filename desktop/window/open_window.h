#pragma once
// The program's one window: GLFW with an OpenGL 3 context, Dear ImGui drawn into it, the App
// updated once a frame. It writes no file (ImGui's settings and log files are off).
//
// run_window is its steps in order; the window's benchmark drives the same steps itself.
#include "lib/checked.h"
#include "shell/cli/program_entry.h"

struct GLFWwindow;

namespace ov::window {

struct App;

// Runs until the window closes; a failure with the shell's error text when the window or its
// OpenGL context cannot be made (no display, no OpenGL 3).
Checked<void> run_window(const shell::WindowOptions& options, shell::LaunchOptions launch);

// The steps.
// A window of the options' size, title and class, its OpenGL 3.3 context current.
Checked<GLFWwindow*> open_glfw_window(const shell::WindowOptions& options);
// The program's icon on the window.
void set_icon(GLFWwindow* window);
// An ImGui context drawing into the window through ImGui's GLFW and OpenGL 3 backends, with the
// window's own key handling in front of ImGui's.
void start_imgui(GLFWwindow* window);
// Blocks until there is something to draw: an event, a spinner or text cursor to move, a figure
// whose pixels are not uploaded yet, or frames still settling after the last event.
void wait_for_frame(const App& app);
// One frame: the next waiting figure's pixels uploaded, the frame's key presses and ImGui's input,
// update, and the drawing on the screen.
void draw_frame(GLFWwindow* window, App& app);
// Ends ImGui and closes the window (after the App, whose textures need the OpenGL context).
void close_window(GLFWwindow* window);

}  // namespace ov::window
