// TForm1: the game's main window. It holds the choice of players and play type, the turn box with
// its Take button, the board panel, the move log, New Game and Restore game, and a status bar. It
// renders what the engine tells it and routes every control to the engine; the rules live in
// TNimGame. The board's counts come from the setup dialog's grid.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "game/game_view.h"
#include "game/nim_game.h"
#include "ui/key_table.h"
#include "ui/translated_game_texts.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class TBoardPanel;
class TCoachWindow;
struct TCoachPosition;
class TRadioGroup;
class TSetupDlg;
class TUserData;

class TForm1 : public QWidget, private TGameView {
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
    // The coach window, made when first shown (see ui/main_window_coach.cpp); nullptr before.
    TCoachWindow* Coach() const { return coach_; }

    // The computer's level. A change starts a new game, as a change of Players does, and shows
    // in the status bar's about line while the level is not Perfect.
    TComputerStrength ComputerStrength() const { return game_.Strength(); }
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

    void ShowHelp();

  private:
    void CreateControls();
    void CreateKeyActions();
    void AddKeyAction(const TKeyBinding& binding, const QList<QKeySequence>& shortcuts, int key);
    void RunKeyCommand(TKeyCommand command, int key);
    void ShowHint();
    void ShowAboutLine();
    void AnnounceMarks();
    void SelectLastLogLine();
    bool SetupDialogOpen() const;
    bool RefusedWhileSetupOpen(TRadioGroup& group);
    bool InputBlocked() const override;
    const TGameTexts& Texts() const override { return gameTexts_; }
    void ToggleCoach();
    bool KeepCoachSettings();
    void ReopenCoachIfKeptOpen();
    void FollowGameInCoach();
    TCoachPosition CoachPosition() const;
    bool HumanToMove() const;
    void AnnounceVerdict();
    void ShowBoardMenu(QPoint globalPos);
    QAction* AddStrengthMenu(QMenu& menu, const QString& title);

    std::string CountText(int row) const override;
    int PlayersItem() const override;
    int PlayTypeItem() const override;
    int PanelWidth() const override;
    int PanelHeight() const override;
    void ShowTurnCaption(const std::string& caption) override;
    void ClearMoveLog() override;
    void AppendMoveLogLine(const std::string& line) override;
    void RemoveLastMoveLogLine() override;
    void ShowPanelCaption(const std::string& caption) override;
    void RepaintBoard() override;
    void GameFinished(const TGameOutcome& outcome) override;
    void StartPacingTimer(std::chrono::milliseconds pause) override;
    void StopPacingTimer() override;

    TSetupDlg& setupDlg_;
    TUserData* userData_;
    bool resizedWhileSetupOpen_ = false;
    TTranslatedGameTexts gameTexts_;  // before the engine, which shows them
    TNimGame game_;
    QTimer pacingTimer_;
    QLabel* aboutLabel_ = nullptr;  // the status bar's about line, and the level when not Perfect
    TCoachWindow* coach_ = nullptr;
};
