/*
 * Reads and writes darktable preset files of the metadata editor module. Reading parses the XML
 * and reads each preset element under a darktable_preset root, refusing any whose operation is not
 * metadata. It decodes op_params (hex, or base64 of zlib data marked "gz") into NUL-ended texts
 * and maps them to fields by op_version: key and value pairs from version 5, a fixed key order
 * before it. Writing builds a version 5 pair block from byline, title and caption, hex-encodes it,
 * and wraps it in a preset element with open camera, lens and exposure limits.
 */
#include "darktable_preset.h"

#include <zlib.h>

#include <array>
#include <cstdlib>

#include "xml_document.h"

namespace quorvane::exchange {
namespace {

// The metadata editor's version whose parameters are key and value pairs; we write it.
constexpr int kPairsVersion = 5;

// Decoded parameters stay this small: a metadata preset holds a few texts.
constexpr std::size_t kParamsLimit = std::size_t{1} << 20;

// The XMP keys (as exiv2 names them) of the texts the editor keeps, and our fields for them.
constexpr std::array<ForeignKey, 15> kDarktableKeys{{
    {"Xmp.dc.creator", PresetField::Byline},
    {"Xmp.dc.title", PresetField::ObjectName},
    {"Xmp.dc.description", PresetField::Caption},
    {"Xmp.photoshop.Headline", PresetField::Headline},
    {"Xmp.photoshop.City", PresetField::City},
    {"Xmp.photoshop.State", PresetField::State},
    {"Xmp.photoshop.Country", PresetField::Country},
    {"Xmp.photoshop.Category", PresetField::Category},
    {"Xmp.photoshop.SupplementalCategories", PresetField::SuppCat},
    {"Xmp.photoshop.AuthorsPosition", PresetField::BylineTitle},
    {"Xmp.photoshop.CaptionWriter", PresetField::WriterEditor},
    {"Xmp.photoshop.Credit", PresetField::Credit},
    {"Xmp.photoshop.Source", PresetField::Source},
    {"Xmp.iptcExt.Event", PresetField::EventID},
    {"Xmp.Iptc4xmpExt.Event", PresetField::EventID},
}};

// The keys of the texts in a parameter block before version 5, in their order there.
constexpr std::array<std::string_view, 8> kOrderedKeys{
    "Xmp.dc.creator",
    "Xmp.dc.publisher",
    "Xmp.dc.title",
    "Xmp.dc.description",
    "Xmp.dc.rights",
    "Xmp.acdsee.notes",
    "Xmp.darktable.version_name",
    "Xmp.xmpMM.PreservedFileName",
};
// Version 1 had five, in another order.
constexpr std::array<std::string_view, 5> kFirstVersionKeys{
    "Xmp.dc.title", "Xmp.dc.description", "Xmp.dc.rights", "Xmp.dc.creator", "Xmp.dc.publisher",
};

// Every decoding failure throws this same reason, so a bad hex digit, a bad base64 character and a
// broken zlib stream read alike to the user.
UnreadablePreset BadParameters() {
    return UnreadablePreset(Translatable("ExchangeReason", "its parameters cannot be decoded"));
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // -1 marks a character that is not hex; FromHex refuses the whole block on it.
    return -1;
}

std::string FromHex(std::string_view hex) {
    // An odd length cannot pair digits into bytes. The size is tested before decoding, so an
    // oversized block is refused without being built: 2097154 digits would give 1048577 bytes, one
    // more than kParamsLimit.
    if (hex.size() % 2 != 0 || hex.size() / 2 > kParamsLimit) {
        throw BadParameters();
    }
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) {
            throw BadParameters();
        }
        // The high digit counts sixteens, so "4f" gives 4 * 16 + 15 = 79.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::string FromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned int bits = 0;
    int count = 0;
    for (const char c : text) {
        // Padding ends the data; anything after the first '=' is ignored.
        if (c == '=') {
            break;
        }
        // Any character outside the alphabet, a line break included, refuses the block.
        const std::size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) {
            throw BadParameters();
        }
        // Each character adds six bits; once eight or more are held, the top eight leave as one
        // byte and count keeps the leftover. Two characters give 12 bits: one byte out and 4 bits
        // kept.
        bits = (bits << 6) | static_cast<unsigned int>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

// zlib's stream, inflated no further than kParamsLimit.
std::string Inflated(std::string_view compressed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw BadParameters();
    }
    std::string out;
    std::array<char, 4096> chunk;
    // zlib's input pointer is not const in its API, but inflate only reads through next_in.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = Z_OK;
    // Each pass gives inflate a fresh 4096-byte chunk and appends whatever it wrote before the
    // status is tested.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Two cases end the loop as corrupt. One is output beyond kParamsLimit. The other is Z_OK
        // with all input used and output room left over, which means the stream wants bytes that
        // are not there.
        if (out.size() > kParamsLimit ||
            (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
            status = Z_DATA_ERROR;
        }
    }
    // inflateEnd runs before the status check can throw, so a refused stream still frees zlib's
    // state.
    inflateEnd(&stream);
    // Only a stream that reached its end is accepted; a data error, a buffer error or the size
    // limit all land here.
    if (status != Z_STREAM_END) {
        throw BadParameters();
    }
    return out;
}

// darktable's encoding of a parameter block: hex, or "gz", two digits and base64 of zlib.
std::string DecodedParameters(std::string_view text) {
    if (text.starts_with("gz")) {
        // Two digits follow "gz" and come before the base64 text; they are skipped unread, so
        // anything shorter than four characters has no payload to decode.
        if (text.size() < 4) {
            throw BadParameters();
        }
        return Inflated(FromBase64(text.substr(4)));
    }
    // Text without the gz mark is taken as plain hex.
    return FromHex(text);
}

// The NUL-ended texts of a block; a block whose last text has no NUL is not one.
std::vector<std::string_view> Texts(std::string_view block) {
    std::vector<std::string_view> texts;
    while (!block.empty()) {
        // Each text runs to the next NUL, and what follows becomes the rest of the block. "a\0b\0"
        // gives {"a", "b"}, and an empty block gives no texts.
        const std::size_t end = block.find('\0');
        if (end == std::string_view::npos) {
            throw BadParameters();
        }
        texts.push_back(block.substr(0, end));
        block.remove_prefix(end + 1);
    }
    return texts;
}

void Take(ForeignPreset& preset, std::string_view key, std::string_view value) {
    if (const ForeignKey* mapped = FindKey(kDarktableKeys, key)) {
        SetMapped(preset, mapped->field, value);
    } else {
        // Keys outside kDarktableKeys, such as the older blocks' publisher, rights and notes, are
        // noted as unmapped, not dropped.
        NoteUnmapped(preset, key, value);
    }
}

ForeignPreset ReadPreset(const xmlNode* element) {
    const xmlNode* operation = FirstElement(element, "operation");
    // A missing operation element gives an empty module name, which fails the check like any other
    // module.
    const std::string module = operation == nullptr ? std::string() : Content(operation);
    if (module != "metadata") {
        throw UnreadablePreset(UserText(
            Translatable("ExchangeReason",
                         "it is a preset of darktable's %1 module, not of its metadata editor"),
            {UserText::Verbatim(module)}));
    }
    ForeignPreset preset;
    if (const xmlNode* name = FirstElement(element, "name")) {
        preset.title = Content(name);
    }
    const xmlNode* params = FirstElement(element, "op_params");
    const xmlNode* version = FirstElement(element, "op_version");
    // atoi gives 0 for a missing or non-numeric op_version, so such a preset is read in the
    // pre-version-5 key order.
    const int number = version == nullptr ? 0 : std::atoi(Content(version).c_str());
    // A missing op_params decodes as empty hex, which gives no texts and a preset holding only its
    // title.
    const std::string block = DecodedParameters(params == nullptr ? "" : Content(params));
    const std::vector<std::string_view> texts = Texts(block);
    if (number >= kPairsVersion) {
        // Pairs need an even count; an odd one would leave a key without a value.
        if (texts.size() % 2 != 0) {
            throw BadParameters();
        }
        for (std::size_t i = 0; i < texts.size(); i += 2) {
            Take(preset, texts[i], texts[i + 1]);
        }
    } else if (number == 1) {
        // Texts beyond the key list are ignored, and a shorter block fills only the first keys:
        // three texts in version 1 are taken as title, description and rights.
        for (std::size_t i = 0; i < texts.size() && i < kFirstVersionKeys.size(); ++i) {
            Take(preset, kFirstVersionKeys[i], texts[i]);
        }
    } else {
        for (std::size_t i = 0; i < texts.size() && i < kOrderedKeys.size(); ++i) {
            Take(preset, kOrderedKeys[i], texts[i]);
        }
    }
    return preset;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // High half-byte first, in lowercase, so byte 0x3A becomes "3a".
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 0x0F];
    }
    return hex;
}

std::string Element(std::string_view name, std::string_view text) {
    // Only the text is escaped; every name passed here is a fixed literal.
    return "<" + std::string(name) + ">" + EscapeXml(text) + "</" + std::string(name) + ">";
}

}  // namespace

std::vector<ForeignPreset> ReadDarktablePresets(std::string_view bytes) {
    try {
        const XmlDocument document(bytes);
        if (!IsNamed(document.Root(), "darktable_preset")) {
            throw UnreadablePreset(Translatable("ExchangeReason", "it is no darktable preset"));
        }
        std::vector<ForeignPreset> presets;
        // Every preset element under the root is read. One that is not a metadata preset throws
        // and refuses the whole file, and a root with no preset elements gives an empty list.
        for (const xmlNode* element : Elements(document.Root(), "preset")) {
            presets.push_back(ReadPreset(element));
        }
        return presets;
    } catch (const XmlUnreadable& error) {
        // Parse failures are rethrown as UnreadablePreset with the parser's reason, as for the
        // decoding errors above.
        throw UnreadablePreset(error.reason());
    }
}

std::string FormatDarktablePreset(const PresetRecord& record) {
    std::string block;
    // Only these three fields go into the block; the record's other fields are not written to a
    // darktable preset.
    const std::pair<std::string_view, std::string> texts[] = {
        {"Xmp.dc.creator", record.Get(PresetField::Byline)},
        {"Xmp.dc.title", record.Get(PresetField::ObjectName)},
        {"Xmp.dc.description", CaptionWithLineFeeds(record)},
    };
    for (const auto& [key, value] : texts) {
        // Empty values are left out. Each kept entry is key, NUL, value, NUL: the version 5 layout
        // that ReadPreset reads two texts at a time.
        if (!value.empty()) {
            block.append(key);
            block += '\0';
            block += value;
            block += '\0';
        }
    }
    // The limits of a preset that applies to every camera, lens and exposure: FLT_MAX as %f.
    constexpr std::string_view kMax = "340282346638528859811704183484516925440.000000";
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<darktable_preset version=\"1.0\">";
    // The name comes from the record's profile, and op_version is written from kPairsVersion to
    // match the pair block. op_params holds the block as plain lowercase hex, never the gz form,
    // which DecodedParameters reads directly.
    text += "<preset>" + Element("name", record.Get(PresetField::Profile)) +
            Element("description", "") + Element("operation", "metadata") +
            Element("op_params", ToHex(block)) +
            Element("op_version", std::to_string(kPairsVersion)) + Element("enabled", "1") +
            Element("autoapply", "0") + Element("model", "%") + Element("maker", "%") +
            Element("lens", "%") + Element("iso_min", "0.000000") + Element("iso_max", kMax) +
            Element("exposure_min", "0.000000") + Element("exposure_max", kMax) +
            Element("aperture_min", "0.000000") + Element("aperture_max", kMax) +
            Element("focal_length_min", "0") + Element("focal_length_max", "1000") +
            Element("blendop_params", "") + Element("blendop_version", "0") +
            Element("multi_priority", "0") + Element("multi_name", "") +
            Element("multi_name_hand_edited", "0") + Element("filter", "0") + Element("def", "0") +
            Element("format", "0") + "</preset>";
    return text + "</darktable_preset>\n";
}

}  // namespace quorvane::exchange
