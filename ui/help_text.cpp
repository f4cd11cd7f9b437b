// The help text. The keys come from MainWindowKeys(), so the help lists exactly the keys the
// main window answers; the controls' captions and items come from game/texts.h, where the window
// takes them; the rest is prose.
#include "ui/help_text.h"

#include "game/texts.h"
#include "ui/key_table.h"

namespace {

// Blanks kept as written: a described text may hold two in a row.
QString Escaped(std::string_view text) {
    const QString escaped = QString::fromUtf8(text).toHtmlEscaped();
    return escaped.contains(u"  "_qs)
               ? QStringLiteral("<span style=\"white-space: pre-wrap\">%1</span>").arg(escaped)
               : escaped;
}

QString Bold(std::string_view text) {
    return QStringLiteral("<b>%1</b>").arg(Escaped(text));
}

// A radio group: its caption in bold and what it chooses, then its items, each in bold with what
// it means.
template <std::size_t Size>
QString RadioGroupHelp(std::string_view caption, const char* chooses,
                       const std::array<std::string_view, Size>& items,
                       const std::array<const char*, Size>& meanings) {
    QString list =
        QStringLiteral("<p>%1 %2:</p>\n<ul>\n").arg(Bold(caption), QString::fromUtf8(chooses));
    for (std::size_t item = 0; item < Size; ++item) {
        list += QStringLiteral("<li>%1: %2</li>\n")
                    .arg(Bold(items[item]), QString::fromUtf8(meanings[item]));
    }
    return list + QStringLiteral("</ul>\n");
}

QString KeyTable() {
    QString rows;
    for (const TKeyBinding& binding : MainWindowKeys()) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(Escaped(binding.KeysLabel), Escaped(binding.Help));
    }
    return QStringLiteral(
               "<table cellpadding=\"3\">\n"
               "<tr><th align=\"left\">Keys</th><th align=\"left\">What they do</th></tr>"
               "\n%1</table>\n")
        .arg(rows);
}

}  // namespace

QString HelpHtml(const QString& version) {
    const QString issues = QString::fromLatin1(IssuesAddress);
    return QStringLiteral(
               "<h1>NIM</h1>\n"
               "<p>Five rows of round tokens lie on the board. The players take turns; a turn "
               "takes one or more tokens from a single row.</p>\n"

               "<h2>The rules</h2>\n"
               "%4%5"
               "<p>The computer plays perfectly. It shows its move token by token, half a second "
               "each; the window stays usable meanwhile, but tokens and Take wait for your turn. "
               "The box above Take names the player to move, the move log lists every move, and "
               "the result stands on the board. A change of Players or Play type starts a new "
               "game.</p>\n"

               "<h2>Playing with the mouse</h2>\n"
               "<p>Click the tokens you want to take: they turn silver, and a second click turns "
               "them blue again. Shift-click marks (or unmarks) every token from the last one you "
               "clicked without Shift up to this one. All marked tokens lie in one row: a click in "
               "another row drops the marks of the row before. Press %6 to take the "
               "marked tokens.</p>\n"
               "<p>%7 opens the board setup: type a count for each row, or press "
               "<b>Random Board</b> (0 to 10 tokens a row), then OK. %8 starts "
               "again on the board last set up. Resizing the window also starts a new game.</p>\n"

               "<h2>Playing with the keyboard</h2>\n"
               "<p><b>Tab</b> and <b>Shift+Tab</b> move the keyboard focus between Take, New Game, "
               "Play type, Players, the move log and Restore game. <b>Space</b> presses the "
               "button that has the focus. The <b>arrow keys</b> choose within Players and Play "
               "type (which starts a new game) and move through the move log.</p>\n"
               "<p><b>Hint</b>: H marks the move the computer would make in your place and says "
               "whether it wins. <b>Undo</b>: Ctrl+Z takes back the last move; against the "
               "computer, it takes back the computer's reply and your move before it. "
               "<b>Redo</b>: Ctrl+Shift+Z or Ctrl+Y makes the moves taken back again.</p>\n"
               "<p>Every key of the game window:</p>\n"
               "%1"

               "<h2>Unusual input</h2>\n<ul>\n"
               "<li>A row count is a whole number, such as <tt>12</tt>, <tt>+4</tt> or "
               "<tt>-3</tt>, or a hexadecimal one such as <tt>$1F</tt> or <tt>0x1F</tt>. Any other "
               "text, an empty box included, counts as 8 tokens. A count of 0 or less leaves its "
               "row empty.</li>\n"
               "<li>A row holds at most 30 tokens, whatever its count says; the setup grid keeps "
               "the text as you typed it.</li>\n"
               "<li>When every count is 0 or less, no game starts: the board says so, Take does "
               "nothing and the computer does not move.</li>\n"
               "<li>Take with no token marked is not a move: nothing happens and the turn does not "
               "pass. After the end of a game, Take does nothing.</li>\n"
               "<li>Any new game (Restore game, New Game, a change of Players or Play type, a "
               "resize of the window) stops a computer move in progress; nothing of it reaches "
               "the new board.</li>\n"
               "<li>The setup grid keeps what you typed however you close the setup: the next new "
               "game uses it.</li>\n"
               "<li>While the board setup is open, the game window waits: nothing you do to it "
               "counts, and a resize meanwhile starts one new game when the setup closes.</li>\n"
               "<li>A very long count text (a large paste, say) is kept whole; beyond 1,000 "
               "characters it is edited around the cursor, and part of it cannot be "
               "selected.</li>\n"
               "<li>The window cannot be made smaller than its first size, so every control and "
               "token stays visible, unless the screen itself is smaller.</li>\n</ul>\n"

               "<h2>About NIM</h2>\n"
               "<p>NIM, version %2, made by the NIM developers.</p>\n"
               "<p>NIM is free software under the MIT License: you may use, copy, change and share "
               "it; it comes without any warranty.</p>\n"
               "<p>Report a problem at <a href=\"%3\">%3</a>.</p>\n")
        .arg(KeyTable(), version.toHtmlEscaped(), issues,
             RadioGroupHelp(
                 PlayTypeCaption, "decides what the last token means", PlayTypeItems,
                 {"whoever takes the last token wins.", "whoever takes the last token loses."}),
             RadioGroupHelp(PlayersCaption, "chooses who plays", PairingItems,
                            {"two people take turns at the same computer.",
                             "you play the computer, and the computer opens every game.",
                             "you play the computer, and you open every game."}),
             Bold(TakeCaption), Bold(NewGameCaption), Bold(RestoreCaption));
}
