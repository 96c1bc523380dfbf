// SPDX-License-Identifier: GPL-3.0-or-later
#include "Necinnost.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace mervik::bench {

namespace {

// Waits for two things in order: the event filter notes the first paint, then the next
// aboutToBlock runs the action. It has no parent and deletes itself afterwards.
class Hlidac : public QObject {
public:
    Hlidac(QWidget* window, std::function<void()> action) : window_(window), action_(std::move(action)) {
        window->installEventFilter(this);
        // The dispatcher exists only once the application object does, so a Hlidac must be created
        // after it.
        auto* d = QAbstractEventDispatcher::instance();
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &Hlidac::necinny);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    void necinny() {
        if (!painted_ || done_) return;
        // Set before the action runs, because an action that turns the event loop itself could
        // otherwise start a second time from here.
        done_ = true;
        if (window_) window_->removeEventFilter(this);
        action_();
        deleteLater();
    }
    QPointer<QWidget> window_;
    std::function<void()> action_;
    bool painted_ = false;
    bool done_ = false;
};

// Finds the line that starts with key and reads the number after it: "VmRSS:   1234 kB" gives
// 1234. Returns -1 when the file cannot be opened or has no such line.
long statusKb(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0) {
            std::sscanf(line + n, " %ld", &kb);
            break;
        }
    std::fclose(f);
    return kb;
}

class Malovani : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

} // namespace

void UkazAPockej(QWidget* window) {
    Malovani m;
    // Installed before show() so that the first paint cannot be missed. A window still unpainted
    // after 2000 ms is not reported; the function just returns.
    window->installEventFilter(&m);
    window->show();
    QElapsedTimer t;
    t.start();
    while (!m.painted && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    window->removeEventFilter(&m);
}

void SkryjAPockej(QWidget* window) {
    window->hide();
    QCoreApplication::processEvents();
}

void PriNecinnosti(QWidget* window, std::function<void()> action) { new Hlidac(window, std::move(action)); }

long RssKb() { return statusKb("VmRSS:"); }
long SpickaRssKb() { return statusKb("VmHWM:"); }

} // namespace mervik::bench
