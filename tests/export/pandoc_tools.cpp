/*
 * Runs the pandoc found on the PATH over an exported file and turns what it prints into strings a
 * test can compare, and writes small shell scripts. Both readers go through run_pandoc, which logs
 * a failure and hands back an empty array, so they give an empty string when pandoc fails.
 */
#include "pandoc_tools.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace lumen::test {

namespace {
QByteArray run_pandoc(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("pandoc"), args);
    // waitForFinished is also false when the program could not be started, so a missing pandoc
    // ends here just like a run of over 60 seconds.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "pandoc" << args << "failed:" << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}
} // namespace

QString read_back_html(const QString &path, const QString &from)
{
    const QByteArray html = run_pandoc({QStringLiteral("--from=") + from, QStringLiteral("--to=html"), path});
    if (html.isEmpty()) return {};
    QString s = QString::fromUtf8(html);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression around_tag(QStringLiteral(" ?(<[^>]*>) ?"));
    static const QRegularExpression paragraph(QStringLiteral("</?p>"));
    // The order matters: squeezing first leaves at most one space beside a tag for around_tag to
    // take, and <p> goes last so that the spaces next to it go too. "<p>a\n <b>b</b></p>" ends as
    // "a<b>b</b>".
    s.replace(space, QStringLiteral(" "));
    s.replace(around_tag, QStringLiteral("\\1"));
    s.replace(paragraph, QString());
    return s;
}

QString read_back_title(const QString &path, const QString &from)
{
    const QByteArray json = run_pandoc({QStringLiteral("--from=") + from, QStringLiteral("--to=json"), path});
    const QJsonObject title =
        QJsonDocument::fromJson(json).object().value("meta").toObject().value("title").toObject();
    // MetaInlines of Str and Space
    QString out;
    // For a MetaString "c" is a string, toArray gives an empty array and the loop does nothing.
    for (const QJsonValue &v : title.value("c").toArray()) {
        const QJsonObject o = v.toObject();
        if (o.value("t").toString() == u"Str") out += o.value("c").toString();
        else if (o.value("t").toString() == u"Space") out += u' ';
    }
    return title.value("t").toString() == u"MetaString" ? title.value("c").toString() : out;
}

void write_script(const QString &path, const QByteArray &body)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace lumen::test
