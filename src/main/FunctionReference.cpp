// SPDX-License-Identifier: GPL-3.0-or-later
#include "FunctionReference.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

#include "LibraryTexts.h"
#include "reference.h"

namespace {

constexpr int EntryRole = Qt::UserRole;  // index into fktint::Reference(); absent on headings
constexpr int NameColumn = 0;
QString InsertHint() {
    return TFunctionReference::tr("Doppelklick oder Eingabetaste setzt den Namen in das Formelfeld ein.");
}

// The length is passed along because a string_view need not end in a zero.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// A group's heading or an entry's description in the window's language.
QString Shown(std::string_view german) { return Translated(fktint::ReferenceContext, german); }

// Turns a row back into its table entry through the index that Fill() stored. Null means no row or
// a heading, which carries no index; callers use this to tell the two kinds of row apart.
const fktint::ReferenceEntry* EntryOf(const QTreeWidgetItem* item) {
    if (item == nullptr) return nullptr;
    const QVariant index = item->data(NameColumn, EntryRole);
    if (!index.isValid()) return nullptr;
    return &fktint::Reference()[index.toULongLong()];
}

QString DescriptionWithExample(const fktint::ReferenceEntry& e) {
    QString text = Shown(e.description);
    // The example goes on a line of its own below the description, and entries without one get no
    // empty line.
    if (!e.example.empty()) text += QLatin1Char('\n') + TFunctionReference::tr("Beispiel: %1").arg(Text(e.example));
    return text;
}

// Name, syntax and example are compared as they stand in the table, the description as the user
// reads it, in translation. An empty text is contained in every string, so it matches each entry.
bool Matches(const fktint::ReferenceEntry& e, const QString& text) {
    for (const std::string_view part : {e.name, e.syntax, e.example})
        if (Text(part).contains(text, Qt::CaseInsensitive)) return true;
    return Shown(e.description).contains(text, Qt::CaseInsensitive);
}

// Entries as high as their text needs when wrapped at its column's width;
// the view alone would count the text's lines only.
class TWrappingDelegate : public QStyledItemDelegate {
public:
    // The list is also the QObject parent and deletes the delegate.
    explicit TWrappingDelegate(QTreeWidget* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize plain = QStyledItemDelegate::sizeHint(option, index);
        if (!index.parent().isValid()) return plain;  // a heading spans the row on one line
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        // The margin is taken off on both sides: with a margin of 3, a column of 110 leaves 104
        // for the text. The max keeps the width positive in a very narrow column.
        const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &o, list_) + 1;
        const int width = std::max(1, list_->columnWidth(index.column()) - 2 * margin);
        // The rectangle is given a practically unlimited height, so that only the width decides
        // where lines break and the result is the full height of the wrapped text.
        const QRect text = o.fontMetrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, o.text);
        // Never lower than the plain hint; the width stays as the base class computed it, since
        // only the height depends on wrapping.
        return {plain.width(), std::max(plain.height(), text.height() + 2 * margin)};
    }

private:
    QTreeWidget* list_;
};

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

// The field is kept as a reference and written to by Insert(), so it must outlive this window.
TFunctionReference::TFunctionReference(QLineEdit& formulaField, QWidget* parent)
    : QWidget(parent, Qt::Tool), formulaField_(formulaField) {
    setObjectName(QStringLiteral("Funktionsuebersicht"));
    setWindowTitle(tr("Funktionsübersicht"));

    Search = new QLineEdit(this);
    Search->setObjectName(QStringLiteral("Search"));
    Search->setPlaceholderText(tr("Name oder Stichwort"));
    Search->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("&Suchen:"), this);
    searchLabel->setBuddy(Search);

    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setColumnCount(2);
    List->setHeaderLabels({tr("Name"), tr("Beschreibung")});
    List->setRootIsDecorated(false);
    List->setIndentation(8);
    // The groups stay open: the user cannot fold them, and Fill() expands them.
    List->setItemsExpandable(false);
    List->setWordWrap(true);
    // Wrapped rows differ in height; with uniform heights the view would apply one row's height to
    // them all.
    List->setUniformRowHeights(false);
    List->setAlternatingRowColors(true);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->header()->setStretchLastSection(true);
    List->header()->setSectionsMovable(false);
    List->setColumnWidth(NameColumn, 110);
    List->setItemDelegate(new TWrappingDelegate(List));
    // Enter pressed in the list has to be caught before the list handles it, see eventFilter().
    List->installEventFilter(this);

    Hint = new QLabel(this);
    Hint->setObjectName(QStringLiteral("Hint"));
    Hint->setWordWrap(true);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(Search, 1);
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(searchRow);
    rows->addWidget(List, 1);
    rows->addWidget(Hint);

    // The rows must exist before Filter() runs at the end of the constructor, because it only
    // hides and shows what is there.
    Fill();

    // Wrapped rows take their height from the column's width: lay them out
    // again when it changes.
    relayout_ = connect(List->header(), &QHeaderView::sectionResized, List, [this] { List->doItemsLayout(); });
    connect(Search, &QLineEdit::textChanged, this, &TFunctionReference::Filter);
    // The search field keeps the focus while typing; Enter there inserts the row that Filter()
    // made current.
    connect(Search, &QLineEdit::returnPressed, this, [this] { Insert(List->currentItem()); });
    connect(List, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* item) { Insert(item); });
    // The first run with an empty text shows all rows, makes the first entry current and sets the
    // hint.
    Filter(QString());
}

TFunctionReference::~TFunctionReference() {
    // The children outlive this part of the object: what they send while
    // they are torn down must no longer reach it.
    disconnect(relayout_);
    List->removeEventFilter(this);
}

// Starts a new heading whenever the group differs from that of the entry before. Entries of one
// group must therefore be adjacent in the table: the order A, A, B gives two headings, but A, B, A
// would give three.
void TFunctionReference::Fill() {
    const auto entries = fktint::Reference();
    QTreeWidgetItem* heading = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const fktint::ReferenceEntry& e = entries[i];
        if (heading == nullptr || heading->text(NameColumn) != Shown(e.group)) {
            heading = new QTreeWidgetItem(List, {Shown(e.group)});
            // Enabled but not selectable, so a heading cannot be picked like an entry.
            heading->setFlags(Qt::ItemIsEnabled);
            heading->setFirstColumnSpanned(true);
            QFont bold = heading->font(NameColumn);
            bold.setBold(true);
            heading->setFont(NameColumn, bold);
            heading->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(heading, {Text(e.syntax), DescriptionWithExample(e)});
        // The index is stored as qulonglong, the type EntryOf() reads back. It is the position in
        // the whole table, not within the group.
        item->setData(NameColumn, EntryRole, QVariant::fromValue(static_cast<qulonglong>(i)));
    }
    List->expandAll();
}

// Searches in two passes. The entries' own texts come first; only if none matches are the headings
// tried, and then a matching group appears with all its entries. The second pass sets every row's
// visibility anew, so nothing remains of the first.
void TFunctionReference::Filter(const QString& text) {
    const QString wanted = text.trimmed();
    const auto ownTexts = [&](const fktint::ReferenceEntry& e) { return Matches(e, wanted); };
    const auto heading = [&](const fktint::ReferenceEntry& e) {
        return Shown(e.group).contains(wanted, Qt::CaseInsensitive);
    };
    QTreeWidgetItem* first = ShowOnly(ownTexts);
    if (first == nullptr) first = ShowOnly(heading);
    // With no match this is null and clears the current row, so Enter then inserts nothing.
    List->setCurrentItem(NameStartingWith(wanted, first));
    List->scrollToTop();
    Hint->setText(first != nullptr ? InsertHint() : tr("Nichts gefunden."));
}

// Hides every entry the predicate rejects, and each heading left without a visible entry. Returns
// the first visible entry in table order, or null.
QTreeWidgetItem* TFunctionReference::ShowOnly(const std::function<bool(const fktint::ReferenceEntry&)>& shown) {
    QTreeWidgetItem* first = nullptr;
    for (int h = 0; h < List->topLevelItemCount(); ++h) {
        QTreeWidgetItem* heading = List->topLevelItem(h);
        bool any = false;
        for (int k = 0; k < heading->childCount(); ++k) {
            QTreeWidgetItem* item = heading->child(k);
            // The dereference relies on Fill(): each child of a heading carries an index, so
            // EntryOf() gives no null here.
            const bool show = shown(*EntryOf(item));
            item->setHidden(!show);
            if (show && first == nullptr) first = item;
            any = any || show;
        }
        heading->setHidden(!any);
    }
    return first;
}

// Prefers a name that begins with the text to a row that merely contains it. If "co" is typed and
// an earlier row has it only in its description, the first visible name starting with "co" is
// still chosen. Headings are passed over because EntryOf() gives null for them.
QTreeWidgetItem* TFunctionReference::NameStartingWith(const QString& text, QTreeWidgetItem* otherwise) const {
    if (text.isEmpty()) return otherwise;
    for (QTreeWidgetItemIterator it(List, QTreeWidgetItemIterator::NotHidden); *it != nullptr; ++it) {
        const fktint::ReferenceEntry* e = EntryOf(*it);
        if (e != nullptr && !e->name.empty() && Text(e->name).startsWith(text, Qt::CaseInsensitive)) return *it;
    }
    return otherwise;
}

// A function gets its opening parenthesis, so that the argument can be typed at once: the name "f"
// becomes "f(". Other kinds give the bare name, and a heading or null gives an empty text.
QString TFunctionReference::InsertText(const QTreeWidgetItem* item) {
    const fktint::ReferenceEntry* e = EntryOf(item);
    if (e == nullptr) return QString();
    const QString name = Text(e->name);
    if (e->kind == fktint::ReferenceKind::Function) return name + QLatin1Char('(');
    return name;
}

void TFunctionReference::Insert(const QTreeWidgetItem* item) {
    const QString text = InsertText(item);
    if (text.isEmpty()) return;
    // Goes in at the cursor and replaces a selection, as QLineEdit::insert does.
    formulaField_.insert(text);
    // The field's window has to become active as well, or the keyboard focus set next would not
    // take effect there yet.
    formulaField_.window()->activateWindow();
    formulaField_.setFocus(Qt::OtherFocusReason);
}

bool TFunctionReference::event(QEvent* event) {
    // Enter and Esc belong to this window: the main window's shortcuts for
    // them (draw, end the program) must not take them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key) || key->key() == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering a shortcut; eventFilter() and keyPressEvent() then act on it.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

bool TFunctionReference::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List && event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
        Insert(List->currentItem());
        // True ends the handling here, so the list does not react to the same key as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused child did not use. Down leads from the search field into the
// list, so a search can go on by arrow key and Enter without the mouse.
void TFunctionReference::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Down && Search->hasFocus()) {
        List->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Tries the right side of the main window, then the left, then settles for the screen's left edge,
// where the two may overlap. QRect::right() and bottom() are the last pixel inside, hence the + 1
// terms.
QPoint TFunctionReference::PlaceBeside(const QRect& mainFrame, const QSize& size, const QRect& screen) {
    constexpr int gap = 4;
    // The lowest top at which the window still fits: on a screen from 0 to 1079, a height of 600
    // gives 480. For a window taller than the screen, max returns the screen's top, which keeps
    // the clamp bounds in order and the title in reach.
    const int lowestTop = std::max(screen.top(), screen.bottom() + 1 - size.height());
    const int top = std::clamp(mainFrame.top(), screen.top(), lowestTop);
    // With the main window at 100 to 899 and a width of 440 on a 1920 pixel screen, 900 + 4 + 440
    // = 1344 fits, so x is 904.
    if (mainFrame.right() + 1 + gap + size.width() <= screen.right() + 1) return {mainFrame.right() + 1 + gap, top};
    // With the main window at 1000 to 1799 the right side would need 2244 pixels; on the left,
    // 1000 - 4 - 440 = 556 is still on the screen.
    if (mainFrame.left() - gap - size.width() >= screen.left()) return {mainFrame.left() - gap - size.width(), top};
    return {screen.left(), top};
}
