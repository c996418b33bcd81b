#pragma once
// The key presses of one frame, kept apart from ImGui's own key state so that the window can take
// a chord (Ctrl+K, Ctrl+Enter) out before any widget sees it: once ImGui has an event, every
// widget of the frame may act on it. Repeats of a held key are counted as presses too.
//
//   FramePresses presses = queue.take_frame();
//   if (presses.take(kKeyK, Chord::Ctrl) > 0) focus_search = true;
//   if (presses.count(kKeyEnter) > 0) ...
#include <cstddef>
#include <vector>

namespace ov::ui {

// Key codes as GLFW numbers them (the window shell checks they agree).
inline constexpr int kKeyEnter = 257;
inline constexpr int kKeyKeypadEnter = 335;
inline constexpr int kKeyEscape = 256;
inline constexpr int kKeyDown = 264;
inline constexpr int kKeyUp = 265;
inline constexpr int kKeyK = 75;

struct KeyPress {
    int key = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool repeat = false;  // a held key repeating, not a fresh press
};

enum class Chord { Any, Ctrl, NoCtrl };

class FramePresses {
  public:
    FramePresses() = default;
    explicit FramePresses(std::vector<KeyPress> presses) : presses_(std::move(presses)) {}

    // Presses of the key (the keypad's Enter counts as Enter) matching the chord.
    std::size_t count(int key, Chord chord = Chord::Any) const;
    // The same, and those presses are removed from the frame.
    std::size_t take(int key, Chord chord);
    // Whether a fresh press (not a repeat) of the key is among them.
    bool has_fresh(int key, Chord chord = Chord::Any) const;
    const std::vector<KeyPress>& all() const { return presses_; }

  private:
    std::vector<KeyPress> presses_;
};

}  // namespace ov::ui
