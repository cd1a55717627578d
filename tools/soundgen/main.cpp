// Writes every sound of the game into the folder given: one mono WAV per effect, the stereo music
// loop, and index.txt listing them, written last so that the build can tell a finished run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tools/soundgen/music_loop.h"
#include "tools/soundgen/sound_effects.h"
#include "tools/soundgen/wav_file.h"

namespace {

bool WriteSound(const std::filesystem::path& directory, const std::string& name,
                const dye::soundgen::SampleBuffer& buffer, std::string& index) {
    std::string error;
    if (!dye::soundgen::WavFile::Write(directory / (name + ".wav"), buffer, error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return false;
    }
    index += name + ".wav\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create '%s': %s\n", directory.c_str(), error.message().c_str());
        return 1;
    }
    std::string index;
    for (const auto& effect : dye::soundgen::SoundEffects::All()) {
        if (!WriteSound(directory, std::string(effect.name), effect.make(), index)) return 1;
    }
    if (!WriteSound(directory, dye::soundgen::MusicLoop::kName, dye::soundgen::MusicLoop::Render(), index)) return 1;
    std::ofstream file(directory / "index.txt", std::ios::trunc);
    if (!(file << index) || !file.flush()) {
        std::fprintf(stderr, "soundgen: cannot write '%s'\n", (directory / "index.txt").c_str());
        return 1;
    }
    return 0;
}
