#pragma once

// Checks that the suite's cut faces hold every character that a window shows, so that no
// caption falls back to the large Noto faces (slow to open) or, worse, to a face of another
// script's forms.

#include "runtime/ui/formwidgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QStringList>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>

namespace formtest {

// The texts that a control shows in its own font: caption, contents, list entries, tabs.
inline QStringList ShownTexts(const QWidget *control) {
    QStringList texts;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText() << label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        texts << button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        texts << frame->title();
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        texts << field->text() << field->placeholderText();
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        for (int index = 0; index < list->count(); ++index)
            texts << list->itemText(index);
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(control))
        texts << box->toPlainText();
    if (const auto *box = qobject_cast<const QTextEdit *>(control))
        texts << box->toPlainText();
    if (const auto *tabs = qobject_cast<const QTabBar *>(control))
        for (int index = 0; index < tabs->count(); ++index)
            texts << tabs->tabText(index);
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        for (const QAction *action : menu->actions())
            texts << action->text();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(control)) {
        const QAbstractItemModel *model = view->model();
        for (int row = 0; model && row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->index(row, column).data().toString();
        for (int column = 0; model && column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
    }
    return texts;
}

// The characters of texts that the face of font lacks; a font that does not draw in one of
// the suite's cut faces is checked against its serif cut face, whose characters all the cut
// faces share.
inline QString CharactersOutsideCutFace(const QStringList &texts, const QFont &font) {
    QRawFont face = QRawFont::fromFont(font);
    if (!face.familyName().startsWith(QStringLiteral("Crane ")))
        face = QRawFont::fromFont(runtime::FormFont());
    QString missing;
    for (const QString &text : texts)
        for (const QChar character : text)
            if (character.isPrint() && !character.isSpace() && !face.supportsCharacter(character) &&
                !missing.contains(character))
                missing += character;
    return missing;
}

// Each control under the windows, with the characters of its texts that its cut face lacks,
// as "name: characters"; empty when every text is covered.
inline QStringList TextsOutsideCutFaces(const QList<QWidget *> &windows) {
    QStringList faults;
    for (QWidget *window : windows) {
        QList<QWidget *> controls = window->findChildren<QWidget *>();
        controls.prepend(window);
        for (const QWidget *control : controls) {
            const QString missing = CharactersOutsideCutFace(ShownTexts(control), control->font());
            if (!missing.isEmpty())
                faults << control->objectName() + QStringLiteral(": ") + missing;
        }
    }
    return faults;
}

} // namespace formtest
