// SPDX-License-Identifier: GPL-3.0-or-later
// fplot3d-render against real targets: a disk that fills up, names that are
// not UTF-8, a FIFO, a link, an interrupt. Names go to the program as bytes,
// not through QString.
#include <QByteArray>
#include <QImage>
#include <QSvgRenderer>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "small_tmpfs.h"
#include "temp_folder.h"

// Starts the program with posix_spawn, so that file names reach it as plain bytes, and judges each
// run by its exit code or ending signal, its stderr and the folder's contents afterwards. RunBytes
// does the starting, the optional signal and the collecting; this declaration lets it hand its own
// environment on to the child. The tests put old files or special ones in place first, run the
// program on them, and then check that the target is either written whole or just as it was. The
// full-disk test does so on a small tmpfs that it fills and empties in steps.
extern char** environ;

namespace {

struct TRun {
    // A finished run sets either this or `signal`; both keep these values if the program could not
    // be started.
    int exitCode = -1;
    int signal = 0;
    std::string err;
};

// Starts the program with these bytes as its arguments; with a signal, sends
// it as soon as `ready` says so.
TRun RunBytes(const std::vector<std::string>& args, int signal = 0, const std::function<bool()>& ready = {}) {
    std::vector<char*> argv;
    std::string program = FPLOT3D_RENDER_PATH;
    argv.push_back(program.data());
    // posix_spawn wants writable char pointers. They point into these copies, which must neither
    // grow nor go away before the call.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    int err[2];
    if (pipe(err) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end, or the read loop below would never see the end of
    // the stream.
    close(err[1]);
    TRun run;
    if (spawned != 0) {
        close(err[0]);
        return run;
    }
    if (signal) {
        // Looks about once a millisecond, 60000 times at most, and then sends the signal
        // regardless. The child has not been waited for yet, so its pid cannot have passed to
        // another process.
        for (int waited = 0; ready && !ready() && waited < 60000; ++waited) usleep(1000);
        kill(pid, signal);
    }
    char buffer[4096];
    // Reading comes before waitpid: a child that fills the pipe would otherwise block while this
    // process waits for it to end.
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) run.err.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

bool OneLine(const TRun& r) {
    // The first line break must be the last character. The prefix check also rules out empty text,
    // for which find and size() - 1 would both give npos.
    return r.err.starts_with("fplot3d-render: ") && r.err.find('\n') == r.err.size() - 1;
}

TEST(RenderTargets, NamesAreKeptByteForByte) {
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    // Two names that a lossy conversion would make one.
    for (const char* name : {"\xff-bild.png", "\xfe-bild.png"}) {
        // Neither 0xff nor 0xfe occurs in UTF-8. Were both turned into the same replacement
        // character, the second picture would overwrite the first and the folder would hold one
        // name fewer.
        const TRun r = RunBytes({"--size", "40", "30", "-o", dir / name});
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    const TRun table = RunBytes({"--table", dir / "werte-\xe4.csv"});
    EXPECT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"\xff-bild.png", "\xfe-bild.png", "werte-\xe4.csv"}));
    const std::string png = Content(dir / "\xff-bild.png");
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(png), "PNG").isNull());
}

TEST(RenderTargets, FifoAndLinks) {
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_EQ(mkfifo((dir / "rohr.png").c_str(), 0644), 0);
    // Nothing reads from this FIFO, so simply opening it for writing would block; the program has
    // to recognise it and refuse.
    const TRun fifo = RunBytes({"-o", dir / "rohr.png"});
    EXPECT_EQ(fifo.exitCode, 2);
    EXPECT_TRUE(OneLine(fifo)) << fifo.err;
    EXPECT_NE(fifo.err.find("ist eine Pipe"), std::string::npos) << fifo.err;
    struct stat st {};
    ASSERT_EQ(lstat((dir / "rohr.png").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A link is written through and stays a link.
    ASSERT_TRUE(Put(dir / "ziel.png", "alt"));
    ASSERT_EQ(symlink("ziel.png", (dir / "verweis.png").c_str()), 0);
    const TRun link = RunBytes({"--size", "40", "30", "-o", dir / "verweis.png"});
    EXPECT_EQ(link.exitCode, 0) << link.err;
    // lstat looks at the link itself, where stat would report on ziel.png.
    ASSERT_EQ(lstat((dir / "verweis.png").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(Content(dir / "ziel.png")), "PNG").isNull());
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rohr.png", "verweis.png", "ziel.png"}));
}

TEST(RenderTargets, AnInterruptedWriteLeavesNothingBeside) {
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(Put(dir / "gross.png", "alt"));
    for (const int sig : {SIGTERM, SIGINT}) {
        // Large enough to be still writing when the temporary file shows.
        const TRun r = RunBytes({"--size", "10000", "10000", "-o", dir / "gross.png"}, sig,
                                [&] { return dir.Entries().size() > 1; });
        // The program must end by the signal itself; an ordinary exit, even with an error code,
        // leaves 0 here.
        EXPECT_EQ(r.signal, sig) << r.exitCode << ": " << r.err;
        EXPECT_EQ(dir.Entries(), std::set<std::string>{"gross.png"}) << sig;
        EXPECT_EQ(Content(dir / "gross.png"), "alt");
    }
}

struct TOld {
    const char* name;
    std::string bytes;  // a valid file of the kind, small
};

// The extension picks the check, and other names count as tables. The ends of PDF and table are
// looked at too, so a file cut short is noticed.
bool ValidFile(const std::string& name, const std::string& bytes) {
    const QByteArray data = QByteArray::fromStdString(bytes);
    if (name.ends_with(".png")) return !QImage::fromData(data, "PNG").isNull();
    if (name.ends_with(".svg")) return QSvgRenderer(data).isValid();
    if (name.ends_with(".pdf")) return data.startsWith("%PDF-") && data.trimmed().endsWith("%%EOF");
    return data.startsWith("x,y,z,F,Status\r\n") && data.endsWith("\r\n");
}

std::vector<std::string> Writing(const std::string& file, bool large) {
    std::vector<std::string> args{"--cube", "on", "--coords", "on"};
    if (large) args.insert(args.end(), {"--size", "3000", "3000"});
    else args.insert(args.end(), {"--size", "60", "40"});
    // A table takes none of the picture options, so `large` makes no difference to it.
    if (file.ends_with(".csv")) return {"--table", file};
    args.insert(args.end(), {"-o", file});
    return args;
}

TEST(RenderTargets, OnAFullDiskEveryFormatKeepsTheOldFileAndExits2) {
    TSmallTmpfs disk(64);
    if (!disk.mounted()) GTEST_SKIP() << disk.skipReason();
    // Valid files written by the program where they fit in 64 KiB; SVG
    // pictures and tables do not, so small valid ones stand in.
    ASSERT_EQ(RunBytes(Writing(disk / "bild.png", false)).exitCode, 0);
    ASSERT_EQ(RunBytes(Writing(disk / "bild.pdf", false)).exitCode, 0);
    ASSERT_TRUE(Put(disk / "bild.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>\n"));
    ASSERT_TRUE(Put(disk / "werte.csv", "x,y,z,F,Status\r\n1,1,1,1,0\r\n"));
    const std::vector<std::string> names{"bild.png", "bild.pdf", "bild.svg", "werte.csv"};
    std::vector<std::string> old;
    for (const std::string& n : names) {
        old.push_back(Content(disk / n));
        ASSERT_TRUE(ValidFile(n, old.back())) << n;
    }
    const std::set<std::string> entries(names.begin(), names.end());

    struct Step {
        const char* name;
        std::size_t free;  // bytes left free; the rest is filled
        bool large;
    };
    // Each new file is larger than what is left (SVG and tables always are).
    for (const Step step : {Step{"full", 0, false}, Step{"4 KiB left", 4096, true}, Step{"16 KiB left", 16384, true}}) {
        ASSERT_TRUE(disk.FillLeaving(step.free));
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(std::string(step.name) + ": " + names[i]);
            const TRun r = RunBytes(Writing(disk / names[i], step.large));
            EXPECT_EQ(r.exitCode, 2) << r.err;
            EXPECT_TRUE(OneLine(r)) << r.err;
            EXPECT_NE(r.err.find("Der Datenträger ist voll."), std::string::npos) << r.err;
            // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
            EXPECT_TRUE(Content(disk / names[i]) == old[i]);
            // The filler is the one extra name allowed; a temporary file left by the failed write
            // would show here.
            auto withFill = entries;
            withFill.insert(".fill");
            EXPECT_EQ(TTempFolder::Entries(disk.path()), withFill);
        }
        // Frees the space again, so that the next step can fill up to its own mark.
        disk.Unfill();
    }
    // With room, what fits is written whole.
    for (const std::string n : {"bild.png", "bild.pdf"}) {
        const TRun r = RunBytes(Writing(disk / n, false));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(ValidFile(n, Content(disk / n))) << n;
    }
    EXPECT_EQ(TTempFolder::Entries(disk.path()), entries);
}

}  // namespace
