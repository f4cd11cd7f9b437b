// The main window's game texts. A name is put into a text at once with the numbers
// (QString::arg with several arguments), so a name holding a '%' stays as it is.
#include "ui/game_texts.h"

#include "game/nim_game.h"

// Turns the engine's players, moves and results into sentences, keeping no state. PlayerName
// supplies the names that the turn caption, the move line and the result put into their texts, and
// BoardMessage picks between a result, the no-tokens text and nothing.
QString TGameTexts::PlayerName(TPlayerName player) {
    switch (player) {
        case TPlayerName::Human1:
            return tr("Human #1");
        case TPlayerName::Human2:
            return tr("Human #2");
        case TPlayerName::Human:
            return tr("Human");
        case TPlayerName::Computer:
            // Leaves the switch for the return below, which gives a value on every path; without a
            // default, a compiler can warn of an enumerator left out.
            break;
    }
    return tr("Computer");
}

QString TGameTexts::TurnCaption(TPlayerName player) {
    return tr("Your turn %1").arg(PlayerName(player));
}

QString TGameTexts::MoveLine(const TMoveMade& move) {
    // tr() fills %n and picks the plural form first, then arg() fills the names. Rows count from 0
    // in the engine, so row 2 reads "row 3".
    return tr("%1 takes %n token(s) from row %2", nullptr, move.Count)
        .arg(PlayerName(move.Player), QString::number(move.Row + 1));
}

// The computer's last token has its own words; every other end names the winner.
QString TGameTexts::ResultMessage(const TGameEnd& end) {
    if (end.ComputerTookLast) {
        // Taking the last token wins or loses by the play type, so the winner decides the words.
        return end.Winner == TPlayerName::Computer ? tr("Computer wins again!") : tr("Human wins!");
    }
    return tr("%1 wins!").arg(PlayerName(end.Winner));
}

QString TGameTexts::NoTokensMessage() {
    return tr("No tokens: use New Game to set the counts");
}

QString TGameTexts::BoardMessage(const TNimGame& game) {
    // Tested first, because a game played to its end leaves no tokens either and would otherwise
    // show the no-tokens text.
    if (game.Result()) {
        return ResultMessage(*game.Result());
    }
    return game.BoardExists() && !game.HasTokens() ? NoTokensMessage() : QString();
}

QString TGameTexts::HintMessage(const THint& hint) {
    const QString row = QString::number(hint.Row + 1);
    return (hint.Wins ? tr("Hint: winning move, take %n token(s) from row %1", nullptr, hint.Count)
                      : tr("Hint: no move wins against perfect play; marked: %n token(s) from "
                           "row %1",
                           nullptr, hint.Count))
        .arg(row);
}

QString TGameTexts::PlayersCaption() {
    return tr("Players (in play order)");
}
QString TGameTexts::PlayTypeCaption() {
    return tr("Play type");
}
QString TGameTexts::TakeCaption() {
    return tr("Take");
}
QString TGameTexts::NewGameCaption() {
    return tr("New Game");
}
QString TGameTexts::RestoreCaption() {
    return tr("Restore game");
}

QString TGameTexts::PairingItem(TPairing pairing) {
    switch (pairing) {
        case TPairing::ComputerVsHuman:
            return tr("Computer vs. Human");
        case TPairing::HumanVsComputer:
            return tr("Human vs. Computer");
        case TPairing::HumanVsHuman:
            break;
    }
    return tr("Human 1 vs.  Human 2");
}

QStringList TGameTexts::PairingItems() {
    QStringList items;
    // Following Pairings keeps an item's index equal to its pairing's.
    for (const TPairing pairing : Pairings) {
        items << PairingItem(pairing);
    }
    return items;
}

QString TGameTexts::PlayTypeItem(bool lastTakerLoses) {
    return lastTakerLoses ? tr("Last token taker loses") : tr("Last token taker wins");
}

QStringList TGameTexts::PlayTypeItems() {
    // Index 0 is false and index 1 is true, so an index converts straight to lastTakerLoses.
    return {PlayTypeItem(false), PlayTypeItem(true)};
}
