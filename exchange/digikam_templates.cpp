/*
 * Reads and writes digiKam template lists through libxml2. Reading parses the bytes and requires a
 * templatelist root. Each template element then becomes a ForeignPreset: templatetitle gives its
 * title, the authors' names are joined into the byline, the six kDigikamKeys elements are mapped,
 * and every other element is noted as unmapped. Writing rebuilds the list from kListStart and
 * copies each existing template as dumped. The first template whose title equals the record's
 * profile name is replaced by FormatTemplate's output; when none matches, the new template goes
 * after the last.
 */
#include "digikam_templates.h"

#include <array>

#include "preset_record.h"
#include "xml_document.h"

namespace quorvane::exchange {
namespace {

// The elements of a template that hold one value, as digiKam's template manager names them.
// The contact* elements are the creator's own address, never the photo's location.
constexpr std::array<ForeignKey, 6> kDigikamKeys{{
    {"authorsposition", PresetField::BylineTitle},
    {"credit", PresetField::Credit},
    {"source", PresetField::Source},
    {"locationcity", PresetField::City},
    {"locationprovincestate", PresetField::State},
    {"locationcountry", PresetField::Country},
}};

// Every list written starts with this header, so an existing list's root attributes and anything
// beside its template elements are not carried over.
constexpr std::string_view kListStart =
    "<!DOCTYPE XMLTemplateList>\n<templatelist version=\"2.0\" client=\"digikam\" "
    "encoding=\"UTF-8\">\n";

// A list element's entries (<authors><name value=""/></authors>, <copyright><x-default
// value=""/></copyright>): the non-empty values of its children.
std::vector<std::string> ChildValues(const xmlNode* element) {
    std::vector<std::string> values;
    for (const xmlNode* child : Elements(element)) {
        std::string value = Attribute(child, "value");
        // Empty entries such as <name value=""/> are dropped, so they add no empty item to a
        // joined list.
        if (!value.empty()) {
            values.push_back(std::move(value));
        }
    }
    return values;
}

ForeignPreset ReadTemplate(const xmlNode* element) {
    ForeignPreset preset;
    for (const xmlNode* child : Elements(element)) {
        const std::string name(reinterpret_cast<const char*>(child->name));
        const std::string value = Attribute(child, "value");
        if (name == "templatetitle") {
            preset.title = value;
        } else if (name == "authors") {
            std::string joined;
            for (const std::string& author : ChildValues(child)) {
                // Authors A and B become "A; B": the separator goes only between entries, the same
                // one FormatTemplate splits on.
                joined += (joined.empty() ? "" : "; ") + author;
            }
            SetMapped(preset, PresetField::Byline, joined);
        } else if (const ForeignKey* key = FindKey(kDigikamKeys, name)) {
            SetMapped(preset, key->field, value);
        } else {
            NoteUnmapped(preset, name, value.empty() && !ChildValues(child).empty() ? name : value);
        }
    }
    return preset;
}

void AddElement(std::string& text, std::string_view name, std::string_view value) {
    text += "  <" + std::string(name) + " value=\"" + EscapeXml(value) + "\"/>\n";
}

// One template as digiKam's template manager writes it: every element, empty ones too, in its
// order.
std::string FormatTemplate(const PresetRecord& record) {
    std::string text = " <template>\n";
    AddElement(text, "templatetitle", record.Get(PresetField::Profile));
    AddElement(text, "authorsposition", record.Get(PresetField::BylineTitle));
    AddElement(text, "credit", record.Get(PresetField::Credit));
    AddElement(text, "source", record.Get(PresetField::Source));
    AddElement(text, "instructions", "");
    // Splits the byline on "; " and drops empty items: "A; ; B" gives A and B, and "A; " gives
    // only A.
    const std::vector<std::string> authors = [&] {
        std::vector<std::string> items;
        std::string_view rest = record.Get(PresetField::Byline);
        while (!rest.empty()) {
            const std::size_t end = rest.find("; ");
            const std::string_view item = rest.substr(0, end);
            if (!item.empty()) {
                items.emplace_back(item);
            }
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        }
        return items;
    }();
    if (authors.empty()) {
        text += "  <authors/>\n";
    } else {
        text += "  <authors>\n";
        for (const std::string& author : authors) {
            text += "   <name value=\"" + EscapeXml(author) + "\"/>\n";
        }
        text += "  </authors>\n";
    }
    text += "  <copyright/>\n  <rightusageterms/>\n";
    AddElement(text, "locationcountry", record.Get(PresetField::Country));
    AddElement(text, "locationcountrycode", "");
    AddElement(text, "locationprovincestate", record.Get(PresetField::State));
    AddElement(text, "locationcity", record.Get(PresetField::City));
    AddElement(text, "locationlocation", "");
    // The creator's contact address has no field in the record, so each contact element is written
    // empty to keep digiKam's full element order.
    for (const char* contact :
         {"contactcity", "contactcountry", "contactaddress", "contactpostalcode",
          "contactprovincestate", "contactemail", "contactphone", "contactweburl"}) {
        AddElement(text, contact, "");
    }
    text += "  <subjects/>\n </template>\n";
    return text;
}

const xmlNode* RequireTemplateList(const XmlDocument& document) {
    const xmlNode* root = document.Root();
    if (!IsNamed(root, "templatelist")) {
        throw UnreadablePreset(Translatable("ExchangeReason", "it is no digiKam template list"));
    }
    return root;
}

// The element as it stands in the document, its children and their spacing as they were.
std::string Dumped(const XmlDocument& document, const xmlNode* node) {
    xmlBufferPtr buffer = xmlBufferCreate();
    if (buffer == nullptr) {
        throw std::bad_alloc();
    }
    // Format 0 adds no indentation or line breaks, so the children and the whitespace between them
    // come out as parsed; the text is copied out before the buffer is freed.
    xmlNodeDump(buffer, document.doc(), const_cast<xmlNode*>(node), 1, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                     static_cast<std::size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return text;
}

XmlDocument Parse(std::string_view bytes) {
    try {
        // XmlUnreadable becomes UnreadablePreset with the same reason, so callers handle one
        // exception type.
        return XmlDocument(bytes);
    } catch (const XmlUnreadable& error) {
        throw UnreadablePreset(error.reason());
    }
}

}  // namespace

std::vector<ForeignPreset> ReadDigikamTemplates(std::string_view bytes) {
    const XmlDocument document = Parse(bytes);
    std::vector<ForeignPreset> presets;
    for (const xmlNode* element : Elements(RequireTemplateList(document), "template")) {
        presets.push_back(ReadTemplate(element));
    }
    return presets;
}

std::string AddDigikamTemplate(std::string_view existing, const PresetRecord& record) {
    std::string text(kListStart);
    bool placed = false;
    if (!existing.empty()) {
        // An empty existing list is never parsed, and the result then holds only the record's
        // template.
        const XmlDocument document = Parse(existing);
        for (const xmlNode* element : Elements(RequireTemplateList(document), "template")) {
            const xmlNode* title = FirstElement(element, "templatetitle");
            // Only the first template with a matching title is replaced, while later ones of that
            // title and templates without templatetitle are copied unchanged. Titles X, Y, X with
            // profile X give the new template, Y, then the old X.
            if (!placed && title != nullptr &&
                Attribute(title, "value") == record.Get(PresetField::Profile)) {
                text += FormatTemplate(record);
                placed = true;
            } else {
                // The leading space and newline line a copied template up with the one-space
                // indent FormatTemplate uses.
                text += " " + Dumped(document, element) + "\n";
            }
        }
    }
    // No title matched, or the list is new: the record's template goes after the last one.
    if (!placed) {
        text += FormatTemplate(record);
    }
    return text + "</templatelist>\n";
}

}  // namespace quorvane::exchange
