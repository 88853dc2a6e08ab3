// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands (TPictureCommands, detail/PictureCommands.h).
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QLocale>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSpinBox>
#include <array>
#include <memory>

#include "ChartDesign.h"
#include "PictureCommands.h"
#include "PictureExport.h"
#include "TPlot3D.h"
#include "SizeFields.h"
#include "WindowAction.h"
#include "sampling.h"

namespace {

// Connects the export commands to the user's choices and to the functions in picture that do the
// writing. CreatePictureMenu builds the actions once and shares them between the menu bar and the
// chart's context menu. Each save or print handler first asks through a replaceable function
// member, stops quietly if that yields nothing, then exports and passes a failure text to
// ShowError. The picture and table dialogs share lastFolder_, so each opens where the other last
// saved.
struct TFilter {
    picture::TFormat format;
    QString text;
};

const std::array<TFilter, 3>& Filters() {
    static const std::array<TFilter, 3> filters{{
        {picture::TFormat::Png, TPictureCommands::tr("PNG-Bild (*.png)")},
        {picture::TFormat::Svg, TPictureCommands::tr("SVG-Grafik (*.svg)")},
        {picture::TFormat::Pdf, TPictureCommands::tr("PDF-Dokument (*.pdf)")},
    }};
    return filters;
}

// Width and height of the picture, the chart's own size offered; the aspect
// ratio follows unless the user unlinks them.
// The chart's size in the screen's pixels: on a scaled screen a copy or a
// saved picture is as sharp as the chart shows.
QSize DevicePixels(const QWidget& chart) { return (QSizeF(chart.size()) * chart.devicePixelRatioF()).toSize(); }

std::optional<QSize> AskPictureSize(QWidget* parent, QSize own) {
    QDialog dialog(parent);
    dialog.setWindowTitle(TPictureCommands::tr("Bildgröße"));
    TSizeFields size(dialog, own);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    size.AddRows(*form);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return size.Size();
}

// From this many pixels a picture takes a noticeable while to draw and
// encode (some megapixels), and a progress dialog lets the user stop it.
constexpr qint64 LongExportPixels = 4'000'000;

// Between the encoder and the writer while a long save goes on: keeps the
// progress dialog alive and, once it is cancelled, refuses the rest, so the
// writer removes its temporary file and leaves the old file as it was.
class TSaveProgress : public picture::TPassThroughDevice {
public:
    TSaveProgress(picture::TCheckedDevice& below, QProgressDialog& dialog) : TPassThroughDevice(below), dialog_(dialog) {
        clock_.start();
    }

protected:
    qint64 Admit(qint64 size) override {
        // Often enough for a responsive button, seldom enough to cost nothing.
        if (clock_.elapsed() >= 50) {
            QCoreApplication::processEvents();
            clock_.restart();
        }
        if (!dialog_.wasCanceled()) return size;
        Refuse(safefile::TProblem::Cancelled);
        return 0;
    }

private:
    QProgressDialog& dialog_;
    QElapsedTimer clock_;
};

}  // namespace

TPictureCommands::TPictureCommands(QMainWindow& window, TPlot3D& chart, const sampling::TSampleRecord& record)
    : QObject(&window), Files(window), window_(window), chart_(chart), record_(record) {
    setObjectName(QStringLiteral("PictureCommands"));
    PictureMenu = window.menuBar()->addMenu(tr("D&atei"));
    PictureMenu->setObjectName(QStringLiteral("PictureMenu"));
    const auto action = [this](const char* name, const QString& text, QKeySequence key) {
        QAction* a = WindowAction(window_, name, text, key);
        PictureMenu->addAction(a);
        return a;
    };
    CopyPicture = action("CopyPicture", tr("Bild &kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C));
    SavePicture = action("SavePicture", tr("Bild &speichern …"), QKeySequence(Qt::CTRL | Qt::Key_S));
    PrintPicture = action("PrintPicture", tr("&Drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PictureMenu->addSeparator();
    SaveTable = action("SaveTable", tr("&Wertetabelle speichern …"), QKeySequence());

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
    TSaveDialogSetup setup{tr("Bild speichern"), {}, 0, lastFolder_, tr("Flächenfunktion.png")};
    for (const TFilter& f : Filters()) setup.types.push_back({f.text, picture::ExtensionOf(f.format)});
    // The file's extension decides; without a known one, the chosen type does
    // and gives the name its extension.
    const auto chosenFormat = [](const TSaveDialogAnswer& answer) {
        return picture::FormatOfFile(answer.fileName).value_or(Filters()[static_cast<std::size_t>(answer.type)].format);
    };
    const auto answer = Files.ChooseSaveFile(setup, [&](const TSaveDialogAnswer& a) {
        return picture::FormatOfFile(a.fileName) ? a.fileName : a.fileName + u'.' + picture::ExtensionOf(chosenFormat(a));
    });
    if (!answer) return std::nullopt;
    lastFolder_ = QFileInfo(answer->fileName).absolutePath();
    const auto size = AskPictureSize(&window_, DevicePixels(chart_));
    if (!size) return std::nullopt;
    return TPictureRequest{answer->fileName, chosenFormat(*answer), *size};
}

namespace {

struct TTableFilter {
    sampling::TTableFormat format;
    sampling::TTableLayout layout;
    QString text;
};

std::array<TTableFilter, 4> TableFilters() {
    using F = sampling::TTableFormat;
    using L = sampling::TTableLayout;
    // Built on each use: the texts follow the language installed.
    const std::array<TTableFilter, 4> filters{{
        {F::German, L::Long,
         QCoreApplication::translate("TPictureCommands", "Tabelle für Tabellenkalkulation (Semikolon, Dezimalkomma) (*.csv)")},
        {F::German, L::Matrix,
         QCoreApplication::translate("TPictureCommands",
                                     "Tabelle für Tabellenkalkulation (Semikolon, Dezimalkomma), als Matrix (*.csv)")},
        {F::International, L::Long, QCoreApplication::translate("TPictureCommands", "CSV (Komma, Dezimalpunkt) (*.csv)")},
        {F::International, L::Matrix,
         QCoreApplication::translate("TPictureCommands", "CSV (Komma, Dezimalpunkt), als Matrix (*.csv)")},
    }};
    return filters;
}

}  // namespace

std::optional<TPictureCommands::TTableRequest> TPictureCommands::AskTableFile() {
    const std::array<TTableFilter, 4> filters = TableFilters();
    // Spreadsheets set up in German (or with any decimal comma) read the
    // semicolon form; others the plain CSV.
    const QLocale locale;
    const bool german = locale.language() == QLocale::German || locale.decimalPoint() == u',';
    TSaveDialogSetup setup{tr("Wertetabelle speichern"), {}, german ? 0 : 2, lastFolder_, tr("Wertetabelle.csv")};
    for (const TTableFilter& f : filters) setup.types.push_back({f.text, QStringLiteral("csv")});
    const auto answer =
        Files.ChooseSaveFile(setup, [&](const TSaveDialogAnswer& a) { return WithTypeExtension(setup, a); });
    if (!answer) return std::nullopt;
    lastFolder_ = QFileInfo(answer->fileName).absolutePath();
    const TTableFilter& chosen = filters[static_cast<std::size_t>(answer->type)];
    return TTableRequest(answer->fileName, chosen.format, chosen.layout);
}

void TPictureCommands::CopyPictureC() {
    QApplication::clipboard()->setImage(picture::ChartImage(chart_, DevicePixels(chart_), CaptionNow()));
}

void TPictureCommands::SavePictureC() {
    const std::optional<TPictureRequest> request = ChoosePictureFile ? ChoosePictureFile() : std::nullopt;
    if (!request) return;
    std::unique_ptr<QProgressDialog> progress;
    picture::TLayer layer;
    if (static_cast<qint64>(request->size.width()) * request->size.height() >= LongExportPixels) {
        progress = std::make_unique<QProgressDialog>(tr("Das Bild wird gespeichert …"), tr("Abbrechen"), 0, 0, &window_);
        progress->setObjectName(QStringLiteral("SaveProgress"));
        progress->setWindowTitle(tr("Bild speichern"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setAutoReset(false);
        progress->setAutoClose(false);
        progress->setMinimumDuration(0);
        progress->show();
        // Drawn before the picture is, which takes its while first.
        QCoreApplication::processEvents();
        layer = [&progress](picture::TCheckedDevice& below) {
            return std::make_unique<TSaveProgress>(below, *progress);
        };
    }
    const auto failure = picture::SavePicture(chart_, request->fileName, request->format, request->size, layer, CaptionNow());
    // A cancel is the user's own: the old file stays, and nothing needs saying.
    const bool cancelled = progress && progress->wasCanceled();
    progress.reset();
    if (failure && !cancelled)
        ShowError(tr("Bild speichern"),
                  tr("Das Bild konnte nicht nach „%1“ gespeichert werden.\n\n%2")
                      .arg(QDir::toNativeSeparators(request->fileName), *failure));
}

void TPictureCommands::PrintPictureC() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Flächenfunktion"));
    if (!ChoosePrinter || !ChoosePrinter(printer)) return;
    const auto failure = picture::PrintChart(chart_, printer, {}, CaptionNow());
    if (!failure) return;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    ShowError(tr("Drucken"),
              toFile ? tr("Das Bild konnte nicht in die Datei „%1“ gedruckt werden.\n\n%2")
                           .arg(QDir::toNativeSeparators(printer.outputFileName()), *failure)
                     : tr("Das Bild konnte nicht gedruckt werden.\n\n%1").arg(*failure));
}

void TPictureCommands::SaveTableC() {
    const std::optional<TTableRequest> request = ChooseTableFile ? ChooseTableFile() : std::nullopt;
    if (!request) return;
    // What the last sampling kept: the values drawn, not a second evaluation.
    const std::vector<sampling::TTableRow> rows = sampling::TableRows(record_, chart_.Grid());
    if (const auto failure =
            picture::SaveText(request->fileName, sampling::TableText(rows, request->format, request->layout)))
        ShowError(tr("Wertetabelle speichern"),
                  tr("Die Wertetabelle konnte nicht nach „%1“ gespeichert werden.\n\n%2")
                      .arg(QDir::toNativeSeparators(request->fileName), *failure));
}
