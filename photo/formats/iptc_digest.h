#pragma once
// The digest of the IIM that a photo's image resources keep, by which later readers tell
// whether a tool unaware of XMP changed the IIM after XMP was last in step with it.

#include <string>
#include <string_view>

namespace quorvane::photo {

enum class IptcDigestState {
    Absent,    // no stored digest, or not a JPEG, TIFF or Photoshop document
    Matching,  // the stored digest is that of the IIM: XMP and IIM were written together
    Stale,     // the IIM changed after the digest was stored
};

// The state of the stored digest of the JPEG, TIFF or PSD `bytes`: the MD5 of the IIM block (in
// a JPEG the image resource 0x0404 of its APP13 segments, in a PSD of its image resources
// section, in a TIFF the data of tag 33723; no
// block counts as an empty one) against image resource 0x0425. A TIFF's digest taken without
// the zero bytes that pad its block to a multiple of four matches too.
IptcDigestState ReadIptcDigestState(std::string_view bytes);

// Sets the stored digest of the JPEG, TIFF or PSD `bytes` in place to the MD5 of its IIM block as
// it now is; where the resources hold several digests (APP13 blocks of two writers joined),
// every one of them. A photo without a stored digest is left as it is.
void RefreshIptcDigest(std::string& bytes);

}  // namespace quorvane::photo
