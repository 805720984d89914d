// The flush barrier of a batch of replacements, timed three ways on the folder given: an fsync
// of each staged file after its write-back was started, one syncfs of the folder's filesystem,
// and one syncfs followed by the fsync of each file (which then finds its file written and
// reports that file's own write errors). Each round stages, flushes and installs BATCH new
// files of SIZE bytes over existing ones, then flushes the folder, the ways taking turns.
//
//     barrier_bench FOLDER [BATCH 256] [SIZE 524288] [ROUNDS 6]

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "safe_file.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double barrier = 0;  // seconds in the barrier alone
    double whole = 0;    // from the first open to the folder's flush
};

void SyncFilesystemOf(const std::string& folder) {
#if defined(__linux__)
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::syncfs(fd) != 0) {
        std::perror("syncfs");
        std::exit(1);
    }
    ::close(fd);
#else
    (void)folder;
    std::fputs("syncfs is Linux's\n", stderr);
    std::exit(1);
#endif
}

enum Way { kFsyncEach, kSyncfs, kSyncfsThenFsyncEach, kWays };

Timing CommitOnce(const std::vector<std::string>& paths, const std::string& folder,
                  const std::string& bytes, Way way) {
    const auto start = Clock::now();
    std::vector<std::unique_ptr<quorvane::FileReplacement>> files;
    for (const std::string& path : paths) {
        files.push_back(std::make_unique<quorvane::FileReplacement>(
            path, quorvane::FileReplacement::Accept::RegularFileOnly));
        files.back()->Stage(bytes);
    }
    const auto barrierStart = Clock::now();
    if (way != kFsyncEach) {
        SyncFilesystemOf(folder);
    }
    if (way != kSyncfs) {
        for (auto& file : files) {
            file->Flush();
        }
    }
    const auto barrierEnd = Clock::now();
    for (auto& file : files) {
        file->Install();
    }
    quorvane::FlushFolderOf(folder, paths.front());
    const auto end = Clock::now();
    return {std::chrono::duration<double>(barrierEnd - barrierStart).count(),
            std::chrono::duration<double>(end - start).count()};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: barrier_bench FOLDER [BATCH] [SIZE] [ROUNDS]\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const std::size_t batch = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 256;
    const std::size_t size = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 512 * 1024;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 6;
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < batch; ++i) {
        paths.push_back(folder + "/photo_" + std::to_string(i) + ".jpg");
        quorvane::ReplaceFileContents(paths.back(), bytes);
    }
    ::sync();
    std::vector<double> barrier[kWays], whole[kWays];
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < kWays; ++turn) {
            const auto way = static_cast<Way>((round + turn) % kWays);  // A B C, B C A, ...
            const Timing t = CommitOnce(paths, folder, bytes, way);
            barrier[way].push_back(t.barrier);
            whole[way].push_back(t.whole);
        }
    }
    for (const std::string& path : paths) {
        ::unlink(path.c_str());
    }
    const char* names[] = {"fsync of each file", "one syncfs", "syncfs, then fsync each"};
    std::printf("%zu files of %zu bytes a batch, %d rounds, medians:\n", batch, size, rounds);
    for (int way = 0; way < kWays; ++way) {
        std::printf(
            "  %-24s barrier %8.1f ms   whole batch %8.1f ms   %6.3f ms a file"
            "   x%.2f of fsync each\n",
            names[way], 1000 * Median(barrier[way]), 1000 * Median(whole[way]),
            1000 * Median(whole[way]) / static_cast<double>(batch),
            Median(whole[way]) / Median(whole[kFsyncEach]));
    }
    return 0;
}
