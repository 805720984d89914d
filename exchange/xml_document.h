#pragma once
// Another program's XML preset, parsed as data (libxml2): no entities, no document type loaded,
// no network, libxml2's own limits on depth and size.

#include <libxml/tree.h>

#include <string>
#include <string_view>
#include <vector>

#include "user_text.h"

namespace quorvane::exchange {

class XmlDocument {
  public:
    // Parses `bytes`. Throws XmlUnreadable with the parser's words (and line) when they are not
    // well-formed XML, and when they declare an entity.
    explicit XmlDocument(std::string_view bytes);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    xmlDoc* doc() const { return doc_; }
    const xmlNode* Root() const { return xmlDocGetRootElement(doc_); }

  private:
    xmlDoc* doc_ = nullptr;
};

// Why bytes are not XML, as the parser put it.
class XmlUnreadable {
  public:
    explicit XmlUnreadable(UserText reason) : reason_(std::move(reason)) {}
    const UserText& reason() const { return reason_; }

  private:
    UserText reason_;
};

// The element children of `node`, all of them or only those named `name`.
std::vector<const xmlNode*> Elements(const xmlNode* node, std::string_view name = {});
// The first element child named `name`; nullptr when there is none.
const xmlNode* FirstElement(const xmlNode* node, std::string_view name);
bool IsNamed(const xmlNode* node, std::string_view name);
// The attribute's value, "" when it is missing.
std::string Attribute(const xmlNode* node, const char* name);
// The text the element holds, its descendants' included.
std::string Content(const xmlNode* node);

// `text` with & < > " escaped, for an attribute's value or an element's text; a line break in an
// attribute as &#10; so that it reads back as one.
std::string EscapeXml(std::string_view text);

}  // namespace quorvane::exchange
