// SPDX-License-Identifier: GPL-3.0-or-later
// "Feinheit": the number of grid points per side the surface is sampled at.
// Everything drawn, picked, counted and written follows the grid.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "TPlot3D.h"
#include "Tfplot3d.h"
#include "Mnemonic.h"
#include "sampling.h"

void Tfplot3d::CreateFinenessMenu(QMenu& display) {
    display.addSeparator();
    QMenu* menu = display.addMenu(tr("&Feinheit"));
    menu->setObjectName(QStringLiteral("MFeinheit"));
    auto* choices = new QActionGroup(menu);
    choices->setExclusive(true);
    QString taken;
    for (const int points : sampling::GridDensities) {
        const QString text = points == sampling::GridPoints ? tr("%1 (Standard)").arg(points) : QString::number(points);
        QAction* choice = menu->addAction(WithMnemonic(text, taken));
        choice->setObjectName(QStringLiteral("Feinheit%1").arg(points));
        choice->setCheckable(true);
        choice->setChecked(points == state_.Fineness);
        choices->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, points] { SetFineness(points); });
    }
}

void Tfplot3d::SetFineness(int points) {
    if (!sampling::ValidGridPoints(points) || points == state_.Fineness) return;
    state_.Fineness = points;
    if (auto* choice = Control<QAction>(QStringLiteral("Feinheit%1").arg(points))) choice->setChecked(true);
    if (!state_.Ready) return;
    // The grid of the last drawing, resampled: the same formula, ranges and Q.
    FormShow();
    P3D1->Repaint();
    ExplainDrawing();
}
