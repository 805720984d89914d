// One worker for many photos: after a photo crashes its worker or hangs it past its time, the
// photos after it go to a fresh worker and are written; the failing ones are left byte for
// byte. The faults come from a test build of the photo worker.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "../test_support.h"
#include "photo_apply.h"

namespace quorvane::photo {
namespace {

using namespace std::chrono_literals;

class FaultyWorker {
  public:
    FaultyWorker() { ::setenv("QUORVANE_PHOTO_WORKER", QUORVANE_FAULTY_WORKER, 1); }
    ~FaultyWorker() { ::unsetenv("QUORVANE_PHOTO_WORKER"); }
};

class Collected : public ApplyReport {
  public:
    void Message(std::size_t index, const UserText& line) override {
        messages[index] += line.English();
    }
    void Description(std::size_t, const std::vector<FileChanges>&) override {}
    void Done(std::size_t index, bool written) override { done[index] = written; }
    bool Stopping() override { return false; }

    std::map<std::size_t, std::string> messages;
    std::map<std::size_t, bool> done;
};

// What ExifTool reads as the photo's XMP City.
std::string CityOf(const std::string& photo) {
    FILE* pipe = ::popen(("exiftool -q -b -XMP-photoshop:City '" + photo + "'").c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string city;
    char chunk[256];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        city.append(chunk, n);
    }
    ::pclose(pipe);
    return city;
}

// The sanitizer catches a segmentation fault itself and exits with its own status.
const char* CrashReason() {
#if defined(__SANITIZE_ADDRESS__)
    return "the photo library failed on it (exit status 1)";
#else
    return "the photo library failed on it (signal 11)";
#endif
}

TEST(PhotoApplyWorkers, PhotosAfterACrashOrAHangAreWrittenByAFreshWorker) {
    const FaultyWorker faulty;
    const test::ScratchDir scratch;
    const std::string landscape = test::ReadBytes(test::DataFile("photo/landscape.jpg"));
    const std::map<std::size_t, std::pair<std::string, std::string>> faults{
        {1, {"QUORVANE-TEST-CRASH", CrashReason()}},
        {4, {"QUORVANE-TEST-HANG", "the photo library took more than 10 seconds on it"}},
    };
    std::vector<std::string> photos;
    for (std::size_t i = 0; i < 7; ++i) {
        photos.push_back(scratch / ("DSC_" + std::to_string(1000 + i) + ".JPG"));
        const auto fault = faults.find(i);
        test::WriteBytes(photos.back(),
                         landscape + (fault != faults.end() ? fault->second.first : ""));
    }
    PresetRecord record;
    record.Set(PresetField::City, "Lyon");
    ApplyOptions options;
    options.workers = 1;
    Collected report;

    const auto start = std::chrono::steady_clock::now();
    const ApplySummary summary = ApplyPresetToPhotos(record, photos, options, report);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 40s);

    EXPECT_EQ(summary.written, photos.size() - faults.size());
    EXPECT_EQ(summary.failed, faults.size());
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const auto fault = faults.find(i);
        if (fault == faults.end()) {
            EXPECT_EQ(report.messages[i], "") << photos[i];
            EXPECT_EQ(CityOf(photos[i]), "Lyon") << photos[i];
        } else {
            EXPECT_EQ(report.messages[i],
                      "\"" + photos[i] + "\": " + fault->second.second + "; left as it is");
            EXPECT_EQ(test::ReadBytes(photos[i]), landscape + fault->second.first);
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(
                  std::distance(std::filesystem::directory_iterator(scratch.path()), {})),
              photos.size());
}

}  // namespace
}  // namespace quorvane::photo
