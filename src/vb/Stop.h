// A stop the user asked for (Ctrl-C, SIGTERM), honoured inside long work as well as between
// objects. The command line registers the flag its signal handler sets; work whose length grows
// with its input (a line loop over a module of 20,000 lines) calls throwIfStopRequested() as it
// goes, and the command line catches StopRequested where it catches running out of memory: the
// object being converted is dropped, and the run ends as a stopped run ends.
//
//     vb::setStopFlag(&gInterrupted);            // the command line, before the run
//     for (const auto& line : lines) {
//         vb::throwIfStopRequested();            // one atomic load
//         ...
//     }
//
// Without a registered flag (the window, the tests of one layer) nothing ever throws.
#pragma once

#include <atomic>
#include <exception>

namespace vb {

struct StopRequested : std::exception {
    const char* what() const noexcept override { return "stopped"; }
};

// The flag to look at; nullptr: none.
void setStopFlag(const std::atomic<bool>* flag);

namespace detail {
extern std::atomic<const std::atomic<bool>*> gStopFlag;
}

inline void throwIfStopRequested() {
    const std::atomic<bool>* flag = detail::gStopFlag.load(std::memory_order_relaxed);
    if (flag && flag->load(std::memory_order_relaxed)) throw StopRequested();
}

}  // namespace vb
