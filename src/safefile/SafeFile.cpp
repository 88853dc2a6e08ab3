// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TemporaryRegistry.h"

namespace safefile {
namespace {

// As many links as the kernel follows before it says ELOOP.
constexpr int kMaxLinks = 40;
// A temporary name stays within NAME_MAX even for a target name that
// nearly fills it.
constexpr std::size_t kTemporaryStemBytes = 200;

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A folder as the user knows it: absolute where it can be found.
std::string Shown(const std::string& folder) {
    char resolved[PATH_MAX];
    if (realpath(folder.c_str(), resolved)) return resolved;
    return folder;
}

TProblem ProblemOfType(mode_t mode) {
    if (S_ISDIR(mode)) return TProblem::IsFolder;
    if (S_ISFIFO(mode)) return TProblem::IsPipe;
    if (S_ISSOCK(mode)) return TProblem::IsSocket;
    if (S_ISREG(mode)) return TProblem::None;
    return TProblem::IsDevice;
}

// Six characters that differ between processes and between calls.
std::string UniqueSuffix(unsigned attempt) {
    static unsigned counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t mix = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(getpid()) << 20) ^
                        (static_cast<std::uint64_t>(++counter) << 40) ^ (static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15u);
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += kAlphabet[mix % (sizeof(kAlphabet) - 1)];
        mix /= sizeof(kAlphabet) - 1;
        mix ^= mix << 13;
    }
    return suffix;
}

ssize_t SystemWrite(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int SystemFsync(int fd) { return ::fsync(fd); }
int SystemClose(int fd) { return ::close(fd); }
int SystemRename(const char* from, const char* to) { return ::rename(from, to); }

}  // namespace

const TCalls& SystemCalls() {
    static const TCalls calls{SystemWrite, SystemFsync, SystemClose, SystemRename};
    return calls;
}

bool LinkIsProtected(uid_t writer, uid_t linkOwner, mode_t folderMode, uid_t folderOwner) {
    const bool shared = (folderMode & S_ISVTX) && (folderMode & S_IWOTH);
    return shared && linkOwner != writer && linkOwner != folderOwner;
}

TSafeFile::~TSafeFile() { Abandon(); }

bool TSafeFile::Refuse(TProblem problem, int error, std::string name) {
    failure_ = {problem, error, std::move(name)};
    Discard();
    return false;
}

bool TSafeFile::FailWithErrno(int error) {
    const TProblem problem = ProblemOfErrno(error);
    // Trouble of the medium names the folder; the rest needs no name.
    const bool aboutFolder = problem == TProblem::FolderNotWritable || problem == TProblem::ReadOnlyMedium ||
                             problem == TProblem::NoFolder;
    return Refuse(problem, error, aboutFolder ? Shown(FolderOf(target_)) : target_);
}

bool TSafeFile::Open(std::string_view given) {
    Abandon();
    failure_ = {};
    written_ = 0;
    std::string path(given);
    if (path.empty()) return Refuse(TProblem::NoName, 0, {});
    if (path.back() == '/') {
        struct stat st {};
        if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Refuse(TProblem::IsFolder, 0, path);
        return Refuse(TProblem::NoFolder, ENOENT, path);
    }

    // Follow links to the file they name, so the link itself stays.
    struct stat st {};
    bool exists = false;
    for (int hops = 0;; ++hops) {
        if (hops > kMaxLinks) return Refuse(TProblem::LinkLoop, ELOOP, std::string(given));
        if (lstat(path.c_str(), &st) != 0) {
            const int error = errno;
            if (error == ENOENT) break;
            const TProblem problem = ProblemOfErrno(error);
            if (problem == TProblem::NoFolder || problem == TProblem::FolderNotWritable)
                return Refuse(problem, error, Shown(FolderOf(path)));
            return Refuse(problem, error, path);
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        const std::string folder = FolderOf(path);
        struct stat folderStat {};
        if (stat(folder.c_str(), &folderStat) == 0 &&
            LinkIsProtected(geteuid(), st.st_uid, folderStat.st_mode, folderStat.st_uid))
            return Refuse(TProblem::ProtectedLink, 0, path);
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length < 0 || length >= static_cast<ssize_t>(link.size())) return FailWithErrno(length < 0 ? errno : ENAMETOOLONG);
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : folder + '/' + link;
    }
    target_ = path;

    const std::string folder = FolderOf(path);
    struct stat folderStat {};
    if (stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode))
        return Refuse(TProblem::NoFolder, errno, Shown(folder));
    if (exists) {
        if (const TProblem kind = ProblemOfType(st.st_mode); kind != TProblem::None) return Refuse(kind, 0, path);
        if (access(path.c_str(), W_OK) != 0) {
            const int error = errno;
            if (error == EROFS) return Refuse(TProblem::ReadOnlyMedium, error, Shown(folder));
            return Refuse(TProblem::FileReadOnly, error, path);
        }
    }

    const std::string base = BaseOf(path);
    const std::string stem = folder + "/." + base.substr(0, std::min(base.size(), kTemporaryStemBytes)) + '.';
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary_ = stem + UniqueSuffix(attempt);
        slot_ = detail::RegisterTemporary(temporary_);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) break;
        const int error = errno;
        detail::UnregisterTemporary(slot_);
        slot_ = -1;
        temporary_.clear();
        // The folder is there (see above), so it is the folder that takes
        // no new files, as /proc does.
        if (error == ENOENT) return Refuse(TProblem::FolderNotWritable, error, Shown(folder));
        if (error != EEXIST) return FailWithErrno(error);
    }
    if (fd_ < 0) return FailWithErrno(EEXIST);
    open_ = true;
    if (exists) {
        // The new file keeps the old one's permissions and, where allowed,
        // its owner.
        if (fchmod(fd_, st.st_mode & 0777) != 0) return FailWithErrno(errno);
        struct stat own {};
        if (fstat(fd_, &own) == 0 && (own.st_uid != st.st_uid || own.st_gid != st.st_gid))
            if (fchown(fd_, st.st_uid, st.st_gid) != 0) {
                // Not ours to give away: the new file is the writer's.
            }
    }
    return true;
}

bool TSafeFile::Write(const void* data, std::size_t size) {
    if (!open_ || Failed()) return false;
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t done = calls_.write(fd_, bytes, size);
        if (done < 0 && errno == EINTR) continue;
        // A write that takes nothing without saying why: the disk is full.
        if (done <= 0) return FailWithErrno(done < 0 ? errno : ENOSPC);
        bytes += done;
        size -= static_cast<std::size_t>(done);
        written_ += static_cast<std::uint64_t>(done);
    }
    return true;
}

bool TSafeFile::Commit() {
    if (!open_ || Failed()) {
        Discard();
        return false;
    }
    // Full disks and network shares may report only here.
    if (calls_.fsync(fd_) != 0 && errno != EINVAL) return FailWithErrno(errno);
    const int closed = calls_.close(fd_);
    const int closeError = errno;
    fd_ = -1;
    // After EINTR the descriptor is gone and the data was synced above.
    if (closed != 0 && closeError != EINTR) return FailWithErrno(closeError);
    // The target may have turned into something else meanwhile.
    struct stat st {};
    if (lstat(target_.c_str(), &st) == 0)
        if (const TProblem kind = ProblemOfType(st.st_mode); kind != TProblem::None) return Refuse(kind, 0, target_);
    if (calls_.rename(temporary_.c_str(), target_.c_str()) != 0) return FailWithErrno(errno);
    detail::UnregisterTemporary(slot_);
    slot_ = -1;
    open_ = false;
    temporary_.clear();
    // The rename itself reaches the disk with the folder's sync; the file is
    // in place either way, so a failure here is not the write's.
    const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        ::close(folder);
    }
    return true;
}

void TSafeFile::Fail(TProblem problem) {
    if (!Failed()) failure_ = {problem, 0, target_};
    Discard();
}

void TSafeFile::Abandon() { Discard(); }

void TSafeFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
    detail::UnregisterTemporary(slot_);
    slot_ = -1;
    open_ = false;
}

std::optional<TFailure> WriteWholeFile(std::string_view path, std::string_view bytes) {
    TSafeFile file;
    if (file.Open(path) && file.Write(bytes) && file.Commit()) return std::nullopt;
    return file.Failure();
}

}  // namespace safefile
