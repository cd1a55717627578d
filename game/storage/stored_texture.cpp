/*
 * Loads and saves one JPEG gallery image, keeping its texture and sprite in step. Load reads and
 * decodes in one call. LoadAsync sends ReadAll to the worker and has FinishRead decode the bytes,
 * so both paths end in Decode and SetTexture. Callers that overlap share one read through loader_,
 * and self_ is the link by which a finished read finds out whether the image still exists.
 */
#include "game/storage/stored_texture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/gfx/gfx_error.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/texture.h"
#include "engine/platform/atomic_file.h"
#include "engine/routine/waits.h"
#include "engine/routine/worker_thread.h"
#include "engine/ui/sprite.h"

namespace dye {

StoredTexture::StoredTexture(std::filesystem::path path, eng::WorkerThread& worker)
    : path_(std::move(path)), worker_(worker), self_(std::make_shared<StoredTexture*>(this)) {}

StoredTexture::StoredTexture(std::filesystem::path path, std::shared_ptr<eng::Texture> texture,
                             eng::WorkerThread& worker)
    : StoredTexture(std::move(path), worker) {
    // Checked before SetTexture, which dereferences the texture. The message uses path_ because
    // the parameter has already been moved from.
    if (!texture) throw std::invalid_argument("Gallery image " + path_.string() + ": no texture to keep");
    SetTexture(std::move(texture));
}

void StoredTexture::Write(const std::filesystem::path& path, const eng::Image& image) {
    // Through the same fsync-and-rename as the preferences, so a crash leaves the old image or the new one.
    const std::vector<std::uint8_t> bytes = eng::ImageCodec::EncodeJpeg(image, kJpegQuality);
    std::string error;
    if (!eng::AtomicFile(path).Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error)) {
        throw eng::GfxError("Cannot write image " + path.string() + ": " + error);
    }
}

StoredTexture::~StoredTexture() = default;

StoredTexture::ReadResult StoredTexture::ReadAll(const std::filesystem::path& path) {
    ReadResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return result;
    }
    result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) result.error = "cannot be read (read failed)";
    return result;
}

void StoredTexture::Decode(const ReadResult& read) {
    if (!read.error.empty()) {
        eng::Log::Error("Gallery image " + path_.string() + " " + read.error + "; it is not shown");
        return;
    }
    // A decoding failure ends here as a log line, so a damaged file leaves the image unloaded
    // instead of throwing into the caller or the worker's completion.
    try {
        SetTexture(eng::Texture::Decode(read.bytes, path_.string()));
    } catch (const eng::GfxError& error) {
        eng::Log::Error(std::string("Gallery image ") + error.what() + "; it is not shown");
    }
}

bool StoredTexture::Load() {
    if (!Loaded()) Decode(ReadAll(path_));
    return Loaded();
}

eng::Routine StoredTexture::LoadAsync() {
    if (Loaded()) co_return;
    if (!loader_) {
        auto started = std::make_shared<PendingRead>();
        loader_ = started;
        // The job captures a copy of the path and calls a static method, so it needs nothing from
        // an image that may be destroyed meanwhile.
        worker_.Run<ReadResult>([path = path_] { return ReadAll(path); },
                                [self = std::weak_ptr<StoredTexture*>(self_), pending = started](ReadResult read) {
                                    pending->done = true;
                                    // The marker is set before this check, so waiters are released
                                    // even when the image is gone.
                                    if (const auto owner = self.lock()) (*owner)->FinishRead(pending, read);
                                });
    }
    // Only the shared marker is touched from here on: the image may be gone when the read ends. The condition
    // is named because GCC 12 destroys the init-capture of a lambda written inside co_await twice.
    auto finished = [inFlight = loader_] { return inFlight->done; };
    // The condition holds its own reference to the marker, since FinishRead clears loader_.
    // Decoding runs in the callback that sets done, so a resumed waiter finds the outcome settled.
    co_await eng::WaitUntil(finished);
}

void StoredTexture::FinishRead(const std::shared_ptr<PendingRead>& pending, const ReadResult& read) {
    if (loader_ != pending) return;
    loader_.reset();
    // Load may have succeeded while the read was in flight; its texture is then kept and these
    // bytes are dropped.
    if (!Loaded()) Decode(read);
}

void StoredTexture::SetTexture(std::shared_ptr<eng::Texture> texture) {
    const eng::Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // The sprite takes the texture before the next line moves it away; in the other order it would
    // get null.
    sprite_ = std::make_shared<eng::Sprite>(texture, whole, glm::vec4(0.0f), glm::vec4(0.0f), kPixelsPerUnit);
    texture_ = std::move(texture);
}

void StoredTexture::Unload() {
    sprite_.reset();
    texture_.reset();
}

}  // namespace dye
