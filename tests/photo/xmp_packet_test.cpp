// The XMP packet edited as XML: the preset's properties found by namespace, written in their
// list types, and every other node left as the packet held it.

#include "xmp_packet.h"

#include <gtest/gtest.h>

namespace quorvane::photo {
namespace {

// Builds a whole packet: the xpacket header, x:xmpmeta, rdf:RDF and one rdf:Description carrying
// the given attributes and namespace declarations around the body. 200 spaces of padding follow
// before the trailer. Both strings are appended as they are, so each must begin with a space.
std::string Packet(const std::string& namespaces, const std::string& body,
                   const std::string& descriptionAttributes = " rdf:about=\"\"") {
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "  <rdf:Description" +
           descriptionAttributes + namespaces + ">\n" + body +
           "  </rdf:Description>\n"
           " </rdf:RDF>\n"
           "</x:xmpmeta>\n" +
           std::string(200, ' ') + "\n<?xpacket end=\"w\"?>";
}

// Each declaration starts with a space, so they can be joined with + and passed as the namespaces
// argument.
const std::string kDc = " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"";
const std::string kPs = " xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\"";

// Searches kFieldMappings in order. A field with no mapping throws logic_error, which fails the
// test that asked for it.
const FieldMapping& MappingOf(PresetField field) {
    for (const FieldMapping& mapping : kFieldMappings) {
        if (mapping.field == field) {
            return mapping;
        }
    }
    throw std::logic_error("unmapped field");
}

// Lets tests write a preset field through its mapped schema, XMP name and form, instead of naming
// these by hand.
void SetField(XmpPacket& packet, PresetField field, const std::vector<std::string>& items) {
    const FieldMapping& m = MappingOf(field);
    packet.Set(m.schema, m.xmpName, m.form, items);
}

// Builds namespace-URI and name pairs for OtherNodes, which the tests below pass to leave the
// written properties out of the comparison.
std::vector<XmpPropertyName> NamesOf(const std::vector<PresetField>& fields) {
    std::vector<XmpPropertyName> names;
    for (const PresetField field : fields) {
        names.push_back({MappingOf(field).schema.uri, MappingOf(field).xmpName});
    }
    return names;
}

// Each list field comes out as the list type its schema gives it, whatever the packet held.
TEST(XmpPacket, ListFieldsAreWrittenInTheirOwnListType) {
    // Byline must come out as rdf:Seq and SuppCat as rdf:Bag. The second starting packet holds
    // each in the other list type with an Old item, so the container must be replaced as well as
    // the items.
    const struct {
        PresetField field;
        const char* list;
    } cases[] = {{PresetField::Byline, "Seq"}, {PresetField::SuppCat, "Bag"}};
    for (const auto& c : cases) {
        for (const std::string& before :
             {std::string(), std::string("   <dc:creator><rdf:Bag><rdf:li>Old</rdf:li></rdf:Bag>"
                                         "</dc:creator>\n   <photoshop:SupplementalCategories>"
                                         "<rdf:Seq><rdf:li>Old</rdf:li></rdf:Seq>"
                                         "</photoshop:SupplementalCategories>\n")}) {
            XmpPacket packet(Packet(kDc + kPs, before));
            SetField(packet, c.field, {"Ann", "Bob"});
            const std::string xml = packet.Serialized();
            const std::string name = std::string(MappingOf(c.field).xmpName);
            // The first match of ":name>" is the opening tag and the next is its closing tag. The
            // checks therefore look only inside this property.
            const std::size_t at = xml.find(":" + name + ">");
            ASSERT_NE(at, std::string::npos) << xml;
            const std::string after = xml.substr(at, xml.find(":" + name + ">", at + 1) - at);
            EXPECT_LT(after.find(std::string("<rdf:") + c.list + ">"), after.find("Ann")) << xml;
            EXPECT_EQ(after.find("Old"), std::string::npos) << xml;
            // Reading the serialized text into a new packet checks the items by namespace, not
            // just by text search.
            const XmpValue read = XmpPacket(xml).Get(MappingOf(c.field).schema, name);
            EXPECT_EQ(read.items, (std::vector<std::string>{"Ann", "Bob"}));
        }
    }
}

TEST(XmpPacket, LanguageAlternativesKeepTheirOtherLanguagesAndTextsTheirForm) {
    // The description holds only a German item and no x-default. The title holds x-default Old and
    // a French item. City is an attribute of rdf:Description.
    XmpPacket packet(Packet(kDc + kPs + " photoshop:City=\"Bern\"",
                            "   <dc:description><rdf:Alt><rdf:li xml:lang=\"de\">Alt</rdf:li>"
                            "</rdf:Alt></dc:description>\n"
                            "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Old</rdf:li>"
                            "<rdf:li xml:lang=\"fr\">Vieux</rdf:li></rdf:Alt></dc:title>\n"));
    // A snapshot with nothing left out, which must differ after the writes below.
    const std::vector<std::string> before = packet.OtherNodes({}, {});
    SetField(packet, PresetField::Caption, {"New caption"});
    SetField(packet, PresetField::ObjectName, {"New title"});
    SetField(packet, PresetField::City, {"Lyon"});
    const XmpPacket read(packet.Serialized());

    const XmpValue caption = read.Get(kDublinCore, "description");
    EXPECT_TRUE(caption.hasDefault);
    EXPECT_EQ(caption.text, "New caption");
    // The new text becomes the default item and comes first, and the German item stays after it. A
    // default is added where there was none.
    EXPECT_EQ(caption.items, (std::vector<std::string>{"New caption", "Alt"}));
    EXPECT_EQ(read.Get(kDublinCore, "title").items,
              (std::vector<std::string>{"New title", "Vieux"}));
    EXPECT_EQ(read.Get(kPhotoshop, "City").text, "Lyon");
    // City, held as an attribute, is rewritten in place as an attribute, not moved into an
    // element.
    EXPECT_NE(packet.Serialized().find("photoshop:City=\"Lyon\""), std::string::npos);
    EXPECT_NE(before, read.OtherNodes({}, {}));
}

// Nodes a toolkit would drop or rewrite: node IDs, a prefix bound to another namespace, an
// empty list item, a description about a resource, unknown schemas, comments.
TEST(XmpPacket, NodesThatAreNotWrittenStayAsTheyWere) {
    const std::string body =
        "   <exif:ExifVersion>0230</exif:ExifVersion>\n"
        "   <dc:subject><rdf:Bag><rdf:li>one</rdf:li><rdf:li/><rdf:li>three</rdf:li></rdf:Bag>"
        "</dc:subject>\n"
        "   <xmp:Rating xmlns:xmp=\"urn:example:not-xmp\">5</xmp:Rating>\n"
        "   <!-- kept -->\n"
        "   <ex:Thing rdf:nodeID=\"n1\" xmlns:ex=\"urn:example:ex\"/>\n";
    // The description carries both rdf:about and rdf:nodeID. exif is declared so that ExifVersion
    // is a property of a known namespace.
    const std::string packet = Packet(kDc + kPs + " xmlns:exif=\"http://ns.adobe.com/exif/1.0/\"",
                                      body, " rdf:about=\"uuid:faf5bdd5\" rdf:nodeID=\"top\"");
    XmpPacket edited(packet);
    SetField(edited, PresetField::Byline, {"Ann"});
    SetField(edited, PresetField::Headline, {"News"});
    const std::string xml = edited.Serialized();
    const std::vector<XmpPropertyName> written =
        NamesOf({PresetField::Byline, PresetField::Headline});

    // With Byline and Headline left out, the remaining nodes match those of the unedited packet.
    EXPECT_EQ(XmpPacket(xml).OtherNodes(written, {}), XmpPacket(packet).OtherNodes(written, {}));
    for (const char* kept :
         {"<exif:ExifVersion>0230</exif:ExifVersion>", "<rdf:li/>", "rdf:nodeID=\"n1\"",
          "rdf:nodeID=\"top\"", "rdf:about=\"uuid:faf5bdd5\"", "<!-- kept -->",
          "xmlns:xmp=\"urn:example:not-xmp\">5</xmp:Rating>"}) {
        EXPECT_NE(xml.find(kept), std::string::npos) << kept << "\n" << xml;
    }
    EXPECT_EQ(xml.size(), packet.size()) << "the padding takes up what the packet grew by";
    // Byline and Headline are new here, so the text grew. The size stays the same and the xpacket
    // header at the start is byte for byte as before.
    EXPECT_EQ(xml.substr(0, 40), packet.substr(0, 40));
}

// A prefix the packet binds elsewhere is no schema of ours: the property is found by its
// namespace, and a new one is declared under a prefix that is free.
TEST(XmpPacket, PropertiesAreFoundByNamespaceNotByPrefix) {
    // dc is bound to a namespace that is not Dublin Core, while pur is bound to Dublin Core's URI.
    XmpPacket packet(
        Packet(" xmlns:dc=\"urn:example:not-dc\" xmlns:pur=\"http://purl.org/dc/"
               "elements/1.1/\"",
               "   <dc:creator>Not ours</dc:creator>\n"
               "   <pur:rights><rdf:Alt><rdf:li xml:lang=\"x-default\">(c)</rdf:li>"
               "</rdf:Alt></pur:rights>\n"));
    // So dc:creator is someone else's property, and pur:rights is Dublin Core's rights.
    EXPECT_FALSE(packet.Get(kDublinCore, "creator").present);
    EXPECT_EQ(packet.Get(kDublinCore, "rights").text, "(c)");
    SetField(packet, PresetField::Byline, {"Ann"});
    const std::string xml = packet.Serialized();
    EXPECT_NE(xml.find("<dc:creator>Not ours</dc:creator>"), std::string::npos) << xml;
    // The new creator is written under pur, the prefix the packet already binds to Dublin Core,
    // while the foreign dc:creator stays.
    EXPECT_NE(xml.find("<pur:creator>"), std::string::npos) << xml;
    EXPECT_EQ(XmpPacket(xml).Get(kDublinCore, "creator").items, std::vector<std::string>{"Ann"});
}

TEST(XmpPacket, DuplicatePropertyTakesTheValueOnceAndAnEmptyDoctypeIsKept) {
    // The DOCTYPE has no internal subset, unlike the entity cases below, which are refused.
    const std::string packet =
        "<!DOCTYPE x:xmpmeta>" + Packet(kDc + kPs,
                                        "   <photoshop:City>A</photoshop:City>\n"
                                        "   <photoshop:City>B</photoshop:City>\n");
    XmpPacket edited(packet);
    // Of two duplicate properties, the first is the one read.
    EXPECT_EQ(edited.Get(kPhotoshop, "City").text, "A");
    SetField(edited, PresetField::City, {"Lyon"});
    const std::string xml = edited.Serialized();
    EXPECT_EQ(xml.find("<!DOCTYPE x:xmpmeta>"), 0u);
    EXPECT_NE(xml.find("Lyon"), std::string::npos);
    // Setting City removes both old elements, not only the one that was read.
    EXPECT_EQ(xml.find(">A<"), std::string::npos);
    EXPECT_EQ(xml.find(">B<"), std::string::npos);
}

TEST(XmpPacket, LocationShownFieldsAreUpdatedWhereTheyAreAndNowhereElse) {
    // Two LocationShown entries: one written as rdf:parseType Resource elements, the other as a
    // nested rdf:Description with attributes.
    const std::string packet =
        Packet(kPs + " xmlns:Iptc4xmpExt=\"http://iptc.org/std/Iptc4xmpExt/2008-02-29/\"",
               "   <Iptc4xmpExt:LocationShown><rdf:Bag>"
               "<rdf:li rdf:parseType=\"Resource\"><Iptc4xmpExt:City>Bern</Iptc4xmpExt:City>"
               "<Iptc4xmpExt:Sublocation>Old town</Iptc4xmpExt:Sublocation></rdf:li>"
               "<rdf:li><rdf:Description Iptc4xmpExt:City=\"Thun\" Iptc4xmpExt:CountryName=\"CH\"/>"
               "</rdf:li></rdf:Bag></Iptc4xmpExt:LocationShown>\n");
    XmpPacket edited(packet);
    // Country is read from the second entry, the only one holding CountryName.
    EXPECT_EQ(edited.LocationShownField(kLocationCountry), "CH");
    // City is replaced in every entry that holds it, so Bern and Thun both go. Country is replaced
    // only where an entry had one.
    edited.SetLocationShownField(kLocationCity, "Lyon");
    edited.SetLocationShownField(kLocationCountry, "France");
    edited.SetLocationShownField(kLocationState, "Rhone");
    const std::string xml = edited.Serialized();
    EXPECT_EQ(xml.find("Bern"), std::string::npos);
    EXPECT_EQ(xml.find("Thun"), std::string::npos);
    EXPECT_NE(xml.find("Iptc4xmpExt:CountryName=\"France\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Rhone"), std::string::npos) << "no entry had a state";
    // With city and country left out, everything else in the entries, such as Sublocation, matches
    // the original.
    const std::vector<std::string_view> fields{kLocationCity, kLocationCountry};
    EXPECT_EQ(XmpPacket(xml).OtherNodes({}, fields), XmpPacket(packet).OtherNodes({}, fields));
    // A packet without LocationShown reports that it has none.
    EXPECT_FALSE(XmpPacket(Packet(kPs, "")).HasLocationShown());
}

TEST(XmpPacket, PacketsThatCannotBeReadWholeSayWhy) {
    const struct {
        const char* name;
        std::string packet;
        const char* reason;
    } cases[] = {
        {"not closed", Packet(kDc, "   <dc:creator>\n"), "line"},
        {"entity", "<!DOCTYPE x [<!ENTITY a \"b\">]>" + Packet(kDc, "   <dc:x>&a;</dc:x>\n"),
         "entities"},
        {"external entity",
         "<!DOCTYPE x SYSTEM \"file:///etc/passwd\" [<!ENTITY e SYSTEM \"/etc/passwd\">]>" +
             Packet(kDc, "<dc:x>&e;</dc:x>\n"),
         "entities"},
        {"undeclared prefix", Packet("", "   <dc:creator>Ann</dc:creator>\n"), "dc"},
        {"no RDF", "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>", "rdf:RDF"},
        {"duplicate attribute", Packet(kPs + " photoshop:City=\"A\" photoshop:City=\"B\"", ""),
         "City"},
    };
    // Each packet must make the constructor throw XmpUnreadable with a message holding the given
    // word. Internal and external entity declarations are both refused. An exception of any other
    // type escapes the loop and fails the test too.
    for (const auto& c : cases) {
        try {
            XmpPacket packet(c.packet);
            ADD_FAILURE() << c.name << " was read";
        } catch (const XmpUnreadable& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST(XmpPacket, AnEmptyPacketTakesEveryFormAndReadsBack) {
    // Empty() starts with no properties. The writes cover a language alternative with a line
    // break, an ordered list and a plain text with a non-ASCII character.
    XmpPacket packet = XmpPacket::Empty();
    SetField(packet, PresetField::Caption, {"Line one\nline two"});
    SetField(packet, PresetField::Byline, {"Ann", "Bob"});
    SetField(packet, PresetField::EventID, {"Fête"});
    const XmpPacket read(packet.Serialized());
    // The line break in the caption survives the round trip through XML.
    EXPECT_EQ(read.Get(kDublinCore, "description").text, "Line one\nline two");
    EXPECT_EQ(read.Get(kDublinCore, "creator").items, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(read.Get(kIptcExtension, "Event").text, "Fête");
}

}  // namespace
}  // namespace quorvane::photo
