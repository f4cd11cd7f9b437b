// What assistive technology finds in the windows: every control by its accessible name, the
// board's tokens as its children (named by place, pressed like a click, always those of the board
// on show), and the reports of the board's changes, the result and the turn. Qt's offscreen
// platform has no accessibility back-end, so the reports are taken from the board panel's outlet.
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <vector>

#include "window_fixture.h"

namespace {

// Every interface in the tree under iface, iface included, with the given name.
void Collect(QAccessibleInterface* iface, const QString& name, QList<QAccessibleInterface*>& found,
             int depth = 0) {
    if (iface->text(QAccessible::Name) == name) {
        found << iface;
    }
    if (depth == 16) {
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i)) {
            Collect(child, name, found, depth + 1);
        }
    }
}

QList<QObject*> ObjectsNamed(QWidget* window, const QString& name) {
    QList<QAccessibleInterface*> found;
    Collect(QAccessible::queryAccessibleInterface(window), name, found);
    QList<QObject*> objects;
    for (const QAccessibleInterface* iface : found) {
        objects << iface->object();
    }
    return objects;
}

QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString DescriptionOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

struct Report {
    QAccessible::Event Type;
    QObject* Object;
    QString Name;
    QString Description;
    bool CheckedChanged = false;
    bool Checked = false;
};

class AccessibilityTest : public WindowTest {
  protected:
    std::vector<Report> reports;

    void TearDown() override { form.Panel1->SetAccessibilityOutlet({}); }

    // Records every report as an assistive technology would see it when it arrives.
    void Listen() {
        form.Panel1->SetAccessibilityOutlet([this](QAccessibleEvent& event) {
            const QAccessibleInterface* iface = event.accessibleInterface();
            ASSERT_NE(iface, nullptr);
            Report report{event.type(), event.object(), iface->text(QAccessible::Name),
                          iface->text(QAccessible::Description)};
            if (event.type() == QAccessible::StateChanged) {
                report.CheckedChanged =
                    static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked;
                report.Checked = iface->state().checked;
            }
            reports.push_back(report);
        });
    }

    std::vector<Report> ReportsOf(QAccessible::Event type) const {
        std::vector<Report> found;
        for (const Report& report : reports) {
            if (report.Type == type) {
                found.push_back(report);
            }
        }
        return found;
    }

    QAccessibleInterface* Board() const {
        return QAccessible::queryAccessibleInterface(form.Panel1);
    }

    QStringList TokenNames() const {
        QStringList names;
        for (int i = 0; i < Board()->childCount(); ++i) {
            names << Board()->child(i)->text(QAccessible::Name);
        }
        return names;
    }

    void PressAction(int index) {
        Board()->child(index)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    }
};

TEST_F(AccessibilityTest, EveryControlOfBothWindowsIsFoundByItsName) {
    const std::vector<std::pair<QWidget*, QString>> mainControls = {
        {form.HumanRGrp, "Your turn Human #1"},
        {form.Label2, form.Label2->text()},
        {form.TakeBtn, "Take"},
        {form.NewGameBtn, "New Game"},
        {form.TypeRGrp, "Play type"},
        {form.Panel1, "Board"},
        {form.PlayerGrp, "Players (in play order)"},
        {form.PlayList, "Move log"},
        {form.RestoreBtn, "Restore game"},
        {form.StatusBar1, "Status bar"},
        {form.StatusBar1->findChild<QLabel*>("StatusPanel"), "NIM, made by the NIM developers"},
    };
    for (const auto& [control, name] : mainControls) {
        EXPECT_EQ(ObjectsNamed(&form, name), QList<QObject*>{control}) << name.toStdString();
    }
    for (QRadioButton* item : form.findChildren<QRadioButton*>()) {
        EXPECT_EQ(ObjectsNamed(&form, item->text()), QList<QObject*>{item});
    }
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_")) {
            EXPECT_FALSE(NameOf(control).isEmpty()) << control->objectName().toStdString();
        }
    }

    const std::vector<std::pair<QWidget*, QString>> setupControls = {
        {setup.OKBtn, "OK"},
        {setup.Boardgrid, "Token counts"},
        {setup.Memo1, "Instructions"},
        {setup.RandomBoardBtn, "Random Board"},
    };
    for (const auto& [control, name] : setupControls) {
        EXPECT_EQ(ObjectsNamed(&setup, name), QList<QObject*>{control}) << name.toStdString();
    }

    EXPECT_EQ(DescriptionOf(form.TakeBtn), "Take the selected tokens");
    EXPECT_FALSE(DescriptionOf(form.Panel1).isEmpty());
    EXPECT_FALSE(DescriptionOf(setup.Boardgrid).isEmpty());
}

TEST_F(AccessibilityTest, TheBoardsChildrenAreItsTokensByPlace) {
    Restore({"3", "0", "2", "0", "1"});
    QAccessibleInterface* board = Board();
    EXPECT_EQ(TokenNames(), QStringList({"Row 1, token 1", "Row 1, token 2", "Row 1, token 3",
                                         "Row 3, token 1", "Row 3, token 2", "Row 5, token 1"}));
    const std::pair<int, int> places[] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {4, 0}};
    for (int i = 0; i < 6; ++i) {
        const auto [row, index] = places[i];
        const TShape& token = *state().Rows[row].Tokens[index];
        QAccessibleInterface* child = board->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->isValid());
        EXPECT_EQ(child->role(), QAccessible::CheckBox);
        EXPECT_TRUE(child->state().checkable);
        EXPECT_FALSE(child->state().checked);
        EXPECT_FALSE(child->state().invisible);
        EXPECT_EQ(child->parent(), board);
        EXPECT_EQ(board->indexOfChild(child), i);
        const QRect onScreen(form.Panel1->mapToGlobal(QPoint(token.Left, token.Top)),
                             QSize(token.Width, token.Height));
        EXPECT_EQ(child->rect(), onScreen);
        EXPECT_EQ(board->childAt(onScreen.center().x(), onScreen.center().y()), child);
    }
    ASSERT_EQ(form.Panel1->TokenAt(QPoint(1, 1)), nullptr);
    const QPoint corner = form.Panel1->mapToGlobal(QPoint(1, 1));
    EXPECT_EQ(board->childAt(corner.x(), corner.y()), nullptr);

    Press(2, 1);
    EXPECT_EQ(board->child(4)->text(QAccessible::Name), "Row 3, token 2, selected");
    EXPECT_TRUE(board->child(4)->state().checked);
    EXPECT_EQ(board->child(3)->text(QAccessible::Name), "Row 3, token 1");
    Press(2, 1);
    EXPECT_EQ(board->child(4)->text(QAccessible::Name), "Row 3, token 2");
    EXPECT_FALSE(board->child(4)->state().checked);
}

TEST_F(AccessibilityTest, ThePressActionSelectsLikeAClick) {
    Restore({"4", "2", "0", "0", "0"});
    const QStringList actions = Board()->child(2)->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));

    PressAction(2);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(IsSelected(*state().Rows[0].Tokens[index]), index == 2) << index;
    }
    EXPECT_EQ(Board()->child(2)->text(QAccessible::Name), "Row 1, token 3, selected");
    PressAction(4);  // another row: the first row's selection goes, as with a click
    EXPECT_FALSE(IsSelected(*state().Rows[0].Tokens[2]));
    EXPECT_TRUE(IsSelected(*state().Rows[1].Tokens[0]));
    ClickTake();
    EXPECT_EQ(Log(), QStringList{"Human #1 takes 1 token from row 2"});
    EXPECT_EQ(TokenNames(), QStringList({"Row 1, token 1", "Row 1, token 2", "Row 1, token 3",
                                         "Row 1, token 4", "Row 2, token 1"}));
}

// Nobody listens here, so the token interfaces already handed out stay: one whose place has left
// the board must say so rather than reach a token that is gone.
TEST_F(AccessibilityTest, ChildrenAreThoseOfTheBoardOnShow) {
    Restore({"5", "0", "0", "0", "0"});
    QAccessibleInterface* fifth = Board()->child(4);
    const QAccessible::Id fifthId = QAccessible::uniqueId(fifth);
    Press(0, 3);
    Press(0, 4, Qt::ShiftModifier);
    ClickTake();
    EXPECT_EQ(TokenNames(), QStringList({"Row 1, token 1", "Row 1, token 2", "Row 1, token 3"}));
    ASSERT_EQ(QAccessible::accessibleInterface(fifthId), fifth);
    EXPECT_FALSE(fifth->isValid());
    EXPECT_TRUE(fifth->state().invalid);
    EXPECT_EQ(fifth->text(QAccessible::Name), "");
    EXPECT_EQ(fifth->rect(), QRect());
    EXPECT_EQ(Board()->indexOfChild(fifth), -1);
    fifth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 0, 0, 0, 0}));

    Restore({"0", "0", "2", "0", "0"});
    EXPECT_EQ(TokenNames(), QStringList({"Row 3, token 1", "Row 3, token 2"}));
    PressAction(1);
    EXPECT_TRUE(IsSelected(*state().Rows[2].Tokens[1]));
    EXPECT_EQ(Board()->childCount(), 2);
}

// A screen reader may attach in the middle of a game: its first press is a selection like any
// other, and the interface that carried it out stays alive.
TEST_F(AccessibilityTest, APressAfterAListenerAttachesIsAStateChange) {
    Restore({"3", "0", "0", "0", "0"});
    QAccessibleInterface* token = Board()->child(2);
    const QAccessible::Id tokenId = QAccessible::uniqueId(token);
    Press(0, 0);
    Press(0, 0);
    Listen();
    token->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Type, QAccessible::StateChanged);
    EXPECT_EQ(reports[0].Name, "Row 1, token 3, selected");
    EXPECT_EQ(QAccessible::accessibleInterface(tokenId), token);
}

TEST_F(AccessibilityTest, TheBoardTheResultAndTheTurnAreAnnounced) {
    Listen();
    Restore({"2", "1", "0", "0", "0"});
    QAccessibleInterface* secondToken = Board()->child(1);
    const QAccessible::Id secondTokenId = QAccessible::uniqueId(secondToken);
    reports.clear();

    Press(0, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Type, QAccessible::StateChanged);
    EXPECT_EQ(reports[0].Name, "Row 1, token 2, selected");
    EXPECT_TRUE(reports[0].CheckedChanged);
    EXPECT_TRUE(reports[0].Checked);

    reports.clear();
    Press(1, 0);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Name, "Row 1, token 2");
    EXPECT_FALSE(reports[0].Checked);
    EXPECT_EQ(reports[1].Name, "Row 2, token 1, selected");

    reports.clear();
    ClickTake();
    ASSERT_EQ(ReportsOf(QAccessible::ObjectReorder).size(), 1u);
    EXPECT_EQ(ReportsOf(QAccessible::ObjectReorder)[0].Object, form.Panel1);
    ASSERT_EQ(QAccessible::accessibleInterface(secondTokenId), secondToken);
    EXPECT_EQ(secondToken->text(QAccessible::Name), "Row 1, token 2")
        << "its place, on the new board";
    EXPECT_EQ(TokenNames(), QStringList({"Row 1, token 1", "Row 1, token 2"}));
    EXPECT_EQ(NameOf(form.HumanRGrp), "Your turn Human #2");
    EXPECT_TRUE(ReportsOf(QAccessible::Alert).empty());

    reports.clear();
    Press(0, 0);
    Press(0, 1, Qt::ShiftModifier);
    ClickTake();
    ASSERT_EQ(Result(), "Human #2 wins!");
    const auto described = ReportsOf(QAccessible::DescriptionChanged);
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0].Object, form.Panel1);
    EXPECT_EQ(described[0].Description, "Human #2 wins!");
    const auto alerts = ReportsOf(QAccessible::Alert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].Object, form.Panel1);
    EXPECT_EQ(alerts[0].Description, "Human #2 wins!");
    EXPECT_EQ(Board()->childCount(), 0);

    reports.clear();
    Restore({"2", "1", "0", "0", "0"});
    ASSERT_EQ(ReportsOf(QAccessible::DescriptionChanged).size(), 1u);
    EXPECT_NE(ReportsOf(QAccessible::DescriptionChanged)[0].Description, "Human #2 wins!");
    EXPECT_TRUE(ReportsOf(QAccessible::Alert).empty());
    EXPECT_EQ(NameOf(form.HumanRGrp), "Your turn Human #1");

    reports.clear();
    Restore({"2", "1", "0", "0", "0"});  // the same turn again: announced all the same
    const auto turns = ReportsOf(QAccessible::NameChanged);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].Object, form.HumanRGrp);
    EXPECT_EQ(turns[0].Name, "Your turn Human #1");
}

}  // namespace
