/*
 * Encodes and decodes the bodies and frames that pass between the engine and a photo worker. Every
 * number goes as 8 bytes, low byte first; every text goes as its length and then its bytes; a
 * record goes as its fields in kFieldTable order. Encoder builds a body, and Decoder reads one
 * back from a view. Decoder throws as soon as a length runs past the end, a count or kind is out
 * of range, or the texts would fill in to more than the header's limits. Each Decode function
 * reads fields in exactly the order its Encode counterpart writes them, and then calls End so that
 * trailing bytes are refused.
 */
#include "worker_protocol.h"

#include <algorithm>
#include <stdexcept>

#include "photo_metadata.h"

namespace quorvane::photo {
namespace {

// The first number of every worker message, as its enumerator's value: Log is 0, Result is 1.
enum class MessageKind : std::uint8_t { Log, Result };

// No photo's new bytes are larger: a worker that says so has gone wrong.
constexpr std::uint64_t kLargestBytes = 2 * std::uint64_t{kPhotoFileLimit} + (1 << 20);

class Encoder {
  public:
    // Little-endian, so 258 becomes the bytes 02 01 00 00 00 00 00 00.
    void Number(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            out_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    }
    // The length comes first so that Decoder::Text can check that many bytes are there before
    // copying.
    void Text(std::string_view text) {
        Number(text.size());
        out_.append(text);
    }
    // Arguments follow the count and are written recursively; Decoder::User reads them back in the
    // same order.
    void User(const UserText& text) {
        Text(text.context());
        Text(text.source());
        Text(text.one());
        Number(static_cast<std::uint64_t>(text.count()));
        Number(text.args().size());
        for (const UserText& arg : text.args()) {
            User(arg);
        }
    }
    // Every field is written, empty ones too, in table order, so the decoder needs no field names.
    void Record(const PresetRecord& record) {
        for (const FieldInfo& info : kFieldTable) {
            Text(record.Get(info.field));
        }
    }
    // Moves the body out, which leaves this encoder without it.
    std::string Take() { return std::move(out_); }

  private:
    std::string out_;
};

UserText Unreadable() {
    return Translatable("PhotoReason", "the photo worker's answer cannot be read");
}

UserText TooMuchText() {
    return Translatable("PhotoReason", "the photo worker's answer holds more text than it may");
}

// How long `pattern` comes to once filled in as FillIn and a count's %n fill it, with
// arguments of `lengths`: each placeholder counts as often as it stands.
std::size_t FilledLength(std::string_view pattern, const std::vector<std::size_t>& lengths,
                         bool counted) {
    // Twenty characters hold any 64-bit count written in decimal, minus sign included.
    constexpr std::size_t kLongestCount = 20;
    std::size_t length = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // When `next` is below '0', this wraps to a huge value, but the range check on `next` has
        // already rejected it.
        const auto number = static_cast<std::size_t>(next - '0');
        // A placeholder with no such argument counts as plain characters. For "line %1 of %2" with
        // lengths {3}: 5 + 3 + 4 + 2 (for "%2" as written) = 14.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= lengths.size()) {
            length += lengths[number - 1];
            ++i;
        } else if (pattern[i] == '%' && next == 'n' && counted) {
            length += kLongestCount;
            ++i;
        } else {
            ++length;
        }
        // Once past the limit the caller refuses anyway, so stopping here keeps the sum small.
        if (length > kLongestWorkerText) {
            break;  // enough to refuse it; the sum cannot overflow
        }
    }
    return length;
}

class Decoder {
  public:
    // Only a view: the body must outlive the decoder.
    explicit Decoder(std::string_view in) : in_(in) {}

    std::uint64_t Number() {
        Need(8);
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value |= std::uint64_t{static_cast<unsigned char>(in_[i])} << (8 * i);
        }
        in_.remove_prefix(8);
        return value;
    }
    // The 64-bit length is checked against what remains before anything is allocated, so a huge
    // claimed size throws instead.
    std::string Text() {
        const std::uint64_t size = Number();
        Need(size);
        std::string text(in_.substr(0, size));
        in_.remove_prefix(size);
        return text;
    }
    // A text and its arguments; `filled` is set to its length once filled in.
    UserText User(std::size_t* filled = nullptr, int depth = 0) {
        // Bounds the recursion through arguments to nine levels.
        if (depth > 8) {
            throw ReplyError(Unreadable());
        }
        // `texts_` counts every text in the message, arguments included, so the whole message
        // holds at most kMostWorkerTexts.
        if (++texts_ > kMostWorkerTexts) {
            throw ReplyError(TooMuchText());
        }
        // ShortText refuses an oversized text before allocating it.
        std::string context = ShortText();
        std::string source = ShortText();
        std::string one = ShortText();
        const auto count = static_cast<long long>(Number());
        const std::uint64_t argCount = Number();
        // More than nine arguments could never be reached by the placeholders %1 to %9.
        if (argCount > 9) {
            throw ReplyError(Unreadable());
        }
        std::vector<UserText> args;
        std::vector<std::size_t> lengths;
        for (std::uint64_t i = 0; i < argCount; ++i) {
            lengths.emplace_back();
            // `lengths` gets no new element until this call returns, so the pointer to its last
            // element stays valid while the argument fills it in.
            args.push_back(User(&lengths.back(), depth + 1));
        }
        // Only a text with a singular form (`one`) is a counted text whose %n takes the count.
        const bool counted = !one.empty();
        // A text without context is shown as it stands, so its length is its size; otherwise it is
        // the longer of its two forms once filled in.
        const std::size_t length = context.empty()
                                       ? source.size()
                                       : std::max(FilledLength(source, lengths, counted),
                                                  FilledLength(one, lengths, counted));
        if (length > kLongestWorkerText) {
            throw ReplyError(TooMuchText());
        }
        // Passes the length up to the parent text's placeholder count.
        if (filled != nullptr) {
            *filled = length;
        }
        if (context.empty()) {
            return UserText::Verbatim(std::move(source));
        }
        return UserText::Looked(std::move(context), std::move(source), std::move(args),
                                std::move(one), count);
    }
    PresetRecord Record() {
        PresetRecord record;
        for (const FieldInfo& info : kFieldTable) {
            record.Set(info.field, Text());
        }
        return record;
    }
    // Bytes left after the last field mean the two sides disagree on the format.
    void End() const {
        if (!in_.empty()) {
            throw ReplyError(Unreadable());
        }
    }

    // A text of a reason or the library's words, refused above kLongestWorkerText.
    std::string ShortText() {
        // Peeks at the length prefix without consuming it; with fewer than 8 bytes left, Text
        // throws Unreadable instead.
        if (in_.size() >= 8 && Decoder(in_.substr(0, 8)).Number() > kLongestWorkerText) {
            throw ReplyError(TooMuchText());
        }
        return Text();
    }

  private:
    void Need(std::uint64_t size) const {
        if (in_.size() < size) {
            throw ReplyError(Unreadable());
        }
    }
    std::string_view in_;
    std::size_t texts_ = 0;
};

}  // namespace

// The bytes' length goes last. The engine sends the bytes right after this head, so DecodeJob
// reads the length and the bytes together as one Text.
std::string EncodeJobHead(const WorkerJob& job) {
    Encoder out;
    out.Number(job.id);
    out.Number(static_cast<std::uint64_t>(job.kind));
    out.Text(job.path);
    out.Record(job.record);
    out.Number(job.describe ? 1 : 0);
    out.Number(job.keepExisting ? 1 : 0);
    out.Text(job.photoPath);
    out.Number(job.file ? 1 : 0);
    // A job without a descriptor always says size 0, which DecodeJob requires.
    out.Number(job.file ? job.fileSize : 0);
    out.Number(job.bytes.size());
    return out.Take();
}

std::string EncodeLog(std::string_view line) {
    Encoder out;
    out.Number(static_cast<std::uint64_t>(MessageKind::Log));
    out.Text(line);
    return out.Take();
}

// The field order must match DecodeMessage exactly. With `bytesInFile`, only the size is written,
// and the bytes travel in the sealed file beside the frame.
std::string EncodeResult(const WorkerResult& result, std::uint64_t job, bool bytesInFile) {
    Encoder out;
    out.Number(static_cast<std::uint64_t>(MessageKind::Result));
    out.Number(job);
    out.Number(static_cast<std::uint64_t>(result.failure));
    out.User(result.text);
    out.User(result.reason);
    out.Number(result.cutInIim.size());
    for (const UserText& field : result.cutInIim) {
        out.User(field);
    }
    out.Number(result.unread.size());
    for (const UserText& note : result.unread) {
        out.User(note);
    }
    out.Record(result.before);
    out.Record(result.after);
    out.Number(result.unchanged ? 1 : 0);
    out.Number(bytesInFile ? 1 : 0);
    if (bytesInFile) {
        out.Number(result.bytes.size());
    } else {
        out.Text(result.bytes.inMemory());
    }
    return out.Take();
}

WorkerJob DecodeJob(std::string_view body, FileCloser file) {
    Decoder in(body);
    WorkerJob job;
    job.id = in.Number();
    const std::uint64_t kind = in.Number();
    // ReadFields is the last kind, so anything above it is unknown; a job throws runtime_error
    // rather than ReplyError.
    if (kind > static_cast<std::uint64_t>(JobKind::ReadFields)) {
        throw std::runtime_error("unknown job");
    }
    job.kind = static_cast<JobKind>(kind);
    job.path = in.Text();
    job.record = in.Record();
    job.describe = in.Number() != 0;
    job.keepExisting = in.Number() != 0;
    job.photoPath = in.Text();
    const bool inFile = in.Number() != 0;
    job.fileSize = in.Number();
    // The flag must agree with whether a descriptor actually came, and a job without one must give
    // size 0.
    if (inFile != static_cast<bool>(file) || (!inFile && job.fileSize != 0)) {
        throw std::runtime_error("descriptor missing or unasked for");
    }
    job.file = std::move(file);
    job.bytes = in.Text();
    in.End();
    return job;
}

WorkerMessage DecodeMessage(std::string_view body, FileCloser* file) {
    Decoder in(body);
    WorkerMessage message;
    const std::uint64_t kind = in.Number();
    if (kind == static_cast<std::uint64_t>(MessageKind::Log)) {
        // A log line never carries a descriptor.
        if (file != nullptr && *file) {
            throw ReplyError(Unreadable());
        }
        message.log = in.ShortText();
        in.End();
        return message;
    }
    if (kind != static_cast<std::uint64_t>(MessageKind::Result)) {
        throw ReplyError(Unreadable());
    }
    message.job = in.Number();
    WorkerResult& result = message.result;
    const std::uint64_t failure = in.Number();
    // OutOfMemory is the last failure kind.
    if (failure > static_cast<std::uint64_t>(JobFailure::OutOfMemory)) {
        throw ReplyError(Unreadable());
    }
    result.failure = static_cast<JobFailure>(failure);
    result.text = in.User();
    result.reason = in.User();
    const std::uint64_t cut = in.Number();
    // At most one entry per field.
    if (cut > kFieldCount) {
        throw ReplyError(Unreadable());
    }
    for (std::uint64_t i = 0; i < cut; ++i) {
        result.cutInIim.push_back(in.User());
    }
    const std::uint64_t unread = in.Number();
    if (unread > kFieldCount) {
        throw ReplyError(Unreadable());
    }
    for (std::uint64_t i = 0; i < unread; ++i) {
        result.unread.push_back(in.User());
    }
    result.before = in.Record();
    result.after = in.Record();
    result.unchanged = in.Number() != 0;
    // 0 means the bytes are inline in the body; anything else means they are in the accompanying
    // sealed file.
    if (in.Number() == 0) {
        if (file != nullptr && *file) {
            throw ReplyError(Unreadable());  // a descriptor nothing asked for
        }
        result.bytes = in.Text();
    } else {
        const std::uint64_t size = in.Number();
        // Both a descriptor and a size no larger than kLargestBytes are required.
        if (file == nullptr || !*file || size > kLargestBytes) {
            throw ReplyError(Unreadable());
        }
        std::optional<PhotoBytes> sealed = PhotoBytes::FromSealedFile(std::move(*file), size);
        // A file that FromSealedFile does not accept is treated like any other unreadable answer.
        if (!sealed) {
            throw ReplyError(Unreadable());
        }
        result.bytes = std::move(*sealed);
    }
    in.End();
    return message;
}

std::string FrameHeader(std::uint64_t length) {
    Encoder header;
    header.Number(length);
    return header.Take();
}

std::string Frame(std::string body) {
    std::string framed = FrameHeader(body.size());
    framed.append(body);
    return framed;
}

// Fewer than 8 bytes buffered gives nothing, so the caller waits for more before reading a body.
std::optional<std::uint64_t> FrameLength(std::string_view buffer) {
    if (buffer.size() < kFrameHeader) {
        return std::nullopt;
    }
    return Decoder(buffer.substr(0, kFrameHeader)).Number();
}

}  // namespace quorvane::photo
