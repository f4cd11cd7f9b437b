// The record's file: games counted and read back; a bad or too large file kept aside and a fresh
// record begun, said once; a folder that cannot be written, a record that is not a plain file, and
// a full disk; a crash while the new file is written, and what a killed NIM left beside; the lock
// held while the record is read and written, a lock held by another NIM never waited for; and two
// real processes counting games at the same moment, losing none.
#include "store/game_record.h"

#include "io_helpers.h"
#include "qstring_print.h"
#include "record_print.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr TGameOutcome BeginnerWin{TPairing::HumanVsComputer, false, TComputerStrength::Beginner,
                                   true, false};
constexpr TGameOutcome BeginnerLoss{TPairing::HumanVsComputer, false, TComputerStrength::Beginner,
                                    false, false};
constexpr TRecordKey BeginnerRow{TPairing::HumanVsComputer, false, TComputerStrength::Beginner};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The changes to a folder's entries since the watch began, in the order they were made: "lock"
// and "unlock" for the record's lock file made and removed, "read" for the record read, "replace"
// for a new record put in its place.
class TFolderWatch {
  public:
    explicit TFolderWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                          IN_CREATE | IN_DELETE | IN_ACCESS | IN_MOVED_TO);
    }
    TFolderWatch(const TFolderWatch&) = delete;
    TFolderWatch& operator=(const TFolderWatch&) = delete;
    ~TFolderWatch() { close(fd_); }

    QStringList Changes() const {
        QStringList changes;
        alignas(inotify_event) std::array<char, 16384> buffer{};
        for (ssize_t length; (length = read(fd_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                const QString name = QFile::decodeName(event->len > 0 ? event->name : "");
                if (name == QLatin1String("statistics.txt.lock")) {
                    if (event->mask & (IN_CREATE | IN_DELETE)) {
                        changes << (event->mask & IN_CREATE ? "lock" : "unlock");
                    }
                } else if (name == QLatin1String("statistics.txt")) {
                    if (event->mask & (IN_ACCESS | IN_MOVED_TO)) {
                        changes << (event->mask & IN_ACCESS ? "read" : "replace");
                    }
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        changes.removeDuplicates();
        return changes;
    }

  private:
    int fd_;
};

// A file system mounted for a test, unmounted (lazily, should a file still be open) with it.
struct TMounted {
    explicit TMounted(std::string path) : Path(std::move(path)) {}
    TMounted(const TMounted&) = delete;
    TMounted& operator=(const TMounted&) = delete;
    ~TMounted() { umount2(Path.c_str(), MNT_DETACH); }
    const std::string Path;
};

class GameRecordTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("NIM"));
    TGameRecord record{folder};

    QStringList FilesBeside() const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QString LockPath() const { return record.FilePath() + QStringLiteral(".lock"); }
};

TEST_F(GameRecordTest, GamesAreCountedInTheFileAndReadBack) {
    EXPECT_TRUE(record.Read().empty());
    EXPECT_TRUE(FilesBeside().isEmpty() || FilesBeside() == QStringList{"statistics.txt.lock"});
    record.Add(BeginnerWin);
    record.Add({TPairing::HumanVsComputer, false, TComputerStrength::Beginner, false, true});
    record.Add({TPairing::HumanVsHuman, true, TComputerStrength::Beginner, false, false});
    const TRecordTable table = record.Read();
    EXPECT_EQ(table.at(BeginnerRow), (TRecordCounts{2, 1, 0, 1}));
    EXPECT_EQ(table.at({TPairing::HumanVsHuman, true, TComputerStrength::Perfect}),
              (TRecordCounts{1, 0, 1, 0}));
    EXPECT_EQ(ReadFile(record.FilePath()).toStdString(), FormatRecord(table));
    EXPECT_EQ(FilesBeside(), QStringList{"statistics.txt"});
    EXPECT_EQ(TGameRecord(folder).Read(), table) << "another process reads the same record";
    EXPECT_TRUE(record.Reset());
    EXPECT_TRUE(record.Read().empty());
    EXPECT_TRUE(record.Notice().isEmpty());
}

TEST_F(GameRecordTest, ABadFileIsKeptAsideTheRecordStartsAfreshAndItIsSaidOnce) {
    const std::string whole = FormatRecord({{BeginnerRow, {3, 1, 1, 1}}});
    const std::pair<const char*, std::string> cases[] = {
        {"corrupt", "NIM record of games, version 1\nhuman-computer x\nend\n"},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"foreign", "\x89PNG\r\n\x1a\n"},
        {"newer", "NIM record of games, version 2\nend\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir caseDir;
        const QString caseFolder = caseDir.path();
        TGameRecord caseRecord(caseFolder);
        WriteFile(caseRecord.FilePath(), text);
        EXPECT_EQ(StderrLines([&] { caseRecord.Add(BeginnerWin); }), 1);
        EXPECT_EQ(caseRecord.Read().at(BeginnerRow), (TRecordCounts{1, 1, 0, 0}));
        EXPECT_TRUE(caseRecord.Notice().contains(QStringLiteral("could not be read")));
        const QStringList aside =
            QDir(caseFolder).entryList({QStringLiteral("statistics.txt.damaged-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadFile(QDir(caseFolder).filePath(aside[0])).toStdString(), text);

        WriteFile(caseRecord.FilePath(), text);  // once more: kept aside too, and not said again
        EXPECT_EQ(StderrLines([&] { EXPECT_TRUE(caseRecord.Read().empty()); }), 0);
        EXPECT_EQ(QDir(caseFolder).entryList({QStringLiteral("statistics.txt.damaged-*")}).size(),
                  2);
    }
}

// A folder below a plain file can never be made, whoever runs the test (root writes anywhere).
TEST_F(GameRecordTest, AFolderThatCannotBeWrittenLeavesTheGameToPlayOnAndIsSaidOnce) {
    WriteFile(dir.filePath(QStringLiteral("plain-file")), "");
    TGameRecord blocked(dir.filePath(QStringLiteral("plain-file/NIM")));
    EXPECT_EQ(StderrLines([&] {
                  blocked.Add(BeginnerWin);
                  blocked.Add(BeginnerWin);
                  EXPECT_FALSE(blocked.Reset());
              }),
              1);
    EXPECT_TRUE(blocked.Read().empty());
    EXPECT_TRUE(blocked.Notice().contains(QStringLiteral("cannot be saved")));
}

// A record that is there but cannot be opened (here a folder in its place, which root cannot
// open as a file either) must not be written over or moved aside: it may hold counts.
TEST_F(GameRecordTest, ARecordThatCannotBeOpenedIsNeitherWrittenOverNorMoved) {
    ASSERT_TRUE(QDir().mkpath(record.FilePath()));
    EXPECT_EQ(StderrLines([&] {
                  record.Add(BeginnerWin);
                  EXPECT_TRUE(record.Read().empty());
              }),
              1);
    EXPECT_TRUE(QFileInfo(record.FilePath()).isDir());
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.damaged-*")}).isEmpty());
    EXPECT_TRUE(record.Notice().contains(QStringLiteral("cannot be saved")));
}

// A NIM that dies while it writes the record, killed by the system when the new file grows past
// a size limit (and so before it could replace the old one), holding the lock: the old record is
// whole, and the next game counts in it.
TEST_F(GameRecordTest, ACrashWhileWritingLeavesTheOldRecordWhole) {
    for (const TPairing pairing : Pairings) {
        for (const TComputerStrength level : ComputerStrengths) {
            record.Add({pairing, false, level, true, false});
            record.Add({pairing, true, level, false, false});
        }
    }
    const QByteArray before = ReadFile(record.FilePath());
    constexpr rlim_t SizeLimit = 400;
    ASSERT_GT(before.size(), static_cast<qsizetype>(SizeLimit));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit small{SizeLimit, SizeLimit};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &small);
        record.Add(BeginnerWin);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the writer was not killed";
    EXPECT_EQ(ReadFile(record.FilePath()), before);
    record.Add(BeginnerWin);
    EXPECT_EQ(record.Read().at(BeginnerRow).Played, 2);
    EXPECT_TRUE(record.Notice().isEmpty());
}

// Nothing may come between reading the record and writing it: the lock is made before the record
// is read and removed only once the new record is in place, for a game's end and a reset alike.
TEST_F(GameRecordTest, TheLockIsHeldWhileTheRecordIsReadAndWritten) {
    record.Add(BeginnerWin);
    const struct {
        const char* Name;
        std::function<void()> Change;
        QStringList InOrder;
    } changes[] = {
        {"a game's end", [&] { record.Add(BeginnerWin); }, {"lock", "read", "replace", "unlock"}},
        {"a reset", [&] { EXPECT_TRUE(record.Reset()); }, {"lock", "replace", "unlock"}},
    };
    for (const auto& c : changes) {
        const TFolderWatch watch(folder);
        c.Change();
        EXPECT_EQ(watch.Changes(), c.InOrder) << c.Name;
    }
    EXPECT_TRUE(record.Read().empty());
}

// Another NIM holding the lock (here one of this process's own, which is alive) never makes the
// game wait for it: the change is kept and Read shows it, nothing is said, and it is written once
// the lock is free: games, and a reset with the games after it.
TEST_F(GameRecordTest, AChangeMadeWhileTheLockIsHeldIsWrittenOnceItIsFree) {
    record.Add(BeginnerWin);
    QLockFile other(LockPath());
    QSignalSpy changed(&record, &TGameRecord::Changed);
    const auto heldWhile = [&](const std::function<void()>& change, TRecordCounts counts) {
        ASSERT_TRUE(other.tryLock(0));
        const QByteArray before = ReadFile(record.FilePath());
        EXPECT_EQ(StderrLines(change), 0);
        EXPECT_TRUE(record.HasUnsavedChange());
        EXPECT_EQ(ReadFile(record.FilePath()), before);
        EXPECT_EQ(record.Read(), (TRecordTable{{BeginnerRow, counts}})) << "shown meanwhile";
        other.unlock();
        ASSERT_TRUE(changed.wait(10000));
        EXPECT_FALSE(record.HasUnsavedChange());
        EXPECT_EQ(TGameRecord(folder).Read(), (TRecordTable{{BeginnerRow, counts}}));
        EXPECT_TRUE(record.Notice().isEmpty());
    };
    heldWhile(
        [&] {
            record.Add(BeginnerWin);
            record.Add(BeginnerLoss);
        },
        {3, 2, 1, 0});
    heldWhile(
        [&] {
            record.Add(BeginnerWin);
            EXPECT_TRUE(record.Reset());
            record.Add(BeginnerLoss);
        },
        {1, 0, 1, 0});
}

// Neither a game's end nor the statistics window waits for the lock: a holder that lets go the
// moment the record first finds it held (as it reads whose lock it is) is not waited for. The
// game is written by a later try; the damaged record the window reads is kept aside only by a
// read that holds the lock, a later one.
TEST_F(GameRecordTest, NothingWaitsForTheLock) {
    record.Add(BeginnerWin);
    const QByteArray counted = ReadFile(record.FilePath());
    const auto damagedFiles = [&] {
        return QDir(folder).entryList({QStringLiteral("statistics.txt.damaged-*")}).size();
    };
    // Runs act while another holds the lock, until act first looks at it.
    const auto heldUntilLookedAt = [&](const std::function<void()>& act) {
        std::promise<void> held;
        bool lookedAt = false;
        std::thread holder([&] {
            QLockFile lock(LockPath());
            const bool locked = lock.tryLock(0);
            const int watch = inotify_init1(IN_CLOEXEC);
            inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN);
            held.set_value();
            alignas(inotify_event) std::array<char, 4096> buffer{};
            pollfd waiting{watch, POLLIN, 0};
            while (locked && !lookedAt && poll(&waiting, 1, 30000) == 1) {
                const ssize_t length = read(watch, buffer.data(), buffer.size());
                for (ssize_t at = 0; at < length;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                    lookedAt |=
                        event->len > 0 && std::strcmp(event->name, "statistics.txt.lock") == 0;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            close(watch);
        });
        held.get_future().wait();
        act();
        holder.join();
        EXPECT_TRUE(lookedAt) << "the lock was not held, or never looked at";
    };

    QSignalSpy changed(&record, &TGameRecord::Changed);
    QByteArray whenAddReturned;
    heldUntilLookedAt([&] {
        record.Add(BeginnerWin);
        whenAddReturned = ReadFile(record.FilePath());
    });
    EXPECT_EQ(whenAddReturned, counted) << "the game's end waited for the lock";
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(record.Read().at(BeginnerRow).Played, 2);

    WriteFile(record.FilePath(), "not a record\n");
    qsizetype keptAsideWhenReadReturned = -1;
    heldUntilLookedAt([&] {
        EXPECT_TRUE(record.Read().empty());
        keptAsideWhenReadReturned = damagedFiles();
    });
    EXPECT_EQ(keptAsideWhenReadReturned, 0) << "the window's read waited for the lock";
    EXPECT_EQ(StderrLines([&] { EXPECT_TRUE(record.Read().empty()); }), 1);
    EXPECT_EQ(damagedFiles(), 1);
}

// A lock still held when the wait is over: the kept change is given up and said, once, and in
// Notice; the lock free again, the next game counts and the notice is gone (it tells of the last
// write).
TEST_F(GameRecordTest, ALockHeldPastTheWaitGivesTheChangeUpAndSaysSo) {
    TGameRecord impatient(folder, TGameRecord::RetryInterval);
    impatient.Add(BeginnerWin);
    QLockFile other(LockPath());
    ASSERT_TRUE(other.tryLock(0));
    QSignalSpy changed(&impatient, &TGameRecord::Changed);
    const std::string said = StderrText([&] {
        impatient.Add(BeginnerWin);
        impatient.Add(BeginnerWin);
        ASSERT_TRUE(changed.wait(10000));
    });
    EXPECT_EQ(LineCount(said), 1);
    EXPECT_NE(said.find("another NIM holds its lock"), std::string::npos) << said;
    EXPECT_FALSE(impatient.HasUnsavedChange());
    EXPECT_TRUE(impatient.Notice().contains(QStringLiteral("another NIM holds its lock")));
    EXPECT_EQ(impatient.Read().at(BeginnerRow).Played, 1);
    other.unlock();
    impatient.Add(BeginnerWin);
    EXPECT_EQ(impatient.Read().at(BeginnerRow).Played, 2);
    EXPECT_TRUE(impatient.Notice().isEmpty());
}

// As NIM closes, a kept change has a last try: written when the lock is free by then, else given up
// and said.
TEST_F(GameRecordTest, AChangeKeptAsNimClosesIsTriedOnceMore) {
    ASSERT_TRUE(QDir().mkpath(folder));
    QLockFile other(LockPath());
    ASSERT_TRUE(other.tryLock(0));
    auto closing = std::make_unique<TGameRecord>(folder);
    closing->Add(BeginnerWin);
    other.unlock();
    EXPECT_EQ(StderrLines([&] { closing.reset(); }), 0);
    EXPECT_EQ(record.Read().at(BeginnerRow).Played, 1);

    ASSERT_TRUE(other.tryLock(0));
    closing = std::make_unique<TGameRecord>(folder);
    closing->Add(BeginnerWin);
    EXPECT_EQ(StderrLines([&] { closing.reset(); }), 1);
    other.unlock();
    EXPECT_EQ(record.Read().at(BeginnerRow).Played, 1);
}

// A statistics.txt that is no plain file is never opened (opening a FIFO waits for a writer for
// good): the record cannot be read, it is neither written over nor moved, and play goes on.
TEST_F(GameRecordTest, ARecordThatIsNoPlainFileIsNeverOpened) {
    using TMake = std::function<bool(const QByteArray&)>;
    const std::pair<const char*, TMake> cases[] = {
        {"a FIFO", [](const QByteArray& path) { return mkfifo(path.constData(), 0600) == 0; }},
        {"a device", [](const QByteArray& path) { return symlink("/dev/zero", path) == 0; }},
        {"a socket",
         [](const QByteArray& path) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
             const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound =
                 bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
             close(socketFd);
             return bound;
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir caseDir;
        TGameRecord caseRecord(caseDir.path());
        const QByteArray path = QFile::encodeName(caseRecord.FilePath());
        ASSERT_TRUE(make(path));
        struct stat before {};
        ASSERT_EQ(stat(path.constData(), &before), 0);

        // First in a process of its own, so that a record that waits fails the test, not hangs it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30);
            dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
            caseRecord.Add(BeginnerWin);
            caseRecord.Read();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the record waited on " << name;

        EXPECT_EQ(StderrLines([&] {
                      caseRecord.Add(BeginnerWin);
                      EXPECT_TRUE(caseRecord.Read().empty());
                  }),
                  1);
        EXPECT_TRUE(caseRecord.Notice().contains(QStringLiteral("the file cannot be read")));
        struct stat after {};
        ASSERT_EQ(stat(path.constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_TRUE(QDir(caseDir.path()).entryList({QStringLiteral("*.damaged-*")}).isEmpty());
    }
}

// A data folder on a full disk (a small tmpfs, filled until only the lock's page is free): the new
// record cannot be written whole, so the old one stays as it was, and that is said once. With room
// again, the next game counts in it, and nothing is left beside.
TEST_F(GameRecordTest, AFullDiskLeavesTheOldRecordWholeAndIsSaidOnce) {
    const long page = sysconf(_SC_PAGESIZE);
    const TMounted small{dir.filePath(QStringLiteral("small")).toStdString()};
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(small.Path)));
    const std::string options = "size=" + std::to_string(16 * page);
    if (mount("nim-test", small.Path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) !=
        0) {
        GTEST_SKIP() << "a small file system cannot be mounted here (" << std::strerror(errno)
                     << "; mounting needs root): the full disk is not tried";
    }
    const QString smallFolder = QString::fromStdString(small.Path) + QStringLiteral("/NIM");
    TGameRecord full(smallFolder);
    for (int game = 0; game < 10; ++game) {
        full.Add(BeginnerWin);
    }
    const QByteArray before = ReadFile(full.FilePath());
    ASSERT_EQ(full.Read().at(BeginnerRow).Played, 10);

    const std::string filler = small.Path + "/filler";
    const int fillerFd = open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fillerFd, 0);
    const std::vector<char> pageOfBytes(static_cast<std::size_t>(page), 'x');
    off_t filled = 0;
    while (write(fillerFd, pageOfBytes.data(), pageOfBytes.size()) == page) {
        filled += page;
    }
    ASSERT_EQ(errno, ENOSPC);
    ASSERT_EQ(ftruncate(fillerFd, filled - page), 0);  // the page the lock takes
    close(fillerFd);

    const std::string said = StderrText([&] {
        full.Add(BeginnerWin);
        full.Add(BeginnerWin);
    });
    EXPECT_EQ(LineCount(said), 1);
    EXPECT_NE(said.find("cannot be saved"), std::string::npos) << said;
    EXPECT_EQ(ReadFile(full.FilePath()), before);
    EXPECT_TRUE(full.Notice().contains(QStringLiteral("the file cannot be written")));
    EXPECT_EQ(full.Read().at(BeginnerRow).Played, 10);

    ASSERT_EQ(unlink(filler.c_str()), 0);
    full.Add(BeginnerWin);
    EXPECT_EQ(TGameRecord(smallFolder).Read().at(BeginnerRow).Played, 11);
    EXPECT_TRUE(full.Notice().isEmpty());
    EXPECT_EQ(QDir(smallFolder).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"statistics.txt"});
}

// A record of up to LargestRecordBytes is read; a larger one, however valid, is kept aside whole
// like a damaged one.
TEST_F(GameRecordTest, ARecordLargerThanTheBoundIsKeptAsideWhole) {
    const std::string whole = FormatRecord({{BeginnerRow, {3, 1, 1, 1}}});
    const auto ofSize = [&](qint64 size) {
        const std::string::size_type comment = whole.find('\n') + 1;
        const auto padding = static_cast<std::size_t>(size) - whole.size();
        return whole.substr(0, comment) + "#" + std::string(padding - 2, '-') + "\n" +
               whole.substr(comment);
    };
    const std::string largest = ofSize(TGameRecord::LargestRecordBytes);
    ASSERT_EQ(static_cast<qint64>(largest.size()), TGameRecord::LargestRecordBytes);
    QDir().mkpath(folder);
    WriteFile(record.FilePath(), largest);
    EXPECT_EQ(record.Read().at(BeginnerRow), (TRecordCounts{3, 1, 1, 1}));

    const std::string larger = ofSize(TGameRecord::LargestRecordBytes + 1);
    WriteFile(record.FilePath(), larger);
    EXPECT_EQ(StderrLines([&] { EXPECT_TRUE(record.Read().empty()); }), 1);
    EXPECT_TRUE(record.Notice().contains(QStringLiteral("could not be read")));
    const QStringList aside = QDir(folder).entryList({QStringLiteral("statistics.txt.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFile(QDir(folder).filePath(aside[0])).toStdString(), larger);
}

// A NIM killed after its new file was named and before it took the record's place leaves it beside
// (statistics.txt and six letters); the next write removes it. Files of another look, or that hold
// no record, stay.
TEST_F(GameRecordTest, ANewFileLeftByAKilledNimIsRemovedAtTheNextWrite) {
    record.Add(BeginnerWin);
    const std::string whole = ReadFile(record.FilePath()).toStdString();
    const auto beside = [&](const char* name, const std::string& text) {
        WriteFile(QDir(folder).filePath(QString::fromLatin1(name)), text);
    };
    beside("statistics.txt.QxZwRt", whole.substr(0, 20));
    beside("statistics.txt.aBcDeF", "");
    beside("statistics.txt.backup", "notes of my own\n");
    beside("statistics.txt.old", whole);
    beside("statistics.txt.Ab1dEf", whole);
    record.Add(BeginnerWin);
    EXPECT_EQ(FilesBeside(), (QStringList{"statistics.txt", "statistics.txt.Ab1dEf",
                                          "statistics.txt.backup", "statistics.txt.old"}));
    EXPECT_EQ(record.Read().at(BeginnerRow).Played, 2);
}

TEST_F(GameRecordTest, TwoProcessesCountingAtTheSameMomentLoseNoGame) {
    constexpr int Games = 100;
    record.Add(BeginnerWin);
    QProcess first;
    QProcess second;
    for (QProcess* process : {&first, &second}) {
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(RECORD_WRITER), {folder, QString::number(Games)});
    }
    for (QProcess* process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
    }
    const TRecordTable table = record.Read();
    EXPECT_EQ(table.at(BeginnerRow).Played, 1);
    EXPECT_EQ(table.at({TPairing::HumanVsComputer, false, TComputerStrength::Fair}),
              (TRecordCounts{2 * Games, Games, Games, 0}));
}

}  // namespace
