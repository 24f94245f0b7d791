#pragma once
// A mount namespace of the process's own in which /proc is an empty tmpfs:
// unnamed files can then not be given a name, and saving falls back to a
// named temporary file. Needs root with CAP_SYS_ADMIN, which a default
// container does not give.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// Hides /proc from this process; false where that cannot be done.
inline bool HideProc()
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", "/proc", "tmpfs", 0, "size=4k") == 0 && access("/proc/self/fd", F_OK) != 0;
}

// Whether a child process could hide /proc.
inline bool CanHideProc()
{
    const pid_t pid = fork();
    if (pid == 0) _exit(HideProc() ? 0 : 1);
    int status = 1;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
