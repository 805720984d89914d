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
// value, else its first language. Each IIM dataset is read in the envelope's coded character
// set, as IimTextToUtf8 says (undeclared: UTF-8 when valid, else Windows-1252). Lists have no
// empty items. Captions hold CR LF between lines.
PresetRecord ReadFields(const Exiv2::XmpData& xmp, const Exiv2::IptcData& iim,
                        IptcDigestState digest);

// Sets the record's non-empty mapped values in `xmp`, lists without their empty items; other
// properties and a language alternative's other languages stay. Values are never cut.
void WriteXmpFields(const PresetRecord& record, Exiv2::XmpData& xmp);

// Sets the record's non-empty mapped values in `iim`, one dataset per non-empty item of a
// list, and marks it UTF-8, re-encoding the datasets already there as ReadFields reads them
// when it was not. A value (a list's item) longer than its dataset allows is cut at the limit
// on a whole UTF-8 character, counted as written (a caption's lines end in LF), and its field
// named in `tooLong` as "FIELD (N bytes at most)"; XMP keeps it whole.
void WriteIimFields(const PresetRecord& record, Exiv2::IptcData& iim,
                    std::vector<UserText>& tooLong);

}  // namespace quorvane::photo
