// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer for every file the program writes. Bytes go to a temporary
// file beside the target; every write, the sync and the close are checked,
// and only a complete file replaces the target, in one rename. On any failure
// the target keeps its old bytes and the temporary file is removed.
//
// Plain POSIX, no Qt: file names are the system's bytes, never converted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace safefile {

// What stopped a write. The German text of each is in Reason.cpp.
enum class TProblem {
    None,
    NoName,             // an empty file name
    DiskFull,           // ENOSPC
    QuotaExceeded,      // EDQUOT
    FolderNotWritable,  // the folder refuses a new file (EACCES, EPERM)
    ReadOnlyMedium,     // EROFS
    NameTooLong,        // ENAMETOOLONG
    NoFolder,           // the folder does not exist or is no folder
    IsFolder,           // the target is a folder
    IsPipe,             // the target is a FIFO
    IsDevice,           // the target is a device node
    IsSocket,           // the target is a socket
    FileReadOnly,       // the existing file may not be written
    ProtectedLink,      // another user's link in a shared sticky folder
    LinkLoop,           // ELOOP: the links lead in a circle
    InputOutput,        // EIO
    TooLarge,           // EFBIG
    Cancelled,          // the user stopped it
    NotProduced,        // the content could not be made (an encoder failed)
    Other,              // any other system error; see TFailure::error
};

struct TFailure {
    TProblem problem = TProblem::None;
    int error = 0;     // errno, when the system told one
    std::string name;  // the file or folder concerned, as the system's bytes
};

// The German reason with the name (or the error number) put in: one
// sentence, for a message box or a command-line program's one line.
std::string Reason(const TFailure& failure);
// The same sentence with "%1" where the argument goes, for a translation
// table; ReasonArgument gives what goes there.
const char* ReasonTemplate(TProblem problem);
std::string ReasonArgument(const TFailure& failure);
// The problem an errno names, when one of the plain ones; Other otherwise.
TProblem ProblemOfErrno(int error);

// The system calls that can fail after the temporary file exists. Tests put
// failing ones in to reach paths a real disk rarely takes.
struct TCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
const TCalls& SystemCalls();

class TSafeFile {
public:
    explicit TSafeFile(const TCalls& calls = SystemCalls()) : calls_(calls) {}
    ~TSafeFile();
    TSafeFile(const TSafeFile&) = delete;
    TSafeFile& operator=(const TSafeFile&) = delete;

    // Checks the target (a regular file or none; a link is followed to the
    // file it names, unless the kernel's protected-link rule would refuse
    // it) and creates the temporary file beside it.
    bool Open(std::string_view path);
    // Writes every byte or fails; after a failure every later call fails.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Syncs and closes the temporary file and renames it onto the target.
    bool Commit();
    // Ends the write with this problem: the temporary file goes, the target
    // stays. Used for an encoder that failed and for a cancel.
    void Fail(TProblem problem);
    // Removes the temporary file; the target stays as it was.
    void Abandon();

    bool Failed() const { return failure_.problem != TProblem::None; }
    const TFailure& Failure() const { return failure_; }
    std::uint64_t Written() const { return written_; }
    // The file that is replaced: the name given, or where its links lead.
    const std::string& Target() const { return target_; }
    const std::string& TemporaryName() const { return temporary_; }

private:
    bool Refuse(TProblem problem, int error, std::string name);
    bool FailWithErrno(int error);
    void Discard();

    const TCalls& calls_;
    int fd_ = -1;
    int slot_ = -1;
    bool open_ = false;
    std::string target_;
    std::string temporary_;
    std::uint64_t written_ = 0;
    TFailure failure_;
};

// Writes the bytes as the whole file. Empty when written.
std::optional<TFailure> WriteWholeFile(std::string_view path, std::string_view bytes);

// Where a link lies when it must not be followed: in a folder that everyone
// may write to and that has the sticky bit, owned by someone other than the
// folder's owner and the writer. Exposed for its table test.
bool LinkIsProtected(uid_t writer, uid_t linkOwner, mode_t folderMode, uid_t folderOwner);

// SIGINT and SIGTERM remove every temporary file still open, then end the
// program as the signal would have. Installs once; a signal that was ignored
// stays ignored.
void InstallSignalCleanup();

}  // namespace safefile
