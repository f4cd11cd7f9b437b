// The help text. The keys come from MainWindowKeys(), so the help lists exactly the keys the
// main window answers; the controls' captions and items come from ui/game_texts.h, where the
// window takes them; the rest is prose, one translated text a heading or paragraph (context
// "THelpText"), its inline markup (<b>, <tt>) left for the translator to keep.
#include "ui/help_text.h"

#include <QCoreApplication>

#include "ui/game_texts.h"
#include "ui/key_table.h"
#include "ui/key_texts.h"
#include "ui/lesson_texts.h"
#include "ui/quiz_texts.h"

namespace {

// Blanks kept as written: a described text may hold two in a row.
QString Escaped(const QString& text) {
    // Escaping comes before the span is added; the other way round, the span's own angle brackets
    // would be turned into visible text.
    const QString escaped = text.toHtmlEscaped();
    // HTML shows a run of blanks as one. The pairing "Human 1 vs.  Human 2" holds two, so it gets
    // the span and matches the window's caption; a text with single blanks only goes back without
    // it.
    return escaped.contains(u"  "_qs)
               ? QStringLiteral("<span style=\"white-space: pre-wrap\">%1</span>").arg(escaped)
               : escaped;
}

// One of the window's captions, as the window shows it.
QString Bold(const QString& caption) {
    // The caption is escaped here, so callers pass it as plain text. What comes back is HTML,
    // ready to be put into a paragraph, and must not go through Escaped a second time.
    return QStringLiteral("<b>%1</b>").arg(Escaped(caption));
}

// Takes the text as HTML and puts it in as it stands; a heading that held an ampersand or an angle
// bracket would have to be escaped by its caller.
QString Heading(const QString& text) {
    return QStringLiteral("<h2>%1</h2>\n").arg(text);
}

// Does not escape its text, because the prose brings its own <b> and <tt>. Plain text from
// elsewhere therefore has to be made HTML before it gets here, as Bold does for captions and About
// for the version. Place markers must be filled before the call too, since the .arg() calls in the
// sections below belong to the translated text and not to the finished paragraph.
QString Paragraph(const QString& text) {
    return QStringLiteral("<p>%1</p>\n").arg(text);
}

// The items are HTML already, like the text of a paragraph, so RadioGroupHelp can hand over
// entries with bold names. An empty list would still give the opening and closing tags.
QString List(const QStringList& items) {
    QString list = QStringLiteral("<ul>\n");
    for (const QString& item : items) {
        list += QStringLiteral("<li>%1</li>\n").arg(item);
    }
    return list + QStringLiteral("</ul>\n");
}

// A radio group: its caption in bold and what it chooses, then its items, each in bold with what
// it means; one meaning for each item.
QString RadioGroupHelp(const QString& chooses, const QStringList& items,
                       const QStringList& meanings) {
    // Items and meanings are paired by position alone, so the two lists must be equally long and
    // in the same order. This checks only the length, and only in builds that keep assertions.
    Q_ASSERT(items.size() == meanings.size());
    QStringList entries;
    // Stops at the end of the shorter list, so that a build without assertions does not read past
    // either one; the entries left over are then not listed.
    for (qsizetype item = 0; item < items.size() && item < meanings.size(); ++item) {
        // The joint of name and meaning is translated as well, since a language may want a blank
        // before the colon or another sign. Both values go in with one arg() call, so a percent
        // sign in the first cannot be taken for the place of the second.
        entries << QCoreApplication::translate("THelpText", "%1: %2")
                       .arg(Bold(items[item]), meanings[item]);
    }
    return Paragraph(chooses) + List(entries);
}

QString KeyTable() {
    QString rows;
    // One table row for each binding, in the order of the key table: a key added there appears
    // here without a change in this file. Only the two cells are escaped, as the tags around them
    // have to stay tags.
    for (const TKeyBinding& binding : MainWindowKeys()) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(Escaped(KeysLabelText(binding)), Escaped(KeyHelpText(binding)));
    }
    // The headings and the finished rows go in with a single arg() call. Filled one after another,
    // a "%2" or "%3" inside a text already put in would be taken for a place marker and replaced.
    return QStringLiteral(
               "<table cellpadding=\"3\">\n"
               "<tr><th align=\"left\">%1</th><th align=\"left\">%2</th></tr>\n%3</table>\n")
        .arg(QCoreApplication::translate("THelpText", "Keys"),
             QCoreApplication::translate("THelpText", "What they do"), rows);
}

// The coach's method, for a newcomer: the rows in binary, the nim-sum, every column made even; and
// the end game of "Last token taker loses".
QString HowToWin() {
    // An example of the method: rows of 3, 4 and 5 are 011, 100 and 101, and their nim-sum is 010.
    // Taking 2 from the row of 3 leaves 001, 100 and 101, where each column is even. For the other
    // play type, rows of 1, 1 and 4 are won by taking 3 from the last: three rows with one token
    // remain, an odd number. The two paragraphs stay separate texts, as only the second needs a
    // caption put in.
    return Heading(QCoreApplication::translate("THelpText", "How to win")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "Write each row's count of tokens in binary, the rows one under the other, so that "
               "each column holds the digits of one value. The nim-sum is 1 in every column that "
               "holds an odd number of ones, and 0 in the others. Make every column even: take "
               "tokens from one row so that the nim-sum becomes 0, and do it again after each move "
               "of the other player, until the last token is yours.")) +
           Paragraph(QCoreApplication::translate(
                         "THelpText",
                         "With %1, play the same way until no more than one row holds two or more "
                         "tokens; from then on, leave an odd number of rows with one token, so "
                         "that the other player has to take the last one.")
                         .arg(Bold(TGameTexts::PlayTypeItem(true))));
}

QString Rules() {
    // The meanings are written here while the items come from TGameTexts, so their order is a rule
    // to keep: first the last taker wins, then loses, as PlayTypeItems() gives them; for the
    // players, two people, then the computer opening, then you opening, to match Pairings. A
    // change of order there must be repeated here, or a name gets another's meaning without the
    // assertion noticing.
    return Heading(QCoreApplication::translate("THelpText", "The rules")) +
           RadioGroupHelp(
               QCoreApplication::translate("THelpText", "%1 decides what the last token means:")
                   .arg(Bold(TGameTexts::PlayTypeCaption())),
               TGameTexts::PlayTypeItems(),
               {QCoreApplication::translate("THelpText", "whoever takes the last token wins."),
                QCoreApplication::translate("THelpText", "whoever takes the last token loses.")}) +
           RadioGroupHelp(
               QCoreApplication::translate("THelpText", "%1 chooses who plays:")
                   .arg(Bold(TGameTexts::PlayersCaption())),
               TGameTexts::PairingItems(),
               {QCoreApplication::translate("THelpText",
                                            "two people take turns at the same computer."),
                QCoreApplication::translate(
                    "THelpText", "you play the computer, and the computer opens every game."),
                QCoreApplication::translate("THelpText",
                                            "you play the computer, and you open every game.")}) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "The computer plays perfectly unless a weaker level is chosen (see Computer "
               "strength below). It shows its move token by token, half a second each; the "
               "window stays usable meanwhile, but tokens and Take wait for your turn. The box "
               "above Take names the player to move, the move log lists every move, and the "
               "result stands on the board. A change of Players or Play type starts a new "
               "game."));
}

QString MouseAndKeyboard() {
    // The captions of Take, New Game and Restore game come in through the markers where the text
    // tells the player to press them. Random Board and the names in the keyboard paragraphs are
    // part of the prose instead, so renaming one of those controls means editing these texts and
    // their translations.
    return Heading(QCoreApplication::translate("THelpText", "Playing with the mouse")) +
           Paragraph(QCoreApplication::translate(
                         "THelpText",
                         "Click the tokens you want to take: they turn silver, and a second click "
                         "turns them blue again. Shift-click marks (or unmarks) every token from "
                         "the last one you clicked without Shift up to this one. All marked "
                         "tokens lie in one row: a click in another row drops the marks of the "
                         "row before. Press %1 to take the marked tokens.")
                         .arg(Bold(TGameTexts::TakeCaption()))) +
           Paragraph(
               QCoreApplication::translate(
                   "THelpText",
                   "%1 opens the board setup: type a count for each row, or press <b>Random "
                   "Board</b> (0 to 10 tokens a row), then OK. %2 starts again on the "
                   "board last set up. Resizing the window also starts a new game.")
                   .arg(Bold(TGameTexts::NewGameCaption()), Bold(TGameTexts::RestoreCaption()))) +
           Heading(QCoreApplication::translate("THelpText", "Playing with the keyboard")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "<b>Tab</b> and <b>Shift+Tab</b> move the keyboard focus between Take, New Game, "
               "Play type, Players, the move log and Restore game. <b>Space</b> presses the "
               "button that has the focus. The <b>arrow keys</b> choose within Players and Play "
               "type (which starts a new game) and move through the move log.")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "The game's keys work in the help, coach and statistics windows too, except the "
               "keys these windows use themselves: there <b>Escape</b> closes the window, and "
               "<b>Tab</b>, <b>Space</b>, <b>Return</b> and <b>Enter</b> act within it.")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "<b>Hint</b>: H marks the perfect move in your place and says whether it wins. "
               "<b>Undo</b>: Ctrl+Z takes back the last move; against the computer, it takes "
               "back the computer's reply and your move before it. <b>Redo</b>: Ctrl+Shift+Z or "
               "Ctrl+Y makes the moves taken back again."));
}

QString CoachAndKeys() {
    // Ends with the key table, which the last sentence before it introduces, so nothing should be
    // put between the two. The table follows the key bindings by itself, but the keys named in the
    // prose, such as C and Shift+F10, are typed in and have to be changed by hand with their
    // binding. The place values 16 to 1 cover counts up to 31, enough for the 30 tokens that a row
    // can hold according to the section on unusual input.
    return Heading(QCoreApplication::translate("THelpText", "The coach")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "<b>C</b> opens the coach beside the game, and closes it again. It teaches the "
               "position of the player to move the way it is worked out by hand: a table of the "
               "rows in binary, one column per place value (16, 8, 4, 2, 1), and the nim-sum "
               "below them; the odd columns, those with an odd number of ones, are printed bold "
               "and tinted. A position is won exactly when some move makes every column even: the "
               "coach lists every such move and shows, for each, how its row changes in binary. "
               "With <b>Last token taker loses</b>, once no more than one row holds two or more "
               "tokens, the winning move leaves an odd number of rows with one token instead. It "
               "also says how many more moves the game lasts when the winner ends it as fast as "
               "possible.")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "The coach judges every move: the one your marked tokens would make, before you "
               "press Take, and the last move made, by either player, as a winning move, a "
               "mistake (with the move that would have won) or a move in a position where no move "
               "wins. After a game's end it reviews every move, names the first mistake and "
               "offers to try again from the position before it. Check <b>Show winning moves on "
               "the board</b> to see the tokens each winning move takes framed by a square on "
               "your turn. While the coach is open, a screen reader hears the judgment of each "
               "move before the turn, the judgment of the marked tokens, and the verdict for a "
               "human to move at the end of each move's announcement.")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "A right click on the board or the window's background, the <b>Menu</b> key and "
               "<b>Shift+F10</b> open a menu with New Game and Restore game; Hint, Undo, Redo, "
               "the coach and the lessons; the computer strength (a submenu of the levels, the one "
               "in play checked); and Statistics, Help and Quit, each with its key.")) +
           Paragraph(QCoreApplication::translate("THelpText", "Every key of the game window:")) +
           KeyTable();
}

QString LessonsAndQuiz() {
    // Made once because three of the paragraphs name this button: it is %3 in the first, and %1 in
    // the second and third. Being HTML already, it goes into them without another call of Bold.
    const QString startLesson = Bold(TLessonTexts::StartCaption());
    // The numbers of the markers tie each value to its place, so a translation may move %1 to %4
    // about in the sentence, but the order of the arguments must stay. In the first paragraph they
    // are the two play types, the start button and the pairing in which the human opens, which is
    // why the text can promise that you move first. The last paragraph takes its button names from
    // the quiz's own texts in the same way.
    return Heading(QCoreApplication::translate("THelpText", "Lessons and quiz")) +
           Paragraph(
               QCoreApplication::translate(
                   "THelpText",
                   "<b>P</b> opens the lessons beside the game, and closes them again: chosen "
                   "boards, from one row to a large board, first with %1, then with %2. Each "
                   "lesson tells one idea (equal rows, groups of 1, 2 and 4, binary and the "
                   "nim-sum, the end game of the losing play type) and its goal. %3 types "
                   "its counts into the board setup, chooses %4 and its play type and starts "
                   "the game: you move first, against the Perfect computer whatever the "
                   "level chosen, which applies again from the next game that is not a "
                   "lesson. While a lesson's game is on the board, the status bar names the "
                   "lesson.")
                   .arg(Bold(TGameTexts::PlayTypeItem(false)), Bold(TGameTexts::PlayTypeItem(true)),
                        startLesson, Bold(TGameTexts::PairingItem(TPairing::HumanVsComputer)))) +
           Paragraph(QCoreApplication::translate(
                         "THelpText",
                         "A lesson is done when you win its game without a hint, undo or redo; the "
                         "list then says so and the next lesson is selected. After a lost or "
                         "helped game, %1 tries again. Any other new game ends the lesson.")
                         .arg(startLesson)) +
           Paragraph(QCoreApplication::translate(
                         "THelpText",
                         "The lessons window opens without taking the keyboard from the game. Go "
                         "over to it as to any other window (with a click, or the desktop's key "
                         "for the next window): the keyboard starts on the list, where the arrow "
                         "keys choose a lesson; <b>Tab</b> reaches %1, which <b>Space</b> presses, "
                         "and the keyboard goes back to the game as the lesson starts. <b>P</b> or "
                         "<b>Escape</b> closes the window.")
                         .arg(startLesson)) +
           Paragraph(QCoreApplication::translate(
                         "THelpText",
                         "%1 asks ten questions on boards drawn at random: can the player to move "
                         "win? Answer with %2 or %3 (or the keys <b>Y</b> and <b>N</b>); the quiz "
                         "says whether you were right and why, and %4 (or <b>Return</b>) goes on. "
                         "After the tenth, it shows your score and your best round. NIM keeps the "
                         "lessons done and the best round.")
                         .arg(Bold(TLessonTexts::QuizCaption()), Bold(TQuizTexts::Yes()),
                              Bold(TQuizTexts::No()), Bold(TQuizTexts::Next())));
}

QString StrengthAndStatistics() {
    // The levels and their 85, 60 and 30 are typed into the prose, so a change of the odds has to
    // be made here too. They count the moves chosen as perfect; a random one can turn out perfect
    // as well. For Beginner, in a position with ten moves of which one wins, that makes 30 + 70 /
    // 10 = 37 winning moves in 100. Editing an English text also changes the key of its
    // translation, so it appears in English until the translation is brought up to date.
    return Heading(QCoreApplication::translate("THelpText", "Computer strength")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "The computer plays at one of four levels: <b>Perfect</b> (the default: it never "
               "errs), <b>Strong</b>, <b>Fair</b> and <b>Beginner</b>. At each of its moves "
               "Strong plays the perfect move 85 times in 100, Fair 60 and Beginner 30; otherwise "
               "it makes a move drawn at random from all the moves allowed. <b>L</b> chooses the "
               "next level and <b>Shift+L</b> the level before; in a game against the computer, a "
               "change of level starts a new game, while between two humans it waits for the next "
               "game against the computer. The board's menu chooses a level too, under "
               "<b>Computer strength</b>. While the level is not Perfect, the status bar names it "
               "in a game against the computer, and a screen reader hears it as each such game "
               "starts. A hint always shows the perfect move, whatever the level.")) +
           Heading(QCoreApplication::translate("THelpText", "Statistics")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "NIM keeps a record of finished games: for each pairing, play type and level, the "
               "games played, won and lost, and apart from these the assisted games, in which a "
               "hint, undo or redo was used. Between two humans, Won and Lost are the wins of "
               "Human #1 and of Human #2. A game counts once, when its result first appears; a "
               "game left for a new one does not count. <b>S</b> (or the board's menu) opens the "
               "Statistics window; its <b>Reset</b> button clears the record after asking."));
}

QString KeptFiles() {
    // The file names and folders are plain words in the text, not asked from the code that writes
    // the files; whoever moves a file or keeps another setting has to change this section with it.
    // The <tt> parts are the same in every language and should go through a translation untouched.
    return Heading(QCoreApplication::translate("THelpText", "What NIM remembers")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "The record of games is kept in <tt>~/.local/share/NIM/statistics.txt</tt> (under "
               "<tt>$XDG_DATA_HOME</tt> when it is set); the computer strength, whether the coach "
               "is open and shows the winning moves, the sizes and places of the help, coach and "
               "statistics windows, and the lessons done and the quiz's best round in "
               "<tt>~/.config/NIM/nimgame.conf</tt> (under <tt>$XDG_CONFIG_HOME</tt>). The "
               "pairing, the play type, the window's size and the "
               "board are not remembered: every start is the same.")) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "A record NIM cannot read (damaged, cut off, or written by another program or a "
               "newer NIM) is never deleted: it is kept beside, under the same name followed by "
               "<tt>.damaged-</tt> and the date, and a new record starts. NIM says so once, on "
               "standard error and in the Statistics window. When the record cannot be saved (a "
               "folder that cannot be written), the game plays on and says so once. A setting NIM "
               "cannot read gives its default, and standard error names it."));
}

QString UnusualInput() {
    // Each entry is a text of its own, so one can be added or changed without touching the
    // translation of the others. They build on each other: $1F in the first is 31, and by the
    // second such a row gets 30 tokens while the grid goes on showing $1F. The limits named here
    // are typed in, and have to follow the code that reads the counts.
    return Heading(QCoreApplication::translate("THelpText", "Unusual input")) +
           List({QCoreApplication::translate(
                     "THelpText",
                     "A row count is a whole number, such as <tt>12</tt>, <tt>+4</tt> or "
                     "<tt>-3</tt>, or a hexadecimal one such as <tt>$1F</tt> or <tt>0x1F</tt>. "
                     "Any other text, an empty box included, counts as 8 tokens. A count of 0 or "
                     "less leaves its row empty."),
                 QCoreApplication::translate(
                     "THelpText",
                     "A row holds at most 30 tokens, whatever its count says; the setup grid "
                     "keeps the text as you typed it."),
                 QCoreApplication::translate(
                     "THelpText",
                     "When every count is 0 or less, no game starts: the board says so, Take does "
                     "nothing and the computer does not move."),
                 QCoreApplication::translate(
                     "THelpText",
                     "Take with no token marked is not a move: nothing happens and the turn does "
                     "not pass. After the end of a game, Take does nothing."),
                 QCoreApplication::translate(
                     "THelpText",
                     "Any new game (Restore game, New Game, a change of Players or Play type, a "
                     "resize of the window) stops a computer move in progress; nothing of it "
                     "reaches the new board."),
                 QCoreApplication::translate(
                     "THelpText",
                     "The setup grid keeps what you typed however you close the setup: the next "
                     "new game uses it."),
                 QCoreApplication::translate(
                     "THelpText",
                     "While the board setup is open, the game window waits: nothing you do to it "
                     "counts, and a resize meanwhile starts one new game when the setup closes."),
                 QCoreApplication::translate(
                     "THelpText",
                     "A very long count text (a large paste, say) is kept whole; beyond 1,000 "
                     "characters it is edited around the cursor, and part of it cannot be "
                     "selected."),
                 QCoreApplication::translate(
                     "THelpText",
                     "The window cannot be made smaller than its first size, so every control and "
                     "token stays visible, unless the screen itself is smaller.")});
}

QString About(const QString& version) {
    // The constant is read as Latin-1, so it has to stay within those characters.
    const QString issues = QString::fromLatin1(IssuesAddress);
    // The version comes from the caller as plain text, so it is escaped before it joins the HTML.
    // In the link, %1 stands twice and one arg() fills both, the target and the words shown. A
    // percent sign in the address stays as it is, because arg() does not look again at the text it
    // has just put in.
    return Heading(QCoreApplication::translate("THelpText", "About NIM")) +
           Paragraph(QCoreApplication::translate("THelpText",
                                                 "NIM, version %1, made by the NIM developers.")
                         .arg(version.toHtmlEscaped())) +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "NIM is free software under the MIT License: you may use, copy, change and share "
               "it; it comes without any warranty.")) +
           Paragraph(QCoreApplication::translate("THelpText", "Report a problem at %1.")
                         .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(issues)));
}

}  // namespace

// Joins the sections into one piece of HTML, with no html or body tags around it. The texts are
// translated during the call and nothing is stored, so after a change of language the help has to
// be asked for again. The order carries meaning: Rules points to Computer strength "below", and
// the lessons speak of the nim-sum that HowToWin has explained, so a section that is moved needs
// its references checked.
QString HelpHtml(const QString& version) {
    return QStringLiteral("<h1>NIM</h1>\n") +
           Paragraph(QCoreApplication::translate(
               "THelpText",
               "Five rows of round tokens lie on the board. The players take turns; a turn takes "
               "one or more tokens from a single row.")) +
           HowToWin() + Rules() + MouseAndKeyboard() + CoachAndKeys() + LessonsAndQuiz() +
           StrengthAndStatistics() + KeptFiles() + UnusualInput() + About(version);
}
