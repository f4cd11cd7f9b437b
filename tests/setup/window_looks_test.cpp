// How the windows sit on the screen and read under the system's look: where a window opens on
// screens large and small, the main window and the help window on a small screen, the setup
// dialog's owner window (its transient parent, which gets the keyboard focus back when the dialog
// closes), texts that keep to their boxes under the system font (a wrapped label's longest word
// within its width too), and the focus frame of the empty move log. The whole set also runs under
// a wide font (wide-font.conf), and the small-screen cases on a small screen (small-screen.json;
// see CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/fit_font.h"
#include "platform/window_placement.h"
#include "setup/U_Setup.h"
#include "ui/U_Main.h"
#include "ui/help_window.h"
#include "ui/window_fixture.h"

namespace {

TEST(WindowPlacement, CentresWhatFitsAndKeepsTheTopLeftInsideTheAvailableArea) {
    const struct {
        QSize Frame;
        QRect Available;
        QPoint TopLeft;
    } cases[] = {
        {{640, 446}, {0, 0, 800, 600}, {80, 77}},
        {{640, 446}, {0, 0, 533, 400}, {0, 0}},    // 800 x 600 at scale 1.5
        {{640, 700}, {0, 0, 800, 600}, {80, 0}},   // too high only
        {{900, 200}, {0, 0, 800, 600}, {0, 200}},  // too wide only
        {{300, 200}, {100, 30, 800, 570}, {350, 215}},
        {{900, 600}, {100, 30, 800, 570}, {100, 30}},  // a panel on the left and at the top
        {{800, 570}, {100, 30, 800, 570}, {100, 30}},  // exactly the area
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Frame.width() << "x" << c.Frame.height() << " on "
                                        << c.Available.width() << "x" << c.Available.height());
        EXPECT_EQ(PlaceWindow(c.Frame, c.Available), c.TopLeft);
    }
}

TEST(WindowPlacement, TheSmallestSizeGivesWayToTheAvailableArea) {
    const QSize design(640, 446);
    EXPECT_EQ(SmallestWindowSize(design, {0, 0, 800, 600}), design);
    EXPECT_EQ(SmallestWindowSize(design, {0, 0, 533, 400}), QSize(533, 400));
    EXPECT_EQ(SmallestWindowSize(design, {0, 0, 600, 500}), QSize(600, 446));
}

// On a screen whose free area is smaller than the main window's design size (the small-screen
// run, small-screen.json): skipped on larger screens.
class SmallScreenTest : public WindowTest {
  protected:
    void SetUp() override {
        area = form.screen()->availableGeometry();
        if (area.size().expandedTo(TForm1::DesignClientSize) == area.size()) {
            GTEST_SKIP() << "the screen's free area holds the design size: see small-screen.json";
        }
        WindowTest::SetUp();
    }

    QRect area;
};

// The main window can be made as small as the free area, and the help window opens within it.
TEST_F(SmallScreenTest, TheMainWindowsSmallestSizeAndTheHelpWindowKeepToTheFreeArea) {
    EXPECT_LE(form.minimumWidth(), area.width());
    EXPECT_LE(form.minimumHeight(), area.height());
    form.resize(area.size());
    EXPECT_EQ(form.size(), area.size());

    THelpWindow& help = ShowHelpWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_LE(help.frameGeometry().width(), area.width());
    EXPECT_LE(help.frameGeometry().height(), area.height());
    help.close();
}

// One line fitted to a width: left as it is where it fits, otherwise drawn at the largest pixel
// size that fits, and never below the floor.
TEST(FitFont, ALineTakesTheLargestSizeThatFitsAndNeverGoesBelowTheFloor) {
    QFont font = QApplication::font();
    font.setPointSize(14);
    const QString line = QStringLiteral("# of tokens");
    const int natural = QFontMetrics(font).horizontalAdvance(line);
    constexpr int Floor = 8;

    EXPECT_EQ(ShrinkFontToFit(font, Floor, line, natural), font);

    const QFont shrunk = ShrinkFontToFit(font, Floor, line, natural * 2 / 3);
    EXPECT_LT(shrunk.pixelSize(), QFontInfo(font).pixelSize());
    EXPECT_GT(shrunk.pixelSize(), Floor);
    EXPECT_LE(QFontMetrics(shrunk).horizontalAdvance(line), natural * 2 / 3);
    QFont oneLarger = shrunk;
    oneLarger.setPixelSize(shrunk.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(oneLarger).horizontalAdvance(line), natural * 2 / 3);

    EXPECT_EQ(ShrinkFontToFit(font, Floor, line, 1).pixelSize(), Floor);
}

// A word-wrapped label whose one word is wider than its box, in a box tall enough for many lines:
// the height alone would fit, so the font shrinks until the word fits the width.
TEST(FitFont, AWrappedLabelShrinksUntilItsLongestWordFitsTheWidth) {
    QLabel label(QStringLiteral("Counterclockwise"));
    label.setWordWrap(true);
    QFont font = label.font();
    font.setPixelSize(20);
    label.setFont(font);
    const int natural = QFontMetrics(font).horizontalAdvance(label.text());
    label.resize(natural * 2 / 3, 200);
    constexpr int Floor = 6;

    ShrinkFontToFit(label, Floor);

    EXPECT_LT(label.font().pixelSize(), 20);
    EXPECT_GT(label.font().pixelSize(), Floor);
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()),
              label.contentsRect().width());
}

// What the rule must find: the first size that fits going down a pixel at a time from the font's
// own, or the floor.
int SizeTheSearchFinds(int startSize, int floor, const std::function<bool(int)>& fitsAt) {
    int size = startSize;
    while (size > floor && !fitsAt(size)) {
        --size;
    }
    return size;
}

// Rooms that grow with the size as the rule expects and faster or slower than it expects, so that
// its estimate lands on the size, below it or above it; the rule checks and steps from there.
TEST(FitFont, TheEstimateIsCheckedSoTheSizeIsTheOneTheSearchFinds) {
    const struct {
        const char* Name;
        std::function<double(int)> Needed;
        int Fitting;      // the largest size that fits
        int MostLayouts;  // 3 where the estimate is right; never more than one a size, 16 to 8
    } cases[] = {
        {"as expected", [](int size) { return 1.0 * size; }, 11, 3},
        {"faster", [](int size) { return std::pow(size, 3.0); }, 12, 9},
        {"slower", [](int size) { return std::sqrt(size); }, 10, 9},
        {"only the floor", [](int size) { return 1.0 * size; }, 8, 3},
        {"under the floor", [](int size) { return 1.0 * size; }, 5, 3},
        {"the own size", [](int size) { return 1.0 * size; }, 16, 1},
    };
    constexpr int Floor = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QFont font = QApplication::font();
        font.setPixelSize(16);
        const double available = c.Needed(c.Fitting);
        int layouts = 0;
        const QFont fitted = ShrinkFontToFit(font, Floor, TTextGrowth::Linear, [&](const QFont& f) {
            ++layouts;
            return TTextRoom{c.Needed(f.pixelSize()), available};
        });
        EXPECT_EQ(fitted.pixelSize(), SizeTheSearchFinds(16, Floor, [&](int size) {
                      return c.Needed(size) <= available;
                  }));
        EXPECT_LE(layouts, c.MostLayouts);
    }
}

// Real texts in the system's font (and, in the wide-font run, in a wide one): a line in widths from
// a tenth of its own to all of it, and the instruction above Take in boxes from one line high to
// its full height.
TEST(FitFont, LinesAndWrappedTextsTakeTheSizeTheSearchFinds) {
    QFont font = QApplication::font();
    font.setPixelSize(16);
    const QString line = QStringLiteral("# of tokens");
    const int natural = QFontMetrics(font).horizontalAdvance(line);
    for (int tenths = 1; tenths <= 10; ++tenths) {
        const int width = natural * tenths / 10;
        SCOPED_TRACE(testing::Message() << "width " << width);
        EXPECT_EQ(ShrinkFontToFit(font, 6, line, width).pixelSize(),
                  SizeTheSearchFinds(16, 6, [&](int size) {
                      QFont candidate = font;
                      candidate.setPixelSize(size);
                      return QFontMetrics(candidate).horizontalAdvance(line) <= width;
                  }));
    }

    QLabel label(
        QStringLiteral("Click ( or click/shift-click) as many tokens as you desire in "
                       "any single row.  Press Take button to finalize your move"));
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap;
    for (const int height : {16, 24, 40, 56, 80}) {
        SCOPED_TRACE(testing::Message() << "height " << height);
        label.setFont(font);
        label.setGeometry(0, 0, 176, height);
        ShrinkFontToFit(label, 6);
        EXPECT_EQ(label.font().pixelSize(), SizeTheSearchFinds(16, 6, [&](int size) {
                      QFont candidate = font;
                      candidate.setPixelSize(size);
                      const QRect needed = QFontMetrics(candidate).boundingRect(
                          QRect(0, 0, 176, 0x7fff), flags, label.text());
                      return needed.height() <= height && needed.width() <= 176;
                  }));
    }
}

class LooksTest : public WindowTest {};

TEST_F(LooksTest, TheSetupDialogBelongsToTheMainWindowWhichGetsTheFocusBack) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QWindow* transientParent = nullptr;
    QPoint centre;
    QTimer::singleShot(0, &setup, [&] {
        transientParent = setup.windowHandle()->transientParent();
        centre = setup.frameGeometry().center();
        QTest::mouseClick(setup.OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.NewGameBtn, Qt::LeftButton);

    EXPECT_EQ(transientParent, form.windowHandle());
    EXPECT_LE((centre - setup.screen()->availableGeometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::activeWindow() == &form &&
               QGuiApplication::focusWindow() == form.windowHandle();
    }));
    EXPECT_TRUE(form.isAncestorOf(QApplication::focusWidget()));
}

// The empty move log, reached by Tab as a player reaches it, shows that it has the keyboard focus:
// the log and its surroundings look different from when the focus is elsewhere.
TEST_F(LooksTest, TheEmptyMoveLogShowsAFocusFrameWhileItHasTheKeyboard) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(form.PlayList->count(), 0);
    const QRect around = form.PlayList->geometry().adjusted(-4, -4, 4, 4);
    form.TakeBtn->setFocus();
    const QImage unfocused = form.grab(around).toImage();
    while (QApplication::focusWidget() != form.PlayList) {
        ASSERT_TRUE(form.isAncestorOf(QApplication::focusWidget()));
        PressInFocus(Qt::Key_Tab);
    }
    EXPECT_NE(form.grab(around).toImage(), unfocused);
    form.TakeBtn->setFocus();
    EXPECT_EQ(form.grab(around).toImage(), unfocused);
}

// Under a wide font the instruction above Take, the grid's headings and the note all keep to
// their boxes.
TEST_F(LooksTest, TextsKeepToTheirBoxesUnderTheSystemFont) {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        EXPECT_TRUE(QFontInfo(form.Label2->font()).fixedPitch()) << "the wide font is not in use";
    }
    const QLabel& label = *form.Label2;
    const QRect box = label.contentsRect();
    const QRect needed =
        QFontMetrics(label.font())
            .boundingRect(QRect(0, 0, box.width(), 10000),
                          static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
    EXPECT_LE(needed.height(), box.height()) << "the instruction's last line is cut";
    EXPECT_LE(label.geometry().bottom(), form.TakeBtn->geometry().top());
    EXPECT_EQ(label.geometry(), QRect(8, 24, 176, 80));

    setup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
    TStringGrid& grid = *setup.Boardgrid;
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    for (int col = 0; col < grid.ColCount(); ++col) {
        const QTableWidgetItem& heading = *grid.item(0, col);
        const int width = grid.columnWidth(col) - 1 - 2 * margin;
        EXPECT_EQ(QFontMetrics(heading.font()).elidedText(heading.text(), Qt::ElideRight, width),
                  heading.text());
    }
    setup.hide();
}

// Fusion with a dark palette whose inactive texts are dimmed, as Adwaita-Dark's and qt6ct's are.
class DarkPaletteTest : public testing::Test {
  protected:
    void SetUp() override {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(53, 53, 53));
        dark.setColor(QPalette::Button, QColor(53, 53, 53));
        dark.setColor(QPalette::Base, QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
        dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
        dark.setColor(QPalette::Active, QPalette::Text, ActiveText);
        dark.setColor(QPalette::Inactive, QPalette::Text, QColor(145, 145, 144));
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(100, 100, 100));
        QApplication::setPalette(dark);
    }
    void TearDown() override { QApplication::setPalette(saved_); }

    static constexpr QColor ActiveText{238, 238, 236};

  private:
    QPalette saved_ = QApplication::palette();
};

// The brightest pixel within a cell of the grid as shown: its text's colour where a stem is drawn
// in full.
int BrightestGrey(const QImage& image, const QRect& cell) {
    int brightest = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            brightest = std::max(brightest, qGray(image.pixel(x, y)));
        }
    }
    return brightest;
}

// In the active dialog, with the focus on OK, the counts are drawn in the palette's text colour,
// as bright as the row numbers beside them, not in the dimmed colour of an inactive window.
TEST_F(DarkPaletteTest, TheGridsCountsUseTheActiveTextColourWhileTheGridHasNoFocus) {
    TSetupDlg dialog(nullptr, 3);
    dialog.InitializeGrid();
    TStringGrid& grid = *dialog.Boardgrid;
    for (int line = 1; line <= 5; ++line) {
        grid.SetCells(1, line, "14");
    }
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.OKBtn->setFocus();
    grid.setCurrentCell(0, 0);

    const QImage shown = grid.grab().toImage();
    for (int line = 2; line <= 5; ++line) {
        SCOPED_TRACE(line);
        const QRect cell =
            grid.visualItemRect(grid.item(line, 1)).translated(grid.viewport()->pos());
        EXPECT_GE(BrightestGrey(shown, cell), qGray(ActiveText.rgb()) - 24);
    }
}

}  // namespace
