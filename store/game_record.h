// TGameRecord: the record of finished games, kept in the file statistics.txt in a data folder
// (the user's, QStandardPaths::AppDataLocation, unless given another). It is the only code that
// touches that file; the windows ask it. It reads the file only when asked (never at start-up),
// and every change re-reads the file and writes it whole under a lock file (QLockFile), so that
// two NIM processes ending games at the same moment both count. Each write goes to a new file
// that replaces the old one only once it is complete and all of it was written (QSaveFile), so a
// crash, a power cut or a full disk leaves the old record or the new one, never half of one; a new
// file a killed NIM left beside is removed at the next write.
//
// The game never waits for the lock: when another NIM holds it, the change (the games, a reset) is
// kept and tried again every RetryInterval until the lock is free, then written and Changed() is
// emitted; Read() shows it meanwhile. Only when the lock is still held after lockWait (longer than
// the 30 s after which QLockFile takes any lock for one left behind), or as the record is
// destroyed, is the change given up and that said.
//
// A file that is not a whole record of this version (damaged, cut off, foreign, from a newer NIM,
// or larger than LargestRecordBytes) is kept beside under a new name, never deleted, and the
// record starts afresh. A statistics.txt that is not a plain file (a folder, a FIFO, a device) is
// never opened: the record cannot be saved. That is said once a run on standard error, in one
// line; Notice() keeps, for the statistics window, what the last write met and any file kept aside.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

#include "game/game_outcome.h"
#include "store/record_table.h"

class TGameRecord : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds RetryInterval{250};
    static constexpr std::chrono::milliseconds DefaultLockWait{40'000};
    static constexpr qint64 LargestRecordBytes = 1 << 20;  // a full record is under 1.5 kB

    // folder: where the record lives (TUserData finds the user's data folder).
    explicit TGameRecord(QString folder, std::chrono::milliseconds lockWait = DefaultLockWait);
    ~TGameRecord() override;

    QString FilePath() const;

    // Counts one finished game.
    void Add(const TGameOutcome& outcome);
    // The record as the file holds it now, with a change kept for the lock counted in; empty when
    // there is none or it could not be read.
    TRecordTable Read();
    // Clears the record; false when that could not be saved (a reset kept for the lock is true).
    bool Reset();

    // A change kept while another NIM holds the lock, not written yet.
    bool HasUnsavedChange() const { return unsaved_.has_value(); }

    // For the player: why the last write failed, and the damaged file kept aside in this run, if
    // any; empty when neither.
    QString Notice() const;

  signals:
    // A change kept for the lock was written at last, or given up (Notice() says so).
    void Changed();

  private:
    // What is still to be written: the record cleared first, or not, then these games.
    struct TChange {
        bool ClearFirst = false;
        std::vector<TGameOutcome> Games;
    };
    enum class TAttempt { Saved, Failed, LockHeld };

    QString LockPath() const;  // the lock that makes each read and write of the file whole
    static void Apply(const TChange& change, TRecordTable& table);
    TChange& StartChange();
    // Writes the kept change; false when that failed (said). Tried again later while the lock is
    // held, unless lastTry or the wait is over.
    bool SaveChange(bool lastTry);
    TAttempt Write(const TChange& change);
    std::optional<TRecordTable> Load(bool mayKeepAside);
    bool Save(const TRecordTable& table);
    bool KeepAside();
    void RemoveLeftNewFiles();
    void CannotSave(const QString& reason);

    QString folder_;
    std::chrono::milliseconds lockWait_;
    std::optional<TChange> unsaved_;
    QDeadlineTimer lockDeadline_;
    QTimer retry_;
    QString keptAside_;   // the damaged file kept aside in this run, said
    QString cannotSave_;  // why the last write failed; empty once one succeeds
    bool saidDamaged_ = false;
    bool saidCannotSave_ = false;
};
