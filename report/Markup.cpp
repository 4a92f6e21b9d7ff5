// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Markup.h"

#include <stdexcept>

namespace cable {

// Only these five characters are replaced and every other byte is copied as it is, so multibyte
// UTF-8 text such as Cyrillic passes through intact. Both quote kinds are escaped, so the result
// fits inside either kind of quoted attribute.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
}

// Any pending start tag is ended first, so an Open right after another Open nests the new element
// inside it. open_ holds eight names; a ninth level throws instead of writing past the end.
TElementWriter& TElementWriter::Open(std::string_view name) {
    EndStartTag();
    if (depth_ == static_cast<int>(std::size(open_))) {
        throw std::logic_error("elements nested too deep");
    }
    open_[depth_++] = name;
    out_ += '<';
    out_ += name;
    inStartTag_ = true;
    return *this;
}

// Attribute is valid only between Open and the next Text, Open or EndLine, since each of those
// ends the start tag. The value is escaped; the name is written as given.
TElementWriter& TElementWriter::Attribute(std::string_view name, std::string_view value) {
    if (!inStartTag_) {
        throw std::logic_error("an attribute outside a start tag");
    }
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    AppendEscaped(out_, value);
    out_ += '"';
    return *this;
}

TElementWriter& TElementWriter::Text(std::string_view text) {
    EndStartTag();
    AppendEscaped(out_, text);
    return *this;
}

TElementWriter& TElementWriter::Close() {
    if (depth_ == 0) {
        throw std::logic_error("no element to close");
    }
    --depth_;
    // If the start tag is still open, the element received no content. Open("line").Close()
    // therefore writes "<line/>" and never "<line></line>".
    if (inStartTag_) {
        out_ += "/>";
        inStartTag_ = false;
    } else {
        out_ += "</";
        out_ += open_[depth_];
        out_ += '>';
    }
    return *this;
}

// This ends a pending start tag first, so the newline falls inside that element as its content.
TElementWriter& TElementWriter::EndLine() {
    EndStartTag();
    out_ += '\n';
    return *this;
}

void TElementWriter::EndStartTag() {
    if (inStartTag_) {
        out_ += '>';
        inStartTag_ = false;
    }
}

} // namespace cable
