/*
 * Parses another program's XML preset with libxml2 and gives helpers over its tree. The
 * constructor refuses a declared entity before parsing, parses with the network off, and keeps the
 * parser's first error through a process-wide handler so that a refusal names that error with its
 * line. The helpers read element children, attributes and text as std::string, freeing libxml2's
 * copies.
 */
#include "xml_document.h"

#include <libxml/parser.h>

#include <new>

namespace quorvane::exchange {
namespace {

std::string DescribeError(const xmlError* error) {
    if (error == nullptr || error->message == nullptr) {
        return "not well-formed XML";
    }
    std::string message = error->message;
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    return message + " (line " + std::to_string(error->line) + ")";
}

// The parser goes on after its first error; that first one is what the user can act on.
void KeepFirstError(void* firstError, xmlErrorPtr error) {
    auto* first = static_cast<std::string*>(firstError);
    // Warnings are passed by; only the first error or fatal error is kept.
    if (first->empty() && error != nullptr && error->level >= XML_ERR_ERROR) {
        *first = DescribeError(error);
    }
}

}  // namespace

XmlDocument::XmlDocument(std::string_view bytes) {
    // An entity could stand for anything, in a file or a million copies of a word.
    if (bytes.find("<!ENTITY") != std::string_view::npos) {
        throw XmlUnreadable(Translatable("ExchangeReason", "it declares XML entities"));
    }
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (context == nullptr) {
        throw std::bad_alloc();
    }
    std::string firstError;
    // The handler is global and points at a local, so it is cleared right after the parse.
    xmlSetStructuredErrorFunc(&firstError, KeepFirstError);
    doc_ = xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                             nullptr, XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    const std::string failure =
        !firstError.empty() ? firstError : DescribeError(xmlCtxtGetLastError(context));
    xmlFreeParserCtxt(context);
    // A parse with no root element is refused too; the document is freed here because a throwing
    // constructor never runs the destructor.
    if (doc_ == nullptr || xmlDocGetRootElement(doc_) == nullptr) {
        xmlFreeDoc(doc_);
        throw XmlUnreadable(UserText::Verbatim(failure));
    }
}

XmlDocument::~XmlDocument() {
    xmlFreeDoc(doc_);
}

bool IsNamed(const xmlNode* node, std::string_view name) {
    return node != nullptr && node->type == XML_ELEMENT_NODE &&
           std::string_view(reinterpret_cast<const char*>(node->name)) == name;
}

std::vector<const xmlNode*> Elements(const xmlNode* node, std::string_view name) {
    std::vector<const xmlNode*> found;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        // Only direct children that are elements are kept; an empty name keeps them all.
        if (child->type == XML_ELEMENT_NODE && (name.empty() || IsNamed(child, name))) {
            found.push_back(child);
        }
    }
    return found;
}

const xmlNode* FirstElement(const xmlNode* node, std::string_view name) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (IsNamed(child, name)) {
            return child;
        }
    }
    return nullptr;
}

std::string Attribute(const xmlNode* node, const char* name) {
    // xmlGetProp returns a copy the caller must free; a missing attribute and an empty one both
    // give "".
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (value == nullptr) {
        return {};
    }
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string Content(const xmlNode* node) {
    xmlChar* value = xmlNodeGetContent(node);
    if (value == nullptr) {
        return {};
    }
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    // Bytes are handled one by one, so UTF-8 passes unchanged; breaks and tabs become references
    // because an XML reader turns a literal one in an attribute value into a space.
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\n':
                escaped += "&#10;";
                break;
            case '\r':
                escaped += "&#13;";
                break;
            case '\t':
                escaped += "&#9;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace quorvane::exchange
