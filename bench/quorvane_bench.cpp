// Benchmarks of the preset core. Large and adversarial files are written to a temp folder at
// start and removed at the end; each is read back once and checked before it is timed.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "camera_check.h"
#include "camera_filter.h"
#include "file_loading.h"
#include "nms_reader.h"
#include "nms_writer.h"
#include "preset_record.h"
#include "sample_presets.h"

namespace quorvane::bench {
namespace {

// A labelled size of a generated file; the label goes into both the file name and the benchmark
// name, e.g. "ordinary-10MB.NMS" and "LoadAndParse/ordinary/10MB".
struct FileSize {
    std::string_view label;
    std::size_t bytes;
};

// Tenfold steps of each kind of file, each against the memchr floor over the same files.
constexpr std::array<FileSize, 3> kOrdinarySizes{{
    {"1MB", 1'000'000},
    {"10MB", 10'000'000},
    {"100MB", 100'000'000},
}};
// The adversarial files also step tenfold, but start at 0.4 MB, so the largest is 40 MB against
// the ordinary 100 MB.
constexpr std::array<FileSize, 3> kAdversarialSizes{{
    {"0.4MB", 400'000},
    {"4MB", 4'000'000},
    {"40MB", 40'000'000},
}};
// Byte lengths of the mixed UTF-8 text given to StripSpecialChars, one benchmark each.
constexpr std::array<std::size_t, 2> kFilterSizes{2'000, 1'000'000};

// An ordinary preset as the window holds it: every field set, three caption lines.
constexpr std::size_t kOrdinaryCaptionLines = 3;

// Throughput is the iteration count times the bytes one iteration covers; it is called after the
// timing loop, when iterations() holds the final count. For example, 50 iterations over a 10 MB
// file report 500 MB.
void SetBytes(benchmark::State& state, std::size_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytesPerIteration));
}

// Well above the largest file benchmarked (100 MB), which the default limit would refuse.
constexpr std::size_t kBenchLoadLimit = std::size_t{1} << 30;

// The unit that is timed: the file's lines are loaded under the raised limit and parsed into a
// fresh record, which is returned so that DoNotOptimize can keep the work alive.
PresetRecord LoadAndParse(const std::string& path) {
    PresetRecord record;
    ParsePresetLines(LoadPresetFromFile(path, kBenchLoadLimit), record);
    return record;
}

// The floor for any reader: the whole file into memory, then one memchr pass counting LFs.
std::size_t CountLinesWithMemchr(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "open " + path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        throw std::system_error(errno, std::generic_category(), "fstat " + path);
    }
    // The buffer is sized once from fstat. A file that shrinks meanwhile ends the read early with
    // `filled` short, and bytes beyond the fstat size are never read.
    const auto size = static_cast<std::size_t>(st.st_size);
    const std::unique_ptr<char[]> buffer(new char[size]);
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = ::read(fd, buffer.get() + filled, size - filled);
        // Ends on end of file or on a read error, and retries only a read that a signal
        // interrupted; the lines are then counted in whatever was filled.
        if (n <= 0 && !(n < 0 && errno == EINTR)) {
            break;
        }
        filled += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    ::close(fd);
    std::size_t lines = 0;
    const char* cur = buffer.get();
    const char* const end = cur + filled;
    // Each memchr call scans from just past the previous LF. A last line without an LF is not
    // counted, so "a\nb" gives 1.
    while (const void* lf = std::memchr(cur, '\n', static_cast<std::size_t>(end - cur))) {
        ++lines;
        cur = static_cast<const char*>(lf) + 1;
    }
    return lines;
}

// Writes raw bytes without the preset writer, so adversarial text reaches disk exactly as built.
// The stream check after close catches a failed open, write or flush.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Run on every file before it is registered, so no benchmark times a reader that gives the wrong
// record; the exception ends the whole run through main.
void RequireReadsBack(const std::string& path, const PresetRecord& expected) {
    if (LoadAndParse(path) != expected) {
        throw std::runtime_error(path + " does not read back as expected");
    }
}

// The size is taken once, at registration. The lambda copies the path and the size because both
// arguments go out of scope before the benchmarks run. UseRealTime reports wall-clock time, which
// includes time spent waiting on reads.
void RegisterLoadBenchmark(const std::string& name, const std::string& path) {
    const auto bytes = static_cast<std::size_t>(std::filesystem::file_size(path));
    benchmark::RegisterBenchmark(name.c_str(),
                                 [path, bytes](benchmark::State& state) {
                                     for (auto _ : state) {
                                         benchmark::DoNotOptimize(LoadAndParse(path));
                                     }
                                     SetBytes(state, bytes);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Same shape as RegisterLoadBenchmark, so each file's floor and reader report the same unit and
// the same bytes per second.
void RegisterMemchrBenchmark(const std::string& name, const std::string& path) {
    const auto bytes = static_cast<std::size_t>(std::filesystem::file_size(path));
    benchmark::RegisterBenchmark(name.c_str(),
                                 [path, bytes](benchmark::State& state) {
                                     for (auto _ : state) {
                                         benchmark::DoNotOptimize(CountLinesWithMemchr(path));
                                     }
                                     SetBytes(state, bytes);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// A caption at the camera's limit of 2000 characters, in lines with accented letters and quotes,
// as the window's live cue checks it on every key typed.
std::string MakeLimitCaption() {
    const std::string line =
        "Boats leave the harbour at 6 am, Z\xc3\xbcrich \"quai\", caf\xc3\xa9s";
    std::string caption;
    // Whole lines, each with an LF, are added while the caption plus the next line still counts
    // under 2000 characters as the camera counts them. The test measures the line without the LF
    // it then gets.
    while (CheckCameraValue(PresetField::Caption, caption + line).characters < 2000) {
        caption += line + "\n";
    }
    // Pads with 'x' up to the limit; the check below confirms that the padding really lands on
    // exactly 2000 characters.
    caption.append(2000 - CheckCameraValue(PresetField::Caption, caption).characters, 'x');
    if (CheckCameraValue(PresetField::Caption, caption).characters != 2000) {
        throw std::runtime_error("the caption is not 2000 characters");
    }
    return caption;
}

// Benchmarks that touch no file. Each lambda captures inputs built at registration, so only the
// call itself is timed.
void RegisterInMemoryBenchmarks() {
    benchmark::RegisterBenchmark(
        "CheckCameraValue/caption_2000_characters",
        [caption = MakeLimitCaption()](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(CheckCameraValue(PresetField::Caption, caption));
            }
            SetBytes(state, caption.size());
        });
    // The text is formatted once: its size is the byte count reported for formatting, and its
    // lines feed the parse benchmark, so both measure the same preset.
    const PresetRecord ordinary = MakeOrdinaryPreset(kOrdinaryCaptionLines);
    const std::string text = FormatPresetText(ordinary);
    benchmark::RegisterBenchmark("FormatPresetText/ordinary",
                                 [ordinary, size = text.size()](benchmark::State& state) {
                                     for (auto _ : state) {
                                         benchmark::DoNotOptimize(FormatPresetText(ordinary));
                                     }
                                     SetBytes(state, size);
                                 });
    benchmark::RegisterBenchmark(
        "ParsePresetLines/ordinary",
        [lines = SplitFileLines(text), size = text.size()](benchmark::State& state) {
            for (auto _ : state) {
                // A new record each iteration, so no state carries over from one parse to the
                // next.
                PresetRecord record;
                ParsePresetLines(lines, record);
                benchmark::DoNotOptimize(record);
            }
            SetBytes(state, size);
        });
    for (const std::size_t size : kFilterSizes) {
        const std::string name = "StripSpecialChars/mixed_utf8/" + std::to_string(size);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [mixed = MakeMixedUtf8Text(size)](benchmark::State& state) {
                                         for (auto _ : state) {
                                             benchmark::DoNotOptimize(StripSpecialChars(mixed));
                                         }
                                         SetBytes(state, mixed.size());
                                     });
    }
}

// Each file is written, checked, then registered by path, so the folder must outlive
// RunSpecifiedBenchmarks.
void RegisterFileBenchmarks(const TempFolder& folder) {
    for (const FileSize& size : kOrdinarySizes) {
        const std::string path = folder.PathOf("ordinary-" + std::string(size.label) + ".NMS");
        {
            const PresetRecord record = MakeLargePreset(size.bytes);
            SavePresetToFile(record, path);
            RequireReadsBack(path, record);
        }
        RegisterMemchrBenchmark("CountLinesMemchr/" + std::string(size.label), path);
        RegisterLoadBenchmark("LoadAndParse/ordinary/" + std::string(size.label), path);
    }
    // Built once: every adversarial size reads back as this same record, since only the last
    // description line and the title line count.
    const PresetRecord adversarialReadBack = AdversarialReadBack();
    for (const FileSize& size : kAdversarialSizes) {
        const std::string path = folder.PathOf("adversarial-" + std::string(size.label) + ".NMS");
        WriteBytes(path, MakeAdversarialText(size.bytes));
        RequireReadsBack(path, adversarialReadBack);
        RegisterMemchrBenchmark("CountLinesMemchr/adversarial/" + std::string(size.label), path);
        RegisterLoadBenchmark("LoadAndParse/adversarial/" + std::string(size.label), path);
    }
}

// Initialize comes first so it removes the benchmark flags from argv before any leftover flag is
// reported. The folder is created before registration and destroyed after the run, which removes
// the files.
int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const TempFolder folder;
    RegisterInMemoryBenchmarks();
    RegisterFileBenchmarks(folder);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace
}  // namespace quorvane::bench

// An exception from building or checking inputs unwinds RunBenchmarks first, so the temp folder is
// removed before the message is printed and 1 is returned.
int main(int argc, char** argv) {
    try {
        return quorvane::bench::RunBenchmarks(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvane_bench: %s\n", error.what());
        return 1;
    }
}
