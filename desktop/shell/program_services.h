#pragma once
// The program's wiring of the shell to the libraries beside it (the search and question reader,
// the figures, the explanation templates, the formula typesetter). Called once by main before
// any other thread starts.
namespace ov::shell {

void install_program_services();

}  // namespace ov::shell
