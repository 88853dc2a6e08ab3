// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands (TPictureCommands, detail/PictureCommands.h).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <array>

#include "ChartDesign.h"
#include "PictureCommands.h"
#include "PictureExport.h"
#include "TPlot3D.h"
#include "sampling.h"

namespace {

struct TFilter {
    picture::TFormat format;
    QString text;
};

const std::array<TFilter, 3>& Filters() {
    static const std::array<TFilter, 3> filters{{
        {picture::TFormat::Png, QStringLiteral("PNG-Bild (*.png)")},
        {picture::TFormat::Svg, QStringLiteral("SVG-Grafik (*.svg)")},
        {picture::TFormat::Pdf, QStringLiteral("PDF-Dokument (*.pdf)")},
    }};
    return filters;
}

// Width and height of the picture, the chart's own size offered; the aspect
// ratio follows unless the user unlinks them.
std::optional<QSize> AskPictureSize(QWidget* parent, QSize own) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Bildgröße"));
    auto* width = new QSpinBox(&dialog);
    auto* height = new QSpinBox(&dialog);
    for (QSpinBox* side : {width, height}) {
        side->setRange(1, picture::MaxSide);
        side->setSuffix(QStringLiteral(" Pixel"));
    }
    width->setValue(own.width());
    height->setValue(own.height());
    auto* keep = new QCheckBox(QStringLiteral("Seitenverhältnis beibehalten"), &dialog);
    keep->setChecked(true);
    const double ratio = static_cast<double>(own.height()) / std::max(own.width(), 1);
    bool following = false;
    const auto follow = [&](QSpinBox* other, double value) {
        if (!keep->isChecked() || following) return;
        following = true;
        other->setValue(std::clamp(static_cast<int>(std::lround(value)), 1, picture::MaxSide));
        following = false;
    };
    QObject::connect(width, &QSpinBox::valueChanged, &dialog, [&](int w) { follow(height, w * ratio); });
    QObject::connect(height, &QSpinBox::valueChanged, &dialog, [&](int h) { follow(width, h / ratio); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Breite:"), width);
    form->addRow(QStringLiteral("Höhe:"), height);
    form->addRow(keep);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return QSize(width->value(), height->value());
}

}  // namespace

TPictureCommands::TPictureCommands(QMainWindow& window, TPlot3D& chart, const sampling::TSampleRecord& record)
    : QObject(&window), window_(window), chart_(chart), record_(record) {
    setObjectName(QStringLiteral("PictureCommands"));
    PictureMenu = window.menuBar()->addMenu(QStringLiteral("Bild"));
    PictureMenu->setObjectName(QStringLiteral("PictureMenu"));
    const auto action = [this](const char* name, const QString& text, QKeySequence key) {
        auto* a = new QAction(text, &window_);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            // On the window, so that the shortcut works wherever the focus is;
            // a text field's own Ctrl+C comes first (it takes the shortcut
            // override for its standard keys).
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
            window_.addAction(a);
        }
        PictureMenu->addAction(a);
        return a;
    };
    CopyPicture = action("CopyPicture", QStringLiteral("Bild kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C));
    SavePicture = action("SavePicture", QStringLiteral("Bild speichern …"), QKeySequence(Qt::CTRL | Qt::Key_S));
    PrintPicture = action("PrintPicture", QStringLiteral("Drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PictureMenu->addSeparator();
    SaveTable = action("SaveTable", QStringLiteral("Wertetabelle speichern …"), QKeySequence());

    connect(CopyPicture, &QAction::triggered, this, &TPictureCommands::CopyPictureC);
    connect(SavePicture, &QAction::triggered, this, &TPictureCommands::SavePictureC);
    connect(PrintPicture, &QAction::triggered, this, &TPictureCommands::PrintPictureC);
    connect(SaveTable, &QAction::triggered, this, &TPictureCommands::SaveTableC);

    // The same commands under the right button. The chart's own handling of
    // that button (none but holding the drag origin) is not touched.
    ChartMenu = new QMenu(&window);
    ChartMenu->setObjectName(QStringLiteral("ChartMenu"));
    ChartMenu->addActions(PictureMenu->actions());
    chart_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&chart_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ChartMenu->popup(chart_.mapToGlobal(at)); });

    ChoosePictureFile = [this] { return AskPictureFile(); };
    ChooseTableFile = [this] { return AskTableFile(); };
    ChoosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, &window_);
        return dialog.exec() == QDialog::Accepted;
    };
    ShowError = [this](const QString& title, const QString& text) { QMessageBox::warning(&window_, title, text); };
    lastFolder_ = QDir::homePath();
}

std::optional<TPictureCommands::TPictureRequest> TPictureCommands::AskPictureFile() {
    QFileDialog dialog(&window_, QStringLiteral("Bild speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList names;
    for (const TFilter& f : Filters()) names << f.text;
    dialog.setNameFilters(names);
    dialog.setDefaultSuffix(picture::ExtensionOf(picture::TFormat::Png));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        for (const TFilter& f : Filters())
            if (f.text == chosen) dialog.setDefaultSuffix(picture::ExtensionOf(f.format));
    });
    dialog.setDirectory(lastFolder_);
    dialog.selectFile(QStringLiteral("Flächenfunktion.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

    TPictureRequest request;
    request.fileName = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(request.fileName).absolutePath();
    // The file's extension decides; without a known one, the chosen filter
    // does and gives the name its extension.
    if (const auto byName = picture::FormatOfFile(request.fileName)) {
        request.format = *byName;
    } else {
        for (const TFilter& f : Filters())
            if (f.text == dialog.selectedNameFilter()) request.format = f.format;
        request.fileName += u'.' + picture::ExtensionOf(request.format);
    }
    const auto size = AskPictureSize(&window_, chart_.size());
    if (!size) return std::nullopt;
    request.size = *size;
    return request;
}

std::optional<QString> TPictureCommands::AskTableFile() {
    QString fileName = QFileDialog::getSaveFileName(&window_, QStringLiteral("Wertetabelle speichern"),
                                                    QDir(lastFolder_).filePath(QStringLiteral("Wertetabelle.csv")),
                                                    QStringLiteral("CSV-Datei (*.csv)"));
    if (fileName.isEmpty()) return std::nullopt;
    if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".csv");
    lastFolder_ = QFileInfo(fileName).absolutePath();
    return fileName;
}

void TPictureCommands::CopyPictureC() {
    QApplication::clipboard()->setImage(picture::ChartImage(chart_, chart_.size()));
}

void TPictureCommands::SavePictureC() {
    const std::optional<TPictureRequest> request = ChoosePictureFile ? ChoosePictureFile() : std::nullopt;
    if (!request) return;
    if (const auto failure = picture::SavePicture(chart_, request->fileName, request->format, request->size))
        ShowError(QStringLiteral("Bild speichern"),
                  QStringLiteral("Das Bild konnte nicht nach „%1“ gespeichert werden.\n\n%2")
                      .arg(QDir::toNativeSeparators(request->fileName), *failure));
}

void TPictureCommands::PrintPictureC() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Flächenfunktion"));
    if (!ChoosePrinter || !ChoosePrinter(printer)) return;
    if (const auto failure = picture::PrintChart(chart_, printer))
        ShowError(QStringLiteral("Drucken"), QStringLiteral("Das Bild konnte nicht gedruckt werden.\n\n%1").arg(*failure));
}

void TPictureCommands::SaveTableC() {
    const std::optional<QString> fileName = ChooseTableFile ? ChooseTableFile() : std::nullopt;
    if (!fileName) return;
    // What the last sampling kept: the values drawn, not a second evaluation.
    const std::vector<sampling::TTableRow> rows = sampling::TableRows(record_, chart_.Grid());
    if (const auto failure = picture::SaveText(*fileName, sampling::TableCsv(rows)))
        ShowError(QStringLiteral("Wertetabelle speichern"),
                  QStringLiteral("Die Wertetabelle konnte nicht nach „%1“ gespeichert werden.\n\n%2")
                      .arg(QDir::toNativeSeparators(*fileName), *failure));
}
