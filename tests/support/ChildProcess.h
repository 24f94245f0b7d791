#pragma once
// Runs a piece of code in a forked child and brings back the text it
// returns. Real failures that the test process itself must not suffer (a
// dropped privilege, a file size limit) happen there.

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

struct ChildLimits {
    bool unprivileged = false;   // as root: become "nobody" first
    long maxFileSize = -1;       // RLIMIT_FSIZE in bytes, SIGXFSZ ignored
};

inline uid_t UnprivilegedUid()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

inline std::string RunInChild(const ChildLimits& limits, const std::function<std::string()>& body)
{
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string result;
        if (limits.unprivileged && getuid() == 0) {
            const uid_t uid = UnprivilegedUid();
            if (setgid(uid) != 0 || setuid(uid) != 0) result = "could not drop privileges";
        }
        if (limits.maxFileSize >= 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit lim{static_cast<rlim_t>(limits.maxFileSize), static_cast<rlim_t>(limits.maxFileSize)};
            setrlimit(RLIMIT_FSIZE, &lim);
        }
        if (result.empty()) result = body();
        [[maybe_unused]] ssize_t n = write(fds[1], result.data(), result.size());
        _exit(0);
    }
    close(fds[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}
