// The lessons window through the game window, as a player uses it: P makes it on first use; Start
// lesson types the lesson's counts into the setup grid, chooses Human vs. Computer and the play
// type and starts one game, against the Perfect computer while the chosen level stays chosen, the
// lesson in the about line and heard first; any other new game ends the lesson. A win without help
// marks the lesson done, in the list and in the settings a restart reads; a hinted win and a loss
// do not. The quiz judges every answer by the position's analysis, explains it, counts a round of
// ten answered by keys or buttons, and keeps its best round.
#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "game/game_tree.h"
#include "game/lessons.h"
#include "store/user_data.h"
#include "ui/coach_window.h"
#include "ui/lessons_window.h"
#include "ui/quiz_panel.h"
#include "ui/quiz_texts.h"
#include "window_fixture.h"

namespace {

TGameTree& Tree() {
    static TGameTree tree;
    return tree;
}

class LessonsWindowTest : public KeptDataTest {
  protected:
    TLessonsWindow& Lessons() const { return *form->LessonsWindow(); }

    TLessonsWindow& OpenLessons() {
        if (form->LessonsWindow() == nullptr || !Lessons().isVisible()) {
            GameKey(Qt::Key_P);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&Lessons()));
        }
        return Lessons();
    }

    // A key for the game: the game window is the active one again first (the offscreen platform
    // makes every window it shows the active one).
    void GameKey(Qt::Key key) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    // A key in the lessons window, which the player has gone over to.
    void LessonsKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        Lessons().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Lessons(); }));
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void ChooseLesson(int lesson) {
        QListWidget* list = OpenLessons().List();
        const QRect item = list->visualItemRect(list->item(lesson));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_EQ(Lessons().SelectedLesson(), lesson);
    }

    void StartLesson(int lesson) {
        ChooseLesson(lesson);
        QTest::mouseClick(Lessons().StartButton(), Qt::LeftButton);
    }

    // Takes count tokens of row by its key, then waits for the computer's reply.
    void Take(int row, int count) {
        for (int token = 0; token < count; ++token) {
            GameKey(static_cast<Qt::Key>(Qt::Key_1 + row));
        }
        GameKey(Qt::Key_T);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Game().ComputerMoving(); }));
    }

    // Plays the game tree's first winning move, each turn, to the end.
    void WinByTheTree() {
        const bool loses = form->Game().State().LastTakerLoses;
        while (Result().isEmpty()) {
            const std::vector<TWinningMove> moves = Tree().WinningMoves(Sizes(), loses);
            ASSERT_FALSE(moves.empty()) << "the learner's position is lost";
            ASSERT_NO_FATAL_FAILURE(Take(moves.front().Row, moves.front().Count));
        }
    }
};

TEST_F(LessonsWindowTest, StartLessonSetsTheControlsAndStartsItsGame) {
    form->SetComputerStrength(TComputerStrength::Fair);
    EXPECT_EQ(form->LessonsWindow(), nullptr) << "made only when first shown";
    TLessonsWindow& lessons = OpenLessons();
    EXPECT_EQ(lessons.windowTitle(), "NIM lessons");
    EXPECT_FALSE(lessons.isModal());
    ASSERT_EQ(lessons.List()->count(), static_cast<int>(::Lessons().size()));
    EXPECT_EQ(lessons.List()->item(2)->text(), "3. Three rows");
    EXPECT_EQ(lessons.List()->accessibleName(), "Lessons");

    ChooseLesson(2);
    EXPECT_EQ(lessons.Heading()->text(), "Lesson 3: Three rows");
    EXPECT_TRUE(lessons.Text()->text().startsWith("Rows of 1, 2 and 3 tokens"));
    const QStringList spoken = Spoken([&] { StartLesson(2); });
    EXPECT_EQ(spoken, QStringList{"Lesson 3: Three rows. 8 tokens on the board. Your turn Human"})
        << "one game started, its lesson heard first";
    for (int row = 0; row < NbrRows; ++row) {
        EXPECT_EQ(setup.CountText(row), std::to_string(::Lessons()[2].Board[row]));
    }
    EXPECT_EQ(form->PlayerGrp->ItemIndex(), 2);
    EXPECT_EQ(form->TypeRGrp->ItemIndex(), 0);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 2, 5, 0, 0}));
    EXPECT_EQ(form->PlayList->count(), 0);
    EXPECT_EQ(form->HumanRGrp->title(), "Your turn Human");
    EXPECT_EQ(form->LessonInPlay(), 2);
    EXPECT_EQ(form->Game().Strength(), TComputerStrength::Perfect);
    EXPECT_EQ(form->ComputerStrength(), TComputerStrength::Fair) << "the chosen level is kept";
    EXPECT_TRUE(AboutLine().endsWith(" · Lesson 3")) << AboutLine().toStdString();
    EXPECT_FALSE(AboutLine().contains("Fair"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }))
        << "the keys play the lesson's game";

    // "Last token taker loses" in its own lessons; the lesson on binary opens the coach.
    StartLesson(9);
    EXPECT_EQ(form->TypeRGrp->ItemIndex(), 1);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 1, 0, 6, 0}));
    EXPECT_TRUE(AboutLine().endsWith(" · Lesson 10"));
    EXPECT_EQ(form->Coach(), nullptr);
    StartLesson(4);
    EXPECT_EQ(form->TypeRGrp->ItemIndex(), 0);
    ASSERT_NE(form->Coach(), nullptr);
    EXPECT_TRUE(form->Coach()->isVisible());

    // Any other new game ends the lesson; the level chosen plays again.
    Take(0, 1);
    QTest::mouseClick(form->RestoreBtn, Qt::LeftButton);
    EXPECT_EQ(form->LessonInPlay(), std::nullopt);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{6, 5, 4, 0, 0}))
        << "the grid as the lesson left it";
    EXPECT_EQ(form->Game().Strength(), TComputerStrength::Fair);
    EXPECT_TRUE(AboutLine().endsWith(" · Computer: Fair"));
    EXPECT_TRUE(lessons.Status()->isHidden()) << "nothing said of a lesson left";

    // While the setup dialog is open nothing acts on the game, a press through assistive
    // technology (which modality does not stop) included.
    QTimer::singleShot(0, &setup, [&] {
        lessons.StartButton()->click();
        EXPECT_EQ(form->LessonInPlay(), std::nullopt);
        setup.close();
    });
    QTest::mouseClick(form->NewGameBtn, Qt::LeftButton);
    EXPECT_EQ(form->LessonInPlay(), std::nullopt);

    // The board's context menu shows the window open, and closes it.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
    QTest::keyClick(form.get(), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = form->findChild<QMenu*>(QStringLiteral("BoardMenu"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    const auto item = std::find_if(items.begin(), items.end(),
                                   [](const QAction* a) { return a->text() == "Lessons"; });
    ASSERT_NE(item, items.end());
    EXPECT_TRUE((*item)->isChecked());
    (*item)->trigger();
    CloseMenu(menu);
    EXPECT_FALSE(lessons.isVisible());
}

TEST_F(LessonsWindowTest, AWinWithoutHelpIsDoneAndARestartFindsItSo) {
    StartLesson(1);
    QStringList spoken;
    ASSERT_NO_FATAL_FAILURE(spoken = Spoken([&] { WinByTheTree(); }));
    EXPECT_EQ(Result(), "Human wins!");
    ASSERT_FALSE(spoken.isEmpty());
    EXPECT_TRUE(spoken.back().endsWith("Human wins! Lesson 2 done."))
        << spoken.back().toStdString();
    EXPECT_EQ(Lessons().Status()->text(), "Lesson 2 done.");
    EXPECT_TRUE(Lessons().Done(1));
    EXPECT_EQ(Lessons().List()->item(1)->text(), "2. Two rows, done");
    EXPECT_EQ(Lessons().SelectedLesson(), 2) << "the next lesson";
    EXPECT_EQ(Lessons().Heading()->text(), "Lesson 3: Three rows");

    // By keyboard in the window, from Start lesson, which the click left with the keyboard: the
    // list takes it at the selected lesson.
    ASSERT_EQ(Lessons().focusWidget(), Lessons().StartButton());
    LessonsKey(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(Lessons().List()->hasFocus());
    LessonsKey(Qt::Key_Down);
    EXPECT_EQ(Lessons().SelectedLesson(), 3);
    LessonsKey(Qt::Key_Tab);
    LessonsKey(Qt::Key_Space);
    EXPECT_EQ(form->LessonInPlay(), 3);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{7, 5, 3, 0, 0}));

    Run();
    EXPECT_EQ(form->LessonsWindow(), nullptr);
    EXPECT_EQ(OpenLessons().List()->item(1)->text(), "2. Two rows, done");
    EXPECT_FALSE(Lessons().Done(0));
    EXPECT_EQ(Lessons().SelectedLesson(), 0) << "the first lesson not done";
}

// Hinted, or lost: the lesson stays open, selected to try again, and no restart finds it done.
TEST_F(LessonsWindowTest, AHintedWinOrALossLeavesTheLessonOpen) {
    const std::string notYet = "Not yet: win without a hint or undo to finish the lesson.";
    StartLesson(0);
    GameKey(Qt::Key_H);
    GameKey(Qt::Key_T);
    ASSERT_EQ(Result(), "Human wins!");
    EXPECT_EQ(Lessons().Status()->text().toStdString(), notYet);
    EXPECT_EQ(Lessons().List()->item(0)->text(), "1. One row");

    StartLesson(2);
    ChooseLesson(5);
    Take(0, 1);  // 0, 2, 5: the computer wins from here
    while (Result().isEmpty()) {
        const std::array<int, NbrRows> sizes = Sizes();
        const int row = static_cast<int>(
            std::find_if(sizes.begin(), sizes.end(), [](int size) { return size > 0; }) -
            sizes.begin());
        ASSERT_NO_FATAL_FAILURE(Take(row, 1));
    }
    ASSERT_EQ(Result(), "Computer wins again!");
    EXPECT_EQ(Lessons().Status()->text().toStdString(), notYet);
    EXPECT_EQ(Lessons().SelectedLesson(), 2) << "the lesson played, to try again";
    EXPECT_FALSE(Lessons().Done(2));

    Run();
    EXPECT_FALSE(OpenLessons().Done(0));
    EXPECT_FALSE(Lessons().Done(2));
}

struct TWhyCase {
    std::array<int, NbrRows> Sizes;
    bool LastTakerLoses;
    const char* Why;
};

TEST(QuizTextsTest, WhyComesFromTheAnalysis) {
    const TWhyCase cases[] = {
        {{3, 4, 5, 0, 0},
         false,
         "The nim-sum is 00010, not 0: the player to move wins by taking 2 from row 1."},
        {{1, 2, 3, 0, 0}, false, "Every column is even: every move loses."},
        {{2, 2, 7, 7, 0}, true, "Every column is even: every move loses."},
        {{0, 7, 2, 2, 1},
         true,
         "The nim-sum is 00110, not 0: the player to move wins by taking 6 from row 2."},
        {{1, 1, 0, 6, 0},
         true,
         "Last token taker loses, and at most one row holds two or more tokens: the player to "
         "move wins by taking 5 from row 4, which leaves an odd number of rows with one token."},
        {{1, 0, 1, 1, 1},
         true,
         "Last token taker loses, and at most one row holds two or more tokens: the player to "
         "move wins by taking 1 from row 1, which leaves an odd number of rows with one token."},
        {{1, 1, 1, 0, 0},
         true,
         "Last token taker loses, and no row holds two or more tokens: every move leaves an even "
         "number of rows with one token, and loses."},
    };
    for (const TWhyCase& c : cases) {
        EXPECT_EQ(TQuizTexts::Why(AnalysePosition(c.Sizes, c.LastTakerLoses)), c.Why);
    }
}

// Three rounds: by keys with three wrong answers, by buttons all right, then a worse one; the best
// round is kept, and found again by the next run.
TEST_F(LessonsWindowTest, TheQuizJudgesByTheAnalysisAndKeepsItsBestRound) {
    TLessonsWindow& lessons = OpenLessons();
    TQuizPanel& quiz = *lessons.Quiz();
    const auto playRound = [&](int wrong, bool byKeys) {
        QTest::mouseClick(lessons.QuizButton(), Qt::LeftButton);
        ASSERT_TRUE(lessons.ShowsQuiz());
        for (int number = 1; number <= TQuiz::QuestionsPerRound; ++number) {
            const TQuizQuestion question = quiz.Quiz().Question();
            const bool wins = Tree().MoverWins(question.Sizes, question.LastTakerLoses);
            const QStringList asked = quiz.Lines();
            ASSERT_EQ(asked.size(), 4);
            EXPECT_EQ(asked[0], QStringLiteral("Question %1 of 10").arg(number));
            EXPECT_EQ(asked[1], TQuizTexts::Rows(question));
            EXPECT_EQ(asked[2],
                      question.LastTakerLoses ? "Last token taker loses" : "Last token taker wins");
            EXPECT_EQ(asked[3], "Can the player to move win?");
            if (byKeys) {
                LessonsKey(Qt::Key_Return);  // no Next before the answer
                EXPECT_EQ(quiz.Quiz().QuestionNumber(), number);
            }
            const bool answer = number <= wrong ? !wins : wins;
            if (byKeys) {
                LessonsKey(answer ? Qt::Key_Y : Qt::Key_N);
                LessonsKey(answer ? Qt::Key_N : Qt::Key_Y);  // one answer a question
            } else {
                QTest::mouseClick(answer ? quiz.YesButton() : quiz.NoButton(), Qt::LeftButton);
            }
            const QStringList answered = quiz.Lines();
            ASSERT_GE(answered.size(), 6);
            EXPECT_EQ(answered[4], answer == wins ? "Right." : "Not quite.");
            EXPECT_EQ(answered[5],
                      TQuizTexts::Why(AnalysePosition(question.Sizes, question.LastTakerLoses)));
            if (number < TQuiz::QuestionsPerRound) {
                if (byKeys) {
                    LessonsKey(Qt::Key_Return);
                } else {
                    QTest::mouseClick(quiz.NextButton(), Qt::LeftButton);
                }
            }
        }
    };
    ASSERT_NO_FATAL_FAILURE(playRound(3, true));
    EXPECT_EQ(quiz.Lines().mid(6), (QStringList{"7 of 10 right.", "Best: 7 of 10."}));
    ASSERT_NO_FATAL_FAILURE(playRound(0, false));
    EXPECT_EQ(quiz.Lines().mid(6), (QStringList{"10 of 10 right.", "Best: 10 of 10."}));
    ASSERT_NO_FATAL_FAILURE(playRound(5, false));
    EXPECT_EQ(quiz.Lines().mid(6), (QStringList{"5 of 10 right.", "Best: 10 of 10."}));
    EXPECT_FALSE(quiz.NextButton()->isEnabled()) << "no eleventh question";

    ChooseLesson(3);
    EXPECT_FALSE(lessons.ShowsQuiz()) << "a lesson chosen shows the lessons again";
    Run();
    EXPECT_EQ(OpenLessons().Quiz()->BestRound(), 10);
}

}  // namespace
