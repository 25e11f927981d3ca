// The rows of a key card (the keys a screen takes and what they do), shared by both editors'
// cards and the keys docs made from them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kit {

struct KeyCardRow {
    std::string_view keys;
    std::string_view action;
};

// The rows as a Markdown table "| keys | action |", ending in a blank line; "|" and "`" in a
// cell are escaped.
std::string keyCardMarkdownTable(std::span<const KeyCardRow> rows);

// The text of `doc` between the lines "<!-- key cards: begin -->" and
// "<!-- key cards: end -->"; `found` false when either is missing.
std::string keyCardDocSection(const std::string& doc, bool& found);

} // namespace kit
