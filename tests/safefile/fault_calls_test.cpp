// SPDX-License-Identifier: GPL-3.0-or-later
// Every system call after the temporary file exists may fail: a short write,
// a full disk, an I/O error, a failing sync, close or rename. Each must end
// with the old file as it was, no file beside it, and the cause named.
#include <cerrno>
#include <gtest/gtest.h>
#include <string>

#include "SafeFile.h"
#include "temp_folder.h"

namespace {

using safefile::TProblem;

// What the fake calls do; one test at a time sets it.
struct TFaults {
    std::size_t acceptBytes = SIZE_MAX;  // then writes fail with writeError
    int writeError = ENOSPC;
    bool shortWrites = false;  // hand over at most 7 bytes per call
    int interruptions = 0;     // EINTR this many times first
    int fsyncError = 0;
    int closeError = 0;
    int renameError = 0;
    std::size_t accepted = 0;
};
TFaults faults;

ssize_t FakeWrite(int fd, const void* data, std::size_t size) {
    if (faults.interruptions > 0) {
        --faults.interruptions;
        errno = EINTR;
        return -1;
    }
    if (faults.shortWrites) size = std::min<std::size_t>(size, 7);
    const std::size_t room = faults.acceptBytes - faults.accepted;
    if (room == 0) {
        if (faults.writeError == 0) return 0;
        errno = faults.writeError;
        return -1;
    }
    // Part of the block fits: a short write, as a filling disk gives.
    const ssize_t done = ::write(fd, data, std::min(size, room));
    if (done > 0) faults.accepted += static_cast<std::size_t>(done);
    return done;
}
int FakeFsync(int fd) {
    if (faults.fsyncError) return errno = faults.fsyncError, -1;
    return ::fsync(fd);
}
int FakeClose(int fd) {
    const int result = ::close(fd);
    if (faults.closeError) return errno = faults.closeError, -1;
    return result;
}
int FakeRename(const char* from, const char* to) {
    if (faults.renameError) return errno = faults.renameError, -1;
    return ::rename(from, to);
}
const safefile::TCalls kFake{FakeWrite, FakeFsync, FakeClose, FakeRename};

struct FaultCase {
    const char* name;
    TFaults faults;
    TProblem want;
};
void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

const FaultCase kFaults[] = {
    {"FitsExactly", {.acceptBytes = 3000}, TProblem::None},
    {"ShortWritesAreContinued", {.shortWrites = true}, TProblem::None},
    {"InterruptedWritesAreRepeated", {.interruptions = 3}, TProblem::None},
    {"SyncUnsupportedIsNoFailure", {.fsyncError = EINVAL}, TProblem::None},
    {"InterruptedCloseAfterSyncIsNoFailure", {.closeError = EINTR}, TProblem::None},
    {"DiskFullAtTheStart", {.acceptBytes = 0}, TProblem::DiskFull},
    {"DiskFullMidway", {.acceptBytes = 1000}, TProblem::DiskFull},
    {"DiskFullOneByteShort", {.acceptBytes = 2999}, TProblem::DiskFull},
    {"DiskFullAfterShortWrites", {.acceptBytes = 40, .shortWrites = true}, TProblem::DiskFull},
    {"QuotaExceeded", {.acceptBytes = 10, .writeError = EDQUOT}, TProblem::QuotaExceeded},
    {"WriteTakesNothing", {.acceptBytes = 10, .writeError = 0}, TProblem::DiskFull},
    {"InputOutputError", {.acceptBytes = 500, .writeError = EIO}, TProblem::InputOutput},
    {"FileTooLarge", {.acceptBytes = 500, .writeError = EFBIG}, TProblem::TooLarge},
    {"SyncFindsDiskFull", {.fsyncError = ENOSPC}, TProblem::DiskFull},
    {"SyncFindsInputOutputError", {.fsyncError = EIO}, TProblem::InputOutput},
    {"CloseFindsInputOutputError", {.closeError = EIO}, TProblem::InputOutput},
    {"CloseFindsQuota", {.closeError = EDQUOT}, TProblem::QuotaExceeded},
    {"RenameRefused", {.renameError = EPERM}, TProblem::FolderNotWritable},
    {"RenameFailsOtherwise", {.renameError = EBUSY}, TProblem::Other},
};

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, OldFileStaysAndNothingIsLeftBeside) {
    const FaultCase& c = GetParam();
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    const std::string old = "altes Bild";
    ASSERT_TRUE(Put(dir / "bild.png", old));
    const std::string content(3000, 'x');
    faults = c.faults;

    safefile::TSafeFile file(kFake);
    ASSERT_TRUE(file.Open(dir / "bild.png"));
    // In blocks, as an encoder hands them over.
    bool all = true;
    for (std::size_t at = 0; at < content.size() && all; at += 512)
        all = file.Write(content.substr(at, 512));
    const bool committed = file.Commit();

    EXPECT_EQ(file.Failure().problem, c.want) << safefile::Reason(file.Failure());
    EXPECT_EQ(committed, c.want == TProblem::None);
    EXPECT_EQ(Content(dir / "bild.png"), committed ? content : old);
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"bild.png"});
    if (!committed) {
        EXPECT_NE(file.Failure().error, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Faults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.name); });

}  // namespace
