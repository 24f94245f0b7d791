#include "platform/system/posix/SaveSignals.h"

#include <unistd.h>

#include <atomic>
#include <iterator>
#include <mutex>

namespace {

constexpr int Ending[] = {SIGINT, SIGHUP, SIGTERM};

// Enough for all charts of one batch; a file beyond it only loses this care.
std::atomic<const char*> g_pending[32];
// Folders a save made, outermost first, removed innermost first when empty.
std::atomic<const char*> g_folders[16];
// Critical sections open in any thread, and a signal that came meanwhile.
std::atomic<int> g_holding{0};
std::atomic<int> g_arrived{0};

// The handlers are in place while anything holds or a named file waits.
std::mutex g_lock;
int g_users = 0;
struct sigaction g_previous[std::size(Ending)];
bool g_installed[std::size(Ending)];

void RemovePendingAndEnd(int sig)
{
    for (auto& slot : g_pending)
        if (const char* path = slot.load()) unlink(path);
    for (auto slot = std::rbegin(g_folders); slot != std::rend(g_folders); ++slot)
        if (const char* path = slot->load()) rmdir(path);
    for (std::size_t i = 0; i < std::size(Ending); ++i)
        if (Ending[i] == sig) sigaction(sig, &g_previous[i], nullptr);
    raise(sig);  // as before, once this handler returns or at once outside one
}

// Whichever thread the kernel picks, a signal in a critical section waits
// for its end.
void OnEndingSignal(int sig)
{
    if (g_holding.load() > 0)
        g_arrived.store(sig);
    else
        RemovePendingAndEnd(sig);
}

void Use()
{
    std::lock_guard lock(g_lock);
    if (g_users++ > 0) return;
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    action.sa_flags = SA_RESTART;  // the save goes on where the signal met it
    sigemptyset(&action.sa_mask);
    for (int sig : Ending) sigaddset(&action.sa_mask, sig);
    for (std::size_t i = 0; i < std::size(Ending); ++i) {
        sigaction(Ending[i], nullptr, &g_previous[i]);
        // A signal that is ignored or handled already does not end the program.
        g_installed[i] = g_previous[i].sa_handler == SIG_DFL && !(g_previous[i].sa_flags & SA_SIGINFO);
        if (g_installed[i]) sigaction(Ending[i], &action, nullptr);
    }
}

void Release()
{
    std::lock_guard lock(g_lock);
    if (--g_users > 0) return;
    for (std::size_t i = 0; i < std::size(Ending); ++i)
        if (g_installed[i]) sigaction(Ending[i], &g_previous[i], nullptr);
}

}  // namespace

SignalsHeld::SignalsHeld()
{
    Use();
    g_holding.fetch_add(1);
}

SignalsHeld::~SignalsHeld()
{
    if (g_holding.fetch_sub(1) == 1)
        if (const int sig = g_arrived.exchange(0)) RemovePendingAndEnd(sig);
    Release();
}

namespace {

// Puts path into a free slot, or takes it out of its own: the handlers stay
// in place while any slot holds a path.
template <std::size_t N>
void Watch(std::atomic<const char*> (&slots)[N], const char* path)
{
    SignalsHeld held;
    for (auto& slot : slots) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) {
            Use();
            return;
        }
    }
}

template <std::size_t N>
void Unwatch(std::atomic<const char*> (&slots)[N], const char* path)
{
    SignalsHeld held;
    for (auto& slot : slots) {
        const char* expected = path;
        if (slot.compare_exchange_strong(expected, nullptr)) {
            Release();
            return;
        }
    }
}

}  // namespace

void RemoveOnSignal(const char* path) { Watch(g_pending, path); }
void ForgetOnSignal(const char* path) { Unwatch(g_pending, path); }
void RemoveFolderOnSignal(const char* path) { Watch(g_folders, path); }
void ForgetFolderOnSignal(const char* path) { Unwatch(g_folders, path); }
