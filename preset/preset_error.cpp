#include "preset_error.h"

#include <cstring>

namespace quorvane {

std::string ReasonFromErrno(int error) {
    return std::strerror(error);
}

std::string TextWithReason(const PresetError& error) {
    return error.reason().empty() ? std::string(error.what())
                                  : std::string(error.what()) + ": " + error.reason();
}

}  // namespace quorvane
