// Any bytes read as a Lightroom preset: refused with a reason or read as data, never run and
// never a crash; what is read, written as Lightroom writes it, reads back the same.

#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"
#include "fuzz_exchange_readers.h"
#include "lightroom_preset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvane;
    for (exchange::ForeignPreset& preset :
         fuzz::ReadOrRefuse(data, size, exchange::ReadLightroomPreset)) {
        preset.record.Set(PresetField::Profile, preset.title);
        const std::vector<exchange::ForeignPreset> again =
            exchange::ReadLightroomPreset(exchange::FormatLightroomPreset(preset.record));
        fuzz::Require(again.size() == 1, "one preset read back");
        PresetRecord back = again.front().record;
        back.Set(PresetField::Profile, again.front().title);
        fuzz::Require(fuzz::SamePreset(back, preset.record), "the same values read back");
    }
    return 0;
}
