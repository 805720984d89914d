// The preset's fields as photos hold them: IIM read and re-encoded in its character set, values
// cut to their datasets' limits in IIM and kept whole in XMP, and lists without empty items.

#include "field_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "iim_block.h"
#include "xmp_packet.h"

namespace quorvane::photo {
namespace {

// Record and number of each dataset the cases use.
using DatasetKey = std::pair<unsigned char, unsigned char>;
// Record 1 holds the character set declaration. The fields under test are all in record 2.
constexpr DatasetKey kCharacterSet{1, 90};
constexpr DatasetKey kCategory{2, 15};
constexpr DatasetKey kKeywords{2, 25};
constexpr DatasetKey kByline{2, 80};
constexpr DatasetKey kCity{2, 90};
constexpr DatasetKey kCaption{2, 120};

using Datasets = std::vector<std::pair<DatasetKey, std::string>>;  // key, bytes

// Datasets are encoded in the order given, and repeats are kept, so a key may appear more than
// once in the block.
std::string BlockOf(const Datasets& datasets) {
    std::string block;
    for (const auto& [key, bytes] : datasets) {
        block += EncodeIimDataset(key.first, key.second, bytes);
    }
    return block;
}

// If the block cannot be read, no IIM is passed on. The pointer refers to a local, so it is valid
// only during ReadFieldValues.
PresetRecord ReadIim(const Datasets& datasets) {
    const std::string block = BlockOf(datasets);
    const std::optional<IimBlock> iim = ReadIimBlock(block);
    PhotoTexts texts;
    texts.iim = iim ? &*iim : nullptr;
    return ReadFieldValues(texts);
}

PresetRecord ReadXmp(const std::string& packet) {
    const XmpPacket xmp(packet);
    PhotoTexts texts;
    texts.xmp = &xmp;
    return ReadFieldValues(texts);
}

// The IIM `datasets` once the record's values are in them, as apply writes them.
struct IimWritten {
    std::string block;
    std::vector<UserText> tooLong;
};

// Dereferences the parsed block without checking it, so each block the tests build, the empty one
// included, has to be readable. tooLong is filled by IimReplacementsFor while the replacements are
// made.
IimWritten WriteIim(const PresetRecord& record, const Datasets& datasets) {
    const std::string old = BlockOf(datasets);
    const std::optional<IimBlock> iim = ReadIimBlock(old);
    IimWritten written;
    written.block = ReplaceIimDatasets(*iim, IimReplacementsFor(record, *iim, written.tooLong));
    return written;
}

// Collects every value of the key in block order. value() throws if the block cannot be read, and
// that fails the test.
std::vector<std::string> ValuesOf(const std::string& block, DatasetKey key) {
    const std::optional<IimBlock> iim = ReadIimBlock(block);
    std::vector<std::string> values;
    for (const IimDataset& dataset : iim.value().datasets) {
        if (dataset.record == key.first && dataset.number == key.second) {
            values.emplace_back(dataset.value);
        }
    }
    return values;
}

// The packet a new sidecar gets with the record's values, as apply sets them.
std::string PacketWith(const PresetRecord& record) {
    XmpPacket xmp = XmpPacket::Empty();
    for (const FieldMapping& mapping : kFieldMappings) {
        // Each mapping's schema, name and form decide where its items from PhotoItems go in the
        // packet.
        xmp.Set(mapping.schema, mapping.xmpName, mapping.form, PhotoItems(record, mapping));
    }
    return xmp.Serialized();
}

struct CharsetCase {
    const char* name;
    // When this is empty, no character set dataset is written, and the value's encoding is judged
    // from its bytes alone.
    std::optional<std::string> characterSet;
    std::string bytes;
    std::string utf8;
};

// The last case declares a set the reader does not handle, and it expects the same result as the
// undeclared rule.
const CharsetCase kCharsetCases[] = {
    {"undeclared UTF-8", std::nullopt,
     "Stra\xc3\x9f"
     "e",
     "Stra\xc3\x9f"
     "e"},
    {"undeclared Windows-1252", std::nullopt,
     "\x80 \x96 Stra\xdf"
     "e",
     "\xe2\x82\xac \xe2\x80\x93 Stra\xc3\x9f"
     "e"},
    {"declared UTF-8", "\x1b%G", "Krak\xc3\xb3w", "Krak\xc3\xb3w"},
    {"declared ISO 8859-15", "\x1b-b", "\xa4 \xbc", "\xe2\x82\xac \xc5\x92"},
    {"unknown declaration", "\x1b$B", "\x93q\x94", "\xe2\x80\x9cq\xe2\x80\x9d"},
};

Datasets DatasetsFor(const CharsetCase& c, DatasetKey key) {
    Datasets datasets;
    if (c.characterSet) {
        datasets.emplace_back(kCharacterSet, *c.characterSet);
    }
    datasets.emplace_back(key, c.bytes);
    return datasets;
}

// Reading a field and re-encoding a dataset apply wants to keep decode alike. Only a value
// that is not ASCII makes the set UTF-8; an ASCII one leaves every other dataset's bytes.
TEST(FieldValues, IimReadAndReEncodedInItsDeclaredSetElseAsUtf8OrWindows1252) {
    // Three checks per case. The value is first read as City. Then a non-ASCII Source is written,
    // which re-encodes the other dataset (Keywords) to UTF-8 and sets the declaration to the UTF-8
    // one. Last, an ASCII Source leaves both the Keywords bytes and the declaration, or its
    // absence, exactly as they were.
    for (const CharsetCase& c : kCharsetCases) {
        EXPECT_EQ(ReadIim(DatasetsFor(c, kCity)).Get(PresetField::City), c.utf8) << c.name;

        PresetRecord record;
        record.Set(PresetField::Source, "\xc5\x92uvre propre");
        const IimWritten written = WriteIim(record, DatasetsFor(c, kKeywords));
        EXPECT_EQ(ValuesOf(written.block, kKeywords), std::vector<std::string>{c.utf8}) << c.name;
        EXPECT_EQ(ValuesOf(written.block, kCharacterSet), std::vector<std::string>{"\x1b%G"})
            << c.name;

        record.Set(PresetField::Source, "Own work");
        const std::string ascii = WriteIim(record, DatasetsFor(c, kKeywords)).block;
        EXPECT_EQ(ValuesOf(ascii, kKeywords), std::vector<std::string>{c.bytes}) << c.name;
        EXPECT_EQ(ValuesOf(ascii, kCharacterSet), c.characterSet
                                                      ? std::vector<std::string>{*c.characterSet}
                                                      : std::vector<std::string>{})
            << c.name;
    }
}

TEST(FieldValues, UndeclaredIimIsDecidedForEachValue) {
    // With no declaration, each value is judged alone. Here one byline is UTF-8 and the other is
    // not, and the two bylines are joined with "; ".
    const PresetRecord record = ReadIim({{kByline,
                                          "Stra\xc3\x9f"
                                          "e"},
                                         {kByline, "Dupr\xe9"},
                                         {kCity, "Z\xfcrich"}});
    EXPECT_EQ(record.Get(PresetField::Byline),
              "Stra\xc3\x9f"
              "e; Dupr\xc3\xa9");
    EXPECT_EQ(record.Get(PresetField::City), "Z\xc3\xbcrich");
}

struct CutCase {
    const char* name;
    PresetField field;
    std::string value;  // as the preset holds it
    DatasetKey key;
    std::vector<std::string> datasets;
    std::vector<std::string> tooLong;
};

const std::string k30(30, 'a');
const std::string k1000(1000, 'a');

// Limits seen here are 32 bytes for City and Byline, 3 for Category and 2000 for Caption. 30 ASCII
// bytes plus a 3-byte character make 33, so the character is dropped whole, leaving 30. 28 bytes
// plus a 4-byte character make exactly 32, which fits. In the list, only the 33-byte item is cut,
// to 31. A character longer than the limit leaves the dataset out entirely.
const CutCase kCutCases[] = {
    {"fits", PresetField::City, "Lyon", kCity, {"Lyon"}, {}},
    {"ASCII over the limit",
     PresetField::City,
     std::string(40, 'c'),
     kCity,
     {std::string(32, 'c')},
     {"City (32 bytes at most)"}},
    {"3-byte character across the limit",
     PresetField::City,
     k30 + "\xe2\x82\xac",
     kCity,
     {k30},
     {"City (32 bytes at most)"}},
    {"4-byte character ending at the limit",
     PresetField::City,
     k30.substr(2) + "\xf0\x9f\x93\xb7",
     kCity,
     {k30.substr(2) + "\xf0\x9f\x93\xb7"},
     {}},
    {"each item of a list on its own",
     PresetField::Byline,
     "Ann; " + k30 + "b\xc3\xa9; Bob",
     kByline,
     {"Ann", k30 + "b", "Bob"},
     {"Byline (32 bytes at most)"}},
    {"a character longer than the whole limit",
     PresetField::Category,
     "\xf0\x9f\x93\xb7",
     kCategory,
     {},
     {"Category (3 bytes at most)"}},
    // The preset's CR LF is one LF in IIM: 2001 bytes here, 2000 there.
    {"caption that fits once its breaks are LF",
     PresetField::Caption,
     k1000 + "\r\n" + std::string(999, 'b'),
     kCaption,
     {k1000 + "\n" + std::string(999, 'b')},
     {}},
    {"caption over the limit with its breaks as LF",
     PresetField::Caption,
     k1000 + "\r\n" + std::string(1000, 'b'),
     kCaption,
     {k1000 + "\n" + std::string(999, 'b')},
     {"Caption (2000 bytes at most)"}},
};

TEST(FieldValues, OverLongIimValuesAreCutOnAWholeCharacterAndNamedXmpKeepsThemWhole) {
    for (const CutCase& c : kCutCases) {
        PresetRecord record;
        record.Set(c.field, c.value);
        // The block starts with an "old" value under the same key, so each case also shows that
        // the old value is replaced. The XMP side must give back the value unchanged, CR LF
        // included.
        const IimWritten written = WriteIim(record, {{c.key, "old"}});
        EXPECT_EQ(ValuesOf(written.block, c.key), c.datasets) << c.name;
        std::vector<std::string> named;
        for (const UserText& text : written.tooLong) {
            named.push_back(text.English());
        }
        EXPECT_EQ(named, c.tooLong) << c.name;

        EXPECT_EQ(ReadXmp(PacketWith(record)).Get(c.field), c.value) << c.name;
    }
}

TEST(FieldValues, ListsWriteNoEmptyItems) {
    PresetRecord record;
    // The empty items are dropped on both sides: the XMP creator list and the repeated Byline
    // datasets each end up with just two items.
    record.Set(PresetField::Byline, "Ann; ; Bob; ");
    const XmpValue creator = XmpPacket(PacketWith(record)).Get(kDublinCore, "creator");
    ASSERT_TRUE(creator.present);
    EXPECT_EQ(creator.items, (std::vector<std::string>{"Ann", "Bob"}));

    EXPECT_EQ(ValuesOf(WriteIim(record, {}).block, kByline),
              (std::vector<std::string>{"Ann", "Bob"}));
}

TEST(FieldValues, ListOfOnlySeparatorsLeavesThePhotoAsItWas) {
    PresetRecord record;
    record.Set(PresetField::Byline, "; ; ");
    EXPECT_FALSE(HasIimValues(record));
    const Datasets old{{kByline, "Old"}};
    // No item remains, so no replacement is made and the old Byline dataset stays. The block is
    // byte-identical to the old one, and nothing is reported as too long.
    const IimWritten written = WriteIim(record, old);
    EXPECT_EQ(written.block, BlockOf(old));  // no IIM value, so no re-encoding
    EXPECT_TRUE(written.tooLong.empty());

    EXPECT_EQ(PacketWith(record), XmpPacket::Empty().Serialized());
}

// The creator list holds an empty item between two names.
constexpr const char* kPacketWithEmptyCreator =
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF )"
    R"(xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
    R"(<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/">)"
    R"(<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li><rdf:li/><rdf:li>Bob</rdf:li></rdf:Seq>)"
    R"(</dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>)";

TEST(FieldValues, ListsReadFromAPhotoHaveNoEmptyItems) {
    EXPECT_EQ(ReadXmp(kPacketWithEmptyCreator).Get(PresetField::Byline), "Ann; Bob");
    // The empty Byline dataset is skipped the same way the empty XMP item is.
    EXPECT_EQ(ReadIim({{kByline, "Ann"}, {kByline, ""}, {kByline, "Bob"}}).Get(PresetField::Byline),
              "Ann; Bob");
}

}  // namespace
}  // namespace quorvane::photo
