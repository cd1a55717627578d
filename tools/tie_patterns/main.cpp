#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/core/log.h"
#include "game/content/tie_patterns.h"

// tie_patterns DIR: folds every outfit with every tie, drops dye through it and writes the
// unfolded patterns into DIR.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tie_patterns DIR\n");
        return 2;
    }
    eng::Log::SetEcho(false);
    try {
        for (const std::filesystem::path& file : dye::WriteTiePatterns(argv[1])) std::printf("%s\n", file.c_str());
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "tie_patterns: %s\n", fault.what());
        return 1;
    }
    return 0;
}
