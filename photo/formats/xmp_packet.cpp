/*
 * Parses an XMP packet with libxml2 and edits it as a tree while keeping the bytes around the root
 * element aside, so that Serialized can put them back unchanged and refill the padding to hold the
 * packet's size. The constructor splits the packet with RootStart and RootEnd, parses only up to
 * the root's end, and finds rdf:RDF. Get, Set and the LocationShown methods search the top-level
 * rdf:Description elements for a property, as an attribute or a child element, by namespace URI
 * and local name, never by prefix. The indentation helpers place whitespace text nodes around each
 * inserted node so it lines up with its neighbours. OtherNodes flattens whatever Set would not
 * touch into lines that can be compared.
 */
#include "xmp_packet.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace quorvane::photo {
namespace {

constexpr const char* kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kDefaultLanguage = "x-default";
constexpr std::string_view kLocationShown = "LocationShown";

// What a new sidecar starts from.
constexpr std::string_view kEmptyPacket =
    "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
    " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
    "  <rdf:Description rdf:about=\"\"/>\n"
    " </rdf:RDF>\n"
    "</x:xmpmeta>\n"
    "<?xpacket end=\"w\"?>";

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// A null pointer, such as a missing attribute or empty content, reads as "".
std::string Text(const xmlChar* text) {
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// A null name never matches, so an unqualified node cannot be mistaken for one in a namespace.
bool Is(std::string_view a, const xmlChar* b) {
    return b != nullptr && a == reinterpret_cast<const char*>(b);
}

// Matching by namespace URI lets a packet bind any prefix to a schema; an element with no
// namespace never matches.
bool HasName(const xmlNode* node, std::string_view uri, std::string_view name) {
    return node->type == XML_ELEMENT_NODE && node->ns != nullptr && Is(uri, node->ns->href) &&
           Is(name, node->name);
}

// An unprefixed attribute has no namespace here, so it never matches a schema property.
bool HasName(const xmlAttr* attr, std::string_view uri, std::string_view name) {
    return attr->ns != nullptr && Is(uri, attr->ns->href) && Is(name, attr->name);
}

bool IsRdf(const xmlNode* node, std::string_view name) {
    return HasName(node, kRdf, name);
}

// xmlNodeGetContent joins the text of the node and all its descendants into a newly allocated
// string, which is freed once copied; for an attribute cast to a node it gives the attribute's
// value.
std::string ContentOf(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = Text(content);
    xmlFree(content);
    return text;
}

// The result is a snapshot, so callers may unlink and free the listed nodes while looping over it,
// as Set does with duplicates.
std::vector<xmlNode*> ElementChildren(const xmlNode* node) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            children.push_back(child);
        }
    }
    return children;
}

// Depth-first, in document order: the first rdf:RDF found wins, and the node itself counts, so a
// bare rdf:RDF root is found too.
xmlNode* FindRdfRoot(xmlNode* node) {
    if (node == nullptr || IsRdf(node, "RDF")) {
        return node;
    }
    for (xmlNode* child : ElementChildren(node)) {
        if (xmlNode* found = FindRdfRoot(child)) {
            return found;
        }
    }
    return nullptr;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// An empty string counts as blank.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsSpace);
}

bool IsBlankText(const xmlNode* node) {
    return node != nullptr && node->type == XML_TEXT_NODE && IsBlank(Text(node->content));
}

// Where the root element's text begins: after any byte-order mark, processing instructions,
// comments, white space and document type declaration.
std::size_t RootStart(std::string_view packet) {
    // Example: for the empty packet, "<?xpacket ...?>" is skipped whole, including the byte-order
    // mark inside its attribute, then the "\n", and the scan stops at "<x:xmpmeta". An
    // unterminated construct runs to the end, leaving an empty root.
    std::size_t at = 0;
    while (at < packet.size()) {
        if (packet.substr(at, 3) == "\xEF\xBB\xBF") {
            at += 3;
        } else if (IsSpace(packet[at])) {
            ++at;
        } else if (packet.substr(at, 2) == "<?") {
            at = packet.find("?>", at);
            at = at == std::string_view::npos ? packet.size() : at + 2;
        } else if (packet.substr(at, 4) == "<!--") {
            at = packet.find("-->", at);
            at = at == std::string_view::npos ? packet.size() : at + 3;
        } else if (packet.substr(at, 2) == "<!") {
            const std::size_t close = packet.find('>', at);
            const std::size_t subset = packet.find('[', at);
            // A '[' before the first '>' opens an internal subset, whose own '>' characters must
            // not end the declaration; the scan jumps past ']' to the next '>'.
            if (subset != std::string_view::npos && subset < close) {
                at = packet.find(']', subset);
                at = at == std::string_view::npos ? packet.size() : packet.find('>', at);
            } else {
                at = close;
            }
            at = at == std::string_view::npos ? packet.size() : at + 1;
        } else {
            break;
        }
    }
    return at;
}

// Where the text after the root element begins: white space, trailing processing
// instructions and comments, and the zero bytes some writers pad with.
std::size_t RootEnd(std::string_view packet, std::size_t start) {
    // Trims backwards, one construct at a time. Example: "...</x:xmpmeta>\n<?xpacket end=\"w\"?>"
    // first loses the instruction, back to its "<?", then the "\n", and stops at '>', so the tail
    // is "\n<?xpacket end=\"w\"?>".
    std::size_t end = packet.size();
    while (end > start) {
        const std::string_view before = packet.substr(start, end - start);
        if (IsSpace(before.back()) || before.back() == '\0') {
            --end;
        } else if (before.size() >= 2 && before.substr(before.size() - 2) == "?>" &&
                   before.rfind("<?") != std::string_view::npos) {
            end = start + before.rfind("<?");
        } else if (before.size() >= 3 && before.substr(before.size() - 3) == "-->" &&
                   before.rfind("<!--") != std::string_view::npos) {
            end = start + before.rfind("<!--");
        } else {
            break;
        }
    }
    return end;
}

// Trailing white space, such as a final line break, is trimmed so the message reads on one line
// inside "%1 (line %2)".
UserText DescribeError(const xmlError* error) {
    if (error == nullptr || error->message == nullptr) {
        return Translatable("PhotoReason", "not well-formed XML");
    }
    std::string message = error->message;
    while (!message.empty() && IsSpace(message.back())) {
        message.pop_back();
    }
    //: %1 is the XML parser's own words, in English; %2 a line number.
    return {
        Translatable("PhotoReason", "%1 (line %2)"),
        {UserText::Verbatim(std::move(message)), UserText::Verbatim(std::to_string(error->line))}};
}

// The parser goes on after its first error; that first one is what the user can act on.
void KeepFirstError(void* firstError, xmlErrorPtr error) {
    auto* first = static_cast<UserText*>(firstError);
    // Warnings fall below XML_ERR_ERROR and are ignored; once a reason is stored, later errors
    // leave it alone.
    if (first->empty() && error != nullptr && error->level >= XML_ERR_ERROR) {
        *first = DescribeError(error);
    }
}

// The top-level descriptions: where a packet's properties live.
std::vector<xmlNode*> Descriptions(const xmlNode* rdf) {
    // Only direct children of rdf:RDF count; descriptions nested in structures are not property
    // homes.
    std::vector<xmlNode*> found;
    for (xmlNode* child : ElementChildren(rdf)) {
        if (IsRdf(child, "Description")) {
            found.push_back(child);
        }
    }
    return found;
}

// The first Alt, Seq or Bag child; null means the property holds a simple value.
xmlNode* ArrayOf(const xmlNode* property) {
    for (xmlNode* child : ElementChildren(property)) {
        if (IsRdf(child, "Alt") || IsRdf(child, "Seq") || IsRdf(child, "Bag")) {
            return child;
        }
    }
    return nullptr;
}

// The xml:lang attribute, found through the XML namespace; "" when it is absent.
std::string LanguageOf(const xmlNode* item) {
    xmlChar* lang = xmlGetNsProp(item, Xml("lang"), XML_XML_NAMESPACE);
    std::string text = Text(lang);
    xmlFree(lang);
    return text;
}

// An element's simple value: its rdf:resource, else its text.
std::string SimpleValueOf(const xmlNode* property) {
    xmlChar* resource = xmlGetNsProp(property, Xml("resource"), Xml(kRdf));
    if (resource != nullptr) {
        std::string text = Text(resource);
        xmlFree(resource);
        return text;
    }
    // An element with element children is a structure, so it gives "" rather than the joined text
    // of its fields.
    return ElementChildren(property).empty() ? ContentOf(property) : std::string();
}

// Example: an Alt of li xml:lang="de" "Hallo" then li x-default "Hello" gives firstLanguage
// "Hallo", text "Hello", hasDefault true and items {"Hallo", "Hello"}. A Seq or Bag gives its
// first li as text, even when that li is empty.
XmpValue ValueOfElement(const xmlNode* property) {
    XmpValue value;
    value.present = true;
    const xmlNode* array = ArrayOf(property);
    if (array == nullptr) {
        value.text = SimpleValueOf(property);
        value.hasDefault = true;
        if (!value.text.empty()) {
            value.items.push_back(value.text);
        }
        return value;
    }
    bool first = true;
    // Children other than rdf:li are skipped and do not use up `first`.
    for (const xmlNode* item : ElementChildren(array)) {
        if (!IsRdf(item, "li")) {
            continue;
        }
        std::string text = ContentOf(item);
        if (IsRdf(array, "Alt")) {
            // Only the first x-default item is taken; a first item that is itself x-default fills
            // `text` and leaves firstLanguage empty.
            if (LanguageOf(item) == kDefaultLanguage && !value.hasDefault) {
                value.hasDefault = true;
                value.text = text;
            } else if (first) {
                value.firstLanguage = text;
            }
        } else if (first) {
            value.text = text;
            value.hasDefault = true;
        }
        first = false;
        if (!text.empty()) {
            value.items.push_back(std::move(text));
        }
    }
    return value;
}

// A property written as an attribute is always a simple text, so it has a default even when empty.
XmpValue ValueOfAttribute(const xmlAttr* attr) {
    XmpValue value;
    value.present = true;
    value.hasDefault = true;
    value.text = ContentOf(reinterpret_cast<const xmlNode*>(attr));
    if (!value.text.empty()) {
        value.items.push_back(value.text);
    }
    return value;
}

// The white space that stands before `node` on its line, "\n" and what indents it, or a guess
// one step deeper than its parent where it has none before it.
std::string IndentOf(const xmlNode* node) {
    // Example: a preceding text "\n\n   " gives "\n   ". With no whitespace node before, or none
    // with a line break, it falls back to a bare "\n".
    if (IsBlankText(node->prev)) {
        const std::string text = Text(node->prev->content);
        const std::size_t line = text.rfind('\n');
        if (line != std::string::npos) {
            return text.substr(line);
        }
    }
    return "\n";
}

// The whitespace before the node goes with it, so removing a property leaves no blank line.
void RemoveWithIndent(xmlNode* node) {
    if (IsBlankText(node->prev)) {
        xmlNode* space = node->prev;
        xmlUnlinkNode(space);
        xmlFreeNode(space);
    }
    xmlUnlinkNode(node);
    xmlFreeNode(node);
}

// Appends `child` as the last element of `parent`, indented as its other children are.
void AppendIndented(xmlNode* parent, xmlNode* child) {
    // The indent starts one space deeper than the parent's and is replaced by the last element
    // child's own indent when there is one.
    const std::string parentIndent = IndentOf(parent);
    std::string indent = parentIndent + " ";
    for (const xmlNode* sibling : ElementChildren(parent)) {
        indent = IndentOf(sibling);
    }
    xmlDoc* doc = parent->doc;
    // A trailing blank text is the whitespace before the parent's closing tag; the child goes
    // before it, so that whitespace still closes the parent.
    if (IsBlankText(parent->last)) {
        // libxml2 merges neighbouring texts, so the indent goes in after the child.
        xmlAddPrevSibling(parent->last, child);
        xmlAddPrevSibling(child, xmlNewDocText(doc, Xml(indent.c_str())));
        return;
    }
    // With no trailing whitespace, for instance after ClearChildren, three nodes are added: the
    // child's indent, the child, and the parent's indent so the closing tag lines up with the
    // parent's opening one.
    xmlAddChild(parent, xmlNewDocText(doc, Xml(indent.c_str())));
    xmlAddChild(parent, child);
    xmlAddChild(parent, xmlNewDocText(doc, Xml(parentIndent.c_str())));
}

// Resolved at the node, so an inserted node reuses whatever prefix the packet already gives rdf.
xmlNs* RdfNamespaceAt(xmlNode* node) {
    return xmlSearchNsByHref(node->doc, node, Xml(kRdf));
}

// The namespace `uri` as declared at `node`, declared there under a free prefix when not.
xmlNs* NamespaceAt(xmlNode* node, const XmpSchema& schema) {
    const std::string uri(schema.uri);
    if (xmlNs* ns = xmlSearchNsByHref(node->doc, node, Xml(uri.c_str()))) {
        return ns;
    }
    std::string prefix(schema.prefix);
    // Example: with "dc" already bound to another URI in scope, "dc1", then "dc2", and so on are
    // tried until one is free.
    for (int n = 1; xmlSearchNs(node->doc, node, Xml(prefix.c_str())) != nullptr; ++n) {
        prefix = std::string(schema.prefix) + std::to_string(n);
    }
    // The declaration goes on `node` itself, so it stays in scope for the property added beneath
    // it.
    return xmlNewNs(node, Xml(uri.c_str()), Xml(prefix.c_str()));
}

void ClearChildren(xmlNode* node) {
    while (node->children != nullptr) {
        xmlNode* child = node->children;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
}

// Any earlier content, structure or list included, is discarded first.
void SetText(xmlNode* node, const std::string& text) {
    ClearChildren(node);
    xmlAddChild(node, xmlNewDocText(node->doc, Xml(text.c_str())));
}

// Only the x-default item changes; items in other languages stay as they are.
void FillAlternative(xmlNode* alt, const std::string& text) {
    for (xmlNode* item : ElementChildren(alt)) {
        if (IsRdf(item, "li") && LanguageOf(item) == kDefaultLanguage) {
            SetText(item, text);
            return;
        }
    }
    xmlNode* item = xmlNewDocNode(alt->doc, RdfNamespaceAt(alt), Xml("li"), nullptr);
    xmlSetNsProp(item, xmlSearchNs(alt->doc, alt, Xml("xml")), Xml("lang"), Xml("x-default"));
    SetText(item, text);
    // x-default leads, as readers that take the first item expect.
    const std::vector<xmlNode*> items = ElementChildren(alt);
    // An existing first item keeps its preceding whitespace, which now precedes the new item, and
    // a copy of its indent goes between the two.
    if (items.empty()) {
        AppendIndented(alt, item);
    } else {
        const std::string indent = IndentOf(items.front());
        xmlAddPrevSibling(items.front(), item);
        xmlAddPrevSibling(items.front(), xmlNewDocText(alt->doc, Xml(indent.c_str())));
    }
}

// Rebuilds `property` as one list of the form's kind holding `items`.
void FillList(xmlNode* property, XmpForm form, const std::vector<std::string>& items) {
    // An existing list of any kind is discarded with all its items, including any other languages.
    ClearChildren(property);
    xmlNs* rdf = RdfNamespaceAt(property);
    xmlNode* list = xmlNewDocNode(property->doc, rdf,
                                  Xml(form == XmpForm::Seq   ? "Seq"
                                      : form == XmpForm::Bag ? "Bag"
                                                             : "Alt"),
                                  nullptr);
    AppendIndented(property, list);
    // The first item meets the empty list and takes the three-node path of AppendIndented; each
    // later one finds the list's closing whitespace and is put before it.
    for (const std::string& text : items) {
        xmlNode* item = xmlNewDocNode(property->doc, rdf, Xml("li"), nullptr);
        // Each item of a language alternative is marked x-default; Set's LangAlt path passes only
        // one item here.
        if (form == XmpForm::LangAlt) {
            xmlSetNsProp(item, xmlSearchNs(property->doc, property, Xml("xml")), Xml("lang"),
                         Xml("x-default"));
        }
        SetText(item, text);
        AppendIndented(list, item);
    }
}

void FillProperty(xmlNode* property, XmpForm form, const std::vector<std::string>& items) {
    // SimpleValueOf prefers rdf:resource over the text, so a leftover resource would hide the new
    // value; a leftover parseType would make readers take the content as a structure.
    xmlUnsetNsProp(property, xmlSearchNsByHref(property->doc, property, Xml(kRdf)),
                   Xml("resource"));
    xmlUnsetNsProp(property, xmlSearchNsByHref(property->doc, property, Xml(kRdf)),
                   Xml("parseType"));
    // Callers pass at least one item: Set returns early on none, and SetLocationShownField passes
    // one.
    if (form == XmpForm::Text) {
        SetText(property, items.front());
    } else if (form == XmpForm::LangAlt) {
        // An existing Alt is kept so its other languages survive; a Seq, a Bag or no list at all
        // is replaced by a new Alt of one item.
        xmlNode* alt = ArrayOf(property);
        if (alt != nullptr && IsRdf(alt, "Alt")) {
            FillAlternative(alt, items.front());
        } else {
            FillList(property, form, {items.front()});
        }
    } else {
        FillList(property, form, items);
    }
}

// The structures of LocationShown entries: an entry itself when it holds its fields
// (rdf:parseType="Resource"), else the descriptions inside it.
std::vector<xmlNode*> LocationEntries(const std::vector<xmlNode*>& descriptions) {
    // Example: for an rdf:li holding an rdf:Description, both the li and the Description are
    // listed; the li simply matches no field, so lookups are not disturbed. A li with
    // rdf:parseType="Resource" holds its fields itself and is listed alone.
    std::vector<xmlNode*> entries;
    for (xmlNode* description : descriptions) {
        for (xmlNode* property : ElementChildren(description)) {
            if (!HasName(property, kIptcExtension.uri, kLocationShown)) {
                continue;
            }
            const xmlNode* array = ArrayOf(property);
            if (array == nullptr) {
                continue;
            }
            for (xmlNode* item : ElementChildren(array)) {
                if (!IsRdf(item, "li")) {
                    continue;
                }
                entries.push_back(item);
                for (xmlNode* inner : ElementChildren(item)) {
                    if (IsRdf(inner, "Description")) {
                        entries.push_back(inner);
                    }
                }
            }
        }
    }
    return entries;
}

// Names take the form "{uri}name", so two packets that use different prefixes list alike; a node
// with no namespace gives its bare name.
std::string QualifiedName(const xmlNs* ns, const xmlChar* name) {
    return (ns != nullptr ? "{" + Text(ns->href) + "}" : std::string()) + Text(name);
}

bool IsNamed(const std::string& qualified, const std::vector<XmpPropertyName>& names) {
    return std::any_of(names.begin(), names.end(), [&qualified](const XmpPropertyName& n) {
        return qualified == "{" + std::string(n.uri) + "}" + std::string(n.name);
    });
}

// Lines are the node path, then "@name=value" for each attribute, "=text" for text and CDATA, and
// "#name:content" for comments and instructions.
struct NodeLister {
    const std::vector<XmpPropertyName>& written;
    std::vector<XmpPropertyName> locationFields;
    std::vector<std::string>& lines;

    void List(const xmlNode* node, const std::string& path, bool inDescription, bool inLocation) {
        const std::string here = path + "/" + QualifiedName(node->ns, node->name);
        // Written properties are skipped only inside top-level descriptions, where Set puts them.
        const bool description =
            IsRdf(node, "Description") && node->parent != nullptr && IsRdf(node->parent, "RDF");
        std::vector<std::string> own;
        for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
            const std::string name = QualifiedName(attr->ns, attr->name);
            if ((description && IsNamed(name, written)) ||
                (inLocation && IsNamed(name, locationFields))) {
                continue;
            }
            own.push_back(here + "@" + name + "=" +
                          ContentOf(reinterpret_cast<const xmlNode*>(attr)));
        }
        // Sorting makes the lines independent of attribute order, which XML does not fix.
        std::sort(own.begin(), own.end());
        // Set once on the LocationShown element and passed down as inLocation, so location fields
        // are skipped anywhere inside its entries.
        const bool location =
            inLocation || (inDescription && HasName(node, kIptcExtension.uri, kLocationShown));
        const std::size_t mark = lines.size();
        lines.push_back(here);
        lines.insert(lines.end(), own.begin(), own.end());
        // In an element with element children, whitespace-only text is indentation and is left
        // out, so reindenting by Set changes nothing here; a leaf's text is kept even when blank.
        const bool mixed = !ElementChildren(node).empty();
        for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
            if (child->type == XML_ELEMENT_NODE) {
                const std::string name = QualifiedName(child->ns, child->name);
                if ((description && IsNamed(name, written)) ||
                    (location && IsNamed(name, locationFields))) {
                    continue;
                }
                List(child, here, description, location);
            } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                const std::string text = Text(child->content);
                if (!mixed || !IsBlank(text)) {
                    lines.push_back(here + "=" + text);
                }
            } else if (child->type == XML_COMMENT_NODE || child->type == XML_PI_NODE) {
                lines.push_back(here + "#" + Text(child->name) + ":" + Text(child->content));
            }
        }
        // A description left with nothing but its own attributes holds no property.
        if (description && lines.size() == mark + 1 + own.size()) {
            // The header and attribute lines are dropped together, so a description whose
            // properties were all written leaves no trace.
            lines.resize(mark);
        }
    }
};

}  // namespace

// head and tail hold the bytes around the root exactly as read, rootSize the root's original
// length for Serialized's padding; doc is owned and freed here, and rdf points into it, hence no
// copying.
struct XmpPacket::Document {
    std::string head;
    std::string tail;
    std::size_t rootSize = 0;
    bool utf8 = true;
    xmlDoc* doc = nullptr;
    xmlNode* rdf = nullptr;

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document() { xmlFreeDoc(doc); }
};

void InitialiseXmpParser() {
    xmlInitParser();
}

XmpPacket::XmpPacket(std::unique_ptr<Document> document) : document_(std::move(document)) {}

XmpPacket::XmpPacket(std::string_view packet) {
    // An entity could stand for anything, in a file or a million copies of a word: a packet
    // that declares one is not read.
    if (packet.find("<!ENTITY") != std::string_view::npos) {
        // The check runs on the raw bytes before any parsing.
        throw XmpUnreadable(Translatable("PhotoReason", "it declares XML entities"));
    }
    auto document = std::make_unique<Document>();
    // UTF-16 and UTF-32 show themselves by a zero byte among the first few.
    document->utf8 = packet.substr(0, 4).find('\0') == std::string_view::npos;
    // The parser is given the head and root but not the tail, so padding, zero bytes and the
    // closing instruction never reach it.
    const std::size_t start = RootStart(packet);
    const std::size_t end = RootEnd(packet, start);
    document->head = packet.substr(0, start);
    document->tail = packet.substr(end);
    document->rootSize = end - start;
    const std::string_view xml = packet.substr(0, end);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (context == nullptr) {
        throw std::bad_alloc();
    }
    // The handler is the thread's own in libxml2, and keeps the parser's words off stderr.
    UserText firstError;
    // The handler points at a local variable, so it is removed right after parsing, before any
    // exit from this scope.
    xmlSetStructuredErrorFunc(&firstError, KeepFirstError);
    // XML_PARSE_NONET keeps the parser off the network.
    document->doc = xmlCtxtReadMemory(context, xml.data(), static_cast<int>(xml.size()), nullptr,
                                      nullptr, XML_PARSE_NONET);
    // Read before the context is freed; a namespace error still yields a document, so it is
    // checked separately.
    const bool namespacesWell = context->nsWellFormed != 0;
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // The first recorded error is preferred; the context's last error covers a failure that
    // reached no handler.
    UserText failure =
        !firstError.empty() ? firstError : DescribeError(xmlCtxtGetLastError(context));
    xmlFreeParserCtxt(context);
    if (document->doc == nullptr || !namespacesWell) {
        throw XmpUnreadable(failure);
    }
    // The RDF element need not be the root; in the usual packet it sits inside x:xmpmeta.
    document->rdf = FindRdfRoot(xmlDocGetRootElement(document->doc));
    if (document->rdf == nullptr) {
        throw XmpUnreadable(Translatable("PhotoReason", "it has no rdf:RDF element"));
    }
    document_ = std::move(document);
}

XmpPacket XmpPacket::Empty() {
    return XmpPacket(kEmptyPacket);
}

XmpPacket::XmpPacket(XmpPacket&& other) noexcept = default;
XmpPacket& XmpPacket::operator=(XmpPacket&& other) noexcept = default;
XmpPacket::~XmpPacket() = default;

bool XmpPacket::IsUtf8() const {
    return document_->utf8;
}

// Descriptions are searched in order, and within each the attribute form before the element form;
// no match gives a value with `present` false.
XmpValue XmpPacket::Get(const XmpSchema& schema, std::string_view name) const {
    for (xmlNode* description : Descriptions(document_->rdf)) {
        for (const xmlAttr* attr = description->properties; attr != nullptr; attr = attr->next) {
            if (HasName(attr, schema.uri, name)) {
                return ValueOfAttribute(attr);
            }
        }
        for (const xmlNode* property : ElementChildren(description)) {
            if (HasName(property, schema.uri, name)) {
                return ValueOfElement(property);
            }
        }
    }
    return {};
}

void XmpPacket::Set(const XmpSchema& schema, std::string_view name, XmpForm form,
                    const std::vector<std::string>& items) {
    // An empty list neither writes nor removes anything.
    if (items.empty()) {
        return;
    }
    std::vector<xmlNode*> descriptions = Descriptions(document_->rdf);
    if (descriptions.empty()) {
        // With no description to hold the property, one with rdf:about="" is created under
        // rdf:RDF.
        xmlNode* description = xmlNewDocNode(document_->doc, RdfNamespaceAt(document_->rdf),
                                             Xml("Description"), nullptr);
        xmlSetNsProp(description, RdfNamespaceAt(document_->rdf), Xml("about"), Xml(""));
        AppendIndented(document_->rdf, description);
        descriptions.push_back(description);
    }
    // The first occurrence, in document order, takes the value; any later one goes.
    bool done = false;
    xmlNode* home = nullptr;  // where an attribute that cannot hold the form stood
    for (xmlNode* description : descriptions) {
        for (xmlAttr* attr = description->properties; attr != nullptr;) {
            xmlAttr* next = attr->next;
            if (HasName(attr, schema.uri, name)) {
                // A Text value is rewritten in place in the attribute. Any other form cannot live
                // in an attribute, so the attribute goes and its description is remembered as
                // `home`.
                if (!done && home == nullptr && form == XmpForm::Text) {
                    xmlSetNsProp(description, attr->ns, attr->name, Xml(items.front().c_str()));
                    done = true;
                } else {
                    // Only the first such removal sets `home`, and only while nothing has been
                    // written.
                    home = home != nullptr || done ? home : description;
                    xmlRemoveProp(attr);
                }
            }
            attr = next;
        }
        for (xmlNode* property : ElementChildren(description)) {
            if (!HasName(property, schema.uri, name)) {
                continue;
            }
            // Once `home` is set, even a matching element is removed, so the new element is
            // created in `home`. Example: an attribute in the first description and an element in
            // the second, with form Seq, leave one new list in the first.
            if (!done && home == nullptr) {
                FillProperty(property, form, items);
                done = true;
            } else {
                RemoveWithIndent(property);
            }
        }
    }
    if (done) {
        return;
    }
    // Reached when nothing was rewritten in place: the new element goes where a removed attribute
    // stood, else into the first description.
    xmlNode* description = home != nullptr ? home : descriptions.front();
    const std::string element(name);
    xmlNode* property = xmlNewDocNode(document_->doc, NamespaceAt(description, schema),
                                      Xml(element.c_str()), nullptr);
    AppendIndented(description, property);
    FillProperty(property, form, items);
}

bool XmpPacket::HasLocationShown() const {
    return !LocationEntries(Descriptions(document_->rdf)).empty();
}

// Entries are searched in order, attributes before child elements; an empty value is passed over
// so a later entry can supply it.
std::string XmpPacket::LocationShownField(std::string_view field) const {
    for (const xmlNode* entry : LocationEntries(Descriptions(document_->rdf))) {
        for (const xmlAttr* attr = entry->properties; attr != nullptr; attr = attr->next) {
            if (HasName(attr, kIptcExtension.uri, field)) {
                const std::string text = ContentOf(reinterpret_cast<const xmlNode*>(attr));
                if (!text.empty()) {
                    return text;
                }
            }
        }
        for (const xmlNode* child : ElementChildren(entry)) {
            if (HasName(child, kIptcExtension.uri, field)) {
                const std::string text = SimpleValueOf(child);
                if (!text.empty()) {
                    return text;
                }
            }
        }
    }
    return {};
}

void XmpPacket::SetLocationShownField(std::string_view field, const std::string& value) {
    for (xmlNode* entry : LocationEntries(Descriptions(document_->rdf))) {
        // Only the attribute form on the entry itself is rewritten here; the loop below covers
        // element children.
        for (xmlAttr* attr = entry->properties; attr != nullptr; attr = attr->next) {
            if (HasName(attr, kIptcExtension.uri, field)) {
                xmlSetNsProp(entry, attr->ns, attr->name, Xml(value.c_str()));
                break;
            }
        }
        for (xmlNode* child : ElementChildren(entry)) {
            if (HasName(child, kIptcExtension.uri, field)) {
                // Each matching child becomes plain text, replacing any list or resource it held.
                FillProperty(child, XmpForm::Text, {value});
            }
        }
    }
}

std::string XmpPacket::Serialized() const {
    xmlBufferPtr buffer = xmlBufferCreate();
    if (buffer == nullptr) {
        throw std::bad_alloc();
    }
    // Only the root is written, as UTF-8 with no declaration; the bytes before and after it come
    // back from head and tail.
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
    if (save == nullptr) {
        xmlBufferFree(buffer);
        throw std::bad_alloc();
    }
    xmlSaveTree(save, xmlDocGetRootElement(document_->doc));
    xmlSaveClose(save);
    std::string root(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                     static_cast<std::size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);

    // The padding is the white space before the closing instruction; it gives or takes what
    // the root changed by, keeping its first line break, so the packet keeps its size.
    std::string tail = document_->tail;
    const std::size_t closing = tail.find("<?xpacket");
    // The tail's first character, usually the line break after the root, is kept, and the
    // whitespace after it up to the closing instruction is the room.
    if (closing != std::string::npos && closing > 1 && IsBlank(tail.substr(0, closing))) {
        const std::size_t room = closing - 1;
        if (root.size() > document_->rootSize) {
            // Example: rootSize 1000 and a new root of 1010 take 10 spaces from the padding. A
            // growth larger than the room uses the whole room, and the packet grows by the rest.
            tail.erase(1, std::min(room, root.size() - document_->rootSize));
        } else {
            // Example: a root that shrinks from 1000 to 990 gets 10 spaces added; equal sizes add
            // none.
            tail.insert(1, document_->rootSize - root.size(), ' ');
        }
    }
    return document_->head + root + tail;
}

std::vector<std::string> XmpPacket::OtherNodes(
    const std::vector<XmpPropertyName>& written,
    const std::vector<std::string_view>& locationFields) const {
    std::vector<std::string> lines;
    NodeLister lister{written, {}, lines};
    for (const std::string_view field : locationFields) {
        // Location fields are named in the IPTC extension namespace, as LocationEntries finds
        // them.
        lister.locationFields.push_back({kIptcExtension.uri, field});
    }
    // The listing starts at the document's root element with an empty path, so the head and tail
    // bytes are not part of it.
    lister.List(xmlDocGetRootElement(document_->doc), "", false, false);
    return lines;
}

}  // namespace quorvane::photo
