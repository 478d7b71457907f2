// JSON text to and from the plain data tree, for saved and remote records.
//
// Reading is strict and never throws: bad syntax, invalid UTF-8, nesting deeper than MaxDepth, a number too large for
// a double and anything after the top value make the text unreadable. A number written without a point or exponent
// that fits 64 bits becomes an Integer, any other a Number. Where a record repeats a key, the last value wins and the
// key keeps the place it first had. Writing gives text that reads back as the same tree, types and key order included,
// as long as the tree nests no deeper than MaxDepth; a number that is not finite is written as null, and bytes of a
// text that are not UTF-8 as U+FFFD, so that whatever is written can be read.
#pragma once

#include "engine/content/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace Json {

/// Lists and records inside one another, counting the outermost.
inline constexpr int MaxDepth = 64;

std::optional<Value> Parse(std::string_view text);
/// As above; when the text is unreadable, `failure` says where and why, for a log message.
std::optional<Value> Parse(std::string_view text, std::string& failure);

/// The text as written JSON keeps it: each byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::string ValidUtf8(std::string_view text);

/// Pretty text puts each entry on a line of its own, indented by two spaces per level.
std::string Write(const Value& value, bool pretty = false);

}  // namespace Json
