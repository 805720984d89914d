/*
 * Tests reading preset fields from XMP and IIM, and writing them back to each. IIM text is decoded
 * in its declared set, or else value by value as UTF-8 or Windows-1252. Writing any IIM field
 * re-encodes the record to UTF-8 and declares that. Over-long IIM values are cut on whole
 * characters and reported by name, while XMP keeps them whole. Empty list items are never written
 * and never read back.
 */
#include "metadata_fields.h"

#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "photo_metadata.h"

namespace quorvane::photo {
namespace {

constexpr const char* kCharacterSet = "Iptc.Envelope.CharacterSet";
constexpr const char* kCity = "Iptc.Application2.City";
constexpr const char* kByline = "Iptc.Application2.Byline";
constexpr const char* kKeywords = "Iptc.Application2.Keywords";

using Datasets = std::vector<std::pair<std::string, std::string>>;  // key, bytes

// Adds datasets in the given order; a repeated key gives repeated datasets, as a list field holds
// them.
Exiv2::IptcData IimWith(const Datasets& datasets) {
    Exiv2::IptcData iim;
    for (const auto& [key, bytes] : datasets) {
        Exiv2::StringValue value(bytes);
        iim.add(Exiv2::IptcKey(key), &value);
    }
    return iim;
}

// Collects each value under `key` in the order the data holds them; it returns an empty vector
// when the key is absent.
std::vector<std::string> BytesOf(const Exiv2::IptcData& iim, const std::string& key) {
    std::vector<std::string> values;
    for (const Exiv2::Iptcdatum& datum : iim) {
        if (datum.key() == key) {
            values.push_back(datum.toString());
        }
    }
    return values;
}

// Each test that uses this fixture runs while the session it owns is alive, even where no test
// touches the member directly.
class MetadataFields : public testing::Test {
    MetadataSession session_;  // the XMP toolkit, for parsing a packet
};

struct CharsetCase {
    const char* name;
    std::optional<std::string> characterSet;
    std::string bytes;
    std::string utf8;
};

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

// The declaration, when the case has one, is added before the text dataset.
Datasets DatasetsFor(const CharsetCase& c, const char* key) {
    Datasets datasets;
    if (c.characterSet) {
        datasets.emplace_back(kCharacterSet, *c.characterSet);
    }
    datasets.emplace_back(key, c.bytes);
    return datasets;
}

// Reading a field and re-encoding a dataset apply wants to keep decode alike.
TEST_F(MetadataFields, IimReadAndReEncodedInItsDeclaredSetElseAsUtf8OrWindows1252) {
    for (const CharsetCase& c : kCharsetCases) {
        const PresetRecord read =
            ReadFields(Exiv2::XmpData(), IimWith(DatasetsFor(c, kCity)), IptcDigestState::Absent);
        EXPECT_EQ(read.Get(PresetField::City), c.utf8) << c.name;

        // Only Source is set, yet Keywords comes back as UTF-8 and the declaration becomes UTF-8.
        // Writing re-encodes every text dataset already present, not just those it sets.
        Exiv2::IptcData iim = IimWith(DatasetsFor(c, kKeywords));
        PresetRecord record;
        record.Set(PresetField::Source, "Own work");
        std::vector<UserText> tooLong;
        WriteIimFields(record, iim, tooLong);
        EXPECT_EQ(BytesOf(iim, kKeywords), std::vector<std::string>{c.utf8}) << c.name;
        EXPECT_EQ(BytesOf(iim, kCharacterSet), std::vector<std::string>{"\x1b%G"}) << c.name;
    }
}

// One byline is valid UTF-8 and the other is not, so each is decoded on its own before the list is
// joined with "; ".
TEST_F(MetadataFields, UndeclaredIimIsDecidedForEachValue) {
    const Exiv2::IptcData iim = IimWith({{kByline,
                                          "Stra\xc3\x9f"
                                          "e"},
                                         {kByline, "Dupr\xe9"},
                                         {kCity, "Z\xfcrich"}});
    const PresetRecord record = ReadFields(Exiv2::XmpData(), iim, IptcDigestState::Absent);
    EXPECT_EQ(record.Get(PresetField::Byline),
              "Stra\xc3\x9f"
              "e; Dupr\xc3\xa9");
    EXPECT_EQ(record.Get(PresetField::City), "Z\xc3\xbcrich");
}

// One cut row: the value as the preset holds it, the IIM datasets expected under `key` after
// writing, and the field names reported as too long.
struct CutCase {
    const char* name;
    PresetField field;
    std::string value;  // as the preset holds it
    const char* key;
    std::vector<std::string> datasets;
    std::vector<std::string> tooLong;
};

const std::string k30(30, 'a');
const std::string k1000(1000, 'a');

// City and Byline allow 32 bytes, Category 3 and Caption 2000. Each list item is cut alone. For
// example, 30 bytes plus "b" plus a 2-byte character is 33 bytes, so the item keeps its first 31
// and the other items stay whole.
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
     "Iptc.Application2.Category",
     {},
     {"Category (3 bytes at most)"}},
    // The preset's CR LF is one LF in IIM: 2001 bytes here, 2000 there.
    {"caption that fits once its breaks are LF",
     PresetField::Caption,
     k1000 + "\r\n" + std::string(999, 'b'),
     "Iptc.Application2.Caption",
     {k1000 + "\n" + std::string(999, 'b')},
     {}},
    {"caption over the limit with its breaks as LF",
     PresetField::Caption,
     k1000 + "\r\n" + std::string(1000, 'b'),
     "Iptc.Application2.Caption",
     {k1000 + "\n" + std::string(999, 'b')},
     {"Caption (2000 bytes at most)"}},
};

TEST_F(MetadataFields, OverLongIimValuesAreCutOnAWholeCharacterAndNamedXmpKeepsThemWhole) {
    for (const CutCase& c : kCutCases) {
        PresetRecord record;
        record.Set(c.field, c.value);
        // An old dataset under the same key shows that writing replaces it rather than adding
        // beside it.
        Exiv2::IptcData iim = IimWith({{c.key, "old"}});
        std::vector<UserText> tooLong;
        WriteIimFields(record, iim, tooLong);
        EXPECT_EQ(BytesOf(iim, c.key), c.datasets) << c.name;
        std::vector<std::string> named;
        for (const UserText& text : tooLong) {
            named.push_back(text.English());
        }
        EXPECT_EQ(named, c.tooLong) << c.name;

        Exiv2::XmpData xmp;
        // The same record written to XMP and read back must return the uncut value.
        WriteXmpFields(record, xmp);
        EXPECT_EQ(ReadFields(xmp, Exiv2::IptcData(), IptcDigestState::Absent).Get(c.field), c.value)
            << c.name;
    }
}

// Separators with nothing between them produce no item, so three separators around two names give
// two items in XMP and two datasets in IIM.
TEST_F(MetadataFields, ListsWriteNoEmptyItems) {
    PresetRecord record;
    record.Set(PresetField::Byline, "Ann; ; Bob; ");
    Exiv2::XmpData xmp;
    WriteXmpFields(record, xmp);
    const auto creator = xmp.findKey(Exiv2::XmpKey("Xmp.dc.creator"));
    ASSERT_NE(creator, xmp.end());
    ASSERT_EQ(creator->count(), 2);
    EXPECT_EQ(creator->toString(0), "Ann");
    EXPECT_EQ(creator->toString(1), "Bob");

    Exiv2::IptcData iim;
    std::vector<UserText> tooLong;
    WriteIimFields(record, iim, tooLong);
    EXPECT_EQ(BytesOf(iim, kByline), (std::vector<std::string>{"Ann", "Bob"}));
}

// A list with only separators has no value. The old dataset stays, no declaration is added, and
// XMP gets nothing.
TEST_F(MetadataFields, ListOfOnlySeparatorsLeavesThePhotoAsItWas) {
    PresetRecord record;
    record.Set(PresetField::Byline, "; ; ");
    Exiv2::IptcData iim = IimWith({{kByline, "Old"}});
    std::vector<UserText> tooLong;
    WriteIimFields(record, iim, tooLong);
    EXPECT_EQ(BytesOf(iim, kByline), std::vector<std::string>{"Old"});
    EXPECT_TRUE(BytesOf(iim, kCharacterSet).empty());  // no IIM value, so no re-encoding

    Exiv2::XmpData xmp;
    WriteXmpFields(record, xmp);
    EXPECT_TRUE(xmp.empty());
}

// A creator list whose middle item is empty; parsing it must leave two items.
constexpr const char* kPacketWithEmptyCreator =
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF )"
    R"(xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
    R"(<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/">)"
    R"(<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li><rdf:li/><rdf:li>Bob</rdf:li></rdf:Seq>)"
    R"(</dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>)";

// exiv2 already drops an empty item of XMP as it parses; IIM's empty datasets are ours to drop.
TEST_F(MetadataFields, ListsReadFromAPhotoHaveNoEmptyItems) {
    Exiv2::XmpData xmp;
    ASSERT_EQ(Exiv2::XmpParser::decode(xmp, kPacketWithEmptyCreator), 0);
    EXPECT_EQ(ReadFields(xmp, Exiv2::IptcData(), IptcDigestState::Absent).Get(PresetField::Byline),
              "Ann; Bob");

    // IIM keeps an empty dataset as a value, so reading must skip it to give the same list as the
    // XMP.
    const Exiv2::IptcData iim = IimWith({{kByline, "Ann"}, {kByline, ""}, {kByline, "Bob"}});
    EXPECT_EQ(ReadFields(Exiv2::XmpData(), iim, IptcDigestState::Absent).Get(PresetField::Byline),
              "Ann; Bob");
}

}  // namespace
}  // namespace quorvane::photo
