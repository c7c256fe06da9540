// Progress of work shared out over threads: the workers count each finished piece, the
// calling thread reports every change. The report follows the work itself, so the coach
// needs no clock for it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

struct workProgress {
    std::mutex lock;
    std::condition_variable changed;
    std::size_t done = 0;
};

// Called by a worker when one piece of the work is finished.
void workPieceDone(workProgress &p);

// Reports 0, then the share done (0 to 1) each time a piece is finished, until all `total`
// are; returns at once when `report` is not set.
void reportWork(workProgress &p, std::size_t total, const std::function<void(double)> &report);
