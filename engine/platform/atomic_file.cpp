#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>

namespace eng {
namespace {

// Thread-safe, unlike strerror: the gallery reads files on a worker thread.
std::string Fault(std::string_view what, const std::filesystem::path& path, int code) {
    std::string text(what);
    text += ' ';
    text += path.string();
    text += ": ";
    text += std::error_code(code, std::generic_category()).message();
    return text;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
    std::filesystem::path parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// A rename is only durable once the directory entry itself has reached the disk.
bool SyncDirectory(const std::filesystem::path& directory, std::string& error) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Fault("could not open directory", directory, errno);
        return false;
    }
    int code = 0;
    // EINVAL: the file system has no way to sync a directory, so there is nothing more to wait for.
    if (::fsync(fd) != 0 && errno != EINVAL) code = errno;
    ::close(fd);
    if (code != 0) {
        error = Fault("could not sync directory", directory, code);
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool NameTaken(const std::filesystem::path& path) {
    std::error_code code;
    return std::filesystem::symlink_status(path, code).type() != std::filesystem::file_type::not_found;
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path path) : path_(std::move(path)), tempPath_(path_) {
    tempPath_ += ".tmp";
}

bool AtomicFile::Write(std::string_view contents, std::string& error) const {
    // A fresh, exclusive temp file: a leftover one, or a link planted at its name, is never written through.
    ::unlink(tempPath_.c_str());
    const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Fault("could not create", tempPath_, errno);
        return false;
    }
    const char* step = nullptr;
    if (!WriteAll(fd, contents)) {
        step = "could not write";
    } else if (::fsync(fd) != 0) {
        step = "could not flush";
    }
    const int code = errno;
    if (::close(fd) != 0 && step == nullptr) {
        error = Fault("could not close", tempPath_, errno);
        ::unlink(tempPath_.c_str());
        return false;
    }
    if (step != nullptr) {
        error = Fault(step, tempPath_, code);
        ::unlink(tempPath_.c_str());
        return false;
    }
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        error = Fault("could not rename over", path_, errno);
        ::unlink(tempPath_.c_str());
        return false;
    }
    return SyncDirectory(DirectoryOf(path_), error);
}

AtomicFile::ReadStatus AtomicFile::Read(std::string& contents, std::string& error) const {
    contents.clear();
    // O_NONBLOCK keeps a fifo planted at the path from hanging the caller; regular files ignore it.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = Fault("could not open", path_, errno);
        return ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = Fault("could not examine", path_, errno);
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "could not read " + path_.string() + ": not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            error = Fault("could not read", path_, errno);
            ::close(fd);
            contents.clear();
            return ReadStatus::Failed;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool AtomicFile::RemoveStrayTemp() const { return ::unlink(tempPath_.c_str()) == 0; }

bool AtomicFile::MoveAside(std::string_view tag, std::filesystem::path& movedTo, std::string& error,
                           std::chrono::system_clock::time_point when) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

    std::filesystem::path base = path_;
    base += '.';
    base += std::string(tag);
    base += '-';
    base += stamp;

    // A bound keeps a directory flooded with old copies from turning this into an endless search.
    constexpr int kMaxCopies = 1000;
    std::filesystem::path target = base;
    for (int copy = 2; NameTaken(target); ++copy) {
        if (copy > kMaxCopies) {
            error = "could not move " + path_.string() + " aside: too many earlier copies named " + base.string();
            return false;
        }
        target = base;
        target += '-' + std::to_string(copy);
    }
    if (::rename(path_.c_str(), target.c_str()) != 0) {
        error = Fault("could not move aside", path_, errno);
        return false;
    }
    movedTo = target;
    // Should the rename be lost to a power cut, the file is simply found and moved aside again.
    std::string syncError;
    SyncDirectory(DirectoryOf(path_), syncError);
    return true;
}

}  // namespace eng
