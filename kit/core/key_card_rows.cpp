/*
 * Builds the Markdown table of key cards and cuts a doc's marked section out by text search, with
 * no state kept.
 */
#include "kit/core/key_card_rows.h"

namespace kit {

namespace {

constexpr std::string_view Begin = "<!-- key cards: begin -->\n";
constexpr std::string_view End = "<!-- key cards: end -->";

std::string cell(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '|' || c == '`') out += '\\';
        out += c;
    }
    return out;
}

} // namespace

std::string keyCardMarkdownTable(std::span<const KeyCardRow> rows) {
    std::string out = "| keys | action |\n|---|---|\n";
    for (const KeyCardRow& row : rows)
        out += "| " + cell(row.keys) + " | " + cell(row.action) + " |\n";
    return out + "\n";
}

std::string keyCardDocSection(const std::string& doc, bool& found) {
    const size_t begin = doc.find(Begin);
    const size_t end = doc.find(End);
    // Both searches start at the top, so an End standing before Begin gives false even when a
    // second End follows; counting Begin's own length keeps the subtraction below from wrapping
    // round.
    found = begin != std::string::npos && end != std::string::npos && end >= begin + Begin.size();
    if (!found) return "";
    const size_t from = begin + Begin.size();
    return doc.substr(from, end - from);
}

} // namespace kit
