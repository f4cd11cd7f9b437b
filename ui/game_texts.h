// TGameTexts: every text the main window makes from the engine's facts, in the player's language:
// the players' names, the turn box's caption, the move log's lines, the board's message (a game's
// result, or why there is no game) and a hint's message; and beside them the captions and items of
// the main window's controls, which the help and the statistics repeat. Each text is made here
// once, through tr(); the English source texts are the described ones.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "game/game_events.h"
#include "game/pairing.h"

class TNimGame;
struct THint;

class TGameTexts {
    Q_DECLARE_TR_FUNCTIONS(TGameTexts)
  public:
    static QString PlayerName(TPlayerName player);
    // "Your turn Human #1"
    static QString TurnCaption(TPlayerName player);
    // "Human #1 takes 2 tokens from row 3"
    static QString MoveLine(const TMoveMade& move);
    static QString ResultMessage(const TGameEnd& end);
    static QString NoTokensMessage();
    // What the board shows now: the result once the game has ended with a move, the no-tokens
    // message on a board without tokens, otherwise nothing.
    static QString BoardMessage(const TNimGame& game);
    // That the marked move wins, or that no move wins against perfect play.
    static QString HintMessage(const THint& hint);

    static QString PlayersCaption();
    static QString PlayTypeCaption();
    static QString TakeCaption();
    static QString NewGameCaption();
    static QString RestoreCaption();
    // In the order of Pairings, and of the play types (the last taker wins, then loses).
    static QStringList PairingItems();
    static QString PairingItem(TPairing pairing);
    static QStringList PlayTypeItems();
    static QString PlayTypeItem(bool lastTakerLoses);
};
