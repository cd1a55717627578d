#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/source_dir.h"

namespace dye::testing {

// The built game's assets, linked into dir/assets, with a level series of their own and, when
// given, an economy of their own: a test that needs certain levels does not hang on the shipped
// series. Returns the new assets folder.
inline std::filesystem::path AssetsWithSeries(const std::filesystem::path& dir, const std::string& levelsJson,
                                              const std::string& economyJson = {}) {
    const std::filesystem::path source = BinaryDir() / "assets";
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::create_directories(assets / "content");
    for (const char* folder : {"shaders", "fonts", "sounds"}) {
        std::filesystem::create_directory_symlink(source / folder, assets / folder);
    }
    for (const char* file : {"items.json", "publisher.json"}) {
        std::filesystem::create_symlink(source / "content" / file, assets / "content" / file);
    }
    std::ofstream(assets / "content" / "levels.json") << levelsJson;
    if (economyJson.empty()) {
        std::filesystem::create_symlink(source / "content" / "economy.json", assets / "content" / "economy.json");
    } else {
        std::ofstream(assets / "content" / "economy.json") << economyJson;
    }
    return assets;
}

}  // namespace dye::testing
