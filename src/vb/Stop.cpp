#include "vb/Stop.h"

namespace vb {

namespace detail {
std::atomic<const std::atomic<bool>*> gStopFlag{nullptr};
}

void setStopFlag(const std::atomic<bool>* flag) {
    detail::gStopFlag.store(flag);
}

}  // namespace vb
