/*
 * Supplies the gallery tests with a storage living in a real scene over a temporary directory,
 * together with flat test images and a tolerant colour check. A test makes a storage, saves shirts
 * through it, and restarts it to see what a new run finds. Background work only comes to an end
 * while frames run, so such tests wrap a routine in Track and wait for its flag with RunUntil.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "engine/routine/routine.h"
#include "game/storage/completed_level_storage.h"
#include "tests/support/temp_dir.h"

namespace dye::testing {

// Marks done when the routine it wraps has ended.
inline eng::Routine Track(eng::Routine inner, bool& done) {
    // The inner routine is held by value and lives as long as this one, but the flag is a
    // reference and must outlive both.
    co_await std::move(inner);
    done = true;
}

inline std::shared_ptr<eng::Texture> FlatTexture(int width, int height, std::uint8_t r, std::uint8_t g,
                                                 std::uint8_t b) {
    eng::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(image.ByteSize());
    // Four bytes make a pixel, with alpha fixed at opaque.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = r;
        image.pixels[i + 1] = g;
        image.pixels[i + 2] = b;
        image.pixels[i + 3] = 255;
    }
    return std::make_shared<eng::Texture>(std::move(image));
}

// Whether every pixel is within a JPEG's error of the colour.
inline bool IsNear(const eng::Texture& texture, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::vector<std::uint8_t>& pixels = texture.GetImage().pixels;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The bytes are promoted to int before the subtraction, so 86 - 90 is -4 and not a wrapped
        // 252. For a shade of 90, values from 86 to 94 pass.
        if (std::abs(pixels[i] - r) > 4 || std::abs(pixels[i + 1] - g) > 4 || std::abs(pixels[i + 2] - b) > 4)
            return false;
    }
    // An image without pixels passes the loop untested, so it is refused here.
    return !pixels.empty();
}

// A data directory on disk and a scene to wake gallery storages in.
class StorageTest : public ::testing::Test {
protected:
    CompletedLevelStorage* CreateStorage(eng::Scene& target, const std::filesystem::path& data) {
        eng::Scene::BuildScope scope(target);
        auto* storage = target.CreateObject("Gallery")->AddComponent<CompletedLevelStorage>();
        // The directory has to be set before the build scope closes on return, as callers look at
        // the folders and the list straight after this call.
        storage->DataDirectory = data;
        return storage;
    }
    CompletedLevelStorage* CreateStorage() { return CreateStorage(scene, dir.Path()); }

    // A fresh run over the same data directory.
    CompletedLevelStorage* Restart() {
        // Pointers and references into the old storage, its levels and their images end here;
        // callers must take the returned one.
        scene.DestroyAll();
        return CreateStorage();
    }

    StoredLevel& SaveShirt(CompletedLevelStorage& storage, const std::string& outfit, std::uint8_t shade) {
        return storage.SaveNewLevel(outfit, "spiral", FlatTexture(32, 16, shade, 0, 0), FlatTexture(8, 8, 0, shade, 0),
                                    FlatTexture(16, 32, 0, 0, shade));
    }

    // Frames until the condition holds, for at most ten seconds of wall time: background reads are real.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            scene.RunFrame(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::filesystem::path Painted(int index) const { return dir / "painted" / (std::to_string(index) + ".jpg"); }
    std::filesystem::path Json(int index) const { return dir / "completed" / (std::to_string(index) + ".json"); }

    // Declared before the scene and so destroyed after it: a storage that finishes its saves while
    // being destroyed still has its directory.
    TempDir dir;
    eng::Scene scene;
};

}  // namespace dye::testing
