// A helper for the record's tests: a process of its own that counts a number of games in the
// record of a data folder, one Add each, as a NIM window ending games does, then waits until the
// games kept while another process held the lock are written.
// Usage: record_writer <folder> <games>
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>

#include "store/game_record.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        return 2;
    }
    TGameRecord record(QString::fromLocal8Bit(argv[1]));
    const int games = QString::fromLatin1(argv[2]).toInt();
    for (int game = 0; game < games; ++game) {
        record.Add(
            {TPairing::HumanVsComputer, false, TComputerStrength::Fair, game % 2 == 0, false});
    }
    while (record.HasUnsavedChange()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return record.Notice().isEmpty() ? 0 : 1;
}
