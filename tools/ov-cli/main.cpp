// ov-cli: the line-in, line-out driver that integration tests and benchmarks use to reach the engine.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ov-cli solve\n");
        return 2;
    }
    std::fprintf(stderr, "ov-cli: unknown command '%s'\n", argv[1]);
    return 2;
}
