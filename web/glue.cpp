// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into the program: plain C functions over the interpreter,
// the sampling and the explanation of a drawing, the same libraries the
// window uses. Texts arrive as UTF-8 and are turned into the interpreter's
// single-byte code page here, as fplot3d-eval does; texts returned are UTF-8
// and stay valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ChartModel.h"
#include "ChartPass.h"
#include "DrawingReport.h"
#include "Examples.h"
#include "FieldText.h"
#include "PixelSink.h"
#include "Session.h"
#include "TMatrix.h"
#include "WindowDesign.h"
#include "ZFit.h"
#include "diagnosis.h"
#include "fktint.h"
#include "reference.h"
#include "sampling.h"
#include "stdcompat.h"
#include "windows1252.h"

namespace {

// The label font's measures, from the page's canvas (the font the labels
// are drawn in there).
EM_JS(int, MeasureLabel, (const char* text), { return fplot3dMeasureLabel(UTF8ToString(text)); });
EM_JS(int, LabelAscent, (), { return fplot3dLabelAscent(); });
EM_JS(int, LabelHeight, (), { return fplot3dLabelHeight(); });

// A scale label the canvas is to write: where, in which colour, what.
struct TLabel {
    chart::Point topLeft;
    int ascent = 0;
    TColor color = 0;
    std::string text;
};

// The chart's pixels as the canvas takes them (red, green, blue, alpha in
// memory order); the labels are left to the canvas, which has the fonts.
class TPageSink : public chart::TPixelSink {
public:
    TPageSink(chart::TPixelPicture& picture, std::vector<TLabel>& labels)
        : TPixelSink(picture, chart::PixelLayout::Rgba8), labels_(labels) {}

    void SetPenColor(TColor c) {
        pen_ = c;
        TPixelSink::SetPenColor(c);
    }
    chart::TTextMetrics TextMetrics() const { return {LabelHeight(), LabelAscent()}; }
    int TextAdvance(std::string_view text) const { return MeasureLabel(std::string(text).c_str()); }
    void Text(chart::Point topLeft, int ascent, std::string_view text) {
        labels_.push_back({topLeft, ascent, pen_, std::string(text)});
    }

private:
    std::vector<TLabel>& labels_;
    TColor pen_ = 0;
};
static_assert(chart::ChartSink<TPageSink>);

// What the window keeps between its handlers: the formula of the last draw
// command, the chart (its properties and grid) and what the last sampling
// recorded; and the last picture.
struct TPageState {
    TPageState() { design::ApplyWindowDesign(chart); }

    std::string formulaText;
    chart::TChartModel chart;
    sampling::TSampleRecord record;
    sampling::TGridPositions positions;  // kept: an animation samples the same ranges each step
    chart::TPixelPicture picture;
    std::vector<TLabel> labels;
    chart::TPassScratch scratch;

    sampling::TChartRanges Ranges() const {
        return {.xLow = chart.RangeXLow(),
                .xHigh = chart.RangeXHigh(),
                .yUpperField = chart.RangeYLow(),
                .yLowerField = chart.RangeYHigh(),
                .zLow = chart.RangeZLow(),
                .zHigh = chart.RangeZHigh()};
    }
};

TPageState& State() {
    static TPageState state;
    return state;
}

const char* Keep(std::string& slot, std::string text) {
    slot = std::move(text);
    return slot.c_str();
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char Hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += Hex[(c >> 4) & 0xf];
                    out += Hex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string Number(double v) {
    char buffer[32];
    const auto [end, ec] = compat::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc{} ? std::string(buffer, end) : "0";
}

// "Feinheit": the grid points per side the sampler takes, as the window's.
int& Fineness() {
    static int points = sampling::GridPoints;
    return points;
}

}  // namespace

extern "C" {

// One evaluation, as fplot3d-eval makes it: the value, the status through
// fp_status.
EMSCRIPTEN_KEEPALIVE double fp_eval(const char* utf8, double x, double p, double q) {
    fktint::ParamP = p;
    fktint::ParamQ = q;
    return fktint::EvalFormula(Utf8ToWindows1252(utf8), x);
}

EMSCRIPTEN_KEEPALIVE int fp_status() { return static_cast<int>(fktint::CalcError); }

// An interval field's number, and a number as the zoom writes it back.
EMSCRIPTEN_KEEPALIVE double fp_field_value(const char* utf8) {
    return sampling::FieldValue(Utf8ToWindows1252(utf8));
}

EMSCRIPTEN_KEEPALIVE const char* fp_format_number(double v) {
    static std::string slot;
    return Keep(slot, sampling::FormatNumber(v, 1, 2));
}

EMSCRIPTEN_KEEPALIVE void fp_set_q(double q) { fktint::ParamQ = q; }
EMSCRIPTEN_KEEPALIVE double fp_q() { return fktint::ParamQ; }

// The draw command takes the formula field's text over.
EMSCRIPTEN_KEEPALIVE void fp_set_formula(const char* utf8) { State().formulaText = Utf8ToWindows1252(utf8); }

// The chart's range properties, in TChartRanges' order.
EMSCRIPTEN_KEEPALIVE void fp_set_ranges(double xLow, double xHigh, double yUpperField, double yLowerField, double zLow,
                                        double zHigh) {
    // In the interval update's order; the chart may move an end that equals
    // its partner.
    chart::TChartModel& c = State().chart;
    c.SetRangeXLow(xLow);
    c.SetRangeYHigh(yLowerField);
    c.SetRangeZLow(zLow);
    c.SetRangeXHigh(xHigh);
    c.SetRangeYLow(yUpperField);
    c.SetRangeZHigh(zHigh);
}

// The interval update's ranges from the six fields' texts (lower x, y, z,
// then upper x, y, z), each read as the window reads it.
EMSCRIPTEN_KEEPALIVE void fp_set_fields(const char* e1, const char* e2, const char* e3, const char* e4,
                                        const char* e5, const char* e6) {
    const sampling::TFieldValues f{
        .xLow = fp_field_value(e1),
        .yLow = fp_field_value(e2),
        .zLow = fp_field_value(e3),
        .xHigh = fp_field_value(e4),
        .yHigh = fp_field_value(e5),
        .zHigh = fp_field_value(e6),
    };
    const sampling::TChartRanges r = sampling::ChartRanges(f);
    fp_set_ranges(r.xLow, r.xHigh, r.yUpperField, r.yLowerField, r.zLow, r.zHigh);
}

// The sampler: the formula of the last draw command over the current ranges
// at the chosen density; the chart learns which points have no value (its
// gaps, when they are switched on).
EMSCRIPTEN_KEEPALIVE void fp_sample() {
    TPageState& s = State();
    sampling::SampleSurface(s.formulaText, s.Ranges(), fktint::ParamQ, Fineness(), s.chart.Grid(), s.record,
                            s.positions);
    s.chart.SetUndefinedPoints(sampling::UndefinedPoints(s.record));
}

// The sampling alone, without the record the hint and the table read: what
// the desktop's benchmark Sample/fN measures (bench/web_bench.js).
EMSCRIPTEN_KEEPALIVE void fp_sample_unrecorded() {
    TPageState& s = State();
    sampling::SampleSurface(s.formulaText, s.Ranges(), fktint::ParamQ, sampling::GridPoints, s.chart.Grid(),
                            s.positions);
}

EMSCRIPTEN_KEEPALIVE int fp_grid_points() { return State().chart.Grid().NrOfColumns(); }
EMSCRIPTEN_KEEPALIVE double fp_cell(int column, int row) { return State().chart.Grid().Cell(column, row); }

// The hint after a drawing: the headline (empty when clean) and the whole
// message. The six interval fields' texts (lower x, y, z, then upper) let it
// name an interval upside down; reading them leaves the interpreter's state
// as the drawing left it.
EMSCRIPTEN_KEEPALIVE const char* fp_hint_json(const char* e1, const char* e2, const char* e3, const char* e4,
                                              const char* e5, const char* e6) {
    static std::string slot;
    TPageState& s = State();
    sampling::TFieldValues fields;
    {
        const fktint::InterpreterStateKeeper keep;
        const char* texts[] = {e1, e2, e3, e4, e5, e6};  // in TField order
        fields = sampling::ReadFields([&texts](sampling::TField f) {
            return fp_field_value(texts[static_cast<std::size_t>(f)]);
        });
    }
    const diagnosis::TDrawingReport report =
        diagnosis::Diagnose(s.formulaText, s.record, s.chart.Grid(), {.fields = fields, .gaps = s.chart.Gaps()});
    std::string out = "{\"headline\":";
    AppendJsonString(out, diagnosis::Headline(report));
    out += ",\"message\":";
    AppendJsonString(out, diagnosis::Message(report));
    const fktint::ReadingReport& r = report.reading;
    out += ",\"readLength\":" + std::to_string(r.readLength);
    out += ",\"restIgnored\":" + std::string(r.restIgnored ? "true" : "false");
    out += ",\"errorBegin\":" + std::to_string(r.errorAt.begin);
    out += ",\"errorLength\":" + std::to_string(r.errorAt.length);
    out += '}';
    return Keep(slot, std::move(out));
}

// The value table of the picture, as the window saves it: German (1) or
// international (0), long (0) or as a matrix (1).
EMSCRIPTEN_KEEPALIVE const char* fp_table_text(int german, int matrix) {
    static std::string slot;
    TPageState& s = State();
    return Keep(slot, sampling::TableText(sampling::TableRows(s.record, s.chart.Grid()),
                                          german != 0 ? sampling::TTableFormat::German
                                                      : sampling::TTableFormat::International,
                                          matrix != 0 ? sampling::TTableLayout::Matrix : sampling::TTableLayout::Long));
}

// The point (column, row) of the grid: its x, y, the value drawn and the
// formula's value before the cut.
EMSCRIPTEN_KEEPALIVE const char* fp_point_json(int column, int row) {
    static std::string slot;
    TPageState& s = State();
    const sampling::TSampleRecord& r = s.record;
    const TMatrix& grid = s.chart.Grid();
    if (column < 1 || row < 1 || column > r.points || row > r.points || grid.NrOfColumns() != r.points)
        return Keep(slot, "null");
    const double drawn = grid.Cell(column, row);
    const double raw = r.raw[r.Index(column, row)];
    return Keep(slot, "{\"x\":" + Number(r.xs[static_cast<std::size_t>(column - 1)]) +
                          ",\"y\":" + Number(r.ys[static_cast<std::size_t>(row - 1)]) + ",\"z\":" + Number(drawn) +
                          ",\"raw\":" + (std::isfinite(raw) ? Number(raw) : "null") + "}");
}

// ---- The chart ------------------------------------------------------------

// The view, size and look, as the window's handlers set them, one property
// at a time: a drag writes both angles and lets each field's handler set its
// own.
EMSCRIPTEN_KEEPALIVE void fp_set_angle_x(double a) { State().chart.SetViewAngleX(a); }
EMSCRIPTEN_KEEPALIVE void fp_set_angle_z(double a) { State().chart.SetViewAngleZ(a); }
EMSCRIPTEN_KEEPALIVE void fp_set_magnification(double m) { State().chart.SetMagnification(m); }
EMSCRIPTEN_KEEPALIVE void fp_set_centre(int x, int y) { State().chart.PlaceCentre(x, y); }
EMSCRIPTEN_KEEPALIVE void fp_set_gradation(double high) {
    // High first, then low 15 below, as the window's handler does.
    chart::TChartModel& c = State().chart;
    c.SetColorScaleHigh(high);
    c.SetColorScaleLow(high - 15);
}
EMSCRIPTEN_KEEPALIVE void fp_set_mesh(int on) { State().chart.SetMeshVisible(on != 0); }
// The switches of "Darstellung": gaps at undefined points, axis names, legend.
EMSCRIPTEN_KEEPALIVE void fp_set_gaps(int on) { State().chart.SetGaps(on != 0); }
EMSCRIPTEN_KEEPALIVE void fp_set_axis_names(int on) { State().chart.SetAxisNames(on != 0); }
EMSCRIPTEN_KEEPALIVE void fp_set_legend(int on) { State().chart.SetLegend(on != 0); }
EMSCRIPTEN_KEEPALIVE void fp_set_scales(int on) {
    for (const chart::AxisId a : {chart::AxisId::X, chart::AxisId::Y, chart::AxisId::Z})
        State().chart.SetVisible(a, on != 0);
}
EMSCRIPTEN_KEEPALIVE void fp_set_cube(int on) { design::ShowCube(State().chart, on != 0); }
// Colours as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE void fp_set_colors(int high, int low) {
    auto color = [](int rgb) { return RgbToColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); };
    State().chart.SetColorHigh(color(high));
    State().chart.SetColorLow(color(low));
}
EMSCRIPTEN_KEEPALIVE double fp_view_angle_x() { return State().chart.ViewAngleX(); }
EMSCRIPTEN_KEEPALIVE double fp_view_angle_z() { return State().chart.ViewAngleZ(); }
EMSCRIPTEN_KEEPALIVE double fp_range(int k) {
    const sampling::TChartRanges r = State().Ranges();
    const double values[] = {r.xLow, r.xHigh, r.yUpperField, r.yLowerField, r.zLow, r.zHigh};
    return k >= 0 && k < 6 ? values[k] : 0.0;
}

// A mouse move over the picture: 1 when a drag turned the view (the page
// then sets its angle fields from fp_view_angle_x/z and paints).
EMSCRIPTEN_KEEPALIVE int fp_drag(int leftButton, int x, int y, int width, int height) {
    return State().chart.DragTo(leftButton != 0, false, x, y, width, height) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void fp_rebuild_view() { State().chart.RebuildRotationMatrix(); }

// One paint: the pixels (fp_pixels, width x height words) and the labels
// (fp_labels_json) of the picture.
EMSCRIPTEN_KEEPALIVE void fp_paint(int width, int height) {
    TPageState& s = State();
    s.labels.clear();
    TPageSink sink(s.picture, s.labels);
    chart::DrawPass(s.chart, chart::Size{width, height}, sink, s.scratch);
}
EMSCRIPTEN_KEEPALIVE const std::uint32_t* fp_pixels() { return State().picture.pixels.data(); }

EMSCRIPTEN_KEEPALIVE const char* fp_labels_json() {
    static std::string slot;
    std::string out = "[";
    for (const TLabel& l : State().labels) {
        if (out.size() > 1) out += ',';
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", ColorRed(l.color), ColorGreen(l.color),
                      ColorBlue(l.color));
        out += "{\"x\":" + std::to_string(l.topLeft.x) + ",\"y\":" + std::to_string(l.topLeft.y) +
               ",\"ascent\":" + std::to_string(l.ascent) + ",\"color\":\"" + colour + "\",\"text\":";
        AppendJsonString(out, l.text);
        out += '}';
    }
    out += ']';
    return Keep(slot, std::move(out));
}

// The grid point nearest to a pixel of the picture, on the cell drawn last
// there: its column and row as column * 1000 + row, or 0.
EMSCRIPTEN_KEEPALIVE int fp_pick(int x, int y) {
    const std::optional<chart::TPick> pick = State().chart.PickCell(chart::Point{x, y});
    return pick ? pick->pointColumn * 1000 + pick->pointRow : 0;
}

// The function reference, in the order the window's reference shows it.
EMSCRIPTEN_KEEPALIVE const char* fp_reference_json() {
    static std::string slot;
    if (!slot.empty()) return slot.c_str();
    std::string out = "[";
    for (const fktint::ReferenceEntry& e : fktint::Reference()) {
        if (out.size() > 1) out += ',';
        out += "{\"kind\":" + std::to_string(static_cast<int>(e.kind)) + ",\"group\":";
        AppendJsonString(out, e.group);
        out += ",\"name\":";
        AppendJsonString(out, e.name);
        out += ",\"syntax\":";
        AppendJsonString(out, e.syntax);
        out += ",\"description\":";
        AppendJsonString(out, e.description);
        out += ",\"example\":";
        AppendJsonString(out, e.example);
        out += '}';
    }
    out += ']';
    return Keep(slot, std::move(out));
}

// The examples of the Help menu.
EMSCRIPTEN_KEEPALIVE const char* fp_examples_json() {
    static std::string slot;
    if (!slot.empty()) return slot.c_str();
    std::string out = "[";
    for (const examples::TExample& e : examples::Examples()) {
        if (out.size() > 1) out += ',';
        out += "{\"title\":";
        AppendJsonString(out, e.title);
        out += ",\"formula\":";
        AppendJsonString(out, e.formula);
        out += ",\"x\":[";
        AppendJsonString(out, e.x.low);
        out += ',';
        AppendJsonString(out, e.x.high);
        out += "],\"y\":[";
        AppendJsonString(out, e.y.low);
        out += ',';
        AppendJsonString(out, e.y.high);
        out += "],\"z\":[";
        AppendJsonString(out, e.z.low);
        out += ',';
        AppendJsonString(out, e.z.high);
        out += "],\"angleX\":" + std::to_string(e.angleX) + ",\"angleZ\":" + std::to_string(e.angleZ);
        out += ",\"animateQ\":" + std::string(e.animateQ ? "true" : "false") + '}';
    }
    out += ']';
    return Keep(slot, std::move(out));
}

// ---- Feinheit, the z fit, sessions ----------------------------------------

// A density the sampler takes (2 ... 200): 1 when it changed, and the page
// then resamples the last drawing.
EMSCRIPTEN_KEEPALIVE int fp_set_fineness(int points) {
    if (!sampling::ValidGridPoints(points) || points == Fineness()) return 0;
    Fineness() = points;
    return 1;
}
EMSCRIPTEN_KEEPALIVE int fp_fineness() { return Fineness(); }

// "z-Bereich anpassen": the z field texts that fit the last drawing, or
// why there is none.
EMSCRIPTEN_KEEPALIVE const char* fp_fit_z_json() {
    static std::string slot;
    const std::optional<sampling::TZFit> fit = sampling::FitZ(State().record);
    std::string out = "{";
    if (!fit) {
        out += "\"reason\":";
        AppendJsonString(out, sampling::NoFitReason());
    } else {
        out += "\"low\":";
        AppendJsonString(out, sampling::LimitText(fit->low, *fit));
        out += ",\"high\":";
        AppendJsonString(out, sampling::LimitText(fit->high, *fit));
    }
    out += '}';
    return Keep(slot, std::move(out));
}

// The page's settings as a session file, in the window's format. Texts are
// the fields' UTF-8; colours 0xRRGGBB; switches one bit each (SessionBits).
enum SessionBits { Coords = 1, Cube = 2, Mesh = 4, Caption = 8, Gaps = 16, AxisNames = 32, Legend = 64 };

EMSCRIPTEN_KEEPALIVE const char* fp_session_write(const char* formula, const char* xLow, const char* xHigh,
                                                  const char* yLow, const char* yHigh, const char* zLow,
                                                  const char* zHigh, int angleX, int angleZ, double size,
                                                  double gradation, int color1, int color2, int switches,
                                                  int animation, double q, int qStep, int fineness) {
    static std::string slot;
    session::TSession s;
    s.formula = formula;
    s.xLow = xLow;
    s.xHigh = xHigh;
    s.yLow = yLow;
    s.yHigh = yHigh;
    s.zLow = zLow;
    s.zHigh = zHigh;
    s.angleX = angleX;
    s.angleZ = angleZ;
    s.size = size;
    s.gradation = gradation;
    s.color1 = static_cast<std::uint32_t>(color1) & 0xFFFFFFu;
    s.color2 = static_cast<std::uint32_t>(color2) & 0xFFFFFFu;
    s.coords = (switches & Coords) != 0;
    s.cube = (switches & Cube) != 0;
    s.mesh = (switches & Mesh) != 0;
    s.caption = (switches & Caption) != 0;
    s.gaps = (switches & Gaps) != 0;
    s.axisNames = (switches & AxisNames) != 0;
    s.legend = (switches & Legend) != 0;
    s.animation = animation == 1   ? session::TAnimation::RotateZ
                  : animation == 2 ? session::TAnimation::SweepQ
                                   : session::TAnimation::RotateX;
    s.q = q;
    s.qStep = qStep;
    s.fineness = fineness;
    return Keep(slot, session::WriteSession(s));
}

// A session file's bytes (not necessarily text): the session as JSON, or
// {"error": reason} when the window would refuse it too.
EMSCRIPTEN_KEEPALIVE const char* fp_session_read(const char* bytes, int length) {
    static std::string slot;
    const session::TReadResult read =
        session::ReadSession(std::string_view(bytes, static_cast<std::size_t>(std::max(length, 0))));
    std::string out = "{";
    if (const auto* reason = std::get_if<std::string>(&read)) {
        out += "\"error\":";
        AppendJsonString(out, *reason);
        return Keep(slot, out + '}');
    }
    const session::TSession& s = std::get<session::TSession>(read);
    const auto text = [&out](const char* key, const std::string& v) {
        out += out.size() > 1 ? ",\"" : "\"";
        out += key;
        out += "\":";
        AppendJsonString(out, v);
    };
    const auto number = [&out](const char* key, const std::string& v) {
        out += ",\"";
        out += key;
        out += "\":" + v;
    };
    const auto flag = [&number](const char* key, bool on) { number(key, on ? "true" : "false"); };
    text("formula", s.formula);
    text("xLow", s.xLow);
    text("xHigh", s.xHigh);
    text("yLow", s.yLow);
    text("yHigh", s.yHigh);
    text("zLow", s.zLow);
    text("zHigh", s.zHigh);
    number("angleX", std::to_string(s.angleX));
    number("angleZ", std::to_string(s.angleZ));
    number("size", Number(s.size));
    number("gradation", Number(s.gradation));
    number("color1", std::to_string(s.color1));
    number("color2", std::to_string(s.color2));
    flag("coords", s.coords);
    flag("cube", s.cube);
    flag("mesh", s.mesh);
    number("animation", std::to_string(static_cast<int>(s.animation)));
    number("q", Number(s.q));
    number("qStep", std::to_string(s.qStep));
    flag("caption", s.caption);
    number("fineness", std::to_string(s.fineness));
    flag("gaps", s.gaps);
    flag("axisNames", s.axisNames);
    flag("legend", s.legend);
    return Keep(slot, out + '}');
}

}  // extern "C"
