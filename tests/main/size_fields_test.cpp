// SPDX-License-Identifier: GPL-3.0-or-later
// The size fields of the picture and animation dialogs: both sides start at
// the chart's, and while "Seitenverhältnis beibehalten" is ticked one side
// moves the other.
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "PictureExport.h"
#include "SizeFields.h"

namespace {

// Checks, row by row, how two coupled number fields settle after input. A row builds a fresh
// dialog, lets TSizeFields add its rows to the form, finds the spin boxes and the tick box as
// child widgets and sets them. The outcome is then read through Size() alone.
struct SizeCase {
    const char* name;
    QSize own;
    bool keep = true;
    int width = 0;   // typed into the width field, unless 0
    int height = 0;  // then into the height field, unless 0
    QSize want;
};

// For 823 x 653 a width of 400 gives 400 * 653 / 823 = 317.4, so 317. In LastSideTypedDecides, 200
// first pulls the height to 100, then 300 pulls the width to 600. Limits act on the follower: 5000
// asks for a height of 50000 and gets MaxSide, yet the typed 5000 stays.
const SizeCase kSizes[] = {
    {.name = "StartsAtTheChartsSize", .own = {823, 653}, .want = {823, 653}},
    {.name = "WidthMovesHeight", .own = {823, 653}, .width = 400, .want = {400, 317}},
    {.name = "HeightMovesWidth", .own = {823, 653}, .height = 100, .want = {126, 100}},
    {.name = "LastSideTypedDecides", .own = {800, 400}, .width = 200, .height = 300, .want = {600, 300}},
    {.name = "UntickedSidesAreFree", .own = {823, 653}, .keep = false, .width = 400, .want = {400, 653}},
    {.name = "FollowerStaysWithinTheLargestSide",
     .own = {100, 1000},
     .width = 5000,
     .want = {5000, picture::MaxSide}},
    {.name = "FollowerNeverBelowOnePixel", .own = {1000, 10}, .width = 20, .want = {20, 1}},
};

class SizeFields : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeFields, FollowTheRatioWhileKept) {
    const SizeCase& c = GetParam();
    QDialog dialog;
    TSizeFields size(dialog, c.own);
    auto* form = new QFormLayout(&dialog);
    size.AddRows(*form);
    const QList<QSpinBox*> sides = dialog.findChildren<QSpinBox*>();
    auto* keep = dialog.findChild<QCheckBox*>();
    ASSERT_EQ(sides.size(), 2);
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->text(), QStringLiteral("Seitenverhältnis beibehalten"));
    EXPECT_TRUE(keep->isChecked());
    // The labels prove that the first box found is the width and the second the height, which the
    // steps below rely on.
    EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(sides[0]))->text(), QStringLiteral("Breite:"));
    EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(sides[1]))->text(), QStringLiteral("Höhe:"));
    EXPECT_EQ(sides[0]->suffix(), QStringLiteral(" Pixel"));
    // Set before the values, as the tick decides during typing whether the other side follows.
    keep->setChecked(c.keep);
    if (c.width) sides[0]->setValue(c.width);
    if (c.height) sides[1]->setValue(c.height);
    EXPECT_EQ(size.Size(), c.want);
}

INSTANTIATE_TEST_SUITE_P(Rows, SizeFields, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<SizeCase>& row) { return std::string(row.param.name); });

}  // namespace
