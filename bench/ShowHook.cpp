// Loaded into a program under measurement (LD_PRELOAD): when the program's
// first window has painted, reports the time and the peak resident memory
// on the file descriptor in VESK_BENCH_FD and ends the process. With
// VESK_BENCH_PRESS set, it first clicks the push button of that caption.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long PeakResidentKib()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    long kib = -1;
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
    if (status) std::fclose(status);
    return kib;
}

void Report(QWidget* window)
{
    timespec shown;
    clock_gettime(CLOCK_MONOTONIC, &shown);
    if (const char* caption = std::getenv("VESK_BENCH_PRESS"))
        for (auto* b : window->findChildren<QAbstractButton*>())
            if (b->text() == QLatin1String(caption)) b->click();
    QCoreApplication::processEvents();
    char text[128];
    const int n = std::snprintf(text, sizeof text, "%lld %ld\n",
                                static_cast<long long>(shown.tv_sec) * 1'000'000'000LL + shown.tv_nsec,
                                PeakResidentKib());
    [[maybe_unused]] ssize_t written = write(std::atoi(std::getenv("VESK_BENCH_FD")), text, n);
    _exit(0);
}

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!m_seen && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            m_seen = true;
            QTimer::singleShot(0, [widget] { Report(widget); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void Install()
{
    if (std::getenv("VESK_BENCH_FD")) QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
