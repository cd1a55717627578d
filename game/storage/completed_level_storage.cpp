#include "game/storage/completed_level_storage.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/platform/atomic_file.h"
#include "engine/routine/worker_thread.h"

namespace dye {

namespace {

// The index of an "N.json" name, or -1 for any other name.
long long IndexOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (!name.ends_with(".json") || name.size() == 5 || name.size() > 5 + 18) return -1;
    const std::string digits = name.substr(0, name.size() - 5);
    if (digits.size() > 1 && digits.front() == '0') return -1;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return std::stoll(digits);
}

}  // namespace

CompletedLevelStorage::CompletedLevelStorage() = default;

CompletedLevelStorage::~CompletedLevelStorage() = default;

void CompletedLevelStorage::Awake() {
    if (!RegisterInstance()) return;
    worker_ = std::make_unique<eng::WorkerThread>(GetScene().Dispatcher());
    if (DataDirectory.empty()) {
        eng::Log::Error("CompletedLevelStorage on '" + Name() + "' has no data directory; the gallery is empty");
        return;
    }
    directories_ = GalleryDirectories(DataDirectory);
    if (!MakeDirectories()) return;
    ready_ = true;
    RemoveStrayTemps();
    ListStoredLevels();
}

void CompletedLevelStorage::OnDestroy() {
    levels_.clear();
    // Joins after the reads already queued; their results find their levels gone and are dropped.
    worker_.reset();
}

bool CompletedLevelStorage::MakeDirectories() {
    for (const std::filesystem::path* directory : {&directories_.PaintedPath(), &directories_.ThumbsnailPath(),
                                                   &directories_.SelfiePath(), &directories_.LevelsPath()}) {
        std::error_code error;
        std::filesystem::create_directories(*directory, error);
        if (error) {
            eng::Log::Error("Gallery directory " + directory->string() + " cannot be made (" + error.message() +
                            "); the gallery is empty");
            return false;
        }
    }
    return true;
}

void CompletedLevelStorage::RemoveStrayTemps() const {
    for (const std::filesystem::path* directory : {&directories_.PaintedPath(), &directories_.ThumbsnailPath(),
                                                   &directories_.SelfiePath(), &directories_.LevelsPath()}) {
        std::error_code error;
        for (std::filesystem::directory_iterator it(*directory, error), end; !error && it != end; it.increment(error)) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError) || it->path().extension() != ".tmp") continue;
            std::filesystem::path target = it->path();
            target.replace_extension();
            eng::AtomicFile(target).RemoveStrayTemp();
        }
    }
}

void CompletedLevelStorage::ListStoredLevels() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directories_.LevelsPath(), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::filesystem::path& file = it->path();
        // What an interrupted write left behind is not a stored shirt; the image folders are swept below.
        if (file.extension() == ".tmp") continue;
        files.push_back(file);
    }
    if (error) {
        eng::Log::Error("Gallery directory " + directories_.LevelsPath().string() + " cannot be listed (" +
                        error.message() + "); the gallery may be incomplete");
    }
    std::sort(files.begin(), files.end(), [](const std::filesystem::path& a, const std::filesystem::path& b) {
        const long long indexA = IndexOf(a);
        const long long indexB = IndexOf(b);
        if ((indexA < 0) != (indexB < 0)) return indexA >= 0;
        if (indexA != indexB) return indexA < indexB;
        return a.filename() < b.filename();
    });
    for (std::filesystem::path& file : files) {
        levels_.push_back(std::make_unique<StoredLevel>(std::move(file), directories_, *worker_));
    }
}

int CompletedLevelStorage::NextFreeIndex() const {
    int index = static_cast<int>(levels_.size());
    auto taken = [this](int candidate) {
        std::error_code error;
        return std::filesystem::exists(directories_.LevelsPath() / GalleryDirectories::JsonName(candidate), error) ||
               std::filesystem::exists(directories_.PaintedPath() / GalleryDirectories::JpgName(candidate), error) ||
               std::filesystem::exists(directories_.ThumbsnailPath() / GalleryDirectories::JpgName(candidate), error) ||
               std::filesystem::exists(directories_.SelfiePath() / GalleryDirectories::JpgName(candidate), error);
    };
    while (taken(index)) ++index;
    return index;
}

StoredLevel& CompletedLevelStorage::SaveNewLevel(const std::string& outfitUID, const std::string& tieUID,
                                                 std::shared_ptr<eng::Texture> painted,
                                                 std::shared_ptr<eng::Texture> thumbsnail,
                                                 std::shared_ptr<eng::Texture> selfie) {
    if (!ready_) throw std::runtime_error("The gallery under '" + DataDirectory.string() + "' cannot store shirts");
    const int index = NextFreeIndex();
    const std::string image = GalleryDirectories::JpgName(index);
    auto paintedImage =
        std::make_unique<StoredTexture>(directories_.PaintedPath() / image, std::move(painted), *worker_);
    auto thumbnailImage =
        std::make_unique<StoredTexture>(directories_.ThumbsnailPath() / image, std::move(thumbsnail), *worker_);
    auto selfieImage = std::make_unique<StoredTexture>(directories_.SelfiePath() / image, std::move(selfie), *worker_);
    levels_.push_back(std::make_unique<StoredLevel>(
        directories_.LevelsPath() / GalleryDirectories::JsonName(index), outfitUID, tieUID, std::move(paintedImage),
        std::move(thumbnailImage), std::move(selfieImage), directories_, *worker_));
    return *levels_.back();
}

}  // namespace dye
