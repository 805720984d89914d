#pragma once
// Values are bytes that normally hold UTF-8. Where they do not, each stray byte is shown as the
// Latin-1 character of the same value, so nothing vanishes from view or from JSON.

#include <string>
#include <string_view>

namespace quorvane {

// `bytes` as valid UTF-8: well-formed sequences are copied, every other byte b becomes U+00bb.
// Overlong forms, surrogates and code points above U+10FFFF count as ill-formed. Valid input
// comes back unchanged.
std::string ToDisplayUtf8(std::string_view bytes);

}  // namespace quorvane
