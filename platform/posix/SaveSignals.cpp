#include "platform/posix/SaveSignals.h"

#include <unistd.h>

#include <atomic>
#include <iterator>

namespace {

constexpr int Ending[] = {SIGINT, SIGHUP, SIGTERM};

sigset_t EndingSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : Ending) sigaddset(&set, sig);
    return set;
}

// Enough for all charts of one batch; a file beyond it only loses this care.
std::atomic<const char*> g_pending[32];
int g_pendingCount = 0;
struct sigaction g_previous[std::size(Ending)];
bool g_installed[std::size(Ending)];

void RemovePendingAndEnd(int sig)
{
    for (auto& slot : g_pending)
        if (const char* path = slot.load()) unlink(path);
    for (std::size_t i = 0; i < std::size(Ending); ++i)
        if (Ending[i] == sig) sigaction(sig, &g_previous[i], nullptr);
    raise(sig);  // delivered as before once this handler returns
}

void InstallHandlers()
{
    struct sigaction action {};
    action.sa_handler = RemovePendingAndEnd;
    action.sa_mask = EndingSet();
    for (std::size_t i = 0; i < std::size(Ending); ++i) {
        sigaction(Ending[i], nullptr, &g_previous[i]);
        // A signal that is ignored or handled already does not end the program.
        g_installed[i] = g_previous[i].sa_handler == SIG_DFL && !(g_previous[i].sa_flags & SA_SIGINFO);
        if (g_installed[i]) sigaction(Ending[i], &action, nullptr);
    }
}

void RestoreHandlers()
{
    for (std::size_t i = 0; i < std::size(Ending); ++i)
        if (g_installed[i]) sigaction(Ending[i], &g_previous[i], nullptr);
}

}  // namespace

SignalsHeld::SignalsHeld()
{
    const sigset_t set = EndingSet();
    pthread_sigmask(SIG_BLOCK, &set, &m_previous);
}

SignalsHeld::~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

void RemoveOnSignal(const char* path)
{
    SignalsHeld held;
    for (auto& slot : g_pending) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) {
            if (g_pendingCount++ == 0) InstallHandlers();
            return;
        }
    }
}

void ForgetOnSignal(const char* path)
{
    SignalsHeld held;
    for (auto& slot : g_pending) {
        const char* expected = path;
        if (slot.compare_exchange_strong(expected, nullptr)) {
            if (--g_pendingCount == 0) RestoreHandlers();
            return;
        }
    }
}
