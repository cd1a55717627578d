#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/services/scene_singleton.h"
#include "game/storage/gallery_directories.h"
#include "game/storage/stored_level.h"

namespace eng {
class Texture;
class WorkerThread;
}  // namespace eng

namespace dye {

// The gallery of finished shirts on the device. When created it makes its directories and lists the
// stored shirts without reading them; each loads when asked, at once or on its worker thread.
class CompletedLevelStorage : public SceneSingleton<CompletedLevelStorage> {
public:
    CompletedLevelStorage();
    ~CompletedLevelStorage() override;

    // The application's data directory; set before the object wakes.
    std::filesystem::path DataDirectory;

    // Every stored shirt known in this run: those on disk at creation, in index order (other names after,
    // by name), then those saved since.
    const std::vector<std::unique_ptr<StoredLevel>>& Levels() const { return levels_; }
    const GalleryDirectories& Directories() const { return directories_; }

    // Writes the three images and then the JSON file under one index N, the count of Levels, moved past
    // any index whose files are already there, so that nothing stored is overwritten. Returns the new
    // shirt, loaded; it owns the textures. A write that fails throws (eng::GfxError or std::runtime_error,
    // naming the file); the files written before it stay, and Levels is unchanged.
    StoredLevel& SaveNewLevel(const std::string& outfitUID, const std::string& tieUID,
                              std::shared_ptr<eng::Texture> painted, std::shared_ptr<eng::Texture> thumbsnail,
                              std::shared_ptr<eng::Texture> selfie);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool MakeDirectories();
    // Deletes what interrupted writes left in every gallery folder.
    void RemoveStrayTemps() const;
    void ListStoredLevels();
    int NextFreeIndex() const;

    GalleryDirectories directories_;
    std::unique_ptr<eng::WorkerThread> worker_;
    std::vector<std::unique_ptr<StoredLevel>> levels_;
    bool ready_ = false;
};

}  // namespace dye
