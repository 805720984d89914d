#pragma once
// The preset fields read from and written into exiv2's XMP and IIM data, through the mapping
// table. Used inside the photo layer only: nothing outside it sees exiv2's types.

#include <exiv2/iptc.hpp>
#include <exiv2/xmp_exiv2.hpp>
#include <string>
#include <vector>

#include "iptc_digest.h"
#include "preset_record.h"

namespace quorvane::photo {

// Each mapped field from XMP, from IIM where XMP has no value. With a Stale `digest` the IIM
// was changed after XMP, so an IIM value that differs from XMP wins, unless it is only XMP's
// value cut to its dataset's limit. A language alternative without x-default gives the IIM
// value, else its first language. IIM text is UTF-8 when the envelope's coded character set
// says so, else Latin-1. Captions hold CR LF between lines.
PresetRecord ReadFields(const Exiv2::XmpData& xmp, const Exiv2::IptcData& iim,
                        IptcDigestState digest);

// Sets the record's non-empty mapped values in `xmp`; other properties and a language
// alternative's other languages stay.
void WriteXmpFields(const PresetRecord& record, Exiv2::XmpData& xmp);

// Sets the record's non-empty mapped values in `iim` and marks it UTF-8, re-encoding the
// datasets already there from Latin-1 when it was not. A value longer than its dataset allows
// is left out (its old dataset removed, so IIM never contradicts XMP) and named in
// `tooLong` as "FIELD (N bytes at most)".
void WriteIimFields(const PresetRecord& record, Exiv2::IptcData& iim,
                    std::vector<std::string>& tooLong);

}  // namespace quorvane::photo
