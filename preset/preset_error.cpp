#include "preset_error.h"

#include <cstring>

namespace quorvane {

std::string ReasonFromErrno(int error) {
    return std::strerror(error);
}

}  // namespace quorvane
