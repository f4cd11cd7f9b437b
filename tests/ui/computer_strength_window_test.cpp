// The computer's level in the window: L and Shift+L step through the levels; against the computer
// each change starts a new game, the status bar's about line names a level other than Perfect, and
// a game starts by saying the level; between two humans none of these.
#include "ui/announcer.h"
#include "window_fixture.h"

namespace {

class StrengthWindowTest : public ActiveWindowTest {
  protected:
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

// Between two humans a change of level starts no game, and neither the about line nor what is heard
// names the level; the next game against the computer plays at it and names it.
TEST_F(StrengthWindowTest, BetweenTwoHumansAChangeOfLevelStartsNoGameAndIsNotNamed) {
    const QString described = AboutLine();
    Restore({"3", "4", "5", "0", "0"});
    Press(0, 0);
    ClickTake();
    const QStringList played = Log();
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::NoModifier}) {
        EXPECT_EQ(SpokenOnKey(Qt::Key_L, modifiers), QStringList{});
        EXPECT_EQ(Log(), played) << "the game goes on";
        EXPECT_EQ(AboutLine(), described);
    }
    EXPECT_EQ(form.ComputerStrength(), TComputerStrength::Fair);
    EXPECT_EQ(SpokenOnKey(Qt::Key_R, Qt::ControlModifier),
              QStringList{"12 tokens on the board. Your turn Human #1"});

    EXPECT_EQ(Spoken([&] { form.PlayerGrp->SetItemIndex(2); }),
              QStringList{"Computer: Fair. 12 tokens on the board. Your turn Human"});
    EXPECT_EQ(AboutLine(), described + " · Computer: Fair");
    form.PlayerGrp->SetItemIndex(0);
    EXPECT_EQ(AboutLine(), described);
}

}  // namespace
