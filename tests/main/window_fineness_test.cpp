// SPDX-License-Identifier: GPL-3.0-or-later
// "Feinheit": the grid density chosen in the menu drives the sampling, the
// picture, the hint's counts and the point tips; 36 is the picture of before.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "ChartDesign.h"
#include "sampling.h"
#include "window_fixture.h"

namespace {

// Switches the grid density through the menu actions and checks that the sampled matrix, the
// sample record, the offscreen picture, the hint and the point tip all follow it. Choice finds the
// action for a density, and Draw enters a formula and runs the draw command. Expected values come
// from calling the sampler directly with the chart's own ranges and the current Q, or from the
// density itself. The window starts at 36, which serves as the reference picture.
class FinenessTest : public WindowTest {
protected:
    QAction* Choice(int n) const { return window->Control<QAction>(QStringLiteral("Feinheit%1").arg(n)); }

    void Draw(const QString& formula) {
        // Setting the text alone draws nothing; the M3 action takes the formula over.
        window->FormulaField().setText(formula);
        window->Control<QAction>("M3")->trigger();
    }
};

TEST_F(FinenessTest, TheSubmenuFollowsTheDesignedItemsWithTheDefaultChecked) {
    QMenu* display = window->Control<QMenu>("M4");
    ASSERT_NE(display, nullptr);
    const QList<QAction*> items = display->actions();
    // The specified items keep their places; the submenu comes after them.
    qsizetype at = -1;
    for (qsizetype k = 0; k < items.size(); ++k)
        if (items[k]->menu() && MenuText(items[k]) == QStringLiteral("Feinheit")) at = k;
    // One check covers two failures: at stays -1 when no such submenu exists, and an index below 6
    // would put it among the designed items 0 to 5.
    ASSERT_GE(at, 6);
    EXPECT_EQ(items[5], window->Control<QAction>("M12"));
    QMenu* fineness = items[at]->menu();
    QStringList choices;
    for (QAction* a : fineness->actions()) {
        choices << MenuText(a);
        EXPECT_TRUE(a->isCheckable());
        EXPECT_EQ(a->isChecked(), a == Choice(36)) << a->text().toStdString();
    }
    EXPECT_EQ(choices, (QStringList{"36 (Standard)", "50", "100", "150", "200"}));
}

TEST_F(FinenessTest, EachDensitySamplesDrawsAndCountsItsGrid) {
    Draw("SQRT(X)");
    // A deep copy, so that later drawing into the chart's image cannot alter the reference.
    const QImage coarse = Chart().OffscreenImage().copy();
    const QString coarseHint = window->HintMessage();
    ASSERT_TRUE(coarseHint.contains("von 1296 Punkten")) << coarseHint.toStdString();
    // Ending on 36 lets the last round prove that picture and hint return to exactly what they
    // were at the start.
    for (const int n : {50, 100, 150, 200, 36}) {
        SCOPED_TRACE(n);
        Choice(n)->trigger();
        EXPECT_TRUE(Choice(n)->isChecked());
        ASSERT_EQ(Chart().Grid().NrOfColumns(), n);
        ASSERT_EQ(Chart().Grid().NrOfRows(), n);
        EXPECT_EQ(window->SampleRecord().points, n);
        // The window's grid is the sampler's at that density.
        TMatrix expected;
        sampling::SampleSurface("SQRT(X)", design::RangesOf(Chart()), fktint::ParamQ, n, expected);
        // Cells are counted from 1. The strides 7 and 5 thin the comparison out: at n = 200 it
        // looks at 29 x 40 = 1160 of the 40000 cells.
        for (int i = 1; i <= n; i += 7)
            for (int j = 1; j <= n; j += 5) ASSERT_EQ(Chart().Grid().Cell(i, j), expected.Cell(i, j)) << i << ", " << j;
        // SQRT fails in the columns left of x = 0.
        const int failing = (n - 1) / 2 * n;
        EXPECT_TRUE(window->HintMessage().contains(QStringLiteral("%1 von %2 Punkten").arg(failing).arg(n * n)))
            << window->HintMessage().toStdString();
        EXPECT_EQ(Chart().OffscreenImage() == coarse, n == 36);
    }
    EXPECT_EQ(window->HintMessage(), coarseHint);
}

TEST_F(FinenessTest, TheDensityStaysThroughAnimationZoomAndRedraw) {
    Choice(150)->trigger();
    window->Control<QAction>("M8")->trigger();  // "Vergrößern"
    EXPECT_EQ(Chart().Grid().NrOfColumns(), 150);
    Draw("X*Y");
    EXPECT_EQ(Chart().Grid().NrOfColumns(), 150);
    // With the sweep selected, the tick below samples anew with another Q; under the start
    // selection it would only turn the view.
    window->Control<TRadioGroup>("Rg1")->SetItemIndex(Tfplot3d::QSweepItem);
    const QImage before = Chart().OffscreenImage().copy();
    Draw("SIN(X*Q)+Y");
    window->T1Ti();
    EXPECT_EQ(Chart().Grid().NrOfColumns(), 150);
    EXPECT_EQ(window->SampleRecord().points, 150);
    EXPECT_NE(Chart().OffscreenImage(), before);
}

TEST_F(FinenessTest, APointTipNamesTheGridPointOfTheFineGrid) {
    Choice(200)->trigger();
    const QPoint centre(Chart().width() / 2, Chart().height() / 2);
    const std::optional<TPlot3D::TPick> pick = Chart().PickCell(centre);
    ASSERT_TRUE(pick.has_value());
    const sampling::TSampleRecord& record = window->SampleRecord();
    const QString tip = window->PointTip(centre);
    ASSERT_FALSE(tip.isEmpty());
    // The tip's x and y are those of the picked point of the 200 x 200 grid.
    const double x = record.xs[static_cast<std::size_t>(pick->pointColumn - 1)];
    const double y = record.ys[static_cast<std::size_t>(pick->pointRow - 1)];
    const QStringList lines = tip.split(u'\n');
    ASSERT_GE(lines.size(), 3);
    // mid(4) skips the four characters in front of the number, and the typographic minus sign
    // becomes an ASCII one before parsing. The tolerance leaves room for the rounding of the shown
    // text.
    EXPECT_NEAR(lines[0].mid(4).replace(QChar(0x2212), u'-').toDouble(), x, 1e-4) << tip.toStdString();
    EXPECT_NEAR(lines[1].mid(4).replace(QChar(0x2212), u'-').toDouble(), y, 1e-4) << tip.toStdString();
}

}  // namespace
