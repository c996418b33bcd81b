/*
 * FramePresses answers queries over one frame's key presses. count and has_fresh only read them,
 * while take removes matching presses, so later queries and all() no longer see them. Matching
 * treats keypad Enter as Enter and tests Ctrl per chord, ignoring Shift and Alt.
 */
#include "ui/key_presses.h"

#include <algorithm>

namespace ov::ui {
namespace {

bool matches(const KeyPress& press, int key, Chord chord) {
    // A query for kKeyEnter also matches keypad Enter, but a query for kKeyKeypadEnter itself
    // never matches.
    const int pressed = press.key == kKeyKeypadEnter ? kKeyEnter : press.key;
    if (pressed != key) return false;
    switch (chord) {
        case Chord::Ctrl:
            return press.ctrl;
        case Chord::NoCtrl:
            return !press.ctrl;
        case Chord::Any:
            break;
    }
    return true;
}

}  // namespace

std::size_t FramePresses::count(int key, Chord chord) const {
    return static_cast<std::size_t>(
        std::count_if(presses_.begin(), presses_.end(),
                      [&](const KeyPress& p) { return matches(p, key, chord); }));
}

std::size_t FramePresses::take(int key, Chord chord) {
    const std::size_t before = presses_.size();
    std::erase_if(presses_, [&](const KeyPress& p) { return matches(p, key, chord); });
    return before - presses_.size();
}

bool FramePresses::has_fresh(int key, Chord chord) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [&](const KeyPress& p) { return !p.repeat && matches(p, key, chord); });
}

}  // namespace ov::ui
