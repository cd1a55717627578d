#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"

namespace eng {
struct Image;
class Sprite;
class Texture;
class WorkerThread;
}  // namespace eng

namespace dye {

// One gallery image: a JPEG file, and its texture and a sprite over all of it while loaded. Reading the file can happen
// on the worker; decoding and everything else happens on the main thread. Not movable: background reads hold a weak
// link to it, which it breaks when destroyed, so a read that finishes later changes nothing.
class StoredTexture {
public:
    static constexpr int kJpegQuality = 75;
    static constexpr float kPixelsPerUnit = 100.0f;

    // An image on disk, not loaded.
    StoredTexture(std::filesystem::path path, eng::WorkerThread& worker);
    // A new image that Write has just written, loaded with its texture. Throws std::invalid_argument without one.
    StoredTexture(std::filesystem::path path, std::shared_ptr<eng::Texture> texture, eng::WorkerThread& worker);
    ~StoredTexture();
    StoredTexture(const StoredTexture&) = delete;
    StoredTexture& operator=(const StoredTexture&) = delete;

    // Encodes the image as JPEG and writes the file, replacing any file there. Throws eng::GfxError naming the
    // file when it cannot. It touches only the image and the file, so it may run on the worker.
    static void Write(const std::filesystem::path& path, const eng::Image& image);

    const std::filesystem::path& Path() const { return path_; }
    // Null while not loaded.
    const std::shared_ptr<eng::Texture>& Texture() const { return texture_; }
    const std::shared_ptr<eng::Sprite>& Sprite() const { return sprite_; }
    bool Loaded() const { return texture_ != nullptr; }
    // Whether a background read is in flight.
    bool IsLoading() const { return loader_ != nullptr; }

    // Reads and decodes the file now. A missing or undecodable file is logged as an error naming it and
    // leaves the image unloaded; returns whether it is loaded.
    bool Load();
    // Finishes at once when loaded; otherwise waits for the background read in flight, starting one when
    // there is none, and decodes its bytes. A failure is logged as Load's is, and the image stays unloaded;
    // a later call reads again.
    eng::Routine LoadAsync();
    // Drops the sprite and the texture; nothing when not loaded.
    void Unload();

private:
    struct PendingRead {
        bool done = false;
    };
    struct ReadResult {
        std::vector<std::uint8_t> bytes;
        std::string error;
    };

    static ReadResult ReadAll(const std::filesystem::path& path);
    void Decode(const ReadResult& read);
    void SetTexture(std::shared_ptr<eng::Texture> texture);
    void FinishRead(const std::shared_ptr<PendingRead>& pending, const ReadResult& read);

    std::filesystem::path path_;
    eng::WorkerThread& worker_;
    std::shared_ptr<eng::Texture> texture_;
    std::shared_ptr<eng::Sprite> sprite_;
    std::shared_ptr<PendingRead> loader_;
    std::shared_ptr<StoredTexture*> self_;
};

}  // namespace dye
