#pragma once
// Smart punctuation as the whole program shares it: on or off for the
// session (off at start), with the quotation marks of the spelling language.
// Every editor types through it; the decisions are the core's
// (core/writing/smart_punctuation.h).
#include "core/writing/smart_punctuation.h"

#include <QObject>
#include <QString>

class QKeyEvent;

namespace lumen {

class CodeEditor;
class Spelling;

class SmartPunctuation : public QObject {
    Q_OBJECT
public:
    // `spelling` (may be null) names the language whose marks are used.
    explicit SmartPunctuation(Spelling *spelling = nullptr, QObject *parent = nullptr)
        : QObject(parent), spelling_(spelling) {}

    bool enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on; }
    writing::QuoteMarks marks() const;

private:
    Spelling *spelling_;
    bool enabled_ = false;
};

// The last substitution an editor made, while nothing has happened since.
struct Substituted {
    int revision = -1; // the document's, right after it
    int caret = 0;     // where the key was typed
    QString typed;     // the key's text
};

// A key that types a character which makes a substitution puts the
// substituted text in at once, as one edit and one undo step of its own
// (never merged with the typing before it), the key's character never
// going in on its own: a keystroke then costs one edit, as any other does.
// True when the key was handled so; `last` remembers it for undo.
bool type_smartly(CodeEditor &editor, const SmartPunctuation &smart, const QKeyEvent *event, Substituted &last);

// Undo right after a substitution takes back only the substitution: the
// step goes and the key's own character comes in instead. False (doing
// nothing) when something else happened since.
bool undo_substitution(CodeEditor &editor, Substituted &last);

} // namespace lumen
