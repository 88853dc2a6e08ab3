// SPDX-License-Identifier: GPL-3.0-or-later
// How every save command of the window asks for its file: the file dialog
// without a question of its own, the final name settled (the extension
// added), then one question before an existing file is replaced.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

struct TFileType {
    QString filter;     // as the dialog lists it, "PNG-Bild (*.png)"
    QString extension;  // without the dot
};

// What the dialog shows.
struct TSaveDialogSetup {
    QString title;
    std::vector<TFileType> types;
    int type = 0;  // the type chosen at first
    QString folder;
    QString name;  // the name offered
};

// What the user chose in it.
struct TSaveDialogAnswer {
    QString fileName;  // as the dialog gives it
    int type = 0;      // index into the setup's types
};

class TFileChoice {
public:
    explicit TFileChoice(QWidget& parent);

    // The dialog; nullopt when cancelled. Tests put their own in.
    std::function<std::optional<TSaveDialogAnswer>(const TSaveDialogSetup&)> RunSaveDialog;
    // Asks before an existing file is replaced, given its final name; true
    // replaces it.
    std::function<bool(const QString&)> ConfirmReplace;

    // The name a file gets from an answer: the dialog's name with the
    // extension the command adds.
    using TFinalName = std::function<QString(const TSaveDialogAnswer&)>;
    // Asks until the user gives a name that is free or may be replaced, or
    // cancels. The answer holds the final name.
    std::optional<TSaveDialogAnswer> ChooseSaveFile(TSaveDialogSetup setup, const TFinalName& finalName) const;

private:
    QWidget& parent_;
};

// Qt's own file dialog, its overwrite question off; the default run.
std::optional<TSaveDialogAnswer> RunQtSaveDialog(QWidget* parent, const TSaveDialogSetup& setup);

// The usual final name: a name without an extension gets the chosen type's.
QString WithTypeExtension(const TSaveDialogSetup& setup, const TSaveDialogAnswer& answer);
