// TForm1: the game's main window. It holds the choice of players and play type, the turn box with
// its Take button, the board panel, the move log, New Game and Restore game, and a status bar. It
// routes every control to the engine, handing it a game's setup, and renders what the engine
// reports: the texts from ui/game_texts.h, the board on the panel, and what is heard through the
// announcer. The rules live in TNimGame. The board's counts come from the setup dialog's grid.
//
// Its members live in two files: ui/U_Main.cpp holds the controls, their handlers and the
// engine's reports; ui/main_window_commands.cpp the commands that the keys and the board's context
// menu give through one table and one dispatcher, and the side windows they open.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <optional>

#include "game/game_events.h"
#include "game/nim_game.h"
#include "ui/key_table.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class TAnnouncer;
class TBoardPanel;
class TCoachWindow;
class TLessonsWindow;
class TRadioGroup;
class TSetupDlg;
class TUserData;

class TForm1 : public QWidget, private TGameEvents {
    Q_OBJECT
  public:
    // The client area the controls are laid out for; also the window's smallest size.
    static constexpr QSize DesignClientSize{640, 446};

    // userData keeps the record of games and the settings; without it nothing is kept.
    explicit TForm1(TSetupDlg& setupDlg,
                    std::chrono::milliseconds computerPause = TNimGame::DefaultComputerPause,
                    TUserData* userData = nullptr);
    ~TForm1() override;

    QGroupBox* HumanRGrp = nullptr;
    QPushButton* TakeBtn = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* NewGameBtn = nullptr;
    TRadioGroup* TypeRGrp = nullptr;
    TBoardPanel* Panel1 = nullptr;
    TRadioGroup* PlayerGrp = nullptr;
    QListWidget* PlayList = nullptr;
    QPushButton* RestoreBtn = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    const TNimGame& Game() const { return game_; }
    // What a screen reader is told without the focus moving.
    TAnnouncer& Announcer() const { return *announcer_; }
    // The coach window, made when first shown; nullptr before.
    TCoachWindow* Coach() const { return coach_; }
    // The lessons window, made when first shown; nullptr before.
    TLessonsWindow* LessonsWindow() const { return lessons_; }
    // The lesson whose game is on the board (from 0), from its start until any other game starts.
    std::optional<int> LessonInPlay() const { return lesson_; }

    // The computer's level chosen. In a pairing with the computer, a change starts a new game, as a
    // change of Players does, and the status bar's about line names a level other than Perfect. A
    // lesson's game is played against the Perfect computer, whatever the level chosen.
    TComputerStrength ComputerStrength() const { return strength_; }
    void SetComputerStrength(TComputerStrength strength);
    // Opens the statistics window (made on first use); nothing when no user data is kept.
    void ShowStatistics();

  public slots:
    void TakeBtnClick();
    void NewGameBtnClick();
    void FormActivate();
    void Panel1Resize();
    void RestoreBtnClick();
    void PlayerGrpClick();
    void TypeRGrpClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // The controls and their handlers (ui/U_Main.cpp).
    void CreateControls();
    void Shape1MouseDown(TShape& Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // A game of lesson when given; any other game ends the lesson in play.
    void StartGame(std::optional<int> lesson = std::nullopt);
    void StartLesson(int lesson);
    void SetUpNewGame();
    TGameSetup GameSetup() const;
    bool SetupDialogOpen() const;
    // Whether a player may act on the game now: the rules allow it and no dialog is in the way.
    bool HumanMayAct(THumanAct act = THumanAct::Play) const;
    bool RefusedWhileSetupOpen(TRadioGroup& group);
    void ShowAboutLine();
    // A message in the status bar in place of the about line, until the time is up or a move or
    // a new game clears it.
    void ShowStatusMessage(const QString& message, std::chrono::milliseconds shownFor);
    void ClearStatusMessage();
    void SelectLastLogLine();
    void ShowBoardMessage();
    void FollowGameInCoach();

    // What the engine reports (ui/U_Main.cpp).
    void GameStarted() override;
    void TurnChanged(TPlayerName toMove) override;
    void MoveMade(const TMoveMade& move) override;
    void MoveTakenBack() override;
    void BoardChanged() override;
    void GameEnded(const TGameEnd& end) override;
    void GameFinished(const TGameOutcome& outcome) override;
    void StartPacingTimer(std::chrono::milliseconds pause) override;
    void StopPacingTimer() override;

    // The commands of the keys and the board's context menu (ui/main_window_commands.cpp).
    void CreateKeyActions();
    void AddKeyAction(const TKeyBinding& binding, const QList<QKeySequence>& shortcuts, int key);
    void RunKeyCommand(TKeyCommand command, int key);
    void AnnounceMarks();
    void ShowBoardMenu(QPoint globalPos);
    void RefreshBoardMenu();
    QAction* AddStrengthMenu(QMenu& menu, const QString& title);
    void ShowHint();
    void ShowHelp();
    void ToggleCoach();
    void KeepCoachSettings();
    void ReopenCoachIfKeptOpen();
    void TryAgainFrom(int movesDone);
    void ToggleLessons();

    TSetupDlg& setupDlg_;
    TUserData* userData_;
    bool resizedWhileSetupOpen_ = false;
    bool verdictDue_ = false;  // the turn changed: the coach's verdict ends what is heard
    TNimGame game_;
    QTimer pacingTimer_;
    TAnnouncer* announcer_ = nullptr;
    QLabel* aboutLabel_ = nullptr;     // the about line: the level, or the lesson in play
    QLabel* statusMessage_ = nullptr;  // a hint's message; made with the first
    QTimer statusMessageTimer_;
    TCoachWindow* coach_ = nullptr;
    QPointer<QMenu> boardMenu_;  // the board's context menu while it is open
    TComputerStrength strength_ = TComputerStrength::Perfect;
    std::optional<int> lesson_;
    QString lessonLine_;  // how a lesson's game went, heard after its result
    TLessonsWindow* lessons_ = nullptr;
};
