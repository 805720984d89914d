#pragma once
// For the photo verbs' tests: fixture photos, ExifTool as the independent reader, and the
// bytes of a photo's image data.

#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_harness.h"

namespace quorvane::cli::test {

inline std::string PhotoFixture(const std::string& name) {
    return quorvane::test::DataFile("photo/" + name);
}

// A copy of a fixture photo in `scratch`, under `name`.
inline std::string CopyPhoto(const ScratchDir& scratch, const std::string& fixture,
                             const std::string& name) {
    const std::string path = scratch / name;
    WriteBytes(path, ReadBytes(PhotoFixture(fixture)));
    return path;
}

// Changes a photo with ExifTool, as another photo tool would have.
inline void EditWithExifTool(const std::string& path, std::vector<std::string> args) {
    args.insert(args.begin(), {"-q", "-overwrite_original"});
    args.push_back(path);
    const CliResult result = RunProgram("exiftool", args);
    ASSERT_EQ(result.status, 0) << result.err;
}

// Every tag ExifTool finds in the file, keyed "GROUP:Tag" (family 1 groups), values as
// ExifTool prints them in JSON; lists are arrays.
inline nlohmann::json ReadTagsWithExifTool(const std::string& path) {
    const CliResult result = RunProgram("exiftool", {"-json", "-G1", "-a", "-n", path});
    if (result.status != 0) {
        ADD_FAILURE() << "exiftool failed on " << path << ": " << result.err;
        return nlohmann::json::object();
    }
    return nlohmann::json::parse(result.out).at(0);
}

// A tag's value as one text; a list's items joined with "; " as the preset holds them.
inline std::string TagText(const nlohmann::json& tags, const std::string& key) {
    if (!tags.contains(key)) {
        return {};
    }
    const nlohmann::json& value = tags.at(key);
    if (value.is_array()) {
        std::string joined;
        for (const nlohmann::json& item : value) {
            joined += (joined.empty() ? "" : "; ") + item.get<std::string>();
        }
        return joined;
    }
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// What apply printed on standard error before its last line, the run's summary (which the
// tests of that line look at whole).
inline std::string WithoutSummary(const std::string& err) {
    const std::size_t last = err.rfind('\n', err.size() >= 2 ? err.size() - 2 : 0);
    const std::size_t start = last == std::string::npos ? 0 : last + 1;
    const std::string line = err.substr(start);
    const std::string prefix = "quorvane-cli: ";
    if (line.compare(0, prefix.size(), prefix) != 0) {
        return err;
    }
    const std::string text = line.substr(prefix.size());
    const bool summary =
        text.compare(0, 9, "Dry run, ") == 0 ||
        (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) &&
         text.find(" photo") != std::string::npos && text.find("Left as ") != std::string::npos);
    return summary ? err.substr(0, start) : err;
}

// The entropy-coded image of a JPEG: everything from its first start-of-scan marker on.
inline std::string JpegImageData(const std::string& bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        if (static_cast<unsigned char>(bytes[at + 1]) == 0xDA) {
            return bytes.substr(at);
        }
        const std::size_t length = (static_cast<unsigned char>(bytes[at + 2]) << 8) |
                                   static_cast<unsigned char>(bytes[at + 3]);
        at += 2 + length;
    }
    ADD_FAILURE() << "no start of scan found";
    return {};
}

// The pixel strips of a TIFF of one strip, located by ExifTool.
inline std::string TiffImageData(const std::string& path) {
    const nlohmann::json tags = ReadTagsWithExifTool(path);
    const auto offset = tags.at("IFD0:StripOffsets").get<std::size_t>();
    const auto length = tags.at("IFD0:StripByteCounts").get<std::size_t>();
    return ReadBytes(path).substr(offset, length);
}

}  // namespace quorvane::cli::test
