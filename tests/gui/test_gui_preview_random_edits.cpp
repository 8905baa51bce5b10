// A seeded random session through the window: blocks opened and closed
// (fences, headings, rules, list markers, reference definitions, tables)
// by typing, pasting, deleting and undoing, with the preview following each
// edit through its render thread. Once saved, a fresh window opening the
// file must show the same preview: the same plain text and the same pieces,
// source lines included, each laid-out piece at the same place and height.
#include "support/app_window.h"
#include "support/preview_describe.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using lumen::test::AppWindow;

namespace {

const QString START = QStringLiteral(
    "# Notes\n\nA paragraph with *emphasis* and [a link][ref].\n\n## List\n\n- one\n- two\n\n"
    "```\ncode\n```\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n[ref]: /target\n");

// What the user types or pastes: each can open or close a block, or turn a
// line into a heading, a rule or a table row.
const char *const SNIPPETS[] = {
    "```\n", "```", "~~~\n", "# Heading\n", "## ", "---\n", "***", "- item\n", "1. first\n", "* ", "> ",
    "[ref]: /elsewhere\n", "[ref]", "[new]: /n\n", "| x | y |\n|---|:-:|\n| 3 | 4 |\n", "| c |", "words ",
    "\n", "\n\n", "=====\n", "    indented\n", "<div>\n", "*open", "`tick"};

struct Shown {
    QString plain;
    QByteArray pieces;
    // Where each piece sits, from the top of the preview, while every piece
    // above it has been laid out (the rest have estimated heights).
    QList<QPair<double, double>> places;
};

Shown shown(AppWindow &a)
{
    a.window()->flush_updates();
    PreviewView *preview = a.window()->preview();
    preview->flush();
    std::vector<RunStyle> styles;
    const PreviewDocument *document = preview->document();
    QList<QPair<double, double>> places;
    for (int i = 0; i < preview->piece_count() && preview->piece_laid_out(i); ++i)
        places.append({preview->piece_top(i), preview->piece_height(i)});
    return {preview->plain_text_index().text(), document ? test::describe_document(*document, styles) : QByteArray(),
            places};
}

QString snippet(QRandomGenerator &rng)
{
    return QString::fromUtf8(SNIPPETS[rng.bounded(int(std::size(SNIPPETS)))]);
}

void random_step(AppWindow &a, QRandomGenerator &rng)
{
    const QString text = a.doc().content;
    const int lines = int(text.count(u'\n')) + 1;
    switch (rng.bounded(8)) {
    case 0: // a click somewhere
        a.doc().input->set_cursor({int(rng.bounded(lines)), int(rng.bounded(12))});
        break;
    case 1:
    case 2: a.keys(snippet(rng)); break;
    case 3: { // paste of a few snippets at once
        QString paste;
        for (int i = 0, n = 1 + rng.bounded(3); i < n; ++i) paste += snippet(rng);
        QGuiApplication::clipboard()->setText(paste);
        a.key(Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case 4:
        for (int i = 0, n = 1 + rng.bounded(3); i < n; ++i) a.key(Qt::Key_Z, Qt::ControlModifier);
        break;
    case 5:
        for (int i = 0, n = 1 + rng.bounded(6); i < n; ++i) a.key(Qt::Key_Backspace);
        break;
    case 6: a.key(Qt::Key_Return); break;
    default: // a selection over a line break, replaced by typing
        a.key(Qt::Key_Down, Qt::ShiftModifier);
        a.keys(snippet(rng));
        break;
    }
}

} // namespace

class TestGuiPreviewRandomEdits : public QObject {
    Q_OBJECT
private slots:
    void the_saved_file_previews_as_the_edited_tab_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {11u, 23u, 37u, 41u, 53u, 67u, 71u, 83u, 97u, 101u, 113u, 127u, 131u, 149u, 151u, 163u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void the_saved_file_previews_as_the_edited_tab()
    {
        QFETCH(quint32, seed);
        QTemporaryDir dir;
        const QString path = dir.filePath("notes.md");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(START.toUtf8());
        }
        QRandomGenerator rng(seed);
        Shown edited;
        QString saved;
        {
            AppWindow a({}, {path});
            QVERIFY(a.wait_active());
            QTRY_COMPARE(a.doc().content, START);
            a.editor()->setFocus();
            for (int step = 0; step < 60; ++step) random_step(a, rng);
            saved = a.doc().content;
            a.key(Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(!a.doc().is_dirty());
            edited = shown(a);
        }
        QVERIFY(saved != START);
        AppWindow fresh({}, {path});
        QVERIFY(fresh.wait_active());
        QTRY_COMPARE(fresh.doc().content, saved);
        const Shown reopened = shown(fresh);
        if (reopened.pieces != edited.pieces) qWarning().noquote() << "text:\n" << saved;
        QCOMPARE(reopened.plain, edited.plain);
        QCOMPARE(reopened.pieces, edited.pieces);
        const qsizetype laid_out = std::min(reopened.places.size(), edited.places.size());
        QVERIFY(laid_out > 0);
        QCOMPARE(reopened.places.first(laid_out), edited.places.first(laid_out));
    }
};

QTEST_MAIN(TestGuiPreviewRandomEdits)
#include "test_gui_preview_random_edits.moc"
