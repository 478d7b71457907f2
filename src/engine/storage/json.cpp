/*
 * Turns JSON text into a Value tree and back. Parse feeds the text to the nlohmann parser, whose
 * events drive a TreeBuilder; the builder holds the finished tree or the reason for stopping.
 * Write walks a tree recursively with a Writer that appends to one string. Both directions share
 * the UTF-8 repair: the writer applies it to strings and record keys, the builder to error
 * messages, and ValidUtf8 offers it alone.
 */
#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Json {
namespace {

/// The length of the well-formed UTF-8 sequence that starts `text`, or 0 if it is not one.
size_t Utf8SequenceLength(std::string_view text) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text yields 0. Empty text would pass for a one-byte sequence; AppendValidUtf8
    // never passes it.
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<uint8_t>(text[i]) : 0; };
    const auto follows = [&](size_t i, uint8_t low = 0x80, uint8_t high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    // Leads C0 and C1 could only start overlong forms, so the range begins at C2. They fall
    // through to the final 0, as do stray continuation bytes and leads above F4.
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms, and no surrogates (ED A0..BF).
        const bool second = lead == 0xE0 ? follows(1, 0xA0) : lead == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // No overlong forms, nothing past U+10FFFF.
        const bool second = lead == 0xF0 ? follows(1, 0x90) : lead == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

void AppendEscaped(std::string& out, char c) {
    static constexpr char Hex[] = "0123456789abcdef";
    switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<uint8_t>(c) < 0x20) {
                out += "\\u00";
                out += Hex[c >> 4];
                out += Hex[c & 0xF];
            } else {
                out += c;
            }
    }
}

/// Each byte that does not belong to a well-formed sequence becomes U+FFFD; with `escape`, ASCII is escaped for a
/// JSON string.
void AppendValidUtf8(std::string& out, std::string_view text, bool escape) {
    while (!text.empty()) {
        const size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
        } else if (length == 1 && escape) {
            AppendEscaped(out, text[0]);
        } else {
            out += text.substr(0, length);
        }
        // A bad sequence loses only its first byte, and the rest is examined afresh. E2 82
        // followed by "A" gives two U+FFFD and then "A". Skipping at least one byte also keeps the
        // loop moving when the length is 0.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
}

// Builds the tree from the parser's events. Open lists and records wait on a stack, so deep nesting costs no
// recursion here, and the parser itself keeps its own state on the heap too.
class TreeBuilder {
public:
    bool null() { return Add(Value()); }
    bool boolean(bool value) { return Add(Value(value)); }
    bool number_integer(int64_t value) { return Add(Value(value)); }
    bool number_unsigned(uint64_t value) {
        // The parser reports integers without a minus sign here, so an ordinary 5 becomes an
        // Integer. 9223372036854775807 is the last to do so; 9223372036854775808 becomes a Number
        // and may lose precision.
        return Add(value <= uint64_t{INT64_MAX} ? Value(static_cast<int64_t>(value))
                                                : Value(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) { return Add(Value(value)); }
    bool string(std::string& value) { return Add(Value(std::move(value))); }
    bool binary(nlohmann::json::binary_t&) { return false; }  // text never holds any
    bool start_object(size_t) { return Open(Value::Record{}); }
    bool key(std::string& key) {
        // The key waits in its own record's container, so it survives while a nested list or
        // record is built as its value.
        _open.back().key = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(Value::List{}); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep where and why.
        std::string_view message = error.what();
        if (const size_t end = message.find("] "); message.starts_with('[') && end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        _failure.clear();
        // The message can quote the input that failed to parse, bad bytes included, so it is
        // repaired before it reaches a log.
        AppendValidUtf8(_failure, message, false);
        return false;
    }

    Value& Result() { return _result; }
    const std::string& Failure() const { return _failure; }

private:
    // Past this many entries a record finds repeated keys through an index rather than by search.
    static constexpr size_t IndexedRecordSize = 16;

    // A list or record still being filled. The key is the one whose value comes next, and the
    // index maps keys to positions in the entries; it stays empty until the record is large
    // enough.
    struct Container {
        Value value;
        std::string key;
        std::unordered_map<std::string, size_t> index;
    };

    bool Open(Value container) {
        // Exactly MaxDepth levels may be open; one more stops the parse. This also bounds the
        // Writer's recursion for any tree that came from Parse.
        if (_open.size() >= MaxDepth) {
            _failure = fmt::format("nesting deeper than {} levels", MaxDepth);
            return false;
        }
        _open.push_back({std::move(container), {}, {}});
        return true;
    }

    bool Close() {
        // The container must leave the stack before Add runs, so that Add sees its parent on top.
        // In [1,[2]] the inner list closes into the outer one, which then closes onto an empty
        // stack and becomes the result.
        Value done = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(done));
    }

    bool Add(Value value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Container& top = _open.back(); top.value.IsList()) {
            top.value.AsList().push_back(std::move(value));
        } else {
            Insert(top, std::move(value));
        }
        return true;
    }

    // A repeated key keeps its first position and takes the last value: {"a":1,"b":2,"a":3} yields
    // a = 3, then b = 2.
    static void Insert(Container& record, Value value) {
        auto& entries = record.value.AsRecord().entries;
        if (record.index.empty() && entries.size() < IndexedRecordSize) {
            for (auto& [name, existing] : entries) {
                if (name == record.key) {
                    existing = std::move(value);
                    return;
                }
            }
        } else {
            // Reached first when 16 entries exist and another value arrives. The index is built
            // once from those entries and then kept up to date by the emplace below.
            if (record.index.empty()) {
                for (size_t i = 0; i < entries.size(); ++i) record.index.emplace(entries[i].first, i);
            }
            // The position stored is the one the new entry gets from emplace_back below. The key
            // is copied here because it is moved into the entry only afterwards.
            const auto [found, added] = record.index.emplace(record.key, entries.size());
            if (!added) {
                entries[found->second].second = std::move(value);
                return;
            }
        }
        entries.emplace_back(std::move(record.key), std::move(value));
    }

    std::vector<Container> _open;
    Value _result;
    std::string _failure;
};

// Depth is the nesting level of the value being written and matters only for indentation. Pretty
// output of {"a":[1]} puts "a" two spaces in and 1 four spaces in; compact output stays on one
// line.
class Writer {
public:
    explicit Writer(bool pretty) : _pretty(pretty) {}

    void Write(const Value& value, int depth) {
        switch (value.GetKind()) {
            case Value::Kind::Null: _out += "null"; break;
            case Value::Kind::Bool: _out += value.AsBool() ? "true" : "false"; break;
            case Value::Kind::Integer: WriteInteger(value.AsInteger()); break;
            case Value::Kind::Number: WriteNumber(value.AsNumber()); break;
            case Value::Kind::String: WriteText(value.AsString()); break;
            case Value::Kind::List: WriteList(value.AsList(), depth); break;
            case Value::Kind::Record: WriteRecord(value.AsRecord(), depth); break;
        }
    }

    std::string& Out() { return _out; }

private:
    void WriteInteger(int64_t value) {
        // The longest value, the lowest int64_t, takes 20 characters, so to_chars cannot run out
        // of room.
        char digits[24];
        _out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    void WriteNumber(double value) {
        // JSON has no infinity or NaN, so these are written as null and read back as Null, not as
        // a Number.
        if (!std::isfinite(value)) {
            _out += "null";
            return;
        }
        // The shortest text that reads back as the same double; a whole one keeps a ".0" so it reads as a Number.
        char digits[32];
        const std::string_view text(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
        _out += text;
        // 5 is printed as "5" and becomes "5.0", while "0.1" and "1e+30" already read back as a
        // Number. Without the suffix a whole Number would return as an Integer.
        if (text.find_first_of(".e") == std::string_view::npos) _out += ".0";
    }

    void WriteText(std::string_view text) {
        _out += '"';
        AppendValidUtf8(_out, text, true);
        _out += '"';
    }

    void WriteList(const Value::List& list, int depth) {
        _out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            Separate(i, depth + 1);
            Write(list[i], depth + 1);
        }
        Finish(list.empty(), depth);
        _out += ']';
    }

    void WriteRecord(const Value::Record& record, int depth) {
        _out += '{';
        for (size_t i = 0; i < record.entries.size(); ++i) {
            Separate(i, depth + 1);
            WriteText(record.entries[i].first);
            _out += _pretty ? ": " : ":";
            Write(record.entries[i].second, depth + 1);
        }
        Finish(record.entries.empty(), depth);
        _out += '}';
    }

    void Separate(size_t index, int depth) {
        if (index > 0) _out += ',';
        NewLine(depth);
    }

    void Finish(bool empty, int depth) {
        // The closing bracket goes on its own line only after content, so empty containers stay
        // "[]" and "{}" even in pretty output.
        if (!empty) NewLine(depth);
    }

    void NewLine(int depth) {
        if (!_pretty) return;
        _out += '\n';
        _out.append(static_cast<size_t>(depth) * 2, ' ');
    }

    bool _pretty;
    std::string _out;
};

}  // namespace

std::optional<Value> Parse(std::string_view text) {
    std::string failure;
    return Parse(text, failure);
}

// On success the failure text is cleared; otherwise nothing is returned and it holds the reason.
// The result need not be a record: a bare number or string parses too, so DurableFile checks the
// kind itself.
std::optional<Value> Parse(std::string_view text, std::string& failure) {
    // The parser would take a zero byte for the end and ignore what follows; JSON allows none anywhere.
    if (const size_t zero = text.find('\0'); zero != std::string_view::npos) {
        failure = fmt::format("a zero byte at offset {}", zero);
        return std::nullopt;
    }
    TreeBuilder builder;
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& error) {
        // The parser reports through the builder; only running out of memory gets here.
        failure = error.what();
        return std::nullopt;
    }
    if (!parsed) {
        // The reason was left by parse_error or, for nesting that is too deep, by Open.
        failure = builder.Failure();
        return std::nullopt;
    }
    failure.clear();
    return std::move(builder.Result());
}

// Control characters and quotes pass through unescaped, as the result is plain text and not a JSON
// string. The result can be longer than the input, since one bad byte becomes the three bytes of
// U+FFFD.
std::string ValidUtf8(std::string_view text) {
    std::string valid;
    AppendValidUtf8(valid, text, false);
    return valid;
}

std::string Write(const Value& value, bool pretty) {
    Writer writer(pretty);
    // The outermost value sits at depth 0, so its closing bracket is not indented. No line break
    // follows it.
    writer.Write(value, 0);
    return std::move(writer.Out());
}

}  // namespace Json
