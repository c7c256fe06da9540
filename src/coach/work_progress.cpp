/*
 * Workers raise a counter under a lock; the reporting thread sleeps until it differs from the last
 * count shown.
 */
#include "coach/work_progress.h"

void workPieceDone(workProgress &p) {
    {
        const std::lock_guard<std::mutex> held(p.lock);
        ++p.done;
    }
    p.changed.notify_one();
}

void reportWork(workProgress &p, std::size_t total, const std::function<void(double)> &report) {
    if (!report || total == 0) {
        return;
    }
    report(0);
    std::size_t shown = 0;
    while (shown < total) {
        {
            std::unique_lock<std::mutex> held(p.lock);
            // Pieces finished during a report are merged: done going from 2 to 5 of 10 gives one
            // report, 0.5.
            p.changed.wait(held, [&] { return p.done != shown; });
            shown = p.done;
        }
        report(static_cast<double>(shown) / static_cast<double>(total));
    }
}
