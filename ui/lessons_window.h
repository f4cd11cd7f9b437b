// TLessonsWindow: "NIM lessons", a window of its own beside the game with the lessons
// (game/lessons.h) and the quiz. An accessible list holds the lessons in order, each item its
// title and, once done, "done"; below it the selected lesson's heading and text, "Start lesson" and
// a line that tells how the lesson's last game went (`Lesson 3 done.`, or that it is not done yet).
// Below those, "Quiz" runs a round of the quiz in the same place (ui/quiz_panel.h); choosing a
// lesson in the list shows the lessons again.
//
// It is a TSideWindow: Escape closes it, and so does the key that opens it; closed, it hands the
// keyboard back to the game. Its owner makes it on first use and shows it without giving it the
// keyboard. The window only asks for a lesson to start (StartLessonClicked): the owner starts the
// game through its own controls, and tells the window how the lesson's game ended
// (LessonFinished). The progress (the lessons done and the quiz's best round) comes from the
// settings when the window is made, and each change goes back to them; without settings it lasts
// as long as the window.
#pragma once

#include <cstdint>
#include <optional>

#include "game/game_outcome.h"
#include "store/user_settings.h"
#include "ui/side_window.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class TQuizPanel;

class TLessonsWindow : public TSideWindow {
    Q_OBJECT
  public:
    // A top-level window owned by (and deleted with) owner. quizSeed: for the quiz's draws.
    TLessonsWindow(TUserSettings* settings, QWidget* owner,
                   std::optional<std::uint32_t> quizSeed = std::nullopt);

    // The game of lesson ended with outcome: the lesson is done when the learner won it without
    // help (LessonDone), and then the list says so and the next lesson is selected. Returns the
    // line the window now shows.
    QString LessonFinished(int lesson, const TGameOutcome& outcome);

    bool Done(int lesson) const;
    // The lesson selected in the list last, from 0, whose text is shown.
    int SelectedLesson() const;

    QListWidget* List() const { return list_; }
    QLabel* Heading() const { return heading_; }
    QLabel* Text() const { return text_; }
    QPushButton* StartButton() const { return start_; }
    QLabel* Status() const { return status_; }
    QPushButton* QuizButton() const { return quizButton_; }
    TQuizPanel* Quiz() const { return quiz_; }
    // Whether the quiz stands where the selected lesson does.
    bool ShowsQuiz() const;

  signals:
    void StartLessonClicked(int lesson);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void KeepRoomForLongestLesson(QWidget& page);
    void ShowListItem(int lesson);
    void SelectLesson(int lesson);
    void ShowLesson(int lesson);
    void StartQuiz();
    void KeepBestRound(int rightAnswers);

    TUserSettings* settings_;
    TLessonProgress progress_;
    int shownLesson_ = 0;    // the lesson selected last, whose text is shown
    int listRowHeight_ = 0;  // of an item of one line
    QListWidget* list_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* quizButton_ = nullptr;
    TQuizPanel* quiz_ = nullptr;
};
