/*
 * Keeps the list of stored shirts in step with the files of the gallery. Awake prepares the
 * folders, clears leftover temporary files and lists the JSON files; shirts can be saved only if
 * the folders could be made. Both ways of saving go through PrepareShirt, which picks the index
 * and paths, and WriteShirt, which writes the files. SaveNewLevel does it all on the calling
 * thread, while SaveNewLevelInBackground parks the record in saves_, writes on the worker and ends
 * in FinishSave. The saves_ list also reserves the indices of shirts whose files may not exist
 * yet.
 */
#include "game/storage/completed_level_storage.h"

#include <algorithm>
#include <exception>
#include <functional>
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
    // The extension takes 5 characters and up to 18 digits may precede it, which fits a long long,
    // so stoll below cannot overflow. "12.json" gives 12, while ".json" has no digits and gives
    // -1.
    if (!name.ends_with(".json") || name.size() == 5 || name.size() > 5 + 18) return -1;
    const std::string digits = name.substr(0, name.size() - 5);
    // One number has one spelling, so "0.json" counts but "07.json" does not, and two files in a
    // folder cannot share an index.
    if (digits.size() > 1 && digits.front() == '0') return -1;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return std::stoll(digits);
}

}  // namespace

// The shared pointer holds only this object's address; callbacks keep a weak reference to it and
// so can tell whether the storage still exists.
CompletedLevelStorage::CompletedLevelStorage() : self_(std::make_shared<CompletedLevelStorage*>(this)) {}

// Joins the worker before the other members go, since queued writes read the records in saves_.
// After OnDestroy there is nothing left to join.
CompletedLevelStorage::~CompletedLevelStorage() { worker_.reset(); }

void CompletedLevelStorage::Awake() {
    if (!RegisterInstance()) return;
    worker_ = std::make_unique<eng::WorkerThread>(GetScene().Dispatcher());
    if (DataDirectory.empty()) {
        eng::Log::Error("CompletedLevelStorage on '" + Name() + "' has no data directory; the gallery is empty");
        return;
    }
    directories_ = GalleryDirectories(DataDirectory);
    // On a failure here ready_ stays false, so PrepareShirt throws on every later save and nothing
    // is listed.
    if (!MakeDirectories()) return;
    ready_ = true;
    // No save has been queued yet, so no temporary file found here belongs to a write of this
    // storage still in progress.
    RemoveStrayTemps();
    ListStoredLevels();
}

void CompletedLevelStorage::OnDestroy() {
    levels_.clear();
    self_.reset();
    // Joins after the reads and saves already queued, so every save has reached the disk or failed; their
    // results find the storage gone and are dropped, and only a failure still needs telling.
    worker_.reset();
    // The join above makes it valid to read fault without a lock. A save that succeeded left it
    // empty and gets no message.
    for (const std::unique_ptr<NewShirt>& save : saves_) {
        if (!save->fault.empty()) WarnNotKept(*save);
    }
    saves_.clear();
}

bool CompletedLevelStorage::MakeDirectories() {
    for (const std::filesystem::path* directory : {&directories_.PaintedPath(), &directories_.ThumbsnailPath(),
                                                   &directories_.SelfiePath(), &directories_.LevelsPath()}) {
        std::error_code error;
        // Also makes missing parents and reports no error for a directory that already exists, so
        // later runs pass through here unchanged.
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
        // The error_code forms do not throw, so a folder that cannot be listed is passed over and
        // the next one is tried.
        for (std::filesystem::directory_iterator it(*directory, error), end; !error && it != end; it.increment(error)) {
            std::error_code typeError;
            if (!it->is_regular_file(typeError) || it->path().extension() != ".tmp") continue;
            std::filesystem::path target = it->path();
            // Drops only the last extension, so "3.json.tmp" becomes "3.json", the target whose
            // leftover AtomicFile then removes.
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
    // Indexed names come first and compare as numbers, so "2.json" precedes "10.json"; names
    // without an index, such as "notes.json", follow in name order.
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
    // The count is only a first guess. With 0.json, 1.json and 3.json stored it is 3, which is
    // taken, so the result is 4; the gap at 2 is not filled.
    int index = static_cast<int>(levels_.size());
    auto taken = [this](int candidate) {
        // A queued save may have no file on disk yet, so its index has to be looked up in saves_
        // or two shirts could share it.
        const bool saving = std::any_of(saves_.begin(), saves_.end(),
                                        [candidate](const std::unique_ptr<NewShirt>& save) { return save->index == candidate; });
        if (saving) return true;
        std::error_code error;
        // One leftover image is enough to rule an index out, as when an earlier save failed before
        // its JSON file.
        return std::filesystem::exists(directories_.LevelsPath() / GalleryDirectories::JsonName(candidate), error) ||
               std::filesystem::exists(directories_.PaintedPath() / GalleryDirectories::JpgName(candidate), error) ||
               std::filesystem::exists(directories_.ThumbsnailPath() / GalleryDirectories::JpgName(candidate), error) ||
               std::filesystem::exists(directories_.SelfiePath() / GalleryDirectories::JpgName(candidate), error);
    };
    while (taken(index)) ++index;
    return index;
}

CompletedLevelStorage::NewShirt CompletedLevelStorage::PrepareShirt(const std::string& outfitUID,
                                                                    const std::string& tieUID,
                                                                    std::shared_ptr<eng::Texture> painted,
                                                                    std::shared_ptr<eng::Texture> thumbsnail,
                                                                    std::shared_ptr<eng::Texture> selfie) const {
    if (!ready_) throw std::runtime_error("The gallery under '" + DataDirectory.string() + "' cannot store shirts");
    NewShirt shirt;
    shirt.index = NextFreeIndex();
    const std::string image = GalleryDirectories::JpgName(shirt.index);
    shirt.json = directories_.LevelsPath() / GalleryDirectories::JsonName(shirt.index);
    shirt.content = {outfitUID, tieUID, directories_.PaintedPath() / image, directories_.ThumbsnailPath() / image,
                     directories_.SelfiePath() / image};
    const std::pair<const std::shared_ptr<eng::Texture>*, const std::filesystem::path*> images[] = {
        {&painted, &shirt.content.painted}, {&thumbsnail, &shirt.content.thumbnail}, {&selfie, &shirt.content.selfie}};
    // All three textures are checked before any is moved from or written, so a missing one fails
    // the save with no file touched.
    for (const auto& [texture, path] : images) {
        if (!*texture) throw std::invalid_argument("Gallery image " + path->string() + ": no texture to save");
    }
    shirt.painted = std::move(painted);
    shirt.thumbsnail = std::move(thumbsnail);
    shirt.selfie = std::move(selfie);
    return shirt;
}

void CompletedLevelStorage::WriteShirt(const NewShirt& shirt) {
    // ListStoredLevels looks only at JSON files, so writing that one last means a save cut short
    // does not list a shirt that lacks its images.
    StoredTexture::Write(shirt.content.painted, shirt.painted->GetImage());
    StoredTexture::Write(shirt.content.thumbnail, shirt.thumbsnail->GetImage());
    StoredTexture::Write(shirt.content.selfie, shirt.selfie->GetImage());
    StoredLevel::Write(shirt.json, shirt.content);
}

// Empties the record: the textures and strings move into the new level, which therefore starts out
// loaded and need not read its files back.
StoredLevel& CompletedLevelStorage::AddShirt(NewShirt& shirt) {
    auto painted = std::make_unique<StoredTexture>(shirt.content.painted, std::move(shirt.painted), *worker_);
    auto thumbnail = std::make_unique<StoredTexture>(shirt.content.thumbnail, std::move(shirt.thumbsnail), *worker_);
    auto selfie = std::make_unique<StoredTexture>(shirt.content.selfie, std::move(shirt.selfie), *worker_);
    levels_.push_back(std::make_unique<StoredLevel>(std::move(shirt.json), std::move(shirt.content.outfit),
                                                    std::move(shirt.content.tie), std::move(painted),
                                                    std::move(thumbnail), std::move(selfie), directories_, *worker_));
    return *levels_.back();
}

StoredLevel& CompletedLevelStorage::SaveNewLevel(const std::string& outfitUID, const std::string& tieUID,
                                                 std::shared_ptr<eng::Texture> painted,
                                                 std::shared_ptr<eng::Texture> thumbsnail,
                                                 std::shared_ptr<eng::Texture> selfie) {
    NewShirt shirt = PrepareShirt(outfitUID, tieUID, std::move(painted), std::move(thumbsnail), std::move(selfie));
    WriteShirt(shirt);
    return AddShirt(shirt);
}

void CompletedLevelStorage::SaveNewLevelInBackground(const std::string& outfitUID, const std::string& tieUID,
                                                     std::shared_ptr<eng::Texture> painted,
                                                     std::shared_ptr<eng::Texture> thumbsnail,
                                                     std::shared_ptr<eng::Texture> selfie) {
    // Each record sits behind a unique_ptr, so its address holds while other saves enter and leave
    // the deque; the worker and FinishSave both rely on that address.
    saves_.push_back(std::make_unique<NewShirt>(
        PrepareShirt(outfitUID, tieUID, std::move(painted), std::move(thumbsnail), std::move(selfie))));
    const NewShirt* shirt = saves_.back().get();
    // The worker sees the record only through this pointer: the main thread keeps it until the result is back.
    std::function<bool()> write = [job = saves_.back().get()] {
        // An exception is turned into text here, on the worker, and the false result tells
        // FinishSave to report it.
        try {
            WriteShirt(*job);
        } catch (const std::exception& fault) {
            job->fault = fault.what();
            return false;
        }
        return true;
    };
    std::function<void(bool)> finish = [self = std::weak_ptr<CompletedLevelStorage*>(self_), shirt](bool written) {
        if (const auto owner = self.lock()) (*owner)->FinishSave(shirt, written);
    };
    worker_->Run(std::move(write), std::move(finish));
}

void CompletedLevelStorage::FinishSave(const NewShirt* shirt, bool written) {
    const auto found = std::find_if(saves_.begin(), saves_.end(),
                                    [shirt](const std::unique_ptr<NewShirt>& save) { return save.get() == shirt; });
    if (found == saves_.end()) return;
    // Takes the record out before erasing its slot, because the message or the new level still
    // needs it.
    std::unique_ptr<NewShirt> save = std::move(*found);
    saves_.erase(found);
    if (written) {
        // On disk now, it joins like the shirts listed at creation: read back when it is looked at,
        // so a long run does not hold every finished shirt's pictures.
        levels_.push_back(std::make_unique<StoredLevel>(std::move(save->json), directories_, *worker_));
    } else {
        WarnNotKept(*save);
    }
}

void CompletedLevelStorage::WarnNotKept(const NewShirt& shirt) {
    eng::Log::Warning("The finished " + shirt.content.outfit + " (" + shirt.content.tie +
                      ") is not kept in the gallery: " + shirt.fault);
}

}  // namespace dye
