// The lessons' words, found by each lesson's key. A text names the board's numbers as they are (row
// 1 is the top row); where it names the winning moves it names all of them, as the lesson's claims
// do.
#include "ui/lesson_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/lessons.h"

namespace {

// The words of one lesson in English. Title and Text are C strings because
// QCoreApplication::translate() takes them so, and looks a translation up by the English text
// itself. They are kept untranslated here and translated on each call of TLessonTexts::Title() or
// Text(), so the table can be constexpr and does not depend on an application or a translator
// being there.
struct TLessonWords {
    // Equal to the Key of the lesson in Lessons() that these words belong to; it is compared by
    // its characters and is not shown to the player.
    std::string_view Key;
    const char* Title;
    const char* Text;
};

// The entries are found by Key, so their order need not be that of Lessons(). The array's size is
// fixed: a new lesson needs the 12 raised along with its entry, and a size larger than the list
// would leave entries with null texts. QT_TRANSLATE_NOOP only marks a text for the translation
// tools; its context must stay the "TLessonTexts" that Title() and Text() pass, or the lookup
// misses and the English shows. A text quotes its board's numbers, as in "Five rows": 3, 4, 5, 6
// and 7 give 00011, so row 4 goes from 6 to 5. A changed board needs its text changed too.
constexpr std::array<TLessonWords, 12> Words{{
    {"one-row", QT_TRANSLATE_NOOP("TLessonTexts", "One row"),
     QT_TRANSLATE_NOOP("TLessonTexts",
                       "A single row of 6 tokens, and whoever takes the last token wins. A move "
                       "takes one or more tokens from one row, and it may take the whole row. So "
                       "the game is yours in one move: take 6 from row 3.")},
    {"two-rows", QT_TRANSLATE_NOOP("TLessonTexts", "Two rows"),
     QT_TRANSLATE_NOOP("TLessonTexts",
                       "Two equal rows are lost for the player to move: whatever the other player "
                       "takes from one row, you take as many from the other, and the last token is "
                       "yours. Here the rows hold 5 and 3 tokens, so make them equal: take 2 from "
                       "row 1. Then copy every move of the computer in the other row.")},
    {"three-rows", QT_TRANSLATE_NOOP("TLessonTexts", "Three rows"),
     QT_TRANSLATE_NOOP(
         "TLessonTexts",
         "Rows of 1, 2 and 3 tokens are lost for the player to move: every move there "
         "lets the other player leave two equal rows and nothing else. So make 1, 2 "
         "and 3: take 2 from row 3. Then answer the computer by leaving two equal "
         "rows, and copy its moves from there.")},
    {"groups", QT_TRANSLATE_NOOP("TLessonTexts", "Groups of 1, 2 and 4"),
     QT_TRANSLATE_NOOP("TLessonTexts",
                       "Every row is a sum of groups of 4, 2 and 1 tokens: 7 is 4 + 2 + 1, 5 is "
                       "4 + 1 and 3 is 2 + 1. Two groups of the same size cancel each other out, "
                       "and a position where every size comes an even number of times is lost for "
                       "the player to move. Here the 4s and the 2s come in pairs, but there are "
                       "three 1s. Take a single token from any row to pair them: take 1 from row "
                       "1, 2 or 3.")},
    {"binary", QT_TRANSLATE_NOOP("TLessonTexts", "Binary"),
     QT_TRANSLATE_NOOP("TLessonTexts",
                       "The groups are the digits of a row's size in binary, as the coach writes "
                       "them: 6 is 00110, a 4 and a 2. The nim-sum has a 1 in each column that "
                       "holds an odd number of 1s; here it is 00111. A nim-sum of 0, every column "
                       "even, is lost for the player to move. Find a move that makes every column "
                       "even; the coach beside the board shows the rows and their nim-sum after "
                       "every move.")},
    {"leftmost-column", QT_TRANSLATE_NOOP("TLessonTexts", "The leftmost odd column"),
     QT_TRANSLATE_NOOP(
         "TLessonTexts",
         "When several columns are odd, look at the leftmost of them: the row to take "
         "from must have a 1 there. Here the nim-sum is 01111, and only row 1 (9, "
         "01001) has a 1 in the column of 8, so exactly one move wins. Row 1 must "
         "become 00110, which is 6: take 3 from row 1.")},
    {"five-rows", QT_TRANSLATE_NOOP("TLessonTexts", "Five rows"),
     QT_TRANSLATE_NOOP("TLessonTexts",
                       "Five rows are played the same way: write each row in binary and make every "
                       "column even. On 3, 4, 5, 6 and 7 the nim-sum is 00011, and its leftmost 1 "
                       "is in the column of 2. Three rows have a 1 there, and each gives one "
                       "winning move: take 3 from row 1, 1 from row 4 or 3 from row 5.")},
    {"large-board", QT_TRANSLATE_NOOP("TLessonTexts", "A large board"),
     QT_TRANSLATE_NOOP(
         "TLessonTexts",
         "Rows of up to 30 tokens need five binary digits (30 is 11110), and the rule "
         "stays the same: after each of your moves the nim-sum must be 0. The game is "
         "long and the computer does not err, so check the columns before every "
         "move. The coach (C) shows them whenever you want.")},
    {"last-taker-loses", QT_TRANSLATE_NOOP("TLessonTexts", "Last token taker loses"),
     QT_TRANSLATE_NOOP(
         "TLessonTexts",
         "Now whoever takes the last token loses. While two or more rows hold two or "
         "more tokens, nothing changes: leave a nim-sum of 0, here by taking 2 from "
         "row 1. Only at the end does the play change: once only one row holds two or "
         "more tokens, leave an odd number of rows with one token. The next lessons "
         "show that end game.")},
    {"end-game", QT_TRANSLATE_NOOP("TLessonTexts", "The end game"),
     QT_TRANSLATE_NOOP(
         "TLessonTexts",
         "When at most one row holds two or more tokens, the nim-sum no longer "
         "decides: count the rows with one token instead. Leave an odd number of them "
         "and nothing else, and the computer will have to take the last token. Here "
         "take 5 from row 4 to leave three single tokens; taking all 6, as the "
         "nim-sum would, leaves two and loses.")},
    {"single-tokens", QT_TRANSLATE_NOOP("TLessonTexts", "Many single tokens"),
     QT_TRANSLATE_NOOP("TLessonTexts",
                       "Rows of one token count in the nim-sum like any other: here the three "
                       "single tokens give 00001, and rows 4 and 5 cancel out. So any move that "
                       "takes one token leaves a nim-sum of 0 with two larger rows still on the "
                       "board: take 1 from any row. When the computer leaves only one row of two "
                       "or more tokens, count the single tokens and leave an odd number of them.")},
    {"large-last-taker-loses", QT_TRANSLATE_NOOP("TLessonTexts", "A large board, last taker loses"),
     QT_TRANSLATE_NOOP("TLessonTexts",
                       "A large board where the last taker loses, against a computer that does not "
                       "err. Play by the nim-sum while two or more rows hold two or more tokens, "
                       "then count the rows with one token once only one larger row is left. The "
                       "switch comes once, and playing on by the nim-sum there loses.")},
}};

// Goes from the lesson's place to its key in Lessons(), then from the key to its words. A place
// outside the list makes at() throw std::out_of_range; a negative one does too, since the cast
// turns it into a huge index.
const TLessonWords& WordsOf(int lesson) {
    const std::string_view key = Lessons().at(static_cast<std::size_t>(lesson)).Key;
    // Needs an entry in Words for each key in Lessons(), as the entry found is returned by
    // reference without a fallback. The reference stays valid, since Words lasts as long as the
    // program.
    return *std::find_if(Words.begin(), Words.end(),
                         [key](const TLessonWords& words) { return words.Key == key; });
}

}  // namespace

// Translated anew at each call, so it follows the translators installed at that moment; where none
// has the text, translate() gives back the English.
QString TLessonTexts::Title(int lesson) {
    return QCoreApplication::translate("TLessonTexts", WordsOf(lesson).Title);
}

// Looked up like the title, in the same context. The English text is the lookup key, so any edit
// to it, even of a comma, parts it from its existing translations until those are updated.
QString TLessonTexts::Text(int lesson) {
    return QCoreApplication::translate("TLessonTexts", WordsOf(lesson).Text);
}

// The done form is a whole pattern of its own rather than an ending joined on, so a translation
// can place the word where its language wants it. The number is made a QString to use the arg()
// that fills both places in one pass: a "%1" inside a title would stay as it is. Lesson 0 is
// numbered 1.
QString TLessonTexts::ListItem(int lesson, bool done) {
    return (done ? tr("%1. %2, done") : tr("%1. %2"))
        .arg(QString::number(lesson + 1), Title(lesson));
}

// Filled in one pass like the list's item, with the number again one above the lesson's place.
QString TLessonTexts::Heading(int lesson) {
    return tr("Lesson %1: %2").arg(QString::number(lesson + 1), Title(lesson));
}

// The space and the dot in front belong to the translated text, so a translation must keep them
// for the mark to stand apart from what precedes it.
QString TLessonTexts::AboutLineMark(int lesson) {
    return tr(" · Lesson %1").arg(lesson + 1);
}

// LessonFinished() in the lessons window shows this line and also returns it to its caller.
QString TLessonTexts::DoneLine(int lesson) {
    return tr("Lesson %1 done.").arg(lesson + 1);
}

// Names no lesson, as the same line serves them all. The lessons window reserves the height of its
// status line by this text, so it should stay the longer of the two outcome lines, in translations
// too.
QString TLessonTexts::NotYetLine() {
    return tr("Not yet: win without a hint or undo to finish the lesson.");
}

// The button takes its caption from here, so a text that names the button through this function
// cannot differ from it.
QString TLessonTexts::StartCaption() {
    return tr("Start lesson");
}

QString TLessonTexts::QuizCaption() {
    return tr("Quiz");
}
