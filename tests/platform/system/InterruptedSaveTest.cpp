// Ctrl-C, a closed terminal or a plain kill in the middle of saving leaves
// the target whole and nothing else behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <thread>

#include "support/HiddenProc.h"
#include "support/SaveFixture.h"

namespace {

// Saves over and over until a signal ends the process, with a second thread
// alive. hideProc: in a mount
// namespace of its own, without /proc, where unnamed files cannot be given
// a name and saving falls back to a named temporary file.
[[noreturn]] void SaveUntilEnded(const std::string& target, const std::vector<unsigned char>& data, bool hideProc,
                                 int readyFd)
{
    for (int sig : {SIGINT, SIGHUP, SIGTERM}) signal(sig, SIG_DFL);
    char ready = 'y';
    if (hideProc && !HideProc()) ready = 'n';
    // A second thread, as the program's own (Qt's, D-Bus's) are, which the
    // kernel may hand the signal to.
    std::thread([] {
        for (;;) pause();
    }).detach();
    [[maybe_unused]] const ssize_t n = write(readyFd, &ready, 1);
    for (;;) Save(target, data);
}

using InterruptedSaveTest = SaveFixture;

TEST_F(InterruptedSaveTest, EndingSignalsLeaveTheTargetWholeAndNoTemporaryFile)
{
    enum Way { Unnamed, Named, InPlace };
    std::mt19937 random(1);
    for (const Way way : {Unnamed, Named, InPlace}) {
        SCOPED_TRACE(way == Unnamed ? "unnamed temporary file" : way == Named ? "named temporary file" : "in place");
        const bool hideProc = way == Named;
        if (hideProc && !CanHideProc()) {
            std::cout << "named temporary files: not tested, no mount namespace can be made here (needs root "
                         "with CAP_SYS_ADMIN)\n";
            continue;
        }
        // A second name makes the save write in place.
        const std::string other = dir_.file("other.tif");
        if (way == InPlace) std::filesystem::create_hard_link(target_, other);
        const std::vector<std::string> names =
            way == InPlace ? std::vector<std::string>{"chart.tif", "other.tif"} : std::vector<std::string>{"chart.tif"};
        for (int sig : {SIGINT, SIGHUP, SIGTERM}) {
            for (int run = 0; run < (way == InPlace ? 10 : 30); ++run) {
                int fds[2];
                ASSERT_EQ(0, pipe(fds));
                const pid_t pid = fork();
                if (pid == 0) SaveUntilEnded(target_, data_, hideProc, fds[1]);
                close(fds[1]);
                char ready = 0;
                ASSERT_EQ(1, read(fds[0], &ready, 1));
                close(fds[0]);
                if (ready != 'y') {
                    kill(pid, SIGKILL);
                    waitpid(pid, nullptr, 0);
                    FAIL() << "the child could not hide /proc";
                }
                usleep(random() % 25000);
                kill(pid, sig);
                int status = 0;
                waitpid(pid, &status, 0);
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "ended by the signal";
                ASSERT_EQ(names, dir_.entries()) << "signal " << sig << ", run " << run;
                const auto now = ReadFileBytes(target_);
                ASSERT_TRUE(now == earlier_ || now == data_) << "the target is whole";
            }
        }
        if (way == InPlace) std::filesystem::remove(other);
    }
}

}  // namespace
