/*
 * Records, for each file an apply replaces, enough to take that replacement back, and keeps the
 * records as undo journals under the user's state folder. RecordReplacement makes an entry from
 * the new contents and the replaced file: sizes, digests and a delta of pieces that copy ranges of
 * the new bytes or carry literal bytes. ApplyJournal gathers entries with Add; each StageInto
 * encodes the pending ones as the next part file of one run folder and stages it in a
 * ReplacementBatch, and Finish drops a run that wrote nothing and prunes old runs. ListRuns reads
 * only part headers, ReadPart a whole checked part.
 */
#include "apply_journal.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <tuple>

#include "whole_file.h"

namespace quorvane::photo {
namespace {

// Every part begins with these bytes; DecodeJournalPart and ReadHeader refuse a file without them.
constexpr std::string_view kMagic = "QUORVANE UNDO\n";
constexpr std::uint32_t kVersion = 1;
// ReadPart reads at most this much (1 GiB) of a part.
constexpr std::size_t kPartLimit = std::size_t{1} << 30;
// A part's header, with its run's folder, fits in this many bytes; a list reads no more.
constexpr std::size_t kHeaderRead = 8192;

// A file's bytes seen through a read-only mapping, so a photo is never copied to be compared.
class MappedBytes {
  public:
    // A zero size maps nothing and views as empty, since mmap refuses a zero length; a failed
    // mapping is a FileOpenError on `path`.
    MappedBytes(int fd, std::uint64_t size, const std::string& path) : size_(size) {
        if (size == 0) {
            return;
        }
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        if (mapped == MAP_FAILED) {
            throw FileOpenError(path, ReasonFromErrno(errno));
        }
        data_ = mapped;
    }
    ~MappedBytes() {
        if (data_ != nullptr) {
            ::munmap(data_, size_);
        }
    }
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    std::string_view view() const {
        return data_ == nullptr ? std::string_view()
                                : std::string_view(static_cast<const char*>(data_), size_);
    }

  private:
    void* data_ = nullptr;
    std::uint64_t size_ = 0;
};

// Little-endian in `width` bytes, higher bytes dropped: 0x0102 at width 4 gives 02 01 00 00.
void PutNumber(std::string& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size(), 4);
    out.append(text);
}

void PutDigest(std::string& out, const Digest& digest) {
    out.append(reinterpret_cast<const char*>(digest.data()), digest.size());
}

UserText CutShortReason() {
    return Translatable("FileReason", "It ends before what it holds is complete");
}

// Reads a part field by field; every length is checked against what is left.
class PartReader {
  public:
    PartReader(std::string_view bytes, const std::string& path) : bytes_(bytes), path_(path) {}

    // Undoes PutNumber: bytes 02 01 00 00 at width 4 give 0x0102.
    std::uint64_t Number(int width) {
        const std::string_view raw = Take(static_cast<std::size_t>(width));
        std::uint64_t value = 0;
        for (int i = width - 1; i >= 0; --i) {
            value = (value << 8) | static_cast<unsigned char>(raw[static_cast<std::size_t>(i)]);
        }
        return value;
    }
    // A length read from the part goes straight to Take, which refuses it when it passes the end,
    // so a damaged length never sizes a buffer.
    std::string Text() { return std::string(Take(Number(4))); }
    std::string Bytes(std::uint64_t length) { return std::string(Take(length)); }
    Digest DigestField() {
        const std::string_view raw = Take(Digest().size());
        Digest digest{};
        std::copy(raw.begin(), raw.end(), digest.begin());
        return digest;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    std::string_view Take(std::uint64_t length) {
        // at_ never passes the end, so the subtraction cannot wrap, and a length up to 2^64 - 1 is
        // compared, never added.
        if (length > bytes_.size() - at_) {
            throw JournalDamagedError(path_, CutShortReason());
        }
        const std::string_view taken = bytes_.substr(at_, length);
        at_ += length;
        return taken;
    }

    std::string_view bytes_;
    const std::string& path_;
    std::size_t at_ = 0;
};

struct PartHeader {
    std::int64_t time = 0;
    std::size_t photos = 0;
    std::string folder;
    std::size_t entries = 0;
};

// Reads the header in the order EncodeJournalPart writes it: magic, version, time, photo count,
// folder, entry count.
PartHeader ReadHeader(PartReader& reader, const std::string& path) {
    if (reader.Bytes(kMagic.size()) != kMagic) {
        throw JournalDamagedError(path, Translatable("FileReason", "It is not an undo journal"));
    }
    const std::uint64_t version = reader.Number(4);
    if (version != kVersion) {
        //: %1 is a number.
        throw JournalDamagedError(
            path, {Translatable("FileReason",
                                "It was written in format %1, which this version cannot read"),
                   {UserText::Verbatim(std::to_string(version))}});
    }
    PartHeader header;
    header.time = static_cast<std::int64_t>(reader.Number(8));
    header.photos = reader.Number(4);
    header.folder = reader.Text();
    header.entries = reader.Number(4);
    return header;
}

// For absolute paths: "/a/b" gives "/a" and "/a" gives "/".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// `path` from the root, its folder's links resolved; the file itself as it is named.
std::string AbsolutePath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) == nullptr) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    const std::string base = resolved;
    return (base == "/" ? "" : base) + "/" + name;
}

// Makes `folder` if it is missing, private to the user; true when it was made.
bool MakePrivateFolder(const std::string& folder) {
    // Mode 0700, further narrowed by the umask; an existing folder gives false, any other failure
    // throws.
    if (::mkdir(folder.c_str(), 0700) == 0) {
        return true;
    }
    if (errno != EEXIST) {
        throw FileOpenError(folder, ReasonFromErrno(errno));
    }
    return false;
}

// The names in `folder`; none when it cannot be read.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A read error ends the listing with the names found so far; the sort puts "part-0001" before
    // "part-0002".
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> PartsOf(const std::string& runFolder) {
    std::vector<std::string> parts;
    for (const std::string& name : NamesIn(runFolder)) {
        // Only names starting "part-" are parts; anything else in a run folder is ignored.
        if (name.starts_with("part-")) {
            parts.push_back(runFolder + "/" + name);
        }
    }
    return parts;
}

// The first bytes of a part, enough for its header.
std::string ReadHead(const std::string& path) {
    // O_NOFOLLOW refuses a link in a part's place and O_NONBLOCK keeps a FIFO from holding up the
    // open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    std::string head(kHeaderRead, '\0');
    // One read of up to kHeaderRead bytes; a failed read leaves the head empty, which ReadHeader
    // refuses as cut short.
    const ssize_t got = ::read(fd, head.data(), head.size());
    ::close(fd);
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return head;
}

bool IsRunId(const std::string& id) {
    // No slash and no leading dot, so an id names an entry directly inside the journal folder,
    // never ".", ".." or a hidden one.
    return !id.empty() && id.find('/') == std::string::npos && id != "." && id != ".." &&
           id.front() != '.';
}

std::string RunFolder(const std::string& id) {
    const std::string folder = JournalFolder();
    std::error_code error;
    // An unset journal folder, a bad id and a missing folder all give the same NoSuchRunError.
    if (folder.empty() || !IsRunId(id) ||
        !std::filesystem::is_directory(folder + "/" + id, error)) {
        throw NoSuchRunError(id);
    }
    return folder + "/" + id;
}

}  // namespace

JournalDamagedError::JournalDamagedError(const std::string& path, UserText reason)
    : PresetError(
          {Translatable("PhotoError", "The undo journal \"%1\" is damaged; nothing was taken back"),
           {UserText::Verbatim(path)}},
          std::move(reason)) {}

JournalWriteError::JournalWriteError(const std::string& path, UserText reason)
    : PresetError({Translatable("PhotoError",
                                "Unable to write the undo journal \"%1\"; the photos it would "
                                "record were left as they were"),
                   {UserText::Verbatim(path)}},
                  std::move(reason)) {}

NoSuchRunError::NoSuchRunError(const std::string& id)
    : PresetError(UserText(Translatable("PhotoError",
                                        "No apply \"%1\" to take back; quorvane-cli undo "
                                        "--list lists them"),
                           {UserText::Verbatim(id)})) {}

std::string JournalFolder() {
    // XDG_STATE_HOME counts only when absolute, then HOME only when absolute; "" when neither is,
    // which callers take as no journal.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/quorvane/undo";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return {};
    }
    return std::string(home) + "/.local/state/quorvane/undo";
}

std::string EncodeJournalPart(std::int64_t time, const std::vector<JournalEntry>& entries) {
    // The set counts each photo once, so a photo with several entries adds one to the header's
    // count.
    std::set<std::string> photos;
    for (const JournalEntry& entry : entries) {
        photos.insert(entry.photo);
    }
    std::string out(kMagic);
    PutNumber(out, kVersion, 4);
    PutNumber(out, static_cast<std::uint64_t>(time), 8);
    PutNumber(out, photos.size(), 4);
    // The run's folder is taken from the first entry's photo; an empty list writes an empty
    // folder.
    PutText(out, entries.empty() ? std::string() : FolderOf(entries.front().photo));
    PutNumber(out, entries.size(), 4);
    for (const JournalEntry& entry : entries) {
        PutNumber(out, entry.created ? 1 : 0, 1);
        PutText(out, entry.photo);
        PutText(out, entry.path);
        PutNumber(out, entry.newSize, 8);
        PutDigest(out, entry.newDigest);
        PutNumber(out, entry.oldSize, 8);
        PutDigest(out, entry.oldDigest);
        PutNumber(out, entry.delta.pieces.size(), 4);
        for (const DeltaPiece& piece : entry.delta.pieces) {
            // 0 marks a range of the new bytes, 1 literal bytes; DecodeJournalPart reads 0 as
            // fromNew.
            PutNumber(out, piece.fromNew ? 0 : 1, 1);
            if (piece.fromNew) {
                PutNumber(out, piece.from, 8);
                PutNumber(out, piece.length, 8);
            } else {
                PutNumber(out, piece.bytes.size(), 8);
                out.append(piece.bytes);
            }
        }
    }
    // The digest covers every byte before it, header included.
    PutDigest(out, DigestOf(out));
    return out;
}

std::vector<JournalEntry> DecodeJournalPart(const std::string& bytes, const std::string& path) {
    const std::size_t digestSize = Digest().size();
    // Checks run as length, magic, digest, then fields; a file shorter than magic plus digest
    // cannot hold either.
    if (bytes.size() < kMagic.size() + digestSize) {
        throw JournalDamagedError(path, CutShortReason());
    }
    const std::string_view body(bytes.data(), bytes.size() - digestSize);
    const Digest stored = PartReader(bytes.substr(body.size()), path).DigestField();
    if (!bytes.starts_with(kMagic)) {
        throw JournalDamagedError(path, Translatable("FileReason", "It is not an undo journal"));
    }
    // The digest is checked before any field is read, so a changed or truncated part is refused as
    // a whole.
    if (DigestOf(body) != stored) {
        throw JournalDamagedError(
            path,
            Translatable("FileReason", "Its checksum does not match: it was changed or cut short"));
    }
    PartReader reader(body, path);
    const PartHeader header = ReadHeader(reader, path);
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < header.entries; ++i) {
        JournalEntry entry;
        entry.created = reader.Number(1) == 1;
        entry.photo = reader.Text();
        entry.path = reader.Text();
        entry.newSize = reader.Number(8);
        entry.newDigest = reader.DigestField();
        entry.oldSize = reader.Number(8);
        entry.oldDigest = reader.DigestField();
        const std::uint64_t pieces = reader.Number(4);
        for (std::uint64_t p = 0; p < pieces; ++p) {
            DeltaPiece piece;
            piece.fromNew = reader.Number(1) == 0;
            if (piece.fromNew) {
                piece.from = reader.Number(8);
                piece.length = reader.Number(8);
            } else {
                piece.bytes = reader.Bytes(reader.Number(8));
            }
            entry.delta.pieces.push_back(std::move(piece));
        }
        entries.push_back(std::move(entry));
    }
    // Bytes left after the last entry are refused too.
    if (!reader.AtEnd()) {
        throw JournalDamagedError(path, CutShortReason());
    }
    return entries;
}

std::vector<RunInfo> ListRuns() {
    std::vector<RunInfo> runs;
    const std::string folder = JournalFolder();
    if (folder.empty()) {
        return runs;
    }
    // Every folder with a run id is listed, even one whose parts all fail to read, with time 0 and
    // no folder.
    for (const std::string& id : NamesIn(folder)) {
        std::error_code error;
        if (!IsRunId(id) || !std::filesystem::is_directory(folder + "/" + id, error)) {
            continue;
        }
        RunInfo run{id, 0, {}, 0};
        for (const std::string& part : PartsOf(folder + "/" + id)) {
            try {
                const std::string head = ReadHead(part);
                PartReader reader(head, part);
                const PartHeader header = ReadHeader(reader, part);
                // Time and folder come from the first readable part; photo counts add up over
                // every readable part.
                if (run.folder.empty()) {
                    run.time = header.time;
                    run.folder = header.folder;
                }
                run.photos += header.photos;
            } catch (const PresetError&) {
                // A part that cannot be read is named by the undo that reads it whole.
            }
        }
        runs.push_back(std::move(run));
    }
    // Newest first; with equal times a longer id comes first, so stamp-10, stamp-2 and stamp sort
    // in that order, later attempts of NewRunFolder ahead.
    std::sort(runs.begin(), runs.end(), [](const RunInfo& a, const RunInfo& b) {
        return std::make_tuple(a.time, a.id.size(), a.id) >
               std::make_tuple(b.time, b.id.size(), b.id);
    });
    return runs;
}

std::vector<std::string> RunParts(const std::string& id) {
    return PartsOf(RunFolder(id));
}

std::vector<JournalEntry> ReadPart(const std::string& path) {
    const std::string bytes = ReadRegularFile(path, kPartLimit);
    // StageInto makes each part empty before the batch writes it, so an empty part recorded
    // nothing.
    if (bytes.empty()) {
        return {};  // made for a part whose write never came: it recorded nothing
    }
    return DecodeJournalPart(bytes, path);
}

void RemoveRun(const std::string& id) {
    std::error_code error;
    std::filesystem::remove_all(RunFolder(id), error);
    if (error) {
        throw FileWriteError(JournalFolder() + "/" + id, ReasonFromErrno(error.value()));
    }
}

JournalEntry RecordReplacement(const std::string& photo, const FileReplacement& file,
                               NewContents contents) {
    JournalEntry entry;
    entry.photo = AbsolutePath(photo);
    entry.path = AbsolutePath(file.target());
    // A descriptor of 0 or more means the new contents are in a file, which is mapped; otherwise
    // contents.bytes holds them.
    const std::unique_ptr<MappedBytes> mappedNew =
        contents.source >= 0 ? std::make_unique<MappedBytes>(contents.source, contents.size, photo)
                             : nullptr;
    const std::string_view newBytes = mappedNew ? mappedNew->view() : contents.bytes;
    entry.newSize = newBytes.size();
    entry.newDigest = DigestOf(newBytes);
    // For a file the apply creates, only the new size and digest are kept: created is set and the
    // delta and old fields stay empty.
    if (!file.Exists()) {
        entry.created = true;
        return entry;
    }
    struct stat st {};
    if (::fstat(file.descriptor(), &st) != 0) {
        throw FileOpenError(file.path(), ReasonFromErrno(errno));
    }
    // The old bytes are read through the replacement's own descriptor, sized by fstat.
    const MappedBytes old(file.descriptor(), static_cast<std::uint64_t>(st.st_size), file.path());
    entry.delta = DeltaBetween(newBytes, old.view());
    // A delta that DeltaGives rejects is never journaled; the replacement fails with
    // FileWriteError instead.
    if (!DeltaGives(entry.delta, newBytes, old.view())) {
        throw FileWriteError(file.path(),
                             Translatable("FileReason", "What it replaces could not be recorded"));
    }
    entry.oldSize = old.view().size();
    entry.oldDigest = DigestOf(old.view());
    return entry;
}

// The start time is fixed once: it names the run folder and goes into every part's header.
ApplyJournal::ApplyJournal() : time_(static_cast<std::int64_t>(std::time(nullptr))) {}

void ApplyJournal::Add(std::vector<JournalEntry> entries) {
    for (JournalEntry& entry : entries) {
        pending_.push_back(std::move(entry));
    }
}

std::string ApplyJournal::NewRunFolder() {
    const std::string folder = JournalFolder();
    if (folder.empty()) {
        throw FileOpenError("~/.local/state/quorvane/undo",
                            Translatable("FileReason", "Neither XDG_STATE_HOME nor HOME is set"));
    }
    // Each missing folder on the way is made private, and flushed into the one above it.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        // For "/s/quorvane/undo" the steps are "/s", "/s/quorvane" and the whole path; the search
        // starts at 1 so the root is never a step, and npos ends the loop after the whole path.
        const std::string step = folder.substr(0, slash);
        if (MakePrivateFolder(step)) {
            FlushFolderOf(FolderOf(step), step);
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    char stamp[32];
    const std::time_t now = static_cast<std::time_t>(time_);
    struct tm utc {};
    ::gmtime_r(&now, &utc);
    // A UTC stamp; when its folder exists, the next attempts are stamp-2, stamp-3 and so on.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    for (int attempt = 1;; ++attempt) {
        const std::string id =
            attempt == 1 ? stamp : std::string(stamp) + "-" + std::to_string(attempt);
        // mkdir itself picks the id, with no check before it, so two runs in the same second never
        // share a folder.
        if (::mkdir((folder + "/" + id).c_str(), 0700) == 0) {
            id_ = id;
            // Held until the run is over, so that another run's pruning passes it by.
            runLock_ =
                FileCloser(::open((folder + "/" + id).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (runLock_) {
                ::flock(runLock_.get(), LOCK_EX | LOCK_NB);
            }
            FlushFolderOf(folder, folder + "/" + id);  // the run's folder is on the medium too
            return folder + "/" + id;
        }
        if (errno != EEXIST) {
            throw FileOpenError(folder + "/" + id, ReasonFromErrno(errno));
        }
    }
}

void ApplyJournal::StageInto(ReplacementBatch& batch) {
    // With nothing pending no part is staged and no run folder is made by this call.
    if (pending_.empty()) {
        return;
    }
    // path stays JournalFolder() until a part's name is set, which tells the error handling below
    // whether a part file exists to unlink.
    std::string path = JournalFolder();
    const bool firstPart = folder_.empty();
    try {
        if (firstPart) {
            folder_ = NewRunFolder();
        }
        char name[32];
        // "/part-0001" for the first part; the zero padding keeps name order equal to part order
        // while numbers have four digits.
        std::snprintf(name, sizeof name, "/part-%04zu", parts_ + 1);
        path = folder_ + name;
        // Made empty and private first, so its replacement keeps 0600 whatever the umask.
        const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made < 0) {
            throw FileOpenError(path, ReasonFromErrno(errno));
        }
        ::close(made);
        auto file =
            std::make_unique<FileReplacement>(path, FileReplacement::Accept::RegularFileOnly);
        // The encoded part is staged with its empty file, which the batch replaces with it.
        batch.StageRecord(std::move(file), EncodeJournalPart(time_, pending_));
    } catch (const PresetError& error) {
        // On failure the part file goes, and the run folder too when this call made it, so a later
        // StageInto starts the run afresh; pending_ is kept because the clearing below is skipped.
        if (path != JournalFolder()) {
            ::unlink(path.c_str());
        }
        if (firstPart && !folder_.empty()) {
            ::rmdir(folder_.c_str());
            folder_.clear();
            id_.clear();
        }
        throw JournalWriteError(path,
                                error.reasonText().empty() ? error.text() : error.reasonText());
    }
    pending_.clear();
    ++parts_;
}

void ApplyJournal::Finish(std::size_t written) {
    // A run that wrote no photo leaves no folder and no id.
    if (written == 0 && !folder_.empty()) {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
        folder_.clear();
        id_.clear();
    }
    const std::vector<RunInfo> runs = ListRuns();
    // ListRuns gives newest first, so every run past the first kKeptRuns is a candidate.
    for (std::size_t i = kKeptRuns; i < runs.size(); ++i) {
        const std::string old = JournalFolder() + "/" + runs[i].id;
        const FileCloser lock(::open(old.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // A run whose folder another process holds locked is skipped; so is this run's own while
        // runLock_ holds its lock through another open of the folder, which is why that lock is
        // dropped only after pruning.
        if (!lock || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;  // a run still being written
        }
        std::error_code error;
        // Removal errors are ignored; a folder left behind is listed and tried again by a later
        // Finish.
        std::filesystem::remove_all(old, error);
    }
    runLock_.Close();
}

}  // namespace quorvane::photo
