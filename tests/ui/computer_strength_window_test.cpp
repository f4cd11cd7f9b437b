// The computer's level in the window: L and Shift+L step through the levels, each change starts a
// new game, the status bar's about line names a level other than Perfect, and a game against the
// computer starts by saying the level.
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>

#include "ui/announcer.h"
#include "window_fixture.h"

namespace {

class StrengthWindowTest : public ActiveWindowTest {
  protected:
    QString AboutLine() const {
        return form.StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel"))->text();
    }

    // The messages spoken while pressing the key and the event loop catching up after it.
    QStringList SpokenOnKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return Spoken([&] { QTest::keyClick(&form, key, modifiers); });
    }
};

TEST_F(StrengthWindowTest, KeysStepThroughTheLevelsEachStartingANewGame) {
    const QString described = AboutLine();
    form.PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    Restore({"3", "4", "5", "0", "0"});
    struct TStep {
        Qt::KeyboardModifiers Modifiers;
        TComputerStrength Level;
        QString AboutLine;
    };
    const TStep steps[] = {
        {Qt::NoModifier, TComputerStrength::Strong, described + " · Computer: Strong"},
        {Qt::NoModifier, TComputerStrength::Fair, described + " · Computer: Fair"},
        {Qt::NoModifier, TComputerStrength::Beginner, described + " · Computer: Beginner"},
        {Qt::NoModifier, TComputerStrength::Perfect, described},
        {Qt::ShiftModifier, TComputerStrength::Beginner, described + " · Computer: Beginner"},
    };
    for (const TStep& step : steps) {
        Press(0, 0);
        ClickTake();
        WaitForComputer();
        ASSERT_EQ(Log().size(), 2);
        const QStringList spoken = SpokenOnKey(Qt::Key_L, step.Modifiers);
        EXPECT_EQ(form.ComputerStrength(), step.Level);
        EXPECT_EQ(AboutLine(), step.AboutLine);
        EXPECT_TRUE(Log().isEmpty()) << "a change of level starts a new game";
        EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 4, 5, 0, 0}));
        const QString turn = QStringLiteral("12 tokens on the board. Your turn Human");
        EXPECT_EQ(spoken,
                  QStringList{step.Level == TComputerStrength::Perfect
                                  ? turn
                                  : "Computer: " + step.AboutLine.section(": ", -1) + ". " + turn});
    }
}

TEST_F(StrengthWindowTest, BetweenTwoHumansTheLevelIsShownButNotSpoken) {
    Restore({"3", "4", "5", "0", "0"});
    form.SetComputerStrength(TComputerStrength::Fair);
    EXPECT_TRUE(AboutLine().endsWith(" · Computer: Fair"));
    EXPECT_EQ(SpokenOnKey(Qt::Key_R, Qt::ControlModifier),
              QStringList{"12 tokens on the board. Your turn Human #1"});
}

}  // namespace
