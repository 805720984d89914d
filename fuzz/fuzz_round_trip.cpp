// A record built from arbitrary bytes must read back exactly from the file the writer makes of
// it, unless its caption has a line that the format cannot carry (FindCaptionHazards).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "nms_reader.h"
#include "nms_writer.h"

namespace quorvane::fuzz {
namespace {

std::string WithoutCr(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// The fifteen single-line values come first, each ended by an LF, in the window's order;
// whatever follows the fifteenth LF is the caption, breaks and all. A single-line value can
// hold neither LF nor CR, so splitting on LF and dropping CR loses no record, and any NMS file
// is a usable seed.
PresetRecord RecordFromBytes(std::string_view bytes) {
    PresetRecord record;
    for (const FieldInfo& info : kFieldTable) {
        if (info.field == PresetField::Caption) {
            continue;
        }
        const std::size_t lf = bytes.find('\n');
        record.Set(info.field, WithoutCr(bytes.substr(0, lf)));
        if (lf == std::string_view::npos) {
            return record;
        }
        bytes.remove_prefix(lf + 1);
    }
    record.Set(PresetField::Caption, std::string(bytes));
    return record;
}

void PrintRecord(const char* heading, const PresetRecord& record) {
    std::fprintf(stderr, "%s\n", heading);
    for (const FieldInfo& info : kFieldTable) {
        std::fprintf(stderr, "  %.*s:", static_cast<int>(info.name.size()), info.name.data());
        for (const char c : record.Get(info.field)) {
            std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
        }
        std::fprintf(stderr, "\n");
    }
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvane;
    const PresetRecord record = fuzz::RecordFromBytes({reinterpret_cast<const char*>(data), size});
    if (!FindCaptionHazards(record).empty()) {
        return 0;
    }
    PresetRecord back;
    ParsePresetLines(SplitFileLines(FormatPresetText(record)), back);
    if (!fuzz::SamePreset(back, record)) {
        fuzz::PrintRecord("written:", record);
        fuzz::PrintRecord("read back:", back);
        fuzz::Require(false, "the record reads back from its file");
    }
    return 0;
}
