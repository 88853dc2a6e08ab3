// The drawing road: the draw command, the interval update and the sampler.
#include <QLineEdit>

#include "ChartDesign.h"
#include "TPlot3D.h"
#include "TSpinEdit.h"
#include "Tfplot3d.h"
#include "fktint.h"
#include "sampling.h"

namespace {

double FieldValueOf(const QLineEdit* field) {
    return sampling::FieldValue(design::ToFormulaText(field->text()));
}

}  // namespace

void Tfplot3d::FormShow() {
    sampling::SampleSurface(FormulaText, design::RangesOf(*P3D1), P3D1->Grid());
}

void Tfplot3d::E1C() {
    // Braced initialisers run in order: the fields are read E1 ... E6.
    const sampling::TFieldValues fields{FieldValueOf(E1), FieldValueOf(E2), FieldValueOf(E3),
                                        FieldValueOf(E4), FieldValueOf(E5), FieldValueOf(E6)};
    design::SetRanges(*P3D1, sampling::ChartRanges(fields));
    if (Ready) FormShow();
}

void Tfplot3d::D1C() {
    FormulaText = design::ToFormulaText(E7->text());
    FormShow();
    E1C();
    P3D1->Repaint();
}

void Tfplot3d::FormActivate() {
    // FormulaText is still empty here, so this first picture is flat.
    FormShow();
    P3D1->Repaint();
    Rx5->SetValue(fktint::ParamQ);
    D1C();
}
