// SPDX-License-Identifier: GPL-3.0-or-later
// The picture and table commands of the menu "Datei" and the chart's context
// menu: copy, save and print the picture, save the value table.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "FileChoice.h"
#include "PictureExport.h"
#include "sampling.h"

class QAction;
class QMainWindow;
class QMenu;
class QPrinter;
class TPlot3D;

class TPictureCommands : public QObject {
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar, at its current right end, and
    // the context menu to the chart. The chart and the record of its last
    // sampling outlive the commands.
    TPictureCommands(QMainWindow& window, TPlot3D& chart, const sampling::TSampleRecord& record);

    QMenu* PictureMenu = nullptr;     // "Datei"
    QMenu* ChartMenu = nullptr;       // the same commands under the right button
    QAction* CopyPicture = nullptr;   // "Bild kopieren", Ctrl+C
    QAction* SavePicture = nullptr;   // "Bild speichern …", Ctrl+S
    QAction* PrintPicture = nullptr;  // "Drucken …", Ctrl+P
    QAction* SaveTable = nullptr;     // "Wertetabelle speichern …"

    // How the commands ask and tell; tests put their own in.
    struct TPictureRequest {
        QString fileName;
        picture::TFormat format = picture::TFormat::Png;
        QSize size;
    };
    // The file, its format and the picture size; nullopt when cancelled.
    std::function<std::optional<TPictureRequest>()> ChoosePictureFile;
    // The value table's file and form.
    struct TTableRequest {
        TTableRequest(QString name, sampling::TTableFormat f = sampling::TTableFormat::International,
                      sampling::TTableLayout l = sampling::TTableLayout::Long)
            : fileName(std::move(name)), format(f), layout(l) {}
        QString fileName;
        sampling::TTableFormat format;
        sampling::TTableLayout layout;
    };
    // nullopt when cancelled.
    std::function<std::optional<TTableRequest>()> ChooseTableFile;
    // The caption line of copied, saved and printed pictures; empty for none.
    std::function<QString()> Caption;
    // Sets the printer up; false when cancelled.
    std::function<bool(QPrinter&)> ChoosePrinter;
    // Tells of a failure (title, text).
    std::function<void(const QString&, const QString&)> ShowError;
    // How every save command of the window, the lesson's included, asks for
    // its file and before it replaces one.
    TFileChoice Files;

private:
    void CopyPictureC();
    void SavePictureC();
    void PrintPictureC();
    void SaveTableC();
    std::optional<TPictureRequest> AskPictureFile();
    std::optional<TTableRequest> AskTableFile();
    QString CaptionNow() const { return Caption ? Caption() : QString(); }

    QMainWindow& window_;
    TPlot3D& chart_;
    const sampling::TSampleRecord& record_;
    QString lastFolder_;
};
