// A large document goes into the editor in pieces, its first screen at once:
// the user may type meanwhile. The listener's text is the whole one all the
// while, what needs the whole text puts the rest in first, and the edits made
// meanwhile are one undo step once everything is in.
#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/editor_input.h"
#include "editor/follower.h"
#include "editor/search_bar.h"

#include <QTextCursor>
#include <QtTest>
#include <functional>

using namespace lumen;

namespace {

// Several slices long on any machine, with a character the widget shows as
// a stand-in and a pair of surrogates near the end.
std::shared_ptr<const QString> large_text()
{
    QString text;
    for (int i = 0; text.size() < 3'000'000; ++i)
        text += QStringLiteral("line %1 with a few words *in* it\n").arg(i);
    text += QStringLiteral("a paragraph\u2029separator, \U0001F600 and the end");
    return std::make_shared<const QString>(text);
}

QString shown(QString text) { return text.replace(QChar::ParagraphSeparator, QChar::LineSeparator); }

void select(CodeEditor &editor, int anchor, int position)
{
    QTextCursor c(editor.document());
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(c);
}

struct Shown {
    EditorInput input;
    Shown()
    {
        input.editor()->resize(500, 400);
        input.editor()->show();
    }
    void wait_filled() { QTRY_VERIFY_WITH_TIMEOUT(!input.filling(), 60000); }
};

using Action = std::function<void(EditorInput &)>;

} // namespace

Q_DECLARE_METATYPE(Action)

class TestEditorFill : public QObject {
    Q_OBJECT
private slots:
    // Keys typed while the rest goes in: where they land, what the listener
    // learns, and the undo step they make once it is all in.
    void typing_while_the_rest_goes_in_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("keys");
        QTest::newRow("at the start") << "start" << "# ";
        QTest::newRow("inside a line") << "middle" << "abc";
        QTest::newRow("deleting across lines") << "across" << "";
        QTest::newRow("at the end of what is in") << "end" << "Z\n";
    }
    void typing_while_the_rest_goes_in()
    {
        QFETCH(QString, where);
        QFETCH(QString, keys);
        Shown s;
        const auto text = large_text();
        Follower tab(s.input, *text);
        s.input.load(text);
        QVERIFY(s.input.filling());
        QCOMPARE(tab.reports, 0);
        CodeEditor &editor = *s.input.editor();
        const int in = editor.pieces()->length();
        QVERIFY(in > 0 && in < text->size());

        int from = 0, to = 0;
        if (where == u"middle") from = to = 100;
        if (where == u"across") from = 40, to = 160;
        if (where == u"end") from = to = in;
        select(editor, from, to);
        if (from != to) QTest::keyClick(&editor, Qt::Key_Backspace);
        for (QChar c : keys) {
            if (c == u'\n') QTest::keyClick(&editor, Qt::Key_Return);
            else QTest::keyClicks(&editor, QString(c));
        }
        QVERIFY(s.input.filling());
        const QString expected = QString(*text).replace(from, to - from, keys);
        QVERIFY(tab.text == expected);
        QVERIFY(tab.mirror == expected);
        QVERIFY(s.input.text() == shown(expected));
        const int cursor = from + int(keys.size());
        QCOMPARE(editor.textCursor().position(), cursor);

        s.wait_filled();
        QVERIFY(whole_document(editor.document()) == shown(expected));
        QVERIFY(tab.text == expected);
        QCOMPARE(editor.textCursor().position(), cursor);
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(s.input.text() == shown(*text));
        QVERIFY(tab.text == *text);
        QVERIFY(!s.input.undo());
        QVERIFY(s.input.redo());
        QVERIFY(tab.text == expected);
    }

    // A load left alone: the whole text goes in, nothing is reported, the
    // cursor stays at the start and there is nothing to undo.
    void a_load_left_alone()
    {
        Shown s;
        const auto text = large_text();
        Follower tab(s.input, *text);
        s.input.load(text);
        QVERIFY(s.input.text() == shown(*text));
        s.wait_filled();
        QCOMPARE(tab.reports, 0);
        QVERIFY(whole_document(s.input.editor()->document()) == shown(*text));
        QCOMPARE(s.input.cursor(), TextPosition{});
        QVERIFY(!s.input.undo());
    }

    // Whatever needs the whole text puts the rest in at once, before it acts.
    void what_needs_the_whole_text_puts_it_in_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("selected"); // what is selected after it; "all": the whole text
        QTest::newRow("select all (key)") << Action([](EditorInput &i) {
            QTest::keyClick(i.editor(), Qt::Key_A, Qt::ControlModifier);
        }) << "all";
        QTest::newRow("select all (menu)") << Action([](EditorInput &i) {
            QMetaObject::invokeMethod(i.editor(), "selectAll");
        }) << "all";
        QTest::newRow("to the end") << Action([](EditorInput &i) {
            QTest::keyClick(i.editor(), Qt::Key_End, Qt::ControlModifier);
        }) << "";
        QTest::newRow("a move to the last line") << Action([](EditorInput &i) {
            i.set_cursor({i.text().count(u'\n'), 0});
        }) << "";
        QTest::newRow("a command's edit at the end") << Action([](EditorInput &i) {
            i.replace_text(i.text() + u'!', {0, 0});
        }) << "";
        QTest::newRow("find") << Action([](EditorInput &i) { i.editor()->search_bar()->open(false); }) << "";
        QTest::newRow("undo (key)") << Action([](EditorInput &i) {
            QTest::keyClick(i.editor(), Qt::Key_Z, Qt::ControlModifier);
        }) << "";
    }
    void what_needs_the_whole_text_puts_it_in()
    {
        QFETCH(Action, action);
        QFETCH(QString, selected);
        Shown s;
        const auto text = large_text();
        Follower tab(s.input, *text);
        s.input.load(text);
        QVERIFY(s.input.filling());
        action(s.input);
        QVERIFY(!s.input.filling());
        const QString whole = whole_document(s.input.editor()->document());
        QVERIFY(whole.startsWith(shown(*text)));
        QVERIFY(shown(tab.text) == s.input.text());
        if (selected == u"all") QCOMPARE(s.input.editor()->textCursor().selectedText().size(), whole.size());
    }

    // A command's edit within what is in, made while the rest goes in, is
    // an edit like a typed one: the rest follows behind it.
    void a_commands_edit_near_the_start_does_not_wait()
    {
        Shown s;
        const auto text = large_text();
        Follower tab(s.input, *text);
        s.input.load(text);
        const QString edited = QString(*text).remove(0, 5);
        s.input.replace_text(shown(edited), {0, 0});
        QVERIFY(s.input.filling());
        QVERIFY(tab.text == edited);
        s.wait_filled();
        QVERIFY(whole_document(s.input.editor()->document()) == shown(edited));
        QVERIFY(s.input.undo());
        QVERIFY(tab.text == *text);
    }

    // A new text, a new load or the input's end while the rest goes in: the
    // old rest never arrives.
    void the_rest_is_dropped_when_the_text_is_replaced_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("set_text") << "set";
        QTest::newRow("another load") << "load";
        QTest::newRow("input gone") << "gone";
    }
    void the_rest_is_dropped_when_the_text_is_replaced()
    {
        QFETCH(QString, how);
        auto s = std::make_unique<Shown>();
        s->input.load(large_text());
        QVERIFY(s->input.filling());
        const auto small = std::make_shared<const QString>(QStringLiteral("# small\n"));
        if (how == u"set") s->input.set_text(*small);
        if (how == u"load") s->input.load(small);
        if (how == u"gone") s.reset();
        QTest::qWait(50);
        if (!s) return;
        QVERIFY(!s->input.filling());
        QCOMPARE(s->input.text(), *small);
        QCOMPARE(whole_document(s->input.editor()->document()), *small);
    }
};

QTEST_MAIN(TestEditorFill)
#include "test_editor_fill.moc"
