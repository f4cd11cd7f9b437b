// The record's file: finding the folder, the lock, reading, keeping a bad file aside, writing
// atomically, and saying once what went wrong.
#include "store/game_record.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

#include "store/program_line.h"

namespace {

// The longest that Add, Read or Reset waits for the lock. tryLock blocks the calling thread, so a
// lock held elsewhere can delay the caller by three seconds.
constexpr int LockTimeoutMs = 3000;
constexpr qint64 LargestRecordBytes = 1 << 20;  // a record of every row is some 3 kB

}  // namespace

TGameRecord::TGameRecord(QString folder) : folder_(std::move(folder)) {}

QString TGameRecord::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TGameRecord::FilePath() const {
    return QDir(folder_).filePath(QStringLiteral("statistics.txt"));
}

QString TGameRecord::LockPath() const {
    return FilePath() + QStringLiteral(".lock");
}

// The lock is taken before the file is read and held until the method returns. Released between
// reading and saving, it would let another process write its own count in that gap, and this save
// would then lose that game. The folder comes first because the lock file lies in it.
void TGameRecord::Add(const TGameOutcome& outcome) {
    if (!QDir().mkpath(folder_)) {
        CannotSave(tr("the folder cannot be made"));
        return;
    }
    QLockFile lock(LockPath());
    if (!lock.tryLock(LockTimeoutMs)) {
        CannotSave(lock.error() == QLockFile::LockFailedError ? tr("another NIM holds its lock")
                                                              : tr("its lock cannot be made"));
        return;
    }
    std::optional<TRecordTable> table = Load(true);
    // With true passed, Load returns nothing only after it has called CannotSave itself, so no
    // further message is needed. Saving here would write over a record that is still in place.
    if (!table) {
        return;
    }
    CountGame(*table, outcome);
    if (!Save(*table)) {
        CannotSave(tr("the file cannot be written"));
    }
}

TRecordTable TGameRecord::Read() {
    QLockFile lock(LockPath());
    // The file is read even when the lock could not be had, but then Load gets false and leaves a
    // file it cannot parse where it is; the caller sees an empty table.
    const bool locked = QDir().mkpath(folder_) && lock.tryLock(LockTimeoutMs);
    return Load(locked).value_or(TRecordTable{});
}

bool TGameRecord::Reset() {
    QLockFile lock(LockPath());
    // The tests run left to right and stop at the first failure: folder, then the lock file inside
    // it, then the save under that lock. The braces make an empty table, so the new file holds
    // only the header, the column line and "end".
    if (!QDir().mkpath(folder_) || !lock.tryLock(LockTimeoutMs) || !Save({})) {
        CannotSave(tr("the file cannot be written"));
        return false;
    }
    return true;
}

// Nothing when the file is there but cannot be read, or cannot be kept aside: it must then not be
// written over.
std::optional<TRecordTable> TGameRecord::Load(bool mayKeepAside) {
    QFile file(FilePath());
    // Having no file is normal before the first game is counted, so it gives an empty record and
    // no message.
    if (!file.exists()) {
        return TRecordTable{};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        CannotSave(tr("the file cannot be read"));
        return std::nullopt;
    }
    // One byte more than the limit is asked for, so an oversized file yields 1,048,577 bytes and
    // fails the size test without being loaded whole. A file of exactly 1,048,576 bytes still goes
    // to the parser.
    const QByteArray text = file.read(LargestRecordBytes + 1);
    file.close();
    if (text.size() <= LargestRecordBytes) {
        if (std::optional<TRecordTable> table = ParseRecord(text.toStdString())) {
            return table;
        }
    }
    // Reached when the text is too long or does not parse. The empty table below is returned only
    // once the file has been moved, so that a following Save has nothing to replace.
    if (!mayKeepAside || !KeepAside()) {
        return std::nullopt;
    }
    return TRecordTable{};
}

bool TGameRecord::KeepAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = FilePath() + QStringLiteral(".damaged-") + stamp;
    // QFile::rename does not overwrite, so a free name is needed. A second bad file within the
    // same second finds the stamped name taken and gets "-2" after the stamp, the next one "-3".
    for (int n = 2; QFile::exists(aside); ++n) {
        aside = FilePath() + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    }
    if (!QFile::rename(FilePath(), aside)) {
        CannotSave(tr("the unreadable file cannot be moved aside"));
        return false;
    }
    SayOnce(saidDamaged_,
            tr("The record of games in %1 could not be read (damaged, cut off, or from another "
               "program or a newer NIM); it is kept as %2, and a new record starts.")
                .arg(QDir::toNativeSeparators(FilePath()), QDir::toNativeSeparators(aside)));
    return true;
}

bool TGameRecord::Save(const TRecordTable& table) {
    QSaveFile file(FilePath());
    const std::string text = FormatRecord(table);
    // The commit is reached only when the file opened and every byte was accepted. Otherwise
    // QSaveFile drops its temporary file when destroyed, and the old record stays as it was.
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size()) &&
           file.commit();
}

void TGameRecord::CannotSave(const QString& reason) {
    SayOnce(saidCannotSave_, tr("The record of games cannot be saved in %1 (%2); the game plays on "
                                "without it.")
                                 .arg(QDir::toNativeSeparators(folder_), reason));
}

void TGameRecord::SayOnce(bool& said, const QString& message) {
    notice_ = message;
    // The exchange sets the flag and returns its former value, so only the first call with a given
    // flag prints. Later calls still replace notice_, which thus holds the latest message. Damage
    // and failed saves have separate flags, so one does not silence the other.
    if (!std::exchange(said, true)) {
        PrintProgramLine(message);
    }
}
