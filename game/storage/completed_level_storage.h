#pragma once

#include <deque>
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
    // The same save off the frame: the index is taken now, the JPEG encodes and the writes run on the worker,
    // and the shirt joins Levels, not loaded (read back when asked), at the end of the frame they finish in. A write that fails is a
    // logged warning naming the shirt and the fault; the files written before it stay. Saves finish in the
    // order they are asked for, and destroying the storage waits for those still running. The textures must
    // not change meanwhile. Throws as SaveNewLevel does when the gallery cannot store shirts at all.
    void SaveNewLevelInBackground(const std::string& outfitUID, const std::string& tieUID,
                                  std::shared_ptr<eng::Texture> painted, std::shared_ptr<eng::Texture> thumbsnail,
                                  std::shared_ptr<eng::Texture> selfie);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A shirt on its way to disk. In the background the main thread owns it; the worker reads the textures'
    // images and sets `fault`, and only the main thread drops it, once the worker is done with it, so no
    // texture is ever released off the main thread.
    struct NewShirt {
        int index = 0;
        std::filesystem::path json;
        StoredLevel::Content content;
        std::shared_ptr<eng::Texture> painted;
        std::shared_ptr<eng::Texture> thumbsnail;
        std::shared_ptr<eng::Texture> selfie;
        std::string fault;
    };

    NewShirt PrepareShirt(const std::string& outfitUID, const std::string& tieUID, std::shared_ptr<eng::Texture> painted,
                          std::shared_ptr<eng::Texture> thumbsnail, std::shared_ptr<eng::Texture> selfie) const;
    // The three images, then the JSON file; throws as SaveNewLevel says.
    static void WriteShirt(const NewShirt& shirt);
    StoredLevel& AddShirt(NewShirt& shirt);
    void FinishSave(const NewShirt* shirt, bool written);
    static void WarnNotKept(const NewShirt& shirt);
    bool MakeDirectories();
    // Deletes what interrupted writes left in every gallery folder.
    void RemoveStrayTemps() const;
    void ListStoredLevels();
    int NextFreeIndex() const;

    GalleryDirectories directories_;
    // Before the worker, which reads them until it is joined.
    std::deque<std::unique_ptr<NewShirt>> saves_;
    std::unique_ptr<eng::WorkerThread> worker_;
    std::vector<std::unique_ptr<StoredLevel>> levels_;
    bool ready_ = false;
    // What a finished save's continuation looks for; empty once the storage is gone.
    std::shared_ptr<CompletedLevelStorage*> self_;
};

}  // namespace dye
