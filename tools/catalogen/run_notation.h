#pragma once
// The displayed equation as styled runs, written as text with script marks:
//
//   "BOD_{t} = L_{0}(1 - e^{-kt})"
//     -> [["BOD",0],["t",2],[" = L",0],["0",2],["(1 - e",0],["-kt",1],[")",0]]
//
// Plain text is taken exactly, spaces included; "_{...}" is a subscript run (style 2) and
// "^{...}" a superscript run (style 1). A brace, "_" or "^" anywhere else is an error, as is an
// empty script.
#include <string>
#include <string_view>

#include "json/json_value.h"
#include "lib/checked.h"

namespace catalogen {

// An array of [text, style], or why not: "{what} at character {n}".
ov::Checked<ov::JsonValue> read_run_notation(std::string_view text);

}  // namespace catalogen
