#include "field_mapping.h"

namespace quorvane::photo {

namespace {

// An empty item is a slip of typing (a doubled or trailing "; "), never a creator or category.
void AddItem(std::vector<std::string>& items, std::string_view item) {
    if (!item.empty()) {
        items.emplace_back(item);
    }
}

}  // namespace

std::vector<std::string> SplitListValue(std::string_view value) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t at = value.find(kListSeparator); at != std::string_view::npos;
         at = value.find(kListSeparator, start)) {
        AddItem(items, value.substr(start, at - start));
        start = at + kListSeparator.size();
    }
    AddItem(items, value.substr(start));
    return items;
}

std::string JoinListValue(const std::vector<std::string>& items) {
    std::string value;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            value += kListSeparator;
        }
        value += items[i];
    }
    return value;
}

}  // namespace quorvane::photo
