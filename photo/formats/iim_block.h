#pragma once
// IIM datasets as a photo stores them, changed one dataset at a time: the datasets that are not
// replaced keep their bytes, extended lengths and order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::photo {

struct IimDataset {
    unsigned char record;
    unsigned char number;
    std::string_view encoded;  // the whole dataset, marker to last value byte
    std::string_view value;
};

struct IimBlock {
    std::vector<IimDataset> datasets;
    std::string_view padding;  // the zero bytes after the last dataset
};

// The datasets of `block` in order, up to its first zero byte of padding; nothing when a
// dataset does not begin with its tag marker or runs past the end.
std::optional<IimBlock> ReadIimBlock(std::string_view block);

// One dataset of `value` (a standard length up to 32767 bytes, an extended one beyond).
std::string EncodeIimDataset(unsigned char record, unsigned char number, std::string_view value);

// New datasets for one key: every old dataset of `record`:`number` goes, and `values` take the
// place of the first, or else the place the key's number gives it among its record's datasets.
struct IimReplacement {
    unsigned char record;
    unsigned char number;
    std::vector<std::string> values;
};

// `block` with each replacement made; every other dataset and the padding byte for byte.
std::string ReplaceIimDatasets(const IimBlock& block,
                               const std::vector<IimReplacement>& replacements);

}  // namespace quorvane::photo
