// Number <-> text conversions of the run-time library. StrToIntDef checks the text against its
// decimal and hexadecimal forms in one pass over the characters, giving up on the first character
// that cannot belong to a number or as soon as the value leaves the 32-bit range, so even very
// long texts cost time in proportion to their length and never overflow an accumulator.
#include "platform/str_convert.h"

#include <optional>

namespace {

constexpr std::uint64_t kMaxHexValue = 0xFFFFFFFFu;
constexpr std::uint64_t kMaxPositive = 2147483647u;
constexpr std::uint64_t kMaxNegative = 2147483648u;

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Unsigned hex digits, at most 32 significant bits, reinterpreted as a signed value.
std::optional<std::int32_t> readHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > kMaxHexValue) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> readDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    const std::uint64_t limit = negative ? kMaxNegative : kMaxPositive;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

std::optional<std::int32_t> readNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char first = text.front();
    if (first == '$' || first == 'x' || first == 'X') {
        return readHex(text.substr(1));
    }
    if (text.size() >= 2 && first == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return readHex(text.substr(2));
    }
    if (first == '+' || first == '-') {
        return readDecimal(text.substr(1), first == '-');
    }
    return readDecimal(text, false);
}

}  // namespace

std::int32_t StrToIntDef(std::string_view text, std::int32_t defaultValue) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return defaultValue;
    }
    return readNumber(text.substr(start)).value_or(defaultValue);
}

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}
