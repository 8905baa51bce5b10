#pragma once
// Smart punctuation as the whole program shares it: on or off for the
// session (off at start), with the quotation marks of the spelling language.
// Every editor types through it; the decisions are the core's
// (core/writing/smart_punctuation.h).
#include "core/writing/smart_punctuation.h"

#include <QObject>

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

// Right after a key typed `typed` at the caret: the substitution it makes,
// as an undo step of its own, so that undo takes back only the substitution.
void punctuate_after_typing(CodeEditor &editor, const SmartPunctuation &smart, const QString &typed);

} // namespace lumen
