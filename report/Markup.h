// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Writing HTML and SVG: text made safe, and elements written through a writer that escapes every
// attribute value and every text.
namespace cable {

// Text made safe for HTML and SVG element content and attribute values.
std::string EscapeHtml(std::string_view text);
void AppendEscaped(std::string& out, std::string_view text);

// Appends elements to a string: Open("line").Attribute("x1", "0").Close() writes
// <line x1="0"/>; Open("text")...Text("a").Close() writes <text ...>a</text>. Elements nest.
class TElementWriter {
public:
    explicit TElementWriter(std::string& out) : out_(out) {}

    TElementWriter& Open(std::string_view name);
    TElementWriter& Attribute(std::string_view name, std::string_view value);
    // Ends the open start tag if need be, then writes the text.
    TElementWriter& Text(std::string_view text);
    // Closes the element opened last: "/>" when it has no content yet, "</name>" otherwise.
    TElementWriter& Close();
    // Writes a line break after the elements written.
    TElementWriter& EndLine();

private:
    void EndStartTag();

    std::string& out_;
    std::string open_[8]; // the names of the open elements, innermost last
    int depth_ = 0;
    bool inStartTag_ = false;
};

} // namespace cable
