// The manual page's KEYS section and the README's "### Keys" table list exactly the main window's
// key table (MainWindowKeys()): each entry's KeysLabel and Help, in the table's order, nothing
// missing, nothing more; and each entry's label names every key it binds, so no binding goes
// unlisted. A small fixture shows that each kind of drift is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ui/key_table.h"

namespace {

// The common form to which the key table, the manual page and the README are reduced, so that
// Differences can compare any of them. Equality is exact, down to case, spaces and the final full
// stop.
struct TKeyLine {
    std::string Keys;
    std::string Help;
    bool operator==(const TKeyLine&) const = default;
};
using TKeyLines = std::vector<TKeyLine>;

// GoogleTest finds this function by argument-dependent lookup when it prints a failed comparison,
// so it must stay in the same namespace as TKeyLine.
void PrintTo(const TKeyLine& line, std::ostream* out) {
    *out << '"' << line.Keys << "\" / \"" << line.Help << '"';
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path);
    // EXPECT is used because GoogleTest's ASSERT macros cannot return from a function that returns
    // a value. An unreadable file therefore gives an empty list, and the search for the section
    // then reports a failure as well.
    EXPECT_TRUE(file) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

TKeyLines TableKeyLines() {
    TKeyLines lines;
    for (const TKeyBinding& binding : MainWindowKeys())
        lines.push_back({std::string(binding.KeysLabel), std::string(binding.Help)});
    return lines;
}

std::string Unescaped(std::string roff) {
    // Only the backslash is erased, so the hyphen moves to its position and the next search goes
    // on from there: "a\-b" becomes "a-b".
    for (std::size_t at = roff.find("\\-"); at != std::string::npos; at = roff.find("\\-", at))
        roff.erase(at, 1);
    return roff;
}

// In the KEYS section, each entry is `.TP`, then `.B <keys>`, then its help on one line.
TKeyLines ManualPageKeyLines(const std::vector<std::string>& page) {
    auto line = std::find(page.begin(), page.end(), ".SH KEYS");
    EXPECT_NE(line, page.end()) << "the manual page has no KEYS section";
    TKeyLines keys;
    // The walk starts on the KEYS heading itself, so that heading is exempted from the test that
    // ends the section at the next .SH. When the heading was not found, the loop does not run and
    // the result is empty.
    for (; line != page.end() && !(line->starts_with(".SH") && *line != ".SH KEYS"); ++line) {
        if (*line != ".TP")
            continue;
        // The distance is tested first, so that line[1] and line[2] exist when they are read: an
        // entry needs its .TP and two more lines.
        if (page.end() - line < 3 || !line[1].starts_with(".B ")) {
            ADD_FAILURE() << "a .TP in KEYS is not followed by `.B <keys>` and a line of help";
            break;
        }
        // The first three characters are ".B " with its space. The loop then passes over the two
        // lines just read, because neither is a .TP.
        keys.push_back({Unescaped(line[1].substr(3)), Unescaped(line[2])});
    }
    return keys;
}

// The rows of the `| Keys | What they do |` table under "### Keys" in "## How to play".
TKeyLines ReadmeKeyLines(const std::vector<std::string>& readme) {
    const auto howToPlay = std::find(readme.begin(), readme.end(), "## How to play");
    const auto section = std::find(howToPlay, readme.end(), "### Keys");
    // The search starts one line after the "How to play" heading, which would otherwise match
    // itself. "### Keys" does not end the range, since its third character is "#" and not a space.
    const auto nextSection =
        std::find_if(howToPlay == readme.end() ? readme.end() : howToPlay + 1, readme.end(),
                     [](const std::string& l) { return l.starts_with("## "); });
    EXPECT_TRUE(section < nextSection) << "README.md has no \"### Keys\" under \"## How to play\"";
    auto line = std::find(section, nextSection, "| Keys | What they do |");
    EXPECT_NE(line, nextSection)
        << "README.md's Keys subsection has no `| Keys | What they do |` table";
    TKeyLines keys;
    if (line == nextSection)
        return keys;
    // Steps over the heading row and the row of dashes below it. The table ends at the first line
    // that does not start with "| ", such as a blank one.
    for (line += 2; line != nextSection && line->starts_with("| "); ++line) {
        const std::size_t split = line->find(" | ");
        if (split == std::string::npos || !line->ends_with(" |")) {
            ADD_FAILURE() << "not a two-column row: " << *line;
            continue;
        }
        // For "| F1 | Open the help window. |", 30 characters long, split is 4. The keys are the 2
        // characters from position 2, and the help is the 30 - 4 - 5 = 21 characters from position
        // 7. The 5 is the three characters of the middle separator and the two that close the row.
        keys.push_back(
            {line->substr(2, split - 2), line->substr(split + 3, line->size() - split - 5)});
    }
    return keys;
}

// Empty when the document lists the table; otherwise one line per difference.
std::string Differences(const TKeyLines& table, const TKeyLines& document) {
    std::ostringstream out;
    // Finds the first line with these keys, so a second listing of the same keys is not seen by
    // the two loops below.
    const auto findKeys = [](const TKeyLines& lines, const std::string& keys) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const TKeyLine& l) { return l.Keys == keys; });
    };
    for (const TKeyLine& entry : table) {
        const auto listed = findKeys(document, entry.Keys);
        if (listed == document.end())
            out << "missing: " << entry.Keys << "\n";
        else if (listed->Help != entry.Help)
            out << entry.Keys << ": the document says \"" << listed->Help << "\", the table \""
                << entry.Help << "\"\n";
    }
    for (const TKeyLine& listed : document)
        if (findKeys(table, listed.Keys) == table.end())
            out << "not in the key table: " << listed.Keys << "\n";
    // With nothing reported so far, every entry has its match in the other list, and the first
    // listing of each has the right help. If the lists still differ, the order or a repeated line
    // is what remains.
    if (out.str().empty() && table != document)
        out << "out of the table's order, or listed twice\n";
    return out.str();
}

// The keys of a binding its label does not name. The label lists keys by their portable text
// (Escape for Esc), separated by ", ", or a run of single characters as "<first> to <last>".
std::vector<std::string> UnlabelledKeys(const TKeyBinding& binding) {
    std::vector<std::string> named;
    std::string_view label = binding.KeysLabel;
    while (!label.empty()) {
        const std::size_t comma = label.find(", ");
        // For the last part comma is npos, so substr takes all that is left and the label becomes
        // empty, which ends the loop.
        const std::string_view part = label.substr(0, comma);
        label = comma == std::string_view::npos ? std::string_view{} : label.substr(comma + 2);
        // A run is exactly six characters, one key, " to " and another key. "1 to 5" adds the
        // names "1", "2", "3", "4" and "5", so a binding that also has "6" gets that key reported.
        if (part.size() == 6 && part.substr(1, 4) == " to ") {
            for (char key = part.front(); key <= part.back(); ++key)
                named.emplace_back(1, key);
        } else {
            named.emplace_back(part == "Escape" ? "Esc" : part);
        }
    }
    std::vector<std::string> missing;
    // Names must match whole: the label "Ctrl+Z" does not cover the key "Ctrl+Shift+Z". Names in
    // the label that the binding lacks are not reported here.
    for (const std::string_view key : binding.Keys)
        if (std::find(named.begin(), named.end(), key) == named.end())
            missing.emplace_back(key);
    return missing;
}

TEST(KeysDocumentation, EveryLabelNamesEveryKeyOfItsBinding) {
    for (const TKeyBinding& binding : MainWindowKeys())
        EXPECT_EQ(UnlabelledKeys(binding), std::vector<std::string>{}) << binding.KeysLabel;

    // These made-up bindings show that UnlabelledKeys does find omissions; if it returned an empty
    // list for everything, the check of the real table above would still pass. They cover a key
    // left out, a run that is too short, the Escape spelling and a label naming another key.
    const struct {
        TKeyBinding Binding;
        std::vector<std::string> Unlabelled;
    } cases[] = {
        {{TKeyCommand::Take, {"T", "Ctrl+Return", "Ctrl+Enter"}, "T, Ctrl+Return", "Take."},
         {"Ctrl+Enter"}},
        {{TKeyCommand::MarkRow, {"1", "2", "3", "4", "5", "6"}, "1 to 5", "Mark."}, {"6"}},
        {{TKeyCommand::UnmarkAll, {"Esc"}, "Escape", "Unmark."}, {}},
        {{TKeyCommand::Redo, {"Ctrl+Shift+Z"}, "Ctrl+Z", "Redo."}, {"Ctrl+Shift+Z"}},
    };
    for (const auto& [binding, unlabelled] : cases)
        EXPECT_EQ(UnlabelledKeys(binding), unlabelled) << binding.KeysLabel;
}

TEST(KeysDocumentation, TheManualPageAndTheReadmeListTheKeyTable) {
    // NIM_SOURCE_DIR has to be defined by the build as a string. The documents are opened by a
    // path below it, so the result does not depend on the directory the test is run from if that
    // path is absolute.
    const std::string source = NIM_SOURCE_DIR;
    const std::pair<const char*, TKeyLines> documents[] = {
        {"data/nimgame.6", ManualPageKeyLines(ReadLines(source + "/data/nimgame.6"))},
        {"README.md", ReadmeKeyLines(ReadLines(source + "/README.md"))},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports on both documents.
    for (const auto& [name, lines] : documents)
        EXPECT_EQ(Differences(TableKeyLines(), lines), "")
            << name << " does not list the main window's keys";
}

TEST(KeysDocumentation, EveryKindOfDriftIsReported) {
    // Each case changes one thing in this table. The swapped lines and the doubled Ctrl+Q expect
    // the same message, because in both every key is still found with its own help and only the
    // comparison of the whole lists fails.
    const TKeyLines table = {{"F1", "Help."}, {"Ctrl+Z", "Undo."}, {"Ctrl+Q", "Quit."}};
    const struct {
        TKeyLines Document;
        std::string Expected;
    } cases[] = {
        {table, ""},
        {{{"F1", "Help."}, {"Ctrl+Q", "Quit."}}, "missing: Ctrl+Z\n"},
        {{{"F1", "Help."}, {"Ctrl+Z", "Take back."}, {"Ctrl+Q", "Quit."}},
         "Ctrl+Z: the document says \"Take back.\", the table \"Undo.\"\n"},
        {{{"F1", "Help."}, {"Ctrl+Q", "Quit."}, {"Ctrl+Z", "Undo."}},
         "out of the table's order, or listed twice\n"},
        {{{"F1", "Help."}, {"Ctrl+Z", "Undo."}, {"Ctrl+Q", "Quit."}, {"F2", "Rename."}},
         "not in the key table: F2\n"},
        {{{"F1", "Help."}, {"Ctrl+Z", "Undo."}, {"Ctrl+Q", "Quit."}, {"Ctrl+Q", "Quit."}},
         "out of the table's order, or listed twice\n"},
    };
    for (const auto& [document, expected] : cases)
        EXPECT_EQ(Differences(table, document), expected);

    // The prose after .PP and the entry under FILES must not be picked up, and the escaped hyphen
    // must come out plain.
    const std::vector<std::string> page = {
        ".SH KEYS",  ".TP", ".B Ctrl+Shift+Z",       "Redo \\- again.", ".PP", "Prose.",
        ".SH FILES", ".TP", ".B /usr/games/nimgame", "The program."};
    EXPECT_EQ(ManualPageKeyLines(page), (TKeyLines{{"Ctrl+Shift+Z", "Redo - again."}}));
    // The blank line after the F1 row ends the table, and the row under "## Other" lies outside
    // the section, so F2 must not appear in the result.
    const std::vector<std::string> readme = {"## How to play",
                                             "### Keys",
                                             "",
                                             "| Keys | What they do |",
                                             "|---|---|",
                                             "| F1 | Open the help window. |",
                                             "",
                                             "## Other",
                                             "| F2 | Not keys. |"};
    EXPECT_EQ(ReadmeKeyLines(readme), (TKeyLines{{"F1", "Open the help window."}}));
}

}  // namespace
