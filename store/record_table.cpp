// Counting a game into the record, and writing and reading the record's text form.
#include "store/record_table.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

// In the order of Pairings.
constexpr std::array<std::string_view, 3> PairingKeys{"human-human", "computer-human",
                                                      "human-computer"};
// ReadRow takes place 1 as LastTakerLoses and FormatRecord writes place 1 for it, so swapping the
// two would turn round the play type of records already kept.
constexpr std::array<std::string_view, 2> PlayTypeKeys{"last-taker-wins", "last-taker-loses"};
constexpr std::string_view NoLevel = "-";
constexpr std::string_view EndLine = "end";
// The carriage return is here so that a CRLF file, split at its newlines, loses what is left at
// each line's end.
constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

template <std::size_t N>
std::optional<int> IndexIn(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::size_t index = 0; index < N; ++index) {
        if (keys[index] == key) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

std::string_view PairingKey(TPairing pairing) {
    // The enumerator's value is used as the index, so it must be the pairing's place in
    // PairingKeys; at() throws for a value past the end.
    return PairingKeys.at(static_cast<std::size_t>(pairing));
}

// The parts are views into text, which must outlive them. Empty parts are kept: two spaces in a
// row give an extra field, and ReadRow then refuses the row.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) {
            return parts;
        }
        // After a closing separator start equals the text's size, which substr allows: "end\n"
        // gives "end" and an empty part.
        start = end + 1;
    }
}

std::string_view WithoutBlanksAround(std::string_view line) {
    const std::size_t first = line.find_first_not_of(Blanks);
    // Without this a line of blanks would reach substr with npos as its start, which throws.
    if (first == line.npos) {
        return {};
    }
    // For "  end\r" first is 2 and the last kept place is 4, so the length is 4 - 2 + 1 = 3:
    // "end".
    return line.substr(first, line.find_last_not_of(Blanks) - first + 1);
}

// A blank line or a comment, once the blanks around it are gone.
bool SaysNothing(std::string_view line) {
    return line.empty() || line.starts_with('#');
}

std::optional<int> ReadRecordCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" reads as 12 and is
    // refused because end is not the text's end. A number too large for int comes back as an
    // error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > LargestRecordCount) {
        return std::nullopt;
    }
    return value;
}

// One row of seven fields, into the table; false when it is not one or is there already.
bool ReadRow(std::string_view line, TRecordTable& table) {
    const std::vector<std::string_view> fields = Split(line, ' ');
    if (fields.size() != 7) {
        return false;
    }
    const std::optional<int> pairing = IndexIn(PairingKeys, fields[0]);
    const std::optional<int> playType = IndexIn(PlayTypeKeys, fields[1]);
    if (!pairing || !playType) {
        return false;
    }
    // Between two humans Strength stays Perfect, as KeyOf sets it, so a row read from the file and
    // a game counted later meet under the same key.
    TRecordKey key{Pairings[*pairing], *playType == 1, TComputerStrength::Perfect};
    if (!AgainstComputer(key.Pairing)) {
        if (fields[2] != NoLevel) {
            return false;
        }
    } else if (const std::optional<TComputerStrength> level = StrengthFromKey(fields[2])) {
        key.Strength = *level;
    } else {
        return false;
    }
    std::array<int, 4> counts{};
    for (std::size_t field = 0; field < counts.size(); ++field) {
        const std::optional<int> count = ReadRecordCount(fields[3 + field]);
        if (!count) {
            return false;
        }
        counts[field] = *count;
    }
    const TRecordCounts row{counts[0], counts[1], counts[2], counts[3]};
    // Summed as long long because three counts of 999,999,999 pass the range of a 32-bit int. The
    // row "5 2 2 1" holds: 2 + 2 + 1 = 5.
    if (static_cast<long long>(row.Won) + row.Lost + row.Assisted != row.Played) {
        return false;
    }
    // emplace leaves a row already there untouched and gives false, which is how a row given twice
    // is found.
    return table.emplace(key, row).second;
}

}  // namespace

TRecordKey KeyOf(const TGameOutcome& outcome) {
    return {outcome.Pairing, outcome.LastTakerLoses,
            AgainstComputer(outcome.Pairing) ? outcome.Strength : TComputerStrength::Perfect};
}

// Against the computer the human's result counts: the human is the first player only in
// "Human vs. Computer".
void CountGame(TRecordTable& table, const TGameOutcome& outcome) {
    // The first game under a key makes its row here, with zero counts.
    TRecordCounts& row = table[KeyOf(outcome)];
    // Checked before anything changes, so a full row keeps its sum right and its counts within
    // what ReadRecordCount accepts.
    if (row.Played >= LargestRecordCount) {
        return;
    }
    ++row.Played;
    const bool wonByCounted = outcome.Pairing == TPairing::ComputerVsHuman ? !outcome.FirstPlayerWon
                                                                           : outcome.FirstPlayerWon;
    // Assisted is asked first, so a game won with a hint adds to Assisted and not to Won. One of
    // the three counts grows with Played, which keeps the sum equal to it.
    if (outcome.Assisted) {
        ++row.Assisted;
    } else if (wonByCounted) {
        ++row.Won;
    } else {
        ++row.Lost;
    }
}

std::string FormatRecord(const TRecordTable& table) {
    std::string text = std::string(RecordHeader) + std::to_string(RecordVersion) + "\n";
    text += "# pairing play-type level played won lost assisted\n";
    // The map goes through its keys in order (pairing, play type, level), so equal tables give the
    // same text whatever order the games came in.
    for (const auto& [key, row] : table) {
        text.append(PairingKey(key.Pairing)).append(" ");
        text.append(PlayTypeKeys[key.LastTakerLoses ? 1 : 0]).append(" ");
        text.append(AgainstComputer(key.Pairing) ? StrengthKey(key.Strength) : NoLevel);
        for (const int count : {row.Played, row.Won, row.Lost, row.Assisted}) {
            text.append(" ").append(std::to_string(count));
        }
        text += "\n";
    }
    return text.append(EndLine).append("\n");
}

std::optional<TRecordTable> ParseRecord(std::string_view text) {
    // The mark is not among Blanks, so left in place it would make the header line differ.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& line : lines) {
        line = WithoutBlanksAround(line);
    }
    // Drops what may follow "end", including the empty part that the text's last newline leaves,
    // so that lines.back() can be compared with EndLine.
    while (!lines.empty() && SaysNothing(lines.back())) {
        lines.pop_back();
    }
    const std::string header = std::string(RecordHeader) + std::to_string(RecordVersion);
    // The size is tested first, since front() and back() need a line to look at. The header must
    // be the very first line, with no comment above it. A header and "end" alone give an empty
    // table.
    if (lines.size() < 2 || lines.front() != header || lines.back() != EndLine) {
        return std::nullopt;
    }
    TRecordTable table;
    // Goes over the lines between the header and the last one. A second "end" among them is read
    // as a row, has one field and makes the text unreadable.
    for (std::size_t index = 1; index + 1 < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (!SaysNothing(line) && !ReadRow(line, table)) {
            return std::nullopt;
        }
    }
    return table;
}
