// TGameRecord: the record of finished games, kept in the file statistics.txt in a data folder
// (the user's, QStandardPaths::AppDataLocation, unless given another). It is the only code that
// touches that file; the windows ask it. It reads the file only when asked (never at start-up),
// and every change re-reads the file and writes it whole under a lock file (QLockFile), so that
// two NIM processes ending games at the same moment both count. Each write goes to a new file
// that replaces the old one only once complete (QSaveFile), so a crash or power cut leaves the
// old record or the new one, never half of one.
//
// A file that is not a whole record of this version (damaged, cut off, foreign, or from a newer
// NIM) is kept beside under a new name, never deleted, and the record starts afresh. That, and a
// folder where the record cannot be saved (the game plays on without it), is said once a run on
// standard error, in one line, and kept as Notice() for the statistics window.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <optional>

#include "game/game_outcome.h"
#include "store/record_table.h"

class TGameRecord {
    Q_DECLARE_TR_FUNCTIONS(TGameRecord)

  public:
    explicit TGameRecord(QString folder = DefaultFolder());

    static QString DefaultFolder();
    QString FilePath() const;

    // Counts one finished game.
    void Add(const TGameOutcome& outcome);
    // The record as the file holds it now; empty when there is none or it could not be read.
    TRecordTable Read();
    // Clears the record; false when that could not be saved.
    bool Reset();

    // What went wrong with the record in this run, for the player; empty when nothing did.
    QString Notice() const { return notice_; }

  private:
    QString LockPath() const;  // the lock that makes each read and write of the file whole
    std::optional<TRecordTable> Load(bool mayKeepAside);
    bool Save(const TRecordTable& table);
    bool KeepAside();
    void SayOnce(bool& said, const QString& message);
    void CannotSave(const QString& reason);

    QString folder_;
    QString notice_;
    bool saidDamaged_ = false;
    bool saidCannotSave_ = false;
};
