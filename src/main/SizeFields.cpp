// SPDX-License-Identifier: GPL-3.0-or-later
#include "SizeFields.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "PictureExport.h"

// Two pixel fields hold a picture size; while the box is checked, a change in either one sets the
// other through Follow, by the height-to-width ratio of the starting size. The values go in before
// the signals are connected, because Follow reads keep_, which is created after them.
TSizeFields::TSizeFields(QDialog& dialog, QSize own)
    : width_(new QSpinBox(&dialog)),
      height_(new QSpinBox(&dialog)),
      ratio_(static_cast<double>(own.height()) / std::max(own.width(), 1)) {
    for (QSpinBox* side : {width_, height_}) {
        side->setRange(1, picture::MaxSide);
        side->setSuffix(tr(" Pixel"));
    }
    width_->setValue(own.width());
    height_->setValue(own.height());
    keep_ = new QCheckBox(tr("Seitenverhältnis beibehalten"), &dialog);
    keep_->setChecked(true);
    QObject::connect(width_, &QSpinBox::valueChanged, width_, [this](int w) { Follow(*height_, w * ratio_); });
    QObject::connect(height_, &QSpinBox::valueChanged, height_, [this](int h) { Follow(*width_, h / ratio_); });
}

void TSizeFields::Follow(QSpinBox& other, double value) {
    if (!keep_->isChecked() || following_) return;
    // Stops the echo: from 200 x 20, a width of 214 sets the height to 21, whose own signal would
    // otherwise pull the width back to 210.
    following_ = true;
    other.setValue(std::clamp(static_cast<int>(std::lround(value)), 1, picture::MaxSide));
    following_ = false;
}

void TSizeFields::AddRows(QFormLayout& form) const {
    form.addRow(tr("Breite:"), width_);
    form.addRow(tr("Höhe:"), height_);
    form.addRow(keep_);
}

QSize TSizeFields::Size() const { return {width_->value(), height_->value()}; }
