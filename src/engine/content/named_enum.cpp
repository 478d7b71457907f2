/*
 * Turns the text of an enumeration's member list into name and value pairs, with the list cut at
 * commas and each piece read by itself. The value counter lives in the outer loop, since a member
 * without a value needs the one before it. Text that cannot be read ends the whole parse with an
 * exception, so no partial list is returned.
 */
#include "engine/content/named_enum.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsIdentifier(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    for (char letter : text) {
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '_') return false;
    }
    return true;
}

std::optional<int64_t> DecimalLiteral(std::string_view text) {
    bool negative = false;
    // The sign is taken off first because from_chars accepts no space after it; "- 3" therefore
    // reads as -3.
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text = Trimmed(text.substr(1));
    }
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the whole text to be used refuses "0x10", where reading stops at the x with 0 in
    // hand, and "1 << 3". Overflow and empty text arrive as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

std::pair<std::string, int64_t> ParseMember(std::string_view item, int64_t implicitValue) {
    const size_t equals = item.find('=');
    const std::string_view name = Trimmed(item.substr(0, equals));
    if (!IsIdentifier(name)) throw std::invalid_argument("enumeration member '" + std::string(item) + "' has no name");
    if (equals == std::string_view::npos) return {std::string(name), implicitValue};
    const std::optional<int64_t> value = DecimalLiteral(Trimmed(item.substr(equals + 1)));
    if (!value) {
        throw std::invalid_argument("enumeration member '" + std::string(name) +
                                    "' needs a decimal value to be named in data");
    }
    return {std::string(name), *value};
}

}  // namespace

std::vector<std::pair<std::string, int64_t>> ParseEnumMemberList(std::string_view list) {
    std::vector<std::pair<std::string, int64_t>> members;
    int64_t next = 0;
    while (!Trimmed(list).empty()) {
        const size_t comma = list.find(',');
        const std::string_view item = Trimmed(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (item.empty()) continue;  // the trailing comma of a long list
        members.push_back(ParseMember(item, next));
        // "None = 0, Car = 4, Truck" gives 0, 4 and 5.
        next = members.back().second + 1;
    }
    return members;
}
