// While the setup dialog is open, nothing acts on the main window: a resize waits for the dialog
// to close, and assistive technology's actions on the window's controls and tokens do nothing and
// change nothing on view. Also what the turn box says when no game can run.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRadioButton>

#include "window_fixture.h"

namespace {

void PressAccessibly(QObject* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class SetupOpenTest : public WindowTest {};

TEST_F(SetupOpenTest, AResizeWaitsForTheDialogAndStartsOneGameWhenItCloses) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "close box");
        form.resize(640, 446);
        Restore({"3", "4", "5", "0", "0"});
        Press(0, 0);
        ClickTake();
        const int width = form.width() + 60;
        WithDialogOpen(
            [&] {
                setup.Boardgrid->SetCells(1, 1, "1");
                form.resize(width, 446);
                ASSERT_TRUE(QTest::qWaitFor([&] { return form.width() == width; }));
                QTest::qWait(10);
                EXPECT_EQ(Log().size(), 1);
                EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{2, 4, 5, 0, 0}));
            },
            ok);
        EXPECT_TRUE(Log().isEmpty());
        EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 4, 5, 0, 0}));
        EXPECT_EQ(state().TokenSize, form.Panel1->width() * 9 / 50);
    }
}

TEST_F(SetupOpenTest, NoAccessibleActionActsOnTheWindowWhileTheDialogIsOpen) {
    Restore({"3", "4", "5", "0", "0"});
    Press(1, 0);
    ClickTake();
    QRadioButton* computerFirst = form.PlayerGrp->findChildren<QRadioButton*>().at(1);
    QRadioButton* lastLoses = form.TypeRGrp->findChildren<QRadioButton*>().at(1);
    WithDialogOpen(
        [&] {
            Press(0, 0);  // a real press, which modality already keeps from the window
            QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.Panel1);
            ASSERT_GT(board->childCount(), 0);
            board->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            for (QObject* control : std::initializer_list<QObject*>{form.TakeBtn, form.RestoreBtn,
                                                                    computerFirst, lastLoses}) {
                PressAccessibly(control);
            }
            QTest::qWait(300);  // a button's press action clicks after a short animation
            EXPECT_EQ(form.PlayerGrp->ItemIndex(), 0);
            EXPECT_EQ(form.TypeRGrp->ItemIndex(), 0);
            EXPECT_FALSE(computerFirst->isChecked());
            EXPECT_FALSE(lastLoses->isChecked());
        },
        false);
    EXPECT_EQ(Log(), QStringList{"Human #1 takes 1 token from row 2"});
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 3, 5, 0, 0}));
    EXPECT_EQ(state().SelRow, 0);
    EXPECT_TRUE(state().Rows[0].Tokens.size() == 3 && !IsSelected(*state().Rows[0].Tokens[0]));
    EXPECT_EQ(Turn(), "Your turn Human #2");

    PressAccessibly(computerFirst);  // once the dialog is closed, the same action counts
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.PlayerGrp->ItemIndex() == 1; }));
}

TEST_F(WindowTest, WithNoTokensTheTurnBoxClaimsNoComputersTurn) {
    const std::pair<int, const char*> cases[] = {
        {0, "Your turn Human #1"}, {1, "Your turn Human"}, {2, "Your turn Human"}};
    for (const auto& [players, caption] : cases) {
        SetCounts({"0", "0", "-1", "0", "0"});
        form.PlayerGrp->SetItemIndex(players);
        QTest::mouseClick(form.RestoreBtn, Qt::LeftButton);
        EXPECT_EQ(Turn(), caption);
        EXPECT_FALSE(game().ComputerMoving());
        EXPECT_EQ(Result(), "No tokens: use New Game to set the counts");
    }
}

}  // namespace
