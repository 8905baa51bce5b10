// Enter in lists and quotes, typed into the whole window. Each row: the text
// with the cursor at "|", the keys ("<enter>", "<undo>", "<esc>", "<vim>" for
// Ctrl+Shift+V; anything else is typed), and the text after, with the cursor
// at "|" when the row cares where it is.
#include "editor/code_editor.h"
#include "support/app_window.h"
#include "workspace/tab_document.h"

#include <QRegularExpression>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

class TestGuiLists : public QObject {
    Q_OBJECT
private slots:
    void enter_continues_or_ends_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");

        QTest::newRow("bullet continues") << "- milk|" << "<enter>eggs" << "- milk\n- eggs|";
        QTest::newRow("star as typed") << "* milk|" << "<enter>" << "* milk\n* |";
        QTest::newRow("ordered counts up") << "1. milk\n2. tea|" << "<enter>" << "1. milk\n2. tea\n3. |";
        QTest::newRow("task continues unchecked") << "- [x] done|" << "<enter>" << "- [x] done\n- [ ] |";
        QTest::newRow("nested keeps its indent") << "- a\n  - b|" << "<enter>" << "- a\n  - b\n  - |";
        QTest::newRow("quote keeps its depth") << "> > deep|" << "<enter>" << "> > deep\n> > |";
        QTest::newRow("marker only ends the list") << "- milk\n- |" << "<enter>" << "- milk\n\n|";
        QTest::newRow("twice ends it") << "1. milk|" << "<enter><enter>x" << "1. milk\n\nx|";
        QTest::newRow("empty quote line ends it") << "> said\n> |" << "<enter>" << "> said\n\n|";
        QTest::newRow("quote ended, next paragraph apart") << "> quote line|" << "<enter>more<enter><enter>after"
                                                            << "> quote line\n> more\n\nafter|";
        QTest::newRow("list ended mid-text") << "- a\n- |\nnext" << "<enter>" << "- a\n\n|\nnext";
        QTest::newRow("no list after a paragraph") << "after\n999999999. item|" << "<enter>"
                                                    << "after\n999999999. item\n|";
        QTest::newRow("one undo step ends and takes back") << "- a\n- |" << "<enter><undo>" << "- a\n- |";
        QTest::newRow("split mid-line") << "- mi|lk" << "<enter>" << "- mi\n- |lk";
        QTest::newRow("one undo step") << "- milk|" << "<enter><undo>" << "- milk|";
        QTest::newRow("undo brings the marker back") << "- |" << "<enter><undo>" << "- |";
        QTest::newRow("plain line") << "milk|" << "<enter>" << "milk\n|";
        QTest::newRow("inside the marker") << "-| milk" << "<enter>" << "-\n| milk";
        QTest::newRow("code block") << "```\n- code|\n```" << "<enter>" << "```\n- code\n|\n```";
        // The preview has no front matter: "- a" there is a list item.
        QTest::newRow("leading rule as the preview reads it") << "---\ntags:\n- a|\n---\n" << "<enter>"
                                                              << "---\ntags:\n- a\n- |\n---\n";
        QTest::newRow("modal insert mode") << "- milk|" << "<vim>A<enter>tea<esc><vim>" << "- milk\n- tea";
        QTest::newRow("modal normal mode") << "- milk|" << "<vim><enter><vim>" << "- milk";
    }
    void enter_continues_or_ends()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        AppWindow a;
        QVERIFY(a.wait_active());
        const int at = int(before.indexOf(u'|'));
        a.doc().input->set_text(QString(before).remove(at, 1));
        QTextCursor c = a.editor()->textCursor();
        c.setPosition(at);
        a.editor()->setTextCursor(c);
        a.editor()->setFocus();

        static const QRegularExpression token(QStringLiteral("<(\\w+)>|."));
        for (auto it = token.globalMatch(keys); it.hasNext();) {
            const auto m = it.next();
            const QString name = m.captured(1);
            if (name == u"enter") a.key(Qt::Key_Return);
            else if (name == u"undo") a.key(Qt::Key_Z, Qt::ControlModifier);
            else if (name == u"esc") a.key(Qt::Key_Escape);
            else if (name == u"vim") a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            else a.keys(m.captured(0));
        }
        QString text = a.doc().content;
        if (after.contains(u'|')) text.insert(a.editor()->textCursor().position(), u'|');
        QCOMPARE(text, after);
    }
};

QTEST_MAIN(TestGuiLists)
#include "test_gui_lists.moc"
