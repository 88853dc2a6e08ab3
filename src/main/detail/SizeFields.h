// SPDX-License-Identifier: GPL-3.0-or-later
// The picture size of a save dialog: "Breite:" and "Höhe:" in pixels and
// "Seitenverhältnis beibehalten", shared by the picture and the animation.
#pragma once

#include <QCoreApplication>
#include <QSize>

class QCheckBox;
class QDialog;
class QFormLayout;
class QSpinBox;

class TSizeFields {
    Q_DECLARE_TR_FUNCTIONS(TSizeFields)

public:
    // Both sides start at own's; while the box is ticked (as it starts), a
    // side changed moves the other to keep own's proportions.
    TSizeFields(QDialog& dialog, QSize own);
    TSizeFields(const TSizeFields&) = delete;
    TSizeFields& operator=(const TSizeFields&) = delete;

    // The three rows: width, height, the box.
    void AddRows(QFormLayout& form) const;
    QSize Size() const;

private:
    void Follow(QSpinBox& other, double value);

    QSpinBox* width_;
    QSpinBox* height_;
    QCheckBox* keep_;
    double ratio_;
    bool following_ = false;
};
