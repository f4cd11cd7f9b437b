// The record's file: finding the folder, the lock, a change kept while the lock is held, reading,
// keeping a bad file aside, writing atomically, and saying once what went wrong.
#include "store/game_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "store/damaged_file.h"
#include "store/program_line.h"

namespace {

constexpr QLatin1String RecordName("statistics.txt");

// The new file QSaveFile writes beside the record is named after it, a dot and six letters.
bool IsNewFileName(const QString& name) {
    const QString start = QString(RecordName) + QLatin1Char('.');
    return name.size() == start.size() + 6 && name.startsWith(start) &&
           std::all_of(name.begin() + start.size(), name.end(), [](QChar letter) {
               return (letter >= QLatin1Char('a') && letter <= QLatin1Char('z')) ||
                      (letter >= QLatin1Char('A') && letter <= QLatin1Char('Z'));
           });
}

// Whether a file begins as a record does, or is empty: cut off while being written.
bool BeginsAsARecord(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray start = file.read(static_cast<qint64>(RecordHeader.size()));
    return RecordHeader.starts_with(std::string_view(start.constData(), start.size()));
}

}  // namespace

TGameRecord::TGameRecord(QString folder, std::chrono::milliseconds lockWait)
    : folder_(std::move(folder)), lockWait_(lockWait) {
    retry_.setSingleShot(true);
    retry_.setInterval(RetryInterval);
    connect(&retry_, &QTimer::timeout, this, [this] {
        SaveChange(false);
        if (!unsaved_) {
            emit Changed();
        }
    });
}

TGameRecord::~TGameRecord() {
    SaveChange(true);
}

QString TGameRecord::FilePath() const {
    return QDir(folder_).filePath(RecordName);
}

QString TGameRecord::LockPath() const {
    return FilePath() + QStringLiteral(".lock");
}

void TGameRecord::Add(const TGameOutcome& outcome) {
    StartChange().Games.push_back(outcome);
    SaveChange(false);
}

TRecordTable TGameRecord::Read() {
    QLockFile lock(LockPath());
    const bool locked = QDir().mkpath(folder_) && lock.tryLock(0);
    TRecordTable table = Load(locked).value_or(TRecordTable{});
    if (unsaved_) {
        Apply(*unsaved_, table);
    }
    return table;
}

bool TGameRecord::Reset() {
    TChange& change = StartChange();
    change.ClearFirst = true;
    change.Games.clear();
    return SaveChange(false);
}

QString TGameRecord::Notice() const {
    QStringList notices{cannotSave_, keptAside_};
    notices.removeAll(QString());
    return notices.join(QLatin1Char('\n'));
}

void TGameRecord::Apply(const TChange& change, TRecordTable& table) {
    if (change.ClearFirst) {
        table.clear();
    }
    for (const TGameOutcome& game : change.Games) {
        CountGame(table, game);
    }
}

TGameRecord::TChange& TGameRecord::StartChange() {
    if (!unsaved_) {
        unsaved_.emplace();
        lockDeadline_.setRemainingTime(lockWait_);
    }
    return *unsaved_;
}

bool TGameRecord::SaveChange(bool lastTry) {
    if (!unsaved_) {
        return true;
    }
    const TAttempt attempt = Write(*unsaved_);
    if (attempt == TAttempt::LockHeld) {
        if (!lastTry && !lockDeadline_.hasExpired()) {
            retry_.start();
            return true;
        }
        CannotSave(tr("another NIM holds its lock"));
    }
    unsaved_.reset();
    retry_.stop();
    return attempt == TAttempt::Saved;
}

TGameRecord::TAttempt TGameRecord::Write(const TChange& change) {
    if (!QDir().mkpath(folder_)) {
        CannotSave(tr("the folder cannot be made"));
        return TAttempt::Failed;
    }
    QLockFile lock(LockPath());
    if (!lock.tryLock(0)) {
        if (lock.error() == QLockFile::LockFailedError) {
            return TAttempt::LockHeld;
        }
        CannotSave(tr("its lock cannot be made"));
        return TAttempt::Failed;
    }
    std::optional<TRecordTable> table = change.ClearFirst ? TRecordTable{} : Load(true);
    if (!table) {
        return TAttempt::Failed;
    }
    Apply(change, *table);
    RemoveLeftNewFiles();
    if (!Save(*table)) {
        CannotSave(tr("the file cannot be written"));
        return TAttempt::Failed;
    }
    cannotSave_.clear();
    return TAttempt::Saved;
}

// Nothing when the file is there but cannot be read, or cannot be kept aside: it must then not be
// written over. Only a plain file is opened.
std::optional<TRecordTable> TGameRecord::Load(bool mayKeepAside) {
    if (!QFileInfo::exists(FilePath())) {
        return TRecordTable{};
    }
    QFile file(FilePath());
    if (IsThereButNotPlainFile(FilePath()) || !file.open(QIODevice::ReadOnly)) {
        CannotSave(tr("the file cannot be read"));
        return std::nullopt;
    }
    const QByteArray text = file.read(LargestRecordBytes + 1);
    file.close();
    if (text.size() <= LargestRecordBytes) {
        if (std::optional<TRecordTable> table =
                ParseRecord(std::string_view(text.constData(), text.size()))) {
            return table;
        }
    }
    if (!mayKeepAside || !KeepAside()) {
        return std::nullopt;
    }
    return TRecordTable{};
}

bool TGameRecord::KeepAside() {
    const std::optional<QString> aside = MoveAside(FilePath());
    if (!aside) {
        CannotSave(tr("the unreadable file cannot be moved aside"));
        return false;
    }
    keptAside_ =
        tr("The record of games in %1 could not be read (damaged, cut off, or from another "
           "program or a newer NIM); it is kept as %2, and a new record starts.")
            .arg(QDir::toNativeSeparators(FilePath()), QDir::toNativeSeparators(*aside));
    if (!std::exchange(saidDamaged_, true)) {
        PrintProgramLine(keptAside_);
    }
    return true;
}

// Qt 6.4 does not report a failure of the last flush inside commit() (a full disk): what reached
// the new file is checked before it takes the record's place.
bool TGameRecord::Save(const TRecordTable& table) {
    QSaveFile file(FilePath());
    const std::string text = FormatRecord(table);
    const auto size = static_cast<qint64>(text.size());
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size &&
           file.flush() && file.size() == size && file.commit();
}

// Called with the lock held: no other NIM is writing a new file then, so any is one left by a NIM
// killed before it could take the record's place.
void TGameRecord::RemoveLeftNewFiles() {
    const QFileInfoList files =
        QDir(folder_).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (IsNewFileName(file.fileName()) && BeginsAsARecord(file.filePath())) {
            QFile::remove(file.filePath());
        }
    }
}

void TGameRecord::CannotSave(const QString& reason) {
    cannotSave_ = tr("The record of games cannot be saved in %1 (%2); the game plays on "
                     "without it.")
                      .arg(QDir::toNativeSeparators(folder_), reason);
    if (!std::exchange(saidCannotSave_, true)) {
        PrintProgramLine(cannotSave_);
    }
}
