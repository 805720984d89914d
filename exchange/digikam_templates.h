#pragma once
// digiKam's metadata templates: the one file template.xml, a <templatelist> of <template>s, each
// value in a "value" attribute, read as data and written as digiKam writes it.

#include <string>
#include <string_view>
#include <vector>

#include "foreign_preset.h"

namespace quorvane::exchange {

// Every template `bytes` holds, in order. Throws UnreadablePreset when they are no XML or not a
// template list.
std::vector<ForeignPreset> ReadDigikamTemplates(std::string_view bytes);

// A template list: the templates of `existing` (a template list's bytes, or empty for a new
// list), each as it was, with `record`'s template, titled by its profile name, in the place of
// the one of that title or after the last. Throws UnreadablePreset when `existing` is not empty
// and no template list.
std::string AddDigikamTemplate(std::string_view existing, const PresetRecord& record);

}  // namespace quorvane::exchange
