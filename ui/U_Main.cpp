// The main window's controls, their places and anchors, the handlers that route them to the
// engine, and the rendering of what the engine reports.
#include "ui/U_Main.h"

#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QStatusBar>
#include <memory>
#include <utility>

#include "game/lessons.h"
#include "platform/anchor_layout.h"
#include "platform/fit_font.h"
#include "platform/modal_result.h"
#include "platform/qt_look.h"
#include "platform/radio_group.h"
#include "platform/window_placement.h"
#include "setup/U_Setup.h"
#include "store/user_data.h"
#include "ui/announcer.h"
#include "ui/app_icon.h"
#include "ui/board_panel.h"
#include "ui/coach_window.h"
#include "ui/game_texts.h"
#include "ui/key_texts.h"
#include "ui/lesson_texts.h"
#include "ui/lessons_window.h"
#include "ui/statistics_window.h"
#include "ui/strength_names.h"

namespace {

template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

void Describe(QWidget* control, const QString& accessibleName, const QString& description) {
    if (!accessibleName.isEmpty()) {
        control->setAccessibleName(accessibleName);
    }
    control->setAccessibleDescription(description);
}

}  // namespace

TForm1::TForm1(TSetupDlg& setupDlg, std::chrono::milliseconds computerPause, TUserData* userData)
    : setupDlg_(setupDlg),
      userData_(userData),
      game_(
          *this,
          [this](TShape& Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
              Shape1MouseDown(Sender, Button, Shift, X, Y);
          },
          computerPause),
      pacingTimer_(this),
      statusMessageTimer_(this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("NIM"));
    setWindowIcon(NimAppIcon());
    setFont(MsSansSerif(11));
    pacingTimer_.setObjectName(QStringLiteral("PacingTimer"));
    pacingTimer_.setSingleShot(true);
    connect(&pacingTimer_, &QTimer::timeout, this, [this] { game_.PacingTimerFired(); });
    statusMessageTimer_.setSingleShot(true);
    connect(&statusMessageTimer_, &QTimer::timeout, this, &TForm1::ClearStatusMessage);
    if (userData_ != nullptr) {
        strength_ = userData_->Settings().Strength();
    }
    CreateControls();
    ShowAboutLine();
    CreateKeyActions();
    setupDlg_.SetOwnerWindow(this);
    resize(DesignClientSize);
    if (const QScreen* screen = this->screen()) {
        setMinimumSize(SmallestWindowSize(DesignClientSize, screen->availableGeometry()));
        move(PlaceWindow(frameGeometry().size(), screen->availableGeometry()));
    }
}

// The board panel shows the engine's rows: it goes first, before the engine and its tokens.
TForm1::~TForm1() {
    delete Panel1;
}

void TForm1::CreateControls() {
    auto* layout = new TAnchorLayout(this, DesignClientSize);

    HumanRGrp = Named(new QGroupBox(tr("Your turn"), this), "HumanRGrp");
    HumanRGrp->setFont(MsSansSerif(13, TFontStyle::Bold));
    layout->AddControl(HumanRGrp, {8, 184, 217, 137}, akLeft | akTop);

    Label2 = Named(new QLabel(tr("Click ( or click/shift-click) as many tokens as you "
                                 "desire in any single row.  Press Take button to "
                                 "finalize your move"),
                              HumanRGrp),
                   "Label2");
    Label2->setFont(MsSansSerif(13));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Down to the Take button: the system's sans-serif runs wider than the design font, and the
    // instruction's last line must not be cut off; under a wider font still, it is drawn smaller.
    Label2->setGeometry(8, 24, 176, 80);
    ShrinkFontToFit(*Label2, 9);

    TakeBtn = Named(new QPushButton(TGameTexts::TakeCaption(), HumanRGrp), "TakeBtn");
    TakeBtn->setGeometry(6, 104, 75, 25);
    connect(TakeBtn, &QPushButton::clicked, this, &TForm1::TakeBtnClick);

    NewGameBtn = Named(new QPushButton(TGameTexts::NewGameCaption(), this), "NewGameBtn");
    layout->AddControl(NewGameBtn, {8, 397, 217, 25}, akLeft | akBottom);
    connect(NewGameBtn, &QPushButton::clicked, this, &TForm1::NewGameBtnClick);

    TypeRGrp =
        Named(new TRadioGroup(TGameTexts::PlayTypeCaption(), TGameTexts::PlayTypeItems(), this),
              "TypeRGrp");
    TypeRGrp->SetItemIndex(0);
    layout->AddControl(TypeRGrp, {8, 119, 217, 57}, akLeft | akTop);
    connect(TypeRGrp, &TRadioGroup::Click, this, &TForm1::TypeRGrpClick);

    Panel1 = new TBoardPanel(game_.State().Rows, this);
    layout->AddControl(Panel1, {248, 16, 385, 278}, akLeft | akTop | akRight | akBottom);
    connect(Panel1, &TBoardPanel::Resized, this, &TForm1::Panel1Resize);
    // Beside the board in the window, where assistive technology finds it among the window's
    // children; the board's own children are its tokens only.
    announcer_ = new TAnnouncer(this);

    PlayerGrp =
        Named(new TRadioGroup(TGameTexts::PlayersCaption(), TGameTexts::PairingItems(), this),
              "PlayerGrp");
    PlayerGrp->SetItemIndex(0);
    layout->AddControl(PlayerGrp, {8, 16, 217, 89}, akLeft | akTop);
    connect(PlayerGrp, &TRadioGroup::Click, this, &TForm1::PlayerGrpClick);

    PlayList = Named(new QListWidget(this), "PlayList");
    PlayList->setSelectionMode(QAbstractItemView::SingleSelection);
    PlayList->setUniformItemSizes(true);
    layout->AddControl(PlayList, {248, 308, 385, 117}, akRight | akBottom);
    // A list frames its current line to show the focus, and an empty log has none: it shows a
    // focus frame around itself while it has the keyboard, made the first time it gets it.
    connect(qApp, &QApplication::focusChanged, PlayList,
            [log = PlayList, frame = static_cast<QFocusFrame*>(nullptr)](QWidget*,
                                                                         QWidget* now) mutable {
                if (now == log && frame == nullptr) {
                    frame = new QFocusFrame(log->parentWidget());
                }
                if (frame != nullptr) {
                    frame->setWidget(now == log ? log : nullptr);
                }
            });

    RestoreBtn = Named(new QPushButton(TGameTexts::RestoreCaption(), this), "RestoreBtn");
    layout->AddControl(RestoreBtn, {8, 342, 217, 25}, akLeft | akTop);
    connect(RestoreBtn, &QPushButton::clicked, this, &TForm1::RestoreBtnClick);

    // The status bar's texts are labels, which assistive technology reads, a message included.
    StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
    aboutLabel_ = Named(new QLabel(StatusBar1), "StatusPanel");
    aboutLabel_->setAlignment(Qt::AlignCenter);
    StatusBar1->addWidget(aboutLabel_, 1);
    layout->AddControl(StatusBar1, {0, 427, 640, 19}, akLeft | akRight | akBottom);

    // For assistive technology. The turn box is named by its caption, the turn, and the radio
    // groups and labels by their captions and texts.
    Describe(HumanRGrp, {}, tr("Select tokens of one row on the board, then press Take"));
    Describe(TakeBtn, TGameTexts::TakeCaption(), tr("Take the selected tokens"));
    Describe(NewGameBtn, TGameTexts::NewGameCaption(),
             tr("Set up a new board and start a game on it"));
    Describe(TypeRGrp, {}, tr("Whether the last token taker wins or loses"));
    Describe(
        Panel1, tr("Board"),
        tr("The rows of tokens; shows the result when a game ends. Keys: %1").arg(KeysSummary()));
    Describe(PlayerGrp, {}, tr("Who plays, in the order they move"));
    Describe(PlayList, tr("Move log"), tr("The moves of this game"));
    Describe(RestoreBtn, TGameTexts::RestoreCaption(), tr("Start again on the board last set up"));
    Describe(StatusBar1, tr("Status bar"), {});
    if (auto* grip = StatusBar1->findChild<QSizeGrip*>()) {
        Describe(Named(grip, "SizeGrip"), tr("Size grip"), tr("Drag to change the window's size"));
    }

    setTabOrder(TakeBtn, NewGameBtn);
    setTabOrder(NewGameBtn, TypeRGrp);
    setTabOrder(TypeRGrp, PlayerGrp);
    setTabOrder(PlayerGrp, PlayList);
    setTabOrder(PlayList, RestoreBtn);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!game_.BoardExists()) {
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    }
}

// Runs once, when the window is first shown and active: even under an X server with no window
// manager, where no activation ever arrives, the first game starts.
void TForm1::FormActivate() {
    if (game_.BoardExists()) {
        return;
    }
    setupDlg_.InitializeGrid();
    game_.AllocateBoard();
    StartGame();
    ReopenCoachIfKeptOpen();
    activateWindow();
    TakeBtn->setFocus();
    setAttribute(Qt::WA_KeyboardFocusChange);  // the focus ring shows on Take from the start
}

// Every token is built with this handler: a press marks through the engine, as the keys' marks
// do (they press a token's centre).
void TForm1::Shape1MouseDown(TShape& Sender, TMouseButton /*Button*/, TShiftState Shift, int /*X*/,
                             int /*Y*/) {
    if (HumanMayAct()) {
        game_.PressToken(Sender, Shift);
    }
}

// The buttons give the same commands as their keys.
void TForm1::TakeBtnClick() {
    RunKeyCommand(TKeyCommand::Take, 0);
}
void TForm1::NewGameBtnClick() {
    RunKeyCommand(TKeyCommand::NewGame, 0);
}
void TForm1::RestoreBtnClick() {
    RunKeyCommand(TKeyCommand::RestoreGame, 0);
}

// A resize while the dialog is open waits for it: one game starts when it closes, the one OK
// starts or, without OK, one built from the grid as it then stands.
void TForm1::SetUpNewGame() {
    resizedWhileSetupOpen_ = false;
    const bool ok = setupDlg_.ShowModal() == mrOk;
    if (ok || std::exchange(resizedWhileSetupOpen_, false)) {
        StartGame();
    }
}

void TForm1::Panel1Resize() {
    if (SetupDialogOpen()) {
        resizedWhileSetupOpen_ = true;
    } else if (game_.BoardExists()) {
        StartGame();
    }
}

void TForm1::PlayerGrpClick() {
    if (!RefusedWhileSetupOpen(*PlayerGrp)) {
        StartGame();
    }
}

void TForm1::TypeRGrpClick() {
    if (!RefusedWhileSetupOpen(*TypeRGrp)) {
        StartGame();
    }
}

// While the setup dialog is open nothing acts on this window, not even assistive technology's
// actions, which Qt's modality does not stop: an item chosen that way is put back.
bool TForm1::RefusedWhileSetupOpen(TRadioGroup& group) {
    if (!SetupDialogOpen()) {
        return false;
    }
    group.PutBackPreviousItem();
    return true;
}

bool TForm1::SetupDialogOpen() const {
    return setupDlg_.isVisible();
}

bool TForm1::HumanMayAct(THumanAct act) const {
    return !SetupDialogOpen() && game_.HumanMayAct(act);
}

void TForm1::StartGame(std::optional<int> lesson) {
    lesson_ = lesson;
    game_.SetStrength(lesson ? TComputerStrength::Perfect : strength_);
    game_.StartGame(GameSetup());
}

// A lesson starts as a player would start it: its counts typed into the setup grid, "Human vs.
// Computer" and its play type chosen (without the new game each choice starts by itself), then a
// start as Restore game's; the keys play the game. The lesson on binary opens the coach.
void TForm1::StartLesson(int lesson) {
    if (SetupDialogOpen()) {
        return;
    }
    const TLesson& chosen = Lessons().at(static_cast<std::size_t>(lesson));
    for (int row = 0; row < NbrRows; ++row) {
        setupDlg_.SetCountText(row, std::to_string(chosen.Board[row]));
    }
    {
        const QSignalBlocker players(PlayerGrp);
        const QSignalBlocker playType(TypeRGrp);
        PlayerGrp->SetItemIndex(static_cast<int>(TPairing::HumanVsComputer));  // as Pairings
        TypeRGrp->SetItemIndex(chosen.LastTakerLoses ? 1 : 0);
    }
    StartGame(lesson);
    if (chosen.OpensCoach && !(coach_ && coach_->isVisible())) {
        ToggleCoach();
    }
    activateWindow();
}

// The grid's count texts, the chosen pairing and play type, and the board's size now.
TGameSetup TForm1::GameSetup() const {
    TGameSetup setup;
    for (int row = 0; row < NbrRows; ++row) {
        setup.CountTexts[row] = setupDlg_.CountText(row);
    }
    setup.Pairing = Pairings.at(static_cast<std::size_t>(PlayerGrp->ItemIndex()));
    setup.LastTakerLoses = TypeRGrp->ItemIndex() == 1;
    setup.PanelWidth = Panel1->width();
    setup.PanelHeight = Panel1->height();
    return setup;
}

// Every game start clears the log and shows the about line of its pairing: a lesson's game starts
// by saying the lesson, and a game against a computer that is not Perfect its level, before the
// board and the turn.
void TForm1::GameStarted() {
    PlayList->clear();
    ClearStatusMessage();
    ShowAboutLine();
    lessonLine_.clear();
    if (lesson_) {
        announcer_->Announce(TLessonTexts::Heading(*lesson_));
    } else if (AgainstComputer(game_.State().Pairing) &&
               game_.Strength() != TComputerStrength::Perfect) {
        announcer_->Announce(tr("Computer: %1").arg(StrengthName(game_.Strength())));
    }
    ShowBoardMessage();
}

// Spoken every time, the same turn shown again as a new game starts (its log still empty)
// included.
void TForm1::TurnChanged(TPlayerName toMove) {
    const QString caption = TGameTexts::TurnCaption(toMove);
    HumanRGrp->setTitle(caption);
    announcer_->AnnounceTurn(caption, game_.State().Rows, PlayList->count() == 0,
                             coach_ != nullptr ? coach_->LastMoveJudgment() : QString());
    verdictDue_ = true;
}

// The new line is spoken and selected.
void TForm1::MoveMade(const TMoveMade& move) {
    const QString line = TGameTexts::MoveLine(move);
    ClearStatusMessage();
    PlayList->addItem(line);
    SelectLastLogLine();
    announcer_->AnnounceMove(line);
}

void TForm1::MoveTakenBack() {
    ClearStatusMessage();
    announcer_->MoveTakenBack();
    std::unique_ptr<QListWidgetItem> taken(PlayList->takeItem(PlayList->count() - 1));
    SelectLastLogLine();
    Panel1->SetCaption({});  // a result taken back; nothing to say of it
}

// The last line is selected without leading a screen reader away from the focus.
void TForm1::SelectLastLogLine() {
    if (PlayList->count() > 0) {
        SelectRowQuietly(*PlayList, PlayList->count() - 1);
    }
}

void TForm1::GameEnded(const TGameEnd& /*end*/) {
    ShowBoardMessage();
}

// The board's message is spoken each time it is given: every start on a board with no tokens says
// why there is no game, as the first did.
void TForm1::ShowBoardMessage() {
    const QString message = TGameTexts::BoardMessage(game_);
    Panel1->SetCaption(message);
    announcer_->Announce(message, TAnnouncementKind::Result);
}

// The end of every step: the board is painted and told to assistive technology, the coach
// follows, and after a change of turn the coach's verdict ends what is heard; after a lesson's
// result, how the lesson went.
void TForm1::BoardChanged() {
    Panel1->update();
    Panel1->ReportBoardChange();
    FollowGameInCoach();
    RefreshBoardMenu();
    if (std::exchange(verdictDue_, false) && coach_ != nullptr) {
        announcer_->Announce(coach_->Verdict(), TAnnouncementKind::Verdict);
    }
    announcer_->Announce(std::exchange(lessonLine_, {}));
}

void TForm1::FollowGameInCoach() {
    if (coach_ != nullptr) {
        coach_->FollowGame();
        Panel1->SetWinningMarks(coach_->WinningMarks());
    }
}

// The lessons window hears how a lesson's game went; the record counts the game, and an open
// statistics window shows it at once.
void TForm1::GameFinished(const TGameOutcome& outcome) {
    if (lesson_ && lessons_ != nullptr) {
        lessonLine_ = lessons_->LessonFinished(*lesson_, outcome);
    }
    if (userData_ == nullptr) {
        return;
    }
    userData_->Record().Add(outcome);
    auto* statistics = findChild<TStatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (statistics != nullptr && statistics->isVisible()) {
        statistics->Refresh();
    }
}

// Between two humans the level waits for the next game against the computer: no game starts.
void TForm1::SetComputerStrength(TComputerStrength strength) {
    if (strength == ComputerStrength() || SetupDialogOpen()) {
        return;
    }
    strength_ = strength;
    if (userData_ != nullptr) {
        userData_->Settings().SetStrength(strength);
    }
    if (AgainstComputer(game_.State().Pairing)) {
        StartGame();
    }
}

// Who made NIM and the way to the help; while a lesson's game runs, the lesson; otherwise, in a
// pairing with the computer, a level other than Perfect.
void TForm1::ShowAboutLine() {
    QString line = tr("NIM, made by the NIM developers · %1: help and keys")
                       .arg(KeysLabelText(KeyBindingOf(TKeyCommand::Help)));
    if (lesson_) {
        line += TLessonTexts::AboutLineMark(*lesson_);
    } else if (AgainstComputer(game_.State().Pairing) &&
               ComputerStrength() != TComputerStrength::Perfect) {
        line += tr(" · Computer: %1").arg(StrengthName(ComputerStrength()));
    }
    aboutLabel_->setText(line);
}

// The message's label is made with the first message.
void TForm1::ShowStatusMessage(const QString& message, std::chrono::milliseconds shownFor) {
    if (statusMessage_ == nullptr) {
        statusMessage_ = Named(new QLabel(StatusBar1), "StatusMessage");
        StatusBar1->addWidget(statusMessage_, 1);
    }
    statusMessage_->setText(message);
    aboutLabel_->hide();
    statusMessage_->show();
    statusMessageTimer_.start(shownFor);
}

void TForm1::ClearStatusMessage() {
    statusMessageTimer_.stop();
    if (statusMessage_ != nullptr) {
        statusMessage_->hide();
    }
    aboutLabel_->show();
}

void TForm1::StartPacingTimer(std::chrono::milliseconds pause) {
    pacingTimer_.start(pause);
}
void TForm1::StopPacingTimer() {
    pacingTimer_.stop();
}
