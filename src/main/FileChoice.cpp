// SPDX-License-Identifier: GPL-3.0-or-later
// The save commands' file choice (TFileChoice, detail/FileChoice.h).
#include "FileChoice.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace {

// The texts keep the picture commands' translations, which asked first.
bool AskReplace(QWidget& parent, const QString& fileName) {
    // The box is built from single texts and its own two buttons; NoButton keeps standard ones
    // out. Only the bare file name is shown, not the folder.
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TPictureCommands", "Datei ersetzen"),
                    QCoreApplication::translate("TPictureCommands",
                                                "„%1“ existiert bereits.\nSoll die Datei ersetzt werden?")
                        .arg(QFileInfo(fileName).fileName()),
                    QMessageBox::NoButton, &parent);
    box.setObjectName(QStringLiteral("ReplaceQuestion"));
    // The box's own texts, so that no English button appears in it.
    const QPushButton* replace =
        box.addButton(QCoreApplication::translate("TPictureCommands", "Ersetzen"), QMessageBox::AcceptRole);
    // Cancelling is the default, so an Enter pressed without reading does not replace the file.
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("TPictureCommands", "Abbrechen"), QMessageBox::RejectRole));
    box.exec();
    // Only a click on the replace button counts as yes; leaving the box in any other way means no.
    return box.clickedButton() == replace;
}

}  // namespace

// Both steps are callable members preset with the Qt versions, so a caller can exchange them. The
// lambdas capture this and hold good only while the object stays where it was built.
TFileChoice::TFileChoice(QWidget& parent) : parent_(parent) {
    RunSaveDialog = [this](const TSaveDialogSetup& setup) { return RunQtSaveDialog(&parent_, setup); };
    ConfirmReplace = [this](const QString& fileName) { return AskReplace(parent_, fileName); };
}

// Asks until there is a name that is new or may be replaced, or until the user cancels. The setup
// comes by value because each further round changes it. A missing RunSaveDialog counts as a
// cancelled dialog.
std::optional<TSaveDialogAnswer> TFileChoice::ChooseSaveFile(TSaveDialogSetup setup, const TFinalName& finalName) const {
    for (;;) {
        std::optional<TSaveDialogAnswer> answer = RunSaveDialog ? RunSaveDialog(setup) : std::nullopt;
        if (!answer || answer->fileName.isEmpty()) return std::nullopt;
        // Keeps the type a valid index: with two types, 5 becomes 1 and -1 becomes 0. With no
        // types the inner max turns the upper bound from -1 into 0, as clamp needs a bound not
        // below the lower one.
        answer->type = std::clamp(answer->type, 0, std::max(static_cast<int>(setup.types.size()) - 1, 0));
        // Must come before the existence test, so that the question concerns the file that will
        // really be written.
        answer->fileName = finalName(*answer);
        // Without ConfirmReplace an existing file is accepted unasked.
        if (!QFileInfo::exists(answer->fileName) || !ConfirmReplace || ConfirmReplace(answer->fileName)) return answer;
        // Not replaced: back to the dialog, the final name offered.
        const QFileInfo kept(answer->fileName);
        setup.folder = kept.absolutePath();
        setup.name = kept.fileName();
        setup.type = answer->type;
    }
}

std::optional<TSaveDialogAnswer> RunQtSaveDialog(QWidget* parent, const TSaveDialogSetup& setup) {
    QFileDialog dialog(parent, setup.title);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question comes from the caller, once the name has its extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const TFileType& t : setup.types) filters << t.filter;
    dialog.setNameFilters(filters);
    // An unknown filter gives -1 from indexOf, which becomes the first type.
    const auto typeOf = [&](const QString& filter) {
        return static_cast<int>(std::max<qsizetype>(filters.indexOf(filter), 0));
    };
    // Keeps the suffix the dialog appends in step with the chosen filter; without types there is
    // none to set.
    const auto follow = [&](const QString& filter) {
        if (!setup.types.empty()) dialog.setDefaultSuffix(setup.types[static_cast<std::size_t>(typeOf(filter))].extension);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    if (setup.type >= 0 && setup.type < filters.size()) dialog.selectNameFilter(filters[setup.type]);
    // Sets the suffix for the starting filter, also when setup.type was out of range and nothing
    // was selected above.
    follow(dialog.selectedNameFilter());
    dialog.setDirectory(setup.folder);
    dialog.selectFile(setup.name);
    // The name the dialog accepted, taken as it accepts: read after exec()
    // it could already follow the folder's listing, which goes on in the
    // background.
    QString chosen;
    QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog, [&chosen](const QString& name) { chosen = name; });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Falls back on the dialog's selection if the signal brought no name.
    if (chosen.isEmpty() && !dialog.selectedFiles().isEmpty()) chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty()) return std::nullopt;
    return TSaveDialogAnswer{chosen, typeOf(dialog.selectedNameFilter())};
}

// Adds the extension only to a name that has none. With the extension "png", "bild" becomes
// "bild.png", while "bild.v2" stays, since "v2" already counts as a suffix. A type outside the
// list leaves the name alone.
QString WithTypeExtension(const TSaveDialogSetup& setup, const TSaveDialogAnswer& answer) {
    if (!QFileInfo(answer.fileName).suffix().isEmpty() || answer.type < 0 ||
        static_cast<std::size_t>(answer.type) >= setup.types.size())
        return answer.fileName;
    return answer.fileName + u'.' + setup.types[static_cast<std::size_t>(answer.type)].extension;
}
