// libFuzzer target for StrToIntDef: every input is read twice, with a fixed default and with one
// taken from the input's first bytes, and each answer is checked against a reference reader
// below. The reference shares no code with the real one: it classifies the text with
// find_first_not_of over character sets, bounds decimal values by comparing digit strings with the
// range limits, and converts with std::from_chars. Any disagreement traps. Numbers that read back
// also go through IntToStr and must come back unchanged.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/str_convert.h"

namespace {

constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

bool allOf(std::string_view text, std::string_view set) {
    return !text.empty() && text.find_first_not_of(set) == std::string_view::npos;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

std::optional<std::int32_t> referenceHex(std::string_view digits) {
    const std::string_view significant = withoutLeadingZeros(digits);
    if (significant.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), bits, 16);
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> referenceDecimal(std::string_view digits, bool negative) {
    const std::string_view significant = withoutLeadingZeros(digits);
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    if (significant.size() > limit.size() ||
        (significant.size() == limit.size() && significant > limit)) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), magnitude);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> reference(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);

    constexpr std::array<std::string_view, 5> kHexPrefixes = {"$", "x", "X", "0x", "0X"};
    for (std::string_view prefix : kHexPrefixes) {
        if (text.starts_with(prefix) && allOf(text.substr(prefix.size()), kHexDigits)) {
            return referenceHex(text.substr(prefix.size()));
        }
    }
    if (allOf(text, kDecimalDigits)) {
        return referenceDecimal(text, false);
    }
    if ((text.starts_with('+') || text.starts_with('-')) && allOf(text.substr(1), kDecimalDigits)) {
        return referenceDecimal(text.substr(1), text.front() == '-');
    }
    return std::nullopt;
}

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = reference(text);

    std::uint32_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    const std::int32_t inputDefault = static_cast<std::int32_t>(bits ^ 0x5A5A5A5Au);

    check(StrToIntDef(text, 8) == expected.value_or(8));
    check(StrToIntDef(text, inputDefault) == expected.value_or(inputDefault));

    if (expected) {
        const std::string written = IntToStr(*expected);
        std::int32_t parsed = 0;
        const auto [end, error] =
            std::from_chars(written.data(), written.data() + written.size(), parsed);
        check(error == std::errc{} && end == written.data() + written.size() &&
              parsed == *expected);
        check(StrToIntDef(written, ~*expected) == *expected);
    }
    return 0;
}
