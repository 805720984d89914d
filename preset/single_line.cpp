/*
 * Scans a value for control characters and turns each into one space, taking CR LF and the
 * two-byte UTF-8 form of a C1 control as one unit each, so each gives a single space.
 */
#include "single_line.h"

namespace quorvane {
namespace {

// The length of the control character at the start of `text`, 0 when there is none.
std::size_t ControlLength(std::string_view text) {
    // Callers pass only non-empty text, so the first byte is always there.
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte < 0x20 || byte == 0x7F) {
        return text.starts_with("\r\n") ? 2 : 1;
    }
    const auto next = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    // A C2 that is the last byte reads next as 0, so it counts as no control and stays as it is.
    return byte == 0xC2 && next >= 0x80 && next <= 0x9F ? 2 : 0;
}

}  // namespace

bool HoldsControls(std::string_view value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (ControlLength(value.substr(i)) > 0) {
            return true;
        }
    }
    return false;
}

std::string ControlsAsSpaces(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    while (!value.empty()) {
        const std::size_t control = ControlLength(value);
        out += control > 0 ? ' ' : value[0];
        value.remove_prefix(control > 0 ? control : 1);
    }
    return out;
}

}  // namespace quorvane
