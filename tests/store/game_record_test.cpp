// The record's file: games counted and read back; a bad file kept aside and a fresh record begun,
// said once; a folder that cannot be written; a crash while the new file is written; and
// two real processes counting games at the same moment, losing none.
#include "store/game_record.h"

#include "record_print.h"
#include "store_helpers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace {

constexpr TGameOutcome BeginnerWin{TPairing::HumanVsComputer, false, TComputerStrength::Beginner,
                                   true, false};
constexpr TRecordKey BeginnerRow{TPairing::HumanVsComputer, false, TComputerStrength::Beginner};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GameRecordTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("NIM"));
    TGameRecord record{folder};

    QStringList FilesBeside() const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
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
