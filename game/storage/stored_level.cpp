/*
 * Holds one stored shirt, which is either just a path or fully loaded with its ids and three
 * textures. Load reads on the calling thread and LoadAsync on the worker; both use ReadAndParse,
 * which touches no member, and then Apply, which fills the members. An empty error in a LoadResult
 * means success, and loaded_ is set only once the rest is in place. What is read must pass Parse
 * for its form and CheckImages for its image paths before it is applied.
 */
#include "game/storage/stored_level.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/routine/waits.h"
#include "engine/routine/worker_thread.h"

namespace dye {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

bool StoredLevel::Parse(std::string_view text, Content& content, std::string& fault) {
    // With exceptions off, bad text gives a discarded value instead of a throw. An empty file ends
    // here too.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        fault = "is not JSON";
        return false;
    }
    if (!root.is_object()) {
        fault = "is not a JSON object";
        return false;
    }
    // Every member must be a string, even one the gallery does not use, so the lookups below can
    // convert without checking types. Other members that are strings are ignored.
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            // Keys are UTF-8 but may hold anything; the fault names the member only when it is plain text.
            bool printable = key.size() <= 40;
            // Bytes of a non-ASCII character fall outside this range whether char is signed or
            // not.
            for (const char c : key) printable = printable && c >= 0x20 && c < 0x7f;
            fault = "member " + (printable ? "\"" + key + "\"" : std::string("with an unprintable name")) +
                    " is not a string";
            return false;
        }
    }
    // Filled aside and moved out at the end, so content is unchanged when a member is missing.
    Content parsed;
    const std::pair<std::string_view, std::string*> texts[] = {{OutfitKey, &parsed.outfit}, {TieKey, &parsed.tie}};
    for (const auto& [key, target] : texts) {
        const auto found = root.find(key);
        if (found == root.end()) {
            fault = "has no member \"" + std::string(key) + "\"";
            return false;
        }
        *target = found->get<std::string>();
    }
    const std::pair<std::string_view, std::filesystem::path*> paths[] = {
        {PaintedKey, &parsed.painted}, {ThumbnailKey, &parsed.thumbnail}, {SelfieKey, &parsed.selfie}};
    for (const auto& [key, target] : paths) {
        const auto found = root.find(key);
        if (found == root.end()) {
            fault = "has no member \"" + std::string(key) + "\"";
            return false;
        }
        *target = found->get<std::string>();
    }
    content = std::move(parsed);
    return true;
}

bool StoredLevel::CheckImages(const Content& content, const GalleryDirectories& directories, std::string& fault) {
    const std::pair<const std::filesystem::path*, std::pair<std::string_view, const std::filesystem::path*>> images[] =
        {{&content.painted, {PaintedKey, &directories.PaintedPath()}},
         {&content.thumbnail, {ThumbnailKey, &directories.ThumbsnailPath()}},
         {&content.selfie, {SelfieKey, &directories.SelfiePath()}}};
    for (const auto& [image, expected] : images) {
        // The paths come from the file's text, so one that points outside its own gallery folder
        // is refused before a texture is made for it.
        if (!GalleryDirectories::IsIndexedImage(*image, *expected.second)) {
            fault = "\"" + std::string(expected.first) + "\" is not an image of the gallery's " +
                    expected.second->string() + " directory";
            return false;
        }
    }
    return true;
}

std::string StoredLevel::Serialize(const Content& content) {
    Json root = Json::object();
    root[std::string(OutfitKey)] = content.outfit;
    root[std::string(TieKey)] = content.tie;
    root[std::string(PaintedKey)] = content.painted.string();
    root[std::string(ThumbnailKey)] = content.thumbnail.string();
    root[std::string(SelfieKey)] = content.selfie.string();
    // Invalid UTF-8 is replaced, since the default handler would throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void StoredLevel::Write(const std::filesystem::path& path, const Content& content) {
    std::string error;
    if (!eng::AtomicFile(path).Write(Serialize(content), error)) {
        throw std::runtime_error("Stored level " + path.string() + " could not be written: " + error);
    }
}

// self_ goes with the level, so a read that ends later finds its weak reference expired.
StoredLevel::StoredLevel(std::filesystem::path path, const GalleryDirectories& directories, eng::WorkerThread& worker)
    : path_(std::move(path)), directories_(directories), worker_(worker), self_(std::make_shared<StoredLevel*>(this)) {}

StoredLevel::StoredLevel(std::filesystem::path path, std::string outfitUID, std::string tieUID,
                         std::unique_ptr<StoredTexture> painted, std::unique_ptr<StoredTexture> thumbnail,
                         std::unique_ptr<StoredTexture> selfie, const GalleryDirectories& directories,
                         eng::WorkerThread& worker)
    : StoredLevel(std::move(path), directories, worker) {
    // The delegated constructor has already moved path, so the message uses path_.
    if (!painted || !thumbnail || !selfie) {
        throw std::invalid_argument("Stored level " + path_.string() + ": all three images are needed");
    }
    outfitUID_ = std::move(outfitUID);
    tieUID_ = std::move(tieUID);
    painted_ = std::move(painted);
    thumbnail_ = std::move(thumbnail);
    selfie_ = std::move(selfie);
    loaded_ = true;
}

StoredLevel::~StoredLevel() = default;

StoredLevel::LoadResult StoredLevel::ReadAndParse(const std::filesystem::path& path,
                                                  const GalleryDirectories& directories) {
    LoadResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        result.error = "cannot be read (read failed)";
        return result;
    }
    std::string fault;
    if (!Parse(text.str(), result.content, fault) || !CheckImages(result.content, directories, fault)) {
        result.error = fault;
    }
    return result;
}

void StoredLevel::Apply(const LoadResult& result) {
    if (!result.error.empty()) {
        // loaded_ stays false, so a later Load or LoadAsync reads the file again.
        eng::Log::Error("Stored level " + path_.string() + " " + result.error + "; it is skipped");
        return;
    }
    outfitUID_ = result.content.outfit;
    tieUID_ = result.content.tie;
    painted_ = std::make_unique<StoredTexture>(result.content.painted, worker_);
    thumbnail_ = std::make_unique<StoredTexture>(result.content.thumbnail, worker_);
    selfie_ = std::make_unique<StoredTexture>(result.content.selfie, worker_);
    loaded_ = true;
}

bool StoredLevel::Load() {
    if (!loaded_) Apply(ReadAndParse(path_, directories_));
    return loaded_;
}

eng::Routine StoredLevel::LoadAsync() {
    if (loaded_) co_return;
    // Calls made while a read is running share its marker, so the file is read once and they wait
    // for the same result.
    if (!loader_) {
        auto started = std::make_shared<PendingLoad>();
        loader_ = started;
        // The worker gets its own copies of the path and directories and so needs nothing from the
        // level, which may be destroyed meanwhile.
        worker_.Run<LoadResult>([path = path_, directories = directories_] { return ReadAndParse(path, directories); },
                                [self = std::weak_ptr<StoredLevel*>(self_), pending = started](LoadResult result) {
                                    // Set even when the level is gone, or the waiting routines
                                    // would never end.
                                    pending->done = true;
                                    if (const auto owner = self.lock()) (*owner)->FinishLoad(pending, result);
                                });
    }
    // Only the shared marker is touched from here on: the level may be gone when the read ends. The condition
    // is named because GCC 12 destroys the init-capture of a lambda written inside co_await twice.
    auto finished = [inFlight = loader_] { return inFlight->done; };
    co_await eng::WaitUntil(finished);
}

void StoredLevel::FinishLoad(const std::shared_ptr<PendingLoad>& pending, const LoadResult& result) {
    if (loader_ != pending) return;
    loader_.reset();
    // A Load call may have filled the level while the read ran; its result stands and its textures
    // are not replaced.
    if (!loaded_) Apply(result);
}

void StoredLevel::Unload() {
    if (!loaded_) return;
    // The path stays, so the level can be loaded again; pointers to its textures do not survive
    // this call.
    loaded_ = false;
    if (selfie_) selfie_->Unload();
    if (thumbnail_) thumbnail_->Unload();
    if (painted_) painted_->Unload();
    selfie_.reset();
    thumbnail_.reset();
    painted_.reset();
    outfitUID_.clear();
    tieUID_.clear();
}

}  // namespace dye
