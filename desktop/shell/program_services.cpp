/*
 * Installs the shell's service set, then the program's formula checker, before any other thread
 * starts.
 */
#include "shell/program_services.h"

#include "shell/selftest/formula_checker.h"
#include "shell/services/shell_services.h"

namespace ov::shell {

void install_program_services() {
    install_services(stand_in_services());
    install_formula_checker(program_formula_checker());
}

}  // namespace ov::shell
