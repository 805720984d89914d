#pragma once
// A photo's XMP packet read and changed as XML (libxml2): properties are found by their
// namespace and name, whatever prefix the packet gives them, and every node that is not written
// stays as it was, down to its namespace declarations, node IDs and language alternatives.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "field_mapping.h"
#include "user_text.h"

namespace quorvane::photo {

// A packet that cannot be read whole; reason() says why, with the XML parser's words where it
// has them, and what() is its English.
class XmpUnreadable : public std::runtime_error {
  public:
    explicit XmpUnreadable(UserText reason)
        : std::runtime_error(reason.English()), reason_(std::move(reason)) {}
    const UserText& reason() const { return reason_; }

  private:
    UserText reason_;
};

// A property as the packet holds it. A language alternative gives its x-default item as `text`
// (`hasDefault`), or else its first item as `firstLanguage`; a list gives its non-empty items.
// A property written in another form than the mapping's is read as well as it can be: a list's
// first item as text, a text as a list of one.
struct XmpValue {
    bool present = false;
    std::string text;
    bool hasDefault = false;
    std::string firstLanguage;
    std::vector<std::string> items;
};

// A property named by its schema's namespace and its name.
struct XmpPropertyName {
    std::string_view uri;
    std::string_view name;
};

// The fields of a location structure (Iptc4xmpExt:LocationShown's entries) the preset has.
inline constexpr std::string_view kLocationCity = "City";
inline constexpr std::string_view kLocationState = "ProvinceState";
inline constexpr std::string_view kLocationCountry = "CountryName";

class XmpPacket {
  public:
    // Parses `packet` with entities, DTDs and the network all left alone. Throws XmpUnreadable
    // when it is not well-formed XML with namespaces, declares entities, or holds no rdf:RDF.
    explicit XmpPacket(std::string_view packet);
    // The packet a new sidecar starts from: one empty description.
    static XmpPacket Empty();

    XmpPacket(XmpPacket&& other) noexcept;
    XmpPacket& operator=(XmpPacket&& other) noexcept;
    ~XmpPacket();

    // False for a packet in UTF-16 or UTF-32: read, but never written back, since what
    // surrounds its root is kept as bytes and the root is written in UTF-8.
    bool IsUtf8() const;

    XmpValue Get(const XmpSchema& schema, std::string_view name) const;

    // Gives the property `items` in `form`: a text or language alternative the first item (its
    // x-default; other languages stay), a list all of them in a new list of the form's kind.
    // The property's duplicates go; where the packet lacks it, it is added to the first
    // description, in a namespace declared there if the packet has none for it in scope.
    void Set(const XmpSchema& schema, std::string_view name, XmpForm form,
             const std::vector<std::string>& items);

    // True when the packet has an Iptc4xmpExt:LocationShown entry.
    bool HasLocationShown() const;
    // The first non-empty `field` of a LocationShown entry, "" when there is none.
    std::string LocationShownField(std::string_view field) const;
    // Sets `field` to `value` in each LocationShown entry that has it; adds it to none.
    void SetLocationShownField(std::string_view field, const std::string& value);

    // The packet as bytes: what surrounds its root element as it was, the root as XML, and the
    // padding before a closing xpacket instruction made shorter or longer by what the root grew
    // or shrank, where it has room.
    std::string Serialized() const;

    // Every node of the packet but the properties `written` (and, within LocationShown entries,
    // the fields `locationFields`), one line each with names spelled by namespace, in document
    // order: equal for two packets when they hold the same other nodes.
    std::vector<std::string> OtherNodes(const std::vector<XmpPropertyName>& written,
                                        const std::vector<std::string_view>& locationFields) const;

  private:
    struct Document;
    explicit XmpPacket(std::unique_ptr<Document> document);
    std::unique_ptr<Document> document_;
};

// Sets libxml2 up for use from several threads; called once before any packet is read.
void InitialiseXmpParser();

}  // namespace quorvane::photo
