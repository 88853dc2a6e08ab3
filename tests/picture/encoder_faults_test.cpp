// SPDX-License-Identifier: GPL-3.0-or-later
// Every encoder over a device that fails: it takes only some bytes, or
// fails at the end. Qt's encoders do not all notice; the writer must, and
// leave the old file as it was with nothing beside it. With no fault, each
// road writes a whole valid file.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "PictureExport.h"
#include "SafeSave.h"
#include "SurfaceRender.h"
#include "TPlot3D.h"
#include "sampling.h"

namespace {

using picture::TFormat;

// Takes the first `accept` bytes, then refuses; or fails when finished.
class TFaultyDevice : public picture::TPassThroughDevice {
public:
    // accept is the total over all writes, not a limit for each one.
    TFaultyDevice(picture::TCheckedDevice& below, qint64 accept, bool failAtFinish)
        : TPassThroughDevice(below), left_(accept), failAtFinish_(failAtFinish) {}
    // With failAtFinish_ set, the layer below is never asked to finish, so it cannot complete the
    // file.
    bool Finish() override { return !failAtFinish_ && TPassThroughDevice::Finish(); }

protected:
    // Returning less than size makes a short write. With 100 bytes left, two writes of 60 are
    // admitted as 60 and 40, and the next one as 0.
    qint64 Admit(qint64 size) override {
        const qint64 taken = std::min(size, left_);
        left_ -= taken;
        return taken;
    }

private:
    qint64 left_;
    bool failAtFinish_;
};

enum class TRoad { Png, Svg, Pdf, Csv, PrintToFile };

struct RoadCase {
    const char* name;
    TRoad road;
    const char* file;
};
// GoogleTest finds this by the argument's type and shows the name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const RoadCase& row, std::ostream* out) { *out << row.name; }

// accept is a function because the size of the whole file is known only once the test has encoded
// it.
struct FaultCase {
    const char* name;
    // Bytes taken, from the whole file's size; negative: all.
    std::function<qint64(qint64 whole)> accept;
    bool failAtFinish;
};
void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

// For a whole file of 1000 bytes the limits are no limit, 0, 100, 500 and 999. The last row takes
// everything, so its failure shows only in the result of Finish.
const FaultCase kFaults[] = {
    {"NoFault", [](qint64) { return std::numeric_limits<qint64>::max(); }, false},
    {"NothingTaken", [](qint64) { return qint64{0}; }, false},
    {"FirstBlockOnly", [](qint64) { return qint64{100}; }, false},
    {"HalfTaken", [](qint64 whole) { return whole / 2; }, false},
    {"AllButTheLastByte", [](qint64 whole) { return whole - 1; }, false},
    {"AllTakenButTheEndFails", [](qint64) { return std::numeric_limits<qint64>::max(); }, true},
};

const RoadCase kRoads[] = {
    {"Png", TRoad::Png, "bild.png"},           {"Svg", TRoad::Svg, "bild.svg"},
    {"Pdf", TRoad::Pdf, "bild.pdf"},           {"Csv", TRoad::Csv, "werte.csv"},
    {"PrintToFile", TRoad::PrintToFile, "druck.pdf"},
};

// Each of the five roads meets each of the six faults, 30 tests in all. Whole gives the size of
// the undisturbed file, the fault turns it into a byte limit, and Write repeats the work through
// the faulty layer.
class EncoderFaults : public testing::TestWithParam<std::tuple<RoadCase, FaultCase>> {
protected:
    void SetUp() override {
        TRenderSettings settings;
        settings.cube = true;
        settings.coords = true;
        PrepareSurface(chart, settings);
        ASSERT_TRUE(dir.isValid());
        // Makes the printed road produce a PDF, which Valid can check like the exported one.
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    QSize Size() const { return QSize(400, 300); }
    // Samples on the chart's own grid, so the number of rows follows from the 36 x 36 cells.
    std::string Table() { return sampling::TableCsv(sampling::SampleTable("X*Y", design::RangesOf(chart), fktint::ParamQ, chart.Grid())); }

    // The whole file as the road writes it into a device that takes all.
    QByteArray Whole(TRoad road) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Encodes straight into memory, past the writer and its layers.
        switch (road) {
            case TRoad::Png: EXPECT_TRUE(picture::EncodePicture(chart, TFormat::Png, Size(), buffer)); break;
            case TRoad::Svg: EXPECT_TRUE(picture::EncodePicture(chart, TFormat::Svg, Size(), buffer)); break;
            case TRoad::Pdf: EXPECT_TRUE(picture::EncodePicture(chart, TFormat::Pdf, Size(), buffer)); break;
            case TRoad::Csv: buffer.write(QByteArray::fromStdString(Table())); break;
            case TRoad::PrintToFile: EXPECT_TRUE(picture::EncodePrintedPage(chart, printer, buffer)); break;
        }
        return buffer.data();
    }

    // Writes through the road the program uses, with the faulty layer over
    // the writer's device.
    std::optional<QString> Write(TRoad road, const QString& path, const picture::TLayer& layer) {
        switch (road) {
            case TRoad::Png: return picture::SavePicture(chart, path, TFormat::Png, Size(), layer);
            case TRoad::Svg: return picture::SavePicture(chart, path, TFormat::Svg, Size(), layer);
            case TRoad::Pdf: return picture::SavePicture(chart, path, TFormat::Pdf, Size(), layer);
            case TRoad::Csv: return picture::SaveText(path, Table(), layer);
            case TRoad::PrintToFile:
                // PrintChart is given no path, so the printer must know it beforehand.
                printer.setOutputFileName(path);
                return picture::PrintChart(chart, printer, layer);
        }
        return QStringLiteral("unknown road");
    }

    TPlot3D chart;
    QTemporaryDir dir;
    QPrinter printer;
};

// Checks the end of the file as well as its start or its readability, since a reader may accept a
// file that was cut short.
bool Valid(TRoad road, const QByteArray& bytes) {
    switch (road) {
        case TRoad::Png: return !QImage::fromData(bytes, "PNG").isNull() && bytes.endsWith(QByteArray::fromHex("49454e44ae426082"));
        case TRoad::Svg: return QSvgRenderer(bytes).isValid() && bytes.trimmed().endsWith("</svg>");
        case TRoad::Pdf:
        case TRoad::PrintToFile: return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
        // 1297 lines: the header and 36 * 36 = 1296 rows.
        case TRoad::Csv: return bytes.startsWith("x,y,z,F,Status\r\n") && bytes.count('\n') == 1297;
    }
    return false;
}

// The target file exists beforehand with known content. After a failed save it must hold exactly
// that, after a good one a whole new file.
TEST_P(EncoderFaults, WholeValidFileOrTheOldOneUntouched) {
    const auto& [road, fault] = GetParam();
    const QByteArray whole = Whole(road.road);
    // If the undisturbed file were not valid, its size would be no basis for the limits below.
    ASSERT_TRUE(Valid(road.road, whole));
    const QString path = dir.filePath(QString::fromLatin1(road.file));
    const QByteArray old = "der alte Inhalt";
    {
        // The block closes the file before the writer replaces it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(old), old.size());
    }
    // The limit comes from the first encoding but is applied to a second one. The row that lacks
    // one byte works only if the second is not shorter.
    const qint64 accept = fault.accept(whole.size());
    // The writer calls this with its own device and puts the returned layer on top. The references
    // in the lambda hold because Write returns before they go out of scope.
    const auto failure = Write(road.road, path, [&](picture::TCheckedDevice& below) {
        return std::make_unique<TFaultyDevice>(below, accept, fault.failAtFinish);
    });

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    const bool faulty = accept < whole.size() || fault.failAtFinish;
    if (faulty) {
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(now, old);
        EXPECT_FALSE(failure->isEmpty());
    } else {
        // An empty result means success. The message is evaluated only when the check fails, and
        // then failure has a value.
        EXPECT_FALSE(failure.has_value()) << failure->toStdString();
        EXPECT_TRUE(Valid(road.road, now));
    }
    // Hidden entries are listed too, so a temporary file left by the writer would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QString::fromLatin1(road.file)});
}

// Test names take the form Png_NoFault. They must be unique and made of letters, digits and
// underscores, which also binds the names in both tables.
INSTANTIATE_TEST_SUITE_P(Table, EncoderFaults, testing::Combine(testing::ValuesIn(kRoads), testing::ValuesIn(kFaults)),
                         [](const testing::TestParamInfo<std::tuple<RoadCase, FaultCase>>& row) {
                             return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

}  // namespace
