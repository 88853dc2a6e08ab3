// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT and SIGTERM in the middle of a write: the program ends by the
// signal, the temporary file is gone and the old file is as it was.
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "SafeFile.h"
#include "temp_folder.h"

namespace {

struct SignalCase {
    const char* name;
    int signal;
    bool ignoredBefore;  // the program was started with the signal ignored
};
void PrintTo(const SignalCase& row, std::ostream* out) { *out << row.name; }

class Signals : public testing::TestWithParam<SignalCase> {};

TEST_P(Signals, TemporaryFileIsRemoved) {
    const SignalCase& c = GetParam();
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "emscripten has no processes to signal";
#endif
    TTempFolder dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(Put(dir / "bild.png", "alt"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (c.ignoredBefore) signal(c.signal, SIG_IGN);
        safefile::InstallSignalCleanup();
        {
            safefile::TSafeFile file;
            if (!file.Open(dir / "bild.png") || !file.Write("halb geschrieben")) _exit(3);
            if (write(ready[1], "x", 1) != 1) _exit(4);
            // The signal ends this, unless it is ignored.
            for (int i = 0; i < (c.ignoredBefore ? 300 : 5000); ++i) usleep(1000);
        }
        _exit(c.ignoredBefore ? 0 : 5);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    EXPECT_EQ(dir.Entries().size(), 2u);  // the temporary file exists now
    kill(child, c.signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (c.ignoredBefore) {
        // Ignored stays ignored: the write went on and was abandoned.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), c.signal);
    }
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"bild.png"});
    EXPECT_EQ(Content(dir / "bild.png"), "alt");
}

INSTANTIATE_TEST_SUITE_P(Table, Signals,
                         testing::Values(SignalCase{"Terminate", SIGTERM, false}, SignalCase{"Interrupt", SIGINT, false},
                                         SignalCase{"IgnoredInterrupt", SIGINT, true}),
                         [](const testing::TestParamInfo<SignalCase>& row) { return std::string(row.param.name); });

}  // namespace
