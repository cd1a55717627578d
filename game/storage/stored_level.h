#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"
#include "game/storage/gallery_directories.h"
#include "game/storage/stored_texture.h"

namespace eng {
class WorkerThread;
}  // namespace eng

namespace dye {

// One stored shirt: a compact JSON object of five strings, the outfit and tie ids and the absolute
// paths of its three images:
//
//   {"outfit":"tshirt","tie":"spiral","painted":"/data/painted/0.jpg","thumbnail":"/data/thumbsnail/0.jpg",
//    "selfie":"/data/selfie/0.jpg"}
//
// Loading it reads the ids and makes the three images, each still unloaded. Not movable, like its images.
class StoredLevel {
public:
    static constexpr std::string_view OutfitKey = "outfit";
    static constexpr std::string_view TieKey = "tie";
    static constexpr std::string_view PaintedKey = "painted";
    static constexpr std::string_view ThumbnailKey = "thumbnail";
    static constexpr std::string_view SelfieKey = "selfie";

    struct Content {
        std::string outfit;
        std::string tie;
        std::filesystem::path painted;
        std::filesystem::path thumbnail;
        std::filesystem::path selfie;
    };

    // The file's text to content. Members may come in any order and more may follow, but the five must be
    // there and every member must be a string. On anything else returns false with a printable fault.
    static bool Parse(std::string_view text, Content& content, std::string& fault);
    // Whether the image paths are the gallery's own N.jpg files, each in its directory.
    static bool CheckImages(const Content& content, const GalleryDirectories& directories, std::string& fault);
    static std::string Serialize(const Content& content);

    // A stored shirt on disk, not loaded.
    StoredLevel(std::filesystem::path path, const GalleryDirectories& directories, eng::WorkerThread& worker);
    // Writes the JSON file of a new shirt, replacing any file there. Throws std::runtime_error naming the file
    // when it cannot. It touches only the file, so it may run on the worker.
    static void Write(const std::filesystem::path& path, const Content& content);

    // A new shirt whose file Write has just written, loaded. Throws std::invalid_argument without its three images.
    StoredLevel(std::filesystem::path path, std::string outfitUID, std::string tieUID,
                std::unique_ptr<StoredTexture> painted, std::unique_ptr<StoredTexture> thumbnail,
                std::unique_ptr<StoredTexture> selfie, const GalleryDirectories& directories,
                eng::WorkerThread& worker);
    ~StoredLevel();
    StoredLevel(const StoredLevel&) = delete;
    StoredLevel& operator=(const StoredLevel&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool Loaded() const { return loaded_; }
    bool IsLoading() const { return loader_ != nullptr; }
    // Empty, and the images null, while not loaded.
    const std::string& OutfitUID() const { return outfitUID_; }
    const std::string& TieUID() const { return tieUID_; }
    StoredTexture* PaintedTexture() const { return painted_.get(); }
    StoredTexture* ThumbnailTexture() const { return thumbnail_.get(); }
    StoredTexture* SelfieTexture() const { return selfie_.get(); }

    // Reads the file now. A missing or damaged file is logged as an error naming it and the fault, and the
    // level stays unloaded; returns whether it is loaded. The images are not loaded with it.
    bool Load();
    // Finishes at once when loaded; otherwise waits for the background read and parse in flight, starting
    // one when there is none. Failures are logged as Load's are; a later call reads again.
    eng::Routine LoadAsync();
    // Drops the ids and the images (selfie, thumbnail, painted); nothing when not loaded.
    void Unload();

private:
    struct PendingLoad {
        bool done = false;
    };
    struct LoadResult {
        Content content;
        std::string error;
    };

    static LoadResult ReadAndParse(const std::filesystem::path& path, const GalleryDirectories& directories);
    void Apply(const LoadResult& result);
    void FinishLoad(const std::shared_ptr<PendingLoad>& pending, const LoadResult& result);

    std::filesystem::path path_;
    GalleryDirectories directories_;
    eng::WorkerThread& worker_;
    bool loaded_ = false;
    std::string outfitUID_;
    std::string tieUID_;
    std::unique_ptr<StoredTexture> painted_;
    std::unique_ptr<StoredTexture> thumbnail_;
    std::unique_ptr<StoredTexture> selfie_;
    std::shared_ptr<PendingLoad> loader_;
    std::shared_ptr<StoredLevel*> self_;
};

}  // namespace dye
