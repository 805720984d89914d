#pragma once
// The preset's fields as photos hold them, away from any one library: what each field puts into
// a photo, and the preset a photo's XMP, IIM and EXIF texts give as readers following the
// metadata working group's rules read them.

#include <string>
#include <vector>

#include "field_mapping.h"
#include "iim_block.h"
#include "iptc_digest.h"
#include "preset_record.h"
#include "xmp_packet.h"

namespace quorvane::photo {

// What a field puts into a photo: a list's non-empty items, any other value as one item (a
// caption's lines joined by LF, stray bytes as the Latin-1 characters they show as). No items:
// the field leaves the photo as it was.
std::vector<std::string> PhotoItems(const PresetRecord& record, const FieldMapping& mapping);

// What a photo holds, each part absent where it has none. The EXIF texts are IFD0's
// ImageDescription and Artist as stored, without their terminating zero bytes.
struct PhotoTexts {
    const XmpPacket* xmp = nullptr;
    const IimBlock* iim = nullptr;
    std::string imageDescription;
    std::string artist;
    IptcDigestState digest = IptcDigestState::Absent;
};

// Each mapped field: EXIF ImageDescription (caption) and Artist (creators) when not blank;
// else XMP (a location shown before photoshop's city, state and country), IIM where XMP has no
// value, and IIM first where a Stale digest says it was changed after XMP, unless it is only
// XMP's value cut to its dataset's limit. A language alternative without x-default gives the
// IIM value, else its first language. IIM text is read in the record's character set as
// IimTextToUtf8 says. Lists have no empty items; captions hold CR LF between lines.
PresetRecord ReadFieldValues(const PhotoTexts& texts);

// The value of a field whose IIM was changed after its XMP: IIM's where it holds one, unless it
// is only `xmpValue` (a list: item by item) cut to its dataset's limit.
std::string NewerOf(const std::string& iimValue, const std::string& xmpValue,
                    const FieldMapping& mapping);

// Sets a value as photos hold it (a caption's lines joined by LF) into `record`, whose caption
// keeps CR LF between lines.
void SetFieldValue(PresetRecord& record, PresetField field, const std::string& value);

// True when the record puts a value into IIM.
bool HasIimValues(const PresetRecord& record);

// The datasets that put the record's values into `iim`: one per non-empty item of a list,
// each cut to its dataset's limit on a whole UTF-8 character (its field named in `tooLong` as
// "FIELD (N bytes at most)"). Where a new value is not ASCII and the record's character set is
// not UTF-8, the set becomes UTF-8, and the datasets of other keys whose text is not ASCII are
// re-encoded so that they still read the same; every other dataset keeps its bytes.
std::vector<IimReplacement> IimReplacementsFor(const PresetRecord& record, const IimBlock& iim,
                                               std::vector<UserText>& tooLong);

}  // namespace quorvane::photo
