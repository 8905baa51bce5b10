#pragma once
// Finds the prompt, panel or other child window a window test has put up.
#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

namespace lumen::test {

// The first shown child of `parent` of type T (a QMessageBox, a QFileDialog...).
template <typename T> T *visible(QWidget *parent)
{
    for (T *w : parent->findChildren<T *>())
        if (w->isVisible()) return w;
    return nullptr;
}

// The prompt's button labelled `text`, as the user reads it.
inline QAbstractButton *button(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text) return b;
    return nullptr;
}

} // namespace lumen::test
