// SPDX-License-Identifier: GPL-3.0-or-later
// "Funktionsübersicht": the formula language at a glance, in a window beside
// the main window. A search field filters as you type; double-click or Enter
// puts the chosen name into the formula field at its cursor.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace fktint {
struct ReferenceEntry;
}

class TFunctionReference : public QWidget {
    Q_OBJECT

public:
    // formulaField receives the names; it must outlive this window.
    explicit TFunctionReference(QLineEdit& formulaField, QWidget* parent = nullptr);
    ~TFunctionReference() override;

    QLineEdit* Search = nullptr;
    QTreeWidget* List = nullptr;  // headings at the top level, entries below
    QLabel* Hint = nullptr;       // how to insert, or that nothing matches

    // Shows the entries whose texts contain text, ignoring case, or where
    // none does, the groups whose heading contains it; headings stay where
    // they keep an entry. The first entry shown whose name begins with text
    // becomes current, else the first entry shown: Enter takes it.
    void Filter(const QString& text);
    // Puts the entry's name into the formula field at its cursor, a
    // function's with its "(", and gives that field the focus. Headings and
    // numbers insert nothing.
    void Insert(const QTreeWidgetItem* item);

    // The text an entry puts into the formula field; empty for a heading.
    static QString InsertText(const QTreeWidgetItem* item);

    // Where a window of this size goes beside the main window's frame: right
    // of it, else left of it, where the screen has room; else at the
    // screen's left edge, over the chart rather than over the controls.
    static QPoint PlaceBeside(const QRect& mainFrame, const QSize& size, const QRect& screen);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();
    // Hides every entry but those shown says; returns the first one shown.
    QTreeWidgetItem* ShowOnly(const std::function<bool(const fktint::ReferenceEntry&)>& shown);
    QTreeWidgetItem* NameStartingWith(const QString& text, QTreeWidgetItem* otherwise) const;

    QLineEdit& formulaField_;
    QMetaObject::Connection relayout_;
};
