/*
 * Parses an IIM block into its datasets and writes a new block with some keys' values replaced.
 * ReadIimBlock keeps each dataset's whole encoding and its value as views into the input, so
 * untouched datasets are written back byte for byte. EncodeIimDataset builds one dataset's bytes.
 * ReplaceIimDatasets merges the sorted replacements into the existing order and keeps the trailing
 * zero padding.
 */
#include "iim_block.h"

#include <algorithm>
#include <cstdint>

namespace quorvane::photo {
namespace {

constexpr char kTagMarker = 0x1C;
constexpr std::size_t kHeaderSize = 5;
constexpr std::size_t kLongestStandardLength = 0x7FFF;

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Orders keys by record, then number: 2:5 comes before 2:20, and every record-1 key comes before
// any record-2 key.
bool Before(unsigned char record, unsigned char number, const IimDataset& dataset) {
    return record < dataset.record || (record == dataset.record && number < dataset.number);
}

const IimReplacement* ReplacementOf(const std::vector<IimReplacement>& replacements,
                                    const IimDataset& dataset) {
    for (const IimReplacement& replacement : replacements) {
        if (replacement.record == dataset.record && replacement.number == dataset.number) {
            return &replacement;
        }
    }
    return nullptr;
}

// All values of a replacement become consecutive datasets of its key; an empty value list yields
// no bytes.
std::string EncodedValues(const IimReplacement& replacement) {
    std::string encoded;
    for (const std::string& value : replacement.values) {
        encoded += EncodeIimDataset(replacement.record, replacement.number, value);
    }
    return encoded;
}

}  // namespace

std::optional<IimBlock> ReadIimBlock(std::string_view block) {
    std::vector<IimDataset> datasets;
    std::size_t at = 0;
    // A zero byte where a marker is expected ends the datasets; everything from there on must be
    // zero padding.
    while (at < block.size() && block[at] != '\0') {
        if (block[at] != kTagMarker || block.size() - at < kHeaderSize) {
            return std::nullopt;
        }
        // Each dataset starts with marker, record, number and a two-byte length: 1C 02 78 00 05 is
        // a 5-byte value of 2:120.
        std::size_t length = (Byte(block, at + 3) << 8) | Byte(block, at + 4);
        std::size_t start = at + kHeaderSize;
        if ((length & 0x8000) != 0) {  // extended: the length's own size, then the length
            const std::size_t width = length & 0x7FFF;
            // Extended lengths of 1 to 4 bytes are accepted: 80 04 00 01 00 00 gives a 65536-byte
            // value.
            if (width == 0 || width > 4 || block.size() - start < width) {
                return std::nullopt;
            }
            length = 0;
            for (std::size_t i = 0; i < width; ++i) {
                length = (length << 8) | Byte(block, start + i);
            }
            start += width;
        }
        if (block.size() - start < length) {
            return std::nullopt;
        }
        // The views point into `block`, which must outlive the IimBlock.
        datasets.push_back({static_cast<unsigned char>(block[at + 1]),
                            static_cast<unsigned char>(block[at + 2]),
                            block.substr(at, start + length - at), block.substr(start, length)});
        at = start + length;
    }
    if (block.find_first_not_of('\0', at) != std::string_view::npos) {
        return std::nullopt;
    }
    return IimBlock{std::move(datasets), block.substr(at)};
}

std::string EncodeIimDataset(unsigned char record, unsigned char number, std::string_view value) {
    std::string encoded{kTagMarker, static_cast<char>(record), static_cast<char>(number)};
    const std::size_t size = value.size();
    // Lengths up to 0x7FFF fit the two-byte field; longer values use a four-byte extended length.
    if (size <= kLongestStandardLength) {
        encoded += static_cast<char>(size >> 8);
        encoded += static_cast<char>(size & 0xFF);
    } else {
        encoded += '\x80';
        encoded += '\x04';
        for (int shift = 24; shift >= 0; shift -= 8) {
            encoded += static_cast<char>((size >> shift) & 0xFF);
        }
    }
    encoded += value;
    return encoded;
}

std::string ReplaceIimDatasets(const IimBlock& iim, const std::vector<IimReplacement>& unsorted) {
    // Replacements are sorted by key so that new keys can be slotted in ascending order.
    std::vector<IimReplacement> replacements = unsorted;
    std::sort(replacements.begin(), replacements.end(), [](const auto& a, const auto& b) {
        return a.record != b.record ? a.record < b.record : a.number < b.number;
    });
    const std::vector<IimDataset>& datasets = iim.datasets;
    // A key the block has takes its own place; a new one goes where its number sorts.
    std::vector<bool> placed(replacements.size(), false);
    for (const IimDataset& dataset : datasets) {
        if (const IimReplacement* r = ReplacementOf(replacements, dataset)) {
            placed[static_cast<std::size_t>(r - replacements.data())] = true;
        }
    }
    // Pending marks keys the block already has, which are written at their first existing dataset;
    // the rest are new keys.
    std::vector<bool> pending(replacements.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        pending[i] = placed[i];
        placed[i] = false;
    }
    std::string block;
    auto placeBefore = [&](const IimDataset* next) {
        for (std::size_t i = 0; i < replacements.size(); ++i) {
            const IimReplacement& r = replacements[i];
            // A new key is written just before the first existing dataset whose key sorts after
            // it.
            if (!placed[i] && !pending[i] &&
                (next == nullptr || Before(r.record, r.number, *next))) {
                block += EncodedValues(r);
                placed[i] = true;
            }
        }
    };
    for (const IimDataset& dataset : datasets) {
        placeBefore(&dataset);
        const IimReplacement* replacement = ReplacementOf(replacements, dataset);
        if (replacement == nullptr) {
            block += dataset.encoded;
            continue;
        }
        const auto index = static_cast<std::size_t>(replacement - replacements.data());
        // Only the first dataset of a replaced key is swapped for all its new values, and later
        // datasets of that key are dropped, so a replacement with no values removes the key.
        if (!placed[index]) {
            block += EncodedValues(*replacement);
            placed[index] = true;
        }
    }
    // New keys that sort after every existing dataset go at the end, before the original padding.
    placeBefore(nullptr);
    block += iim.padding;
    return block;
}

}  // namespace quorvane::photo
