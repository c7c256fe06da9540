// The processors this process may run on: its affinity, which a taskset, a container or a
// job object can make smaller than the machine's count.
#include <algorithm>
#include <thread>

#ifdef _WIN32
#include "console/windows/windows_api.h"
#include <bit>
#else
#include <sched.h>
#endif

#include "console/console.h"

int consoleCpuCount() {
#ifdef _WIN32
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0) {
        return std::popcount(static_cast<std::uint64_t>(process));
    }
#else
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return CPU_COUNT(&set);
    }
#endif
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}
