// SPDX-License-Identifier: GPL-3.0-or-later
// The writer against real targets: what it writes, what it refuses, and that
// a refusal leaves every file as it was and nothing beside it.
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>

#include "SafeFile.h"
#include "small_tmpfs.h"
#include "temp_folder.h"

namespace {

using safefile::TProblem;

// A row runs only as the user it needs: permission bits do not hold root back, and only root can
// give a link to another user. Rows with the other user are skipped, not failed.
enum class TWho { Anyone, Root, NotRoot };

// One row of the table. A want of None means the write must succeed, and any other value names the
// refusal expected. Rows that leave watched empty have no contents compared.
struct TargetCase {
    const char* name;
    // Builds the situation in the folder; returns the name to write to.
    std::function<std::string(const TTempFolder&)> prepare;
    TProblem want = TProblem::None;
    // The file that must hold the new bytes (written) or its old ones
    // (refused), relative to the folder or absolute.
    std::string watched{};
    TWho who = TWho::Anyone;
    // Checks on the folder after the write.
    std::function<void(const TTempFolder&)> after = nullptr;
    // Needs what only a real kernel's file systems have (FIFOs, sockets,
    // devices, /proc, names as bytes, owners); the browser build's does not.
    bool kernel = false;
};

// Why a row cannot run here, if it cannot.
const char* KernelMissing() {
#ifdef __EMSCRIPTEN__
    // The text serves twice: as a pointer that is not null it makes the caller's condition true,
    // and it is then printed as the reason for skipping.
    return "emscripten's file system has no FIFOs, sockets, devices, /proc, owners or byte names";
#else
    return nullptr;
#endif
}
void PrintTo(const TargetCase& row, std::ostream* out) { *out << row.name; }

constexpr const char* kOld = "alter Inhalt";
constexpr const char* kNew = "neuer Inhalt\n";

// The slash decides: a name starting with one is taken as it stands, and any other is looked up in
// the test's folder.
std::string In(const TTempFolder& dir, const std::string& name) { return name.starts_with('/') ? name : dir / name; }

// Uses lstat, so a symbolic link reports its own type instead of its target's. A missing file
// gives 0, which matches no S_IS... test, so a vanished target fails the checks made after the
// write.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// EXPECT instead of ASSERT, because ASSERT can only be used in functions returning void. A failed
// setup is therefore reported while the row goes on.
std::string Old(const TTempFolder& dir, const std::string& name) {
    EXPECT_TRUE(Put(dir / name, kOld));
    return dir / name;
}

// The text in to is stored unchanged and need not exist yet. If relative, the kernel resolves it
// from the folder holding the link, not from the working directory.
std::string Link(const TTempFolder& dir, const std::string& name, const std::string& to) {
    EXPECT_EQ(symlink(to.c_str(), (dir / name).c_str()), 0);
    return dir / name;
}

// A folder everyone may write to, with the sticky bit, as /tmp is.
std::string SharedFolder(const TTempFolder& dir) {
    EXPECT_EQ(mkdir((dir / "shared").c_str(), 0777), 0);
    // mkdir's mode is cut by the umask, for example 0777 to 0755 under umask 022. chmod is not, so
    // it is what makes the folder writable by everyone and sticky.
    EXPECT_EQ(chmod((dir / "shared").c_str(), 01777), 0);
    return dir / "shared";
}

// Targets that must be written come first, then the refusals. Each name becomes part of a test
// name, so it has to be unique and made of letters, digits or underscores. Designated initialisers
// must keep the order of the fields in the struct.
const TargetCase kTargets[] = {
    {.name = "NewFile", .prepare = [](const TTempFolder& d) { return d / "neu.txt"; }, .watched = "neu.txt"},
    {.name = "OldFileReplacedKeepingItsMode",
     .prepare =
         [](const TTempFolder& d) {
             const std::string path = Old(d, "alt.txt");
             // 0640 is neither the 0600 that mkstemp gives nor the 0644 usual under umask 022, so
             // a replacement that merely kept its creation mode would be noticed.
             EXPECT_EQ(chmod(path.c_str(), 0640), 0);
             return path;
         },
     .watched = "alt.txt",
     .after = [](const TTempFolder& d) { EXPECT_EQ(ModeOf(d / "alt.txt") & 07777, 0640u); }},
    {.name = "RelativeName",
     .prepare =
         [](const TTempFolder& d) {
             // The working directory belongs to the whole process, so this would carry over to
             // later tests. The test body saves it before prepare runs and goes back at its end.
             EXPECT_EQ(chdir(d.path().c_str()), 0);
             return std::string("relativ.txt");
         },
     .watched = "relativ.txt"},
    {.name = "NameNearTheLimit", .prepare = [](const TTempFolder& d) { return d / std::string(255, 'n'); },
     .watched = std::string(255, 'n')},
    {.name = "NameNotUtf8", .prepare = [](const TTempFolder& d) { return d / "\xff\xfe-werte.csv"; },
     .watched = "\xff\xfe-werte.csv", .kernel = true},
    {.name = "LinkWrittenThrough",
     .prepare =
         [](const TTempFolder& d) {
             Old(d, "ziel.txt");
             return Link(d, "verweis.txt", "ziel.txt");
         },
     .watched = "ziel.txt",
     .after = [](const TTempFolder& d) { EXPECT_TRUE(S_ISLNK(ModeOf(d / "verweis.txt"))); }},
    {.name = "LinkToAnotherFolder",
     .prepare =
         [](const TTempFolder& d) {
             EXPECT_EQ(mkdir((d / "sub").c_str(), 0755), 0);
             Old(d, "sub/ziel.txt");
             // Two hops: verweis.txt leads by a relative text to sub/kette.txt, and that by an
             // absolute one to sub/ziel.txt. The check afterwards counts two names in sub, the
             // link and the file, so a temporary file left in the target's folder would show.
             const std::string first = Link(d, "sub/kette.txt", d / "sub/ziel.txt");
             return Link(d, "verweis.txt", "sub/kette.txt");
         },
     .watched = "sub/ziel.txt",
     .after = [](const TTempFolder& d) { EXPECT_EQ(TTempFolder::Entries(d / "sub").size(), 2u); }},
    {.name = "DanglingLinkCreatesItsFile",
     .prepare = [](const TTempFolder& d) { return Link(d, "verweis.txt", "neu.txt"); },
     .watched = "neu.txt"},
    {.name = "OwnLinkInSharedFolderFollowed",
     .prepare =
         [](const TTempFolder& d) {
             Old(d, "ziel.txt");
             // The comma expression makes the shared folder while the arguments are evaluated,
             // before Link's body calls symlink inside it. Its result is dropped and only the
             // target's path is passed on. Link and writer have the same owner here, so the link
             // may be followed.
             return Link(d, "shared/verweis", (SharedFolder(d), d / "ziel.txt"));
         },
     .watched = "ziel.txt"},

    {.name = "EmptyName", .prepare = [](const TTempFolder&) { return std::string(); }, .want = TProblem::NoName},
    {.name = "MissingFolder", .prepare = [](const TTempFolder& d) { return d / "fehlt/bild.png"; },
     .want = TProblem::NoFolder},
    {.name = "FileAsFolder",
     .prepare = [](const TTempFolder& d) { return Old(d, "alt.txt") + "/bild.png"; },
     .want = TProblem::NoFolder, .watched = "alt.txt"},
    {.name = "TargetIsFolder",
     .prepare =
         [](const TTempFolder& d) {
             EXPECT_EQ(mkdir((d / "ordner.png").c_str(), 0755), 0);
             return d / "ordner.png";
         },
     .want = TProblem::IsFolder,
     .after = [](const TTempFolder& d) { EXPECT_TRUE(S_ISDIR(ModeOf(d / "ordner.png"))); }},
    {.name = "NameEndsInSlash", .prepare = [](const TTempFolder& d) { return d.path() + "/"; },
     .want = TProblem::IsFolder},
    {.name = "Fifo",
     .prepare =
         [](const TTempFolder& d) {
             // Nobody reads from this FIFO, so a plain blocking open for writing would hang the
             // test. The check afterwards shows that it was not replaced by a regular file either.
             EXPECT_EQ(mkfifo((d / "rohr.csv").c_str(), 0644), 0);
             return d / "rohr.csv";
         },
     .want = TProblem::IsPipe,
     .after = [](const TTempFolder& d) { EXPECT_TRUE(S_ISFIFO(ModeOf(d / "rohr.csv"))); }, .kernel = true},
    {.name = "Socket",
     .prepare =
         [](const TTempFolder& d) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = d / "sock";
             // copy adds no terminating zero. The address was zeroed and its last byte is left out
             // of the copy, which keeps the path terminated.
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             // Closing the descriptor leaves the name made by bind in the folder, so the writer
             // still meets a socket file.
             close(fd);
             return path;
         },
     .want = TProblem::IsSocket,
     .after = [](const TTempFolder& d) { EXPECT_TRUE(S_ISSOCK(ModeOf(d / "sock"))); }, .kernel = true},
    {.name = "DevNull", .prepare = [](const TTempFolder&) { return std::string("/dev/null"); },
     .want = TProblem::IsDevice, .after = [](const TTempFolder&) { EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null"))); }, .kernel = true},
    {.name = "DevFullThroughALink",
     .prepare = [](const TTempFolder& d) { return Link(d, "voll.png", "/dev/full"); },
     .want = TProblem::IsDevice, .after = [](const TTempFolder&) { EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full"))); }, .kernel = true},
    {.name = "ProcFile", .prepare = [](const TTempFolder&) { return std::string("/proc/version"); },
     .want = TProblem::FolderNotWritable, .who = TWho::Root,
     .after = [](const TTempFolder&) { EXPECT_FALSE(Content("/proc/version").starts_with(kNew)); }, .kernel = true},
    {.name = "NewFileInProc", .prepare = [](const TTempFolder&) { return std::string("/proc/fplot3d-bild.png"); },
     .want = TProblem::FolderNotWritable, .kernel = true},
    {.name = "NameTooLong", .prepare = [](const TTempFolder& d) { return d / std::string(256, 'n'); },
     .want = TProblem::NameTooLong, .kernel = true},
    {.name = "LinkLoop",
     .prepare =
         [](const TTempFolder& d) {
             // symlink does not check its target, so a can point at b before b exists. The second
             // link closes the circle, and no file is ever reached.
             Link(d, "a", "b");
             return Link(d, "b", "a");
         },
     .want = TProblem::LinkLoop},
    {.name = "ReadOnlyFolder",
     .prepare =
         [](const TTempFolder& d) {
             EXPECT_EQ(mkdir((d / "zu").c_str(), 0755), 0);
             Old(d, "zu/alt.txt");
             // The write permission goes last, since the old file could not be created in the
             // folder without it.
             EXPECT_EQ(chmod((d / "zu").c_str(), 0555), 0);
             return d / "zu/alt.txt";
         },
     .want = TProblem::FolderNotWritable, .watched = "zu/alt.txt", .who = TWho::NotRoot},
    {.name = "ReadOnlyFile",
     .prepare =
         [](const TTempFolder& d) {
             const std::string path = Old(d, "alt.txt");
             // Only the file is locked, while its folder stays writable. A rename over it would
             // succeed, as rename needs rights on the folder and not on the file, so the refusal
             // has to come from looking at the file itself.
             EXPECT_EQ(chmod(path.c_str(), 0444), 0);
             return path;
         },
     .want = TProblem::FileReadOnly, .watched = "alt.txt", .who = TWho::NotRoot},
    // Another user's link in a shared sticky folder pointing at the writer's
    // file: the kernel's protected-link rule, kept whether or not the
    // kernel enforces it.
    {.name = "OthersLinkInSharedFolderRefused",
     .prepare =
         [](const TTempFolder& d) {
             Old(d, "geheim.txt");
             const std::string link = Link(d, "shared/verweis", (SharedFolder(d), d / "geheim.txt"));
             // lchown changes the owner of the link itself, where chown would follow it and give
             // away geheim.txt. Writer and folder owner are both root here and the link's owner is
             // neither, which is the combination that must be refused.
             EXPECT_EQ(lchown(link.c_str(), 4242, 4242), 0);
             return link;
         },
     .want = TProblem::ProtectedLink, .watched = "geheim.txt", .who = TWho::Root,
     .after = [](const TTempFolder& d) { EXPECT_TRUE(S_ISLNK(ModeOf(d / "shared/verweis"))); }, .kernel = true},
};

class Targets : public testing::TestWithParam<TargetCase> {};

// Runs one row: prepare the folder, try one write, then compare the cause, the contents and the
// list of names with what the row expects.
TEST_P(Targets, WrittenWholeOrRefusedLeavingEverythingAsItWas) {
    const TargetCase& c = GetParam();
    if (c.who == TWho::Root && geteuid() != 0) GTEST_SKIP() << "needs root (permission bits would refuse first)";
    if (c.who == TWho::NotRoot && geteuid() == 0) GTEST_SKIP() << "root is not held back by permission bits";
    if (c.kernel && KernelMissing()) GTEST_SKIP() << KernelMissing();
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    const std::string path = c.prepare(dir);
    // Taken after prepare, so the links, folders and old files it made count as already there, and
    // only what the write adds or removes shows as a difference.
    const auto before = dir.Entries();

    safefile::TSafeFile file;
    // The chain stops at the first step that fails, so a target refused by Open is never written
    // or committed.
    const bool written = file.Open(path) && file.Write(kNew) && file.Commit();
    EXPECT_EQ(file.Failure().problem, c.want) << safefile::Reason(file.Failure());
    EXPECT_EQ(written, c.want == TProblem::None);
    if (written) {
        EXPECT_EQ(Content(In(dir, c.watched)), kNew);
        auto expected = before;
        // Entries lists the top level only, so a nested name counts by its first part:
        // "sub/ziel.txt" gives "sub", while "neu.txt" has no slash and stays whole. Inserting a
        // name already in the set changes nothing, which covers replaced files.
        expected.insert(c.watched.substr(0, c.watched.find('/')));
        EXPECT_EQ(dir.Entries(), expected);
    } else {
        if (!c.watched.empty()) {
            EXPECT_EQ(Content(In(dir, c.watched)), kOld);
        }
        // The file object is still alive here, so the temporary file must be gone as soon as the
        // write is refused, not only once the destructor has run.
        EXPECT_EQ(dir.Entries(), before);
        EXPECT_FALSE(safefile::Reason(file.Failure()).empty());
    }
    if (c.after) c.after(dir);
    ASSERT_EQ(chdir(cwd), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Targets, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<TargetCase>& row) { return std::string(row.param.name); });

// The bytes 0xff and 0xfe never occur in valid UTF-8. A conversion putting the same replacement
// character for both would merge the two names, and the second text would overwrite the first.
TEST(Names, TwoNamesThatAreNotUtf8StayTwoFiles) {
    if (KernelMissing()) GTEST_SKIP() << KernelMissing();
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    EXPECT_EQ(safefile::WriteWholeFile(dir / "\xff.csv", "eins"), std::nullopt);
    EXPECT_EQ(safefile::WriteWholeFile(dir / "\xfe.csv", "zwei"), std::nullopt);
    EXPECT_EQ(Content(dir / "\xff.csv"), "eins");
    EXPECT_EQ(Content(dir / "\xfe.csv"), "zwei");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"\xff.csv", "\xfe.csv"}));
}

TEST(Names, ReplacingAFileKeepsNoTemporaryAndCanBeRepeated) {
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    // The text grows and then becomes empty, so leftover bytes of a longer predecessor would show,
    // and an empty text must still give an empty file instead of a failure.
    for (const char* text : {"1", "22", ""}) {
        ASSERT_EQ(safefile::WriteWholeFile(dir / "f", text), std::nullopt);
        EXPECT_EQ(Content(dir / "f"), text);
    }
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"f"});
}

TEST(Names, AbandonedAndUncommittedWritesLeaveTheOldFile) {
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(Put(dir / "alt.txt", kOld));
    {
        // Left without Commit: the end of this block destroys the writer, which has to remove its
        // temporary file. The list of names at the end of the test checks that.
        safefile::TSafeFile file;
        ASSERT_TRUE(file.Open(dir / "alt.txt"));
        ASSERT_TRUE(file.Write(kNew));
        EXPECT_EQ(dir.Entries().size(), 2u);  // the temporary file beside it
    }
    safefile::TSafeFile cancelled;
    ASSERT_TRUE(cancelled.Open(dir / "alt.txt"));
    ASSERT_TRUE(cancelled.Write(kNew));
    // After Fail, both Write and Commit must return false, and neither may replace the cause given
    // here.
    cancelled.Fail(TProblem::Cancelled);
    EXPECT_FALSE(cancelled.Write(kNew));
    EXPECT_FALSE(cancelled.Commit());
    EXPECT_EQ(cancelled.Failure().problem, TProblem::Cancelled);
    EXPECT_EQ(Content(dir / "alt.txt"), kOld);
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"alt.txt"});
}

TEST(Disks, AReadOnlyDiskRefusesEvenRootAndKeepsTheFile) {
    TSmallTmpfs disk(64);
    if (!disk.mounted()) GTEST_SKIP() << disk.skipReason();
    ASSERT_TRUE(Put(disk / "alt.txt", kOld));
    // The old file has to be put there before this, as nothing can be created afterwards. Unlike
    // permission bits, a read-only mount holds root back too.
    ASSERT_TRUE(disk.MakeReadOnly());
    // One name exists and one does not, so both replacing and creating must be refused with the
    // same cause.
    for (const char* name : {"alt.txt", "neu.txt"}) {
        safefile::TSafeFile file;
        EXPECT_FALSE(file.Open(disk / name) && file.Write(kNew) && file.Commit()) << name;
        EXPECT_EQ(file.Failure().problem, TProblem::ReadOnlyMedium) << name;
        EXPECT_EQ(safefile::Reason(file.Failure()),
                  "Der Ordner „" + disk.path() + "“ liegt auf einem schreibgeschützten Datenträger.");
    }
    EXPECT_EQ(Content(disk / "alt.txt"), kOld);
    EXPECT_EQ(TTempFolder::Entries(disk.path()), std::set<std::string>{"alt.txt"});
}

struct ProtectedCase {
    const char* name;
    uid_t writer, linkOwner;
    mode_t folderMode;
    uid_t folderOwner;
    bool refused;
};

// A link is refused only if the folder is both sticky and writable by everyone and the link
// belongs to neither the writer nor the folder's owner. The first row meets all of this, and the
// others each break a condition: 01775 lacks the write bit for others, 0777 the sticky bit. Writer
// 0 in the first row shows that root is not exempt.
TEST(Links, ProtectedLinkRule) {
    const ProtectedCase cases[] = {
        {"others link in /tmp", 0, 1000, 01777, 0, true},
        {"own link in /tmp", 1000, 1000, 01777, 0, false},
        {"link of the folder's owner", 0, 1000, 01777, 1000, false},
        {"shared but not sticky", 0, 1000, 0777, 0, false},
        {"sticky but not world-writable", 0, 1000, 01775, 0, false},
        {"plain folder", 0, 1000, 0755, 0, false},
    };
    for (const ProtectedCase& c : cases)
        EXPECT_EQ(safefile::LinkIsProtected(c.writer, c.linkOwner, c.folderMode, c.folderOwner), c.refused) << c.name;
}

TEST(Reasons, EachProblemHasItsSentenceWithTheNamePutIn) {
    struct Case {
        TProblem problem;
        int error;
        const char* name;
        const char* want;
    };
    const Case cases[] = {
        {TProblem::DiskFull, ENOSPC, "/x/bild.png", "Der Datenträger ist voll."},
        {TProblem::FolderNotWritable, EACCES, "/proc", "Im Ordner „/proc“ darf nicht geschrieben werden."},
        {TProblem::NameTooLong, ENAMETOOLONG, "/x/nnn", "Der Dateiname ist zu lang."},
        {TProblem::IsPipe, 0, "/x/rohr", "„/x/rohr“ ist eine Pipe, keine gewöhnliche Datei."},
        {TProblem::Other, 71, "/x/y", "Das System hat das Schreiben abgelehnt (Fehler 71)."},
    };
    for (const Case& c : cases) EXPECT_EQ(safefile::Reason({c.problem, c.error, c.name}), c.want);
    // Walks the enum by number, so a problem is covered only if its value lies between NoName and
    // Other, and the values there must have no gaps.
    for (int p = static_cast<int>(TProblem::NoName); p <= static_cast<int>(TProblem::Other); ++p) {
        const std::string text = safefile::ReasonTemplate(static_cast<TProblem>(p));
        EXPECT_TRUE(text.ends_with('.')) << p << ": " << text;
        EXPECT_EQ(text.find('\n'), std::string::npos) << p;
    }
}

}  // namespace
