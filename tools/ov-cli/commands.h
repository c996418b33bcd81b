#pragma once
// The subcommands of ov-cli. Each reads its standard input line by line and writes one line of
// JSON per input line; the return value is the process's exit status.

int solve_command(int argc, char** argv);
int search_command(int argc, char** argv);
int figures_command(int argc, char** argv);
int ask_command(int argc, char** argv);
