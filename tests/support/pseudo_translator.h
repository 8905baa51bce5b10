#pragma once
// A catalogue that "translates" every text it is asked for by wrapping it,
// "Save" -> "[ȽȺ Save]", so a test can tell the window's texts that went
// through the translation system from those that bypassed it.
#include <QTranslator>

namespace lumen::test {

class PseudoTranslator : public QTranslator {
public:
    static QString wrapped(const QString &text) { return QStringLiteral("[ȽȺ ") + text + u']'; }
    static bool is_wrapped(const QString &text)
    {
        return text.startsWith(QStringLiteral("[ȽȺ ")) && text.endsWith(u']');
    }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // "%n" stays for Qt to fill in with the count.
        return source ? wrapped(QString::fromUtf8(source)) : QString();
    }
};

} // namespace lumen::test
