// The lessons window's list, the selected lesson, the outcome of a lesson's game, the quiz's place
// and the progress kept.
#include "ui/lessons_window.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "game/lessons.h"
#include "ui/announcer.h"
#include "ui/key_table.h"
#include "ui/key_texts.h"
#include "ui/lesson_texts.h"
#include "ui/quiz_panel.h"
#include "ui/text_lines.h"

namespace {

// The list shows every lesson where the screen has room, and never fewer than this many.
constexpr int FewestListedLessons = 4;

// A line of the lesson's page, its text from the top.
QLabel* NewPageLine(const char* name, QWidget* page) {
    QLabel* line = NewLine(name, page);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return line;
}

int LessonCount() {
    return static_cast<int>(Lessons().size());
}

}  // namespace

// Builds the window from the top down. The order matters: the list's row height is measured before
// its items are sized, the page is laid out before its room is reckoned, and a lesson is selected
// only when the labels and pages that ShowLesson() fills exist. settings may be null.
TLessonsWindow::TLessonsWindow(TUserSettings* settings, QWidget* owner,
                               std::optional<std::uint32_t> quizSeed)
    : TSideWindow(owner), settings_(settings) {
    setObjectName(QStringLiteral("LessonsWindow"));
    setWindowTitle(tr("NIM lessons"));
    setAccessibleName(tr("NIM lessons"));
    // Without settings each lesson gets its own false, because Done() reads the vector with at(),
    // which throws for a missing entry.
    progress_ = settings_ != nullptr
                    ? settings_->LessonProgress()
                    : TLessonProgress{std::vector<bool>(Lessons().size(), false), std::nullopt};

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("LessonList"));
    list_->setAccessibleName(tr("Lessons"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFixedWidth(LineWidth);
    list_->setWordWrap(true);  // a long title takes two lines rather than a scroll bar
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The items are added with their plain text first: ShowListItem() needs listRowHeight_, which
    // can be measured only once there is an item.
    for (int lesson = 0; lesson < LessonCount(); ++lesson) {
        list_->addItem(TLessonTexts::ListItem(lesson, Done(lesson)));
    }
    // Measured before ShowListItem() gives the items size hints of their own; afterwards the row
    // would report that hint instead of its natural height.
    listRowHeight_ = list_->sizeHintForRow(0);
    for (int lesson = 0; lesson < LessonCount(); ++lesson) {
        ShowListItem(lesson);
    }
    // The frame counts twice, for top and bottom: rows of 20 pixels and a frame of 1 give 4 * 20 +
    // 2 * 1 = 82.
    list_->setMinimumHeight(FewestListedLessons * listRowHeight_ + 2 * list_->frameWidth());

    auto* lessonPage = new QWidget(this);
    heading_ = NewPageLine("LessonHeading", lessonPage);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    text_ = NewPageLine("LessonText", lessonPage);
    start_ = new QPushButton(TLessonTexts::StartCaption(), lessonPage);
    start_->setObjectName(QStringLiteral("StartLessonBtn"));
    status_ = NewPageLine("LessonStatus", lessonPage);
    status_->hide();
    auto* lessonLayout = new QVBoxLayout(lessonPage);
    lessonLayout->setContentsMargins(0, 0, 0, 0);
    lessonLayout->addWidget(heading_);
    lessonLayout->addWidget(text_);
    lessonLayout->addWidget(start_, 0, Qt::AlignLeft);
    lessonLayout->addWidget(status_);
    lessonLayout->addStretch(1);
    // Comes after the layout is set and the heading is bold, since it reads the layout's spacing
    // and measures with the labels' fonts.
    KeepRoomForLongestLesson(*lessonPage);
    // The status line tells of an earlier game, so it goes before the new one is asked for.
    connect(start_, &QPushButton::clicked, this, [this] {
        status_->hide();
        emit StartLessonClicked(SelectedLesson());
    });

    quiz_ = new TQuizPanel(quizSeed, LineWidth, this);
    // Set before the signal is connected, so that showing the stored round cannot write it back to
    // the settings.
    quiz_->SetBestRound(progress_.BestQuizRound);
    connect(quiz_, &TQuizPanel::BestRoundChanged, this, &TLessonsWindow::KeepBestRound);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("LessonPages"));
    // The lesson's page must be added first: ShowLesson() returns to it by index 0.
    pages_->addWidget(lessonPage);
    pages_->addWidget(quiz_);

    quizButton_ = new QPushButton(TLessonTexts::QuizCaption(), this);
    quizButton_->setObjectName(QStringLiteral("QuizBtn"));
    quizButton_->setAccessibleDescription(
        tr("Ten questions on boards drawn at random: can the player to move win?"));
    connect(quizButton_, &QPushButton::clicked, this, &TLessonsWindow::StartQuiz);
    connect(quiz_, &TQuizPanel::RoundEnded, quizButton_, [this] { quizButton_->setFocus(); });

    auto* quizRule = new QFrame(this);
    quizRule->setFrameShape(QFrame::HLine);
    quizRule->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(pages_);
    layout->addWidget(quizRule);
    layout->addWidget(quizButton_, 0, Qt::AlignLeft);

    // The selection can also become empty, and then the last lesson stays shown.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (const QList<QListWidgetItem*> selected = list_->selectedItems(); !selected.isEmpty()) {
            ShowLesson(list_->row(selected.front()));
        }
    });
    // Pressing the lesson already selected changes no selection, yet it must bring the lessons
    // back from the quiz. A press on another lesson may run ShowLesson() twice, which does no harm
    // as it sets the same texts again.
    connect(list_, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* item) { ShowLesson(list_->row(item)); });
    // Starts at the first lesson not yet done: with lessons 0 and 1 done it is 2, and with all
    // done it is 0 again.
    const auto firstOpen = std::find(progress_.Done.begin(), progress_.Done.end(), false);
    SelectLesson(firstOpen == progress_.Done.end()
                     ? 0
                     : static_cast<int>(firstOpen - progress_.Done.begin()));

    list_->installEventFilter(this);
    list_->setFocus();  // where the keyboard starts when the player goes over to the window

    for (const QKeySequence& key : KeySequences(KeyBindingOf(TKeyCommand::Lessons))) {
        AddClosingKey(key);
    }
    // Last, because both hints depend on the widgets and minimum heights set above.
    SetFirstSize(sizeHint(), minimumSizeHint());
}

// The keyboard comes to the list at the selected lesson, not at its first item.
bool TLessonsWindow::eventFilter(QObject* watched, QEvent* event) {
    // NoUpdate moves only the current item and leaves the selection alone, so no selectionChanged
    // follows and a quiz on show is not replaced by the lesson. The event is passed on, so the
    // list still handles its focus as usual.
    if (watched == list_ && event->type() == QEvent::FocusIn) {
        list_->selectionModel()->setCurrentIndex(list_->model()->index(shownLesson_, 0),
                                                 QItemSelectionModel::NoUpdate);
    }
    return TSideWindow::eventFilter(watched, event);
}

bool TLessonsWindow::Done(int lesson) const {
    return progress_.Done.at(static_cast<std::size_t>(lesson));
}

// Taken from the lesson shown rather than from the list's selection, so it holds even when nothing
// is selected.
int TLessonsWindow::SelectedLesson() const {
    return shownLesson_;
}

// An item as high as its text takes, wrapped to the list's width.
void TLessonsWindow::ShowListItem(int lesson) {
    QListWidgetItem* item = list_->item(lesson);
    item->setText(TLessonTexts::ListItem(lesson, Done(lesson)));
    // The space Qt's item drawing leaves on each side of the text; without it the text would be
    // measured too wide and could wrap to a line that has no room.
    const int margin =
        list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const int textWidth = LineWidth - 2 * list_->frameWidth() - 2 * margin;
    const QFontMetrics metrics = list_->fontMetrics();
    // The text is measured unwrapped and wrapped, and only the difference is added to the row
    // height, which keeps the style's own padding. With lines of 16 pixels and rows of 20, a title
    // of two lines gives 20 + (32 - 16) = 36.
    const int oneLine = metrics.boundingRect(QRect(0, 0, textWidth, 0), 0, item->text()).height();
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, textWidth, 0), Qt::TextWordWrap, item->text()).height();
    item->setSizeHint({textWidth, listRowHeight_ + std::max(0, wrapped - oneLine)});
}

// The lesson is selected without leading a screen reader away from the game.
void TLessonsWindow::SelectLesson(int lesson) {
    // ShowLesson() is called here as well, so the page is right even if the list reports no
    // change, as when the same lesson is selected again.
    SelectRowQuietly(*list_, lesson);
    ShowLesson(lesson);
}

bool TLessonsWindow::ShowsQuiz() const {
    return pages_->currentWidget() == quiz_;
}

// The lesson's page as high as the longest lesson, with the longest line of how it went, takes it:
// the window keeps its size from lesson to lesson. Measured by the lines' fonts, not laid out.
void TLessonsWindow::KeepRoomForLongestLesson(QWidget& page) {
    int tallest = 0;
    for (int lesson = 0; lesson < LessonCount(); ++lesson) {
        // Heading and text are added up per lesson before comparing: 20 + 200 and 40 + 150 need
        // 220, not the 240 that the tallest of each would give.
        tallest = std::max(tallest, WrappedHeight(*heading_, TLessonTexts::Heading(lesson)) +
                                        WrappedHeight(*text_, TLessonTexts::Text(lesson)));
    }
    // A layout can report a negative spacing when the style has no single value for it. The three
    // gaps below lie between heading, text, button and status line.
    const int spacing = std::max(page.layout()->spacing(), 0);
    page.setMinimumHeight(tallest + start_->sizeHint().height() +
                          WrappedHeight(*status_, TLessonTexts::NotYetLine()) + 3 * spacing);
}

// Leaves the status line alone, so the outcome of a game stays readable when LessonFinished()
// moves on to the next lesson.
void TLessonsWindow::ShowLesson(int lesson) {
    shownLesson_ = lesson;
    heading_->setText(TLessonTexts::Heading(lesson));
    text_->setText(TLessonTexts::Text(lesson));
    pages_->setCurrentIndex(0);
}

// Progress is only ever added: a lesson done before stays done when a later game of it is lost or
// won with help. The list's item is rewritten at once, and the settings are told if there are any.
QString TLessonsWindow::LessonFinished(int lesson, const TGameOutcome& outcome) {
    const bool done = LessonDone(outcome);
    status_->setText(done ? TLessonTexts::DoneLine(lesson) : TLessonTexts::NotYetLine());
    status_->show();
    if (done) {
        progress_.Done.at(static_cast<std::size_t>(lesson)) = true;
        if (settings_ != nullptr) {
            settings_->SetLessonDone(lesson);
        }
        ShowListItem(lesson);
    }
    // After a lesson done the next is selected, the last one staying where it is: of twelve, 2
    // leads to 3 and 11 stays 11. One not done stays selected, ready for another try. Either way
    // the lessons replace a quiz on show.
    SelectLesson(done ? std::min(lesson + 1, LessonCount() - 1) : lesson);
    return status_->text();
}

void TLessonsWindow::StartQuiz() {
    // The quiz is brought to the front before the round starts, so its first question appears on a
    // page already shown. The list keeps its selection.
    pages_->setCurrentWidget(quiz_);
    quiz_->StartRound();
}

// progress_ keeps its old value, as its best round is read only when the window is made.
void TLessonsWindow::KeepBestRound(int rightAnswers) {
    if (settings_ != nullptr) {
        settings_->SetBestQuizRound(rightAnswers);
    }
}
