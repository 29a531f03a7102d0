/*
 * Turns JSON text into a Json value, or throws a JsonError that names the place and the line.
 * Json::Parse runs the library's parser over the whole text in one go, and the parser reports what
 * it meets to TreeBuilder. Containers that are still being read wait on the stack m_open; a
 * finished value goes into the one on top, or becomes the root when the stack is empty. Text that
 * arrives in pieces is gathered in m_parts until its last piece comes.
 */
#include <fmt/core.h>

#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>

#include "platform/Json.h"

namespace {

constexpr size_t kMaxDepth = 64;

/// Builds a Json from the parser's reports. The library's own tree would round long integers to doubles, so numbers
/// are made from their text. The names of the public members are the library's.
class TreeBuilder {
public:
    using Text = boost::json::string_view;
    using Error = boost::json::error_code;

    // The library reads these limits from its handler. They leave lengths unbounded, so it is
    // kMaxDepth that bounds the shape of a document.
    static constexpr size_t max_object_size = SIZE_MAX;
    static constexpr size_t max_array_size = SIZE_MAX;
    static constexpr size_t max_key_size = SIZE_MAX;
    static constexpr size_t max_string_size = SIZE_MAX;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    bool on_object_begin(Error&) { return Open(Json::Object()); }
    bool on_array_begin(Error&) { return Open(Json::Array()); }
    bool on_object_end(size_t, Error&) { return Close(); }
    bool on_array_end(size_t, Error&) { return Close(); }

    bool on_key_part(Text a_part, size_t, Error&) { return Collect(a_part); }
    bool on_string_part(Text a_part, size_t, Error&) { return Collect(a_part); }
    bool on_number_part(Text a_part, Error&) { return Collect(a_part); }

    bool on_key(Text a_last, size_t, Error&) {
        m_open.back().name = Finish(a_last);
        return true;
    }
    bool on_string(Text a_last, size_t, Error&) { return Place(Finish(a_last)); }
    bool on_bool(bool a_value, Error&) { return Place(a_value); }
    bool on_null(Error&) { return Place(nullptr); }
    // The value is exact here, so the text is not needed. Pieces of it that on_number_part
    // gathered are dropped by Place.
    bool on_int64(int64_t a_value, Text, Error&) { return Place(a_value); }
    bool on_uint64(uint64_t a_value, Text, Error&) { return Place(a_value); }
    // Called for fractions and exponents, but also for integers beyond 64 bits, such as
    // 18446744073709551616. That is why the text is tried as a BigInt before it is read as a
    // double.
    bool on_double(double a_rough, Text a_last, Error& a_error) {
        const std::string digits = Finish(a_last);
        if (auto integer = BigInt::Parse(digits))
            return Place(std::move(*integer));
        if (digits.find_first_not_of("-0123456789") == std::string::npos) {
            m_problem = fmt::format("an integer of more than {} digits", BigInt::kMostDigits);
            // Returning false stops the parser, and the library expects an error to be set with
            // it. Parse then shows m_problem instead of this code's message.
            a_error = boost::json::error::exception;
            return false;
        }
        // When the number is out of range, from_chars leaves a_rough as the parser gave it.
        std::from_chars(digits.data(), digits.data() + digits.size(), a_rough);
        return Place(a_rough);
    }

    Json TakeRoot() { return std::move(m_root); }
    /// Why the handler stopped the parser, if it did.
    const std::string& Problem() const { return m_problem; }

    /// The member that was being read when the parser stopped.
    std::string Path() const {
        std::string path;
        // Runs from the outermost container inwards. An array counts the elements it has finished,
        // which is the index of the one being read: with two done in "players" and "name" being
        // read in the third, the result is players[2].name.
        for (const auto& [value, name] : m_open) {
            if (value.Kind() == Json::EKind::ARRAY)
                path += fmt::format("[{}]", value.Values().size());
            else if (!name.empty())
                path += (path.empty() ? "" : ".") + name;
        }
        return path;
    }

private:
    struct Container {
        Json value;
        std::string name;  ///< Of the member that is being read.
    };

    bool Collect(Text a_part) {
        m_parts.append(a_part.data(), a_part.size());
        return true;
    }

    std::string Finish(Text a_last) {
        Collect(a_last);
        return std::exchange(m_parts, {});
    }

    bool Open(Json a_container) {
        m_open.push_back({std::move(a_container), {}});
        return true;
    }

    // A container joins its parent when it is complete, not when it opens. It has to leave the
    // stack first, so that Place finds the parent on top, whose name still holds the key that the
    // container belongs to.
    bool Close() {
        Json finished = std::move(m_open.back().value);
        m_open.pop_back();
        return Place(std::move(finished));
    }

    bool Place(Json a_value) {
        // Numbers that came as int64 or uint64 never pass through Finish, so their pieces would
        // otherwise run into the next string or key.
        m_parts.clear();
        if (m_open.empty())
            m_root = std::move(a_value);
        else if (Container& top = m_open.back(); top.value.Kind() == Json::EKind::ARRAY)
            top.value.Append(std::move(a_value));
        else
            top.value.Add(top.name, std::move(a_value));
        return true;
    }

    Json m_root;
    std::vector<Container> m_open;
    std::string m_parts;
    std::string m_problem;
};

}  // namespace

Json Json::Parse(std::string_view a_text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (a_text.starts_with(kByteOrderMark))
        a_text.remove_prefix(kByteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    options.allow_invalid_utf8 = true;  // One bad byte in a name is not worth a whole saved record.
    boost::json::basic_parser<TreeBuilder> parser(options);
    boost::json::error_code error;
    // The false says that no more text will follow, so a document that breaks off is an error and
    // not a pause.
    const size_t used = parser.write_some(false, a_text.data(), a_text.size(), error);
    // The parser stops after the root value without complaint, so what follows it, as in "[1] x",
    // has to be noticed here.
    if (!error && used < a_text.size())
        error = boost::json::error::extra_data;
    if (error) {
        const std::string path = parser.handler().Path();
        const auto line = 1 + std::ranges::count(a_text.substr(0, used), '\n');
        const std::string& problem = parser.handler().Problem();
        throw JsonError(fmt::format("{}{}not valid JSON ({}, line {})", path, path.empty() ? "" : ": ",
                                    problem.empty() ? error.message() : problem, line));
    }
    return parser.handler().TakeRoot();
}
